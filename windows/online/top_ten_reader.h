// The world top ten's reader window `TFormServerRead`: seven ranking views (account ratings,
// the three boards of series scores, the online tournament, the two local clubs) in the main
// list, and below it the board of one of three platforms with the player's own records on it.
// Every list whose read fails shows "No Connect"; the refresh button comes back every 10 s. The
// view buttons carry their views' pictures, the selected one animated, and balloons that name
// their views.
#pragma once

#include <QLabel>
#include <QStringList>
#include <QTimer>
#include <QToolButton>
#include <array>
#include <vector>

#include "client/world_top_ten.h"
#include "widgets/designed_form.h"
#include "widgets/zib_cards_button.h"
#include "windows/online/online_service.h"

namespace falbrin::net {

/// Sizes of the two lists.
inline constexpr int kMainListWidth = 520;
inline constexpr int kMainListHeight = 351;
inline constexpr int kLowerListWidth = 320;
inline constexpr int kLowerListHeight = 200;

class TFormServerRead : public widgets::TDesignedForm {
    Q_OBJECT
  public:
    /// Opens on `view` (1..7).
    TFormServerRead(OnlineContext& context, int view, QWidget* parent = nullptr);

    /// RxGIFAnA..RxGIFAnG: each with its view's picture, the selected one animated.
    std::array<widgets::TZibCardsButton*, 7> ViewButtons;
    QLabel* Image1;  ///< the main list
    QLabel* Image2;  ///< the lower list
    std::array<QToolButton*, 3> PlatformIcons;
    std::array<QToolButton*, 3> SortZones;  ///< Image4's three zones ("s", "r", "k")
    QToolButton* Image3;                    ///< refresh
    widgets::TZibCardsButton* Button1;      ///< Ok
    widgets::TZibCardsButton* Button2;      ///< Passport
    QTimer* Timer1;
    QTimer* TimerViews;  ///< the selected view button's animation (off with animations off)

    int View() const { return view_; }
    int Platform() const { return platform_; }
    char SortKind() const { return kind_; }

    void ShowView(int view);
    void ChoosePlatform(int platform);
    void ChooseSort(char kind);
    void Refresh();
    void Button2Click();
    /// One tick of TimerViews: the next frame of the selected view button.
    void AnimateViewButton();

    /// The view shown last while the program runs.
    static int LastView();

    /// What the lists show: each filled row's texts joined by blanks ("1. ann Riga 800"), or
    /// "No Connect" alone for a list whose read failed.
    const QStringList& MainRows() const { return mainRows_; }
    const QStringList& RankingRows() const { return rankingRows_; }
    const QStringList& OwnRows() const { return ownRows_; }
    const QString& BoardSize() const { return boardSize_; }

  protected:
    int ClientWidth() const override;
    int ClientHeight(int rowHeight) const override;
    void ArrangeContent(widgets::Look look) override;

  private:
    // The rows' texts of one view, in the order of the row's places.
    struct ListRow {
        bool empty = true;
        std::string country;
        std::string sex = "M";
        QString first;   // at x = 105
        QString second;  // at x = 255
        QString value;   // right-aligned at x = 505
    };
    /// A list waits for the service's answer, shows it, or says that there was none.
    enum class ListState { Waiting, Shown, NoConnect };

    void ShowViewButtons();
    /// Asks for the main list of the view shown (local views are read at once).
    void DrawMainList();
    /// Asks for the lower list of the platform chosen.
    void DrawLowerList();
    std::array<ListRow, kTopTenRows> ServiceRows(const WebCallResult& result) const;
    void PaintMainList(ListState state, const std::array<ListRow, kTopTenRows>& rows);
    /// The lower list from its three reads (ranking, size, own place); waiting without them.
    void PaintLowerList(const std::vector<WebCallResult>* results);

    OnlineContext& context_;
    Ticket mainRequest_;
    Ticket lowerRequest_;
    QStringList mainRows_;
    QStringList rankingRows_;
    QStringList ownRows_;
    QString boardSize_;
    int view_ = 3;
    int viewFrame_ = 0;
    int platform_ = 1;
    char kind_ = 's';
};

/// Opens the reader on a view, or shows the paused service's notice.
void OpenWorldTopTen(OnlineContext& context, int view, QWidget* parent = nullptr);

}  // namespace falbrin::net
