/*
 * Builds the modal speed window: a label, a horizontal slider over the speed range with one tick
 * per step, and an OK button. The slider writes each new value straight into the host's settings,
 * so OK has nothing left to apply. ArrangeContent lays the controls out against the content width,
 * and OpenSpeedWindow shows the form modally without an opening sound.
 */
#include "windows/options/speed_window.h"
#include "windows/shared/modal_window.h"

#include <algorithm>

#include "common/qt_text.h"

namespace falbrin::records {

namespace {

constexpr int kMargin = 20;
constexpr int kLabelTop = 14;
constexpr int kSliderTop = 52;
constexpr int kSliderHeight = 34;
constexpr int kLabelHeight = 24;
constexpr int kButtonWidth = 100;
constexpr int kButtonBottomGap = 16;
constexpr int kTextHeight = 15;
/// Gap between the purple icon and the slider beside it.
constexpr int kIconGap = 12;

}  // namespace

TFormSpeed::TFormSpeed(widgets::DesignHost& host, QWidget* parent)
    : TDesignedForm(widgets::DesignedWindow::TFormSpeed, host, parent) {
    setWindowTitle(qText("Speed"));
    Label1 = new QLabel(qText("Select a flight speed of cards:"), Content());
    TrackBar1 = new QSlider(Qt::Horizontal, Content());
    TrackBar1->setRange(kSlowestSpeed, kFastestSpeed);
    TrackBar1->setPageStep(1);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setTickInterval(1);
    // Clamped so that a stored speed outside 1..6 still shows at the nearer end. The setting
    // itself keeps its stored value until the slider moves, because the signal is connected only
    // after this line.
    TrackBar1->setValue(std::clamp(host.settings().speed, kSlowestSpeed, kFastestSpeed));
    connect(TrackBar1, &QSlider::valueChanged, this, &TFormSpeed::TrackBar1Change);
    Button1 = AddOkButton();
}

void TFormSpeed::TrackBar1Change(int value) {
    Host().settings().speed = value;
}

void TFormSpeed::ArrangeContent(widgets::Look look) {
    const int width = Content()->width();
    Label1->setFont(RoleFont(widgets::FontRole::Small, kTextHeight, true));
    Label1->setGeometry(kMargin, kLabelTop, width - 2 * kMargin, kLabelHeight);
    // The purple icon sits at the left below the title: the slider keeps to its right.
    int left = kMargin;
    if (look == widgets::Look::Purple) {
        // Example: with the icon at x 20, left becomes 20 + kIconSize + 12. The slider's width
        // shrinks by the same amount, so its right edge stays at the margin.
        left = Row().purple.iconAt.x + widgets::kIconSize + kIconGap;
    }
    TrackBar1->setGeometry(left, kSliderTop, width - kMargin - left, kSliderHeight);
    PlaceAtFoot(Button1, kButtonWidth, kButtonBottomGap);
}

void OpenSpeedWindow(widgets::DesignHost& host, QWidget* parent) {
    OpenModal<TFormSpeed>(host, OpeningSound::Silent, host, parent);
}

}  // namespace falbrin::records
