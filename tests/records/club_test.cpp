/*
 * Tests the club profile's member and top-ten lines: signing in, removing a line with the lines
 * below moving up, filing a line by rating, entering the top ten, and the file functions that
 * rewrite Falbrin.clb. The in-memory tests build a ProfileFile with ClubOf and read it back
 * through NamesOf, where "-" marks a free slot. ClubFileTest writes the profile to a temp folder
 * first. It checks that sums stay valid after a rewrite, that refused or out-of-range calls leave
 * the bytes and write time alone, and that a file whose sums don't match is never written.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/club.h"
#include "records/file_messages.h"
#include "records/fixed_fields.h"
#include "tests/records/profile_fixture.h"
#include "tests/records/temp_folder.h"

namespace falbrin::records {
namespace {

using Names = std::vector<std::string>;

TEST(MemberLine, SignInNeedsAFilledLine) {
    // Only a filled member line allows signing in; the empty member line and an empty string do
    // not.
    EXPECT_TRUE(CanSignIn(LineOf({"A", 5})));
    EXPECT_FALSE(CanSignIn(kEmptyMemberLine));
    EXPECT_FALSE(CanSignIn(""));
}

TEST(RemoveMemberLine, SlotsMoveUpAndOtherSlotsChangeNothing) {
    const ProfileFile club = ClubOf({{"A", 5}, {"B", 4}, {"C", 3}, {"D", 2}, {"E", 1}});
    struct Case {
        int slot;
        bool removed;
        Names names;
    };
    // Slots 1 to 5 are removed, the lines below move up and a free line fills the end. Slots 0, 6
    // and 7 return false and change nothing.
    const Case cases[] = {
        {1, true, {"B", "C", "D", "E", "-"}},  {3, true, {"A", "B", "D", "E", "-"}},
        {5, true, {"A", "B", "C", "D", "-"}},  {6, false, {"A", "B", "C", "D", "E"}},
        {7, false, {"A", "B", "C", "D", "E"}}, {0, false, {"A", "B", "C", "D", "E"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        // Each case gets its own copy, because RemoveMemberLine edits the file in place.
        ProfileFile file = club;
        EXPECT_EQ(RemoveMemberLine(file, c.slot), c.removed);
        EXPECT_EQ(NamesOf(file), c.names);
    }
}

TEST(FileMemberLine, ByRatingWithTheNewcomerAboveEqualRatings) {
    struct Case {
        const char* what;
        std::vector<MemberSpec> members;
        double rating;
        int slot;
        Names names;
    };
    // The newcomer goes above the first member whose rating is not above its own. With A 5, B 3, C
    // 1 and a rating of 3, it lands at slot 2 ahead of B. In a full club, a tie with the last
    // member takes slot 5 and drops E, while a rating below everyone returns 0 and leaves the club
    // as it was.
    const Case cases[] = {
        {"empty club", {}, -5, 1, {"N", "-", "-", "-", "-"}},
        {"tie stays below", {{"A", 5}, {"B", 3}, {"C", 1}}, 3, 2, {"A", "N", "B", "C", "-"}},
        {"below all, free slot", {{"A", 5}, {"B", 3}}, -1, 3, {"A", "B", "N", "-", "-"}},
        {"top", {{"A", 5}, {"B", 3}}, 9, 1, {"N", "A", "B", "-", "-"}},
        {"five, tie with the last",
         {{"A", 5}, {"B", 4}, {"C", 3}, {"D", 2}, {"E", 1}},
         1,
         5,
         {"A", "B", "C", "D", "N"}},
        {"five, below all",
         {{"A", 5}, {"B", 4}, {"C", 3}, {"D", 2}, {"E", 1}},
         0.5,
         0,
         {"A", "B", "C", "D", "E"}},
        {"negative ratings", {{"A", -1}, {"B", -2.5}}, -2, 2, {"A", "N", "B", "-", "-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProfileFile file = ClubOf(c.members);
        EXPECT_EQ(FileMemberLine(file, LineOf({"N", c.rating})), c.slot);
        EXPECT_EQ(NamesOf(file), c.names);
    }
}

TEST(EnterTopTen, AtTheFirstPlaceNotAboveTheScore) {
    const std::vector<long long> scores{900, 800, 700, 600, 500, 400, 300, 200, 100, 50};
    struct Case {
        long long score;
        int place;
    };
    // The place is the first one whose score is not above the new score. So 800 takes place 2, 650
    // lands at place 4 below 700, and 50 ties the tenth place and takes it. Scores of 49 and −10
    // return 0.
    const Case cases[] = {{1000, 1}, {800, 2}, {650, 4}, {50, 10}, {49, 0}, {-10, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        ProfileFile file = ClubOf({}, scores);
        EXPECT_EQ(EnterTopTen(file, LineOf({"New", 0, 20, c.score})), c.place);
        std::vector<long long> expected = scores;
        if (c.place > 0) {
            // The expected list is built by inserting at the place and dropping the old last
            // entry.
            expected.insert(expected.begin() + (c.place - 1), c.score);
            expected.pop_back();  // the old tenth is lost
        }
        for (int place = 1; place <= kTopTenPlaces; ++place) {
            EXPECT_EQ(NumberAt(file.topTen(place), kTopTenScoreColumn, kTopTenScoreWidth),
                      expected[static_cast<std::size_t>(place - 1)])
                << "place " << place;
        }
        if (c.place > 0) {
            EXPECT_EQ(file.topTen(c.place), FormatTopTenLine("New", c.score));
        }
    }
}

TEST(InsertMemberLine, CompletedSeriesEntersTheTopTenAndStartsAgain) {
    ProfileFile file = ClubOf({{"A", 5}}, {300, 200});
    // The completed series enters the top ten at place 2, below 300. The result reports 250, and
    // the member's series column is rewritten as a right-aligned 0. A rating of 7 files the line
    // above A at slot 1.
    const InsertResult done = InsertMemberLine(file, LineOf({"N", 7, 20, 250}), true);
    EXPECT_EQ(done.topTenPlace, 2);
    EXPECT_EQ(done.seriesScore, 250);
    EXPECT_EQ(done.slot, 1);
    EXPECT_EQ(NumberAt(file.member(1), kSeriesColumn, kSeriesWidth), 0);
    EXPECT_EQ(Columns(file.member(1), kSeriesColumn, kSeriesWidth), "     0");

    ProfileFile running = ClubOf({{"A", 5}}, {300, 200});
    // A series that is not complete makes no top-ten entry, keeps its score and leaves place 2
    // untouched.
    const InsertResult not_done = InsertMemberLine(running, LineOf({"N", 7, 19, 250}), false);
    EXPECT_EQ(not_done.topTenPlace, 0);
    EXPECT_EQ(NumberAt(running.member(1), kSeriesColumn, kSeriesWidth), 250);
    EXPECT_EQ(running.topTen(2), ClubOf({}, {300, 200}).topTen(2));
}

class ClubFileTest : public TempFolderTest {
  protected:
    std::filesystem::path Write(const ProfileFile& file) {
        const auto path = folder() / "Falbrin.clb";
        WriteAll(path, FormatProfile(file));
        return path;
    }
};

TEST_F(ClubFileTest, RemoveAndInsertRewriteWithValidSums) {
    const auto path = Write(ClubOf({{"A", 5}, {"B", 4}, {"C", 3}}));
    EXPECT_TRUE(RemoveMember(path, 2, true).written);
    // After B is removed, N with 4.5 files above C (3) at slot 2, and the sums stay valid after
    // both rewrites.
    const InsertResult inserted = InsertMember(LineOf({"N", 4.5}), path, false, true);
    EXPECT_TRUE(inserted.write.written);
    EXPECT_EQ(inserted.slot, 2);
    const std::string bytes = ReadAll(path);
    EXPECT_EQ(CheckProfileBytes(bytes, true), ProfileFault::kNone);
    EXPECT_EQ(NamesOf(ParseProfile(bytes)), (Names{"A", "N", "C", "-", "-"}));
}

TEST_F(ClubFileTest, SlotsBeyondTheClubAndForbiddenWritesLeaveTheFile) {
    const auto path = Write(ClubOf({{"A", 5}}));
    const std::string before = ReadAll(path);
    const auto time = std::filesystem::last_write_time(path);
    // Slots past the club fail without any message.
    for (const int slot : {6, 7, 8}) {
        const WriteResult r = RemoveMember(path, slot, true);
        EXPECT_FALSE(r.written);
        EXPECT_FALSE(r.hasMessage());
    }
    EXPECT_FALSE(RemoveMember(path, 1, false).written);
    // When writing is forbidden, the insert still reports the slot it would take, and neither the
    // bytes nor the write time change.
    const InsertResult forbidden = InsertMember(LineOf({"N", 9}), path, false, false);
    EXPECT_FALSE(forbidden.write.written);
    EXPECT_EQ(forbidden.slot, 1);
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_EQ(std::filesystem::last_write_time(path), time);
}

TEST_F(ClubFileTest, DamagedFileIsNeverOverwritten) {
    ProfileFile club = ClubOf({{"A", 5}});
    // Changing a byte without renewing the checksums makes the file fail its check.
    club.member(1)[0] = 'Z';  // edited without renewing the sums
    const auto path = Write(club);
    const std::string before = ReadAll(path);
    const InsertResult inserted = InsertMember(LineOf({"N", 9}), path, false, true);
    EXPECT_FALSE(inserted.write.written);
    EXPECT_EQ(inserted.write.message, game::Word("The incorrect file"));
    // Insert and remove both refuse the damaged file with the same message.
    EXPECT_EQ(RemoveMember(path, 1, true).message, game::Word("The incorrect file"));
    // The message names the file, quoted, with "!".
    EXPECT_EQ(WriteMessage(inserted.write), "The incorrect file \"" + path.string() + "\"!");
    EXPECT_EQ(ReadAll(path), before);
}

TEST_F(ClubFileTest, ReadPasswordOfAMember) {
    ProfileFile club = ClubOf({});
    club.member(1) = LineOf({"A", 1}, "abc");
    // The sums are renewed after the direct edit, so the file reads as valid.
    RenewProfileChecksums(club);
    const auto path = Write(club);
    // The password comes back padded to five characters. A free slot, a slot past the club and a
    // missing file all give nullopt.
    EXPECT_EQ(ReadPassword(1, path), "abc  ");
    EXPECT_EQ(ReadPassword(2, path), std::nullopt);  // a free slot
    EXPECT_EQ(ReadPassword(6, path), std::nullopt);
    EXPECT_EQ(ReadPassword(1, folder() / "none.clb"), std::nullopt);
}

}  // namespace
}  // namespace falbrin::records
