// TForm1, the main window: it hosts the intro, the menu screen and the card table in turn and
// owns the program-wide state. Its handlers are thin: they find what was clicked and forward to
// the game and presentation layers.
#pragma once

#include <QWidget>

namespace falbrin {

/// Client size of the main window in design pixels.
inline constexpr int kDesignWidth = 760;
inline constexpr int kDesignHeight = 500;

class TForm1 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm1(QWidget* parent = nullptr);
};

}  // namespace falbrin
