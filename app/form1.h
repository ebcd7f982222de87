// TForm1, the main window: it hosts the intro, the main menu screen and the card table in turn,
// owns the program-wide state (phase flags, the main timer, the layout and picture caches, the
// settings, the current player, the deal), and has the popup menu, the hidden keys and the
// confirmations of leaving. It owns the options window's host (WindowOptions: the options act on
// the window at once) and the deal flow's records (WindowRecords: a finished game goes into the
// statistics, the club and the history). Its handlers are thin: they find what was clicked and
// forward to the deal flow, the records and the windows; the window never edits the deal
// itself. The parts live in files of their own: form1.cpp (creation, start-up, phases, keys,
// closing), form1_menu.cpp (the menu screen), form1_commands.cpp (the menu's commands and the
// popup menu), form1_records.cpp (the player's records), form1_options.cpp (the options),
// form1_news.cpp (the news and chat notices, the advertising, thanks, help and mobile pictures).
#pragma once

#include <QDateTime>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/lan_game.h"
#include "app/menu_screen.h"
#include "app/notices_display.h"
#include "app/online_table.h"
#include "app/open_help.h"
#include "app/table_peer.h"
#include "app/table_recorder.h"
#include "app/table_view.h"
#include "client/service_client.h"
#include "common/file_stamp.h"
#include "common/music_player.h"
#include "common/settings.h"
#include "game/chosen_opponent.h"
#include "game/deal_flow.h"
#include "game/game_records.h"
#include "game/move_policy.h"
#include "game/random_source.h"
#include "records/after_game.h"
#include "table/card_images.h"
#include "table/holiday_calendar.h"
#include "table/intro_screen.h"
#include "table/program_cursors.h"
#include "table/table_background.h"
#include "table/table_paint.h"
#include "widgets/image_control.h"
#include "windows/club/club_host.h"
#include "windows/options/options_host.h"
#include "wire/game_number.h"
#include "wire/news.h"

namespace falbrin {

/// The main timer's interval, and the music timer's.
inline constexpr int kTimer1Ms = 20;
inline constexpr int kTimer2Ms = 1000;

class TForm1 : public QWidget {
    Q_OBJECT
  public:
    /// Where the settings come from at the first paint (the settings file by default).
    using SettingsSource = std::function<Settings()>;
    /// Asks a Yes/No question; true for Yes.
    using Confirmation = std::function<bool(const QString& text)>;
    /// Shows a notice or a message in place of their windows (for tests; lines joined by line
    /// breaks).
    using Notice = std::function<void(const QString& text)>;

    /// The window of the program in `programFolder` (by default `ProgramFolder()`: the
    /// executable's folder, or the player's data folder of an installed copy), where its data
    /// files are read and written.
    explicit TForm1(SettingsSource settings = {}, QString programFolder = {},
                    QWidget* parent = nullptr);
    ~TForm1() override;

    // The three phases.
    bool IntroRunning() const { return introRunning_; }
    bool MenuShown() const { return menuShown_; }
    bool DealActive() const { return flow_->deal().DealActive; }
    /// The online services (the web service, the games chat, the world top ten).
    class Online;
    Online& OnlineServices() { return *online_; }
    /// The internet radio and the music player.
    class Radio;
    Radio& RadioServices() { return *radio_; }

    // Handlers of the window and the table.
    void Timer1Timer();
    void Timer2Timer();
    void Image1Click();
    void FormKeyUp(int key);
    void Button7KeyDown(int key);
    void Button7Click();
    void Button8Click();
    void ImageCards2MouseUp(Qt::MouseButton button, QPoint at);
    void ImageCards2MouseMove(QPoint at);
    void ImageStolMouseUp(Qt::MouseButton button, QPoint at);
    void ImageKolodaMouseUp(Qt::MouseButton button, QPoint at);

    // The menu screen's commands.
    /// The fifth member button while the account is signed in: the account window, then an
    /// account game when it was closed in the playing state.
    void AccountButtonClick();
    /// The service's answer to the start of an account game: the game starts, or the notice.
    void AccountGameStarted(bool started);
    /// A member button (slot 1..5) or "New Player" (slot 6): sign-in, then a game.
    void ClubButtonClick(int slot);
    void Button9Click();
    void Button10Click();
    void BHistoryClick();
    void BModeClick();
    void ImCaptionClick();
    void SideIconClick(table::SideIcon icon);
    /// The menu's tournament picture: the lobby when the account is signed in.
    void ShowTournament();
    /// The lobby for the account, once this machine's address is known.
    void OpenLobby(net::TournamentPlayer me);
    /// The seat at the online table.
    app::OnlineTable& TournamentSeat() { return *tournamentSeat_; }
    /// True while a tournament game is on the table.
    bool OnlineGameRunning() const {
        return tournamentSeat_ != nullptr && tournamentSeat_->InGame();
    }

    // The popup menu's commands.
    void QuitClick();
    void ChangeNameClick();

