#include "app/form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <cstdio>

#include "app/busy.h"
#include "app/form1_club.h"
#include "app/form1_online.h"
#include "app/form1_options.h"
#include "app/form1_radio.h"
#include "app/form1_records.h"
#include "app/game_rules.h"
#include "app/opponent_policy.h"
#include "common/cp1251.h"
#include "common/picture_loading.h"
#include "common/program_folder.h"
#include "common/qt_colour.h"
#include "common/qt_path.h"
#include "common/qt_text.h"
#include "common/sound.h"
#include "common/word_table.h"
#include "game/sound_names.h"
#include "records/club.h"
#include "records/hand_dump.h"
#include "records/profile_check.h"
#include "records/profile_file.h"
#include "records/settings_file.h"
#include "records/sign_in.h"
#include "records/user_file.h"
#include "table/scaling.h"
#include "table/window_colour.h"
#include "widgets/alt_keys.h"
#include "widgets/enter_presses_buttons.h"
#include "windows/options/options_window.h"

namespace falbrin {

using table::TableArea;

namespace {

constexpr int kLastStockCard = game::kTrumpCardNumber;

QString WithSeparator(QString folder) {
    if (folder.isEmpty()) {
        return ProgramFolder();
    }
    folder = QDir::toNativeSeparators(folder);
    if (!folder.endsWith(QDir::separator())) {
        folder += QDir::separator();
    }
    return folder;
}

}  // namespace

TForm1::TForm1(SettingsSource settings, QString programFolder, QWidget* parent)
    : QWidget(parent),
      settingsSource_(std::move(settings)),
      programFolder_(WithSeparator(std::move(programFolder))) {
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
    CreateControls();
    WireTable();
    StartTimers();
}

void TForm1::CreateControls() {
    // 1. Data files and the program folder.
    dumpFile_ = programFolder_ + QString::fromLatin1(records::kHandDumpFileName.data(),
                                                     records::kHandDumpFileName.size());
    settingsFile_ = programFolder_ + QString::fromLatin1(records::kSettingsFileName.data(),
                                                         records::kSettingsFileName.size());
    // 2. The game's number.
    gameId_ = net::kGameNumber;
    // 3. The user's temporary folder.
    tempFolder_ = QDir::tempPath();
    // 4. At the top-left corner, the design size; the full-window picture over it.
    scaling_ = table::ScalingFor(1);
    move(0, 0);
    setFixedSize(scaling_.clientWidth, scaling_.clientHeight);
    setWindowTitle(qText("Falbrin"));
    setFocusPolicy(Qt::StrongFocus);
    widgets::InstallEnterPressesButtons();
    widgets::InstallAltKeys();
    // 5. The menu screen's controls, hidden (they take the program's cursors, made here); the
    //    phases.
    cursors_ = std::make_unique<table::ProgramCursors>();
    CreateMenuScreen();
    image1_ = new widgets::TImage(this);
    image1_->Place(rect());
    connect(image1_, &widgets::TImage::Clicked, this, &TForm1::Image1Click);
    introRunning_ = true;
    menuShown_ = false;
    // 6. The popup menu with its game items off.
    CreatePopupMenu();
    // 7. The picture caches and the painters' record.
    paint_.scaling = &scaling_;
    paint_.cards = &cards_;
    paint_.background = &background_;
    paint_.windowColour = ToQColor(table::WindowColourValue(
        settings_.background, settings_.backgroundColour, settings_.menuDesign));
    // 8. The program's cursors on the window.
    cursors_->Apply(this, widgets::CursorRole::Arrow);
    // 10. The still pictures of the menu (drawn while the menu screen is shown).
    LoadPngResource(QStringLiteral("PngMenu1"), QString(), pngMenu1_);
    LoadPngResource(QStringLiteral("PngMenu2"), QString(), pngMenu2_);
    // 11. The background music, reported in a message box when it cannot be prepared.
    music_ = std::make_unique<MusicPlayer>(
        gameId_, [this](const QString& message) { ShowMessage(QMessageBox::Critical, message); },
        tempFolder_);
    // 12. Radio and chat wait for the end of the intro; no online table.
    mRadio_->setEnabled(false);
    mChat_->setEnabled(false);
    onlineTable_ = false;
    // The secondary windows read the settings and show notices through the hosts; the deal
    // flow files games through the records.
    host_ = std::make_unique<Club>(*this);
    online_ = std::make_unique<Online>(*this, *host_);
    radio_ = std::make_unique<Radio>(*this, *host_);
    options_ = std::make_unique<WindowOptions>(*this);
    records_ = std::make_unique<WindowRecords>(*this);
}

void TForm1::WireTable() {
    // The table with its peer and recorder, the deal flow, and the table's handlers.
    app::TableHooks hooks;
    hooks.tableShown = [this] { TableShown(); };
    hooks.setComputerTimer = [this](bool on) {
        if (on) {
            timer1_.start(kTimer1Ms);
        } else {
            timer1_.stop();
        }
    };
    hooks.setCaption = [this](const QString& text) { SetCaption(text); };
    hooks.showNotice = [this](const QString& line) { ShowNotice(line); };
    hooks.hideMenuAnimation = [this] { menu_->RxGIFAn1->hide(); };
    hooks.clickOwnCard = [this](int position, game::MouseButton button) {
        const app::Busy busy(busy_);
        flow_->ClickOwnCard(position, button);
    };
    hooks.popupMenu = [this](QPoint at) { popupMenu1_->popup(at); };
    hooks.hint = [this] { return opponent_->HumanHint(flow_->table()); };
    view_ = std::make_unique<app::TableView>(this, settings_, paint_, *cursors_, std::move(hooks));
    peer_ = std::make_unique<app::TablePeer>(*view_);
    dealRecorder_ = std::make_unique<app::TableRecorder>(*view_, settings_);
    opponent_ = app::MakeOpponentPolicy(settings_);
    flow_ = std::make_unique<game::DealFlow>(*view_, *peer_, *dealRecorder_, *records_, random_,
                                             *opponent_);
    view_->SetDeal(&flow_->deal());
    WireNetworkGame();
    WireTournament();
    connect(view_->Area(TableArea::Cards2), &widgets::TImage::MouseUp, this,
            &TForm1::ImageCards2MouseUp);
    connect(view_->Area(TableArea::Cards2), &widgets::TImage::MouseMove, this,
            &TForm1::ImageCards2MouseMove);
    connect(view_->Area(TableArea::Stol), &widgets::TImage::MouseUp, this,
            &TForm1::ImageStolMouseUp);
    connect(view_->Area(TableArea::Koloda), &widgets::TImage::MouseUp, this,
            &TForm1::ImageKolodaMouseUp);
    connect(view_->Button7(), &QPushButton::clicked, this, &TForm1::Button7Click);
    connect(view_->Button8(), &QPushButton::clicked, this, &TForm1::Button8Click);
    view_->Button7()->installEventFilter(this);
}

void TForm1::StartTimers() {
    // The main timer runs from creation; the music timer restarts the tune.
    connect(&timer1_, &QTimer::timeout, this, &TForm1::Timer1Timer);
    timer1_.start(kTimer1Ms);
    connect(&timer2_, &QTimer::timeout, this, &TForm1::Timer2Timer);
    timer2_.start(kTimer2Ms);
}

void TForm1::paintEvent(QPaintEvent*) {
    FormPaint();
}

void TForm1::showEvent(QShowEvent* event) {
    // The full-window picture covers the window, whose own paint may then never come: the
    // start-up sequence of the first paint runs as the window is first shown.
    if (firstPaintPending_) {
        firstPaintPending_ = false;
        StartUp();
    }
    QWidget::showEvent(event);
}

void TForm1::FormPaint() {
    // 1. The first paint runs the start-up sequence.
    if (firstPaintPending_) {
        firstPaintPending_ = false;
        StartUp();
    }
    // 3. The background on the window's own canvas, except during the intro.
    QPainter painter(this);
    painter.fillRect(rect(), paint_.windowColour);
    if (!introRunning_ && !background_.Picture().isNull()) {
        painter.drawImage(0, 0, background_.Picture());
    }
    // 4. The still pictures of the menu at the places of its animations.
    if (menuShown_ && !background_.Picture().isNull()) {
        const table::MenuPlaces places = table::PlaceMenu(scaling_, calendarShown_);
        painter.drawImage(places.animations[0].left, places.animations[0].top, pngMenu1_);
        painter.drawImage(places.animations[1].left, places.animations[1].top, pngMenu2_);
    }
    painter.end();
    // The statistics file's check; the statistics item is there when no network game is
    // selected.
    VerifyStatistics();
    book_->setEnabled(!settings_.networkGame);
}

void TForm1::StartUp() {
    // 1. The settings.
    settings_ =
        settingsSource_ ? settingsSource_() : records::LoadSettings(settingsFile_.toStdString());
    SetLanguageIndex(settings_.language);
    // The web service: its addresses, and its status page read without holding the start.
    serviceClient_ = std::make_unique<net::ServiceClient>(
        net::ServiceSwitch(QApplication::arguments()), settings_);
    if (!serviceClient_->Error().empty()) {
        std::fprintf(stderr, "falbrin: %s\n", serviceClient_->Error().c_str());
    }
    serviceClient_->ReadStatusPage(settings_,
                                   records::UserFilePath(ToPath(programFolder_)).string());
    // The account's state fills in when the service answers: at start-up (the account of the
    // user file) and after any sign-in, registration or read.
    const auto accountShown = [this] {
        if (menuShown_) {
            PlaceSideIcons();
            LoadClubList();
            update();
        }
    };
    connect(serviceClient_.get(), &net::ServiceClient::statusApplied, this, accountShown);
    connect(serviceClient_.get(), &net::ServiceClient::accountChanged, this, accountShown);
    // 2. The intro, drawn off screen and shown on the full-window picture.
    intro_ = std::make_unique<table::IntroScreen>(size());
    image1_->Picture() = intro_->Picture();
    image1_->show();
    image1_->raise();
    // 3. The profile files; a missing or damaged one ends the program here.
    if (!CheckProfiles()) {
        return;
    }
    // 4. Cursors, background and colours, fonts and the language (the rules are taken when a
    //    game starts).
    cursors_->SetOwnCursor(settings_.ownCursor);
    calendar_->SetProgramFolder(programFolder_);
    LoadDesignBackground(settings_.menuDesign == kPurpleDesign);
    ApplyPaintFonts();
    ApplyButtonLook();
    ApplyLanguage();
    // 6. The background music: the soundfont loads and the audio output opens off the
    //    window's thread, after the first frame; the tune starts when they are ready.
    music_->PrepareMusicAside(this, [this] {
        if (settings_.musicOn && (introRunning_ || menuShown_)) {
            music_->PlayMusic();
        }
    });
    // 7. The radio and its station list, the music player and its playlist.
    radio_->Prepare();
}

bool TForm1::CheckProfiles() {
    const records::ProfileStartup startup = records::CheckProfilesAtStartup(ToPath(programFolder_));
    mayRewriteProfiles_ = startup.mayRewriteProfiles;
    maySaveSettings_ = startup.maySaveSettings;
    // The club file may ask for the Russian interface, whatever the settings say.
    if (startup.russian) {
        settings_.language = kRussian;
        SetLanguageIndex(settings_.language);
    }
    setWindowTitle(qText("Falbrin"));
    for (const std::string& message : startup.messages) {
        ShowMessage(startup.endProgram ? QMessageBox::Critical : QMessageBox::Warning,
                    QString::fromStdString(message));
    }
    if (startup.endProgram) {
        // The window closes as soon as the event loop turns, without writing anything.
        endingAtStartUp_ = true;
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return false;
    }
    // A copy of the distribution that counts its starts tells the usage service, once the
    // window is up; a registration once made is kept even when a later start is not counted.
    if (startup.distribution == records::kCountingDistribution) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                online_->CountStart(!settings_.statsRegistered, [this](bool counted) {
                    settings_.statsRegistered = counted || settings_.statsRegistered;
                    SaveSettings();
                });
            },
            Qt::QueuedConnection);
    }
    return true;
}

