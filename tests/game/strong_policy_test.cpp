// The strong computer player: the worlds it draws hold exactly the cards it cannot see and follow
// what the other side's lead tells, its decisions depend only on what its player has seen, and a
// seed gives the same decisions.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <vector>

#include "game/chosen_opponent.h"
#include "game/computer_player.h"
#include "game/deal_setup.h"
#include "game/lead_inference.h"
#include "game/presentation_recorder.h"
#include "game/random_policy.h"
#include "game/random_source.h"
#include "game/strong_policy.h"
#include "game/trick.h"

namespace falbrin::game {
namespace {

// A small search keeps the tests quick; what they check does not depend on its size.
constexpr StrongBudget kSmallBudget{.worlds = 12, .exactWorlds = 6, .exactStock = 12};
constexpr int kCopies = 2;

// A deal played at random by both sides (exchanges and declarations included) up to a given
// trick and trick slot.
class DealAtRandom {
  public:
    explicit DealAtRandom(std::uint64_t seed) : shuffle_(seed), player_(seed + 1) {
        ShuffleAndDeal(g.deal, shuffle_);
        ClearDealRecord(g.deal);
        DealCards(g.deal);
        SetFirstLeader(g.deal, static_cast<int>(seed % 2) + 1);
        RedrawHand(g, 1);
        RedrawHand(g, 2);
    }

    /// Plays until the trick and slot are reached; false when the deal ended first.
    bool PlayTo(int trick, int slot) {
        DealState& s = g.deal;
        while (s.TrickNumber <= kTricksInDeal) {
            if (s.TrickNumber == trick && s.TrickSlotNext == slot) {
                return true;
            }
            const int p = static_cast<int>(s.TurnState);
            const int position = PositionToPlay(s, p, PrepareMove(g, player_, p));
            if (!PlayCard(g, p, position)) {
                return false;
            }
            if (s.TurnState == TurnState::TrickComplete) {
                CollectTrick(g, records_);
            }
        }
        return false;
    }
    int Mover() const { return static_cast<int>(g.deal.TurnState); }

    PresentationRecorder view{false};
    GameContext g{view};

