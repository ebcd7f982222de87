// The options window's pages about the game and the table: "Game" (the two game rules and the
// computer opponent, the classic one or the strong one), "BG"
// (the table background and its colour) and "Save games" (the recording of deals as GIFs).
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/qt_text.h"
#include "table/options_rules.h"
#include "table/picture_names.h"
#include "windows/options/options_window.h"

namespace falbrin::records {

namespace {

// The frame delay field accepts 10 to 5000 milliseconds and moves in steps of 100 with its arrows.
constexpr int kMinFrameDelay = 10;
constexpr int kMaxFrameDelay = 5000;
constexpr int kFrameDelayStep = 100;
// Codes stored in `gifCaptureArea`. LoadControls checks only for 2 (the screen), so any other
// stored value shows the main-window choice.
constexpr int kMainWindowArea = 1;
constexpr int kScreenArea = 2;

}  // namespace

// The two opponent radios share GroupOpponent as their parent, so Qt's auto-exclusivity keeps
// exactly one checked. Their lambdas only store `strongOpponent` and call nothing on the host.
void TFormOptions::BuildGamePage(QWidget* page) {
    GroupMinor = new QGroupBox(page);
    CheckSevenBonus = new QCheckBox(GroupMinor);
    CheckShortGame = new QCheckBox(GroupMinor);
    auto* minor = new QVBoxLayout(GroupMinor);
    minor->addWidget(CheckSevenBonus);
    minor->addWidget(CheckShortGame);
    GroupOpponent = new QGroupBox(page);
    RadioClassic = new QRadioButton(GroupOpponent);
    RadioStrong = new QRadioButton(GroupOpponent);
    auto* opponent = new QVBoxLayout(GroupOpponent);
    opponent->addWidget(RadioClassic);
    opponent->addWidget(RadioStrong);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(GroupMinor);
    layout->addWidget(GroupOpponent);
    layout->addStretch(1);
    // `clicked` fires only on user action and not on setChecked, so LoadControls can set these
    // boxes without storing anything back. That is why these handlers have no `loading_` guard.
    connect(CheckSevenBonus, &QCheckBox::clicked, this, &TFormOptions::CheckSevenBonusClick);
    connect(CheckShortGame, &QCheckBox::clicked, this, &TFormOptions::CheckShortGameClick);
    connect(RadioClassic, &QRadioButton::clicked, this,
            [this] { host_.settings().strongOpponent = false; });
    connect(RadioStrong, &QRadioButton::clicked, this,
            [this] { host_.settings().strongOpponent = true; });
}

// The rows are created without text; TranslateTablePages fills them by index, so the row counts
// must stay equal to the constants used there.
void TFormOptions::BuildBackgroundPage(QWidget* page) {
    GroupBackground = new QGroupBox(page);
    ListBackground = new QListWidget(GroupBackground);
    for (int i = 0; i < table::kBackgroundCount; ++i) {
        new QListWidgetItem(ListBackground);
    }
    ListColour = new QListWidget(GroupBackground);
    for (int i = 0; i < table::kBackgroundColourCount; ++i) {
        new QListWidgetItem(ListColour);
    }
    auto* lists = new QHBoxLayout(GroupBackground);
    lists->addWidget(ListBackground);
    lists->addWidget(ListColour);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(GroupBackground);
    connect(ListBackground, &QListWidget::currentRowChanged, this,
            &TFormOptions::ListBackgroundChange);
    connect(ListColour, &QListWidget::currentRowChanged, this, &TFormOptions::ListColourChange);
}

void TFormOptions::BuildSaveGamesPage(QWidget* page) {
    CheckSaveGif = new QCheckBox(page);
    RadioMainWindow = new QRadioButton(page);
    RadioScreen = new QRadioButton(page);
    LabelDelay = new QLabel(page);
    LabelDelay->setWordWrap(true);
    SpinDelay = new QSpinBox(page);
    SpinDelay->setRange(kMinFrameDelay, kMaxFrameDelay);
    SpinDelay->setSingleStep(kFrameDelayStep);
    // Row 3 holds the label and the field, and the stretch on row 4 keeps the rows at the top of
    // the page.
    LabelDelay->setBuddy(SpinDelay);  // names the field for a screen reader
    auto* layout = new QGridLayout(page);
    layout->addWidget(CheckSaveGif, 0, 0, 1, 2);
    layout->addWidget(RadioMainWindow, 1, 0, 1, 2);
    layout->addWidget(RadioScreen, 2, 0, 1, 2);
    layout->addWidget(LabelDelay, 3, 0);
    layout->addWidget(SpinDelay, 3, 1, Qt::AlignLeft);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(4, 1);
    connect(CheckSaveGif, &QCheckBox::clicked, this, &TFormOptions::CheckSaveGifClick);
    connect(RadioMainWindow, &QRadioButton::clicked, this,
            [this] { CaptureAreaClick(kMainWindowArea); });
    connect(RadioScreen, &QRadioButton::clicked, this, [this] { CaptureAreaClick(kScreenArea); });
    // `valueChanged` also fires when LoadControls calls setValue, so SpinDelayChange has to check
    // `loading_`.
    connect(SpinDelay, &QSpinBox::valueChanged, this, &TFormOptions::SpinDelayChange);
}

// Called under `loading_` from ApplyLanguage. Each name array must list one text per row created
// by BuildBackgroundPage, in the same order.
void TFormOptions::TranslateTablePages() {
    // Game.
    GroupMinor->setTitle(qText("Minor"));
    CheckSevenBonus->setText(qText("10 points for replacement of seven"));
    CheckShortGame->setText(qText("Short Falbrin"));
    GroupOpponent->setTitle(qText("Opponent"));
    RadioClassic->setText(qText("Classic"));
    RadioStrong->setText(qText("Strong"));
    // BG.
    GroupBackground->setTitle(qText("Background"));
    ListBackground->setAccessibleName(qText("Background"));
    ListColour->setAccessibleName(qText("Colour"));
    const std::array<QString, table::kBackgroundCount> pictures{
        qText("Sun"),  qText("Felt"),   qText("Gradient"), qText("Cloth"), qText("Carpet"),
        qText("Tree"), qText("Casino"), qText("Pattern"),  qText("Silk"),  qText("Ornament")};
    for (int i = 0; i < table::kBackgroundCount; ++i) {
        ListBackground->item(i)->setText(pictures[static_cast<std::size_t>(i)]);
    }
    const std::array<QString, table::kBackgroundColourCount> colours{
        qText("Green"),      qText("Red"),       qText("Orange"), qText("Yellow"),
        qText("Light blue"), qText("Dark blue"), qText("Violet")};
    for (int i = 0; i < table::kBackgroundColourCount; ++i) {
        ListColour->item(i)->setText(colours[static_cast<std::size_t>(i)]);
    }
    // Save games.
    CheckSaveGif->setText(qText("Save games as GIFs"));
    RadioMainWindow->setText(qText("Save contents of only the main window"));
    RadioScreen->setText(qText("Save screen contents"));
    LabelDelay->setText(qText("Delay between frames, msec."));
}

void TFormOptions::CheckSevenBonusClick() {
    host_.settings().sevenExchangeBonus = CheckSevenBonus->isChecked();
}

void TFormOptions::CheckShortGameClick() {
    host_.settings().shortGame = CheckShortGame->isChecked();
}

// Saves and restores `loading_` instead of clearing it. This lets LoadControls call it while
// loading, and the change handlers call it afterwards. In both cases, the currentRowChanged
// signals from setCurrentRow do not re-enter the handlers.
void TFormOptions::ShowBackground() {
    const Settings& s = host_.settings();
    const bool wasLoading = loading_;
    loading_ = true;
    // Background 1..10 is list row 0..9.
    ListBackground->setCurrentRow(s.background - 1);
    ListColour->setCurrentRow(s.backgroundColour);
    const bool available = table::BackgroundListsAvailable(s.menuDesign, s.tableDesign);
    ListBackground->setEnabled(available);
    ListColour->setEnabled(available);
    loading_ = wasLoading;
}

// A position below 0 means no row is current, and nothing is stored.
void TFormOptions::ListBackgroundChange(int position) {
    if (loading_ || position < 0) {
        return;
    }
    host_.settings().background = position + 1;
    // While the menu wears the purple design the choice is only stored.
    if (host_.settings().menuDesign != kPurpleDesign) {
        host_.ReloadBackground();
    }
    // Reads the settings back, because a failed ReloadBackground leaves background 2 with colour
    // 0. The lists then show what is actually in use, not the row the user picked.
    ShowBackground();
}

void TFormOptions::ListColourChange(int position) {
    if (loading_ || position < 0) {
        return;
    }
    host_.settings().backgroundColour = position;
    if (host_.settings().menuDesign != kPurpleDesign) {
        host_.ReloadBackground();
    }
    ShowBackground();
}

// Recomputes the enabled states from the window size and the GIF switch. The delay and area
// controls follow `detailsAvailable` together.
void TFormOptions::ShowGifControls() {
    const Settings& s = host_.settings();
    const table::GifControlsState state = table::GifControlsFor(s.windowSize, s.saveGamesAsGif);
    CheckSaveGif->setEnabled(state.saveAvailable);
    RadioMainWindow->setEnabled(state.detailsAvailable);
    RadioScreen->setEnabled(state.detailsAvailable);
    LabelDelay->setEnabled(state.detailsAvailable);
    SpinDelay->setEnabled(state.detailsAvailable);
}

// Stores first and then refreshes, so the detail controls react to the new value at once.
void TFormOptions::CheckSaveGifClick() {
    host_.settings().saveGamesAsGif = CheckSaveGif->isChecked();
    ShowGifControls();
}

// `area` is kMainWindowArea or kScreenArea, as passed by the two radio lambdas.
void TFormOptions::CaptureAreaClick(int area) {
    host_.settings().gifCaptureArea = area;
}

// A value that AcceptedFrameDelay rejects is not stored, and `gifFrameDelay` keeps its previous
// value.
void TFormOptions::SpinDelayChange(int value) {
    if (loading_ || !table::AcceptedFrameDelay(value)) {
        return;
    }
    host_.settings().gifFrameDelay = value;
}

}  // namespace falbrin::records
