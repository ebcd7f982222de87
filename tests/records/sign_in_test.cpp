/*
 * Tests the sign-in rules as free functions checked against tables of cases. They cover what the
 * welcome dialog opens with for a member, a new player or a change of name. They also cover how a
 * password and its confirmation are checked, which texts the profile code page can store, and how
 * the network address and port are validated before a network game starts.
 */
#include <gtest/gtest.h>

#include <string>

#include "records/profile_lines.h"
#include "records/sign_in.h"

namespace falbrin::records {
namespace {

// Rating, games and series are fixed because only the name and the password code matter to these
// tests.
std::string MemberLine(std::string_view name, std::string_view password) {
    return FormatMemberLine(Member{std::string(name), 1.5, 10, 30, EncodePassword(password)});
}

// For a member the dialog shows the 20 name columns as stored, blanks included. The name cannot be
// edited and there is no confirmation field, so typing starts in the password.
TEST(WelcomeOpening, MemberShowsTheLineNameUnchangeableAndFocusesThePassword) {
    const WelcomeOpening o = OpenForMember(MemberLine("Anna", "rose"));
    EXPECT_EQ(o.name, "Anna                ");  // columns 1-20 as they stand
    EXPECT_FALSE(o.nameEditable);
    EXPECT_FALSE(o.confirmationEnabled);
    EXPECT_FALSE(o.focusOnName);
    // A name in Windows-1251 comes out as UTF-8.
    EXPECT_EQ(OpenForMember(MemberLine("\xCE\xEB\xFC\xE3\xE0", "")).name.substr(0, 10), "Ольга");
}

// A new player gets the last name trimmed on both sides. For a network game the limit is
// kNetworkNameLimit, counted in characters, and a name over it, like the ten-letter case, is
// replaced by "Mr.X". A 21-character name is shown whole for a local game.
TEST(WelcomeOpening, NewPlayerTakesTheLastNameTrimmedAndTheNetworkLimit) {
    struct Case {
        std::string last;
        bool network;
        std::string shown;
        std::size_t limit;
    };
    const Case cases[] = {
        {"  Boris  ", false, "Boris", kNameLimit},
        {"", false, "", kNameLimit},
        {"A rather long name 20", false, "A rather long name 20", kNameLimit},
        {"Ninechars", true, "Ninechars", kNetworkNameLimit},
        {"  Ninechars  ", true, "Ninechars", kNetworkNameLimit},
        {"Tencharsxx", true, "Mr.X", kNetworkNameLimit},
        // Nine Cyrillic letters are nine characters, not eighteen bytes.
        {"Анастасия", true, "Анастасия", kNetworkNameLimit},
    };
    for (const Case& c : cases) {
        const WelcomeOpening o = OpenForNewPlayer(c.last, c.network);
        EXPECT_EQ(o.name, c.shown) << c.last;
        EXPECT_EQ(o.nameLimit, c.limit) << c.last;
        EXPECT_TRUE(o.nameEditable);
        EXPECT_TRUE(o.confirmationEnabled);
        EXPECT_TRUE(o.focusOnName);
    }
}

// Only trailing blanks are removed, so a leading blank stays in the shown name.
TEST(WelcomeOpening, ChangeOfNameShowsTheCurrentNameWithoutTrailingBlanks) {
    const WelcomeOpening o = OpenForChangeName(" Anna               ", false);
    EXPECT_EQ(o.name, " Anna");
    EXPECT_TRUE(o.nameEditable);
    EXPECT_TRUE(o.confirmationEnabled);
    EXPECT_TRUE(o.focusOnName);
}

TEST(SignIn, EmptyNames) {
    EXPECT_TRUE(IsEmptyName(""));
    EXPECT_TRUE(IsEmptyName("   "));
    EXPECT_FALSE(IsEmptyName(" x "));
}

// A new player and a change of name compare the password with the confirmation. A member's typed
// password is compared with the stored one after padding to five blanks. A five-letter Cyrillic
// password matches five stored bytes while six letters do not, so length is counted in characters,
// not UTF-8 bytes. Nothing stored always refuses a member.
TEST(SignIn, PasswordChecks) {
    struct Case {
        WelcomeMode mode;
        std::string password;
        std::string confirmation;
        std::optional<std::string> stored;
        SignInFault fault;
    };
    const Case cases[] = {
        // A new player (and a change of name) types the same password twice.
        {WelcomeMode::kNewPlayer, "abc", "abc", std::nullopt, SignInFault::kNone},
        {WelcomeMode::kNewPlayer, "", "", std::nullopt, SignInFault::kNone},
        {WelcomeMode::kNewPlayer, "abc", "abd", std::nullopt, SignInFault::kPasswordsDiffer},
        {WelcomeMode::kChangeName, "abc", "", std::nullopt, SignInFault::kPasswordsDiffer},
        // A member's password is compared padded with blanks to 5 characters.
        {WelcomeMode::kMember, "abc", "", std::string("abc  "), SignInFault::kNone},
        {WelcomeMode::kMember, "", "", std::string("     "), SignInFault::kNone},
        {WelcomeMode::kMember, "ab", "", std::string("abc  "), SignInFault::kWrongPassword},
        {WelcomeMode::kMember, "ABC", "", std::string("abc  "), SignInFault::kWrongPassword},
        {WelcomeMode::kMember, "пароль", "", std::string("\xEF\xE0\xF0\xEE\xEB"),
         SignInFault::kWrongPassword},
        {WelcomeMode::kMember, "парол", "", std::string("\xEF\xE0\xF0\xEE\xEB"),
         SignInFault::kNone},
        // Nothing stored (no file, no member, a damaged code): refused.
        {WelcomeMode::kMember, "", "", std::nullopt, SignInFault::kWrongPassword},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckPasswords(c.mode, c.password, c.confirmation, c.stored), c.fault)
            << c.password << " / " << c.confirmation;
    }
}

TEST(SignIn, Messages) {
    EXPECT_EQ(SignInMessage(SignInFault::kEmptyName).english, "Incorrect name!");
    EXPECT_EQ(SignInMessage(SignInFault::kPasswordsDiffer).english,
              "The passwords do not coincide!");
    EXPECT_EQ(SignInMessage(SignInFault::kWrongPassword).english, "The incorrect password!");
    EXPECT_TRUE(SignInMessage(SignInFault::kNone).english.empty());
    EXPECT_EQ(NetworkMessage(NetworkFault::kAddress).english, "Incorrect IP-address!");
    EXPECT_EQ(NetworkMessage(NetworkFault::kPort).english, "Incorrect Port!");
}

// A '?' on its own is accepted, so a text is not refused just for containing one.
TEST(SignIn, OnlyTextsTheProfileCodePageStoresAreTaken) {
    EXPECT_TRUE(StorableInCp1251("Anna"));
    EXPECT_TRUE(StorableInCp1251("Ёжик №1 «ok»"));
    EXPECT_FALSE(StorableInCp1251("李雷"));
    EXPECT_FALSE(StorableInCp1251("Zoë ☺"));
    EXPECT_TRUE(StorableInCp1251("?"));
}

// The second argument allows dots. An empty field passes because it is only a typing filter, while
// a trailing blank fails.
TEST(NetworkFields, Typing) {
    EXPECT_TRUE(OnlyDigits("192.168.0.1", true));
    EXPECT_FALSE(OnlyDigits("192.168.0.1", false));
    EXPECT_TRUE(OnlyDigits("25666", false));
    EXPECT_TRUE(OnlyDigits("", false));
    EXPECT_FALSE(OnlyDigits("2566a", false));
    EXPECT_FALSE(OnlyDigits("1.2.3.4 ", true));
}

TEST(NetworkFields, DottedAddresses) {
    struct Case {
        std::string_view address;
        bool accepted;
    };
    const Case cases[] = {
        {"192.168.0.1", true},   {"999.999.999.999", true},
        {"1.2.3.4", true},       {"192.168.1", false},
        {"1921.168.0.1", false}, {"192.168.0.", false},
        {".192.168.0", false},   {"192..168.0", false},
        {"1.2.3.4.5", false},    {"", false},
        {"...", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsDottedAddress(c.address), c.accepted) << c.address;
    }
}

// The address is checked only when the first argument is true, and an address fault is reported
// before a port fault. The port is checked in every case.
TEST(NetworkFields, OkChecksTheClientsAddressFirstThenThePort) {
    EXPECT_EQ(CheckNetworkStart(false, "", "25666"), NetworkFault::kNone);
    EXPECT_EQ(CheckNetworkStart(false, "", ""), NetworkFault::kPort);
    EXPECT_EQ(CheckNetworkStart(true, "10.0.0.1", "25666"), NetworkFault::kNone);
    EXPECT_EQ(CheckNetworkStart(true, "10.0.0", ""), NetworkFault::kAddress);
    EXPECT_EQ(CheckNetworkStart(true, "10.0.0.1", ""), NetworkFault::kPort);
    // Only a port a socket can take: 1 to 65535.
    struct PortCase {
        std::string_view port;
        bool accepted;
    };
    // Leading zeros are allowed. What counts is the value, which must be 1 to 65535, so "00080"
    // passes and "00000" does not.
    const PortCase ports[] = {{"1", true},      {"65535", true},  {"00080", true}, {"0", false},
                              {"00000", false}, {"65536", false}, {"99999", false}};
    for (const PortCase& c : ports) {
        EXPECT_EQ(CheckNetworkStart(false, "", c.port),
                  c.accepted ? NetworkFault::kNone : NetworkFault::kPort)
            << c.port;
        EXPECT_EQ(IsPortNumber(c.port), c.accepted) << c.port;
    }
}

// The network flag picks which profile file in the given folder is used.
TEST(SignIn, ProfileInUse) {
    EXPECT_EQ(ProfileInUse("/p", false), std::filesystem::path("/p/Falbrin.clb"));
    EXPECT_EQ(ProfileInUse("/p", true), std::filesystem::path("/p/Falbrin.net"));
}

}  // namespace
}  // namespace falbrin::records
