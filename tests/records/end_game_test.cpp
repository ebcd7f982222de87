/*
 * Checks how a finished series becomes the end-of-game view and how the top-ten table is built
 * from a profile file. DescribeEndOfGame takes the series end (place, score, bonus) and whether it
 * was an account game. It returns one of three cases, each with its sound, animation, medal and
 * text lines. The texts follow the interface language set by SetLanguageIndex before the call.
 * BuildTopTenList turns a parsed profile into ten rows, and LoadTopTenList reads a file first,
 * still giving ten numbered rows when the file is absent.
 */
#include <gtest/gtest.h>

#include "common/word_table.h"
#include "records/end_game.h"
#include "records/top_ten_list.h"
#include "tests/records/profile_fixture.h"
#include "tests/records/temp_folder.h"

namespace falbrin::records {
namespace {

TEST(EndOfGame, TheThreeCasesTheirSoundsTextsMedalsAndAnimations) {
    // The expected texts are English, and the language is global state that other tests change, so
    // it is set before any view is built.
    SetLanguageIndex(kEnglish);
    // end holds place, score and bonus; medal is the place shown on the medal, 0 when there is
    // none; lines are the view's text lines in order.
    struct Case {
        SeriesEnd end;
        bool account;
        EndGameCase kind;
        const char* sound;
        const char* animation;
        bool once;
        int medal;
        std::vector<std::string> lines;
        std::string bonus;
    };
    // Place 1 gives the best case with only three lines, places 2 to 10 the good case with the
    // top-ten line, and place 0 or above 10 the bad case with no medal and playOnce false. The
    // last entry shows that a bonus outside an account game gives no bonus line.
    const Case cases[] = {
        {{1, 2450, 0},
         false,
         EndGameCase::kBest,
         "WFiBest",
         "GEndBest",
         true,
         1,
         {"CONGRATULATIONS!!!", "Your result - the best!", "Result: 2450"},
         ""},
        {{4, 1210, 0},
         false,
         EndGameCase::kGood,
         "WFiGood",
         "GEndGood",
         true,
         4,
         {"CONGRATULATIONS!!!", "Good result!", "Result: 1210",
          "You have hitted in top ten players!"},
         ""},
        {{10, 5, 0},
         false,
         EndGameCase::kGood,
         "WFiGood",
         "GEndGood",
         true,
         10,
         {"CONGRATULATIONS!!!", "Good result!", "Result: 5", "You have hitted in top ten players!"},
         ""},
        {{0, -150, 0},
         false,
         EndGameCase::kBad,
         "WFiBads",
         "GEndBads",
         false,
         0,
         {"Our regrets...", "Your result keeps to wish best", "Result: -150",
          "You have not hitted in ten best players..."},
         ""},
        // An account game beyond the tenth place names the place; only an account game with a
        // bonus gets the Zibs line.
        {{27, 310, 0},
         true,
         EndGameCase::kBad,
         "WFiBads",
         "GEndBads",
         false,
         0,
         {"Our regrets...", "Your result keeps to wish best", "Result: 310 ; Place: 27",
          "You have not hitted in ten best players..."},
         ""},
        {{3, 1600, 10},
         true,
         EndGameCase::kGood,
         "WFiGood",
         "GEndGood",
         true,
         3,
         {"CONGRATULATIONS!!!", "Good result!", "Result: 1600",
          "You have hitted in top ten players!"},
         "You get 10 Zibs!!!"},
        {{1, 900, 25},
         false,
         EndGameCase::kBest,
         "WFiBest",
         "GEndBest",
         true,
         1,
         {"CONGRATULATIONS!!!", "Your result - the best!", "Result: 900"},
         ""},
    };
    for (const Case& c : cases) {
        const EndGameView view = DescribeEndOfGame(c.end, c.account);
        // Every case runs the same checks, so the trace names the place and account flag of the
        // case that failed.
        SCOPED_TRACE(testing::Message() << "place " << c.end.place << " account " << c.account);
        EXPECT_EQ(view.kind, c.kind);
        EXPECT_EQ(view.sound, c.sound);
        EXPECT_EQ(view.animation, c.animation);
        EXPECT_EQ(view.playOnce, c.once);
        EXPECT_EQ(view.medalPlace, c.medal);
        EXPECT_EQ(view.lines, c.lines);
        EXPECT_EQ(view.bonusLine, c.bonus);
    }
    // Picture names pad the place to two digits, so 1 gives 01 and 10 stays 10.
    EXPECT_EQ(PlacePictureName(1), "GPlace01");
    EXPECT_EQ(PlacePictureName(10), "GPlace10");
}

TEST(EndOfGame, TextsFollowTheInterfaceLanguage) {
    // The view's strings are fixed when it is built, so switching back to English before the
    // checks leaves them Russian and keeps later tests in English.
    SetLanguageIndex(kRussian);
    const EndGameView view = DescribeEndOfGame({27, 310, 0}, true);
    SetLanguageIndex(kEnglish);
    EXPECT_EQ(view.lines[0], "Сожалеем...");
    EXPECT_EQ(view.lines[2], "Результат: 310 ; Место: 27");
}

// Free places (the file's "#" names with score 0) show their place only.
TEST(TopTenList, PlacesNamesScoresAndColoursFromLinesSixToFifteen) {
    // As the expected rows show, these four scores sit at places 1 to 4 under the names Top1 to
    // Top4, and the remaining places are free.
    ProfileFile file = ClubOf({{"Member", 1.5}}, {2450, 1980, 1735, 1210});
    // Place 2 is replaced by a name in a single-byte Cyrillic code page with a negative score, and
    // the list must give it back as the text in the row table below.
    file.topTen(2) = FormatTopTenLine("\xC1\xEE\xF0\xE8\xF1", -85);  // Cyrillic, Windows-1251
    const TopTenList list = BuildTopTenList(file);
    struct Row {
        int place;
        std::string placeText;
        std::string name;
        std::string score;
        ColourValue colour;
    };
    // The first three places are red whatever their score, as place 2 with -85 shows; place 4
    // onward and the free place 10 share the other colour value.
    for (const Row& r :
         {Row{1, "1.", "Top1", "2450", kColourRed}, Row{2, "2.", "Борис", "-85", kColourRed},
          Row{3, "3.", "Top3", "1735", kColourRed}, Row{4, "4.", "Top4", "1210", 8388608},
          Row{10, "10.", "", "", 8388608}}) {
        const TopTenRow& row = list[static_cast<std::size_t>(r.place - 1)];
        EXPECT_EQ(row.place, r.placeText);
        EXPECT_EQ(row.name, r.name) << r.place;
        EXPECT_EQ(row.score, r.score) << r.place;
        EXPECT_EQ(row.colour, r.colour) << r.place;
    }
}

TEST(TopTenList, ShortLinesAndMissingFilesGivePlacesOnly) {
    ProfileFile file;
    // A line holding only a name gives that name with an empty score; the untouched places still
    // get their place text.
    file.topTen(1) = "Ann";
    const TopTenList list = BuildTopTenList(file);
    EXPECT_EQ(list[0].name, "Ann");
    EXPECT_EQ(list[0].score, "");
    EXPECT_EQ(list[9].place, "10.");
    // A file that cannot be read still yields ten labelled rows with empty names.
    const TopTenList missing = LoadTopTenList("/nonexistent/Falbrin.clb");
    EXPECT_EQ(missing[4].place, "5.");
    EXPECT_EQ(missing[4].name, "");
}

class TopTenFile : public TempFolderTest {};

// A file under any name is read, not only one with the club file's name.
TEST_F(TopTenFile, LoadsTheProfileFileInUse) {
    ProfileFile file = ClubOf({}, {700, 650});
    WriteAll(folder() / "Falbrin.net", FormatProfile(file));
    const TopTenList list = LoadTopTenList(folder() / "Falbrin.net");
    EXPECT_EQ(list[1].name, "Top2");
    EXPECT_EQ(list[1].score, "650");
}

}  // namespace
}  // namespace falbrin::records
