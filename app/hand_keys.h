// The keyboard on the human's hand: Left, Right, Home and End move a highlight over its cards,
// Enter or Space acts on the highlighted card as a left click does, S says its name as a right
// click does, H moves the highlight to the card the hint names (the strong computer player's
// choice for the human), and the context-menu key or Shift+F10 opens the window's popup menu. The
// hand takes the focus with Tab, or with an arrow key pressed on the table's buttons or the window.
// The highlight lifts the card over its neighbours, whole, in a frame; it shows while the hand
// has the focus and may be clicked.
#pragma once

#include <QObject>
#include <QRect>
#include <functional>
#include <optional>

#include "game/deal_flow.h"
#include "game/hand.h"
#include "table/hand_cursor.h"

class QKeyEvent;
class QPainter;
class QWidget;

namespace falbrin::app {

/// What the keys act through.
struct HandKeyHooks {
    /// True when a click on the hand may do something now.
    std::function<bool()> takesClicks;
    /// A click on a hand position with a mouse button's meaning.
    std::function<void(int position, game::MouseButton button)> click;
    /// The window's popup menu at a point of the screen.
    std::function<void(QPoint global)> popupMenu;
    /// The hand position the hint names now (0: none).
    std::function<int()> hint;
    /// The place of a hand position's card in the hand's control.
    std::function<QRect(int position)> cardRect;
    /// Draws a hand position's card with its top left corner at (0, 0).
    std::function<void(QPainter& painter, int position)> drawCard;
};

class HandKeys : public QObject {
  public:
    /// Keys of the hand's control; the other controls (the table's buttons, the window) hand
    /// the arrow keys over to the hand, and Shift+F10 opens the menu from them (except on
    /// `forecastButton`, where F10 keeps its own meaning).
    HandKeys(QWidget* hand, std::initializer_list<QWidget*> others, QWidget* forecastButton,
             HandKeyHooks hooks);

    /// The hand was drawn anew: the cursor follows its card.
    void HandDrawn(const game::Hand& hand);
    /// Shows, places or hides the highlight for the state of the deal; `redraw` draws its card
    /// again even where it stands still.
    void Refresh(bool redraw = false);
    /// Brings the focus to the hand and the highlight to the card the hint names, lifting it;
    /// returns that position (0 when there is no hint now, which changes nothing).
    int ShowHint();
    /// The hand position under the cursor (0: the hand is empty).
    int Position() const { return cursor_.Position(); }
    /// True while the highlight shows.
    bool HighlightShown() const;
    /// Where the highlight lies, in the window's coordinates.
    QRect HighlightRect() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool HandKey(const QKeyEvent& key);
    bool OtherKey(QObject* watched, const QKeyEvent& key);
    void OpenMenu();

    QWidget* hand_;
    QWidget* forecastButton_;
    class Highlight;
    Highlight* frame_;
    HandKeyHooks hooks_;
    table::HandCursor cursor_;
};

}  // namespace falbrin::app
