// Self-play: whole games through the deal flow, player 1 played by the computer player (the
// described one, the strong one, or at random within the rules) and player 2 at random, by the
// described computer mirrored to its side or by the strong computer, with the deal record
// checked after every action. falbrin-cli selfplay prints one line a game;
// the benchmark measures games per second.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/checked_policy.h"
#include "game/computer_mirror.h"
#include "game/computer_player.h"
#include "game/deal_flow.h"
#include "game/presentation_recorder.h"
#include "game/random_policy.h"
#include "game/strong_policy.h"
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
enum class SecondPlayer { Random, Mirror, Strong };
/// Who plays player 1's side.
enum class FirstPlayer { Classic, Strong, Random };

/// Plays games with one seed: the shuffles and the random player 2 each draw from it.
class SelfPlayer {
  public:
    /// keepLog writes down every call the rules make to the table, the peer and the records.
    SelfPlayer(std::uint64_t seed, bool shortGame, bool sevenExchangeBonus,
               SecondPlayer second = SecondPlayer::Random, bool keepLog = false,
               FirstPlayer first = FirstPlayer::Classic, game::StrongBudget budget = {});
    /// Plays one whole game.
    SelfPlayGame PlayGame();
    /// The strong players of both sides (used when chosen), for their decision times.
    game::StrongPolicy& strong(int player) {
        return player == game::kOpponent ? strong1_ : strong2_;
    }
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
    game::StrongPolicy strong1_;
    game::RandomPolicy random1_;
    game::OpponentShownCards player1Shown_;
    game::WatchedPolicy watched1_;
    game::CheckedPolicy player1_{watched1_};
    game::MirrorComputerPolicy mirror_{player1Shown_};
    game::CheckedPolicy checkedMirror_{mirror_};
    game::StrongPolicy strong2_;
    game::CheckedPolicy checkedStrong2_{strong2_};
    game::RandomPolicy player2_;
    SecondPlayer second_;
    game::DealFlow flow_;
};

/// `falbrin-cli selfplay --games N [--seed S] [--short] [--bonus] [--p1 classic|strong|random]
/// [--p2 random|mirror|strong]`.
int SelfPlayCommand(Args args);

}  // namespace falbrin::cli
