#include "app/form1.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "app/computer_player.h"
#include "common/cp1251.h"
#include "common/picture_loading.h"
#include "common/program_folder.h"
#include "common/qt_colour.h"
#include "common/qt_text.h"
#include "common/sound.h"
#include "common/word_table.h"
#include "records/about_window.h"
#include "records/game_info_window.h"
#include "records/settings_file.h"
#include "records/speed_window.h"
#include "records/statistics_window.h"
#include "table/scaling.h"
#include "table/window_colour.h"

namespace falbrin {

using table::TableArea;

namespace {

constexpr char kDumpFileName[] = "Falbrin.error";
constexpr char kOpenWindowSound[] = "WOpenFo";
constexpr char kPlayer1DumpPrefix[] = "Co: ";
constexpr char kPlayer2DumpPrefix[] = "Me: ";
constexpr char kLineEnd[] = "\r\n";
constexpr int kLastStockCard = game::kTrumpCardNumber;
// The ornaments of the menu screen, unscaled 160 x 200, and their design places.
constexpr int kOrnamentWidth = 160;
constexpr int kOrnamentHeight = 200;
constexpr int kLeftOrnamentX = 7;
constexpr int kRightOrnamentX = 592;
constexpr int kOrnamentY = 290;

// Keeps the main timer's work from running inside a handler that holds the game (a click's
// salute lets the event loop turn).
class Busy {
  public:
    explicit Busy(int& counter) : counter_(counter) { ++counter_; }
    ~Busy() { --counter_; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

  private:
    int& counter_;
};

game::RulesSettings RulesOf(const records::Settings& s) {
    game::RulesSettings r;
    r.sounds = s.soundOn;
    r.flyingCards = s.flyingCards;
    r.sevenExchangeBonus = s.sevenExchangeBonus;
    r.shortGame = s.shortGame;
    r.saluteButtons = s.saluteButtons;
    r.saluteCards = s.saluteCards;
    r.kind = game::GameKind::AgainstComputer;
    return r;
}

int OrnamentLeft(const table::Scaling& s, int x) {
    return table::Nearest(x * s.scaleX) + table::Nearest((s.scaleX - 1) * kOrnamentWidth / 2.0);
}

}  // namespace

/// The player's record as the deal flow sees it, until the club and the statistics take over:
/// a new player with no games, and a finished game brings the window back to its start point.
class TForm1::Records : public game::GameRecords {
  public:
    explicit Records(TForm1& form) : form_(form) {}
    game::PlayerStanding CurrentPlayer() override {
        const std::string& last = form_.settings_.lastPlayerName;
        return {last.empty() ? Text("Player") : last, 0, 0};
    }
    void AddGameToStatistics(const game::FinishedGame&) override {}
    void UpdateAfterGame(int) override { form_.ReturnToMenu(); }
    void OpenTournament() override {}

  private:
    TForm1& form_;
};

/// What the club's windows ask of the main window: the profile files may be rewritten, and the
/// running game is a new player's game against the computer.
class TForm1::Club : public records::ClubHost {
  public:
    Club(TForm1& form) : ClubHost(form.settings_, &form), form_(form) {}
    bool mayRewriteProfiles() override { return true; }
    records::RunningGame runningGame() override {
        records::RunningGame game;
        game.player = records::NewPlayer(ToCp1251(form_.records_->CurrentPlayer().name), "");
        game.kind = records::GameKind::kComputer;
        return game;
    }

