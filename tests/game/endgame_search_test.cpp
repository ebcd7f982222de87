#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "game/endgame_literal.h"
#include "game/endgame_position.h"
#include "game/endgame_sample.h"
#include "game/endgame_search.h"

namespace falbrin::game {
namespace {

using SearchFn = EndgameResult (*)(const Hand&, const Hand&, CardCode, int, int, int, Suit,
                                   const EndgameHooks&);

struct SearchRun {
    EndgameResult result;
    std::vector<EndgameProgress> progress;
};

SearchRun Search(SearchFn search, const EndgamePosition& p, int depth = kEndgameRootDepth) {
    SearchRun run;
    EndgameHooks hooks;
    hooks.progress = [&](const EndgameProgress& report) { run.progress.push_back(report); };
    run.result = search(p.mover, p.other, p.led, p.moverTotal, p.otherTotal, depth, p.trump, hooks);
    return run;
}

EndgamePosition PositionOf(std::string_view line) {
    const auto parsed = ParseEndgameLine(line);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        ADD_FAILURE() << line << ": " << *error;
        return {};
    }
    return std::get<EndgameLine>(parsed).position;
}

std::vector<int> Positions(const std::vector<EndgameProgress>& progress) {
    std::vector<int> out;
    for (const EndgameProgress& p : progress) {
        out.push_back(p.position);
    }
    return out;
}

// The card points still to be taken in a position: both hands, the led card and the last trick's
// bonus.
int PointsInPlay(const EndgamePosition& p) {
    int points = kLastTrickBonus;
    for (const CardCode& c : p.mover) {
        points += c.empty() ? 0 : CardPoints(c);
    }
    for (const CardCode& c : p.other) {
        points += c.empty() ? 0 : CardPoints(c);
    }
    return points + (p.led.empty() ? 0 : CardPoints(p.led));
}

// Both searches give the same position, totals and progress reports.
void ExpectSameAnswer(const EndgamePosition& p) {
    const SearchRun fast = Search(EndgameSearch, p);
    const SearchRun literal = Search(LiteralEndgameSearch, p);
    const std::string line = FormatEndgameLine({p, 1});
    EXPECT_EQ(fast.result, literal.result) << line;
    EXPECT_EQ(fast.progress, literal.progress) << line;
    // The answer is one of the cards and splits exactly the points that were still in play.
    EXPECT_GE(fast.result.position, 1) << line;
    EXPECT_LE(fast.result.position, p.mover.filled()) << line;
    EXPECT_EQ(fast.result.moverTotal + fast.result.otherTotal,
              p.moverTotal + p.otherTotal + PointsInPlay(p))
        << line;
    // Best play never leaves a side with less than it already has.
    EXPECT_GE(fast.result.moverTotal, p.moverTotal) << line;
    EXPECT_GE(fast.result.otherTotal, p.otherTotal) << line;
}

TEST(EndgameSearch, AgreesWithTheReferenceOnRandomPositions) {
    struct Set {
        int cards;
        bool answering;
        int count;
        std::uint64_t seed;
    };
    // Fewer positions where the reference search is slow (a second or more for some positions
    // of eight cards).
    const Set sets[] = {
        {1, false, 200, 1}, {1, true, 200, 2},  {2, false, 400, 3},  {2, true, 400, 4},
        {3, false, 400, 5}, {3, true, 400, 6},  {4, false, 400, 7},  {4, true, 400, 8},
        {5, false, 300, 9}, {5, true, 300, 10}, {6, false, 300, 11}, {6, true, 300, 12},
        {7, false, 20, 13}, {7, true, 40, 15},  {8, false, 3, 15},   {8, true, 10, 19},
    };
    for (const Set& set : sets) {
        SeededRandom random(set.seed);
        for (int k = 0; k < set.count; ++k) {
            ExpectSameAnswer(DealEndgamePosition(random, set.cards, set.answering));
        }
    }
}

// Plays the first legal card of both sides for one trick; the winner leads the next.
EndgamePosition AfterFirstCards(EndgamePosition p) {
    const CardCode led = p.mover[1];
    int answer = 1;
    while (!IsLegalAnswer(p.other, led, p.other[answer], p.trump)) {
        ++answer;
    }
    const CardCode reply = p.other[answer];
    p.mover[1] = kNoCard;
    p.other[answer] = kNoCard;
    SortHand(p.mover, p.trump);
    SortHand(p.other, p.trump);
    const int points = CardPoints(led) + CardPoints(reply);
    if (AnswerWins(led, reply, p.trump)) {
        std::swap(p.mover, p.other);
        std::swap(p.moverTotal, p.otherTotal);
        p.moverTotal += points;
    } else {
        p.moverTotal += points;
    }
    return p;
}

std::vector<std::string> Lines(const std::string& file) {
    std::ifstream in(std::string(FALBRIN_TEST_DATA_DIR) + "/" + file);
    EXPECT_TRUE(in) << file;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != '#') {
            lines.push_back(line);
        }
    }
    return lines;
}

