// The start point between games, standing in for the main menu screen until it is built: the
// product name as the title, the "New Player" button that starts a game against the computer,
// the "Exit" button, and at the large window sizes the clock and the counter display. It takes
// the menu screen's places for these controls.
#pragma once

#include <QDateTime>

#include "table/image_control.h"
#include "table/menu_clocks.h"
#include "table/table_paint.h"
#include "table/zib_cards_button.h"

namespace falbrin::app {

class StartScreen {
  public:
    /// Creates the controls (hidden) in the window.
    explicit StartScreen(QWidget* window);

    /// Places and shows the controls for the current scaling.
    void Show(const table::TablePaint& paint, const QDateTime& now);
    /// Hides every control.
    void Hide();
    /// One tick of the main timer while the screen is shown: the clock, and the counter display
    /// at second 1 of every minute.
    void Tick(const table::TablePaint& paint, const QDateTime& now);

    table::TZibCardsButton* NewPlayerButton() const { return button6_; }
    table::TZibCardsButton* ExitButton() const { return button11_; }
    table::TImage* Clock() const { return clock_; }
    table::TImage* Counter() const { return counter_; }

  private:
    void DrawTitle(const table::TablePaint& paint);

    table::TImage* title_;
    table::TImage* clock_;
    table::TImage* counter_;
    table::TZibCardsButton* button6_;
    table::TZibCardsButton* button11_;
    table::CounterValues counterValues_;
    bool counterLatch_ = false;
};

}  // namespace falbrin::app
