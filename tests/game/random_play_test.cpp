// Whole deals played through the rule operations with random legal choices, checking the
// invariants of the deal record after every step.
#include <gtest/gtest.h>

#include <random>

#include "game/deal_invariants.h"
#include "game/deal_setup.h"
#include "game/declaring.h"
#include "game/presentation_recorder.h"
#include "game/random_source.h"
#include "game/seven_exchange.h"
#include "game/trick.h"

namespace falbrin::game {
namespace {

// Number of seeds played; each seed deals and plays one whole deal.
constexpr int kDeals = 3000;

// ASSERT_FALSE only returns from this helper. The test loop therefore checks HasFatalFailure
// itself to stop at the first broken deal. *broken is only streamed when the assertion fails.
void ExpectEveryCardOnce(const DealState& s, const std::string& where) {
    const auto broken = FindBrokenInvariant(s);
    ASSERT_FALSE(broken.has_value()) << where << ": " << *broken;
}

class RandomDeal {
  public:
    // The shuffle and the move choices use separate engines, so the number of choices made does
    // not change the deal. The bonus setting alternates by seed parity, so both settings get
    // played.
    explicit RandomDeal(std::uint64_t seed) : random_(seed), choices_(seed + 1) {
        g_.settings.sevenExchangeBonus = seed % 2 == 0;
    }

    void Play() {
        DealState& s = g_.deal;
        ShuffleAndDeal(s, random_);
        ClearDealRecord(s);
        DealCards(s);
        SetFirstLeader(s, Pick(2) + 1);
        RedrawHand(g_, 1);
        RedrawHand(g_, 2);
        // Counters are taken before play so that the final check subtracts only what was declared
        // during this deal.
        const int declaredBefore = s.DeclarationCounters[1][14] + s.DeclarationCounters[2][14];
        int bonus = 0;
        int steps = 0;
        while (s.TrickNumber <= kTricksInDeal) {
            const std::string where = "step " + std::to_string(++steps);
            const int p = static_cast<int>(s.TurnState);
            ASSERT_TRUE(p == 1 || p == 2) << where;
            // Exchanges and declarations are only tried at the start of a trick while the stock
            // index allows declaring. The exchange is tried before declaring.
            if (s.TrickSlotNext == 1 && s.StockNext <= kLastDeclaringStock) {
                if (MayExchangeSeven(s, p) && Pick(2) == 0) {
                    ExchangeSeven(g_, p);
                    // The exchange bonus is tallied only when the setting is on, because it is
                    // added to deal points and must be subtracted at the end.
                    bonus += g_.settings.sevenExchangeBonus ? kSevenExchangeBonus : 0;
                    ExpectEveryCardOnce(s, where + " exchange");
                }
                if (Pick(2) == 0) {
                    Declare(p, where);
                }
            }
            std::vector<int> legal;
            for (int pos = 1; pos <= kHandSlots; ++pos) {
                // Tries every slot. Each refused answer is cross-checked against IsLegalAnswer,
                // and for the human also against AnswerCheck, so the three agree.
                const PlayProblem problem = CheckPlay(s, p, pos);
                if (problem == PlayProblem::None) {
                    legal.push_back(pos);
                } else if (problem == PlayProblem::IllegalAnswer) {
                    // The answering rule refuses it, and so does the human's answer check.
                    ASSERT_FALSE(IsLegalAnswer(s.HandCards[p], s.TrickCards[1], s.HandCards[p][pos],
                                               s.TrumpSuit));
                    if (p == kHuman) {
                        ASSERT_NE(AnswerCheck(s, pos), kAnswerAllowed) << where;
                    }
                }
            }
            ASSERT_FALSE(legal.empty()) << where;
            ASSERT_TRUE(PlayCard(
                g_, p, legal[static_cast<std::size_t>(Pick(static_cast<int>(legal.size())))]));
            ExpectEveryCardOnce(s, where + " play");
            if (s.TurnState == TurnState::TrickComplete) {
                CollectTrick(g_, records_);
                ExpectEveryCardOnce(s, where + " collect");
                // While tricks remain, both hands must be the same size after the draw.
                if (s.TrickNumber <= kTricksInDeal) {
                    ASSERT_EQ(s.HandCount[1], s.HandCount[2]) << where;
                }
            }
        }
        const int declared =
            s.DeclarationCounters[1][14] + s.DeclarationCounters[2][14] - declaredBefore;
        // Once declarations and exchange bonuses are removed, the two deal totals must add up to
        // exactly the card points of the pack.
        EXPECT_EQ(s.DealPoints[1] + s.DealPoints[2] - declared - bonus, kDealCardPoints);
        EXPECT_EQ(s.PlayedPile.filled(), kCardsInPack);
        EXPECT_EQ(s.HandCount[1] + s.HandCount[2], 0);
    }

  private:
    // Draws only from choices_, leaving the shuffle engine untouched.
    int Pick(int n) { return UniformBelow(choices_, n); }

    // Lays random offered cards; declares a complete layout or cancels.
    void Declare(int p, const std::string& where) {
        DealState& s = g_.deal;
        // Keeps laying random offered cards. It stops when nothing is offered or, on a coin flip,
        // once the layout is complete.
        for (;;) {
            const DeclarationOffer o = FindDeclarationsFor(s, p);
            std::vector<int> offered;
            for (int pos = 1; pos <= kCountedSlots; ++pos) {
                if (o.positions.test(static_cast<std::size_t>(pos))) {
                    offered.push_back(pos);
                }
            }
            if (offered.empty() || (o.complete && Pick(2) == 0)) {
                break;
            }
            ASSERT_TRUE(LayCardOnTable(
                g_, p, offered[static_cast<std::size_t>(Pick(static_cast<int>(offered.size())))]));
            ExpectEveryCardOnce(s, where + " lay");
        }
        // Completeness is checked again after the loop. A complete layout is scored and its cards
        // are returned with true; otherwise the cards go back with false as a cancel.
        if (FindDeclarationsFor(s, p).complete) {
            ASSERT_TRUE(ScoreDeclaration(g_, p)) << where;
            ReturnTableCards(g_, p, true);
        } else {
            ReturnTableCards(g_, p, false);
        }
        ExpectEveryCardOnce(s, where + " declare");
    }

    PresentationRecorder view_{false};
    GameRecordsRecorder records_;
    // g_ takes view_ by reference, so view_ must be declared, and therefore built, before it.
    GameContext g_{view_};
    SeededRandom random_;
    std::mt19937_64 choices_;
};

TEST(RandomPlay, WholeDealsKeepEveryCardOnceAndAllCardPoints) {
    for (std::uint64_t seed = 1; seed <= kDeals; ++seed) {
        RandomDeal deal(seed);
        deal.Play();
        // Catches a fatal failure from any helper and ends the test, naming the seed that broke.
        if (::testing::Test::HasFatalFailure()) {
            FAIL() << "seed " << seed;
        }
    }
}

}  // namespace
}  // namespace falbrin::game
