// The country lists and the passport's text checks.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "records/countries.h"
#include "records/passport.h"

namespace falbrin::records {
namespace {

TEST(Countries, ListsHoldTheirEntriesWithThreeNamesAndAFlag) {
    // These are the expected list lengths for continents 1 to 6, each counting its leading Unknown
    // entry. Together they add up to the 231 checked at the end.
    const int sizes[kContinentCount] = {49, 52, 36, 15, 24, 55};
    int total = 0;
    std::set<std::string_view> flags;
    for (int continent = 1; continent <= kContinentCount; ++continent) {
        SCOPED_TRACE(continent);
        const auto list = ContinentCountries(continent);
        ASSERT_EQ(static_cast<int>(list.size()), sizes[continent - 1]);
        total += static_cast<int>(list.size());
        // Entry 0 of every continent is Unknown and has no flag code, so only the entries after it
        // must have one.
        EXPECT_EQ(list[0].english, "Unknown");
        EXPECT_EQ(list[0].russian, "Неизвестная");
        EXPECT_EQ(list[0].shortName, "Unknown");
        for (std::size_t i = 0; i < list.size(); ++i) {
            SCOPED_TRACE(list[i].english);
            EXPECT_FALSE(list[i].russian.empty());
            // Records split their words at blanks: a short name never holds one.
            EXPECT_FALSE(list[i].shortName.empty());
            EXPECT_EQ(list[i].shortName.find(' '), std::string_view::npos);
            if (i > 0) {
                EXPECT_EQ(list[i].flagCode.size(), 2U);
                // The flag set is shared by all continents, so a two-letter code may appear only
                // once across every list.
                EXPECT_TRUE(flags.insert(list[i].flagCode).second) << "flag used twice";
            }
        }
    }
    EXPECT_EQ(total, 231);
    EXPECT_TRUE(ContinentCountries(0).empty());
    EXPECT_TRUE(ContinentCountries(7).empty());
}

TEST(Countries, CodesNameTheirEntries) {
    struct Case {
        std::string code;
        std::string_view english, russian, shortName;
    };
    // A code is the continent digit, a dash and the three-digit index in that continent's list.
    // 6-054 is index 54, the last of continent 6's 55 entries. 1-049 points one past continent 1's
    // 49 entries and falls back to Unknown, as do a wrong continent, a wrong separator and an
    // empty code.
    const Case cases[] = {
        {"1-001", "Russia", "Россия", "Russia"},
        {"1-007", "Bosnia & Herzegovina", "Босния и Герцеговина", "Bosnia_Herz."},
        {"1-010", "Czech Republic", "Чехия", "Czech_Republic"},
        {"6-054", "Zimbabwe", "Зимбабве", "Zimbabwe"},
        {"6-012", "Congo Republic", "Республика Конго", "Congo_Rep."},
        {"2-048", "United Arab Emirates", "Объединённые Арабские Эмираты", "UAE"},
        {"3-034", "USA", "США", "USA"},
        {"5-000", "Unknown", "Неизвестная", "Unknown"},
        // Codes outside the lists give "Unknown".
        {"1-049", "Unknown", "Неизвестная", "Unknown"},
        {"7-001", "Unknown", "Неизвестная", "Unknown"},
        {"1_001", "Unknown", "Неизвестная", "Unknown"},
        {"", "Unknown", "Неизвестная", "Unknown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const Country& country = CountryOf(c.code);
        EXPECT_EQ(country.english, c.english);
        EXPECT_EQ(country.russian, c.russian);
        EXPECT_EQ(country.shortName, c.shortName);
    }
    // The index is padded to three digits, so continent 4, index 14 becomes 4-014. ReadCountryCode
    // splits such a code back into its two numbers.
    EXPECT_EQ(CountryCode({4, 14}), "4-014");
    EXPECT_EQ(CountryCode({1, 0}), "1-000");
    const auto place = ReadCountryCode("6-054");
    ASSERT_TRUE(place);
    EXPECT_EQ(place->continent, 6);
    EXPECT_EQ(place->index, 54);
    EXPECT_EQ(ContinentNames(3).english, "North America");
    EXPECT_EQ(ContinentNames(6).russian, "Африка");
}

TEST(PassportTexts, LampsGradeTheTexts) {
    struct Case {
        std::string text;
        std::size_t limit;
        Lamp lamp;
    };
    // Red marks a text that cannot be used: fewer than two characters, a blank, &, #, $, a letter
    // without a Windows-1251 byte, or more characters than the limit. In these cases, yellow is a
    // usable text with Latin letters, digits or punctuation, and green is one of Cyrillic letters
    // only.
    const Case cases[] = {
        {"", 12, Lamp::Red},
        {"A", 12, Lamp::Red},  // one character
        {"Я", 12, Lamp::Red},  // one character, two bytes of UTF-8
        {"Ab", 12, Lamp::Yellow},
        {"Anna_K.(1)!@,-", 15, Lamp::Yellow},  // every punctuation mark allowed
        {"Анна", 12, Lamp::Green},
        {"Ёлка", 12, Lamp::Green},
        {"Анна1", 12, Lamp::Yellow},  // a digit
        {"Anna K", 12, Lamp::Red},    // the blank is not allowed
        {"Anna&Co", 12, Lamp::Red},
        {"Anna#", 12, Lamp::Red},
        {"Anna$", 12, Lamp::Red},
        {"Zoë", 12, Lamp::Red},              // a letter without a Windows-1251 byte
        {"Abcdefghijkl", 12, Lamp::Yellow},  // at the limit
        {"Abcdefghijklm", 12, Lamp::Red},    // one over
        {"Абвгдежзийкл", 12, Lamp::Green},   // twelve Cyrillic letters, 24 bytes of UTF-8
        {"Абвгдежзийклм", 12, Lamp::Red},
    };
    // The limit counts characters, so a Cyrillic text is judged by its letters and not by its
    // UTF-8 bytes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PassportLamp(c.text, c.limit), c.lamp);
    }
    // CheckPassportText reports validity and script separately. A Latin M before Cyrillic letters
    // sets hasCyrillic but leaves cyrillicOnly false.
    EXPECT_TRUE(CheckPassportText("Moscow1", 15).valid);
    EXPECT_FALSE(CheckPassportText("Moscow1", 15).hasCyrillic);
    EXPECT_TRUE(CheckPassportText("Mосква", 15).hasCyrillic);  // Latin M, then Cyrillic
    EXPECT_FALSE(CheckPassportText("Mосква", 15).cyrillicOnly);
    // A passport is usable only when both the nick and the city pass, so a one-character city
    // fails it.
    EXPECT_TRUE(IsPassportUsable("Incognito", "Moscow"));
    EXPECT_FALSE(IsPassportUsable("Incognito", "M"));
    EXPECT_EQ(LampPicture(Lamp::Red), "LampR24");
    EXPECT_EQ(LampPicture(Lamp::Yellow), "LampY24");
    EXPECT_EQ(LampPicture(Lamp::Green), "LampG24");
}

TEST(PassportTexts, BoardTextReplacesEveryOtherCharacter) {
    // Every character a passport may not hold becomes an underscore: here the blanks, &, =, % and
    // +.
    EXPECT_EQ(BoardText("Hello world & you=1%+"), "Hello_world___you_1__");
    // The allowed Cyrillic letters come out as one byte each rather than UTF-8, while the comma
    // and the exclamation mark are kept.
    EXPECT_EQ(BoardText("Привет, мир!"), std::string("\xCF\xF0\xE8\xE2\xE5\xF2,_\xEC\xE8\xF0!"));
    // The ë has no such byte, so it becomes an underscore.
    EXPECT_EQ(BoardText("Zoë"), "Zo_");
    EXPECT_TRUE(IsAllowedTextCharacter("ё"));
    EXPECT_TRUE(IsAllowedTextCharacter("@"));
    EXPECT_FALSE(IsAllowedTextCharacter(" "));
    EXPECT_FALSE(IsAllowedTextCharacter("ë"));
    // The check takes exactly one character, so a two-character text gives false.
    EXPECT_FALSE(IsAllowedTextCharacter("ab"));
}

// Account fields follow their own rules. A Cyrillic nick is red, and a city is yellow in Cyrillic
// but green in Latin, with 16 characters too many. A password needs at least four Latin
// characters, and thirteen is too many. An e-mail needs text on both sides of @, and a Cyrillic
// domain is red.
TEST(AccountFields, LampsGradeTheFields) {
    using F = AccountField;
    struct Case {
        F field;
        std::string text;
        Lamp lamp;
    };
    const Case cases[] = {
        {F::Nick, "Anna", Lamp::Green},
        {F::Nick, "Анна", Lamp::Red},
        {F::Nick, "A", Lamp::Red},
        {F::Nick, "Anna Maria", Lamp::Red},
        {F::City, "Тверь", Lamp::Yellow},
        {F::City, "Tver", Lamp::Green},
        {F::City, "Saint-Petersburg", Lamp::Red},  // 16 characters
        {F::Password, "abc", Lamp::Red},
        {F::Password, "abcd", Lamp::Green},
        {F::Password, "пароль", Lamp::Red},
        {F::Password, "abcdefghijklm", Lamp::Red},
        {F::EMail, "a@b.org", Lamp::Green},
        {F::EMail, "@b.org", Lamp::Red},
        {F::EMail, "ab.org@", Lamp::Red},
        {F::EMail, "ab.org", Lamp::Red},
        {F::EMail, "a@почта.рф", Lamp::Red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AccountFieldLamp(c.field, c.text), c.lamp);
    }
}

}  // namespace
}  // namespace falbrin::records
