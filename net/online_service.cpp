/*
 * Runs the online service's web calls through a client over an owned transport, curl by default,
 * one call at a time. Call sends the request on a worker thread while a local event loop keeps the
 * window drawn, with a wait cursor shown and user input held back. The remaining functions convert
 * service text between Windows-1251 and UTF-8 and check the passport nick and city.
 */
#include "net/online_service.h"

#include <QApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QPointer>
#include <thread>

#include "common/cp1251.h"
#include "net/games_chat.h"
#include "net/web_curl_transport.h"
#include "net/web_reply.h"

namespace falbrin::net {

OnlineService::OnlineService(std::string base, std::unique_ptr<WebTransport> transport)
    : transport_(std::move(transport)), client_(*transport_, std::move(base)) {}

OnlineService::OnlineService(std::string base)
    : OnlineService(std::move(base), std::make_unique<CurlTransport>()) {}

OnlineService::~OnlineService() = default;

WebCallOutcome OnlineService::Call(const WebCallInput& input) {
    // The event loop can start a second call while one runs; it returns at once with an error and,
    // when the input makes a request, that request's failed result, sending nothing.
    if (calling_) {
        WebCallOutcome busy;
        busy.error = "another request is running";
        const WebCallMaking made = MakeWebCall(input);
        if (made.request) {
            busy.result = FailedWebCall(*made.request);
        }
        return busy;
    }
    calling_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    WebCallOutcome outcome;
    QEventLoop loop;
    // Input and outcome are taken by reference; the thread is joined before Call returns, so both
    // stay in scope.
    std::thread worker([this, &input, &outcome, &loop] {
        outcome = client_.Call(input);
        // The quit is queued to the loop, so it takes effect even when the worker finishes before
        // exec has started.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // Keys and clicks are not handled while waiting; painting and timers still are.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    QApplication::restoreOverrideCursor();
    calling_ = false;
    return outcome;
}

QString ServiceText(std::string_view cp1251) {
    return QString::fromStdString(FromCp1251(ShownText(cp1251)));
}

std::string ServiceBytes(const std::string& utf8) {
    return ToCp1251(utf8);
}

// Both texts must pass in Windows-1251, within their own byte limits; either script is accepted.
bool PassportReady(const Settings& settings) {
    return CheckPassportText(ToCp1251(settings.topTenNick), kPassportNickLimit) !=
               PassportText::Invalid &&
           CheckPassportText(ToCp1251(settings.topTenCity), kPassportCityLimit) !=
               PassportText::Invalid;
}

}  // namespace falbrin::net
