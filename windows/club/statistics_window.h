// The statistics window `TFormStat` ("Statistics"): a header with the title of the figures shown,
// a grid of 19 rows and 3 columns (the declaration kinds and totals, the computer's and the man's
// figures), a button that switches between the local figures of "Falbrin.sta" and the world-wide
// sums of the statistics service, and OK. The grid's texts come from records/statistics_view.h;
// the mode shown is remembered while the program runs.
#pragma once

#include <QLabel>
#include <QTableWidget>

#include "records/statistics_view.h"
#include "widgets/designed_form.h"
#include "widgets/zib_cards_button.h"
#include "windows/club/club_host.h"

namespace falbrin::records {

/// What the statistics window remembers while the program runs.
struct StatisticsMemory {
    StatisticsMode mode = StatisticsMode::kLocal;
};

class TFormStat : public widgets::TDesignedForm {
    Q_OBJECT
  public:
    TFormStat(ClubHost& host, StatisticsMemory& memory, QWidget* parent = nullptr);

    QLabel* Image2;  ///< the header with the title
    QTableWidget* StringGrid1;
    widgets::TZibCardsButton* Button1;  ///< OK
    widgets::TZibCardsButton* Button2;  ///< local / global
    QLabel* Label1;  ///< since which version the global figures are kept, or the local games
                     ///< against the strong computer

    /// The switch: the other mode, and the grid filled again.
    void Button2Click();
    /// Fills the grid, the header and the switch for the remembered mode.
    void FillGrid();

  protected:
    void ArrangeContent(widgets::Look look) override;

  private:
    void ShowGrid(const std::optional<StatisticsValues>& values, bool noConnect);
    /// The note under the grid: the games against the strong computer, or about the global sums.
    void ShowStrongGames(long long strongGames);

    void PaintHeader();

    ClubHost& host_;
    int gridAsked_ = 0;  // the last question for the service's sums
    StatisticsMemory& memory_;
    QString title_;
};

/// Opens the statistics window modally after playing "WOpenFo" (the menu command "Comment").
void ShowStatistics(ClubHost& host, QWidget* parent = nullptr);

}  // namespace falbrin::records