    // The menu screen.
    /// Builds the menu screen.
    void ShowMenuScreen();
    /// One tick of the menu screen.
    void UpdateMenuScreen();
    /// The colours of the menu's buttons for `menuDesign`.
    void ApplyMenuDesign();
    /// Both caption pictures.
    void DrawCaptionPictures();
    /// The side icons.
    void PlaceSideIcons();
    /// The club list of the profile file in use on the menu's buttons (the fifth one the signed-in
    /// account's).
    void LoadClubList();
    /// True while the fifth member button belongs to the signed-in account (no network game).
    bool AccountOnFifthButton() const;
    /// After a recorded deal: the menu's own background again, and the menu's pictures.
    void RestoreMenuAfterRecording();

    // The window's parts, for the table's tools and tests.
    game::DealFlow& Flow() { return *flow_; }
    /// Player 1's policy against the human, which also gives the human's hint.
    game::ChosenOpponent& Opponent() { return *opponent_; }
    /// The popup menu's "Hint".
    QAction* HintAction() const { return hint_; }
    app::TableView& View() { return *view_; }
    app::MenuScreen& Menu() { return *menu_; }
    QTimer& Timer1() { return timer1_; }
    QMenu& PopupMenu1() { return *popupMenu1_; }
    const Settings& CurrentSettings() const { return settings_; }
    /// The web service of this run (null before the settings are read).
    const net::ServiceClient* Service() const { return serviceClient_.get(); }
    net::ServiceClient* Service() { return serviceClient_.get(); }
    const table::Scaling& CurrentScaling() const { return scaling_; }
    const table::CardImages& Cards() const { return cards_; }
    const table::TableBackground& Background() const { return background_; }
    const table::IntroScreen* Intro() const { return intro_.get(); }
    const table::HolidayCalendar& Calendar() const { return *calendar_; }
    table::HolidayCalendar& Calendar() { return *calendar_; }
    /// The news and chat notices of the menu screen, and the news as last seen on the page.
    app::NoticeDisplay& Notices() { return *notices_; }
    const net::NewsState& News() const { return news_; }
    /// ShowNotices with the news and chat states (nothing away from the menu screen).
    void ShowNotices();
    /// OpenNews: the seen number written, the sound, the page in the browser, the notice gone.
    void OpenNews();
    /// Opens a web page in the browser; without one, tells the user the address to copy.
    bool OpenWebPage(const QUrl& page);
    const QString& HandDumpFile() const { return dumpFile_; }
    /// What the options window acts on (the window's settings, cursors, notices and parts).
    records::OptionsHost& Options();
    /// The player of the running (or last) game and his slot.
    const records::CurrentPlayer& Player() const { return player_; }
    void SetConfirmation(Confirmation confirm) { confirm_ = std::move(confirm); }
    void SetNotice(Notice notice) { notice_ = std::move(notice); }
    /// Asks where to save a download (suggested name, filter "*.apk"); empty when cancelled.
    using SaveFileChooser = std::function<QString(const QString& name, const QString& filter)>;
    /// Replaces the save dialog, for tests.
    void SetSaveFileChooser(SaveFileChooser choose) { saveFileChooser_ = std::move(choose); }
    /// Replaces the desktop's opener of addresses (the help's page), for tests.
    void SetUrlOpener(app::UrlOpener open) { urlOpener_ = std::move(open); }
    /// The local-network game (its connection, chat and waiting window).
    app::LanGame& Lan() { return *lan_; }

  signals:
    /// The intro's first frame is on the window.
    void IntroShown();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    class Club;
    class AfterGame;
    class WindowOptions;
    class WindowRecords;

    // What the options act on (WindowOptions forwards here).
    QCursor cursor(widgets::CursorRole role);
    void ShowNotice(const QString& first, const QString& second = {}, const QString& link = {});
    void PlaySound(const QString& name);
    void ApplyWindowSize();
    bool ReloadDeckStyle();
    bool ReloadCardBacks();
    bool ReloadBackground();
    void ApplyCursors();
    void ApplyButtonLook();
    void ReloadClubList();
    void SetMusicPlaying(bool on);
    void ApplyMenuAnimations();
    void ApplyMainWindowLanguage();
    void ApplyFonts();
    void OpenSpeedWindow(QWidget* parent);
    void OpenPassportWindow(QWidget* parent);

