/*
 * Plays whole games with both sides driven automatically and checks the game as it goes.
 * SelfPlayer turns one seed into separate random streams for the shuffles and each player, builds
 * the chosen player-1 policy, and plays player 2 either through a mirrored or strong computer
 * policy or by random button and card choices through the same click operations a person uses.
 * PlayGame advances the flow one action at a time, checking the deal invariants and the checked
 * policies before each action and the point totals at each deal's end. SelfPlayCommand parses the
 * options, runs the requested games on one SelfPlayer and prints a line per game and a summary.
 */
#include "tools/cli/selfplay.h"

#include <chrono>
#include <cstdio>
#include <iostream>

#include "game/deal_invariants.h"
#include "game/seven_exchange.h"
#include "game/trick.h"
#include "tools/cli/number_argument.h"

namespace falbrin::cli {

namespace {

using namespace falbrin::game;

// Streams drawn from one seed: shuffles, the random player 2, the strong players and the random
// player 1.
constexpr std::uint64_t kPlayer2Stream = 0xC2B2AE3D27D4EB4Full;
// Each stream constant is XORed with the seed so that the generators get seeds that differ from
// each other, while the shuffles take the seed itself.
constexpr std::uint64_t kStrong1Stream = 0x165667B19E3779F9ull;
constexpr std::uint64_t kStrong2Stream = 0x27D4EB2F165667C5ull;
constexpr std::uint64_t kRandom1Stream = 0x85EBCA77C2B2AE63ull;

// Picks the player-1 policy for the option; Classic, and any value the switch does not name, falls
// to the classic computer policy.
MovePolicy& Chosen(FirstPlayer first, MovePolicy& classic, MovePolicy& strong, MovePolicy& random) {
    switch (first) {
        case FirstPlayer::Strong:
            return strong;
        case FirstPlayer::Random:
            return random;
        case FirstPlayer::Classic:
            break;
    }
    return classic;
}
// A turn gives up declaring after this many cancelled layouts.
constexpr int kLayoutAttempts = 3;
// No game of this program lasts so many actions; more means the flow is stuck.
constexpr int kMaxActionsPerGame = 1000000;

}  // namespace

// Only the strong player 2 is given a pointer to player1Shown_, which watched1_ is also built
// with; the strong player 1 gets nullptr. The rule settings are written into flow_'s table after
// flow_ is built.
SelfPlayer::SelfPlayer(std::uint64_t seed, bool shortGame, bool sevenExchangeBonus,
                       SecondPlayer second, bool keepLog, FirstPlayer first, StrongBudget budget)
    : view_(keepLog),
      shuffles_(seed),
      strong1_(seed ^ kStrong1Stream, nullptr, budget),
      random1_(seed ^ kRandom1Stream),
      watched1_(Chosen(first, computer_, strong1_, random1_), player1Shown_),
      strong2_(seed ^ kStrong2Stream, &player1Shown_, budget),
      player2_(seed ^ kPlayer2Stream),
      second_(second),
      flow_(view_, records_, shuffles_, player1_) {
    RulesSettings& settings = flow_.table().settings;
    settings.shortGame = shortGame;
    settings.sevenExchangeBonus = sevenExchangeBonus;
}

// Returns the first problem found, the deal invariants before the three checked policies in a
// fixed order, prefixed with the step it followed.
std::optional<std::string> SelfPlayer::Check(const char* after) {
    if (auto broken = FindBrokenInvariant(flow_.deal())) {
        return "after " + std::string(after) + ": " + *broken;
    }
    for (const CheckedPolicy* policy : {&player1_, &checkedMirror_, &checkedStrong2_}) {
        if (policy->problem()) {
            return "after " + std::string(after) + ": " + *policy->problem();
        }
    }
    return std::nullopt;
}

// Up to kLayoutAttempts times, player 2 may open a layout, lay random offered cards and press the
// main button again; false means the flow did not behave as a declaration should.
bool SelfPlayer::HumanDeclares() {
    const DealState& s = flow_.deal();
    for (int attempt = 0; attempt < kLayoutAttempts; ++attempt) {
        const ButtonState& main = flow_.table().mainButton;
        // Declaring ends with success when the main button is disabled, offers something other
        // than exhibiting, or the coin says no.
        if (!main.enabled || main.caption != Word("Exhibit combinations") || !player2_.Coin()) {
            return true;
        }
        flow_.MainButton();
        for (;;) {
            const DeclarationOffer offer = FindDeclarationsFor(s, kHuman);
            const std::vector<int> offered = RandomPolicy::OfferedPositions(offer);
            // Cards are laid one by one until none is offered, or the layout is complete and a
            // coin says stop, so complete and incomplete layouts both get pressed.
            if (offered.empty() || (offer.complete && player2_.Coin())) {
                break;
            }
            const int pick =
                offered[static_cast<std::size_t>(player2_.Pick(static_cast<int>(offered.size())))];
            if (flow_.ClickOwnCard(pick) != ClickResult::Laid) {
                return false;
            }
        }
        // Whether the press declared or cancelled, the turn must come back to player 2 with an
        // empty table.
        flow_.MainButton();  // "Declare" or "Cancel"
        if (s.TurnState != TurnState::OwnMove || s.TableSlots.filled() != 0) {
            return false;
        }
    }
    return true;
}

bool SelfPlayer::HumanTurn() {
    const DealState& s = flow_.deal();
    // An illegal answer must be refused and change nothing.
    std::vector<int> illegal;
    for (int pos = 1; pos <= kHandSlots; ++pos) {
        if (CheckPlay(s, kHuman, pos) == PlayProblem::IllegalAnswer) {
            illegal.push_back(pos);
        }
    }
    // Clicking the first illegal card tests that refusal; any other result fails the turn.
    if (!illegal.empty() && flow_.ClickOwnCard(illegal.front()) != ClickResult::Refused) {
        return false;
    }
    // The mirrored computer exchanges and declares through the rule operations, then its card
    // is clicked.
    if (second_ != SecondPlayer::Random) {
        // The position from PrepareMove goes through PositionToPlay before the click, and only a
        // Played result counts as the turn.
        MovePolicy& policy = second_ == SecondPlayer::Mirror ? checkedMirror_ : checkedStrong2_;
        const int position = PrepareMove(flow_.table(), policy, kHuman);
        return flow_.ClickOwnCard(PositionToPlay(s, kHuman, position)) == ClickResult::Played;
    }
    // The random player replaces the seven only when the second button is enabled and a coin says
    // yes.
    if (flow_.table().secondButton.enabled && player2_.Coin()) {
        flow_.SecondButton();  // "Replace the seven"
    }
    if (!HumanDeclares()) {
        return false;
    }
    const std::vector<int> legal = RandomPolicy::LegalPositions(s, kHuman);
    // No legal card at this point fails the turn instead of leaving the flow waiting.
    if (legal.empty()) {
        return false;
    }
    const int pick = legal[static_cast<std::size_t>(player2_.Pick(static_cast<int>(legal.size())))];
    return flow_.ClickOwnCard(pick) == ClickResult::Played;
}

SelfPlayGame SelfPlayer::PlayGame() {
    // Nothing of an earlier game is looked at again: what the recorders kept of it goes, so that
    // any number of games runs in the same memory.
    view_.TakeSounds();
    records_.statistics.clear();
    records_.results.clear();
    SelfPlayGame game;
    const DealState& s = flow_.deal();
    flow_.StartDeal(false);
    // These baselines belong to the current deal, so the end-of-deal check counts only what this
    // deal added.
    Numbered<std::int32_t, 2> score_before = s.GameScore;
    int declared_before = s.DeclarationCounters[1][kCounterTotalPoints] +
                          s.DeclarationCounters[2][kCounterTotalPoints];
    CardCode trump_card = TrumpCard(s);
    bool deal_scored = false;
    for (int action = 0; action < kMaxActionsPerGame; ++action) {
        // Invariants are checked before every action, so a break shows on the step after the
        // action that caused it.
        if ((game.broken = Check("an action"))) {
            return game;
        }
        // At the end of each deal: the card points add up and the scores grew by the deal.
        if (!deal_scored &&
            (s.TurnState == TurnState::NextDeal || s.TurnState == TurnState::GameOver)) {
            deal_scored = true;
            const int declared = s.DeclarationCounters[1][kCounterTotalPoints] +
                                 s.DeclarationCounters[2][kCounterTotalPoints] - declared_before;
            const bool exchanged = TrumpCard(s) != trump_card;
            const int bonus =
                exchanged && flow_.table().settings.sevenExchangeBonus ? kSevenExchangeBonus : 0;
            // Declaration points and the exchange bonus are taken out of the deal points: deal
            // points 100 and 60 with 20 declared and no exchange leave 140, which must equal
            // kDealCardPoints.
            const int card_points = s.DealPoints[1] + s.DealPoints[2] - declared - bonus;
            if (card_points != kDealCardPoints) {
                game.broken = "deal " + std::to_string(s.DealNumber) + " has " +
                              std::to_string(card_points) + " card points";
                return game;
            }
            for (int p = 1; p <= 2; ++p) {
                // Each player's game score must have grown by exactly that player's deal points.
                if (s.GameScore[p] != score_before[p] + s.DealPoints[p]) {
                    game.broken = "game score of player " + std::to_string(p) +
                                  " did not grow by its deal points";
                    return game;
                }
            }
            game.dealPoints += s.DealPoints[1] + s.DealPoints[2];
            game.deals = s.DealNumber;
            game.score1 = s.GameScore[1];
            game.score2 = s.GameScore[2];
        }
        bool acted = true;
        // While PlayStarted is 1 the only action is the main button that starts play.
        if (s.PlayStarted == 1) {
            acted = flow_.MainButton();  // "To Begin"
        } else {
            switch (s.TurnState) {
                case TurnState::OpponentToMove:
                    acted = flow_.ComputerTick();
                    break;
                case TurnState::OwnMove:
                    acted = HumanTurn();
                    break;
                case TurnState::TrickComplete:
                    acted = flow_.MainButton();  // "Ok"
                    break;
                case TurnState::NextDeal:
                    acted = flow_.MainButton();  // "Next Round"
                    // The baselines are reset once the button has started the next deal, so they
                    // describe the new deal.
                    score_before = s.GameScore;
                    declared_before = s.DeclarationCounters[1][kCounterTotalPoints] +
                                      s.DeclarationCounters[2][kCounterTotalPoints];
                    trump_card = TrumpCard(s);
                    deal_scored = false;
                    break;
                case TurnState::GameOver:
                    // "To sum up of game", then "Exit to menu".
                    acted = flow_.MainButton() && flow_.SecondButton();
                    // The game is returned here after the two closing button presses.
                    return game;
                default:
                    acted = false;
                    break;
            }
        }
        // An action the flow refuses ends the game as broken, naming the turn state as a number.
        if (!acted) {
            game.broken = "the flow refused an action in state " +
                          std::to_string(static_cast<int>(s.TurnState));
            return game;
        }
    }
    // Reaching kMaxActionsPerGame actions counts as a stuck flow.
    game.broken = "the game did not end";
    return game;
}

namespace {

struct Options {
    // -1 marks a missing --games; Parse accepts only counts of 1 or more.
    long games = -1;
    std::optional<std::uint64_t> seed;
    bool shortGame = false;
    bool bonus = false;
    FirstPlayer first = FirstPlayer::Classic;
    SecondPlayer second = SecondPlayer::Random;
};

// Every argument must be recognised, and an option with a bad or missing value rejects the whole
// line: "--games 0" fails the first branch's test and reaches the final else.
std::optional<Options> Parse(Args args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        const bool has_value = i + 1 < args.size();
        if (a == "--games" && has_value && ParseNumber(args[i + 1], o.games) && o.games > 0) {
            ++i;
        } else if (a == "--seed" && has_value) {
            std::uint64_t seed = 0;
            if (!ParseNumber(args[++i], seed)) {
                return std::nullopt;
            }
            o.seed = seed;
        } else if (a == "--short") {
            o.shortGame = true;
        } else if (a == "--bonus") {
            o.bonus = true;
        } else if (a == "--p1" && has_value &&
                   (args[i + 1] == "classic" || args[i + 1] == "strong" ||
                    args[i + 1] == "random")) {
            const std::string_view v = args[++i];
            o.first = v == "strong"   ? FirstPlayer::Strong
                      : v == "random" ? FirstPlayer::Random
                                      : FirstPlayer::Classic;
        } else if (a == "--p2" && has_value &&
                   (args[i + 1] == "random" || args[i + 1] == "mirror" ||
                    args[i + 1] == "strong")) {
            const std::string_view v = args[++i];
            o.second = v == "mirror"   ? SecondPlayer::Mirror
                       : v == "strong" ? SecondPlayer::Strong
                                       : SecondPlayer::Random;
        } else {
            return std::nullopt;
        }
    }
    if (o.games < 1) {
        return std::nullopt;
    }
    return o;
}

}  // namespace

