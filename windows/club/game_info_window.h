// The game information window `TFormCount` (the menu command "General score" during a game): the
// player's name in the caption, the heading "Information about game", a lamp for the state of the
// online account, a picture of the kind of game and the seven figures of records/game_info.h.
// Also the balloon that the table's game counter shows when the mouse rests on it.
#pragma once

#include <QLabel>
#include <array>

#include "game/deal_state.h"
#include "records/game_info.h"
#include "widgets/designed_form.h"
#include "widgets/zib_cards_button.h"
#include "windows/club/club_host.h"

namespace falbrin::records {

class TFormCount : public widgets::TDesignedForm {
    Q_OBJECT
  public:
    TFormCount(ClubHost& host, const game::DealState& deal, QWidget* parent = nullptr);

    QLabel* Label0;  ///< the heading
    QLabel* ImageLamp;
    QLabel* ImageKind;
    std::array<QLabel*, kGameInfoLines> Labels;  ///< the names of the figures
    std::array<QLabel*, kGameInfoLines> Values;  ///< the figures
    widgets::TZibCardsButton* Button1;

  protected:
    void ArrangeContent(widgets::Look look) override;
};

/// Opens the game information window modally after playing "WOpenFo".
void ShowGameInfo(ClubHost& host, const game::DealState& deal, QWidget* parent = nullptr);

/// The game counter's balloon as rich text for a tool tip: the title in bold, then its lines;
/// empty when no balloon is shown (the client side of a network game).
QString GameCounterBalloonText(ClubHost& host, const game::DealState& deal);

}  // namespace falbrin::records
