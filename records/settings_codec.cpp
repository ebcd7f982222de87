#include "records/settings_codec.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "common/cp1251.h"
#include "common/scrambler.h"
#include "records/countries.h"
#include "records/fixed_fields.h"
#include "records/text_lines.h"

namespace falbrin::records {

namespace {

constexpr std::size_t kNickLength = 12;
constexpr std::size_t kCityLength = 15;
constexpr int kLastDigitLanguage = 9;
constexpr int kLastTitleColour = 9;       // the flags line holds one digit
constexpr int kFirstLetterLanguage = 10;  // "a"; the reader accepts "a".."k" for 10..20
constexpr int kMaxSpeed = 6;
constexpr int kMaxWindowSize = 5;
constexpr int kMaxAuxDesign = 3;
// Line 8 after the two game rules: the opponent's level ("S" strong; the filler "#" for the
// classic computer, so that a file of the default choice stays as it always was), then filler.
// Readers that know only the two game rules skip the rest of the line.
constexpr char kStrongOpponentChar = 'S';
constexpr std::string_view kGameOptionsFiller = "###";

/// The highest country number of each continent "1".."6".

/// Sets a number field from a decimal text; a text that is not a number keeps the field.
void SetNumber(std::string_view text, int& field) {
    if (const auto value = ParseInteger(text);
        value && *value >= INT32_MIN && *value <= INT32_MAX) {
        field = static_cast<int>(*value);
    }
}

/// The character at a 1-based position of a line, or 0 when the line is shorter.
char At(std::string_view line, std::size_t position) {
    return position <= line.size() ? line[position - 1] : '\0';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Step 4: the flags line; each position is used only when the line reaches it.
void ReadFlags(std::string_view flags, Settings& s) {
    const auto at = [&](std::size_t position) { return At(flags, position); };
    const auto set_bool = [](char c, bool& field) {
        if (c == '1' || c == '0') {
            field = c == '1';
        }
    };
    const auto set_range = [](char c, int low, int high, int& field) {
        if (c >= '0' + low && c <= '0' + high) {
            field = c - '0';
        }
    };
    if (IsDigit(at(1))) {
        s.language = at(1) - '0';
    } else if (at(1) >= 'a' && at(1) <= 'k') {
        s.language = kFirstLetterLanguage + (at(1) - 'a');
    }
    switch (at(2)) {
        case '0':
            s.soundOn = false;
            s.musicOn = false;
            break;
        case '1':
            s.soundOn = true;
            s.musicOn = true;
            break;
        case '2':
            s.soundOn = true;
            s.musicOn = false;
            break;
        case '3':
            s.soundOn = false;
            s.musicOn = true;
            break;
        default:
            break;
    }
    set_bool(at(3), s.gifAnimation);
    set_bool(at(4), s.flyingCards);
    set_range(at(5), 1, 2, s.clubView);
    set_bool(at(6), s.networkGame);
    set_bool(at(7), s.ownCursor);
    set_range(at(8), 1, kMaxSpeed, s.speed);
    set_range(at(9), 1, kMaxWindowSize, s.windowSize);
    if (flags.size() >= 10) {
        s.statsRegistered = at(10) == 'R';
    }
    if (flags.size() >= 11) {
        s.likeSent = at(11) == 'L';
    }
    if (flags.size() >= 12) {
        s.radioListFromServer = at(12) == '0';
    }
    set_range(at(13), 0, kLastTitleColour, s.titleColour);
    if (flags.size() >= 14) {
        s.newButtons = at(14) == '1';
    }
    if (flags.size() >= 15) {
        s.auxDesignPurple = at(15) == '1';
    }
    set_range(at(16), 1, kMaxAuxDesign, s.auxDesign);
    set_range(at(17), 0, 1, s.menuDesign);
    set_range(at(18), 0, 1, s.tableDesign);
    set_bool(at(19), s.saluteButtons);
    set_bool(at(20), s.saluteCards);
}

/// A text field of the file in the program's UTF-8.
std::string TextOf(std::string_view bytes) {
    return FromCp1251(bytes);
}

/// Sets a service address from its scrambled form; a text that is no scrambled form keeps the
/// address.
void SetAddress(std::string_view scrambled, std::string& address) {
    if (const auto plain = Unscramble(scrambled)) {
        address = TextOf(*plain);
    }
}

/// Steps 8 and 9: the chain from line 10 on. Returns at the first line that fails its test.
void ReadChain(const std::vector<std::string>& lines, Settings& s) {
    const auto line = [&](int number) -> std::string_view { return lines[number - 1]; };
    constexpr int kFirstFontLine = 10;
    constexpr int kFirstScaleLine = 14;
    const std::array<std::string*, 4> fonts{&s.fontLarge, &s.fontSmall, &s.fontSpecial1,
                                            &s.fontSpecial2};
    const std::array<int*, 4> scales{&s.scaleLarge, &s.scaleSmall, &s.scaleSpecial1,
                                     &s.scaleSpecial2};
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        const std::string_view font = line(kFirstFontLine + static_cast<int>(i));
        if (font.size() <= 1) {
            return;
        }
        *fonts[i] = TextOf(font);
    }
    for (std::size_t i = 0; i < scales.size(); ++i) {
        const std::string_view scale = line(kFirstScaleLine + static_cast<int>(i));
        if (scale.empty()) {
            return;
        }
        SetNumber(scale, *scales[i]);
    }
    if (line(18).empty() || line(19).empty()) {
        return;
    }
    s.serverAddress = TextOf(line(19));
    if (line(20).empty()) {
        return;
    }
    s.serverPort = TextOf(line(20));
    if (line(21).empty() || line(22).empty()) {
        return;
    }
    SetNumber(Columns(line(22), 1, 2), s.background);
    SetNumber(Columns(line(22), 3, 1), s.backgroundColour);
    if (line(23).empty() || line(24).empty()) {
        return;
    }
    s.lastPlayerName = TextOf(line(24));

    // 9. The passport block. Its defaults are the record's own, so a chain that stopped earlier
    // leaves them in place too.
    if (line(26).empty()) {
        return;
    }
    SetAddress(line(26), s.topTenAddress);
    if (line(27).empty()) {
        return;
    }
    s.topTenNick = TextOf(line(27).substr(0, kNickLength));
    if (line(28).empty()) {
        return;
    }
    if (IsKnownCountry(line(28))) {
        s.topTenCountry = TextOf(line(28));
    }
    if (line(29).empty()) {
        return;
    }
    s.topTenCity = TextOf(line(29).substr(0, kCityLength));
    if (line(30).empty()) {
        return;
    }
    const std::string_view sex = line(30).substr(0, 1);
    s.topTenSex = (sex == "M" || sex == "W") ? std::string(sex) : std::string("M");
    SetAddress(line(31), s.statsAddress);
    s.saveGamesAsGif = line(33) == std::string_view(&kGifOnByte, 1);
    SetNumber(line(34), s.gifCaptureArea);
    SetNumber(line(35), s.gifFrameDelay);
}

/// A text value for its line: Windows-1251, with no line break that would shift later lines.
std::string LineOf(std::string_view utf8) {
    std::string bytes = ToCp1251(utf8);
    for (char& c : bytes) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return bytes;
}

char BoolChar(bool value) {
    return value ? '1' : '0';
}

/// The digit of a value in low..high, or the fallback character.
char DigitOr(int value, int low, int high, char fallback) {
    return (value >= low && value <= high) ? static_cast<char>('0' + value) : fallback;
}

std::string TwoDigits(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

}  // namespace

bool IsKnownCountry(std::string_view country) {
    return ReadCountryCode(country).has_value();
}

Settings ParseSettings(std::string_view bytes) {
    // 1. Defaults.
    Settings s;
    // 3. Nothing of a file shorter than 35 lines is used.
    const std::vector<std::string> lines = SplitLines(bytes, kSettingsLines);
    if (lines.size() < static_cast<std::size_t>(kSettingsLines)) {
        return s;
    }
    const auto line = [&](int number) -> std::string_view { return lines[number - 1]; };
    // 4. The flags line.
    ReadFlags(line(2), s);
    // 5. The face style.
    SetNumber(line(4), s.faceStyle);
    // 6. The decks line; a short one ends the reading.
    if (line(6).size() <= 2) {
        return s;
    }
    SetNumber(Columns(line(6), 1, 2), s.backStyle);
    s.oneBack = At(line(6), 3) == '1';
    // 7. The game options.
    s.sevenExchangeBonus = At(line(8), 1) == '1';
    s.shortGame = At(line(8), 2) == '1';
    s.strongOpponent = At(line(8), 3) == kStrongOpponentChar;
    // 8, 9. The chain of tested lines.
    ReadChain(lines, s);
    return s;
}

std::string FormatFlagsLine(const Settings& s) {
    std::string f(kFlagsLength, '#');
    f[0] = DigitOr(s.language, 0, kLastDigitLanguage, '#');
    f[1] = s.soundOn ? (s.musicOn ? '1' : '2') : (s.musicOn ? '3' : '0');
    f[2] = BoolChar(s.gifAnimation);
    f[3] = BoolChar(s.flyingCards);
    f[4] = DigitOr(s.clubView, 1, 2, '#');
    f[5] = BoolChar(s.networkGame);
    f[6] = BoolChar(s.ownCursor);
    f[7] = DigitOr(s.speed, 1, kMaxSpeed, '0' + kDefaultSpeed);
    f[8] = DigitOr(s.windowSize, 1, kMaxWindowSize, '#');
    f[9] = s.statsRegistered ? 'R' : '#';
    f[10] = s.likeSent ? 'L' : '#';
    f[11] = s.radioListFromServer ? '0' : '1';
    f[12] = DigitOr(s.titleColour, 0, kLastTitleColour, '#');
    f[13] = BoolChar(s.newButtons);
    f[14] = BoolChar(s.auxDesignPurple);
    f[15] = DigitOr(s.auxDesign, 1, kMaxAuxDesign, '#');
    f[16] = DigitOr(s.menuDesign, 0, 1, '#');
    f[17] = DigitOr(s.tableDesign, 0, 1, '#');
    f[18] = BoolChar(s.saluteButtons);
    f[19] = BoolChar(s.saluteCards);
    return f;
}

std::string FormatSettings(const Settings& s) {
    const std::string game_options =
        std::string{BoolChar(s.sevenExchangeBonus), BoolChar(s.shortGame),
                    s.strongOpponent ? kStrongOpponentChar : '#'} +
        std::string(kGameOptionsFiller);
    const std::vector<std::string> lines{
        "<# General>",
        FormatFlagsLine(s),
        "<# Cards>",
        std::to_string(s.faceStyle),
        "<# Decks>",
        TwoDigits(s.backStyle) + BoolChar(s.oneBack),
        "<# Individual>",
        game_options,
        "<# Fonts>",
        LineOf(s.fontLarge),
        LineOf(s.fontSmall),
        LineOf(s.fontSpecial1),
        LineOf(s.fontSpecial2),
        std::to_string(s.scaleLarge),
        std::to_string(s.scaleSmall),
        std::to_string(s.scaleSpecial1),
        std::to_string(s.scaleSpecial2),
        "<# IP & Port>",
        LineOf(s.serverAddress),
        LineOf(s.serverPort),
        "<# Background>",
        TwoDigits(s.background) + std::to_string(s.backgroundColour),
        "<# Name Of Player>",
        LineOf(s.lastPlayerName),
        "<# World Top Ten>",
        Scramble(ToCp1251(s.topTenAddress)),
        LineOf(s.topTenNick),
        LineOf(s.topTenCountry),
        LineOf(s.topTenCity),
        LineOf(s.topTenSex),
        Scramble(ToCp1251(s.statsAddress)),
        "<# Save Games as GIF>",
        std::string(1, s.saveGamesAsGif ? kGifOnByte : kGifOffByte),
        std::to_string(s.gifCaptureArea),
        std::to_string(s.gifFrameDelay),
    };
    return JoinLines(lines);
}

}  // namespace falbrin::records
