// The main window's part of the online services: the web service it talks to, the games chat's
// state with its periodic check on the calendar timer, the world top ten windows, the usage
// counters of a finished game and of the start, the world statistics' values, and the menu
// counter display's values.
#pragma once

#include <functional>
#include <optional>

#include "app/form1.h"
#include "client/usage_counters.h"
#include "table/menu_clocks.h"
#include "windows/club/club_host.h"
#include "windows/online/chat_window.h"
#include "windows/online/online_service.h"

namespace falbrin {

class TForm1::Online {
  public:
    Online(TForm1& form, widgets::DesignHost& host);

    net::OnlineService& Service() { return service_; }
    net::OnlineContext& Context() { return context_; }
    net::ChatState& Chat() { return chat_; }

    /// The menu's "Chat" and the chat notice: the games chat window.
    void OpenChat();
    /// The menu screen's world top-ten picture.
    void OpenWorldTopTen();
    /// The world top ten on a view (1..7), as the purple design's "Top Ten" opens it.
    void OpenWorldTopTen(int view);
    /// After a series of 20 games against the computer.
    void OpenWriter(long long score);
    /// Each tick of the calendar timer: every 90th looks for new chat messages.
    void CalendarTick();
    /// CheckNewChat, unless the previous look is still out; a find raises the flag, sounds
    /// and opens the window during a game.
    void CheckChat();
    /// Whether a look for new chat messages is out.
    bool CheckingChat() const { return net::StillRunning(chatCheck_); }

    /// PostGameCounters of a finished game.
    void PostGameCounters(const net::FinishedGame& game);
    /// PostDealCounters with what a game against the computer added to the statistics file.
    void PostDealCounters(const records::StatisticsValues& gameValues);
    /// The world-wide statistics sums for `asker`; nothing when the service does not answer.
    void ReadDealCounters(QObject* asker,
                          std::function<void(std::optional<records::StatisticsValues>)> done);
    /// CountStart; `done` hears whether the service counted it.
    void CountStart(bool firstStart, std::function<void(bool counted)> done);
    /// The ten values of the world statistics window for `asker`; nothing when the service does
    /// not answer.
    void ReadUsageCounters(QObject* asker,
                           std::function<void(std::optional<records::UsageCounters>)> done);
    /// "I like this game!" with a nick (UTF-8); `done` hears whether it was counted.
    void CountLike(QObject* asker, const QString& nick, std::function<void(bool)> done);
    /// Asks for the values the counter display shows in a mode; `shown` gets them when the
    /// reply is in. Nothing is asked while the last question waits for its reply.
    void CounterValues(int mode, std::function<void(table::CounterValues)> shown);
    /// The counter display's values of a mode from the reply of its question.
    static table::CounterValues CounterValuesOf(int mode, const net::WebCallResult& result);

  private:
    /// The pauses of the status page, once it has been read.
    void SyncPauses();
    /// A new chat message was found: the flag, the sound, the window during a game.
    void TellNewChat();

    TForm1& form_;
    net::OnlineService service_;
    net::OnlineContext context_;
    net::ChatState chat_;
    net::ChatCheckCounter chatCounter_;
    bool chatOpen_ = false;
    net::Ticket chatCheck_;
    net::Ticket counterRequest_;
};

}  // namespace falbrin
