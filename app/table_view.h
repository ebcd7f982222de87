// The card table in the main window: one image control per table area, the two table buttons,
// the move clocks and the layer that cards fly on. It shows what the deal flow asks through the
// table-screen seam: it lays the table out, draws hands, stock, trick area, score boards, name
// plates and the deal counter into their areas, flies cards, sets the buttons, plays sounds and
// holds the game for pauses while the window keeps painting. The screen switches (sounds,
// flights, click salutes) are read from the player's settings as they stand.
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <array>
#include <functional>
#include <limits>
#include <string>

#include "app/hand_keys.h"
#include "common/settings.h"
#include "game/deal_state.h"
#include "game/table_screen.h"
#include "table/card_animation.h"
#include "table/chat_lines.h"
#include "table/game_recording.h"
#include "table/program_cursors.h"
#include "table/stock_layout.h"
#include "table/table_layout.h"
#include "table/table_paint.h"
#include "widgets/image_control.h"
#include "widgets/zib_cards_button.h"

namespace falbrin::app {

/// What the table asks of the main window.
struct TableHooks {
    std::function<void()> tableShown;            ///< a deal is being laid out
    std::function<void(bool)> setComputerTimer;  ///< Timer1 on or off
    std::function<void(const QString&)> setCaption;
    std::function<void(const QString&)> showNotice;  ///< a one-line notice
    std::function<void()> hideMenuAnimation;         ///< the menu screen's left animation
    /// A click on the human's hand position, from the keyboard.
    std::function<void(int position, game::MouseButton button)> clickOwnCard;
    std::function<void(QPoint global)> popupMenu;  ///< the window's popup menu
    /// The hand position the hint lifts (0: no hint now).
    std::function<int()> hint;
};

class TableView : public game::TableScreen {
  public:
    /// Creates the table's controls (hidden) in the window.
    TableView(QWidget* window, const Settings& settings, const table::TablePaint& paint,
              table::ProgramCursors& cursors, TableHooks hooks);

    /// The deal whose highlight the score boards follow.
    void SetDeal(const game::DealState* deal) { deal_ = deal; }

    // The table's layout and controls.
    /// Places every table area and the buttons for the current scaling.
    void LayoutTable();
    /// Hides every control of the table (leaving for the menu).
    void HideTable();
    /// The hand position under x of a player's hand area (0: none).
    int HandPositionAt(int player, int x) const;
    /// The table slot (1..5) or trick position (6, 7 for trick positions 1, 2) holding a card
    /// under a point of the trick area; 0 when none.
    int TableCardAt(QPoint at) const;
    /// The card lying there (see TableCardAt).
    game::CardCode TableCard(int place) const;
    /// True when the point of the stock area is on the turned-up trump card.
    bool OnTrumpCard(QPoint at) const;
    widgets::TImage* Area(table::TableArea area) const;
    widgets::TZibCardsButton* Button7() const { return button7_; }
    widgets::TZibCardsButton* Button8() const { return button8_; }
    /// The keyboard on the human's hand.
    HandKeys& Keys() const { return *keys_; }
    /// The place of a card of the human's hand in its area (position 1..n).
    QRect HandCardRect(int position) const;
    table::CardAnimation& Flight() const { return *flight_; }
    table::GameRecording& Recording() const { return *recording_; }
    /// Shows pending repaints of the window now.
    void FlushPaints() const;
    /// Paints the turn timer of a player (online table).
    void DrawTurnTimer(int player, int seconds);
    /// Places the move clocks of players 1 and 2 beside their name plates (the plate's height, as
    /// wide as two digits need and at least square, a small gap to its right) and shows them; an
    /// online deal's table has them.
    void ShowTurnTimers();
    /// The move clock control of player 1 or 2 (shown beside its name plate at an online table).
    const widgets::TImage& TurnTimer(int player) const { return *timers_[player == 1 ? 0U : 1U]; }

    // The table chat of network games: the strip, its entry box and send button.
    QLineEdit* Edit1() const { return edit1_; }
    QPushButton* BitBtn1() const { return bitBtn1_; }
    const table::ChatLines& ChatLines() const { return chat_; }
    /// A chat line (its leading "s" already removed) in a seat's colour, shortened to the strip;
    /// the oldest of four goes.
    void ShowTableChatLine(int seat, std::string_view text);
    /// Empties the strip (the first deal of a network game).
    void ClearChat();
    /// Enables or disables the entry box and its send button.
    void EnableChatEntry(bool enabled);
    /// The hidden view: player 1's hand face up (or face down again) at once and from now on.
    void SetOpponentFaceUp(bool faceUp);
    bool OpponentFaceUp() const { return opponentFaceUp_; }

