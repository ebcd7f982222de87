// The holiday calendar table: rows of text, each a date field, a country code, the name of a
// picture in the calendar library and ten texts, all separated by "#":
//   "dd.mm.yyyy#CCC#R_xxxxxxx#Russian#English#German#French#Spanish#Chinese#Italian#Czech#
//    Japanese#Korean#"
// This module reads the table's text form, checks each row and takes a row apart. Which rows
// fall on a given day is calendar_days.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace falbrin::calendar {

/// The built-in table has exactly this many rows, numbered from 1.
inline constexpr int kCalendarRowCount = 86;
/// Texts per row, in the order Russian, English, German, French, Spanish, Chinese, Italian,
/// Czech, Japanese, Korean.
inline constexpr int kRowTextCount = 10;
inline constexpr char kFieldEnd = '#';

/// Where the fixed fields of a row lie (character offsets from 0; all ASCII).
inline constexpr std::size_t kDateFieldLength = 10;
inline constexpr std::size_t kCountryAt = 11;
inline constexpr std::size_t kCountryLength = 3;
inline constexpr std::size_t kPictureAt = 15;
inline constexpr std::size_t kPictureLength = 9;
inline constexpr std::size_t kTextsAt = 25;

/// How a date field places its row in the year.
enum class DateForm {
    Fixed,           ///< "dd.mm.0000", or "dd.mm.yyyy" with an anniversary year
    OrthodoxEaster,  ///< "pasha.p000"
    OrthodoxOffset,  ///< "pasha.p+40": days after (before) the Orthodox Easter row above it
    CatholicEaster,  ///< "pasha.k000"
    CatholicOffset,  ///< "pasha.k-02"
    NthWeekday,      ///< "****3.2.01": the third Monday of January
    LastWeekday,     ///< "****l.2.05": the last Monday of May
    Unknown
};

/// A date field taken apart.
struct DateField {
    DateForm form = DateForm::Unknown;
    int day = 0;      ///< Fixed
    int month = 0;    ///< Fixed, NthWeekday, LastWeekday
    int year = 0;     ///< Fixed: the anniversary year, 0 for none
    int offset = 0;   ///< the Easter offsets
    int nth = 0;      ///< NthWeekday: 1..5
    int weekday = 0;  ///< NthWeekday, LastWeekday: 1 = Sunday .. 7 = Saturday
};

/// Reads a date field (the first ten characters of a row); Unknown when it has none of the forms.
DateField ParseDateField(std::string_view field);

/// The date field of a row (characters 1..10).
std::string_view RowDateField(std::string_view row);
/// The three-letter country code of a row (characters 12..14).
std::string_view RowCountryCode(std::string_view row);
/// The picture name of a row (characters 16..24).
std::string_view RowPictureName(std::string_view row);
/// The i-th text of a row (0 = Russian .. 9 = Korean); empty when the row has fewer texts.
std::string_view RowText(std::string_view row, int index);
/// The row's text in an interface language: English is the second text, Russian the first,
/// and the other languages follow in interface order.
std::string_view RowTextInLanguage(std::string_view row, int language);

class CalendarTable {
  public:
    struct ParseError {
        int line = 0;
        std::string reason;
    };

    /// Reads the text form: UTF-8, one row per line; blank lines and lines starting with '#'
    /// are skipped. Every other line is kept as a row, in order; the faults of a row (a wrong
    /// field, a missing or empty text, an offset with no Easter row above it) are reported in
    /// errors().
    static CalendarTable Parse(std::string_view data);

    const std::vector<std::string>& rows() const { return rows_; }
    const std::vector<ParseError>& errors() const { return errors_; }

  private:
    std::vector<std::string> rows_;
    std::vector<ParseError> errors_;
};

/// The program's built-in calendar table (compiled in).
const CalendarTable& BuiltInCalendarTable();

}  // namespace falbrin::calendar
