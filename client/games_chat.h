// The games chat's plain rules (the characters a posted text may hold are the passport's,
// records/passport.h): the time stamp of a message, the notice file "ZibChatZib.ini" (the newest
// message the player has seen and the window's two options), the row a message is drawn in, and the
// count of calendar ticks between two checks for new messages. Texts are Windows-1251 bytes.
#pragma once

#include <string>
#include <string_view>

namespace falbrin::net {

/// The longest message text the chat window takes.
inline constexpr std::size_t kChatTextLimit = 80;
/// The program's version text that every post carries.
inline constexpr std::string_view kChatVersion = "5.7f";
/// The name of the notice file, in the folder above the program's folder.
inline constexpr std::string_view kChatNoticeFile = "ZibChatZib.ini";

/// The stamp of a post (UTF-8 parts): time "_" date "_" game name, in Windows-1251 with the
/// characters a board does not take turned into "_".
std::string ChatStamp(std::string_view time, std::string_view date,
                      std::string_view gameName = "Falbrin");

/// The notice file: the newest message seen and the two options of the chat window.
struct ChatNotice {
    long long newestSeen = 1;
    bool lastAtBottom = false;  // "Last message at the bottom"
    bool openOnNew = false;     // "Open this window when a new message"

    friend bool operator==(const ChatNotice&, const ChatNotice&) = default;
};
/// Reads the file's text: a first line that is no number counts as 0, an option is on exactly
/// when its line is "1"; missing lines count as such.
ChatNotice ReadChatNotice(std::string_view text);
/// The file's three lines (CR LF after each).
std::string WriteChatNotice(const ChatNotice& notice);

/// The row 1..10 of the k-th record (1 = newest) of the board.
int ChatRow(int k, bool lastAtBottom);

/// Counts the calendar timer's ticks between two checks: the first check runs on the 90th tick
/// after the start, and again every 90 ticks until new messages have been found.
class ChatCheckCounter {
  public:
    static constexpr int kTicksBetweenChecks = 90;
    /// One tick; true when the check is due now.
    bool Tick(bool newChatPending);

  private:
    int ticks_ = 0;
};

}  // namespace falbrin::net
