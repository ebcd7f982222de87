#include "wire/protocol_deal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/presentation_recorder.h"
#include "game/random_policy.h"
#include "protocol_test_pack.h"

namespace falbrin::net {
namespace {

using testing::OrderedPack;
using testing::ShuffledPack;

// The character at a 1-based position of the message, as a byte.
int At(const std::string& message, std::size_t position) {
    return static_cast<unsigned char>(message.at(position - 1));
}

TEST(ProtocolDeal, FieldsSitAtTheirPositions) {
    const std::string m = BuildDealMessage(OrderedPack(), true, false);
    ASSERT_EQ(m.size(), kDealMessageSize);
    EXPECT_EQ(m[0], 'b');
    // Card i: code at 2i and 2i + 1, rank at 129 + i, points at 192 + 2i and 193 + 2i.
    struct Card {
        std::size_t i;
        int rankByte, suitByte;
        char rank;
        const char* points;
    };
    const Card cards[] = {
        {1, '7', 0xF7, '1', "00"},    // seven of hearts
        {9, '8', 0xF7, '2', "00"},    // eight of hearts
        {19, '9', 0xE1, '3', "00"},   // nine of diamonds
        {25, '1', 0xF7, '7', "10"},   // ten of hearts
        {37, 0xC2, 0xEA, '4', "02"},  // jack of clubs
        {48, 0xC4, 0xEF, '5', "03"},  // queen of spades
        {50, 0xCA, 0xF7, '6', "04"},  // king of hearts
        {64, 0xD2, 0xEF, '8', "11"},  // ace of spades
    };
    for (const Card& c : cards) {
        EXPECT_EQ(At(m, 2 * c.i), c.rankByte) << "card " << c.i;
        EXPECT_EQ(At(m, 2 * c.i + 1), c.suitByte) << "card " << c.i;
        EXPECT_EQ(m[128 + c.i], c.rank) << "card " << c.i;
        EXPECT_EQ(m.substr(191 + 2 * c.i, 2), c.points) << "card " << c.i;
    }
    EXPECT_EQ(At(m, 322), 200);  // "И": the bonus is on
    EXPECT_EQ(At(m, 323), 203);  // "Л": the short game is off
}

TEST(ProtocolDeal, OrderedPackAsInTheProtocolDescription) {
    std::string codes;
    for (const char* rank : {"7", "8", "9", "1", "\xC2", "\xC4", "\xCA", "\xD2"}) {
        for (const char* suit : {"\xF7", "\xE1", "\xEA", "\xEF"}) {
            codes += std::string(rank) + suit + rank + suit;
        }
    }
    const std::string expected =
        "b" + codes + "1111111122222222333333337777777744444444555555556666666688888888" +
        std::string(48, '0') + "1010101010101010020202020202020203030303030303030404040404040404" +
        "1111111111111111" + "\xC8\xCB";
    EXPECT_EQ(BuildDealMessage(OrderedPack(), true, false), expected);
}

TEST(ProtocolDeal, RuleOptionsTravelAsTwoLetters) {
    struct Case {
        bool bonus, shortGame;
        int byte322, byte323;
    };
    const Case cases[] = {{false, false, 203, 203},
                          {true, false, 200, 203},
                          {false, true, 203, 200},
                          {true, true, 200, 200}};
    for (const Case& c : cases) {
        const std::string m = BuildDealMessage(ShuffledPack(7), c.bonus, c.shortGame);
        EXPECT_EQ(At(m, 322), c.byte322);
        EXPECT_EQ(At(m, 323), c.byte323);
        const auto deal = ParseDealMessage(m);
        ASSERT_TRUE(deal);
        EXPECT_EQ(deal->sevenExchangeBonus, c.bonus);
        EXPECT_EQ(deal->shortGame, c.shortGame);
        EXPECT_EQ(deal->pack, ShuffledPack(7));
    }
}

TEST(ProtocolDeal, OptionIsOnOnlyForItsLetter) {
    // A peer whose code page lacks the letters sends "?": both options read as off.
    struct Case {
        char byte;
        bool on;
    };
    const Case cases[] = {{kOptionOn, true}, {kOptionOff, false}, {'?', false},
                          {'1', false},      {'\0', false},       {static_cast<char>(0xE8), false}};
    for (const Case& c : cases) {
        std::string m = BuildDealMessage(OrderedPack(), false, false);
        m[321] = c.byte;
        m[322] = c.byte;
        const auto deal = ParseDealMessage(m);
        ASSERT_TRUE(deal);
        EXPECT_EQ(deal->sevenExchangeBonus, c.on) << int(c.byte);
        EXPECT_EQ(deal->shortGame, c.on) << int(c.byte);
    }
}

TEST(ProtocolDeal, ReadsByPositionAndRefusesWhatCannotBePlayed) {
    const std::string good = BuildDealMessage(ShuffledPack(3), true, true);
    // The rank and point fields follow from the codes; wrong ones change nothing.
    std::string wrongRanks = good;
    std::fill(wrongRanks.begin() + 129, wrongRanks.begin() + 321, '9');
    // A third copy of a card (cards 2 and 3 made copies of card 1), a byte that is no suit, an
    // empty slot.
    std::string thirdCopy = good;
    thirdCopy.replace(3, 2, good.substr(1, 2));
    thirdCopy.replace(5, 2, good.substr(1, 2));
    std::string noSuit = good;
    noSuit[2] = 'x';
    std::string emptySlot = good;
    emptySlot[127] = '#';
    emptySlot[128] = '#';
    struct Case {
        std::string_view name;
        std::string message;
        bool read;
    };
    const Case cases[] = {
        {"whole", good, true},
        {"followed by more", good + "h000", true},
        {"wrong ranks and points", wrongRanks, true},
        {"one byte short", good.substr(0, kDealMessageSize - 1), false},
        {"no lead", "x" + good.substr(1), false},
        {"third copy of a card", thirdCopy, false},
        {"no suit", noSuit, false},
        {"empty slot", emptySlot, false},
    };
    for (const Case& c : cases) {
        const auto deal = ParseDealMessage(c.message);
        EXPECT_EQ(deal.has_value(), c.read) << c.name;
        if (deal && c.read) {
            EXPECT_EQ(deal->pack, ShuffledPack(3)) << c.name;
        }
    }
}

// The sorted ASCII codes of a range of pack cards or of a hand's slots 1..8.
std::vector<std::string> Sorted(const game::Pile<game::kCardsInPack>& pack, int from) {
    std::vector<std::string> cards;
    for (int i = from; i < from + game::kDealtCards; ++i) {
        cards.push_back(game::ToAscii(pack[i]));
    }
    std::sort(cards.begin(), cards.end());
    return cards;
}
std::vector<std::string> Sorted(const game::Hand& hand) {
    std::vector<std::string> cards;
    for (int i = 1; i <= game::kHandSlots; ++i) {
        if (!hand[i].empty()) {
            cards.push_back(game::ToAscii(hand[i]));
        }
    }
    std::sort(cards.begin(), cards.end());
    return cards;
}

// A table of the given kind that shows nothing.
struct QuietTable {
    game::PresentationRecorder view;
    game::GameRecordsRecorder records;
    game::SeededRandom random{1};
    game::RandomPolicy opponent{1};
    game::DealFlow flow{view, records, random, opponent};
    explicit QuietTable(game::GameKind kind) { flow.table().settings.kind = kind; }
};

TEST(ProtocolDeal, TakingOverGivesEachSideItsHandAndRules) {
    struct Case {
        game::GameKind kind;
        bool sentBonus, sentShort;
        int ownFrom;  // the pack card that starts the receiver's own hand
        bool bonus, shortGame;
    };
    const Case cases[] = {
        {game::GameKind::NetworkClient, true, false, 1, true, false},
        {game::GameKind::NetworkClient, false, true, 1, false, true},
        {game::GameKind::OnlineSeat1, false, false, 1, true, true},
        {game::GameKind::OnlineSeat2, false, false, 9, true, true},
    };
    for (const Case& c : cases) {
        QuietTable table(c.kind);
        game::DealFlow& flow = table.flow;
        // A hand left from an earlier deal, with a passing ninth card, is cleared.
        flow.table().deal.HandCards[game::kHuman][9] = game::PackCard(1);

        const game::Pile<game::kCardsInPack> pack = ShuffledPack(11);
        const auto deal = ParseDealMessage(BuildDealMessage(pack, c.sentBonus, c.sentShort));
        ASSERT_TRUE(deal);
        TakeOverDeal(flow, *deal, DealArrival::FirstOfNewGame);

        const game::DealState& s = flow.deal();
        const int otherFrom = c.ownFrom == 1 ? 9 : 1;
        EXPECT_EQ(Sorted(s.HandCards[game::kHuman]), Sorted(pack, c.ownFrom));
        EXPECT_EQ(Sorted(s.HandCards[game::kOpponent]), Sorted(pack, otherFrom));
        EXPECT_EQ(s.HandCount[game::kHuman], 8);
        EXPECT_EQ(s.HandCount[game::kOpponent], 8);
        EXPECT_EQ(s.PackOrder, pack);
        EXPECT_EQ(s.StockNext, game::kFirstStockCard);
        EXPECT_EQ(flow.table().settings.sevenExchangeBonus, c.bonus);
        EXPECT_EQ(flow.table().settings.shortGame, c.shortGame);
        EXPECT_TRUE(s.DealActive);
    }
}

TEST(ProtocolDeal, TheClientCountsEachDealOnce) {
    QuietTable table(game::GameKind::NetworkClient);
    game::DealFlow& flow = table.flow;
    const game::PresentationRecorder& view = table.view;
    const game::DealState& s = flow.deal();
    const auto deal = [](std::uint64_t seed) {
        return *ParseDealMessage(BuildDealMessage(ShuffledPack(seed), false, false));
    };

    // Joining lays the table out and counts the first deal, which the server sends later.
    flow.StartDeal(false);
    EXPECT_EQ(view.Calls("ShowWaitingForServer").size(), 1u);
    ASSERT_EQ(s.DealNumber, 1);
    TakeOverDeal(flow, deal(1), DealArrival::FirstSinceJoining);
    EXPECT_EQ(s.DealNumber, 1);
    EXPECT_EQ(s.PackOrder, ShuffledPack(1));
    EXPECT_EQ(s.HandCount[game::kHuman], 8);
    EXPECT_EQ(view.Calls("ShowWaitingForServer").size(), 1u);

    flow.table().deal.GameScore[1] = 120;
    TakeOverDeal(flow, deal(2), DealArrival::NextOfGame);
    EXPECT_EQ(s.DealNumber, 2);
    EXPECT_EQ(s.GameScore[1], 120);

    TakeOverDeal(flow, deal(3), DealArrival::FirstOfNewGame);
    EXPECT_EQ(s.DealNumber, 1);
    EXPECT_EQ(s.GameScore[1], 0);
}

}  // namespace
}  // namespace falbrin::net
