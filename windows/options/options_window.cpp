#include "windows/options/options_window.h"
#include "windows/shared/modal_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QPainter>
#include <QStyle>

#include "common/picture_loading.h"
#include "common/qt_text.h"
#include "common/resource_library.h"
#include "common/word_table.h"
#include "table/flag_pictures.h"
#include "widgets/png_resource.h"

namespace falbrin::records {

namespace {

/// Places in the content area, below the title band.
constexpr int kMargin = 8;
constexpr int kSideColumnWidth = 96;
constexpr int kFlagWidth = 70;
constexpr int kFlagHeight = 102;
constexpr int kAnimationSide = 64;
constexpr int kOkWidth = 90;
constexpr int kOkHeight = 30;

/// Room inside the pages and between their controls.
constexpr int kPageMargin = 6;
constexpr int kPageSpacing = 4;
/// Room beside a button's caption, for the caps of the bar.
constexpr int kButtonTextRoom = 28;

/// The animated picture of the window (a GIF of the program's own).
constexpr char kAnimationName[] = "GifOpt";

/// The page open when the window last closed, during this run.
int g_rememberedPage = 0;
/// The first opening after start-up does not ask the music to play.
bool g_openedBefore = false;

/// Tightens the layouts of a page, so that its controls keep their heights in a small window.
void CompactLayouts(QWidget* page) {
    for (QLayout* layout : page->findChildren<QLayout*>()) {
        layout->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
        layout->setSpacing(kPageSpacing);
    }
}

}  // namespace

TFormOptions::TFormOptions(OptionsHost& host, QWidget* parent)
    : TDesignedForm(widgets::DesignedWindow::TFormOptions, host, parent), host_(host) {
    setObjectName(QStringLiteral("FormOptions"));
    QWidget* content = Content();
    PageControl1 = new widgets::PageControl(content);
    ImFlag = new QLabel(content);
    ImFlag->setObjectName(QStringLiteral("ImFlag"));
    ImAnimation = new QLabel(content);
    ImAnimation->setAlignment(Qt::AlignCenter);
    ButtonOk = new widgets::TZibCardsButton(content);
    connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);

    const std::array<void (TFormOptions::*)(QWidget*), kOptionsPages> builders{
        &TFormOptions::BuildGeneralPage,   &TFormOptions::BuildCardsPage,
        &TFormOptions::BuildDecksPage,     &TFormOptions::BuildGamePage,
        &TFormOptions::BuildFontsPage,     &TFormOptions::BuildBackgroundPage,
        &TFormOptions::BuildSaveGamesPage, &TFormOptions::BuildDllPage,
        &TFormOptions::BuildDesignPage};
    for (const auto build : builders) {
        auto* page = new QWidget;
        (this->*build)(page);
        CompactLayouts(page);
        PageControl1->AddPage(page, {});
    }
    ApplyLanguage();
}

int TFormOptions::RememberedPage() {
    return g_rememberedPage;
}

void TFormOptions::ApplyLanguage() {
    setWindowTitle(qText("Options"));
    const std::array<QString, kOptionsPages> titles{
        qText("General"), qText("Cards"),      qText("Decks"), qText("Game"),  qText("Fonts"),
        qText("BG"),      qText("Save games"), qText("DLL"),   qText("Design")};
    for (int i = 0; i < kOptionsPages; ++i) {
        PageControl1->SetPageTitle(i, titles[static_cast<std::size_t>(i)]);
    }
    // A list or picture that fills its page is named by the page's title for a screen reader.
    for (QWidget* cards : {static_cast<QWidget*>(ListFaces), static_cast<QWidget*>(ImPreview)}) {
        cards->setAccessibleName(titles[1]);
    }
    for (QWidget* decks : {static_cast<QWidget*>(ListBacks), static_cast<QWidget*>(ImBack)}) {
        decks->setAccessibleName(titles[2]);
    }
    ButtonOk->setText(qText("Ok"));
    const bool wasLoading = loading_;
    loading_ = true;
    TranslateGeneralPage();
    TranslateCardsPages();
    TranslateTablePages();
    TranslateFontsPage();
    TranslateDllPage();
    TranslateDesignPage();
    loading_ = wasLoading;
    DrawLanguageFlag();
}

