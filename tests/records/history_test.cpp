/*
 * Checks the game history. FormatRecordLine lays one game out as a fixed-width line carrying its
 * own position sums, FormatHistory adds a terminator and a totals line, and ScanHistory checks a
 * file's bytes back. On disk, AddHistoryEntry picks a numbered file under the History folder. It
 * starts a new file after 840 records or where a number is missing, and sets a damaged file aside.
 * ListHistoryFiles and CheckHistoryFile read those files back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/history_files.h"
#include "records/text_lines.h"
#include "tests/records/temp_folder.h"

namespace falbrin::records {
namespace {

// Hour 9, minute 5 and a date string that the line uses as given.
const HistoryStamp kStamp{9, 5, "05.03.2026"};

HistoryEntry Entry(std::string players = "Anna", long long result = 120) {
    HistoryEntry e;
    e.players = std::move(players);
    e.result = result;
    e.rating = 6;
    return e;
}

// A valid history file of n records.
std::string HistoryOf(int n) {
    // Every record is the same line, which is enough for counting records and for valid totals.
    return FormatHistory(
        std::vector<std::string>(static_cast<std::size_t>(n), FormatRecordLine(Entry(), kStamp)));
}

TEST(RecordLine, LayoutAndLineChecksum) {
    HistoryEntry e = Entry("Anna", -340);
    e.rating = -1.255;
    e.kind = GameKind::kNetwork;
    const std::string line = FormatRecordLine(e, kStamp);
    ASSERT_EQ(line.size(), kRecordLineWidth);
    // Columns are laid out as follows: time right-aligned in 5, date in 10, players in 51, a
    // 3-wide field, result in 10, and rating in 10 with a decimal comma. Then comes the kind
    // letter padded with '#' to 10, and from column 99 the line checksum as three 5-wide sums.
    EXPECT_EQ(line.substr(0, 99),
              " 9:05"
              "05.03.2026" +
                  std::string("Anna") + std::string(47, ' ') + "  1" + "      -340" + "     -1,25" +
                  "N#########");
    EXPECT_EQ(line.substr(99), LineChecksum(line));
    const PositionSums sums = LineSums(line);
    EXPECT_EQ(std::stoll(line.substr(99, 5)), sums.s1);
    EXPECT_EQ(std::stoll(line.substr(104, 5)), sums.s2);
    EXPECT_EQ(std::stoll(line.substr(109, 5)), sums.s3);
    // Splitting gives back trimmed fields, so the padded time loses its leading space.
    const HistoryRecord r = SplitRecordLine(line);
    EXPECT_EQ(r.time, "9:05");
    EXPECT_EQ(r.players, "Anna");
    EXPECT_EQ(r.result, "-340");
    EXPECT_EQ(r.rating, "-1,25");
    EXPECT_EQ(r.kind, "N");
}

// A game against the strong computer player carries "S" after the kind letter, in a column that
// was filler; the classic computer's line is as it always was, and both pass the file check.
TEST(RecordLine, TheStrongOpponentIsMarkedAfterTheKindLetter) {
    HistoryEntry strong = Entry();
    strong.strongOpponent = true;
    HistoryEntry classic = Entry();
    const std::string strongLine = FormatRecordLine(strong, kStamp);
    const std::string classicLine = FormatRecordLine(classic, kStamp);
    // Column 89 holds the kind letter and column 90 the S, so the kind field still reads L.
    EXPECT_EQ(strongLine.substr(89, 10), "LS########");
    EXPECT_EQ(classicLine.substr(89, 10), "L#########");
    EXPECT_EQ(strongLine.substr(99), LineChecksum(strongLine));
    EXPECT_TRUE(SplitRecordLine(strongLine).strongOpponent);
    EXPECT_FALSE(SplitRecordLine(classicLine).strongOpponent);
    EXPECT_EQ(SplitRecordLine(strongLine).kind, "L");
    EXPECT_TRUE(ScanHistory(FormatHistory({classicLine, strongLine})).valid());
}

TEST(RecordLine, FieldsAreCutAndPadded) {
    struct Case {
        GameKind kind;
        std::string date;
        std::string players;
        double rating;
        std::string date_field, players_field, rating_field;
        char letter;
    };
    const std::string sixty(60, 'p');
    // Dates are right-aligned and cut to 10, players are cut to 51, and each CR and LF becomes a
    // space; 0.004 shows as 0,00. The kind letters are L for computer, A for account and T for
    // online server, with N for network shown above.
    const Case cases[] = {
        {GameKind::kComputer, "5/3/26", "PC", 0, "    5/3/26", "PC", "      0,00", 'L'},
        {GameKind::kAccount, "2026-03-05 Thu", sixty, 1500, "2026-03-05", std::string(51, 'p'),
         "   1500,00", 'A'},
        {GameKind::kOnlineServer, "", "a\r\nb", 0.004, "          ", "a  b", "      0,00", 'T'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.players);
        HistoryEntry e = Entry(c.players);
        e.kind = c.kind;
        e.rating = c.rating;
        const std::string line = FormatRecordLine(e, HistoryStamp{23, 59, c.date});
        ASSERT_EQ(line.size(), kRecordLineWidth);
        EXPECT_EQ(line.substr(0, 5), "23:59");
        EXPECT_EQ(line.substr(5, 10), c.date_field);
        EXPECT_EQ(line.substr(15, 51).substr(0, c.players_field.size()), c.players_field);
        EXPECT_EQ(line.substr(79, 10), c.rating_field);
        EXPECT_EQ(line[89], c.letter);
    }
}

TEST(RecordLine, SeatNamesFromTheHighestSeat) {
    // Names are trimmed and joined in reverse seat order with slashes; two 30-character names
    // joined this way are cut to 51.
    EXPECT_EQ(JoinSeatNames({"Ann   ", "Bob", "Cyd  "}), "Cyd/Bob/Ann");
    EXPECT_EQ(JoinSeatNames({std::string(30, 'a'), std::string(30, 'b')}).size(), 51u);
}

TEST(HistoryFile, TerminatorAndTotalsGolden) {
    const std::string golden =
        ReadAll(std::filesystem::path(FALBRIN_RECORDS_DATA) / "two-games.hst");
    std::vector<std::string> records{FormatRecordLine(Entry("Anna", 120), kStamp),
                                     FormatRecordLine(Entry("Bob", -40), kStamp)};
    EXPECT_EQ(FormatHistory(records), golden);
    const std::vector<std::string> lines = SplitLines(golden);
    ASSERT_EQ(lines.size(), 4u);
    // Two records give four lines: the two records, a terminator line as wide as a record, and a
    // 30-character totals line.
    EXPECT_EQ(lines[2].substr(0, 3), "$\x8A}");
    EXPECT_EQ(lines[2].size(), kRecordLineWidth);
    EXPECT_EQ(lines[3].size(), 30u);
}

TEST(HistoryFile, Check) {
    const std::string valid = HistoryOf(3);
    std::vector<std::string> lines = SplitLines(valid);
    struct Case {
        const char* what;
        std::string bytes;
        HistoryFault fault;
        std::size_t records;
    };
    // Each edit works on a fresh copy of the valid file's lines, so the cases do not affect each
    // other.
    const auto edit = [&](auto change) {
        std::vector<std::string> copy = lines;
        change(copy);
        return JoinLines(copy);
    };
    // A changed character inside a record breaks the totals, while a change at column 110 in the
    // checksum columns alone is accepted. A short line stops the scan after the one record before
    // it. Text after the totals is ignored, and empty input has no terminator.
    const Case cases[] = {
        {"valid", valid, HistoryFault::kNone, 3},
        {"empty file, zero records", FormatHistory({}), HistoryFault::kNone, 0},
        {"changed character", edit([](auto& l) { l[1][20] = 'X'; }), HistoryFault::kTotals, 3},
        {"changed line checksum only", edit([](auto& l) { l[1][110] = 'X'; }), HistoryFault::kNone,
         3},
        {"short line", edit([](auto& l) { l[1].pop_back(); }), HistoryFault::kShortLine, 1},
        {"no terminator", edit([](auto& l) { l.resize(3); }), HistoryFault::kNoTerminator, 3},
        {"no totals", edit([](auto& l) { l.pop_back(); }), HistoryFault::kTotals, 3},
        {"short totals", edit([](auto& l) { l.back().pop_back(); }), HistoryFault::kTotals, 3},
        {"lines after the totals", valid + "anything\r\n", HistoryFault::kNone, 3},
        {"nothing", "", HistoryFault::kNoTerminator, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HistoryScan scan = ScanHistory(c.bytes);
        EXPECT_EQ(scan.fault, c.fault);
        EXPECT_EQ(scan.records.size(), c.records);
    }
}

class HistoryFilesTest : public TempFolderTest {
  protected:
    // The folder is created here because these tests write files directly rather than through
    // AddHistoryEntry.
    void WriteFile(int number, const std::string& bytes) {
        std::filesystem::create_directories(folder() / "History");
        WriteAll(HistoryFilePath(folder(), number), bytes);
    }
    int Records(int number) { return CheckHistoryFile(folder(), number).records; }
};

TEST_F(HistoryFilesTest, FirstGameCreatesTheFolderAndFileOne) {
    // The file number is padded to four digits.
    EXPECT_EQ(HistoryFilePath(folder(), 1), folder() / "History" / "Falbrin_I0001.hst");
    EXPECT_EQ(HistoryFilePath(folder(), 9999).filename(), "Falbrin_I9999.hst");
    // Before any game the first file is absent, so it is not valid.
    EXPECT_FALSE(CheckHistoryFile(folder(), 1).valid());
    const AddHistoryResult r = AddHistoryEntry(folder(), Entry(), kStamp);
    EXPECT_TRUE(r.write.written);
    EXPECT_EQ(r.number, 1);
    const HistoryFileCheck check = CheckHistoryFile(folder(), 1);
    EXPECT_TRUE(check.valid());
    EXPECT_EQ(check.records, 1);
    EXPECT_TRUE(check.modified.has_value());
    // The second game goes into the same file while that file has room.
    EXPECT_EQ(AddHistoryEntry(folder(), Entry("Bob"), kStamp).number, 1);
    EXPECT_EQ(Records(1), 2);
}

TEST_F(HistoryFilesTest, The840thGameStaysAndThe841stGoesToTheNextFile) {
    // A file holds 840 records: the 840th game still goes into file 1, and the 841st starts file
    // 2, leaving file 1 at 840.
    WriteFile(1, HistoryOf(839));
    EXPECT_EQ(AddHistoryEntry(folder(), Entry(), kStamp).number, 1);
    EXPECT_EQ(Records(1), 840);
    EXPECT_EQ(AddHistoryEntry(folder(), Entry(), kStamp).number, 2);
    EXPECT_EQ(Records(1), 840);
    EXPECT_EQ(Records(2), 1);
}

TEST_F(HistoryFilesTest, MissingFileInTheMiddleIsWrittenAnew) {
    WriteFile(1, HistoryOf(840));
    WriteFile(3, HistoryOf(5));
    // The gap at number 2 is filled, and file 3 is left as it was.
    EXPECT_EQ(AddHistoryEntry(folder(), Entry(), kStamp).number, 2);
    EXPECT_EQ(Records(2), 1);
    EXPECT_EQ(Records(3), 5);
}

TEST_F(HistoryFilesTest, ListStopsAtTheFirstMissingFile) {
    // A missing folder gives an empty list; with file 2 missing, file 3 is not listed.
    EXPECT_TRUE(ListHistoryFiles(folder()).empty());
    WriteFile(1, HistoryOf(840));
    WriteFile(3, HistoryOf(5));
    const auto listed = ListHistoryFiles(folder());
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].number, 1);
    EXPECT_TRUE(listed[0].modified.has_value());
}

TEST_F(HistoryFilesTest, DamagedFileIsKeptAsideAndItsNumberStartsAgain) {
    WriteFile(1, HistoryOf(840));
    std::string damaged = HistoryOf(12);
    damaged[30] = 'X';
    WriteFile(2, damaged);
    WriteFile(3, HistoryOf(5));
    EXPECT_FALSE(CheckHistoryFile(folder(), 2).valid());
    // A damaged file ends the list in the same way a missing one does.
    ASSERT_EQ(ListHistoryFiles(folder()).size(), 1u);  // the window's list stops before it
    // The damaged bytes are moved to a .damaged file beside it, and number 2 starts again with one
    // record while file 3 is left alone.
    const AddHistoryResult r = AddHistoryEntry(folder(), Entry(), kStamp);
    EXPECT_EQ(r.number, 2);
    ASSERT_TRUE(r.keptDamaged.has_value());
    EXPECT_EQ(ReadAll(*r.keptDamaged), damaged);
    EXPECT_EQ(r.keptDamaged->filename(), "Falbrin_I0002.hst.damaged");
    EXPECT_EQ(Records(2), 1);
    EXPECT_EQ(Records(3), 5);
}

TEST_F(HistoryFilesTest, UnwritableFolderReportsTheMessage) {
    // A plain file named History blocks the folder, so nothing is written and the translated save
    // message is returned.
    WriteAll(folder() / "History", "a file where the folder should be");
    const AddHistoryResult r = AddHistoryEntry(folder(), Entry(), kStamp);
    EXPECT_FALSE(r.write.written);
    EXPECT_EQ(r.write.message, game::Word("Cann`t save history!"));
}

}  // namespace
}  // namespace falbrin::records
