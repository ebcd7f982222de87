/*
 * Carries out the web client's HTTP exchanges with libcurl: CurlTransport::Post sends a form body,
 * and CurlGet fetches a page or picture. Both take a fresh handle from NewCurlHandle, set the
 * shared options through SetCommonOptions, and hand the handle to Perform, which turns libcurl's
 * result into a WebTransfer. The Receive callback gathers the reply into a Received record that
 * lives on the caller's stack for the whole exchange. Its limit is kMaxWebReplyBytes for a POST
 * and the caller's maxBytes for a GET.
 */
#include "client/web_curl_transport.h"

#include <memory>

#include "client/curl_handle.h"

namespace falbrin::net {

namespace {

// The reply collected so far, the most bytes it may reach, and whether a chunk would have gone
// past that limit.
struct Received {
    std::string bytes;
    std::size_t limit = kMaxWebReplyBytes;
    bool tooLong = false;
};

// libcurl's write callback, where each chunk is size * count bytes. A chunk that would take the
// total past limit is not appended at all. Example: with limit 262144 and 262000 bytes held, a
// 200-byte chunk makes 262200 and is refused.
std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto* received = static_cast<Received*>(user);
    const std::size_t bytes = size * count;
    if (received->bytes.size() + bytes > received->limit) {
        received->tooLong = true;
        return 0;  // libcurl stops the transfer
    }
    received->bytes.append(data, bytes);
    return bytes;
}

// Frees the whole header list when headerList leaves scope, on every return path of Post.
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

/// The options every HTTP exchange shares: the address, http and https only, no signals, the
/// user-agent, the time-outs, error statuses as failures, the reply into `received`.
void SetCommonOptions(CURL* h, const std::string& address, const std::string& agent,
                      std::chrono::milliseconds timeout, Received& received) {
    curl_easy_setopt(h, CURLOPT_URL, address.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_USERAGENT, agent.c_str());
    // The connection phase gets its own limit from LimitedTimeout, while TIMEOUT_MS below bounds
    // the whole exchange.
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(LimitedTimeout(kCurlConnectTimeout).count()));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    // A status of 400 or more ends the exchange with CURLE_HTTP_RETURNED_ERROR, so an error page's
    // body is never returned as a reply.
    curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, Receive);
    // libcurl keeps only this address, so received must outlive curl_easy_perform; both callers
    // hold it until Perform returns.
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &received);
}

/// Runs the exchange and reads its outcome.
WebTransfer Perform(CURL* h, Received& received) {
    const CURLcode code = curl_easy_perform(h);
    // Checked before the code, because the refused chunk makes libcurl fail with a generic write
    // error that would hide the real reason.
    if (received.tooLong) {
        return {std::nullopt, "reply longer than " + std::to_string(received.limit) + " bytes"};
    }
    if (code == CURLE_HTTP_RETURNED_ERROR) {
        long status = 0;
        curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
        return {std::nullopt, "HTTP status " + std::to_string(status)};
    }
    if (code != CURLE_OK) {
        return {std::nullopt, curl_easy_strerror(code)};
    }
    return {std::move(received.bytes), {}};
}

}  // namespace

WebTransfer CurlTransport::Post(const std::string& address, std::string_view body,
                                std::chrono::milliseconds timeout) {
    const CurlHandle handle = NewCurlHandle();
    if (!handle) {
        return {std::nullopt, "the HTTP client could not start"};
    }
    const std::string contentType = "Content-Type: " + std::string(kWebContentType);
    curl_slist* headers = curl_slist_append(nullptr, contentType.c_str());
    // An "Expect:" header with no value removes the one libcurl would add itself. A null from
    // either append ends in the failure result below.
    headers = headers ? curl_slist_append(headers, "Expect:") : nullptr;  // no 100-continue
    const std::unique_ptr<curl_slist, ListDeleter> headerList(headers);
    if (!headers) {
        return {std::nullopt, "the HTTP client could not start"};
    }
    const std::string agent(kWebUserAgent);
    Received received;
    CURL* h = handle.get();
    SetCommonOptions(h, address, agent, timeout, received);
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(h, CURLOPT_POST, 1L);
    // The body is not copied here, so it must stay alive until Perform returns. With the size
    // given explicitly, it need not end in a zero byte.
    curl_easy_setopt(h, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    return Perform(h, received);
}

WebTransfer CurlGet(const std::string& address, std::chrono::milliseconds timeout,
                    std::size_t maxBytes) {
    const CurlHandle handle = NewCurlHandle();
    if (!handle) {
        return {std::nullopt, "the HTTP client could not start"};
    }
    const std::string agent(kWebUserAgent);
    Received received;
    // A GET takes the caller's limit in place of kMaxWebReplyBytes.
    received.limit = maxBytes;
    SetCommonOptions(handle.get(), address, agent, timeout, received);
    curl_easy_setopt(handle.get(), CURLOPT_HTTPGET, 1L);
    return Perform(handle.get(), received);
}

}  // namespace falbrin::net
