/*
 * Tests the club profile codec and the checks built on it. Member lines put name, rating, games,
 * series and password code in fixed columns. Passwords are encoded digit by digit and matched
 * after blank padding. A whole profile is judged by its checksums, its marker line and its shape.
 * ClubOf builds valid profiles with renewed checksums, so each test changes one thing and reads
 * which fault is reported. The later tests write real files into a temporary folder and check the
 * verdicts, messages and startup flags that VerifyProfileFile and CheckProfilesAtStartup derive
 * from them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "records/club.h"
#include "records/file_marker.h"
#include "records/profile_check.h"
#include "records/profile_file.h"
#include "records/profile_lines.h"
#include "records/text_lines.h"
#include "tests/records/profile_fixture.h"
#include "tests/records/temp_folder.h"

namespace falbrin::records {
namespace {

// The fields abut with no separator. The name is padded to 20 columns and the rating is
// right-aligned in 10 columns with a comma and six decimals. Games and series take 7 columns each,
// then the password code follows. A 20-character name leaves only the rating's leading blank
// between name and number, and 1234567 fills its field so the games count touches the rating.
// 12.3456789 rounds to 12,345679.
TEST(MemberLine, Layout) {
    struct Case {
        Member member;
        std::string line;
    };
    const std::string pw = EncodePassword("abc");
    const Case cases[] = {
        {{"Anna", 0, 0, 0, pw}, "Anna                  0,000000      0      0" + pw},
        {{"Bob", -3.25, 17, -140, pw}, "Bob                  -3,250000     17   -140" + pw},
        {{"Twenty-one-char-name", 99.99, 1234567, 123456, pw},
         "Twenty-one-char-name 99,9900001234567 123456" + pw},
        {{"X", 12.3456789, 3, 5, pw}, "X                    12,345679      3      5" + pw},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member.name);
        const std::string line = FormatMemberLine(c.member);
        EXPECT_EQ(line, c.line);
        EXPECT_EQ(line.size(), kMemberLineWidth);
        EXPECT_FALSE(IsEmptyMemberLine(line));
        // Reading the rating back from the text may differ from the double by at most half a unit
        // of the sixth decimal, since the field keeps only six.
        EXPECT_NEAR(*RatingOfLine(line), c.member.rating, 5e-7);
    }
    EXPECT_TRUE(IsEmptyMemberLine(kEmptyMemberLine));
    EXPECT_EQ(kEmptyMemberLine.size(), kMemberLineWidth);
}

// The limit is ±99.99. A positive rating keeps a leading blank where a negative one has its sign,
// so both limits format to the same 10-column width.
TEST(MemberLine, RatingIsLimitedAfterRounding) {
    EXPECT_EQ(LimitRating(150), 99.99);
    EXPECT_EQ(LimitRating(-150), -99.99);
    EXPECT_EQ(LimitRating(99.9900004), 99.99);
    EXPECT_EQ(FormatRatingField(LimitRating(150)), " 99,990000");
    EXPECT_EQ(FormatRatingField(LimitRating(-1e9)), "-99,990000");
}

// Each of the 256 byte values, repeated five times, must encode to kPasswordCodeWidth digits and
// decode to the same five bytes. Five bytes at three digits each give the 15-character code used
// below.
TEST(PasswordCode, EveryByteGivesThreeDigitsAndComesBack) {
    for (int b = 0; b < 256; ++b) {
        const std::string password(5, static_cast<char>(b));
        const std::string code = EncodePassword(password);
        ASSERT_EQ(code.size(), kPasswordCodeWidth) << b;
        EXPECT_EQ(DecodePassword(code), password) << b;
    }
}

// Stored and typed passwords are both taken as five characters padded with blanks. So "abc"
// matches "abc  ", and an empty password matches any run of blanks up to five. Case counts, and an
// extra or missing letter fails.
TEST(PasswordCode, ShortPasswordsArePaddedWithBlanks) {
    struct Case {
        std::string stored, typed;
        bool matches;
    };
    const Case cases[] = {
        {"abc", "abc", true},   {"abc", "abc  ", true},   {"abc", "ab", false},
        {"abc", "abcd", false}, {"", "", true},           {"", "     ", true},
        {"", " ", true},        {"abcde", "abcde", true}, {"ABC", "abc", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored + "/" + c.typed);
        EXPECT_EQ(PasswordMatches(c.typed, EncodePassword(c.stored)), c.matches);
    }
    // Decoding gives the padded form, not the text as typed.
    EXPECT_EQ(DecodePassword(EncodePassword("abc")), "abc  ");
    // A code that is not all digits does not decode.
    EXPECT_EQ(DecodePassword(std::string(15, '#')), std::nullopt);
    EXPECT_EQ(DecodePassword("999999999999999"), std::nullopt);  // 999 - offset is no byte
}

// FALBRIN_RECORDS_DATA is a macro naming the folder of expected files. A fresh profile must match
// fresh.clb byte for byte and also pass the shape test.
TEST(ProfileFile, FreshFileBytes) {
    const std::filesystem::path golden = std::filesystem::path(FALBRIN_RECORDS_DATA) / "fresh.clb";
    EXPECT_EQ(FormatProfile(FreshProfile("idd")), ReadAll(golden));
    EXPECT_TRUE(HasProfileShape(FormatProfile(FreshProfile("idd"))));
}

TEST(ProfileFile, ChangingAnyGuardedByteFailsTheCheck) {
    const ProfileFile club = ClubOf({{"Anna", 12.5}, {"Bob", 3}}, {400, 100});
    ASSERT_EQ(CheckProfileContent(club), ProfileFault::kNone);
    for (int line = 1; line <= kMarkerLine; ++line) {
        for (std::size_t column = 0; column < club.line(line).size(); ++column) {
            ProfileFile changed = club;
            changed.line(line)[column] ^= 0x01;
            ASSERT_NE(CheckProfileContent(changed), ProfileFault::kNone)
                << "line " << line << " column " << column + 1;
        }
    }
}

// Each case is checked twice, once with the shape test and once without. Without it, an extra line
// passes and a short member line falls through to the checksum. The marker cases renew the
// checksums after the damage and still fail, so the marker is judged apart from the sums.
TEST(ProfileFile, SumsMarkerAndShape) {
    const ProfileFile club = ClubOf({{"Anna", 12.5}});
    const std::string bytes = FormatProfile(club);
    struct Case {
        const char* what;
        std::string bytes;
        ProfileFault with_shape, without_shape;
    };
    ProfileFile bad_marker = club;
    bad_marker.line(kMarkerLine)[0] = '#';
    RenewProfileChecksums(bad_marker);
    ProfileFile bad_brace = club;
    bad_brace.line(kMarkerLine)[1] = ']';
    RenewProfileChecksums(bad_brace);
    ProfileFile letters = club;
    // Puts a letter into the characters at 10 to 15 of the control line, which the case list names
    // as a sum. The result is a checksum fault rather than a parse failure.
    letters.line(kControlLine).replace(10, 6, "00x000");
    std::vector<std::string> lines(club.lines.begin(), club.lines.end());
    lines.push_back("extra");
    std::vector<std::string> short_member(club.lines.begin(), club.lines.end());
    short_member[0].pop_back();
    const Case cases[] = {
        {"valid", bytes, ProfileFault::kNone, ProfileFault::kNone},
        {"marker byte", FormatProfile(bad_marker), ProfileFault::kMarker, ProfileFault::kMarker},
        {"marker brace", FormatProfile(bad_brace), ProfileFault::kMarker, ProfileFault::kMarker},
        {"sum not a number", FormatProfile(letters), ProfileFault::kChecksum,
         ProfileFault::kChecksum},
        {"18 lines", JoinLines(lines), ProfileFault::kShape, ProfileFault::kNone},
        {"short member line", JoinLines(short_member), ProfileFault::kShape,
         ProfileFault::kChecksum},
        {"LF line ends",
         [&] {
             // The same lines joined with bare LF ends must be accepted both with and without the
             // shape test.
             std::string lf;
             for (const std::string& l : club.lines) {
                 lf += l + "\n";
             }
             return lf;
         }(),
         ProfileFault::kNone, ProfileFault::kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CheckProfileBytes(c.bytes, true), c.with_shape);
        EXPECT_EQ(CheckProfileBytes(c.bytes, false), c.without_shape);
    }
    // The char is cast to unsigned char because the marker's first byte is above 127 and a plain
    // char may be signed.
    EXPECT_EQ(static_cast<unsigned char>(club.line(kMarkerLine)[0]), 138);
}

// The first character of the control line is the Russian flag ('1' asks for it), and the
// distribution code sits at columns 6 to 8 between '#' fillers. Renewing the checksums after
// setting the flag keeps the line at kControlLineWidth.
TEST(ProfileFile, ControlLineFlags) {
    ProfileFile club = FreshProfile("abc");
    EXPECT_EQ(DistributionCode(club), "abc");
    EXPECT_FALSE(AsksForRussian(club));
    club.line(kControlLine)[0] = '1';
    EXPECT_TRUE(AsksForRussian(club));
    RenewProfileChecksums(club);
    EXPECT_EQ(club.line(kControlLine).size(), kControlLineWidth);
    EXPECT_EQ(club.line(kControlLine).substr(0, 10), "1#####abc#");
}

class ProfileCheckTest : public TempFolderTest {};

// Walks one file through four states: missing, valid, a member byte changed without renewing sums,
// and a wrong shape. Missing and invalid end the program with a message naming the file. The flags
// are still read from a file whose shape is right, as the invalid case shows. A wrong shape gives
// no message here and does not end the program.
TEST_F(ProfileCheckTest, VerdictsAndMessages) {
    const auto clb = folder() / "Falbrin.clb";
    ProfileCheck check = VerifyProfileFile(clb, true);
    EXPECT_EQ(check.verdict, ProfileVerdict::kMissing);
    EXPECT_TRUE(check.endsProgram());
    EXPECT_EQ(ProfileErrorMessage(check, clb), "Can`t find the file \"" + clb.string() + "\"!");

    ProfileFile club = ClubOf({{"Anna", 1}});
    club.line(kControlLine)[0] = '1';
    RenewProfileChecksums(club);
    WriteAll(clb, FormatProfile(club));
    check = VerifyProfileFile(clb, true);
    EXPECT_TRUE(check.valid());
    EXPECT_TRUE(check.russian);
    EXPECT_EQ(check.distribution, "idd");
    EXPECT_FALSE(check.badAttributes);

    club.member(1)[0] = 'B';
    WriteAll(clb, FormatProfile(club));
    check = VerifyProfileFile(clb, true);
    EXPECT_EQ(check.verdict, ProfileVerdict::kInvalid);
    EXPECT_TRUE(check.endsProgram());
    EXPECT_TRUE(check.russian);  // the shape is right
    EXPECT_EQ(ProfileErrorMessage(check, clb), "The incorrect file \"" + clb.string() + "\"!");

    WriteAll(clb, "short\r\n");
    check = VerifyProfileFile(clb, true);
    EXPECT_EQ(check.verdict, ProfileVerdict::kWrongShape);
    EXPECT_FALSE(check.endsProgram());
    EXPECT_EQ(ProfileErrorMessage(check, clb), "");
}

// With both profiles fresh, nothing is refused and each file gets its own report.
TEST_F(ProfileCheckTest, StartupFlags) {
    const std::string fresh = FormatProfile(FreshProfile("idd"));
    const auto clb = folder() / "Falbrin.clb";
    const auto net = folder() / "Falbrin.net";
    WriteAll(clb, fresh);
    WriteAll(net, fresh);
    ProfileStartup startup = CheckProfilesAtStartup(folder());
    EXPECT_FALSE(startup.endProgram);
    EXPECT_TRUE(startup.mayRewriteProfiles);
    EXPECT_TRUE(startup.maySaveSettings);
    EXPECT_TRUE(startup.messages.empty());
    EXPECT_EQ(startup.reports.size(), 2u);

    // A wrongly shaped club file (cut short, or a line too many): the run writes neither
    // profiles nor settings, and one notice names the file and says so.
    for (const std::string& damaged :
         {fresh + "one line too many\r\n", fresh.substr(0, fresh.size() / 2)}) {
        // Both a line too many and a file cut in half are handled the same way. The run keeps
        // going but forbids rewriting profiles and saving settings, gives one notice, and leaves
        // the damaged bytes untouched.
        WriteAll(clb, damaged);
        startup = CheckProfilesAtStartup(folder());
        EXPECT_FALSE(startup.endProgram);
        EXPECT_FALSE(startup.mayRewriteProfiles);
        EXPECT_FALSE(startup.maySaveSettings);
        ASSERT_EQ(startup.messages.size(), 1u);
        EXPECT_EQ(startup.messages[0], "The incorrect file \"" + clb.string() +
                                           "\"!\nResults of games cannot be added to it in "
                                           "this run.");
        EXPECT_EQ(ReadAll(clb), damaged);
    }

    // A missing club file ends the program before the network file is looked at.
    std::filesystem::remove(clb);
    // A missing club file ends the program, and only one report is made because the network file
    // is not looked at.
    startup = CheckProfilesAtStartup(folder());
    EXPECT_TRUE(startup.endProgram);
    EXPECT_FALSE(startup.maySaveSettings);
    EXPECT_EQ(startup.reports.size(), 1u);
    ASSERT_EQ(startup.messages.size(), 1u);

    // A read-only network file: a warning, play goes on, no profile is rewritten.
    WriteAll(clb, fresh);
    // Only the owner's write bit is removed from the network file. Reading still works, so the
    // file counts as present with wrong attributes.
    std::filesystem::permissions(net, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    startup = CheckProfilesAtStartup(folder());
    EXPECT_FALSE(startup.endProgram);
    EXPECT_FALSE(startup.mayRewriteProfiles);
    EXPECT_TRUE(startup.maySaveSettings);
    ASSERT_EQ(startup.messages.size(), 1u);
    EXPECT_EQ(startup.messages[0], "The file \"" + net.string() +
                                       "\" has incorrect attributes!\nThe work of the program "
                                       "will be incorrect!");
}

}  // namespace
}  // namespace falbrin::records
