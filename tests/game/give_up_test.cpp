#include "game/give_up.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "rules_fixture.h"

namespace falbrin::game {
namespace {

using testing::C;
using testing::CardsOf;
using testing::Table;

struct GiveUpCase {
    const char* what;
    const char* hand;
    const char* card;
    const char* seen;  // played cards
    std::initializer_list<int> declared;
    const char* levels;  // the answer at levels 1..4: T or F
};

// Clubs are trumps throughout; the guards are taken out of the partner cases by cards seen
// twice (both jacks of hearts end four jacks, both aces of diamonds the diamond quint, ...).
const GiveUpCase kCases[] = {
    // The jack of diamonds keeps the queen of spades.
    {"Jd single, no partner seen", "Jd 7h", "Jd", "Jh Jh Ad Ad", {}, "FFFT"},
    {"Jd single, one partner seen", "Jd 7h", "Jd", "Jh Jh Ad Ad Qs", {}, "FFTT"},
    {"Jd single, both partners seen", "Jd 7h", "Jd", "Jh Jh Ad Ad Qs Qs", {}, "TTTT"},
    {"Jd twice, no partner seen", "Jd Jd 7h", "Jd", "Jh Jh Ad Ad", {}, "FFFT"},
    {"Jd twice, one partner seen", "Jd Jd 7h", "Jd", "Jh Jh Ad Ad Qs", {}, "TTTT"},
    {"Jd after the Falbrin", "Jd 7h", "Jd", "Jh Jh Ad Ad", {10}, "TTTT"},
    {"Jd after the double Falbrin", "Jd 7h", "Jd", "Jh Jh Ad Ad", {11}, "TTTT"},
    // The queen of spades passes the Falbrin test and the marriage test.
    {"Qs single, king gone, no jack seen", "Qs 7h", "Qs", "Qh Qh As As Ks Ks", {}, "FFFT"},
    {"Qs single, king gone, one jack seen", "Qs 7h", "Qs", "Qh Qh As As Ks Ks Jd", {}, "FFTT"},
    {"Qs single, jacks gone, no king seen", "Qs 7h", "Qs", "Qh Qh As As Jd Jd", {}, "FFTT"},
    // Kings and queens keep their marriage partner.
    {"Kh single, no queen seen", "Kh 7c", "Kh", "Kd Kd Ah Ah", {}, "FFTT"},
    {"Kh single, one queen seen", "Kh 7c", "Kh", "Kd Kd Ah Ah Qh", {}, "FFTT"},
    {"Kh single, both queens seen", "Kh 7c", "Kh", "Kd Kd Ah Ah Qh Qh", {}, "TTTT"},
    {"Kh twice, no queen seen", "Kh Kh 7c", "Kh", "Kd Kd Ah Ah", {}, "FFTT"},
    {"Kh twice, one queen seen", "Kh Kh 7c", "Kh", "Kd Kd Ah Ah Qh", {}, "TTTT"},
    {"Kh after its marriage", "Kh 7c", "Kh", "Kd Kd Ah Ah", {2}, "TTTT"},
    {"Kh after its double marriage", "Kh 7c", "Kh", "Kd Kd Ah Ah", {6}, "TTTT"},
    {"Kh after another suit's marriage", "Kh 7c", "Kh", "Kd Kd Ah Ah", {3}, "FFTT"},
    {"Qc single, both kings seen", "Qc 7h", "Qc", "Qd Qd Ac Ac Kc Kc", {}, "TTTT"},
    {"Jh has no partner", "Jh 7c", "Jh", "Jc Jc Ah Ah", {}, "TTTT"},
    // Four-of-a-kind guard: the rank held in at least v suits, no suit's pair of it gone.
    {"jacks in two suits", "Jc Jh 7d", "Jc", "Ac Ac", {}, "FFTT"},
    {"jacks in three suits", "Jc Jh Js 7d", "Jc", "Ac Ac", {}, "FFFT"},
    {"jacks in two suits, both Jc held", "Jc Jc Jh 7d", "Jc", "Ac Ac", {}, "TTTT"},
    {"jacks in two suits, both Js seen", "Jc Jh 7d", "Jc", "Ac Ac Js Js", {}, "TTTT"},
    {"jacks in two suits, four jacks declared", "Jc Jh 7d", "Jc", "Ac Ac", {12}, "TTTT"},
    {"aces in two suits", "Ah Ad 7c", "Ah", "Jh Jh", {}, "FFTT"},
    {"aces in two suits, four aces declared", "Ah Ad 7c", "Ah", "Jh Jh", {15}, "TTTT"},
    // Quint guard: at least v ranks of the suit's honours held, none of them gone twice.
    {"ten with one more honour", "Th Ah 7c", "Th", "", {}, "FFTT"},
    {"ten with the whole quint", "Jh Qh Kh Th Ah", "Th", "", {}, "FFFF"},
    {"ten held twice", "Th Th Ah 7c", "Th", "", {}, "TTTT"},
    {"ten, both Qh seen", "Th Ah 7c", "Th", "Qh Qh", {}, "TTTT"},
    {"ten after its quint", "Jh Qh Kh Th Ah", "Th", "", {16}, "TTTT"},
    {"ten after another quint", "Th Ah 7c", "Th", "", {17}, "FFTT"},
    // Nothing to give up.
    {"card not held", "7c Ah", "Th", "Qh Qh", {}, "FFFF"},
};

TEST(CanGiveUp, PartnerTestsAndGuardsAtEveryLevel) {
    for (const GiveUpCase& c : kCases) {
        Table t(c.hand, "", Suit::Clubs);
        t.deal().PlayedPile = CardsOf<kCardsInPack>(c.seen);
        for (int e : c.declared) {
            t.deal().DeclaredSet[kOpponent].set(static_cast<std::size_t>(e));
        }
        const CardCode card = C(c.card);
        std::string levels;
        for (int v = kFirstGiveUpLevel; v <= kLastGiveUpLevel; ++v) {
            levels +=
                CanGiveUp(OpponentSide(t.deal()), *RankOf(card), *SuitOf(card), v) ? 'T' : 'F';
        }
        EXPECT_EQ(levels, c.levels) << c.what;
    }
}

TEST(CanGiveUp, TheHumansRevealedCardsCountAsSeen) {
    // The only partner of the jack of diamonds is in the human's hand, shown in a Falbrin.
    Table t("Jd 7h", "Qs Jd", Suit::Clubs);
    DealState& s = t.deal();
    s.PlayedPile = CardsOf<kCardsInPack>("Jh Jh Ad Ad");
    EXPECT_FALSE(CanGiveUp(OpponentSide(s), Rank::Jack, Suit::Diamonds, 3));
    AppendRevealed(s, C("Qs"));
    EXPECT_TRUE(CanGiveUp(OpponentSide(s), Rank::Jack, Suit::Diamonds, 3));
}

}  // namespace
}  // namespace falbrin::game
