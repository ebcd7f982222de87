// The program's way to the web service from its windows: a call runs on a worker thread with the
// operation's time-out and its outcome comes back to the window as an event, dropped when the
// window has gone or gave the call up; the window stays responsive meanwhile. It also carries
// what the service's status page said (games chat or boards paused) and what the online windows
// need from the program around them.
#pragma once

#include <QImage>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/async_request.h"
#include "client/web_client.h"
#include "widgets/design_host.h"

namespace falbrin::net {

class OnlineService {
  public:
    /// A service at `base` (as ChooseServiceBase gives it) reached through `transport`, which
    /// must allow calls from another thread (the libcurl transport does).
    OnlineService(std::string base, std::unique_ptr<WebTransport> transport);
    /// The same over libcurl.
    explicit OnlineService(std::string base);
    /// Calls go through the program's client of the run (its addresses as the status page left
    /// them); `client` is asked on the window's thread when a call starts and gives nothing while
    /// there is none.
    explicit OnlineService(std::function<std::shared_ptr<WebClient>()> client);
    ~OnlineService();
    OnlineService(const OnlineService&) = delete;
    OnlineService& operator=(const OnlineService&) = delete;

    /// Starts one call; `done` gets its outcome on the window's thread while `context` lives and
    /// the ticket was not cancelled. The window of `context` shows the waiting cursor meanwhile
    /// unless `waiting` is Quiet.
    Ticket Request(const WebCallInput& input, QObject* context,
                   std::function<void(WebCallOutcome)> done, Waiting waiting = Waiting::Shown);
    /// Request, for callers that need only the result.
    Ticket Ask(const WebCallInput& input, QObject* context, std::function<void(WebCallResult)> done,
               Waiting waiting = Waiting::Shown);

    /// Several calls one after the other on one worker; `done` gets their results in order.
    Ticket AskAll(std::vector<WebCallInput> inputs, QObject* context,
                  std::function<void(std::vector<WebCallResult>)> done,
                  Waiting waiting = Waiting::Shown);

    /// Makes one call and waits for it with the event loop turning (user input held back). A
    /// call made while another one waits fails at once (a timer that fires during the wait
    /// must not start a second request).
    WebCallOutcome Call(const WebCallInput& input);
    /// The result of Call, for callers that need no more.
    WebCallResult Result(const WebCallInput& input) { return Call(input).result; }
    /// Whether a call waits now (a call made meanwhile would fail at once).
    bool Busy() const { return calling_; }

    /// How work off the window's thread calls the service: one call, waited for there.
    using Caller = std::function<WebCallOutcome(const WebCallInput&)>;
    /// Runs `work(caller)` off the window's thread, for calls that depend on each other's
    /// answers; `done` gets what it returns on the window's thread (as Request).
    template <typename Work, typename Done>
    Ticket Run(QObject* context, Work work, Done done, Waiting waiting = Waiting::Shown) {
        return RunRequest(
            context,
            [client = client_(), work = std::move(work)]() mutable {
                return work(Caller(
                    [client](const WebCallInput& input) { return CallThrough(client, input); }));
            },
            std::move(done), waiting);
    }

    /// What the status page said at start-up.
    bool chatPaused = false;
    bool boardsPaused = false;

  private:
    /// The outcome of a call through `client` (a failure when there is none). Runs off the
    /// window's thread.
    static WebCallOutcome CallThrough(const std::shared_ptr<WebClient>& client,
                                      const WebCallInput& input);

    std::shared_ptr<WebClient> own_;
    std::function<std::shared_ptr<WebClient>()> client_;
    bool calling_ = false;
};

/// What the online windows need from the program: its window host, the service, the passport
/// window, the country pictures and names (the passport's country lists), and its folders.
struct OnlineContext {
    widgets::DesignHost& host;
    OnlineService& service;
    /// Shows the passport window modally; without it the passport button only sounds.
    std::function<void()> openPassport;
    /// The flag of a country code ("1-001"), 14 x 12; a null image when unknown.
    std::function<QImage(std::string_view code)> countryFlag;
    /// The short name of a country code for tight places; the code itself when unknown.
    std::function<QString(std::string_view code)> countryShortName;
    /// The folder of the player's files (the local club files of views 6 and 7).
    std::filesystem::path programFolder;
    /// The folder above the program's, where the files shared with other games live.
    std::filesystem::path sharedFolder;
};

/// Text of the service (Windows-1251, "_" for blanks) as shown.
QString ServiceText(std::string_view cp1251);
/// A text of the program (UTF-8) for the service (Windows-1251).
std::string ServiceBytes(const std::string& utf8);

/// Whether the passport's nick and city both pass their checks.
bool PassportReady(const Settings& settings);

}  // namespace falbrin::net
