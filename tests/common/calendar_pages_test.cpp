/*
 * Tests how calendar rows are matched to days and turned into pages. DaysOfRow walks every day of
 * a year through TodaysRows to list where one row falls, and ResolveRowDates is checked for the
 * Easter row each offset counts from. ResolveCalendarPages is checked for its two fixed pages (the
 * day with its zodiac sign, then the eastern year) and for the row pages that follow them. Small
 * tables come from TableOf and Row in calendar_rows.h; other cases read BuiltInCalendarTable. The
 * word lookups for months, signs, countries and anniversaries are checked in all kLanguageCount
 * languages.
 */
#include "common/calendar_pages.h"

#include <gtest/gtest.h>

#include "tests/common/calendar_rows.h"

#include <string>

#include "common/calendar_days.h"
#include "common/calendar_words.h"
#include "common/word_table.h"

namespace falbrin::calendar {
namespace {

using test_rows::kTexts;
using test_rows::Row;
using test_rows::TableOf;

// Every day of a year on which the row falls, as "mm-dd".
std::vector<std::string> DaysOfRow(const CalendarTable& table, int number, int year) {
    // Days are written without zero padding, so 5 May becomes "5-5". The row number is compared
    // with TodayRow::number, which counts rows from 1 in table order.
    std::vector<std::string> days;
    for (int month = 1; month <= kMonthsInYear; ++month) {
        for (int day = 1; day <= DaysInMonth(year, month); ++day) {
            // Each day is asked on its own, so a row that matched two days would show up twice in
            // the list.
            for (const TodayRow& r : TodaysRows(table, {year, month, day})) {
                if (r.number == number) {
                    days.push_back(std::to_string(month) + "-" + std::to_string(day));
                }
            }
        }
    }
    return days;
}

// A floating field names a weekday within a month, or an offset from an Easter row. Row 1 parses
// as nth 3, weekday 2 and month 1. A fifth weekday that a month lacks gives no day at all and does
// not roll into the next month.
TEST(CalendarDays, FloatingRowsFallOnTheirOwnDaysOnly) {
    const CalendarTable table = TableOf({
        Row("****3.2.01"),  // 1: third Monday of January
        Row("****l.2.05"),  // 2: last Monday of May
        Row("****l.5.02"),  // 3: last Thursday of February
        Row("****5.1.03"),  // 4: fifth Sunday of March
        Row("pasha.p000"),  // 5
        Row("pasha.p+49"),  // 6: Trinity
        Row("pasha.k000"),  // 7
        Row("pasha.k-46"),  // 8: Ash Wednesday
        Row("pasha.p-99"),  // 9
        Row("15.01.0000"),  // 10
    });
    // Every field must parse before its days are checked; otherwise a case could fail because of
    // the parser and not because of the day rules.
    ASSERT_TRUE(table.errors().empty());
    struct Case {
        int number;
        int year;
        std::vector<std::string> days;
    };
    // Worked offsets from Orthodox Easter 2024 on 5 May, day 126 of that leap year: +49 gives 23
    // June, and -99 gives day 27, which is 27 January. From Catholic Easter on 31 March, day 91,
    // -46 gives day 45, which is 14 February.
    const Case cases[] = {
        {1, 2024, {"1-15"}},
        {1, 2025, {"1-20"}},
        {2, 2024, {"5-27"}},
        {3, 2024, {"2-29"}},  // the leap day is in the last week of a leap February
        {3, 2023, {"2-23"}},
        {4, 2024, {"3-31"}},
        {4, 2025, {"3-30"}},
        {4, 2023, {}},  // March 2023 has four Sundays
        {5, 2024, {"5-5"}},
        {6, 2024, {"6-23"}},
        {7, 2024, {"3-31"}},
        {8, 2024, {"2-14"}},
        {9, 2024, {"1-27"}},
        {9, 2010, {}},  // Easter on 4 April: 99 days earlier lies in the year before
        {10, 2024, {"1-15"}},
    };
    // The row number and year in the failure message show which case broke.
    for (const Case& c : cases) {
        EXPECT_EQ(DaysOfRow(table, c.number, c.year), c.days)
            << "row " << c.number << " " << c.year;
    }
}

// Row 4 follows the Orthodox row 3, yet it still counts from the Catholic row 1. An offset
// therefore takes the nearest row above that has its own kind of Easter.
TEST(CalendarDays, OffsetsCountFromTheNearestEasterRowAbove) {
    const CalendarTable table = TableOf({
        Row("pasha.k000"),  // 1: 31 March 2024
        Row("pasha.k+01"),  // 2
        Row("pasha.p000"),  // 3: 5 May 2024
        Row("pasha.k+02"),  // 4: still from the Catholic row
        Row("pasha.p+01"),  // 5
    });
    // The result is indexed from 0 by table position; only the year of the given date matters
    // here.
    const std::vector<RowDate> dates = ResolveRowDates(table, {2024, 1, 1});
    // Index 1 is row 2: 31 March plus 1 gives day 1 of month 4. Row 4 gives 31 March plus 2, which
    // is 2 April, and row 5 gives 5 May plus 1, which is 6 May.
    EXPECT_EQ(dates[1], (RowDate{1, 4, 0}));
    EXPECT_EQ(dates[3], (RowDate{2, 4, 0}));
    EXPECT_EQ(dates[4], (RowDate{6, 5, 0}));
}

// Only the row that carries these texts moves to day 256 of the year. That day is 12 September in
// a leap year (244 days in January to August, plus 12) and 13 September otherwise (243 plus 13).
// The year 1900 is not a leap year, so it stays on the 13th. Row 2 has the same date field but
// keeps 13 September every year.
TEST(CalendarDays, ProgrammersDayIsTheTwoHundredFiftySixthDay) {
    const CalendarTable table =
        TableOf({Row("13.09.0000", "RUS", "День программиста#Programmers' Day#c#d#e#f#g#h#i#j#"),
                 Row("13.09.0000")});
    struct Case {
        int year;
        std::vector<std::string> days;
    };
    for (const Case& c :
         {Case{2024, {"9-12"}}, Case{2025, {"9-13"}}, Case{2000, {"9-12"}}, Case{1900, {"9-13"}}}) {
        EXPECT_EQ(DaysOfRow(table, 1, c.year), c.days) << c.year;
        EXPECT_EQ(DaysOfRow(table, 2, c.year), (std::vector<std::string>{"9-13"})) << c.year;
    }
}

// The built-in table is searched by the row's first text, so the check holds wherever that row
// sits in the table.
TEST(CalendarDays, BuiltInTableKeepsTheProgrammersDay) {
    const CalendarTable& table = BuiltInCalendarTable();
    const auto shows = [&](const Date& date) {
        for (const TodayRow& r : TodaysRows(table, date)) {
            // TodayRow numbers start at 1, so one is taken off to index rows().
            if (RowText(table.rows()[r.number - 1], 0) == kProgrammersDayText) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(shows({2024, 9, 12}));
    EXPECT_FALSE(shows({2024, 9, 13}));
    EXPECT_TRUE(shows({2025, 9, 13}));
    EXPECT_FALSE(shows({2025, 9, 12}));
}

// Sign 0 begins on 21 March, and sign 9 runs across the turn of the year. That is why 31 December
// and 1 January share it, and 29 February falls in sign 11.
TEST(CalendarPages, ZodiacSignsChangeOnTheirFirstDays) {
    // Each sign's first and last day.
    struct Case {
        int month;
        int day;
        int sign;
    };
    const Case cases[] = {
        {3, 21, 0},  {4, 20, 0},  {4, 21, 1},  {5, 20, 1},  {5, 21, 2},  {6, 21, 2},  {6, 22, 3},
        {7, 22, 3},  {7, 23, 4},  {8, 23, 4},  {8, 24, 5},  {9, 23, 5},  {9, 24, 6},  {10, 23, 6},
        {10, 24, 7}, {11, 22, 7}, {11, 23, 8}, {12, 21, 8}, {12, 22, 9}, {12, 31, 9}, {1, 1, 9},
        {1, 20, 9},  {1, 21, 10}, {2, 20, 10}, {2, 21, 11}, {2, 29, 11}, {3, 20, 11},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZodiacIndex(c.month, c.day), c.sign) << c.month << "-" << c.day;
    }
}

// An empty table gives exactly the two fixed pages. The first page has a fixed layout: the day in
// 12 point at top 22, the month at top 42, and the sign picture at (17, 65).
TEST(CalendarPages, DayPageOfASundayAndOfAWeekday) {
    const CalendarTable empty;
    struct Case {
        Date date;
        int language;
        std::string_view day;
        std::string_view month;
        int month_size;
        std::uint32_t colour;
        std::string_view zodiac_picture;
        std::string_view hint;
    };
    // The picture name is the zodiac index plus one. Sign 0 (20 April) gives R_01, 21 April starts
    // sign 1 and gives R_02, and sign 5 gives R_06. The colour depends only on whether the date is
    // a Sunday: 15 September 2024 is one and 16 September is not.
    const Case cases[] = {
        {{2024, 9, 15}, kEnglish, "15", "September", 7, kSundayColour, "R_06", "Virgo"},
        {{2024, 9, 16}, kEnglish, "16", "September", 7, kWeekdayColour, "R_06", "Virgo"},
        {{2024, 8, 5}, kEnglish, "5", "August", 8, kWeekdayColour, "R_05", "Leo"},
        {{2024, 4, 20}, kRussian, "20", "Апреля", 8, kWeekdayColour, "R_01", "Овен"},
        {{2024, 4, 21}, kRussian, "21", "Апреля", 8, kSundayColour, "R_02", "Телец"},
        {{2024, 9, 1}, kRussian, "1", "Сентября", 8, kSundayColour, "R_06", "Дева"},
    };
    for (const Case& c : cases) {
        // The table is empty, so no row pages can follow the two fixed pages.
        const CalendarPages pages = ResolveCalendarPages(empty, c.date, c.language);
        ASSERT_EQ(pages.pages.size(), 2u);
        const PageView& page = pages.pages[0];
        EXPECT_EQ(page.base, "R_BASE");
        ASSERT_EQ(page.texts.size(), 2u);
        EXPECT_EQ(page.texts[0].text, c.day);
        EXPECT_EQ(page.texts[0].pointSize, 12);
        EXPECT_EQ(page.texts[0].top, 22);
        EXPECT_EQ(page.texts[0].colour, c.colour);
        EXPECT_EQ(page.texts[1].text, c.month);
        EXPECT_EQ(page.texts[1].pointSize, c.month_size);
        EXPECT_EQ(page.texts[1].top, 42);
        EXPECT_EQ(page.texts[1].colour, c.colour);
        EXPECT_EQ(page.picture.name, c.zodiac_picture);
        EXPECT_EQ(page.picture.x, 17);
        EXPECT_EQ(page.picture.y, 65);
        EXPECT_EQ(page.hint, c.hint);
    }
}

TEST(CalendarPages, MonthNamesLongerThanEightCharactersAreSmaller) {
    // The size counts characters, not bytes. "September" (nine letters) and "Septiembre" (ten)
    // drop to 7, while eight letters or fewer keep 8.
    EXPECT_EQ(MonthNameFontSize("September"), 7);
    EXPECT_EQ(MonthNameFontSize("August"), 8);
    EXPECT_EQ(MonthNameFontSize("Сентября"), 8);  // eight letters, sixteen bytes
    EXPECT_EQ(MonthNameFontSize("Septiembre"), 7);
    EXPECT_EQ(MonthNameFontSize("十二月"), 8);
}

// The eastern index is (year - 1900) mod 12. For example 2024 gives 124 mod 12 = 4, and 2031 gives
// 131 mod 12 = 11. The second page carries only a picture at (3, 27) and a hint, with no texts.
TEST(CalendarPages, EasternYearPage) {
    struct Case {
        int year;
        int index;
        std::string_view picture;
        std::string_view hint;
    };
    for (const Case& c : {Case{2024, 4, "R_VOSDRAG", "Year Of The Dragon"},
                          Case{2025, 5, "R_VOSSNAK", "Year Of The Snake"},
                          Case{1900, 0, "R_VOSKRIS", "Year Of The Rat"},
                          Case{2031, 11, "R_VOSPIG0", "Year Of The Pig"}}) {
        // The sign changes on 1 January.
        for (const Date& date : {Date{c.year, 1, 1}, Date{c.year, 12, 31}}) {
            // An empty table keeps the pages to the two fixed ones, whose content depends only on
            // the date and language.
            const CalendarPages pages = ResolveCalendarPages(CalendarTable{}, date, kEnglish);
            EXPECT_EQ(pages.eastern, c.index);
            EXPECT_EQ(pages.pages[1].picture.name, c.picture);
            EXPECT_EQ(pages.pages[1].picture.x, 3);
            EXPECT_EQ(pages.pages[1].picture.y, 27);
            EXPECT_EQ(pages.pages[1].hint, c.hint);
            EXPECT_TRUE(pages.pages[1].texts.empty());
        }
    }
}

// The hint is the row's text in the page's language, followed by an anniversary and a country word
// in parentheses when either exists. The anniversary counts from the row's year to the page's
// year: 2025 - 1943 = 82. A year of 0000 gives none. The codes ALL and XYZ add no country word.
TEST(CalendarPages, HolidayHintsAddAnniversaryAndCountry) {
    const std::string texts =
        "Победа#Victory at Stalingrad#Sieg#Victoire#Victoria#胜利#Vittoria#Vítězství#勝利#승리#";
    struct Case {
        std::string_view date;
        std::string_view country;
        int language;
        std::string_view hint;
    };
    // The case for 2025 shows that a row year equal to the page's year also adds no anniversary.
    const Case cases[] = {
        {"02.02.1943", "RUS", kEnglish,
         "Victory at Stalingrad (82-th anniversary, Russian Festival)"},
        {"02.02.1943", "RUS", kRussian, "Победа (82-я годовщина, Российский праздник)"},
        {"02.02.1943", "ALL", kGerman, "Sieg (82. Jahrestag)"},
        {"02.02.1943", "ALL", kSpanish, "Victoria (82 aniversario)"},
        {"02.02.1943", "ALL", kChinese, "胜利 (82 週年紀念日)"},
        {"02.02.1943", "ALL", kItalian, "Vittoria (82° anniversario)"},
        {"02.02.0000", "PRA", kEnglish, "Victory at Stalingrad (The Orthodox holiday)"},
        {"02.02.0000", "KAT", kFrench, "Victoire (Fête catholique)"},
        {"02.02.0000", "ALL", kKorean, "승리"},
        {"02.02.0000", "XYZ", kJapanese, "勝利"},
        // A year that has not come round yet counts no anniversary.
        {"02.02.2025", "USA", kEnglish, "Victory at Stalingrad (Holiday United States)"},
        {"02.02.2030", "ALL", kEnglish, "Victory at Stalingrad"},
    };
    for (const Case& c : cases) {
        const CalendarTable table = TableOf({Row(c.date, c.country, texts)});
        // One matching row gives three pages, the two fixed ones and then the row's page, and
        // pages.rows lists its 1-based number.
        const CalendarPages pages = ResolveCalendarPages(table, {2025, 2, 2}, c.language);
        ASSERT_EQ(pages.pages.size(), 3u) << c.date;
        EXPECT_EQ(pages.rows, (std::vector<int>{1}));
        EXPECT_EQ(pages.pages[2].picture.name, "R_PICTURE");
        EXPECT_EQ(pages.pages[2].hint, c.hint) << c.date << " " << c.country;
    }
}

// The built-in Stalingrad row must give the same suffix that the hand-made RUS row above gives.
TEST(CalendarPages, BuiltInStalingradRowIn2025) {
    const CalendarPages pages =
        ResolveCalendarPages(BuiltInCalendarTable(), {2025, 2, 2}, kEnglish);
    ASSERT_EQ(pages.pages.size(), 3u);
    EXPECT_TRUE(pages.pages[2].hint.ends_with(" (82-th anniversary, Russian Festival)"))
        << pages.pages[2].hint;
}

// Rows 1, 3 and 4 to 8 fall on 5 May 2024, and row 2 (6 May) does not.
TEST(CalendarPages, TodaysRowsBecomePagesInTableOrderUpToSix) {
    std::initializer_list<std::string> rows = {
        Row("05.05.0000"), Row("06.05.0000"), Row("pasha.p000"), Row("05.05.0000"),
        Row("05.05.0000"), Row("05.05.0000"), Row("05.05.0000"), Row("05.05.0000"),
    };
    const CalendarTable table = TableOf(rows);
    // Orthodox Easter 2024 is 5 May: seven rows fall on it, the pages hold six.
    const CalendarPages pages = ResolveCalendarPages(table, {2024, 5, 5}, kEnglish);
    // The cut keeps table order, so row 8, the seventh match, is dropped. Rows are not sorted by
    // kind.
    EXPECT_EQ(pages.rows, (std::vector<int>{1, 3, 4, 5, 6, 7}));
    // Six row pages bring the page list up to kCalendarPageCount.
    EXPECT_EQ(pages.pages.size(), static_cast<std::size_t>(kCalendarPageCount));
    // A day with no rows keeps its two pages.
    EXPECT_EQ(ResolveCalendarPages(table, {2024, 5, 7}, kEnglish).pages.size(), 2u);
}

// The keys cover the 12 months, kZodiacSignCount zodiac and eastern-year keys, eight country words
// and the anniversary key. Every one must have a non-empty text in each language.
TEST(CalendarWords, EveryWordHasTenTexts) {
    std::vector<std::string_view> keys;
    for (int m = 1; m <= kMonthsInYear; ++m) {
        keys.push_back(MonthKey(m));
    }
    for (int i = 0; i < kZodiacSignCount; ++i) {
        keys.push_back(ZodiacKey(i));
        keys.push_back(EasternYearKey(i));
    }
    // ALL is a valid country code in the table, yet it has no word of its own.
    for (std::string_view code : {"ENG", "RUS", "DEU", "FRA", "ISP", "USA", "PRA", "KAT"}) {
        ASSERT_TRUE(CountryWordKey(code).has_value()) << code;
        keys.push_back(*CountryWordKey(code));
    }
    EXPECT_FALSE(CountryWordKey("ALL").has_value());
    keys.push_back(AnniversaryKey());
    for (std::string_view key : keys) {
        const WordRow* row = Words().row(key);
        ASSERT_NE(row, nullptr) << key;
        for (int l = 0; l < kLanguageCount; ++l) {
            EXPECT_FALSE((*row)[l].empty()) << key << " " << l;
        }
    }
    EXPECT_EQ(MonthName(1, kRussian), "Января");
    EXPECT_EQ(MonthName(12, kEnglish), "December");
    EXPECT_EQ(EasternYearName(11, kEnglish), "Year Of The Pig");
    EXPECT_EQ(ZodiacName(8, kEnglish), "Sagittarius");
    EXPECT_EQ(*CountryWord("ENG", kEnglish), "Holiday UK");
}

// The suffix follows the number, as in "82-th anniversary" in the English hint above. Index l
// follows the same language order as RowTextInLanguage.
TEST(CalendarWords, AnniversarySuffixes) {
    const std::string_view expected[] = {"-th anniversary",
                                         "-я годовщина",
                                         ". Jahrestag",
                                         "-e anniversaire",
                                         " aniversario",
                                         " 週年紀念日",
                                         "° anniversario",
                                         ". výročí",
                                         "周年",
                                         "주년"};
    for (int l = 0; l < kLanguageCount; ++l) {
        EXPECT_EQ(AnniversarySuffix(l), expected[l]) << l;
    }
}

}  // namespace
}  // namespace falbrin::calendar