void TFormOptions::DrawLanguageFlag() {
    QImage canvas(kFlagWidth, kFlagHeight, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter p(&canvas);
    // 1. Behind the flag: the purple picture shows through the transparent control; in the grey
    //    looks the control is cleared with the window's face colour.
    if (CurrentLook() != widgets::Look::Purple) {
        p.fillRect(canvas.rect(), palette().color(QPalette::Window));
    }
    // 2. The flag of the interface language at (0, 0).
    const QImage flag = widgets::ReadPngResource(
        QString::fromStdString(LanguageFlagName(host_.settings().language)));
    p.drawImage(0, 0, flag);
    p.end();
    ImFlag->setPixmap(QPixmap::fromImage(canvas));
    // Assistive technology reads the flag as the language it stands for.
    const std::string_view language = LanguageOwnName(host_.settings().language);
    ImFlag->setAccessibleName(
        QString::fromUtf8(language.data(), static_cast<qsizetype>(language.size())));
}

void TFormOptions::LoadControls() {
    loading_ = true;
    const Settings& s = host_.settings();
    ListLanguage->setCurrentIndex(s.language);
    FillWindowSizes();
    CheckMultiplayer->setChecked(s.networkGame);
    CheckSound->setChecked(s.soundOn);
    CheckMusic->setChecked(s.musicOn);
    CheckGifAnimation->setChecked(s.gifAnimation);
    CheckFlyingCards->setChecked(s.flyingCards);
    CheckCursor->setChecked(s.ownCursor);
    CheckNewButtons->setChecked(s.newButtons);
    ShowSpeed();
    ListFaces->setCurrentRow(s.faceStyle);
    ShowPreview();
    ListBacks->setCurrentRow(s.backStyle);
    ShowBack();
    ShowBackModification();
    CheckSevenBonus->setChecked(s.sevenExchangeBonus);
    CheckShortGame->setChecked(s.shortGame);
    (s.strongOpponent ? RadioStrong : RadioClassic)->setChecked(true);
    ShowFontSlot();
    ShowBackground();
    CheckSaveGif->setChecked(s.saveGamesAsGif);
    (s.gifCaptureArea == 2 ? RadioScreen : RadioMainWindow)->setChecked(true);
    SpinDelay->setValue(s.gifFrameDelay);
    ShowGifControls();
    (s.radioListFromServer ? RadioFromServer : RadioFromDisk)->setChecked(true);
    ShowDesigns();
    CheckSaluteButtons->setChecked(s.saluteButtons);
    CheckSaluteCards->setChecked(s.saluteCards);
    loading_ = false;
    // The music box on asks the music to play, except at the first opening after start-up.
    if (s.musicOn && g_openedBefore) {
        host_.SetMusicPlaying(true);
    }
    g_openedBefore = true;
}

void TFormOptions::ShowSpeed() {
    ButtonSpeed->setText(qText("Speed") + QLatin1Char('=') +
                         QString::number(host_.settings().speed));
}

void TFormOptions::LoadAnimation() {
    animation_.stop();
    ImAnimation->clear();
    if (!host_.settings().gifAnimation) {
        return;
    }
    animation_.setCacheMode(QMovie::CacheAll);
    if (LoadGifResource(QString::fromLatin1(kAnimationName), {}, animation_)) {
        ImAnimation->setMovie(&animation_);
        animation_.start();
    }
}

void TFormOptions::ArrangeContent(widgets::Look) {
    const QRect area = Content()->rect();
    const int side = area.width() - kSideColumnWidth;
    PageControl1->setGeometry(kMargin, kMargin, side - kMargin, area.height() - 2 * kMargin);
    const int columnCentre = side + kSideColumnWidth / 2;
    ImFlag->setGeometry(columnCentre - kFlagWidth / 2, kMargin, kFlagWidth, kFlagHeight);
    ImAnimation->setGeometry(columnCentre - kAnimationSide / 2, kMargin * 2 + kFlagHeight,
                             kAnimationSide, kAnimationSide);
    ButtonOk->setGeometry(columnCentre - kOkWidth / 2, area.height() - kMargin - kOkHeight,
                          kOkWidth, kOkHeight);
    FitButtons();
    // The page control's tabs take the window's text colour; its pages stay transparent.
    QPalette pages = PageControl1->palette();
    pages.setColor(QPalette::WindowText, TextColour());
    PageControl1->setPalette(pages);
    DrawLanguageFlag();
}

void TFormOptions::showEvent(QShowEvent* event) {
    LoadControls();
    LoadAnimation();
    PageControl1->SetCurrentIndex(g_rememberedPage);
    TDesignedForm::showEvent(event);
}

void TFormOptions::hideEvent(QHideEvent* event) {
    g_rememberedPage = PageControl1->CurrentIndex();
    animation_.stop();
    TDesignedForm::hideEvent(event);
}

void TFormOptions::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        accept();
        return;
    }
    TDesignedForm::keyPressEvent(event);
}

void TFormOptions::FitButtons() {
    // The bars keep their standard height and are at least as wide as their captions.
    for (widgets::TZibCardsButton* button :
         PageControl1->findChildren<widgets::TZibCardsButton*>()) {
        const int textWidth = QFontMetrics(button->font()).horizontalAdvance(button->text());
        button->setMinimumSize(textWidth + kButtonTextRoom, kOkHeight);
    }
    // The back list is as wide as its longest name in the current language and font.
    const int scrollBar = ListBacks->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    ListBacks->setFixedWidth(
        std::max(kBackListMinWidth,
                 ListBacks->sizeHintForColumn(0) + 2 * ListBacks->frameWidth() + scrollBar));
}

void TFormOptions::ApplyLook() {
    DecorateWindow();
}

void TFormOptions::RedecorateOpenWindows() {
    // The main window lays out its own texts; every open secondary window (this one included)
    // takes the fonts, cursors and button look of the settings again.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* designed = qobject_cast<widgets::TDesignedForm*>(window);
        if (designed != nullptr && designed->isVisible()) {
            designed->DecorateWindow();
        }
    }
}

void ApplyLanguage(OptionsHost& host, TFormOptions* optionsOpen) {
    SetLanguageIndex(host.settings().language);
    if (optionsOpen != nullptr) {
        optionsOpen->ApplyLanguage();
    }
    host.ApplyMainWindowLanguage();
}

void ShowOptions(OptionsHost& host, QWidget* parent) {
    // The menu button that opens the options has sounded already.
    const bool closedWithOk = OpenModalThen<TFormOptions>(
        host, OpeningSound::Silent,
        [](TFormOptions& window) { return window.result() == QDialog::Accepted; }, host, parent);
    if (closedWithOk) {
        host.SaveSettings();
    }
}

}  // namespace falbrin::records
