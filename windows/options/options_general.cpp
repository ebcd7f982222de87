// The options window's "General" page: language, window size, multiplayer, multimedia, cursors,
// button look, speed and passport.
#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "common/qt_text.h"
#include "common/sound.h"
#include "common/word_table.h"
#include "game/sound_names.h"
#include "table/flag_pictures.h"
#include "table/options_rules.h"
#include "widgets/png_resource.h"
#include "windows/options/options_window.h"

namespace falbrin::records {

namespace {

/// Height of the flag icons in the language list.
constexpr int kFlagIconHeight = 15;

/// The cloth of a language's flag, for the language list.
QIcon FlagIcon(int language) {
    // Reads the flag picture, cuts out the cloth rectangle and scales it to 15 pixels high. A
    // missing picture gives an empty icon, so the entry shows its name alone.
    const QImage flag =
        widgets::ReadPngResource(QString::fromStdString(LanguageFlagName(language)));
    if (flag.isNull()) {
        return {};
    }
    return QIcon(
        QPixmap::fromImage(flag.copy(table::kFlagClothLeft, table::kFlagClothTop,
                                     table::kFlagClothWidth, table::kFlagClothHeight)
                               .scaledToHeight(kFlagIconHeight, Qt::SmoothTransformation)));
}

/// The screen the window is on, or the primary one.
QSize ScreenSize(const QWidget* window) {
    // Falls back to the primary screen when the window has none yet, and to an invalid QSize when
    // there is no screen at all.
    const QScreen* screen = window->screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen != nullptr ? screen->size() : QSize();
}

}  // namespace

void TFormOptions::BuildGeneralPage(QWidget* page) {
    ListLanguage = new QComboBox(page);
    // Icons are 20 by 15 pixels (15 * 4 / 3 = 20). Languages are added in order, so a list index
    // equals the language number that ListLanguageChange stores.
    ListLanguage->setIconSize(QSize(kFlagIconHeight * 4 / 3, kFlagIconHeight));
    for (int language = 0; language < kLanguageCount; ++language) {
        const std::string_view name = LanguageOwnName(language);
        ListLanguage->addItem(FlagIcon(language), QString::fromUtf8(name.data(), name.size()));
    }
    // Left empty here; FillWindowSizes fills it when the page is translated.
    ListWindowSize = new QComboBox(page);
    CheckMultiplayer = new QCheckBox(page);
    GroupMultimedia = new QGroupBox(page);
    CheckSound = new QCheckBox(GroupMultimedia);
    CheckMusic = new QCheckBox(GroupMultimedia);
    CheckGifAnimation = new QCheckBox(GroupMultimedia);
    CheckFlyingCards = new QCheckBox(GroupMultimedia);
    auto* multimedia = new QGridLayout(GroupMultimedia);
    multimedia->addWidget(CheckSound, 0, 0);
    multimedia->addWidget(CheckMusic, 0, 1);
    multimedia->addWidget(CheckGifAnimation, 1, 0);
    multimedia->addWidget(CheckFlyingCards, 1, 1);
    CheckCursor = new QCheckBox(page);
    CheckNewButtons = new QCheckBox(page);
    ButtonSpeed = new widgets::TZibCardsButton(page);
    ButtonPassport = new widgets::TZibCardsButton(page);

    auto* layout = new QGridLayout(page);
    layout->addWidget(ListLanguage, 0, 0);
    layout->addWidget(ListWindowSize, 0, 1);
    layout->addWidget(CheckMultiplayer, 1, 0, 1, 2);
    layout->addWidget(GroupMultimedia, 2, 0, 1, 2);
    layout->addWidget(CheckCursor, 3, 0);
    layout->addWidget(CheckNewButtons, 3, 1);
    layout->addWidget(ButtonSpeed, 4, 0);
    layout->addWidget(ButtonPassport, 4, 1);
    // Row 5 takes the spare height, so the controls stay at the top.
    layout->setRowStretch(5, 1);

    connect(ListLanguage, &QComboBox::currentIndexChanged, this, &TFormOptions::ListLanguageChange);
    connect(ListWindowSize, &QComboBox::currentIndexChanged, this,
            &TFormOptions::ListWindowSizeChange);
    connect(CheckMultiplayer, &QCheckBox::clicked, this, &TFormOptions::CheckMultiplayerClick);
    connect(CheckSound, &QCheckBox::clicked, this, &TFormOptions::CheckSoundClick);
    connect(CheckMusic, &QCheckBox::clicked, this, &TFormOptions::CheckMusicClick);
    connect(CheckGifAnimation, &QCheckBox::clicked, this, &TFormOptions::CheckGifAnimationClick);
    connect(CheckFlyingCards, &QCheckBox::clicked, this, &TFormOptions::CheckFlyingCardsClick);
    connect(CheckCursor, &QCheckBox::clicked, this, &TFormOptions::CheckCursorClick);
    connect(CheckNewButtons, &QCheckBox::clicked, this, &TFormOptions::CheckNewButtonsClick);
    connect(ButtonSpeed, &QPushButton::clicked, this, &TFormOptions::ButtonSpeedClick);
    connect(ButtonPassport, &QPushButton::clicked, this, &TFormOptions::ButtonPassportClick);
}

void TFormOptions::TranslateGeneralPage() {
    // The window size entries are translated texts, so the list is rebuilt on each translation.
    FillWindowSizes();
    CheckMultiplayer->setText(qText("Multiplayer"));
    GroupMultimedia->setTitle(qText("Multimedia"));
    CheckSound->setText(qText("Sound"));
    CheckMusic->setText(qText("Music"));
    CheckGifAnimation->setText(qText("Gif-animation"));
    CheckFlyingCards->setText(qText("\"Fly\" cards"));
    CheckCursor->setText(qText("Red mouse cursor"));
    CheckNewButtons->setText(qText("New buttons"));
    ShowSpeed();
    ButtonPassport->setText(qText("Passport"));
}

// Offers only the sizes that fit the screen, and maps each list index to offeredSizes_. Sizes
// start at 1 and take the name at size - 1, so an offer of {1, 3} lists "Small window" and
// "Average window 1". loading_ is raised because clearing and refilling the combo box signals
// index changes that must not reach ListWindowSizeChange.
void TFormOptions::FillWindowSizes() {
    const bool wasLoading = loading_;
    loading_ = true;
    const QSize screen = ScreenSize(this);
    offeredSizes_ = table::WindowSizesThatFit(screen.width(), screen.height());
    const std::array<QString, 5> names{qText("Small window"), qText("Full screen"),
                                       qText("Average window 1"), qText("Average window 2"),
                                       qText("Large window")};
    ListWindowSize->clear();
    int current = -1;
    for (std::size_t i = 0; i < offeredSizes_.size(); ++i) {
        const int size = offeredSizes_[i];
        ListWindowSize->addItem(names[static_cast<std::size_t>(size - 1)]);
        if (size == host_.settings().windowSize) {
            current = static_cast<int>(i);
        }
    }
    // A stored size that the screen cannot hold shows no entry; the setting keeps it.
    ListWindowSize->setCurrentIndex(current);
    ListWindowSize->setToolTip(
        QString::fromStdString(table::WindowSizeHint(host_.settings().windowSize)));
    loading_ = wasLoading;
}

void TFormOptions::ListLanguageChange(int position) {
    if (loading_ || position < 0) {
        return;
    }
    // 1. The setting; 2. every text of the open windows; 3. the title pictures of this window in
    //    the new language, and the window repainted.
    host_.settings().language = position;
    records::ApplyLanguage(host_, this);
    ReloadTitleOverlay();
    ApplyLook();
}

void TFormOptions::ListWindowSizeChange(int position) {
    // The index is checked against offeredSizes_ because it is looked up there. An index of -1
    // arrives when the list is cleared or no entry matches.
    if (loading_ || position < 0 || position >= static_cast<int>(offeredSizes_.size())) {
        return;
    }
    host_.settings().windowSize = offeredSizes_[static_cast<std::size_t>(position)];
    ListWindowSize->setToolTip(
        QString::fromStdString(table::WindowSizeHint(host_.settings().windowSize)));
    host_.ApplyWindowSize();
    // Recording is possible only in the small window.
    CheckSaveGif->setChecked(host_.settings().saveGamesAsGif);
    ShowGifControls();
}

void TFormOptions::CheckMultiplayerClick() {
    // The setting is stored even while loading; the club list is reloaded only for a change made
    // by the user.
    host_.settings().networkGame = CheckMultiplayer->isChecked();
    if (!loading_) {
        host_.ReloadClubList();
    }
}

// Only stored; nothing is applied at once.
void TFormOptions::CheckSoundClick() {
    host_.settings().soundOn = CheckSound->isChecked();
}

void TFormOptions::CheckMusicClick() {
    // Music starts or stops at once when the user changes the box.
    host_.settings().musicOn = CheckMusic->isChecked();
    if (!loading_) {
        host_.SetMusicPlaying(host_.settings().musicOn);
    }
}

void TFormOptions::CheckGifAnimationClick() {
    // Taken over only while the menu screen shows; at other times the click changes nothing.
    if (loading_) {
        return;
    }
    // Away from the menu screen, the box is put back to the stored value, so the setting stays as
    // it was.
    if (!host_.MenuShowing()) {
        CheckGifAnimation->setChecked(host_.settings().gifAnimation);
        return;
    }
    host_.settings().gifAnimation = CheckGifAnimation->isChecked();
    LoadAnimation();
    host_.ApplyMenuAnimations();
}

void TFormOptions::CheckFlyingCardsClick() {
    host_.settings().flyingCards = CheckFlyingCards->isChecked();
}

void TFormOptions::CheckCursorClick() {
    // After the host applies the cursors, this window's look is applied again.
    host_.settings().ownCursor = CheckCursor->isChecked();
    if (!loading_) {
        host_.ApplyCursors();
        ApplyLook();
    }
}

void TFormOptions::CheckNewButtonsClick() {
    // After the host changes the button look, the open windows are redecorated to show it.
    host_.settings().newButtons = CheckNewButtons->isChecked();
    if (!loading_) {
        host_.ApplyButtonLook();
        RedecorateOpenWindows();
    }
}

// ShowSpeed runs once OpenSpeedWindow returns, so the page shows whatever the speed window stored
// by then.
void TFormOptions::ButtonSpeedClick() {
    host_.OpenSpeedWindow(this);
    ShowSpeed();
}

void TFormOptions::ButtonPassportClick() {
    // The opening sound plays before the passport window opens.
    host_.playSound(SoundName(game::sound::kWindowOpens));
    host_.OpenPassportWindow(this);
}

}  // namespace falbrin::records
