// Where the account pictures are stored: the store's address, its choice, the pictures' names.
#include <gtest/gtest.h>

#include "client/picture_store.h"
#include "common/cp1251.h"

namespace falbrin::net {
namespace {

// A user name ends at its first ":", so "club" is the user, and the password keeps the later ":"
// as its own character.
TEST(PictureStoreAddress, ReadsAndRefusesAddresses) {
    const auto full = ReadFtpAddress("ftp://club:p@ss:w@ftp.example.org:2121/photos/jpg/");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->user, "club");
    EXPECT_EQ(full->password, "p@ss:w");  // the last "@" ends the password
    EXPECT_EQ(full->host, "ftp.example.org");
    EXPECT_EQ(full->port, 2121);
    // The folder loses the slashes at both ends, "/photos/jpg/" becoming "photos/jpg".
    // FtpFileAddress joins host, port, folder and file with single slashes and leaves user and
    // password out of the result.
    EXPECT_EQ(full->folder, "photos/jpg");
    EXPECT_EQ(FtpFileAddress(*full, "a.jpg"), "ftp://ftp.example.org:2121/photos/jpg/a.jpg");
    // With no ":" after the user and no port, the password comes back empty and the port is 21.
    // With no folder, the file name follows "host:21/" directly.
    const auto plain = ReadFtpAddress("ftp://anna@127.0.0.1");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->port, 21);
    EXPECT_EQ(plain->password, "");
    EXPECT_EQ(FtpFileAddress(*plain, "a.jpg"), "ftp://127.0.0.1:21/a.jpg");
    // Refused, in order: empty text, another scheme, no user part, an empty host, ports 0 and
    // 65536 outside 1..65535, a port that is not a number, a space in the user part, an empty
    // user, and an upper-case scheme.
    for (const char* bad : {"", "http://u:p@host/", "ftp://host/", "ftp://u:p@/x",
                            "ftp://u:p@host:0/", "ftp://u:p@host:65536/", "ftp://u:p@host:x/",
                            "ftp://u p:q@host/", "ftp://:p@host/", "FTP://u:p@host/"}) {
        EXPECT_FALSE(ReadFtpAddress(bad)) << bad;
    }
}

TEST(PictureStoreAddress, ExplicitThenEnvironmentThenBuiltIn) {
    // With neither source set, or with an empty environment value, the built-in store is chosen,
    // so an empty variable counts as unset.
    EXPECT_EQ(ChooseFtpStore(std::nullopt, std::nullopt).store, DefaultFtpStore());
    EXPECT_EQ(ChooseFtpStore(std::nullopt, "").store, DefaultFtpStore());
    EXPECT_EQ(ChooseFtpStore(std::nullopt, "ftp://e:x@env/").store->host, "env");
    // When both sources hold an address, the first argument wins over the environment value.
    EXPECT_EQ(ChooseFtpStore("ftp://c:x@cmd/", "ftp://e:x@env/").store->host, "cmd");
    // A wrong address is an error that does not repeat the password.
    const auto wrong = ChooseFtpStore(std::nullopt, "ftp:/u:secret@host");
    EXPECT_FALSE(wrong.store);
    // The error names the variable the bad address came from.
    EXPECT_NE(wrong.error.find("FALBRIN_FTP"), std::string::npos);
    EXPECT_EQ(wrong.error.find("secret"), std::string::npos);
}

TEST(PictureStoreNames, EveryNickGetsAPlainNameOfItsOwn) {
    EXPECT_EQ(PictureFileName("Anna-1"), "Anna-1.jpg");
    EXPECT_EQ(PictureFileName("Ann_a"), "Ann_5Fa.jpg");  // "_" is the escape, so it is escaped
    // Each byte outside letters, digits and "-" becomes "_" plus two upper-case hex digits: "."
    // gives _2E, "(" gives _28 and ")" gives _29.
    EXPECT_EQ(PictureFileName("Ann.(1)"), "Ann_2E_281_29.jpg");
    // Bytes of a nick in the single-byte code page are escaped in the same way, so the file name
    // stays ASCII.
    EXPECT_EQ(PictureFileName(ToCp1251("Ёж")), "_A8_E6.jpg");
    // Escaping "_" keeps names apart: "a_5F" gives "a_5F5F.jpg", while "a_" gives "a_5F.jpg".
    EXPECT_NE(PictureFileName("a_5F"), PictureFileName("a_"));
    // The address is the server base, then "/pictures/", then the file name.
    EXPECT_EQ(PictureAddress("http://127.0.0.1:25680", "a.jpg"),
              "http://127.0.0.1:25680/pictures/a.jpg");
}

}  // namespace
}  // namespace falbrin::net
