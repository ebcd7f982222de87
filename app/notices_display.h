// The menu screen's notice display for the news and the games chat (ShowNotices). On a small
// table (the factor below 1.6) each notice is a siren 30 pixels wide beside the member buttons,
// "GSirenaB" for the news and "GSirenaR" for the chat, shown only while there is something new.
// On a larger table the panel ImNews (220 x 125) carries both: the shelf "GPolkaNw", the icons
// "GNews072" and "GChat072", the captions "Zib News!" and "Zib Chat!", and the two sirens at
// (50, 55) and (140, 55), each turning only while its notice is active. The panel stands over
// the left animated picture and only while a notice is active, since the menu has no free place
// of that size. A click on a siren asks for the news page or the chat window.
#pragma once

#include <QObject>
#include <functional>

#include "table/menu_layout.h"
#include "table/table_paint.h"
#include "widgets/animated_picture.h"
#include "widgets/image_control.h"

namespace falbrin::app {

/// The panel's size, and the sirens' size and places on it.
inline constexpr int kNewsPanelWidth = 220;
inline constexpr int kNewsPanelHeight = 125;
inline constexpr int kSirenSize = 30;
inline constexpr Point kNewsSirenOnPanel{50, 55};
inline constexpr Point kChatSirenOnPanel{140, 55};
/// From this factor on the table is large enough for the panel.
inline constexpr double kNewsPanelFrom = 1.6;

class NoticeDisplay : public QObject {
    Q_OBJECT
  public:
    /// The controls are made as hidden children of the window.
    NoticeDisplay(QWidget* window, const table::TablePaint& paint);

    widgets::AnimatedPicture* RxGIFAnNews;  ///< the news siren beside the buttons
    widgets::AnimatedPicture* RxGIFAnChat;  ///< the chat siren beside the buttons
    widgets::TImage* ImNews;                ///< the panel of the larger tables
    widgets::AnimatedPicture* PanelNews;    ///< the news siren on the panel
    widgets::AnimatedPicture* PanelChat;    ///< the chat siren on the panel

    /// Shows the notices for the menu's places; nothing shown when neither is active.
    void ShowNotices(bool news, bool chat, const table::MenuPlaces& places, bool animations);
    /// Hides everything (the table is shown).
    void Hide();

    /// Whether a notice is showing now (on either display).
    bool NewsShown() const { return newsShown_; }
    bool ChatShown() const { return chatShown_; }

  signals:
    void NewsClicked();
    void ChatClicked();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void DrawPanel();

    const table::TablePaint& paint_;
    bool newsShown_ = false;
    bool chatShown_ = false;
};

}  // namespace falbrin::app