void TForm1::ApplyLanguage() {
    records::ApplyLanguage(*options_, nullptr);
}

void TForm1::Timer1Timer() {
    if (busy_ > 0) {
        return;
    }
    const app::Busy busy(busy_);
    // 1. The intro's next frame.
    if (introRunning_ && intro_) {
        intro_->Tick();
        image1_->Picture() = intro_->Picture();
        image1_->Refresh();
        if (intro_->Frames() == 1) {
            emit IntroShown();
        }
    }
    // 2. The menu's tick.
    if (menuShown_) {
        UpdateMenuScreen();
    }
    // 4.-6. In a deal against the computer, the computer moves when it is to move.
    if (!DealActive() || onlineTable_) {
        return;
    }
    flow_->ComputerTick();
}

void TForm1::Timer2Timer() {
    // The tune starts again on the intro and the menu once it has ended.
    if (settings_.musicOn && (introRunning_ || menuShown_) && music_->MusicStopped()) {
        music_->PlayMusic();
    }
}

void TForm1::Image1Click() {
    if (introRunning_) {
        EndIntro();
    }
}

void TForm1::EndIntro() {
    intro_.reset();
    timer1_.stop();
    introRunning_ = false;
    music_->StopMusic();
    ApplyWindowSize();
    mRadio_->setEnabled(true);
    radio_->StartAtLaunch();
    mChat_->setEnabled(true);
    ShowMenuScreen();
    timer1_.start(kTimer1Ms);
    menuShown_ = true;
}

