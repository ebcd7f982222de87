/*
 * Tests how the calendar table is read. ParseDateField is checked on each date form and on fields
 * it must reject, and the Row accessors are checked as they split a '#'-separated row into date,
 * country, picture and texts. CalendarTable::Parse is checked for its per-line error list, which
 * leaves faulty rows in place. The built-in table is checked for its row count, its country codes,
 * the length of its texts, and a bound on rows per day over kFirstCalendarYear to
 * kLastCalendarYear.
 */
#include "common/calendar_table.h"

#include <gtest/gtest.h>

#include "tests/common/calendar_rows.h"

#include <set>
#include <string>

#include "common/calendar_days.h"
#include "common/word_table.h"

namespace falbrin::calendar {
namespace {

using test_rows::kTexts;
using test_rows::Row;
using test_rows::TableOf;

// DateField initialisers run form, day, month, year, offset, nth, weekday. A fixed year of 0
// stands for every year. A rejected field must equal a default-built DateField in every member.
TEST(CalendarTable, ReadsEveryDateForm) {
    struct Case {
        std::string_view field;
        DateField expected;
    };
    // The "l" of a last-weekday field is held in the form alone and leaves nth at 0. The rejected
    // fields include 31 February even with an open year, an nth of 6, a weekday of 8, a month of
    // 13, a two-digit offset, and an offset with its sign misplaced or replaced by a space.
    const Case cases[] = {
        {"13.09.0000", {DateForm::Fixed, 13, 9, 0}},
        {"02.02.1943", {DateForm::Fixed, 2, 2, 1943}},
        {"29.02.0000", {DateForm::Fixed, 29, 2, 0}},
        {"pasha.p000", {DateForm::OrthodoxEaster}},
        {"pasha.p+40", {DateForm::OrthodoxOffset, 0, 0, 0, 40}},
        {"pasha.p-07", {DateForm::OrthodoxOffset, 0, 0, 0, -7}},
        {"pasha.k000", {DateForm::CatholicEaster}},
        {"pasha.k-46", {DateForm::CatholicOffset, 0, 0, 0, -46}},
        {"****3.2.01", {DateForm::NthWeekday, 0, 1, 0, 0, 3, 2}},
        {"****l.6.07", {DateForm::LastWeekday, 0, 7, 0, 0, 0, 6}},
        // Not a date field.
        {"31.02.0000", {}},
        {"00.00.0000", {}},
        {"13-09-0000", {}},
        {"1.09.00000", {}},
        {"pasha.x000", {}},
        {"pasha.p40+", {}},
        {"pasha.p 40", {}},
        {"****6.2.01", {}},
        {"****3.8.01", {}},
        {"****3.2.13", {}},
        {"****3-2-01", {}},
        {"pasha.p00", {}},
    };
    // Each member is compared on its own, so a failure names the member that differs.
    for (const Case& c : cases) {
        const DateField f = ParseDateField(c.field);
        EXPECT_EQ(f.form, c.expected.form) << c.field;
        EXPECT_EQ(f.day, c.expected.day) << c.field;
        EXPECT_EQ(f.month, c.expected.month) << c.field;
        EXPECT_EQ(f.year, c.expected.year) << c.field;
        EXPECT_EQ(f.offset, c.expected.offset) << c.field;
        EXPECT_EQ(f.nth, c.expected.nth) << c.field;
        EXPECT_EQ(f.weekday, c.expected.weekday) << c.field;
    }
}

// A row is date#country#picture# followed by the texts; the field after the last expected text is
// never read.
TEST(CalendarTable, TakesARowApart) {
    const std::string row = "02.02.1943#RUS#R_STALING#" + std::string(kTexts) + "ignored#";
    EXPECT_EQ(RowDateField(row), "02.02.1943");
    EXPECT_EQ(RowCountryCode(row), "RUS");
    EXPECT_EQ(RowPictureName(row), "R_STALING");
    // English is the second text, Russian the first, the others follow in interface order.
    const std::string_view expected[] = {"en", "ru", "de", "fr", "es",
                                         "zh", "it", "cs", "ja", "ko"};
    // Language 0 reads the second text and language 1 the first, so the stored order differs from
    // the language order.
    for (int language = 0; language < kLanguageCount; ++language) {
        EXPECT_EQ(RowTextInLanguage(row, language), expected[language]) << language;
    }
    // Language index 10 reads the English text as well.
    EXPECT_EQ(RowTextInLanguage(row, 10), "en");
    // Missing texts are empty; a last text without "#" runs to the end of the row.
    const std::string short_row = "01.01.0000#ALL#R_NEWYEAR#ru#en#de";
    EXPECT_EQ(RowTextInLanguage(short_row, kGerman), "de");
    EXPECT_EQ(RowTextInLanguage(short_row, kFrench), "");
    EXPECT_EQ(RowTextInLanguage("01.01.0000#ALL", kEnglish), "");
    EXPECT_EQ(RowPictureName("01.01.0000"), "");
}

TEST(CalendarTable, ReportsFaultyRowsAndKeepsTheirPlace) {
    const std::string data = "# comment\n\n" + Row("pasha.k-02") + "\n" +    // line 3: no base
                             Row("pasha.p000") + "\r\n" +                    // line 4: sound
                             Row("pasha.p+49") + "\n" +                      // line 5: sound
                             Row("31.02.0000") + "\n" +                      // line 6
                             Row("01.01.0000", "ALL", "ru#en#de#") + "\n" +  // line 7
                             Row("01.01.0000", "ALL", "ru##de#fr#es#zh#it#cs#ja#ko#") +
                             "\n" +                                                      // line 8
                             "01.01.0000#ALL#X_PICTURE#" + std::string(kTexts) + "\n" +  // 9
                             "01.01.0000#ALLX#R_PICTURE#" + std::string(kTexts) + "\n";  // 10
    const CalendarTable table = CalendarTable::Parse(data);
    EXPECT_EQ(table.rows().size(), 8u);
    EXPECT_EQ(table.rows()[1].back(), '#');  // the "\r" of a CRLF line is not part of the row
    std::vector<int> lines;
    for (const auto& e : table.errors()) {
        lines.push_back(e.line);
    }
    EXPECT_EQ(lines, (std::vector<int>{3, 6, 7, 8, 9, 10}));
}

// Any parse error in the built-in table is reported with its line and reason before the count is
// checked.
TEST(BuiltInCalendarTable, HasEightySixSoundRows) {
    const CalendarTable& table = BuiltInCalendarTable();
    for (const auto& e : table.errors()) {
        ADD_FAILURE() << "calendar table line " << e.line << ": " << e.reason;
    }
    ASSERT_EQ(static_cast<int>(table.rows().size()), kCalendarRowCount);
    const std::set<std::string_view> codes{"ENG", "RUS", "DEU", "FRA", "ISP",
                                           "USA", "PRA", "KAT", "ALL"};
    // Hints stay short: no text runs past this many characters.
    constexpr int kLongestText = 45;
    // Every row must use one of these nine codes, and each of its kRowTextCount texts must stay
    // within kLongestText characters.
    for (const std::string& row : table.rows()) {
        EXPECT_TRUE(codes.count(RowCountryCode(row))) << row;
        for (int i = 0; i < kRowTextCount; ++i) {
            const std::string_view text = RowText(row, i);
            int characters = 0;
            for (const char c : text) {
                // Only bytes that are not UTF-8 continuation bytes (10xxxxxx) are counted, so each
                // character counts once. For example "Сентября" is 16 bytes and 8 characters.
                characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
            }
            EXPECT_LE(characters, kLongestText) << text;
        }
    }
}

// At most six rows may fall on one date (the pages have room for six), floating rows included;
// and every row falls on some day, so that no row is lost to a slip in its date field.
TEST(BuiltInCalendarTable, NoDateOf1900To2100GetsMoreThanSixRows) {
    // Every date in the calendar's year range is checked, since a floating row can land on a
    // different day each year.
    const CalendarTable& table = BuiltInCalendarTable();
    // Entry i records whether row i + 1 ever appears on a day.
    std::vector<bool> shown(table.rows().size(), false);
    for (int year = kFirstCalendarYear; year <= kLastCalendarYear; ++year) {
        for (int month = 1; month <= kMonthsInYear; ++month) {
            for (int day = 1; day <= DaysInMonth(year, month); ++day) {
                const std::vector<TodayRow> rows = TodaysRows(table, {year, month, day});
                ASSERT_LE(rows.size(), 6u) << year << "-" << month << "-" << day;
                for (const TodayRow& r : rows) {
                    shown[r.number - 1] = true;
                }
            }
        }
    }
    // A row never shown means its date field never matches any day in the range.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_TRUE(shown[i]) << "row " << i + 1 << " never shows: " << table.rows()[i];
    }
}

}  // namespace
}  // namespace falbrin::calendar
