// One step of a player's move as a policy proposes it and the deal flow applies it: exchange the
// seven, lay the card at a hand position on the table, declare the layout, take a layout back,
// or play the card at a hand position. The steps are the same ones a network peer's move
// messages name, so a policy can drive the computer's side, a self-play run or a peer alike.
#pragma once

#include <cstdint>

#include "game/game_context.h"

namespace falbrin::game {

struct PlayerAction {
    enum class Kind : std::uint8_t {
        Play,           // play the card at `position`; ends the move
        ExchangeSeven,  // take the trump card for the seven of trumps
        LayCard,        // lay the card at `position` on the next free table slot
        Declare,        // score the layout, show it for a while and take it back
        CancelLayout,   // take the layout back unscored
    };
    Kind kind = Kind::Play;
    int position = 0;  // Play, LayCard: the hand position 1..8

    static constexpr PlayerAction Play(int position) { return {Kind::Play, position}; }
    static constexpr PlayerAction Exchange() { return {Kind::ExchangeSeven, 0}; }
    static constexpr PlayerAction Lay(int position) { return {Kind::LayCard, position}; }
    static constexpr PlayerAction Declare() { return {Kind::Declare, 0}; }
    static constexpr PlayerAction Cancel() { return {Kind::CancelLayout, 0}; }
    friend constexpr bool operator==(PlayerAction, PlayerAction) = default;
};

/// Applies a step other than Play for the player through the rule operations; a declared layout
/// stays on the table a second and the table stays clear a second afterwards. Returns false when
/// the step changed nothing (no card at the position, a full table, an exchange the rules do not
/// allow).
bool ApplyStep(GameContext& g, int player, const PlayerAction& action);

}  // namespace falbrin::game
