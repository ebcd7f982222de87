// The speed window (caption "Speed"): a slider from 1 to 6 that sets the flight speed of the
// cards in the settings at once, and an OK button.
#pragma once

#include <QLabel>
#include <QSlider>

#include "widgets/designed_form.h"
#include "widgets/zib_cards_button.h"

namespace falbrin::records {

inline constexpr int kSlowestSpeed = 1;
inline constexpr int kFastestSpeed = 6;

class TFormSpeed : public widgets::TDesignedForm {
    Q_OBJECT
  public:
    /// The window with the slider at the speed of the settings.
    explicit TFormSpeed(widgets::DesignHost& host, QWidget* parent = nullptr);

    QLabel* Label1;
    QSlider* TrackBar1;
    widgets::TZibCardsButton* Button1;

    /// The slider moved: the speed changes at once.
    void TrackBar1Change(int value);

  protected:
    void ArrangeContent(widgets::Look look) override;
};

/// Opens the speed window (the menu command plays no sound).
void OpenSpeedWindow(widgets::DesignHost& host, QWidget* parent = nullptr);

}  // namespace falbrin::records
