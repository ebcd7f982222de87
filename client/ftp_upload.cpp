/*
 * Sends one buffer to an FTP server through a libcurl easy handle. Send is libcurl's read
 * callback: it feeds the bytes from a Sending cursor, and after the transfer that cursor shows
 * whether every byte went out.
 */
#include "client/ftp_upload.h"

#include <algorithm>

#include "client/curl_handle.h"

namespace falbrin::net {

namespace {

// The data to send and how much of it libcurl has taken; bytes must outlive the transfer.
struct Sending {
    std::string_view bytes;
    std::size_t at = 0;
};

std::size_t Send(char* buffer, std::size_t size, std::size_t count, void* user) {
    auto* sending = static_cast<Sending*>(user);
    // Copies what fits in libcurl's buffer: 20000 bytes through a 16384-byte buffer go as 16384,
    // then 3616, then 0, which ends the upload.
    const std::size_t n = std::min(size * count, sending->bytes.size() - sending->at);
    std::copy_n(sending->bytes.data() + sending->at, n, buffer);
    sending->at += n;
    return n;
}

}  // namespace

std::string UploadToFtp(const FtpStore& store, std::string_view fileName, std::string_view bytes,
                        std::chrono::milliseconds timeout) {
    // A slash would reach a folder other than the store's; the check runs before any connection is
    // made.
    if (fileName.empty() || fileName.find('/') != std::string_view::npos) {
        return "no plain file name";
    }
    const CurlHandle handle = NewCurlHandle();
    if (!handle) {
        return "the FTP client could not start";
    }
    CURL* h = handle.get();
    const std::string address = FtpFileAddress(store, fileName);
    Sending sending{bytes};
    curl_easy_setopt(h, CURLOPT_URL, address.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "ftp");
    // libcurl then uses no signals for its time-outs, as a program with several threads needs.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_USERNAME, store.user.c_str());
    curl_easy_setopt(h, CURLOPT_PASSWORD, store.password.c_str());
    curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(h, CURLOPT_READFUNCTION, Send);
    curl_easy_setopt(h, CURLOPT_READDATA, &sending);
    curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(bytes.size()));
    // Plain passive mode (PASV), which every FTP server and firewall knows.
    curl_easy_setopt(h, CURLOPT_FTPPORT, nullptr);
    curl_easy_setopt(h, CURLOPT_FTP_USE_EPSV, 0L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(kCurlConnectTimeout.count()));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    const CURLcode code = curl_easy_perform(h);
    if (code != CURLE_OK) {
        return curl_easy_strerror(code);
    }
    // A transfer that libcurl reports as complete but that took fewer bytes than given still
    // counts as failed.
    if (sending.at != bytes.size()) {
        return "the upload stopped early";
    }
    return {};
}

}  // namespace falbrin::net