    // TableScreen.
    game::ScreenSwitches Switches() const override;
    void PrepareTable() override;
    void ShowNetworkChat() override;
    void DrawHand(int player, const game::Hand& hand, bool faceUp) override;
    void DrawStock(game::CardCode trumpCard, game::Suit trumpSuit, int stockNext) override;
    void DrawTableCard(game::Place where, game::CardCode card) override;
    void EraseTrickArea(int position) override;
    void FlyCard(game::CardCode card, game::Place from, game::Place to) override;
    void DrawScoreBoard(int player, const game::ScoreBoard& board) override;
    void DrawNamePlate(int player, game::WordKey word, std::string_view text, char colour) override;
    void DrawDealCounter(int dealNumber) override;
    void SetDealCounterHint(int gameNumber, int gamesInSeries) override;
    void ShowWaitingForServer() override;
    void ShowButton(game::TableButton button, const game::ButtonState& state) override;
    void ShowCaption(const game::Caption& caption) override;
    void PlaySound(std::string_view name, bool waitForEnd) override;
    void PlayClickSalute() override;
    void SpeakCard(game::CardCode card) override;
    void Pause(int milliseconds) override;
    void SetComputerTimer(bool running) override;
    /// Holds every later pause to at most `milliseconds`: window tests that run two tables in
    /// one process would otherwise have each table's fixed pauses stop the other one too.
    void CapPauses(int milliseconds) { pauseCapMs_ = milliseconds; }

  private:
    // What a name plate was last drawn with. The main timer asks for player 1's plate on every
    // tick; a plate whose text, colour, fonts and background have not changed, and whose
    // picture nobody has drawn on since, is left as it is.
    struct PlateShown {
        QString text;
        char colour = 0;
        qint64 picture = 0;
        qint64 background = 0;
        QRgb windowColour = 0;
        table::PanelFonts fonts;

        bool operator==(const PlateShown& o) const;
    };

    widgets::TImage* AreaOf(table::TableArea area) const;
    void RedrawTrickArea();
    QPoint PlacePoint(game::Place place, QPoint from) const;
    Rect AreaRect(table::TableArea area) const;
    void DrawChatStrip();

    // Assistive technology (table_view_access.cpp): the names and roles of the table's places,
    // the cards they hold, and the lines read out as the deal goes on.
    void SetUpAccessibility();
    void NameTablePlaces();
    void NameScoreBoard(int player);
    void Announce(const QString& text);
    void AnnounceTableCard(game::Place where, game::CardCode card);
    void AnnounceTrickTaken();
    void AnnounceDealOver(const game::ButtonState& main);
    QString PlayerName(int player) const;

    QWidget* window_;
    const Settings& settings_;
    const table::TablePaint& paint_;
    table::ProgramCursors& cursors_;
    TableHooks hooks_;
    const game::DealState* deal_ = nullptr;

    std::array<widgets::TImage*, table::kTableAreaCount> areas_{};
    std::array<widgets::TImage*, 4> timers_{};
    widgets::TZibCardsButton* button7_;
    widgets::TZibCardsButton* button8_;
    table::CardAnimation* flight_;
    table::GameRecording* recording_;
    HandKeys* keys_;
    QLineEdit* edit1_;
    QPushButton* bitBtn1_;
    table::ChatLines chat_;
    bool opponentFaceUp_ = false;
    game::Hand opponentHand_{};

    // What the areas show, kept to redraw and hit-test them.
    std::array<std::array<int, table::kHandLayoutSlots>, 3> handX_{};
    std::array<int, 3> handShown_{};
    std::array<bool, 3> handFaceUp_{};
    std::array<game::CardCode, game::kTableSlotCount + 1> tableCards_{};
    std::array<game::CardCode, 3> trickCards_{};
    std::array<PlateShown, 3> plates_{};
    game::Hand humanHand_;
    std::array<QString, 3> names_{};  // the players' names as their plates last showed them
    game::WordKey mainCaption_;       // the main button's caption
    int stockNext_ = table::kStockPastLast;
    bool stockTrumpShown_ = true;
    int pauseCapMs_ = std::numeric_limits<int>::max();  // see CapPauses
};

}  // namespace falbrin::app
