// What the club's windows (welcome, statistics, world statistics, game information, history)
// need from the program around them, beyond what every secondary window gets from its host
// (WindowHost: settings, cursors, notices, sounds, program folder, browser):
// whether profile files may be rewritten, the running game's player and account, the network
// connection, and the web services. The main window implements it. Where the network and web
// parts of the program do not exist yet, the defaults here stand in for them: they tell the user
// that the network game is not available yet, and report every web request as failed (the
// windows then show "No Connect").
//
// Wiring: derive from ClubHost (constructed like WindowHost, with the settings record and the
// main window), implement the two pure functions, and override the stand-ins as the network and
// web parts arrive:
//   connectNetworkGame  -> listen or connect and show the waiting window; kConnected when the
//                          game is connected, kCancelled when the wait was cancelled
//   externalAddress     -> the web service's "what is my address" request ("" on failure)
//   readDealCounters    -> ReadDealCounters (the first 31 values)
//   readUsageCounters   -> ReadUsageCounters (the ten values the world window shows)
//   countLike           -> CountLike with the nick
//   passportNickValid   -> the passport's nick check
//   saveSettings        -> writes the settings file (when the start-up check allows it)
//
// The windows' entry points, each playing "WOpenFo" and showing its window modally:
//   ShowWelcome(slot, host)        member buttons 1-5 and "New Player"
//   (windows/club/welcome_window.h) ChangeName(host, player)       "To change a name" during a game
//   (same header) ShowStatistics(host)           "Comment" (windows/club/statistics_window.h)
//   ShowWorldStats(host)           the world statistics picture (windows/club/world_stats_window.h)
//   ShowGameInfo(host, deal)       "General score" (windows/club/game_info_window.h)
//   GameCounterBalloonText(host, deal)  the game counter's balloon, for a tool tip (same header)
//   ShowHistory(host)              "History" (windows/club/history_window.h)
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "records/after_game.h"
#include "records/game_info.h"
#include "records/statistics.h"
#include "windows/shared/window_host.h"

namespace falbrin::records {

/// How the connection of a network game ended.
enum class NetworkOutcome { kConnected, kCancelled };

/// What the welcome window hands over to start a network game.
struct NetworkStart {
    bool client = false;  ///< false: this copy is the server and listens
    QString address;      ///< the server's address (client only)
    QString port;
    QString name;  ///< the player's name as the other copy is to see it
};

/// The values of the world statistics window, in its order.
inline constexpr int kUsageCounters = 10;
using UsageCounters = std::array<QString, kUsageCounters>;

class ClubHost : public WindowHost {
  public:
    using WindowHost::WindowHost;

    /// False when the start-up check forbade rewriting the profile files.
    virtual bool mayRewriteProfiles() = 0;
    /// The running game beside the deal record (the game information window and the balloon).
    virtual RunningGame runningGame() = 0;

    /// Starts a network game (listening as server or connecting as client) and waits for the
    /// other copy. Stand-in: a notice that the network game is not available yet; cancelled.
    virtual NetworkOutcome connectNetworkGame(const NetworkStart& start);
    /// Opens a page of the help book ("network.html"); stand-in: nothing.
    virtual void openHelpPage(const QString& /*page*/) {}
    // The web service's requests never hold the window that asks (`asker`): each answer is
    // handed to `done` on the window's thread when it comes, and not at all once the asker has
    // gone. The stand-ins answer at once.

    /// This machine's address as the web service sees it; empty when unknown (stand-in).
    virtual void externalAddress(QObject* asker, std::function<void(const QString&)> done);
    /// The world-wide statistics sums; nothing when the service cannot be reached (stand-in).
    virtual void readDealCounters(QObject* asker,
                                  std::function<void(std::optional<StatisticsValues>)> done);
    /// The usage counters of the game; nothing when the service cannot be reached (stand-in).
    virtual void readUsageCounters(QObject* asker,
                                   std::function<void(std::optional<UsageCounters>)> done);
    /// Sends "I like this game!" with a nick; false on failure (stand-in).
    virtual void countLike(QObject* asker, const QString& nick,
                           std::function<void(bool counted)> done);
    /// True when a nick passes the passport check (stand-in: 2 to 12 characters, no blank).
    virtual bool passportNickValid(const QString& nick);
    /// Writes the settings file now (the like is remembered at once); by default the settings
    /// wait for the end of the program.
    virtual void saveSettings() {}
    /// Shows a message box with an OK button: an error icon, or the information icon.
    virtual void showMessage(const QString& text, bool error);
};

}  // namespace falbrin::records