// The hard positions: the fast search against the reference's recorded answers (the reference
// takes seconds to minutes on each), and against the reference itself two tricks further on.
TEST(EndgameSearch, AgreesWithTheReferenceOnHardPositions) {
    const std::vector<std::string> positions = Lines("endgame_hard.txt");
    const std::vector<std::string> answers = Lines("endgame_hard_answers.txt");
    ASSERT_FALSE(positions.empty());
    ASSERT_EQ(positions.size(), answers.size());
    for (std::size_t k = 0; k < positions.size(); ++k) {
        const EndgamePosition p = PositionOf(positions[k]);
        std::istringstream answer(answers[k]);
        EndgameResult expected;
        answer >> expected.position >> expected.moverTotal >> expected.otherTotal;
        EXPECT_EQ(Search(EndgameSearch, p).result, expected) << positions[k];
        if (p.led.empty()) {
            ExpectSameAnswer(AfterFirstCards(AfterFirstCards(p)));
        }
    }
}

// The node counts of the fast search on the start of the benchmark's seeded set of full hands
// (bench/endgame_bench.cpp prints the signature of all 2000): the search looks at exactly as many
// nodes as when these figures were taken. A change of the search that changes them must be
// deliberate, its new figures written here and its benchmark figures taken again.
TEST(EndgameSearch, NodeCountsOfTheSeededSetStayAsPinned) {
    constexpr std::uint64_t kBenchmarkSeed = 20240601;
    constexpr int kPositions = 40;
    constexpr std::uint64_t kPinnedTotal = 77136;
    constexpr std::uint64_t kPinnedSignature = 0xfa0316f3d0fc82f7ull;
    std::vector<std::uint64_t> nodes;
    for (const EndgamePosition& p : DealFullEndgameSet(kBenchmarkSeed, kPositions)) {
        std::uint64_t count = 0;
        EndgameHooks hooks;
        hooks.nodes = &count;
        EndgameSearch(p.mover, p.other, p.led, p.moverTotal, p.otherTotal, kEndgameRootDepth,
                      p.trump, hooks);
        nodes.push_back(count);
    }
    std::uint64_t total = 0;
    for (const std::uint64_t n : nodes) {
        total += n;
    }
    EXPECT_EQ(total, kPinnedTotal);
    EXPECT_EQ(NodeSignature(nodes), kPinnedSignature) << std::hex << NodeSignature(nodes);
}

TEST(EndgameSearch, LastTrickGivesPositionOneAndTheTen) {
    struct Case {
        std::string_view position;
        EndgameResult expected;
    };
    const Case cases[] = {
        // Leading the ace: 11 for the trick and 10 for the last trick.
        {"s 1 -- Ah 7h 5 7", {1, 26, 7}},
        // Leading a seven into a trump: the other side takes the 10.
        {"s 1 -- 7h 8s 5 7", {1, 5, 17}},
        // Answering with the only card, a losing one.
        {"s 2 Ah 7h -- 5 7", {1, 5, 28}},
        // Answering with a trump: the ten and the ace of the trick and the last trick's 10.
        {"c 2 Ah Tc -- 0 0", {1, 31, 0}},
    };
    for (const Case& c : cases) {
        const EndgamePosition p = PositionOf(c.position);
        EXPECT_EQ(Search(EndgameSearch, p).result, c.expected) << c.position;
        EXPECT_EQ(Search(LiteralEndgameSearch, p).result, c.expected) << c.position;
    }
}

TEST(EndgameSearch, ProgressBeforeEachTriedPositionOnlyAtTheFirstDepthWithManyCards) {
    struct Case {
        std::string_view position;
        int depth;
        std::vector<int> tried;
    };
    const Case cases[] = {
        // Seven different cards: every one is tried (the best gives the other side points).
        {"h 1 -- 7c9cJdQdTs8h9h 8cTcJcKd7sAsQh 0 0", kEndgameRootDepth, {1, 2, 3, 4, 5, 6, 7}},
        // Identical cards stand together and only the first of them is tried.
        {"h 1 -- 7c7cJdJdTs8h9h 8cTcJcKd7sAsQh 0 0", kEndgameRootDepth, {1, 3, 5, 6, 7}},
        // Six cards, or a deeper depth: no progress.
        {"h 1 -- 7c9cJdQdTs8h 8cTcJcKd7sAs 0 0", kEndgameRootDepth, {}},
        {"h 1 -- 7c9cJdQdTs8h9h 8cTcJcKd7sAsQh 0 0", 2, {}},
    };
    for (const Case& c : cases) {
        const EndgamePosition p = PositionOf(c.position);
        for (SearchFn search : {SearchFn{EndgameSearch}, SearchFn{LiteralEndgameSearch}}) {
            const SearchRun run = Search(search, p, c.depth);
            EXPECT_EQ(Positions(run.progress), c.tried) << c.position;
            for (const EndgameProgress& report : run.progress) {
                EXPECT_EQ(report.count, 7);
                EXPECT_EQ(report.colour, 'b');
                EXPECT_EQ(report.word, Word("I think... "));
            }
        }
    }
    EXPECT_EQ((EndgameProgress{.position = 3, .count = 8}).Suffix(), ": 3/8");
}