    // Creation, in its three steps.
    void FormCreate();
    void CreateControls();
    void WireTable();
    void StartTimers();
    void CreateMenuScreen();
    void CreatePopupMenu();
    void CaptionPopupMenu();
    void FormPaint();
    void StartUp();
    bool CheckProfiles();
    void ApplyLanguage();
    void EndIntro();
    void LoadDesignBackground(bool designOne);
    void ApplyWindowColour();
    void ApplyPaintFonts();
    void StartGame(const records::CurrentPlayer& player);
    void WireNetworkGame();
    /// The seat at the online table, its hooks, and where the deal flow's messages go.
    void WireTournament();
    /// True while a local-network game is connected.
    bool NetworkGameRunning() const { return lan_ != nullptr && lan_->InGame(); }
    void LeaveGame();
    /// Leaving a tournament game while it is on: the seat gives the game up and the history
    /// files the result the game server booked.
    void ForfeitTournamentGame();
    void ReturnToMenu();
    void TableShown();
    void ShowWaitPlate(bool shown);
    void VerifyStatistics();
    /// The signed-in player's name as the table shows it (the record's padding dropped).
    std::string PlayerShownName() const;
    void RemoveAbandoningMember();
    std::filesystem::path ProfilePath() const;
    void WriteHandDump();
    void SaluteButton();
    void PlayCommandSounds();
    /// Opens a page of the help book in the interface language ("index.html", "network.html").
    void OpenHelpPage(const QString& page);
    // The news and the side pictures of the news helper (form1_news.cpp).
    void CreateNotices();
    /// Each tick of the calendar timer: every third one looks at the news page.
    void NewsTick();
    void OpenAdvertising();
    void OpenOnlineHelp();
    /// The mobile edition's pictures: the download (or store page), or the notice without one.
    void MobileEditionClick(table::SideIcon icon);
    /// The mobile edition's download is in (or failed): the file takes its place.
    void MobileEditionLoaded(const QString& target, net::WebTransfer& transfer);
    void SaveSettings();
    /// A message box (or the test's notice) with the program's caption.
    void ShowMessage(QMessageBox::Icon icon, const QString& text);
    bool Confirm(const QString& text);
    void SetCaption(const QString& text);
    table::DeckChoice Deck() const;
    void StoreDeck(const table::DeckChoice& deck);
    table::BackgroundChoice BackgroundOf() const;
    void StoreBackground(const table::BackgroundChoice& choice);

    SettingsSource settingsSource_;
    Settings settings_;
    QString programFolder_;
    QString dumpFile_;
    QString settingsFile_;
    QString tempFolder_;
    int gameId_ = net::kGameNumber;

    // Phases and the timers.
    bool firstPaintPending_ = true;
    bool introRunning_ = true;
    bool menuShown_ = false;
    bool onlineTable_ = false;
    int busy_ = 0;
    net::Ticket accountStart_;
    QTimer timer1_;
    QTimer timer2_;

    // What the start-up check of the data files allows, and what it reported.
    bool mayRewriteProfiles_ = true;
    bool maySaveSettings_ = true;
    bool endingAtStartUp_ = false;
    bool statisticsReported_ = false;
    std::optional<FileStamp> statisticsChecked_;  // the statistics file at its last check

    // Layout state and picture caches.
    table::Scaling scaling_;
    table::CardImages cards_;
    table::TableBackground background_;
    table::TablePaint paint_;
    std::unique_ptr<table::ProgramCursors> cursors_;
    std::unique_ptr<Club> host_;
    std::unique_ptr<Online> online_;
    std::unique_ptr<Radio> radio_;
    std::unique_ptr<WindowOptions> options_;
    std::unique_ptr<WindowRecords> records_;
    QImage pngMenu1_;
    QImage pngMenu2_;

    // Controls.
    widgets::TImage* image1_ = nullptr;
    std::unique_ptr<table::IntroScreen> intro_;
    std::unique_ptr<app::MenuScreen> menu_;
    app::NoticeDisplay* notices_ = nullptr;
    net::NewsState news_;
    net::NewsCheckCounter newsCounter_;
    bool newsChecking_ = false;
    std::unique_ptr<net::ServiceClient> serviceClient_;
    table::HolidayCalendar* calendar_ = nullptr;
    bool calendarShown_ = false;
    std::unique_ptr<app::TableView> view_;
    std::unique_ptr<app::TablePeer> peer_;
    app::LanGame* lan_ = nullptr;
    app::OnlineTable* tournamentSeat_ = nullptr;
    QPointer<net::TFTour> lobby_;  // the tournament window while it is open
    bool addressAsked_ = false;    // the lobby waits for this machine's address
    net::Ticket mobileDownload_;   // the mobile edition's file while it downloads
    std::unique_ptr<app::TableRecorder> dealRecorder_;
    QMenu* popupMenu1_ = nullptr;
    QAction* genCount_ = nullptr;
    QAction* quit_ = nullptr;
    QAction* changeName_ = nullptr;
    QAction* mSpeed_ = nullptr;
    QAction* hint_ = nullptr;  // the strong player's card for the human, lifted
    QAction* help_ = nullptr;
    QAction* about_ = nullptr;
    QAction* book_ = nullptr;
    QAction* mRadio_ = nullptr;
    QAction* mChat_ = nullptr;

    // Music.
    std::unique_ptr<MusicPlayer> music_;

    // The game.
    int currentSlot_ = records::kNewPlayerSlot;
    records::CurrentPlayer player_;
    game::ClockRandom random_;
    std::unique_ptr<game::ChosenOpponent> opponent_;
    std::unique_ptr<game::DealFlow> flow_;

    Confirmation confirm_;
    Notice notice_;
    app::UrlOpener urlOpener_ = app::OpenInDesktop;
    SaveFileChooser saveFileChooser_ = [this](const QString& name, const QString& filter) {
        return QFileDialog::getSaveFileName(this, QString(), name, filter);
    };
};

}  // namespace falbrin
