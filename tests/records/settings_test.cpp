/*
 * Tests the settings text format and file handling. FormatSettings writes 35 lines and
 * ParseSettings reads them back into Settings, leaving defaults where a line is missing or fails
 * its test. Most tests start from a saved file, replace one line, and see which fields are read.
 * They cover these rules: a short file gives all defaults, the flags line sets fields by character
 * position, and reading stops at the first line that fails its test. An empty player name leaves
 * the later passport block unread. LoadSettings and SaveSettings handle a missing file and a
 * refused or failed write.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/scrambler.h"
#include "records/settings_codec.h"
#include "records/settings_file.h"
#include "records/text_lines.h"
#include "tests/records/temp_folder.h"

namespace falbrin::records {
namespace {

// The lines of a saved settings file whose whole chain is readable (a player name is set).
std::vector<std::string> SavedLines(Settings s = {}) {
    // A name is needed because an empty player name stops reading before the passport lines.
    // Without one, later lines would never be used.
    if (s.lastPlayerName.empty()) {
        s.lastPlayerName = "Anna";
    }
    return SplitLines(FormatSettings(s));
}

// The settings a file of these lines gives; line k is lines[k - 1].
Settings Read(const std::vector<std::string>& lines) {
    // The lines are joined and parsed so each test takes the same path as text read from a file.
    return ParseSettings(JoinLines(lines));
}

TEST(SettingsReader, ShortOrMissingFileGivesDefaults) {
    std::vector<std::string> lines = SavedLines();
    lines[1] = "23000060#####";  // would change several fields
    lines.pop_back();
    EXPECT_EQ(Read(lines), Settings{});  // 34 lines: nothing is used
    EXPECT_EQ(ParseSettings(""), Settings{});
}

TEST(SettingsReader, FlagsLinePositions) {
    struct Case {
        std::string flags;
        void (*check)(const Settings&);
    };
    const Case cases[] = {
        {"0",
         [](const Settings& s) {
             Settings expected;
             expected.lastPlayerName = "Anna";
             EXPECT_EQ(s, expected);
         }},
        {"c", [](const Settings& s) { EXPECT_EQ(s.language, 12); }},
        {"k", [](const Settings& s) { EXPECT_EQ(s.language, 20); }},
        {"l", [](const Settings& s) { EXPECT_EQ(s.language, 0); }},
        {"13",
         [](const Settings& s) {
             EXPECT_EQ(s.language, 1);
             EXPECT_FALSE(s.soundOn);
             EXPECT_TRUE(s.musicOn);
         }},
        {"02",
         [](const Settings& s) {
             EXPECT_TRUE(s.soundOn);
             EXPECT_FALSE(s.musicOn);
         }},
        {"00", [](const Settings& s) { EXPECT_FALSE(s.soundOn || s.musicOn); }},
        {"0x", [](const Settings& s) { EXPECT_TRUE(s.soundOn && s.musicOn); }},
        {"00002101",
         [](const Settings& s) {
             EXPECT_EQ(s.clubView, 2);
             EXPECT_TRUE(s.networkGame);
             EXPECT_FALSE(s.ownCursor);
             EXPECT_EQ(s.speed, 1);
         }},
        {"00000007", [](const Settings& s) { EXPECT_EQ(s.speed, 4); }},
        {"000000000", [](const Settings& s) { EXPECT_EQ(s.windowSize, 1); }},
        {"0000000050",
         [](const Settings& s) {
             EXPECT_EQ(s.windowSize, 5);
             EXPECT_FALSE(s.statsRegistered);  // position 10 is "0", not "R"
         }},
        {"000000000#R#1",
         [](const Settings& s) {
             EXPECT_FALSE(s.statsRegistered);
             EXPECT_FALSE(s.likeSent);
             EXPECT_FALSE(s.radioListFromServer);
             EXPECT_EQ(s.titleColour, 1);
         }},
        {"000000000RL07113111",
         [](const Settings& s) {
             EXPECT_TRUE(s.statsRegistered && s.likeSent && s.radioListFromServer);
             EXPECT_EQ(s.titleColour, 7);
             EXPECT_TRUE(s.newButtons && s.auxDesignPurple);
             EXPECT_EQ(s.auxDesign, 3);
             EXPECT_EQ(s.menuDesign, 1);
             EXPECT_EQ(s.tableDesign, 1);
             EXPECT_TRUE(s.saluteButtons);
             EXPECT_TRUE(s.saluteCards);  // position 20 is missing
         }},
        {"000000000RL0x004xx00",
         [](const Settings& s) {
             EXPECT_EQ(s.titleColour, 1);
             EXPECT_EQ(s.auxDesign, 2);
             EXPECT_EQ(s.menuDesign, 0);
             EXPECT_FALSE(s.saluteButtons || s.saluteCards);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("flags line \"" + c.flags + "\"");
        std::vector<std::string> lines = SavedLines();
        lines[1] = c.flags;
        c.check(Read(lines));
    }
}

// Values the reader would refuse are not written as they stand. Language 15 is written as '#' and
// reads back as 0. Speed 0 is written as '4', and window size 0 is written as '#' and reads back
// as 1.
TEST(SettingsWriter, FlagsLineKeepsOddValuesOut) {
    Settings s;
    s.soundOn = false;
    s.speed = 0;
    s.windowSize = 0;
    s.language = 15;
    const std::string flags = FormatFlagsLine(s);
    EXPECT_EQ(flags, "#3111014#RL010020011");
    // Read back: the speed and window size are defaults again, sound off and music on.
    std::vector<std::string> lines = SavedLines(s);
    const Settings back = Read(lines);
    EXPECT_EQ(back.speed, 4);
    EXPECT_EQ(back.windowSize, 1);
    EXPECT_EQ(back.language, 0);
    EXPECT_FALSE(back.soundOn);
    EXPECT_TRUE(back.musicOn);
    EXPECT_EQ(FormatFlagsLine(back)[1], '3');
}

TEST(SettingsReader, ShortDecksLineEndsTheReading) {
    Settings s;
    s.faceStyle = 9;
    s.sevenExchangeBonus = true;
    s.fontLarge = "Arial";
    s.saveGamesAsGif = true;
    std::vector<std::string> lines = SavedLines(s);
    lines[5] = "07";
    const Settings back = Read(lines);
    EXPECT_EQ(back.faceStyle, 9);  // line 4 comes before
    EXPECT_EQ(back.backStyle, 0);  // "07" is too short to be used
    EXPECT_FALSE(back.sevenExchangeBonus);
    EXPECT_EQ(back.fontLarge, "Comic Sans MS");
    EXPECT_FALSE(back.saveGamesAsGif);
}

TEST(SettingsReader, ChainStopsAtTheFirstLineThatFailsItsTest) {
    Settings s;
    s.fontLarge = "Arial";
    s.fontSmall = "Verdana";
    s.serverAddress = "10.0.0.7";
    s.background = 7;
    s.topTenNick = "Zed";
    s.gifFrameDelay = 250;
    struct Case {
        int line;
        std::string text;
        std::string font_small, address, nick;
        int background, delay;
    };
    const Case cases[] = {
        {11, "X", "Comic Sans MS", "127.0.0.1", "Incognito", 2, 1000},
        {15, "", "Verdana", "127.0.0.1", "Incognito", 2, 1000},
        {18, "", "Verdana", "127.0.0.1", "Incognito", 2, 1000},
        {21, "", "Verdana", "10.0.0.7", "Incognito", 2, 1000},
        {24, "", "Verdana", "10.0.0.7", "Incognito", 7, 1000},
        {27, "", "Verdana", "10.0.0.7", "Incognito", 7, 1000},
        {30, "", "Verdana", "10.0.0.7", "Zed", 7, 1000},
        {25, "", "Verdana", "10.0.0.7", "Zed", 7, 250},  // the marker lines are not tested
        {32, "", "Verdana", "10.0.0.7", "Zed", 7, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("line " + std::to_string(c.line));
        std::vector<std::string> lines = SavedLines(s);
        lines[c.line - 1] = c.text;
        const Settings back = Read(lines);
        EXPECT_EQ(back.fontLarge, "Arial");
        EXPECT_EQ(back.fontSmall, c.font_small);
        EXPECT_EQ(back.serverAddress, c.address);
        EXPECT_EQ(back.topTenNick, c.nick);
        EXPECT_EQ(back.background, c.background);
        EXPECT_EQ(back.gifFrameDelay, c.delay);
    }
}

TEST(SettingsReader, EmptyPlayerNameLeavesThePassportBlockUnread) {
    Settings s;
    s.topTenNick = "Zed";
    s.saveGamesAsGif = true;
    const Settings back = ParseSettings(FormatSettings(s));  // line 24 is empty
    EXPECT_EQ(back.topTenNick, "Incognito");
    EXPECT_FALSE(back.saveGamesAsGif);
}

TEST(SettingsReader, CountryChecks) {
    struct Case {
        std::string country;
        bool accepted;
    };
    const Case cases[] = {
        {"1-001", true}, {"7-001", false}, {"1_001", false}, {"1-049", false}, {"1-048", true},
        {"1-01", false}, {"6-054", true},  {"6-055", false}, {"2-051", true},  {"3-036", false},
        {"4-014", true}, {"5-023", true},  {"0-000", false}, {"1-0a1", false}, {"1-001 ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        EXPECT_EQ(IsKnownCountry(c.country), c.accepted);
        std::vector<std::string> lines = SavedLines();
        lines[27] = c.country;
        EXPECT_EQ(Read(lines).topTenCountry, c.accepted ? c.country : "1-001");
    }
}

// Passport texts are cut to fixed lengths: 12 characters for the nick and 15 for the city. Only a
// first character 'W' gives "W", and anything else, even 'w', gives "M". City bytes are read in
// the profile code page and come back as UTF-8, and the player name keeps its blanks.
TEST(SettingsReader, PassportTextsAreCutAndChecked) {
    struct Case {
        int line;
        std::string text;
        std::string Settings::*field;
        std::string expected;
    };
    const Case cases[] = {
        {30, "F", &Settings::topTenSex, "M"},
        {30, "W", &Settings::topTenSex, "W"},
        {30, "Woman", &Settings::topTenSex, "W"},
        {30, "w", &Settings::topTenSex, "M"},
        {27, "ABCDEFGHIJKLMNOP", &Settings::topTenNick, "ABCDEFGHIJKL"},
        {29, "Saint Petersburg City", &Settings::topTenCity, "Saint Petersbur"},
        {29, "\xCC\xEE\xF1\xEA\xE2\xE0  ", &Settings::topTenCity, "Москва  "},
        {24, " Anna  ", &Settings::lastPlayerName, " Anna  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> lines = SavedLines();
        lines[c.line - 1] = c.text;
        EXPECT_EQ(Read(lines).*c.field, c.expected);
    }
}

TEST(SettingsReader, ScrambledAddressesAndTheGifByte) {
    std::vector<std::string> lines = SavedLines();
    lines[25] = Scramble("http://top.example/");
    lines[30] = "not scrambled!";  // keeps the built-in address
    lines[32] = "\xE8";
    Settings back = Read(lines);
    EXPECT_EQ(back.topTenAddress, "http://top.example/");
    EXPECT_EQ(back.statsAddress, BuiltInStatsAddress());
    EXPECT_TRUE(back.saveGamesAsGif);
    lines[32] = "\xE8\xE8";
    EXPECT_FALSE(Read(lines).saveGamesAsGif);
}

// Text that does not parse as a number leaves each listed field at its default instead of reading
// as 0 or ending the chain.
TEST(SettingsReader, NumbersThatAreNotNumbersKeepTheirDefaults) {
    std::vector<std::string> lines = SavedLines();
    lines[3] = "x7";
    lines[5] = "ab1";
    lines[13] = "big";
    lines[21] = "x9z";
    lines[34] = "fast";
    const Settings back = Read(lines);
    EXPECT_EQ(back.faceStyle, 0);
    EXPECT_EQ(back.backStyle, 0);
    EXPECT_TRUE(back.oneBack);
    EXPECT_EQ(back.scaleLarge, 100);
    EXPECT_EQ(back.background, 2);
    EXPECT_EQ(back.backgroundColour, 0);
    EXPECT_EQ(back.gifFrameDelay, 1000);
}

// Every field is moved away from its default, including Cyrillic texts and a country inside its
// range. So equality after a round trip shows that no field is lost or shifted.
TEST(SettingsCodec, EveryFieldSurvivesARoundTrip) {
    Settings s;
    s.language = 9;
    s.soundOn = false;
    s.musicOn = false;
    s.gifAnimation = false;
    s.flyingCards = false;
    s.clubView = 2;
    s.networkGame = true;
    s.ownCursor = false;
    s.speed = 6;
    s.windowSize = 4;
    s.statsRegistered = false;
    s.likeSent = false;
    s.radioListFromServer = false;
    s.titleColour = 7;
    s.newButtons = true;
    s.auxDesignPurple = true;
    s.auxDesign = 3;
    s.menuDesign = 1;
    s.tableDesign = 1;
    s.saluteButtons = false;
    s.saluteCards = false;
    s.faceStyle = 47;
    s.backStyle = 12;
    s.oneBack = true;
    s.sevenExchangeBonus = true;
    s.shortGame = true;
    s.strongOpponent = true;
    s.fontLarge = "Liberation Sans";
    s.fontSmall = "DejaVu Sans";
    s.fontSpecial1 = "Terminus";
    s.fontSpecial2 = "Liberation Mono";
    s.scaleLarge = 150;
    s.scaleSmall = 50;
    s.scaleSpecial1 = 75;
    s.scaleSpecial2 = 125;
    s.serverAddress = "192.168.1.20";
    s.serverPort = "31000";
    s.background = 10;
    s.backgroundColour = 6;
    s.lastPlayerName = "Иван Петров";
    s.topTenAddress = "http://top.example/list";
    s.topTenNick = "Кузя";
    s.topTenCountry = "6-054";
    s.topTenCity = "Tver";
    s.topTenSex = "W";
    s.statsAddress = "http://stats.example/";
    s.saveGamesAsGif = true;
    s.gifCaptureArea = 2;
    s.gifFrameDelay = 10;
    EXPECT_EQ(ParseSettings(FormatSettings(s)), s);
}

// The opponent's level is the third character of the game options line: the filler "#" for the
// classic computer (the file of that choice is byte for byte as before), "S" for the strong one;
// the two game rules before it read as they always did.
TEST(SettingsCodec, TheOpponentsLevelIsTheThirdGameOptionCharacter) {
    Settings s;
    s.strongOpponent = true;
    s.shortGame = true;
    EXPECT_EQ(SavedLines(s)[7], "01S###");
    s.strongOpponent = false;
    EXPECT_EQ(SavedLines(s)[7], "01####");
    // Only an uppercase 'S' in the third place means the strong opponent. A line of just the two
    // rules still reads the short game.
    for (const auto& [text, strong] : {std::pair{"01S###", true}, std::pair{"01####", false},
                                       std::pair{"01s###", false}, std::pair{"01", false}}) {
        std::vector<std::string> lines = SavedLines();
        lines[7] = text;
        const Settings back = Read(lines);
        EXPECT_EQ(back.strongOpponent, strong) << text;
        EXPECT_TRUE(back.shortGame) << text;
    }
}

// The defaults must match default.ini byte for byte, with FALBRIN_RECORDS_DATA naming the folder
// of expected files.
TEST(SettingsCodec, DefaultFileBytes) {
    EXPECT_EQ(FormatSettings(Settings{}),
              ReadAll(std::filesystem::path(FALBRIN_RECORDS_DATA) / "default.ini"));
}

// The CR and the LF inside the name each become a blank, so the file keeps 35 lines and the name
// reads back as "Two  Lines".
TEST(SettingsCodec, LineBreaksInTextsDoNotShiftLines) {
    Settings s;
    s.lastPlayerName = "Two\r\nLines";
    EXPECT_EQ(SplitLines(FormatSettings(s)).size(), 35u);
    EXPECT_EQ(ParseSettings(FormatSettings(s)).lastPlayerName, "Two  Lines");
}

class SettingsFileTest : public TempFolderTest {};

// A missing file loads as defaults, and a saved file holds exactly what FormatSettings gives.
TEST_F(SettingsFileTest, LoadAndSave) {
    const auto path = folder() / "Falbrin.ini";
    EXPECT_EQ(LoadSettings(path), Settings{});  // missing
    Settings s;
    s.lastPlayerName = "Anna";
    s.speed = 2;
    const WriteResult saved = SaveSettings(path, s);
    EXPECT_TRUE(saved.written);
    EXPECT_FALSE(saved.hasMessage());
    EXPECT_EQ(LoadSettings(path), s);
    EXPECT_EQ(ReadAll(path), FormatSettings(s));
}

// The third argument false forbids writing: nothing is written, no message is given, and the old
// file stays. A write into a folder that does not exist fails with a message and does not create
// the folder.
TEST_F(SettingsFileTest, ForbiddenOrFailedSaveKeepsTheOldFile) {
    const auto path = folder() / "Falbrin.ini";
    WriteAll(path, "old");
    const WriteResult forbidden = SaveSettings(path, Settings{}, false);
    EXPECT_FALSE(forbidden.written);
    EXPECT_FALSE(forbidden.hasMessage());
    EXPECT_EQ(ReadAll(path), "old");

    const WriteResult failed = SaveSettings(folder() / "no-such-folder" / "Falbrin.ini", {});
    EXPECT_FALSE(failed.written);
    EXPECT_EQ(failed.message, game::Word("Can`t save options!"));
    EXPECT_FALSE(std::filesystem::exists(folder() / "no-such-folder"));
}

}  // namespace
}  // namespace falbrin::records