  private:
    GameRecordsRecorder records_;
    SeededRandom shuffle_;
    RandomPolicy player_;
};

// The cards of the other side's hand that the player has not seen shown, and the stock above
// the trump card: everything the player cannot see.
// The other side's shown cards still in its hand (not one it has just led).
Pile<kRevealedSlots> ShownHeld(const DealState& s, int player) {
    Pile<kRevealedSlots> shown = player == kOpponent ? s.RevealedCards : Pile<kRevealedSlots>{};
    if (s.TrickSlotNext == 2) {
        const auto led = std::find(shown.begin(), shown.end(), s.TrickCards[1]);
        if (led != shown.end()) {
            *led = kNoCard;
        }
    }
    return shown;
}

std::vector<CardCode> HiddenCards(const DealState& s, int player) {
    std::vector<CardCode> hidden;
    Pile<kRevealedSlots> shown = ShownHeld(s, player);
    for (const CardCode& c : s.HandCards[OtherPlayer(player)]) {
        if (!IsCard(c)) {
            continue;
        }
        const auto it = std::find(shown.begin(), shown.end(), c);
        if (it != shown.end()) {
            *it = kNoCard;  // a shown card stays where it is
        } else {
            hidden.push_back(c);
        }
    }
    for (int k = s.StockNext; k < kTrumpCardNumber; ++k) {
        hidden.push_back(s.PackOrder[k]);
    }
    return hidden;
}

// The same table with the hidden cards dealt anew: the other hand keeps its shown cards and its
// size, the stock its size and its trump card. Nothing when no other deal of them differs.
std::optional<DealState> Rehidden(const DealState& s, int player, std::mt19937_64& engine) {
    const int other = OtherPlayer(player);
    std::vector<CardCode> cards = HiddenCards(s, player);
    for (int attempt = 0; attempt < 50; ++attempt) {
        std::shuffle(cards.begin(), cards.end(), engine);
        DealState twin = s;
        // The hidden cards of the other hand in place, then the stock.
        std::size_t next = 0;
        Pile<kRevealedSlots> shown = ShownHeld(s, player);
        for (CardCode& c : twin.HandCards[other]) {
            if (!IsCard(c)) {
                continue;
            }
            const auto it = std::find(shown.begin(), shown.end(), c);
            if (it != shown.end()) {
                *it = kNoCard;
            } else {
                c = cards[next++];
            }
        }
        twin.HandCount[other] =
            static_cast<std::uint8_t>(SortHand(twin.HandCards[other], s.TrumpSuit));
        for (int k = s.StockNext; k < kTrumpCardNumber; ++k) {
            twin.PackOrder[k] = cards[next++];
        }
        if (twin.HandCards[other] != s.HandCards[other] || twin.PackOrder != s.PackOrder) {
            return twin;
        }
    }
    return std::nullopt;
}

// The player's whole move (its steps applied) by a fresh strong player: the card played and
// the hand and declarations it leaves.
struct Move {
    int position = 0;
    CardCode card;
    Hand hand;
    DeclaredElements declared;
    friend bool operator==(const Move&, const Move&) = default;
};
Move MoveOf(const DealState& s, int player, std::uint64_t seed,
            const StrongBudget& budget = kSmallBudget) {
    PresentationRecorder view(false);
    GameContext g(view);
    g.deal = s;
    StrongPolicy policy(seed, nullptr, budget);
    Move m;
    m.position = PositionToPlay(g.deal, player, PrepareMove(g, policy, player));
    m.card = g.deal.HandCards[player][m.position];
    m.hand = g.deal.HandCards[player];
    m.declared = g.deal.DeclaredSet[player];
    return m;
}

struct Point {
    int trick;
    int slot;
};
// Early, middle and late in the stock phase (the last ones searched with the exact final
// phase), leading and answering.
constexpr Point kPoints[] = {{1, 1},  {1, 2},  {6, 1},  {9, 2},  {14, 1},
                             {17, 2}, {20, 1}, {21, 2}, {23, 1}, {24, 2}};

// The shown cards of the other side as the player sees them: the human's revealed cards for
// player 1; nothing for player 2, whose strong player is given no list here.
const Pile<kRevealedSlots>& ShownTo(const DealState& s, int player) {
    static const Pile<kRevealedSlots> kNothingShown;
    return player == kOpponent ? s.RevealedCards : kNothingShown;
}

// Calls check(deal, mover, seed, where) at every point that a random deal of each seed reaches.
template <typename Check>
void AtEveryPoint(int seeds, std::uint64_t salt, Check check) {
    for (std::uint64_t seed = 1; seed <= static_cast<std::uint64_t>(seeds); ++seed) {
        for (const Point& point : kPoints) {
            DealAtRandom deal(seed * salt +
                              static_cast<std::uint64_t>(2 * point.trick + point.slot));
            if (deal.PlayTo(point.trick, point.slot)) {
                check(deal.g.deal, deal.Mover(), seed,
                      "seed " + std::to_string(seed) + " trick " + std::to_string(point.trick) +
                          " slot " + std::to_string(point.slot));
            }
        }
    }
}

TEST(StrongPolicy, DecidesOnlyByWhatItsPlayerHasSeen) {
    std::mt19937_64 engine(99);
    int compared = 0;
    AtEveryPoint(8, 31,
                 [&](const DealState& s, int player, std::uint64_t seed, const std::string& where) {
                     const std::optional<DealState> twin = Rehidden(s, player, engine);
                     if (!twin) {
                         return;  // nothing to deal differently
                     }
                     EXPECT_EQ(KnowledgeOf(s, player, ShownTo(s, player)).fingerprint,
                               KnowledgeOf(*twin, player, ShownTo(*twin, player)).fingerprint)
                         << where;
                     EXPECT_EQ(MoveOf(s, player, seed), MoveOf(*twin, player, seed))
                         << where << " player " << player;
                     ++compared;
                 });
    EXPECT_GE(compared, 60);
}

TEST(StrongPolicy, DrawsWorldsOfExactlyTheUnseenCards) {
    std::mt19937_64 engine(7);
    AtEveryPoint(
        6, 17, [&](const DealState& s, int player, std::uint64_t, const std::string& where) {
            const PlayerKnowledge k = KnowledgeOf(s, player, ShownTo(s, player));
            const HiddenDeal world = DrawHiddenDeal(k, engine);
            // The sizes the table shows.
            EXPECT_EQ(world.other.size(), s.HandCount[OtherPlayer(player)]) << where;
            ASSERT_EQ(static_cast<int>(world.stock.size()), kStockEmpty - s.StockNext) << where;
            EXPECT_EQ(world.stock.back(), CardIndexOf(TrumpCard(s))) << where;
            // The shown cards stay in the other hand (a shown card just led is on the table).
            for (const CardCode& c : ShownTo(s, player)) {
                if (IsCard(c) && c != s.TrickCards[1]) {
                    EXPECT_GE(world.other.count(CardIndexOf(c)), 1) << where;
                }
            }
            // With the own hand, the played cards and the trick, every card is there twice.
            std::vector<int> copies(kDistinctCards, 0);
            const auto count = [&](const CardCode& c) {
                if (IsCard(c)) {
                    ++copies[static_cast<std::size_t>(CardIndexOf(c))];
                }
            };
            std::for_each(s.HandCards[player].begin(), s.HandCards[player].end(), count);
            std::for_each(s.PlayedPile.begin(), s.PlayedPile.end(), count);
            if (s.TrickSlotNext == 2) {
                count(s.TrickCards[1]);
            }
            for (const int c : world.stock) {
                ++copies[static_cast<std::size_t>(c)];
            }
            for (int c = 0; c < kDistinctCards; ++c) {
                copies[static_cast<std::size_t>(c)] += world.other.count(c);
                EXPECT_EQ(copies[static_cast<std::size_t>(c)], kCopies)
                    << where << " card " << ToAscii(CardOfIndex(c));
            }
        });
}

// Answering a lead, a world is drawn again while it gives the other side a combination it could
// have declared with that lead or a seven of trumps it could have exchanged: the first of the
// draws that agrees is kept. Plain worlds often disagree; leading, or with the inference off,
// nothing is inferred.
TEST(StrongPolicy, WorldsFollowWhatTheOtherSidesLeadTells) {
    std::mt19937_64 engine(11);
    int drawn = 0;
    int plainAgainst = 0;
    AtEveryPoint(
        12, 23, [&](const DealState& s, int player, std::uint64_t, const std::string& where) {
            const PlayerKnowledge k = KnowledgeOf(s, player, ShownTo(s, player));
            const LeadInference inference(k, true, true);
            const LeadInference off(k, true, false);
            for (int w = 0; w < 10; ++w) {
                const HiddenDeal plain = DrawHiddenDeal(k, engine);
                EXPECT_TRUE(off.Fits(plain)) << where;
                if (k.led < 0) {
                    EXPECT_TRUE(inference.Fits(plain)) << where;
                    continue;
                }
                ++drawn;
                plainAgainst += inference.Fits(plain) ? 0 : 1;
                // The same draws by hand: the first that agrees, if any.
                std::mt19937_64 copy = engine;
                std::optional<HiddenDeal> agreeing;
                for (int n = 0; n < LeadInference::kDraws && !agreeing; ++n) {
                    HiddenDeal world = DrawHiddenDeal(k, copy);
                    if (inference.Fits(world)) {
                        agreeing = world;
                    }
                }
                const HiddenDeal kept = inference.Draw(engine);
                if (agreeing) {
                    EXPECT_TRUE(kept.other == agreeing->other && kept.stock == agreeing->stock)
                        << where;
                }
            }
        });
    EXPECT_GT(plainAgainst, drawn / 10);
}

// The worlds shared out over two threads give the same choices as on one.
TEST(StrongPolicy, TwoThreadsChooseAsOne) {
    StrongBudget twoThreads = kSmallBudget;
    twoThreads.threads = 2;
    int compared = 0;
    AtEveryPoint(
        3, 29, [&](const DealState& s, int player, std::uint64_t seed, const std::string& where) {
            EXPECT_EQ(MoveOf(s, player, seed), MoveOf(s, player, seed, twoThreads)) << where;
            ++compared;
        });
    EXPECT_GE(compared, 20);
}

TEST(StrongPolicy, TheSameSeedGivesTheSameMovesAndAnotherSeedMayNot) {
    DealAtRandom deal(5);
    ASSERT_TRUE(deal.PlayTo(3, 1));
    const DealState& s = deal.g.deal;
    EXPECT_EQ(MoveOf(s, deal.Mover(), 1), MoveOf(s, deal.Mover(), 1));
}

// The hint names the strong player's card for the human when it is his turn to play a card, and
// nothing otherwise.
TEST(StrongHint, NamesTheStrongCardOnlyOnThePlayersTurn) {
    int hinted = 0;
    AtEveryPoint(
        3, 13, [&](const DealState& s, int player, std::uint64_t seed, const std::string& where) {
            StrongChooser hints(seed, kSmallBudget);
            DealState started = s;
            started.PlayStarted = 2;
            started.DealActive = true;
            const int other = OtherPlayer(player);
            EXPECT_EQ(StrongHint(hints, started, other, ShownTo(started, other), false), 0)
                << where;
            const int position =
                StrongHint(hints, started, player, ShownTo(started, player), false);
            StrongChooser same(seed, kSmallBudget);
            EXPECT_EQ(position, same.ChooseCard(
                                    KnowledgeOf(started, player, ShownTo(started, player)), false))
                << where;
            EXPECT_TRUE(IsCard(started.HandCards[player][position])) << where;
            started.PlayStarted = 1;  // before "To Begin"
            EXPECT_EQ(StrongHint(hints, started, player, ShownTo(started, player), false), 0)
                << where;
            ++hinted;
        });
    EXPECT_GE(hinted, 20);
}

// With the classic computer chosen, player 1 moves card for card as the described computer;
// with the strong one chosen, as the strong player.
TEST(ChosenOpponent, MovesAsTheChosenPlayer) {
    for (const bool strong : {false, true}) {
        AtEveryPoint(
            3, 41,
            [&](const DealState& s, int player, std::uint64_t seed, const std::string& where) {
                if (player != kOpponent) {
                    return;
                }
                const auto move = [&](MovePolicy& policy) {
                    PresentationRecorder view(false);
                    GameContext g(view);
                    g.deal = s;
                    const int position =
                        PositionToPlay(g.deal, kOpponent, PrepareMove(g, policy, 1));
                    return std::pair{g.deal.HandCards[kOpponent], position};
                };
                ChosenOpponent chosen(seed, [strong] { return strong; });
                ComputerPolicy classic;
                StrongPolicy strongPolicy(seed, nullptr);
                MovePolicy& expected = strong ? static_cast<MovePolicy&>(strongPolicy) : classic;
                EXPECT_EQ(move(chosen), move(expected))
                    << where << (strong ? " strong" : " classic");
            });
    }
}

}  // namespace
}  // namespace falbrin::game