// Once a position leaves the other side without a point, no later position is tried.
TEST(EndgameSearch, StopsWhenTheOtherSideGainsNothing) {
    // Leading the king of hearts lets the other side trump with its only spade; the king of
    // spades draws that spade and every trick is the mover's. The second king of spades and
    // the rest are not tried.
    const EndgamePosition p = PositionOf("s 1 -- KhAsAsTsTsKsKs 7s7c8c9c7d8d9d 30 40");
    const int allPoints = 4 + 2 * (11 + 10 + 4) + kLastTrickBonus;
    for (SearchFn search : {SearchFn{EndgameSearch}, SearchFn{LiteralEndgameSearch}}) {
        const SearchRun run = Search(search, p);
        EXPECT_EQ(Positions(run.progress), (std::vector<int>{1, 2}));
        EXPECT_EQ(run.result, (EndgameResult{2, 30 + allPoints, 40}));
    }
}

TEST(EndgameSearch, AnswersOnlyWithLegalCards) {
    // Sorted for spades: 9h Ah 7c 8c 7d 8s As. The mover holds hearts, so only positions 1 and
    // 2 may answer the ten of hearts; trumping with the ace of spades is not allowed.
    const EndgamePosition p = PositionOf("s 2 Th 7c8c9hAh7dAs8s Kc9cQd7hTs8d 0 0");
    for (SearchFn search : {SearchFn{EndgameSearch}, SearchFn{LiteralEndgameSearch}}) {
        const SearchRun run = Search(search, p);
        EXPECT_EQ(Positions(run.progress), (std::vector<int>{1, 2}));
        EXPECT_TRUE(run.result.position == 1 || run.result.position == 2);
    }
}

// The search looks only at what is still to be won: totals far apart, even beyond the starting
// difference of -10000, shift the answer's totals and change nothing else.
TEST(EndgameSearch, AnswerDoesNotDependOnTheTotals) {
    SeededRandom random(99);
    for (int k = 0; k < 40; ++k) {
        EndgamePosition p = DealEndgamePosition(random, 1 + k % 5, k % 2 == 1);
        p.moverTotal = 0;
        p.otherTotal = 0;
        const EndgameResult base = Search(EndgameSearch, p).result;
        for (const auto& [mover, other] : {std::pair{0, 20000}, std::pair{30000, 5}}) {
            p.moverTotal = mover;
            p.otherTotal = other;
            const EndgameResult expected{base.position, base.moverTotal + mover,
                                         base.otherTotal + other};
            EXPECT_EQ(Search(EndgameSearch, p).result, expected);
            EXPECT_EQ(Search(LiteralEndgameSearch, p).result, expected);
        }
    }
}

Hand HandOf(std::string_view cards) {
    Hand hand;
    for (std::size_t k = 0; k + 1 < cards.size(); k += 2) {
        hand[static_cast<int>(k / 2) + 1] = *FromAscii(cards.substr(k, 2));
    }
    return hand;
}

// Hands that cannot occur in the final phase still get the reference's answer.
TEST(EndgameSearch, OddHandsGetTheReferenceAnswer) {
    struct Case {
        std::string_view mover;
        std::string_view other;
        std::string_view led;
    };
    const Case cases[] = {
        {"Ah7s", "Th", ""},        // leading with more cards than the other side
        {"Ah", "Th7c", "8s"},      // answering with fewer
        {"AhAhAh", "ThTcTd", ""},  // a third copy
    };
    for (const Case& c : cases) {
        const Hand mover = HandOf(c.mover);
        const Hand other = HandOf(c.other);
        const CardCode led = c.led.empty() ? kNoCard : *FromAscii(c.led);
        std::uint64_t fastNodes = 0;
        std::uint64_t literalNodes = 0;
        EndgameHooks fastHooks;
        fastHooks.nodes = &fastNodes;
        EndgameHooks literalHooks;
        literalHooks.nodes = &literalNodes;
        EXPECT_EQ(EndgameSearch(mover, other, led, 3, 4, kEndgameRootDepth, Suit::Clubs, fastHooks),
                  LiteralEndgameSearch(mover, other, led, 3, 4, kEndgameRootDepth, Suit::Clubs,
                                       literalHooks))
            << c.mover;
        EXPECT_EQ(fastNodes, literalNodes) << c.mover;
    }
    // A mover without cards plays nothing.
    EXPECT_EQ(EndgameSearch(Hand{}, Hand{}, kNoCard, 3, 4, kEndgameRootDepth, Suit::Clubs),
              (EndgameResult{0, 3, 4}));
}

}  // namespace
}  // namespace falbrin::game
