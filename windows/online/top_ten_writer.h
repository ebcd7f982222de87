// The world top ten's writer window `TFormServerWrite`: after a series of 20 games against the
// computer it shows the passport and the series score on a parchment card and sends the score,
// signed with the passport, to the game's public board; once sent the card shows the place.
#pragma once

#include <QLabel>

#include "widgets/designed_form.h"
#include "widgets/zib_cards_button.h"
#include "windows/online/online_service.h"

namespace falbrin::net {

/// The size of the parchment card.
inline constexpr int kCardWidth = 315;
inline constexpr int kCardHeight = 400;

class TFormServerWrite : public widgets::TDesignedForm {
    Q_OBJECT
  public:
    TFormServerWrite(OnlineContext& context, long long score, QWidget* parent = nullptr);

    QLabel* Image1;                     ///< the card
    widgets::TZibCardsButton* Button1;  ///< Send
    widgets::TZibCardsButton* Button2;  ///< Passport
    widgets::TZibCardsButton* Button3;  ///< Close

    /// The series score to send.
    long long Score() const { return score_; }
    /// The place the service gave, -1 until sent.
    long long Place() const { return place_; }
    bool Sent() const { return sent_; }

    /// Sends the score; the place shows when the service answers, a notice when it does not.
    /// Pressed while the score is on its way, it does nothing.
    void Button1Click();
    /// True while the score is on its way.
    bool Waiting() const;
    void Button2Click();
    void DrawCard();

  protected:
    int ClientHeight(int rowHeight) const override;
    void ArrangeContent(widgets::Look look) override;
    void showEvent(QShowEvent* event) override;

  private:
    void EnableSend();
    void ShowSent(const WebCallResult& result);

    OnlineContext& context_;
    long long score_;
    long long place_ = -1;
    bool sent_ = false;
    bool shownOnce_ = false;
    Ticket sendTicket_;
};

/// Opens the writer window for a finished series.
void OpenWorldTopTenWriter(OnlineContext& context, long long score, QWidget* parent = nullptr);

}  // namespace falbrin::net
