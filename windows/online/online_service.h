// The program's way to the web service from its windows: one call at a time, made on a worker
// thread while the window's event loop goes on (it keeps painting and shows the waiting cursor,
// but takes no clicks or keys until the reply is in, as a call that holds the window should),
// with the operation's time-out. It also carries what the service's status page said (games
// chat or boards paused) and what the online windows need from the program around them.
#pragma once

#include <QImage>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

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
    /// them); `client` is asked on the worker thread and gives nothing while there is none.
    explicit OnlineService(std::function<WebClient*()> client);
    ~OnlineService();
    OnlineService(const OnlineService&) = delete;
    OnlineService& operator=(const OnlineService&) = delete;

    /// Makes one call and waits for it with the event loop turning (user input held back). A
    /// call made while another one waits fails at once (a timer that fires during the wait
    /// must not start a second request).
    WebCallOutcome Call(const WebCallInput& input);
    /// The result of Call, for callers that need no more.
    WebCallResult Result(const WebCallInput& input) { return Call(input).result; }
    /// Whether a call waits now (a call made meanwhile would fail at once).
    bool Busy() const { return calling_; }

    /// What the status page said at start-up.
    bool chatPaused = false;
    bool boardsPaused = false;

  private:
    std::unique_ptr<WebTransport> transport_;
    std::unique_ptr<WebClient> own_;
    std::function<WebClient*()> client_;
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
