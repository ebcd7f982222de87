// The games chat window `TFormChat` ("Zib Games Chat"): the ten newest messages of the chat
// board drawn in ten two-coloured rows, a line to post a message signed with the passport, the
// two options kept in the notice file "ZibChatZib.ini", and a refresh button that comes back
// every 15 seconds. Also the chat's notice file on disk and the check for new messages.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <optional>

#include "client/games_chat.h"
#include "widgets/designed_form.h"
#include "widgets/zib_cards_button.h"
#include "windows/online/online_service.h"

namespace falbrin::net {

inline constexpr int kChatListWidth = 700;
inline constexpr int kChatListHeight = 500;

/// The chat's numbers and options while the program runs.
struct ChatState {
    long long newestOnBoard = 0;
    ChatNotice notice;  // the newest seen and the options, as in the file
    bool newChat = false;
};

/// The notice file in `folder`; created with "1", "0", "0" when missing. A file that cannot be
/// written is skipped.
ChatNotice LoadChatNotice(const std::filesystem::path& folder);
void SaveChatNotice(const std::filesystem::path& folder, const ChatNotice& notice);

/// The newest message number of a read of the chat board, or 0 when the read failed.
long long NewestChatMessage(const WebCallResult& board);

/// CheckNewChat: reads the notice file into the state and asks for the board; `done` gets, on
/// the thread of `asker` while it lives, whether the board holds a message newer than the
/// newest seen. The state must outlive `asker`.
Ticket CheckNewChat(OnlineContext& context, ChatState& state, QObject* asker,
                    std::function<void(bool found)> done);

class TFormChat : public widgets::TDesignedForm {
    Q_OBJECT
  public:
    TFormChat(OnlineContext& context, ChatState& state, QWidget* parent = nullptr);

    QLabel* Image2;                     ///< the message list
    QLineEdit* Edit1;                   ///< the message
    widgets::TZibCardsButton* Button3;  ///< send
    widgets::TZibCardsButton* Button1;  ///< Close
    widgets::TZibCardsButton* Button2;  ///< Passport
    QCheckBox* CheckBox1;               ///< Last message at the bottom
    QCheckBox* CheckBox2;               ///< Open this window when a new message
    QToolButton* Image3;                ///< refresh
    QTimer* Timer1;

    /// Asks for the board and draws the list when it comes ("No Connect" when the read
    /// failed); a read asked while one is out replaces it.
    void DrawBoard();
    /// Posts the text of Edit1 (the board is read first, for the next number); the line is
    /// cleared when it went onto the board, and a notice says when it did not. Pressed while a
    /// post is out, it does nothing.
    void Post();
    /// True while the board is read or a message posted.
    bool Waiting() const;
    /// Whether the last post that came back went onto the board.
    bool LastPostWent() const { return lastPostWent_; }
    void Timer1Timer();
    void Button2Click();

    /// The messages as drawn, by row from the top: "number. header / text" with "(new)" after
    /// an unseen one; "No Connect" alone when the read failed.
    const QStringList& ShownRows() const { return shownRows_; }

  protected:
    int ClientWidth() const override;
    int ClientHeight(int rowHeight) const override;
    void ArrangeContent(widgets::Look look) override;
    void done(int result) override;

  private:
    void EnableEntry();
    /// Draws the list of a board read; false when the read failed.
    bool ShowBoard(const WebCallResult& result);
    void Posted(std::optional<long long> number);

    OnlineContext& context_;
    ChatState& state_;
    QStringList shownRows_;
    Ticket boardTicket_;
    Ticket postTicket_;
    bool lastPostWent_ = false;
};

/// OpenGamesChat: the paused chat's notice, or the window (the notice file written before).
void OpenGamesChat(OnlineContext& context, ChatState& state, QWidget* parent = nullptr);

}  // namespace falbrin::net
