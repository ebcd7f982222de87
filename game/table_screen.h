// The seam between the rules and the table on the screen: what the deal operations and the deal
// flow draw, fly, sound and hold, in the order the rules give; they never touch a screen or a
// speaker themselves. The main window's table implements it (each call returns when its picture
// is drawn, its flight has landed or its waiting sound has ended); tests and falbrin-cli use
// PresentationRecorder, which returns at once and writes each call down. The player's screen
// switches (sounds, flights, click salutes) belong to the screen: the rules ask it for them.
// What a network peer receives is in network_peer.h, what is kept of a deal in deal_recorder.h.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/card.h"
#include "game/hand.h"
#include "game/word.h"

namespace falbrin::game {

/// A named place of the table that a card can be drawn at or fly between.
struct Place {
    enum class Kind : std::uint8_t { PlayerHand, Stock, Trick, Table, OffTop, OffBottom };
    Kind kind = Kind::Stock;
    int player = 0;  // PlayerHand: whose hand; Trick: whose card the trick position shows
    int index = 0;   // PlayerHand: hand position; Table: table slot 1..5

    /// A hand position of a player.
    static constexpr Place InHand(int player, int position) {
        return {Kind::PlayerHand, player, position};
    }
    /// The stock with the turned-up trump card.
    static constexpr Place Stock() { return {Kind::Stock, 0, 0}; }
    /// The trick position of a player's card (player 1 above, player 2 below).
    static constexpr Place Trick(int player) { return {Kind::Trick, player, 0}; }
    /// A table slot 1..5 of a declaration layout.
    static constexpr Place Table(int slot) { return {Kind::Table, 0, slot}; }
    /// Off the table towards a player: the top edge for player 1, the bottom edge for player 2.
    static constexpr Place OffTableTowards(int player) {
        return {player == 1 ? Kind::OffTop : Kind::OffBottom, player, 0};
    }
    friend constexpr bool operator==(Place, Place) = default;
};

/// The two buttons of the table: the main button (Button7) and the second button (Button8).
enum class TableButton : std::uint8_t { Main = 7, Second = 8 };

/// A table button as it should look: caption (a word-table key) and whether it can be pressed.
struct ButtonState {
    WordKey caption{};
    bool enabled = false;
    friend constexpr bool operator==(ButtonState, ButtonState) = default;
};

/// What a score board shows in its lead-mark field.
enum class HandMark : std::uint8_t { Show = 1, Clear = 2, Leave = 3 };

/// Score-board field values that are not numbers.
inline constexpr int kFieldCleared = -1000000;
inline constexpr int kFieldUnchanged = -2000000;

/// One redraw of a score board: top the game score, middle the deal points, right the points
/// just scored (or a field marker).
struct ScoreBoard {
    HandMark mark = HandMark::Leave;
    bool full = false;  // redraw the board picture first
    int right = kFieldUnchanged;
    int top = kFieldUnchanged;
    int middle = kFieldUnchanged;
};

/// Colour letters of the name plates.
inline constexpr char kPlateNames = 'y';        // the players' names
inline constexpr char kPlateCombination = 'o';  // a combination just declared
inline constexpr char kPlateThinking = 'b';     // the computer's progress text

/// What the window caption shows.
struct Caption {
    enum class Kind : std::uint8_t {
        ProductName,   // the product name alone
        ForecastOn,    // product name, "Forecast" and "..."
        ForecastScore  // product name, "Forecast", the expected deal points of both players
    };
    Kind kind = Kind::ProductName;
    int player1Points = 0;
    int player2Points = 0;
};

/// The player's switches of the screen that the rules follow.
struct ScreenSwitches {
    bool sounds = true;
    bool flyingCards = true;
    bool saluteButtons = false;  // click salute on the table buttons
    bool saluteCards = false;    // click salute on the own cards
};

class TableScreen {
  public:
    virtual ~TableScreen() = default;

    /// The switches as the player has set them now.
    virtual ScreenSwitches Switches() const = 0;

    // The table.
    /// Sets the table up for a deal: card back, layout, areas shown, trick area, name plates and
    /// stock cleared, background behind the hands, buttons placed.
    virtual void PrepareTable() = 0;
    /// Shows the chat strip, its input field and send button (network and online games).
    virtual void ShowNetworkChat() = 0;
    /// Draws a hand, already in display order; player 1's hand face down unless faceUp.
    virtual void DrawHand(int player, const Hand& hand, bool faceUp) = 0;
    /// Draws the stock: stockNext 17..65 (the next pack card), the trump card ("##" hides it).
    virtual void DrawStock(CardCode trumpCard, Suit trumpSuit, int stockNext) = 0;
    /// Draws a card at a trick position or table slot; "##" clears that place.
    virtual void DrawTableCard(Place where, CardCode card) = 0;
    /// Clears the whole trick area (0) or the trick position of player 1 or 2.
    virtual void EraseTrickArea(int position) = 0;
    /// Flies a card from one place to another; returns when it has landed.
    virtual void FlyCard(CardCode card, Place from, Place to) = 0;
    /// Redraws a player's score board.
    virtual void DrawScoreBoard(int player, const ScoreBoard& board) = 0;
    /// Writes a name plate: the word (when not empty) in the interface language followed by the
    /// text, on the plate of a colour letter.
    virtual void DrawNamePlate(int player, WordKey word, std::string_view text, char colour) = 0;
    /// Draws the deal counter.
    virtual void DrawDealCounter(int dealNumber) = 0;
    /// Sets the deal counter's hint: "Game", the game number, " / " and the games of a series.
    virtual void SetDealCounterHint(int gameNumber, int gamesInSeries) = 0;
    /// Writes "Expectation of the server..." across player 1's hand.
    virtual void ShowWaitingForServer() = 0;
    /// Sets a table button's caption and state.
    virtual void ShowButton(TableButton button, const ButtonState& state) = 0;
    /// Sets the window caption.
    virtual void ShowCaption(const Caption& caption) = 0;

    // Sound and time.
    /// Plays a named sound; with waitForEnd the call returns when it has been played.
    virtual void PlaySound(std::string_view name, bool waitForEnd) = 0;
    /// Plays the click salute of a button or card.
    virtual void PlayClickSalute() = 0;
    /// Speaks the name of a card.
    virtual void SpeakCard(CardCode card) = 0;
    /// Holds the game for a while (the screen stays as it is).
    virtual void Pause(int milliseconds) = 0;
    /// Starts or stops the main timer that lets the computer move.
    virtual void SetComputerTimer(bool running) = 0;
};

/// Writes the computer's progress text ("I think... : k/n") on the name plate of the player it
/// plays (player 1; player 2 when the computer plays the human's side in self-play).
void ShowThinking(TableScreen& view, int player, int position, int count);

}  // namespace falbrin::game
