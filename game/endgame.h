// What the endgame search of the final phase takes and gives back: the position (both hands
// known, the led card when the mover answers, both deal totals), the answer (the hand position
// to play and both totals at the end of best play) and the progress report that the window
// shows on player 1's name plate while a long search runs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/card.h"
#include "game/hand.h"
#include "game/word.h"

namespace falbrin::game {

/// Depth of the first call of a search (the computer's own move).
inline constexpr int kEndgameRootDepth = 1;
/// At the first depth the progress shows only when the mover holds more cards than this.
inline constexpr int kProgressAboveCards = 6;
/// The best difference a search starts from before any position is tried.
inline constexpr int kNoDifferenceYet = -10000;
/// Colour letter of the name plate that shows the progress.
inline constexpr char kProgressColour = 'b';

/// One final-phase position, seen from the player to move.
struct EndgamePosition {
    Suit trump = Suit::Spades;
    Hand mover;
    Hand other;
    CardCode led = kNoCard;  // empty when the mover leads
    int moverTotal = 0;
    int otherTotal = 0;
};

/// The answer of a search: the hand position to play (1..8; 0 when the mover holds no card)
/// and both deal totals at the end of best play.
struct EndgameResult {
    int position = 0;
    int moverTotal = 0;
    int otherTotal = 0;
    friend bool operator==(const EndgameResult&, const EndgameResult&) = default;
};

/// The progress text while a position is tried: the word, ": ", the position, "/", the cards.
struct EndgameProgress {
    WordKey word = Word("I think... ");
    int position = 0;
    int count = 0;
    char colour = kProgressColour;

    /// The text after the word: ": position/count".
    std::string Suffix() const;
    friend bool operator==(const EndgameProgress&, const EndgameProgress&) = default;
};

/// Receives the progress reports of a search (the window writes them on a name plate).
using EndgameProgressFn = std::function<void(const EndgameProgress&)>;

/// What a search reports beside its answer.
struct EndgameHooks {
    EndgameProgressFn progress{};    // may be empty
    std::uint64_t* nodes = nullptr;  // when given, receives the number of searched nodes
};

}  // namespace falbrin::game
