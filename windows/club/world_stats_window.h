// The world statistics window `TFStat` ("Statistics", title "WORLD STATS"): ten counters that the
// usage service keeps for the game (starts, likes, games against the computer, over the network
// and online), and the button "I like this game!", which asks for a nick while the passport has
// none, sends the like once and remembers that it was sent.
#pragma once

#include <QLabel>
#include <array>

#include "widgets/designed_form.h"
#include "widgets/zib_cards_button.h"
#include "windows/club/club_host.h"

namespace falbrin::records {

/// The values of the ten counters: the service's answer, or "No Connect" first without one.
UsageCounters ShownUsageCounters(const std::optional<UsageCounters>& read);

class TFStat : public widgets::TDesignedForm {
    Q_OBJECT
  public:
    explicit TFStat(ClubHost& host, QWidget* parent = nullptr);

    std::array<QLabel*, kUsageCounters> Labels;  ///< the names of the counters
    std::array<QLabel*, kUsageCounters> Values;  ///< their values
    QLabel* Label0;                              ///< since which version they are kept
    widgets::TZibCardsButton* Button1;           ///< OK
    widgets::TZibCardsButton* Button2;           ///< "I like this game!"

    /// "I like this game!": a nick when the passport has none, then the like.
    void Button2Click();

  protected:
    void ArrangeContent(widgets::Look look) override;

  private:
    void LikeCounted(const QString& nick, bool liked);

    ClubHost& host_;
};

/// Opens the world statistics window modally after playing "WOpenFo".
void ShowWorldStats(ClubHost& host, QWidget* parent = nullptr);

}  // namespace falbrin::records
