// The user file "ZibUser.zib": written and read back, and refused when it is not one.
#include <gtest/gtest.h>

#include "common/cp1251.h"
#include "common/scrambler.h"
#include "records/user_file.h"

namespace falbrin::records {
namespace {

TEST(UserFile, WrittenAndReadBack) {
    const UserFileAccount account{ToCp1251("Борис"), "p@ss-1"};
    const std::string bytes = FormatUserFile(account);
    // Three lines, the password only in scrambled form.
    EXPECT_EQ(bytes.rfind("Zib User File\r\n", 0), 0U);
    EXPECT_EQ(bytes.find("p@ss-1"), std::string::npos);
    const auto read = ParseUserFile(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->nick, account.nick);
    EXPECT_EQ(read->password, "p@ss-1");
}

TEST(UserFile, ThePasswordLosesBlanksHashesAndDollars) {
    const auto read = ParseUserFile(FormatUserFile({"Anna", "a b#c$d"}));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->password, "a-b-c-d");
}

TEST(UserFile, RefusesWhatIsNoUserFile) {
    const std::string password = Scramble("secret");
    const std::string cases[] = {
        "",
        "Zib User File\r\nAnna\r\n",                      // no password line
        "Zib user file\r\nAnna\r\n" + password + "\r\n",  // another first line
        "Zib User File\r\n\r\n" + password + "\r\n",      // no nick
        "Zib User File\r\nAnna\r\nnot scrambled!\r\n",    // a password that does not unscramble
        "Zib User File\r\nAnna\r\n\r\n",                  // an empty password
        "Zib User File\r\nAnnaAnnaAnnaA\r\n" + password,  // a nick of 13
        "Zib User File\r\nAnna\r\n" + Scramble("1234567890123"),  // a password of 13
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes);
        EXPECT_FALSE(ParseUserFile(bytes));
    }
    // Lone LF endings and a last line without one are lines too.
    EXPECT_TRUE(ParseUserFile("Zib User File\nAnna\n" + password));
}

TEST(UserFile, LivesAboveTheProgramFolder) {
    EXPECT_EQ(UserFilePath("/games/Falbrin/"), std::filesystem::path("/games/ZibUser.zib"));
    EXPECT_EQ(UserFilePath("/games/Falbrin"), std::filesystem::path("/games/ZibUser.zib"));
}

}  // namespace
}  // namespace falbrin::records
