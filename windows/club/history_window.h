// The history window `TFHistory` ("History of games"): on the left the list of the history files
// that pass their check, up to the first missing or damaged one; on the right a grid with the
// games of the chosen file; an animation and OK below the list. Which file was chosen and the
// grid's row are remembered while the program runs. The texts and the choices are in
// records/history_view.h.
#pragma once

#include <QListWidget>
#include <QTableWidget>
#include <vector>

#include "records/history_view.h"
#include "widgets/animated_picture.h"
#include "widgets/designed_form.h"
#include "widgets/zib_cards_button.h"
#include "windows/club/club_host.h"

namespace falbrin::records {

class TFHistory : public widgets::TDesignedForm {
    Q_OBJECT
  public:
    TFHistory(ClubHost& host, HistoryMemory& memory, QWidget* parent = nullptr);

    QListWidget* ListBox1;      ///< the history files
    QTableWidget* StringGrid1;  ///< the games of the chosen file
    widgets::AnimatedPicture* Animation;
    widgets::TZibCardsButton* Button1;

    /// A file chosen in the list: it is checked again and its games fill the grid.
    void ListBox1Click();

  protected:
    void ArrangeContent(widgets::Look look) override;
    void done(int result) override;

  private:
    void FillGrid(int number);

    ClubHost& host_;
    HistoryMemory& memory_;
    std::vector<ListedHistoryFile> files_;
};

/// Opens the history window modally after playing "WOpenFo" (the menu's "History").
void ShowHistory(ClubHost& host, QWidget* parent = nullptr);

}  // namespace falbrin::records
