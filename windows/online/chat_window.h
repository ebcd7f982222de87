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

/// The newest message number on the board, or 0 when the read fails.
long long NewestChatMessage(OnlineService& service);

/// CheckNewChat: reads the notice file into the state, reads the board, and tells whether it
/// holds a message newer than the newest seen.
bool CheckNewChat(OnlineContext& context, ChatState& state);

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

    /// Reads the board and draws the list; false when the read failed ("No Connect").
    bool DrawBoard();
    /// Posts the text of Edit1; true when it went onto the board.
    bool Post();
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

    OnlineContext& context_;
    ChatState& state_;
    QStringList shownRows_;
};

/// OpenGamesChat: the paused chat's notice, or the window (the notice file written before).
void OpenGamesChat(OnlineContext& context, ChatState& state, QWidget* parent = nullptr);

}  // namespace falbrin::net
