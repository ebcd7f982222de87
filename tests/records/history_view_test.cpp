/*
 * Checks the history list's item texts and width, which history file is chosen, how a record line
 * splits into grid cells with its kind letter in words, and reading history files from a temporary
 * folder. Most tests set English first because the header, the kind names and the item texts come
 * from the word table.
 */
#include <gtest/gtest.h>

#include <regex>

#include "common/word_table.h"
#include "records/history_view.h"
#include "testing/club_fixture.h"
#include "tests/records/temp_folder.h"

namespace falbrin::records {
namespace {

TEST(HistoryList, ItemsAndWidth) {
    SetLanguageIndex(kEnglish);
    // An item reads "File I", then the number padded to four digits, then the date.
    EXPECT_EQ(HistoryListItem(1, "05.03.2026"), "File I0001 05.03.2026");
    EXPECT_EQ(HistoryListItem(9999, "31.12.2025"), "File I9999 31.12.2025");
    // The width holds at 180 for up to 16 entries, and the 17th raises it to 193.
    EXPECT_EQ(HistoryListWidth(0), 180);
    EXPECT_EQ(HistoryListWidth(16), 180);
    EXPECT_EQ(HistoryListWidth(17), 193);
}

TEST(HistoryList, FileDateInTheRecordsDateForm) {
    EXPECT_EQ(HistoryFileDate(std::nullopt), "");
    const std::string date = HistoryFileDate(std::filesystem::file_time_type::clock::now());
    EXPECT_TRUE(std::regex_match(date, std::regex(R"(\d\d\.\d\d\.\d\d\d\d)"))) << date;
    // A file time of now must give the same local date as the stamp taken from the system clock.
    EXPECT_EQ(date, LocalHistoryStamp(std::chrono::system_clock::now()).date);
}

TEST(HistoryList, ChosenFile) {
    struct Case {
        int remembered;
        int last;
        int chosen;
    };
    const Case cases[] = {
        {0, 3, 3},  // the first time: the last file
        {2, 3, 2},  // the file chosen before
        {5, 3, 3},  // a file that is no longer listed: the last one
        {2, 0, 0},  // nothing listed
        {0, 0, 0},
    };
    // The cases follow one rule: a remembered number from 1 to last is kept and anything else
    // gives last. So 5 of 3 gives 3, and nothing listed gives 0.
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseHistoryFile(c.remembered, c.last), c.chosen)
            << c.remembered << " of " << c.last;
    }
}

TEST(HistoryGrid, HeaderAndCells) {
    SetLanguageIndex(kEnglish);
    const std::array<std::string, kHistoryColumns> header{"Time",   "Date",   "Player", "Games",
                                                          "Result", "Rating", "Type"};
    EXPECT_EQ(HistoryHeader(), header);
    HistoryEntry entry{"\xCE\xEB\xFC\xE3\xE0/Anna", 1, -340, -1.255, GameKind::kNetwork};
    const std::string line = FormatRecordLine(entry, HistoryStamp{9, 5, "05.03.2026"});
    const auto cells = HistoryRowCells(line);
    // The columns as they stand in the line, the players in UTF-8, the kind in words.
    EXPECT_EQ(cells[0], " 9:05");
    EXPECT_EQ(cells[1], "05.03.2026");
    // The name is ten characters followed by 41 blanks, so the player column is 51 characters
    // wide.
    EXPECT_EQ(cells[2], "Ольга/Anna" + std::string(41, ' '));
    EXPECT_EQ(cells[3], "  1");
    EXPECT_EQ(cells[4], "      -340");
    // The rating is right-aligned in ten characters with a comma and two decimals, so -1.255 shows
    // as -1,25.
    EXPECT_EQ(cells[5], "     -1,25");
    EXPECT_EQ(cells[6], "Net");
}

TEST(HistoryGrid, AGameAgainstTheStrongComputerSaysSo) {
    SetLanguageIndex(kEnglish);
    HistoryEntry entry{"Anna", 1, 120, 6, GameKind::kComputer};
    entry.strongOpponent = true;
    // The strong mark adds "(Strong)" to the kind name of a computer game.
    EXPECT_EQ(HistoryRowCells(FormatRecordLine(entry, HistoryStamp{9, 5, "05.03.2026"}))[6],
              "Local (Strong)");
    entry.strongOpponent = false;
    EXPECT_EQ(HistoryRowCells(FormatRecordLine(entry, HistoryStamp{9, 5, "05.03.2026"}))[6],
              "Local");
}

TEST(HistoryGrid, KindNames) {
    const std::pair<std::string, std::string> kinds[] = {
        {"L", "Local"}, {"N", "Net"}, {"A", "Account"}, {"T", "Tourney"}, {"#", "#"}};
    for (const auto& [letter, name] : kinds) {
        EXPECT_EQ(HistoryKindName(letter), name);
    }
    SetLanguageIndex(kRussian);
    EXPECT_EQ(HistoryKindName("T"), "Турнир");
    // Reset so that the Russian setting does not carry into the tests that run after this one.
    SetLanguageIndex(kEnglish);
}

using HistoryRecords = TempFolderTest;

TEST_F(HistoryRecords, OnlyFromAFileThatPassesItsCheck) {
    // The fixture writes the club files. The first history file reads back as the fixture's lines,
    // while the damaged file and file 5 both give no result.
    fixture::WriteClubFixture(folder());
    const auto first = ReadHistoryRecords(folder(), 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, fixture::HistoryLines(1, fixture::kHistoryRecords[0]));
    EXPECT_FALSE(ReadHistoryRecords(folder(), fixture::kDamagedHistoryFile));
    EXPECT_FALSE(ReadHistoryRecords(folder(), 5));
}

}  // namespace
}  // namespace falbrin::records
