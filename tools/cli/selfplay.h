// Self-play: whole games through the deal flow, player 1 played by the computer player and
// player 2 either at random within the rules or by the computer player mirrored to its side,
// with the deal record checked after every action. falbrin-cli selfplay prints one line a game;
// the benchmark measures games per second.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/computer_mirror.h"
#include "game/computer_player.h"
#include "game/deal_flow.h"
#include "game/presentation_recorder.h"
#include "game/random_policy.h"
#include "tools/cli/commands.h"

namespace falbrin::cli {

/// The outcome of one self-played game.
struct SelfPlayGame {
    int score1 = 0;
    int score2 = 0;
    int deals = 0;
    int dealPoints = 0;                 // both players' deal points over all deals
    std::optional<std::string> broken;  // the first broken invariant, if any
};

/// Who plays player 2's side.
enum class SecondPlayer { Random, Mirror };

/// Plays games with one seed: the shuffles and the random player 2 each draw from it.
class SelfPlayer {
  public:
    /// keepLog writes down every call the rules make to the table, the peer and the records.
    SelfPlayer(std::uint64_t seed, bool shortGame, bool sevenExchangeBonus,
               SecondPlayer second = SecondPlayer::Random, bool keepLog = false);
    /// Plays one whole game.
    SelfPlayGame PlayGame();
    /// What the rules showed, sent and recorded so far (empty unless keepLog).
    const game::PresentationRecorder& view() const { return view_; }

  private:
    bool HumanTurn();
    bool HumanDeclares();
    std::optional<std::string> Check(const char* after);

    game::PresentationRecorder view_;
    game::GameRecordsRecorder records_;
    game::SeededRandom shuffles_;
    game::ComputerPolicy computer_;
    game::OpponentShownCards player1Shown_;
    game::WatchedPolicy player1_{computer_, player1Shown_};
    game::MirrorComputerPolicy mirror_{player1Shown_};
    game::RandomPolicy player2_;
    SecondPlayer second_;
    game::DealFlow flow_;
};

/// `falbrin-cli selfplay --games N [--seed S] [--short] [--bonus] [--p2 random|mirror]`.
int SelfPlayCommand(Args args);

}  // namespace falbrin::cli
