#include "windows/online/online_service.h"

#include "client/wait_for_work.h"
#include "client/web_curl_transport.h"
#include "common/cp1251.h"
#include "records/passport.h"
#include "wire/web_reply.h"

namespace falbrin::net {

OnlineService::OnlineService(std::string base, std::unique_ptr<WebTransport> transport)
    : transport_(std::move(transport)),
      own_(std::make_unique<WebClient>(*transport_, std::move(base))),
      client_([this] { return own_.get(); }) {}

OnlineService::OnlineService(std::string base)
    : OnlineService(std::move(base), std::make_unique<CurlTransport>()) {}

OnlineService::OnlineService(std::function<WebClient*()> client) : client_(std::move(client)) {}

OnlineService::~OnlineService() = default;

WebCallOutcome OnlineService::Call(const WebCallInput& input) {
    WebCallOutcome outcome;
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
    WaitForWork([this, &input, &outcome] {
        if (WebClient* client = client_()) {
            outcome = client->Call(input);
        } else {
            outcome.error = "no web service";
        }
    });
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
