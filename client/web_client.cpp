/*
 * Runs one web operation end to end. MakeWebCall builds the request, WriteWebRequest turns it into
 * a body, the transport posts it to the route's address with the operation's time-out, and
 * ReadWebCallReply parses the reply. Each failing step sets an error and a FailedWebCall result
 * instead.
 */
#include "client/web_client.h"

namespace falbrin::net {

// The transport is held by reference and must outlive the client.
WebClient::WebClient(WebTransport& transport, std::string base)
    : transport_(transport), addresses_(std::move(base)) {}

WebClient::WebClient(WebTransport& transport, ServiceAddresses addresses)
    : transport_(transport), addresses_(std::move(addresses)) {}

WebCallOutcome WebClient::Call(const WebCallInput& input) {
    WebCallOutcome outcome;
    WebCallMaking made = MakeWebCall(input);
    if (!made.request) {
        outcome.error = made.error;
        // No request was built, so a bare one carrying only the operation gives the failure result
        // its shape and field names.
        WebRequest unmade;
        unmade.operation = input.operation;
        outcome.result = FailedWebCall(unmade);
        return outcome;
    }
    const WebRequest& request = *made.request;
    std::optional<std::string> body = WriteWebRequest(request);
    if (!body) {
        outcome.error = "the values do not fit the operation";
        outcome.result = FailedWebCall(request);
        return outcome;
    }
    outcome.body = std::move(*body);
    const WebRoute route = OperationInfo(request.operation).route;
    WebTransfer transfer =
        transport_.Post(addresses_.Address(route), outcome.body, CallTimeout(request.operation));
    if (!transfer.reply) {
        outcome.error = transfer.error.empty() ? "no reply" : transfer.error;
        outcome.result = FailedWebCall(request);
        return outcome;
    }
    outcome.reply = std::move(transfer.reply);
    outcome.result = ReadWebCallReply(request, *outcome.reply);
    return outcome;
}

}  // namespace falbrin::net
