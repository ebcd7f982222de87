// The headless player of one side of a local-network game or one seat at the online table
// (falbrin-cli lan and tourney): plays the own hand (player 2) with the computer player's rules,
// mirrored to its side as self-play does, or with random legal actions, and presses the table's
// buttons whenever the deal flow lets this side. Everything goes through the flow's buttons and
// clicks, exactly as a person at the window would, so that the flow tells the peer each step.
// The computer sees what the rules let it see: the played cards and the cards the opponent has
// shown, which the player notes as the peer's moves arrive.
#pragma once

#include <cstdint>

#include "game/computer_mirror.h"
#include "game/deal_flow.h"
#include "game/random_policy.h"
#include "wire/protocol_reader.h"

namespace falbrin::cli {

class LanPlayer {
  public:
    /// random: random legal actions from the seed instead of the computer player.
    LanPlayer(game::DealFlow& flow, bool random, std::uint64_t seed);

    /// One step that the table lets this side take now: a button press or the whole own move.
    /// Returns false when there is nothing to do until the peer sends something.
    bool Step();
    /// The peer's action is about to be applied to the table: the cards it shows are noted.
    void PeerActs(const net::Action& action);

  private:
    void PlayOwnMove();
    bool ClickFirstLegal();

    game::DealFlow& flow_;
    bool random_;
    game::OpponentShownCards shown_;
    game::MirrorComputerPolicy computer_{shown_};
    game::RandomPolicy randomPolicy_;
    // The opponent's move under way: the trump card and declarations before it.
    bool peerMoveOpen_ = false;
    game::CardCode trumpBefore_ = game::kNoCard;
    game::DeclaredElements declaredBefore_;
};

}  // namespace falbrin::cli
