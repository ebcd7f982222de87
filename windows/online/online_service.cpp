/*
 * Reaches the web service for the program's windows. Every call goes through a WebClient, either
 * owned together with its transport or asked of a supplier. Request, Ask, AskAll and Run take that
 * client on the window's thread and hand it, with the work, to RunRequest. Call instead waits in
 * place and refuses a second call while one waits.
 */
#include "windows/online/online_service.h"

#include "client/wait_for_work.h"
#include "client/web_curl_transport.h"
#include "common/cp1251.h"
#include "records/passport.h"
#include "wire/web_reply.h"

namespace falbrin::net {

OnlineService::OnlineService(std::string base, std::unique_ptr<WebTransport> transport) {
    // The client keeps its transport alive as long as a call out holds it.
    std::shared_ptr<WebTransport> shared(std::move(transport));
    // The deleter holds the only other owner of the transport, so the transport goes only after
    // the client built on a reference to it has been deleted.
    own_ = std::shared_ptr<WebClient>(new WebClient(*shared, std::move(base)),
                                      [shared](WebClient* client) { delete client; });
    // Each call copies own_ when it starts, so a worker still running keeps the client and its
    // transport after the service has gone.
    client_ = [this] { return own_; };
}

OnlineService::OnlineService(std::string base)
    : OnlineService(std::move(base), std::make_unique<CurlTransport>()) {}

OnlineService::OnlineService(std::function<std::shared_ptr<WebClient>()> client)
    : client_(std::move(client)) {}

OnlineService::~OnlineService() = default;

WebCallOutcome OnlineService::CallThrough(const std::shared_ptr<WebClient>& client,
                                          const WebCallInput& input) {
    // Without a client the request is still made, so the result carries its failed form; the error
    // names the missing service in both cases.
    if (client) {
        return client->Call(input);
    }
    WebCallOutcome outcome;
    const WebCallMaking made = MakeWebCall(input);
    if (made.request) {
        outcome.result = FailedWebCall(*made.request);
    }
    outcome.error = "no web service";
    return outcome;
}

Ticket OnlineService::Request(const WebCallInput& input, QObject* context,
                              std::function<void(WebCallOutcome)> done, Waiting waiting) {
    // client_() runs here, on the caller's thread; only the copy it gives travels to the worker.
    return RunRequest(
        context, [client = client_(), input] { return CallThrough(client, input); },
        std::move(done), waiting);
}

Ticket OnlineService::AskAll(std::vector<WebCallInput> inputs, QObject* context,
                             std::function<void(std::vector<WebCallResult>)> done,
                             Waiting waiting) {
    return RunRequest(
        context,
        [client = client_(), inputs = std::move(inputs)] {
            std::vector<WebCallResult> results;
            results.reserve(inputs.size());
            // A failed call does not stop the rest: every input gets a result, in order, and the
            // errors are dropped.
            for (const WebCallInput& input : inputs) {
                results.push_back(CallThrough(client, input).result);
            }
            return results;
        },
        std::move(done), waiting);
}

Ticket OnlineService::Ask(const WebCallInput& input, QObject* context,
                          std::function<void(WebCallResult)> done, Waiting waiting) {
    return Request(
        input, context,
        [done = std::move(done)](WebCallOutcome outcome) { done(std::move(outcome.result)); },
        waiting);
}

WebCallOutcome OnlineService::Call(const WebCallInput& input) {
    WebCallOutcome outcome;
    // The failed result is made first so a refused call still answers with one; a call that runs
    // replaces it.
    const WebCallMaking made = MakeWebCall(input);
    if (made.request) {
        outcome.result = FailedWebCall(*made.request);
    }
    // A timer that fires while a call waits must not start a second one.
    if (calling_) {
        outcome.error = "another request is running";
        return outcome;
    }
    calling_ = true;
    // Capturing by reference holds because WaitForWork returns only once the call has ended.
    WaitForWork([client = client_(), &input, &outcome] { outcome = CallThrough(client, input); });
    calling_ = false;
    return outcome;
}

QString ServiceText(std::string_view cp1251) {
    return QString::fromStdString(FromCp1251(ShownText(cp1251)));
}

std::string ServiceBytes(const std::string& utf8) {
    return ToCp1251(utf8);
}

bool PassportReady(const Settings& settings) {
    return records::IsPassportUsable(settings.topTenNick, settings.topTenCity);
}

}  // namespace falbrin::net
