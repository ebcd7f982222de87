/*
 * Checks the game-information panel. GameInfoLines turns GameInfoFacts into seven label/value
 * pairs, FactsOf builds those facts from the running game and the deal record, and
 * GameCounterBalloon gives the short counter balloon for each kind of game. Account and
 * online-server games take their cycle, score and rating from the account or server fields instead
 * of the local series. The account lamp and game-kind pictures are checked alongside.
 */
#include <gtest/gtest.h>

#include "common/word_table.h"
#include "records/game_info.h"

namespace falbrin::records {
namespace {

// Keeps only the values, so each case compares one vector.
std::vector<std::string> Values(const GameInfoFacts& facts) {
    std::vector<std::string> values;
    for (const GameInfoLine& line : GameInfoLines(facts)) {
        values.push_back(line.value);
    }
    return values;
}

TEST(GameInfo, Labels) {
    SetLanguageIndex(kEnglish);
    const auto lines = GameInfoLines(GameInfoFacts{});
    const char* labels[] = {"General number of game:", "Number of round in a current cycle:",
                            "The initial score:",      "The current score:",
                            "The general score:",      "The initial rating:",
                            "The current rating:"};
    // Lines come in this fixed order; the values in the next test follow the same order.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].label, labels[i]);
    }
}

TEST(GameInfo, FiguresOfEachKindOfGame) {
    struct Case {
        const char* what;
        GameInfoFacts facts;
        std::vector<std::string> values;
    };
    // In the network case game 40 is round 20 of its cycle, and the current rating is (39 x -1.00
    // + -300 / 20) / 40 = -1.35. Ratings of local games are padded to seven characters with a
    // decimal comma. For an account game the round is the account's cycle games plus one (11 gives
    // 12). For the online server the initial score is the server's 1200, so the general score is
    // 1200 - 15 = 1185. Both show their rating as a whole number and the current rating as "?".
    const Case cases[] = {
        // A club game: the 48th game, 8th of its series; the rating if the game ended now is
        // (47 x 12.5 + 146 / 20) / 48 = 12.3917.
        {"computer",
         {GameKind::kComputer, 48, 310, 146, 12.5},
         {"48", "8", "310", "146", "456", " 12,50", " 12,39"}},
        {"network, 40th game, losing",
         {GameKind::kNetwork, 40, -20, -300, -1.0},
         {"40", "20", "-20", "-300", "-320", " -1,00", " -1,35"}},
        {"first game of a new player",
         {GameKind::kComputer, 1, 0, 0, 0},
         {"1", "1", "0", "0", "0", "  0,00", "  0,00"}},
        {"account game: the account's cycle and rating",
         {GameKind::kAccount, 7, 55, 20, 3.3, 11, 42.5},
         {"7", "12", "55", "20", "75", "42", "?"}},
        {"online server: its score and rating",
         {GameKind::kOnlineServer, 3, 55, -15, 3.3, 11, 42.5, 1200, 17.5},
         {"3", "-", "1200", "-15", "1185", "18", "?"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Values(c.facts), c.values) << c.what;
    }
}

TEST(GameInfo, RoundInCycle) {
    // Rounds run 1 to 20 and then start again, so game 21 is round 1 and game 47 is round 7, while
    // game 20 stays 20 rather than 0.
    const std::pair<long long, long long> rounds[] = {{1, 1},  {19, 19}, {20, 20},
                                                      {21, 1}, {40, 20}, {47, 7}};
    for (const auto& [games, round] : rounds) {
        EXPECT_EQ(RoundInCycle(games), round) << games;
    }
}

TEST(GameInfo, CaptionDropsTheNamesPadding) {
    // Trailing padding is dropped and the name follows the label after two spaces.
    EXPECT_EQ(GameInfoCaption("Anna                "), "Player:  Anna");
}

TEST(GameInfo, FactsFromTheDealRecord) {
    RunningGame game;
    game.player.rating = 4.25;
    game.kind = GameKind::kAccount;
    game.accountCycleGames = 3;
    game.accountRating = 9;
    game::DealState deal;
    deal.GameNumber = 12;
    deal.ScoreAtStart = -40;
    deal.GameScore[game::kOpponent] = 700;
    deal.GameScore[game::kHuman] = 520;
    const GameInfoFacts facts = FactsOf(game, deal);
    EXPECT_EQ(facts.kind, GameKind::kAccount);
    EXPECT_EQ(facts.games, 12);
    EXPECT_EQ(facts.seriesAtStart, -40);
    // The current score is the human's game score minus the opponent's: 520 - 700 = -180.
    EXPECT_EQ(facts.currentScore, -180);
    EXPECT_EQ(facts.ratingAtStart, 4.25);
    EXPECT_EQ(facts.accountCycleGames, 3);
    EXPECT_EQ(facts.accountRating, 9);
}

TEST(GameCounterBalloon, LinesByKindOfGame) {
    struct Case {
        GameKind kind;
        bool client;
        std::vector<std::string> lines;  // empty: no balloon
    };
    const std::string games = "General number of game: 27";
    const std::string cycle = "Number of round in a current cycle: 7 / 20";
    const std::string session = "Number of round in a current session: 1 / 1";
    // With 27 games a local cycle is at round 7; an account game uses its cycle count of 4 plus
    // one. A network client gets no balloon, the online server gets no cycle line, and only the
    // computer game lacks the session line.
    const Case cases[] = {
        {GameKind::kComputer, false, {games, cycle}},
        {GameKind::kNetwork, false, {games, cycle, session}},
        {GameKind::kNetwork, true, {}},
        {GameKind::kAccount, false, {games, "Number of round in a current cycle: 5 / 20", session}},
        {GameKind::kOnlineServer, false, {games, session}},
    };
    for (const Case& c : cases) {
        GameInfoFacts facts;
        facts.kind = c.kind;
        facts.games = 27;
        facts.accountCycleGames = 4;
        const auto balloon = GameCounterBalloon(facts, c.client);
        if (c.lines.empty()) {
            EXPECT_FALSE(balloon);
            continue;
        }
        ASSERT_TRUE(balloon);
        EXPECT_EQ(balloon->title, "Current game");
        EXPECT_EQ(balloon->lines, c.lines) << static_cast<int>(c.kind);
    }
}

TEST(GameInfo, Pictures) {
    EXPECT_EQ(AccountLampPicture(AccountState::kSignedOut), "LampR24");
    EXPECT_EQ(AccountLampPicture(AccountState::kSignedIn), "LampY24");
    EXPECT_EQ(AccountLampPicture(AccountState::kPlaying), "LampG24");
    EXPECT_EQ(AccountLampHint(AccountState::kSignedOut).english,
              "You are not logged in to your account!");
    EXPECT_EQ(AccountLampHint(AccountState::kSignedIn).english,
              "You are logged in to your account!");
    EXPECT_EQ(AccountLampHint(AccountState::kPlaying).english, "There is a game on the rating!");
    // Only that the kinds get different pictures is checked, not the picture names.
    EXPECT_NE(GameKindPicture(GameKind::kComputer), GameKindPicture(GameKind::kNetwork));
    EXPECT_NE(GameKindPicture(GameKind::kAccount), GameKindPicture(GameKind::kOnlineServer));
}

}  // namespace
}  // namespace falbrin::records