  private:
    TForm1& form_;
};

TForm1::TForm1(SettingsSource settings, QWidget* parent)
    : QWidget(parent), settingsSource_(std::move(settings)) {
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
    // 1. Data files and the program folder.
    dumpFile_ = ProgramFolder() + QLatin1String(kDumpFileName);
    settingsFile_ = ProgramFolder() + QString::fromLatin1(records::kSettingsFileName.data(),
                                                          records::kSettingsFileName.size());
    // 2. The game's number.
    gameIdByte_ = kGameIdByte;
    gameId_ = kGameId;
    // 3. The user's temporary folder.
    tempFolder_ = QDir::tempPath();
    // 4. At the top-left corner, the design size; the full-window picture over it.
    scaling_ = table::ScalingFor(1);
    move(0, 0);
    setFixedSize(scaling_.clientWidth, scaling_.clientHeight);
    setWindowTitle(qText("Falbrin"));
    setFocusPolicy(Qt::StrongFocus);
    image1_ = new table::TImage(this);
    image1_->Place(rect());
    connect(image1_, &table::TImage::Clicked, this, &TForm1::Image1Click);
    // 5.-6. The phases, and the popup menu with its game items off.
    introRunning_ = true;
    menuShown_ = false;
    CreatePopupMenu();
    // 7. The picture caches and the painters' record.
    paint_.scaling = &scaling_;
    paint_.cards = &cards_;
    paint_.background = &background_;
    paint_.windowColour = ToQColor(table::WindowColourValue(
        settings_.background, settings_.backgroundColour, settings_.menuDesign));
    // The secondary windows read the settings and show notices through the host.
    host_ = std::make_unique<Club>(*this);
    // 8. The program's cursors.
    cursors_ = std::make_unique<table::ProgramCursors>();
    cursors_->Apply(this, table::CursorRole::Arrow);
    // 10. The menu ornaments (drawn while the menu screen is shown).
    LoadPngResource(QStringLiteral("PngMenu1"), QString(), pngMenu1_);
    LoadPngResource(QStringLiteral("PngMenu2"), QString(), pngMenu2_);
    // 12. Radio and chat wait for the end of the intro; the game's tag; no online table.
    mRadio_->setEnabled(false);
    mChat_->setEnabled(false);
    cardGameTag_ = kCardGameTag;
    onlineTable_ = false;
    // The start point, the table and the deal flow.
    start_ = std::make_unique<app::StartScreen>(this);
    connect(start_->NewPlayerButton(), &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(start_->ExitButton(), &QPushButton::clicked, this, &QWidget::close);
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
    hooks.recordHandDump = [this](std::string p1, std::string p2) {
        dumpPlayer1_ = std::move(p1);
        dumpPlayer2_ = std::move(p2);
    };
    hooks.showNotice = [this](const QString& line) { ShowNotice(line); };
    view_ = std::make_unique<app::TableView>(this, settings_, paint_, *cursors_, std::move(hooks));
    records_ = std::make_unique<Records>(*this);
    opponent_ = app::MakeComputerPlayer();
    flow_ = std::make_unique<game::DealFlow>(*view_, *records_, random_, *opponent_);
    view_->SetDeal(&flow_->deal());
    connect(view_->Area(TableArea::Cards2), &table::TImage::MouseUp, this,
            &TForm1::ImageCards2MouseUp);
    connect(view_->Area(TableArea::Cards2), &table::TImage::MouseMove, this,
            &TForm1::ImageCards2MouseMove);
    connect(view_->Area(TableArea::Stol), &table::TImage::MouseUp, this, &TForm1::ImageStolMouseUp);
    connect(view_->Area(TableArea::Koloda), &table::TImage::MouseUp, this,
            &TForm1::ImageKolodaMouseUp);
    connect(view_->Button7(), &QPushButton::clicked, this, &TForm1::Button7Click);
    connect(view_->Button8(), &QPushButton::clicked, this, &TForm1::Button8Click);
    view_->Button7()->installEventFilter(this);
    // The main timer runs from creation.
    connect(&timer1_, &QTimer::timeout, this, &TForm1::Timer1Timer);
    timer1_.start(kTimer1Ms);
}

void TForm1::CreatePopupMenu() {
    popupMenu1_ = new QMenu(this);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popupMenu1_->popup(mapToGlobal(at)); });
    auto item = [this](const char* caption, auto handler) {
        QAction* action = popupMenu1_->addAction(qText(caption));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    auto placeholder = [this](const char* caption) {
        return [this, caption] { ShowPlaceholder(qText(caption)); };
    };
    genCount_ =
        item("General score", [this] { records::ShowGameInfo(*host_, flow_->deal(), this); });
    quit_ = item("Exit to menu", [this] { QuitClick(); });
    changeName_ = item("To change a name", placeholder("To change a name"));
    popupMenu1_->addSeparator();
    mSpeed_ = item("Speed", [this] { records::OpenSpeedWindow(*host_, this); });
    book_ = item("Comment", [this] { records::ShowStatistics(*host_, this); });
    mRadio_ = item("Radio", placeholder("Radio"));
    mChat_ = item("Chat", placeholder("Chat"));
    popupMenu1_->addSeparator();
    help_ = item("Help", [this] {
        PlayNamedSound(QLatin1String(kOpenWindowSound), false, settings_.soundOn);
        if (LanguageIndex() == kEnglish) {
            const QString excuse =
                qText("Excuse!\n\rThe file of the help is not translated to the English language.");
            MessageBox(QMessageBox::Information, excuse);
        }
        ShowPlaceholder(qText("Help"));
    });
    about_ = item("About", [this] { records::OpenAboutWindow(*host_, this); });
    quit_->setEnabled(false);
    genCount_->setEnabled(false);
    changeName_->setEnabled(false);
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
    // 4. The menu ornaments while the menu is shown, placed by the scaled design.
    if (menuShown_ && !background_.Picture().isNull()) {
        const int top = table::Nearest(kOrnamentY * scaling_.scaleY) +
                        table::Nearest((scaling_.scaleY - 1) * kOrnamentHeight / 2.0);
        if (!pngMenu1_.isNull()) {
            painter.drawImage(OrnamentLeft(scaling_, kLeftOrnamentX), top, pngMenu1_);
        }
        if (!pngMenu2_.isNull()) {
            painter.drawImage(OrnamentLeft(scaling_, kRightOrnamentX), top, pngMenu2_);
        }
    }
    // The statistics item is there when no network game is selected.
    book_->setEnabled(!settings_.networkGame);
}

void TForm1::StartUp() {
    // 1. The settings.
    settings_ =
        settingsSource_ ? settingsSource_() : records::LoadSettings(settingsFile_.toStdString());
    SetLanguageIndex(settings_.language);
    setWindowTitle(qText("Falbrin"));
    // 2. The intro, drawn off screen and shown on the full-window picture.
    intro_ = std::make_unique<table::IntroScreen>(size());
    image1_->Picture() = intro_->Picture();
    image1_->show();
    image1_->raise();
    // 4. Cursors, background and colours; the table's rules and fonts.
    cursors_->SetOwnCursor(settings_.ownCursor);
    LoadDesignBackground(settings_.menuDesign == 1);
    paint_.fonts = {QString::fromStdString(settings_.fontLarge), settings_.scaleLarge,
                    QString::fromStdString(settings_.fontSmall), settings_.scaleSmall};
    flow_->table().settings = RulesOf(settings_);
}

void TForm1::Timer1Timer() {
    if (busy_ > 0) {
        return;
    }
    const Busy busy(busy_);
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
        start_->Tick(paint_, QDateTime::currentDateTime());
    }
    // 4.-6. In a deal against the computer, the computer moves when it is to move.
    if (!DealActive() || onlineTable_) {
        return;
    }
    flow_->ComputerTick();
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
    ApplyWindowSize();
    mRadio_->setEnabled(true);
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
    image1_->Place(rect());
    // The background for the menu's design, drawn on the window.
    LoadDesignBackground(settings_.menuDesign == 1);
    paint_.fonts = {QString::fromStdString(settings_.fontLarge), settings_.scaleLarge,
                    QString::fromStdString(settings_.fontSmall), settings_.scaleSmall};
    update();
    // The menu screen at the new size.
    ShowMenuScreen();
    // The cards at the new card size; a style whose library is missing becomes 0.
    table::DeckChoice deck = Deck();
    cards_.LoadDeckStyle(deck, scaling_, [this](const QString& line) { ShowNotice(line); });
    StoreDeck(deck);
    // Deals are recorded as pictures only in the smallest window.
    if (settings_.windowSize != 1) {
        settings_.saveGamesAsGif = false;
    }
}

void TForm1::LoadDesignBackground(bool designOne) {
    table::BackgroundChoice choice = BackgroundOf();
    background_.LoadBackground(designOne, choice, scaling_,
                               [this](const QString& line) { ShowNotice(line); });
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

void TForm1::ShowMenuScreen() {
    // 1. The client size, and the window centred on the screen.
    setFixedSize(scaling_.clientWidth, scaling_.clientHeight);
    if (QScreen* shown = screen() != nullptr ? screen() : QGuiApplication::primaryScreen()) {
        const QRect area = shown->geometry();
        const QSize outer = frameGeometry().size();
        move(area.left() + table::Nearest((area.width() - outer.width()) / 2.0),
             area.top() + table::Nearest((area.height() - outer.height()) / 2.0));
    }
    // 2. The main timer at 20 ms, the game items off, the full-window picture hidden.
    timer1_.setInterval(kTimer1Ms);
    genCount_->setEnabled(false);
    quit_->setEnabled(false);
    changeName_->setEnabled(false);
    image1_->hide();
    // 4. The menu's own design, when the table has another one.
    if (settings_.menuDesign != settings_.tableDesign) {
        LoadDesignBackground(settings_.menuDesign == 1);
    }
    // The start point's controls.
    start_->Show(paint_, QDateTime::currentDateTime());
    menuShown_ = true;
    update();
}

void TForm1::ReturnToMenu() {
    // A deal left while it is recorded keeps what was recorded.
    view_->Recording().FinishGameRecording();
    if (settings_.saveGamesAsGif) {
        RestoreMenuAfterRecording();
    }
    view_->HideTable();
    menuShown_ = true;
    flow_->table().deal.DealActive = false;
    SetCaption(qText("Falbrin"));
    ShowMenuScreen();
    timer1_.start(kTimer1Ms);
}

void TForm1::TableShown() {
    // A recorded deal is played on the recording felt.
    if (settings_.saveGamesAsGif) {
        table::PrepareRecordingBackground(background_, scaling_);
    }
    // The back of this deal; the table's own design; the game items of the menu; the start
    // point makes way.
    cards_.ChooseCurrentBack(Deck(), QDateTime::currentDateTime());
    if (settings_.menuDesign != settings_.tableDesign) {
        LoadDesignBackground(settings_.tableDesign == 1);
    }
    quit_->setEnabled(true);
    genCount_->setEnabled(true);
    start_->Hide();
    menuShown_ = false;
    update();
}

void TForm1::Button6Click() {
    if (!menuShown_ || busy_ > 0) {
        return;
    }
    const Busy busy(busy_);
    flow_->table().settings = RulesOf(settings_);
    flow_->StartDeal(false);
}

void TForm1::Button7Click() {
    const Busy busy(busy_);
    flow_->MainButton();
}

void TForm1::Button8Click() {
    const Busy busy(busy_);
    flow_->SecondButton();
}

void TForm1::ImageCards2MouseUp(Qt::MouseButton button, QPoint at) {
    if (button != Qt::LeftButton && button != Qt::RightButton) {
        return;
    }
    const Busy busy(busy_);
    const int position = view_->HandPositionAt(game::kHuman, at.x());
    flow_->ClickOwnCard(
        position, button == Qt::RightButton ? game::MouseButton::Right : game::MouseButton::Left);
    ImageCards2MouseMove(at);
}

void TForm1::ImageCards2MouseMove(QPoint at) {
    const int position = view_->HandPositionAt(game::kHuman, at.x());
    const table::CursorRole kind =
        flow_->CardIsClickable(position) ? table::CursorRole::Hand : table::CursorRole::Arrow;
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
    bool& forecast = flow_->table().deal.ForecastMode;
    forecast = !forecast;
    view_->ShowCaption(game::Caption{forecast ? game::Caption::Kind::ForecastOn
                                              : game::Caption::Kind::ProductName});
}

void TForm1::WriteHandDump() {
    // Two lines: the prefixes and the hands as the deal flow last recorded them.
    const std::string text = std::string(kPlayer1DumpPrefix) + dumpPlayer1_ + kLineEnd +
                             kPlayer2DumpPrefix + dumpPlayer2_ + kLineEnd;
    QFile file(dumpFile_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size())) {
        MessageBox(QMessageBox::Critical,
                   qText("Can`t write the file") + QLatin1Char(' ') + dumpFile_);
    }
}

void TForm1::QuitClick() {
    PlayNamedSound(QLatin1String(kOpenWindowSound), false, settings_.soundOn);
    if (introRunning_ || menuShown_) {
        return;
    }
    if (!Confirm(qText("You want to leave in the main menu?") + QStringLiteral("\n\r") +
                 qText("All datas for want of it will be lost!"))) {
        return;
    }
    ReturnToMenu();
}

void TForm1::closeEvent(QCloseEvent* event) {
    // A game on the table is left only on Yes.
    if (!introRunning_ && !menuShown_) {
        PlayNamedSound(QLatin1String(kOpenWindowSound), false, settings_.soundOn);
        if (!Confirm(qText("You want to leave from game?") + QLatin1Char(' ') +
                     qText("All datas for want of it will be lost!"))) {
            event->ignore();
            return;
        }
    }
    // A deal recorded meanwhile keeps what was recorded; the settings are written back.
    view_->Recording().FinishGameRecording();
    if (!settingsSource_) {
        const records::WriteResult written =
            records::SaveSettings(settingsFile_.toStdString(), settings_);
        if (written.hasMessage()) {
            ShowNotice(qText(written.message.english));
        }
    }
    timer1_.stop();
    event->accept();
}

void TForm1::ShowPlaceholder(const QString& caption) {
    ShowNotice(caption, qText("This window is not available yet."));
}

void TForm1::ShowNotice(const QString& first, const QString& second) {
    if (notice_) {
        notice_(second.isEmpty() ? first : first + QLatin1Char('\n') + second);
        return;
    }
    host_->showNotice(first, second);
}

void TForm1::MessageBox(QMessageBox::Icon icon, const QString& text) {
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
    box.addButton(qText("No"), QMessageBox::NoRole);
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
