// TForm1, the main window: it hosts the intro, the start point between games (standing in for
// the menu screen) and the card table in turn, owns the program-wide state (phase flags, the
// main timer, the layout and picture caches, the settings, the deal), and has the popup menu,
// the hidden keys and the confirmations of leaving. Its handlers are thin: they find what was
// clicked and forward to the deal flow and the table.
#pragma once

#include <QDateTime>
#include <QMenu>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/start_screen.h"
#include "app/table_view.h"
#include "game/deal_flow.h"
#include "game/move_policy.h"
#include "game/random_source.h"
#include "records/club_host.h"
#include "records/settings.h"
#include "table/card_images.h"
#include "table/image_control.h"
#include "table/intro_screen.h"
#include "table/program_cursors.h"
#include "table/table_background.h"
#include "table/table_paint.h"

namespace falbrin {

/// This card game's number among its maker's games, in the handshake, web requests and file
/// markers; held as a byte and as an integer.
inline constexpr std::uint8_t kGameIdByte = 38;
inline constexpr int kGameId = 38;
/// The card-game tag the web service takes as the game's key.
inline constexpr char kCardGameTag[] = "crdfal";
/// The main timer's interval.
inline constexpr int kTimer1Ms = 20;

class TForm1 : public QWidget {
    Q_OBJECT
  public:
    /// Where the settings come from at the first paint (the settings file by default).
    using SettingsSource = std::function<records::Settings()>;
    /// Asks a Yes/No question; true for Yes.
    using Confirmation = std::function<bool(const QString& text)>;
    /// Shows a notice in place of the notice window (for tests; lines joined by line breaks).
    using Notice = std::function<void(const QString& text)>;

    explicit TForm1(SettingsSource settings = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    // The three phases.
    bool IntroRunning() const { return introRunning_; }
    bool MenuShown() const { return menuShown_; }
    bool DealActive() const { return flow_->deal().DealActive; }

    // Handlers.
    void Timer1Timer();
    void Image1Click();
    void FormKeyUp(int key);
    void Button7KeyDown(int key);
    void Button7Click();
    void Button8Click();
    void Button6Click();
    void ImageCards2MouseUp(Qt::MouseButton button, QPoint at);
    void ImageCards2MouseMove(QPoint at);
    void ImageStolMouseUp(Qt::MouseButton button, QPoint at);
    void ImageKolodaMouseUp(Qt::MouseButton button, QPoint at);
    void QuitClick();
    /// After a recorded deal: the menu's own background again, and the menu's pictures.
    void RestoreMenuAfterRecording();

    // The window's parts, for the table's tools and tests.
    game::DealFlow& Flow() { return *flow_; }
    app::TableView& View() { return *view_; }
    app::StartScreen& Start() { return *start_; }
    QTimer& Timer1() { return timer1_; }
    QMenu& PopupMenu1() { return *popupMenu1_; }
    const records::Settings& CurrentSettings() const { return settings_; }
    const table::Scaling& CurrentScaling() const { return scaling_; }
    const table::CardImages& Cards() const { return cards_; }
    const table::TableBackground& Background() const { return background_; }
    const table::IntroScreen* Intro() const { return intro_.get(); }
    const QString& HandDumpFile() const { return dumpFile_; }
    void SetConfirmation(Confirmation confirm) { confirm_ = std::move(confirm); }
    void SetNotice(Notice notice) { notice_ = std::move(notice); }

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
    class Records;
    class Club;

    void FormCreate();
    void CreatePopupMenu();
    void FormPaint();
    void StartUp();
    void EndIntro();
    void ApplyWindowSize();
    void LoadDesignBackground(bool designOne);
    void ApplyWindowColour();
    void ShowMenuScreen();
    void ReturnToMenu();
    void TableShown();
    void WriteHandDump();
    void ShowPlaceholder(const QString& caption);
    void ShowNotice(const QString& first, const QString& second = {});
    void MessageBox(QMessageBox::Icon icon, const QString& text);
    bool Confirm(const QString& text);
    void SetCaption(const QString& text);
    table::DeckChoice Deck() const;
    void StoreDeck(const table::DeckChoice& deck);
    table::BackgroundChoice BackgroundOf() const;
    void StoreBackground(const table::BackgroundChoice& choice);

    SettingsSource settingsSource_;
    records::Settings settings_;
    QString dumpFile_;
    QString settingsFile_;
    QString tempFolder_;
    std::uint8_t gameIdByte_ = kGameIdByte;
    int gameId_ = kGameId;
    std::string cardGameTag_;

    // Phases and the main timer.
    bool firstPaintPending_ = true;
    bool introRunning_ = true;
    bool menuShown_ = false;
    bool onlineTable_ = false;
    int busy_ = 0;
    QTimer timer1_;

    // Layout state and picture caches.
    table::Scaling scaling_;
    table::CardImages cards_;
    table::TableBackground background_;
    table::TablePaint paint_;
    std::unique_ptr<table::ProgramCursors> cursors_;
    std::unique_ptr<Club> host_;
    QImage pngMenu1_;
    QImage pngMenu2_;

    // Controls.
    table::TImage* image1_ = nullptr;
    std::unique_ptr<table::IntroScreen> intro_;
    std::unique_ptr<app::StartScreen> start_;
    std::unique_ptr<app::TableView> view_;
    QMenu* popupMenu1_ = nullptr;
    QAction* genCount_ = nullptr;
    QAction* quit_ = nullptr;
    QAction* changeName_ = nullptr;
    QAction* mSpeed_ = nullptr;
    QAction* help_ = nullptr;
    QAction* about_ = nullptr;
    QAction* book_ = nullptr;
    QAction* mRadio_ = nullptr;
    QAction* mChat_ = nullptr;

    // The game.
    std::unique_ptr<Records> records_;
    game::ClockRandom random_;
    std::unique_ptr<game::MovePolicy> opponent_;
    std::unique_ptr<game::DealFlow> flow_;
    std::string dumpPlayer1_;
    std::string dumpPlayer2_;

    Confirmation confirm_;
    Notice notice_;
};

}  // namespace falbrin