void TForm1::ApplyWindowSize() {
    QScreen* shown = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    // The client size and the factors; size 2 fills the screen's work area.
    if (settings_.windowSize == table::kFillScreenWindowSize && shown != nullptr) {
        const QRect work = shown->availableGeometry();
        const QSize frame = frameGeometry().size() - geometry().size();
        scaling_ = table::ScalingFor(table::kFillScreenWindowSize, work.width() - frame.width(),
                                     work.height() - frame.height());
        move(work.topLeft());
    } else {
        scaling_ = table::ScalingFor(settings_.windowSize);
    }
    setFixedSize(scaling_.clientWidth, scaling_.clientHeight);
    // The full-window picture shows the intro only; afterwards it keeps no picture.
    if (introRunning_) {
        image1_->Place(rect());
    } else {
        image1_->setGeometry(rect());
        image1_->ReleasePicture();
    }
    // The background for the menu's design, drawn on the window; the buttons' fonts.
    LoadDesignBackground(settings_.menuDesign == kPurpleDesign);
    ApplyPaintFonts();
    update();
    // The menu screen at the new size, unless a game is on.
    if (!introRunning_ && !DealActive()) {
        ShowMenuScreen();
    }
    // The cards at the new card size; a style whose library is missing becomes 0.
    table::DeckChoice deck = Deck();
    cards_.LoadDeckStyle(
        deck, scaling_, [this](const QString& line) { ShowNotice(line); }, programFolder_);
    StoreDeck(deck);
    // Deals are recorded as pictures only in the smallest window.
    if (settings_.windowSize != kSmallestWindowSize) {
        settings_.saveGamesAsGif = false;
    }
}

