#include <gtest/gtest.h>

#include <string>

#include "common/word_table.h"
#include "records/club_list.h"
#include "tests/records/profile_fixture.h"

namespace falbrin::records {
namespace {

// A font of 10 pixels per byte of UTF-8: a member text of 37 characters is 370 pixels wide.
int TenPerByte(std::string_view utf8) {
    return static_cast<int>(utf8.size()) * 10;
}
int Narrow(std::string_view) {
    return 0;
}

TEST(ClubList, ViewsAndFreeLines) {
    SetLanguageIndex(kEnglish);
    const ProfileFile file = ClubOf({{"Anna", 12.347, 47, -120}, {"Bob", -3.5, 3, 40}}, {500});
    const ClubList one = BuildClubList(file, 1, Narrow);
    EXPECT_EQ(one.heading, " The members of club    Games    Score ");
    EXPECT_EQ(one.members[0], "Anna                      7      -120");
    EXPECT_EQ(one.members[1], "Bob                       3        40");
    EXPECT_EQ(one.members[2], "####################    ###    ######");
    EXPECT_EQ(one.topThree[0], "Top1                     500");
    EXPECT_EQ(one.topThree[1], "####################       0");

    const ClubList two = BuildClubList(file, 2, Narrow);
    EXPECT_EQ(two.heading, " The members of club    Games   Rating ");
    EXPECT_EQ(two.members[0], "Anna                       47   12,35");
    EXPECT_EQ(two.members[1], "Bob                         3   -3,50");
    EXPECT_EQ(two.members[2], "####################  #######  ######");
}

TEST(ClubList, TheSignedInAccountIsShownAsAMember) {
    // Kon 47 is game 7 of the third series; a Cyrillic nick is measured in UTF-8 like a member's.
    const Member account{"Anna", 2.3456, 47, 180, {}};
    EXPECT_EQ(AccountMemberText(account, 1, Narrow), "Anna                      7       180");
    EXPECT_EQ(AccountMemberText(account, 2, Narrow), "Anna                       47    2,35");
    const Member russian{"\xC0\xED\xED\xE0", -1.5, 3, -40, {}};  // "Анна" in Windows-1251
    EXPECT_EQ(AccountMemberText(russian, 2, Narrow), "Анна                        3   -1,50");
    // An account's rating and score may be wider than a member line's fields.
    const Member loser{"Anna", -653.95, 21, -1654, {}};
    EXPECT_EQ(AccountMemberText(loser, 1, Narrow), "Anna                      1     -1654");
    EXPECT_EQ(AccountMemberText(loser, 2, Narrow), "Anna                       21  -653,95");
    // Too wide for the button: shortened from the end of the name like a member's (here only
    // one of the padding blanks goes, so no "...").
    const Member wide{"Abcdefghijkl", 0, 0, 0, {}};
    EXPECT_EQ(AccountMemberText(wide, 1, TenPerByte),
              "Abcdefghijkl" + std::string(7, ' ') + "      0         0");
}

TEST(ClubList, HeadingFollowsTheViewAndModeSwitchesIt) {
    SetLanguageIndex(kEnglish);
    EXPECT_EQ(ClubHeading(1), " The members of club    Games    Score ");
    EXPECT_EQ(ClubHeading(2), " The members of club    Games   Rating ");
    EXPECT_EQ(ClubHeading(0), ClubHeading(1));  // a view out of range reads as view 1
    EXPECT_EQ(NextClubView(1), 2);
    EXPECT_EQ(NextClubView(2), 1);
    EXPECT_EQ(NextClubView(7), 2);
    SetLanguageIndex(1);
    EXPECT_EQ(ClubHeading(2), " Члены клуба             Игры  Рейтинг ");
    SetLanguageIndex(kEnglish);
}

TEST(ClubList, LongNamesAreShortenedWithAnEllipsis) {
    struct Case {
        std::string name;
        int limit;
        std::string shown;
    };
    // The rest of the text is 17 characters; the limit counts 10 pixels per character.
    const std::string rest = "    ###    ######";
    const Case cases[] = {
        {"Abcdefghijklmnopqrst", 361, "Abcdefghijklmnop..." + rest},   // one character removed
        {"Anna                ", 361, "Anna               " + rest},   // only blanks removed
        {"Abcdefghijklmnopqrst", 371, "Abcdefghijklmnopqrst" + rest},  // fits
        {"Abcdefghijklmnopqrst", 100, "A..." + rest},                  // never below 4
        {"Abcdefghijklmnop    ", 321, "Abcdefghijkl..." + rest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " " + std::to_string(c.limit));
        EXPECT_EQ(FitName(c.name, rest, c.limit, TenPerByte), c.shown);
    }
}

}  // namespace
}  // namespace falbrin::records