int SelfPlayCommand(Args args) {
    const auto options = Parse(args);
    if (!options) {
        std::cerr << "usage: falbrin-cli selfplay --games N [--seed S] [--short] [--bonus] "
                     "[--p1 classic|strong|random] [--p2 random|mirror|strong]\n";
        return 2;
    }
    // Without --seed, the clock count seeds the run, so runs without it differ.
    const std::uint64_t seed = options->seed.value_or(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    // The log is not kept and StrongBudget takes its default.
    SelfPlayer player(seed, options->shortGame, options->bonus, options->second, false,
                      options->first);
    long wins1 = 0, wins2 = 0, draws = 0, deals = 0, points = 0;
    const auto start = std::chrono::steady_clock::now();
    // One SelfPlayer plays every game; PlayGame clears what the recorders kept of the previous
    // one.
    for (long k = 1; k <= options->games; ++k) {
        const SelfPlayGame game = player.PlayGame();
        // A broken game stops the run at once with exit 1 and no summary line.
        if (game.broken) {
            std::printf("invariant broken: game %ld: %s\n", k, game.broken->c_str());
            return 1;
        }
        std::printf("game %ld: %d %d deals %d\n", k, game.score1, game.score2, game.deals);
        wins1 += game.score1 > game.score2 ? 1 : 0;
        wins2 += game.score2 > game.score1 ? 1 : 0;
        draws += game.score1 == game.score2 ? 1 : 0;
        deals += game.deals;
        points += game.dealPoints;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Both divisions are guarded against zero; 3 games of 4 deals with 1800 deal points in all
    // print a mean of 150.0 points per deal.
    std::printf(
        "games %ld, p1 wins %ld, p2 wins %ld, draws %ld, mean points per deal %.1f, games per "
        "second %.1f\n",
        options->games, wins1, wins2, draws, deals > 0 ? static_cast<double>(points) / deals : 0.0,
        seconds > 0 ? static_cast<double>(options->games) / seconds : 0.0);
    return 0;
}

}  // namespace falbrin::cli