void TForm1::LoadDesignBackground(bool designOne) {
    table::BackgroundChoice choice = BackgroundOf();
    background_.LoadBackground(
        designOne, choice, scaling_, [this](const QString& line) { ShowNotice(line); },
        programFolder_);
    StoreBackground(choice);
    ApplyWindowColour();
}

void TForm1::ApplyWindowColour() {
    paint_.windowColour = ToQColor(table::WindowColourValue(
        settings_.background, settings_.backgroundColour, settings_.menuDesign));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, paint_.windowColour);
    setPalette(palette);
}

void TForm1::ApplyPaintFonts() {
    paint_.fonts = {QString::fromStdString(settings_.fontLarge), settings_.scaleLarge,
                    QString::fromStdString(settings_.fontSmall), settings_.scaleSmall};
    menu_->ApplyFonts();
}

void TForm1::TableShown() {
    // The back of this deal; the table's own design; the game items of the menu; the menu
    // screen makes way; the music stops.
    cards_.ChooseCurrentBack(Deck(), QDateTime::currentDateTime());
    menu_->Hide();
    notices_->Hide();
    calendar_->HideBoxes();
    if (settings_.menuDesign != settings_.tableDesign) {
        LoadDesignBackground(settings_.tableDesign == kPurpleDesign);
    }
    // A recorded deal is played on the recording felt, whatever the table's design.
    if (settings_.saveGamesAsGif) {
        table::PrepareRecordingBackground(background_, scaling_);
    }
    quit_->setEnabled(true);
    genCount_->setEnabled(true);
    changeName_->setEnabled(true);
    menuShown_ = false;
    music_->StopMusic();
    radio_->ShowPictures(false);
    update();
}

void TForm1::Button7Click() {
    const app::Busy busy(busy_);
    flow_->MainButton();
}

void TForm1::Button8Click() {
    const app::Busy busy(busy_);
    flow_->SecondButton();
}

void TForm1::ImageCards2MouseUp(Qt::MouseButton button, QPoint at) {
    if (button != Qt::LeftButton && button != Qt::RightButton) {
        return;
    }
    const app::Busy busy(busy_);
    const int position = view_->HandPositionAt(game::kHuman, at.x());
    flow_->ClickOwnCard(
        position, button == Qt::RightButton ? game::MouseButton::Right : game::MouseButton::Left);
    ImageCards2MouseMove(at);
}

void TForm1::ImageCards2MouseMove(QPoint at) {
    const int position = view_->HandPositionAt(game::kHuman, at.x());
    const widgets::CursorRole kind =
        flow_->CardIsClickable(position) ? widgets::CursorRole::Hand : widgets::CursorRole::Arrow;
    cursors_->Apply(view_->Area(TableArea::Cards2), kind);
}

void TForm1::ImageStolMouseUp(Qt::MouseButton button, QPoint at) {
    if (button != Qt::RightButton || !DealActive()) {
        return;
    }
    if (const int place = view_->TableCardAt(at); place != 0) {
        view_->SpeakCard(view_->TableCard(place));
    }
}

