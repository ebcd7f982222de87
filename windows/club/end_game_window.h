// The end-of-game window (caption "The completion of game"), opened after a completed series of
// 20 games of a club member and after an account game: its sound, its lines of text, the medal
// of a top-ten place, the animation of the case (played once for a top-ten place, looping
// otherwise, still when animations are off) and, after an account game with a bonus, the Zibs
// line between two coins (records/end_game.h says what each case shows).
#pragma once

#include <QLabel>
#include <array>

#include "records/end_game.h"
#include "widgets/animated_picture.h"
#include "widgets/designed_form.h"
#include "widgets/zib_cards_button.h"

namespace falbrin::records {

/// Lines of text the window has room for.
inline constexpr int kEndGameLines = 4;

class TFormEndGame : public widgets::TDesignedForm {
    Q_OBJECT
  public:
    /// The window for a completed series; account says it was an account game.
    TFormEndGame(widgets::DesignHost& host, const SeriesEnd& end, bool account,
                 QWidget* parent = nullptr);

    /// What the window shows.
    const EndGameView& View() const { return view_; }

    std::array<QLabel*, kEndGameLines> Lines;
    widgets::AnimatedPicture* Animation;
    QLabel* ImageMedal;
    QLabel* LabelZibs;
    QLabel* ImageCoin1;
    QLabel* ImageCoin2;
    widgets::TZibCardsButton* Button1;

  protected:
    void ArrangeContent(widgets::Look look) override;
    void showEvent(QShowEvent* event) override;

  private:
    EndGameView view_;
};

/// The medal with the place number (1..10) centred on its disc; also the tournament top ten's.
QPixmap MedalPicture(int place);

/// Shows the end-of-game window for a completed series.
void ShowEndOfGameWindow(widgets::DesignHost& host, const SeriesEnd& end, bool account,
                         QWidget* parent = nullptr);

}  // namespace falbrin::records
