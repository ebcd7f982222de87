// The thanks window `TFormThank` (title "Support us!"): the game's thanks to the free projects
// whose card decks, pictures, fonts, voices and libraries it is made with (records/thanks_list.h),
// each with what it gives and its licence, under the heading "Thank you for Your support!".
#pragma once

#include <QLabel>
#include <QScrollArea>

#include "widgets/designed_form.h"
#include "widgets/zib_cards_button.h"

namespace falbrin::records {

class TFormThank : public widgets::TDesignedForm {
    Q_OBJECT
  public:
    explicit TFormThank(widgets::DesignHost& host, QWidget* parent = nullptr);

    QLabel* Label1;        ///< the heading
    QScrollArea* Scroll1;  ///< the list, scrolled when it is longer than the window
    QLabel* LabelThanks;   ///< the list itself
    widgets::TZibCardsButton* Button1;

  protected:
    void ArrangeContent(widgets::Look look) override;
};

/// Opens the thanks window after the opening sound.
void OpenThanksWindow(widgets::DesignHost& host, QWidget* parent = nullptr);

}  // namespace falbrin::records