void TForm1::ImageKolodaMouseUp(Qt::MouseButton button, QPoint at) {
    const game::DealState& s = flow_->deal();
    if (button != Qt::RightButton || !s.DealActive || s.StockNext > kLastStockCard ||
        !view_->OnTrumpCard(at)) {
        return;
    }
    view_->SpeakCard(game::TrumpCard(s));
}

void TForm1::keyReleaseEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat()) {
        FormKeyUp(event->key());
    }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_->Button7() && event->type() == QEvent::KeyPress) {
        Button7KeyDown(static_cast<QKeyEvent*>(event)->key());
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::FormKeyUp(int key) {
    // Any key ends the intro, and does nothing more.
    if (introRunning_) {
        EndIntro();
        return;
    }
    if (key == Qt::Key_F12 && DealActive() && !settings_.networkGame) {
        WriteHandDump();
    }
}

void TForm1::Button7KeyDown(int key) {
    if (key != Qt::Key_F10 || settings_.networkGame) {
        return;
    }
    flow_->ToggleForecast();
}

void TForm1::WriteHandDump() {
    // The hands as the deal flow last recorded them.
    if (!records::WriteHandDump(ToPath(dumpFile_), dealRecorder_->Player1Hand(),
                                dealRecorder_->Player2Hand())) {
        ShowMessage(QMessageBox::Critical,
                    qText("Can`t write the file") + QLatin1Char(' ') + dumpFile_);
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    // A missing or damaged profile file ends the program at once, writing nothing.
    if (endingAtStartUp_) {
        timer1_.stop();
        timer2_.stop();
        event->accept();
        return;
    }
    // A game on the table is left only on Yes.
    const bool inGame = !introRunning_ && !menuShown_;
    if (inGame) {
        PlayNamedSound(game::sound::kWindowOpens, false, settings_.soundOn);
        if (!Confirm(qText("You want to leave from game?") + QLatin1Char(' ') +
                     qText("All datas for want of it will be lost!"))) {
            event->ignore();
            return;
        }
    }
    // 1. The recording of the deal ends; the music stops and its file goes.
    view_->Recording().FinishGameRecording();
    music_->CloseMusic();
    music_->RemoveMusicFile();
    radio_->Close();
    // 2. The settings are written back, unless the start-up check forbade it.
    SaveSettings();
    // 3. A member who abandons a deal leaves the club.
    if (DealActive()) {
        RemoveAbandoningMember();
    }
    timer1_.stop();
    timer2_.stop();
    event->accept();
}

void TForm1::SaveSettings() {
    // Settings handed in by a caller (tests, tools) are not the settings file's.
    if (settingsSource_ || !maySaveSettings_) {
        return;
    }
    const records::WriteResult written =
        records::SaveSettings(settingsFile_.toStdString(), settings_);
    if (written.hasMessage()) {
        ShowMessage(QMessageBox::Critical, qText(written.message.english));
    }
}

void TForm1::ShowMessage(QMessageBox::Icon icon, const QString& text) {
    if (notice_) {
        notice_(text);
        return;
    }
    QMessageBox box(icon, qText("Falbrin"), text, QMessageBox::Ok, this);
    box.exec();
}

bool TForm1::Confirm(const QString& text) {
    if (confirm_) {
        return confirm_(text);
    }
    QMessageBox box(QMessageBox::Question, qText("Falbrin"), text, QMessageBox::NoButton, this);
    QPushButton* yes = box.addButton(qText("Yes"), QMessageBox::YesRole);
    // Yes leaves the game (and may remove the member), so Enter and Escape both mean No.
    QPushButton* no = box.addButton(qText("No"), QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

void TForm1::SetCaption(const QString& text) {
    setWindowTitle(text);
}

table::DeckChoice TForm1::Deck() const {
    return {settings_.faceStyle, settings_.backStyle, settings_.oneBack};
}

void TForm1::StoreDeck(const table::DeckChoice& deck) {
    settings_.faceStyle = deck.faceStyle;
    settings_.backStyle = deck.backStyle;
}

table::BackgroundChoice TForm1::BackgroundOf() const {
    return {settings_.background, settings_.backgroundColour, settings_.menuDesign,
            settings_.tableDesign, settings_.auxDesignPurple};
}

void TForm1::StoreBackground(const table::BackgroundChoice& choice) {
    settings_.background = choice.background;
    settings_.backgroundColour = choice.backgroundColour;
    settings_.menuDesign = choice.menuDesign;
    settings_.tableDesign = choice.tableDesign;
    settings_.auxDesignPurple = choice.auxDesignPurple;
}

}  // namespace falbrin
