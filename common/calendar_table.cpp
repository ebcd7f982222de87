/*
 * Reads the calendar table's text form and takes its rows apart at fixed offsets. ParseDateField
 * picks a parser by the field's prefix, trying Easter, then weekday, then fixed. Parse sends each
 * line through RowFault, which checks the layout, the date field, that offsets follow an Easter
 * row, the picture prefix and the ten texts. The Easter flags carry from one line to the next, so
 * row order matters. Every line is kept as a row whether or not it has faults.
 */
#include "common/calendar_table.h"

#include <charconv>
#include <optional>

#include "common/calendar_dates.h"
#include "common/data_lines.h"
#include "common/word_table.h"

// The bytes and length of the compiled-in table text that BuiltInCalendarTable parses.
extern const unsigned char* const falbrin_calendar_table;
extern const std::size_t falbrin_calendar_table_size;

namespace falbrin::calendar {

namespace {

constexpr std::string_view kOrthodoxPrefix = "pasha.p";
constexpr std::string_view kCatholicPrefix = "pasha.k";
constexpr std::string_view kEasterItself = "000";
constexpr std::string_view kWeekdayPrefix = "****";
constexpr char kLastWeek = 'l';
// Days 29..31 make a fifth week.
constexpr int kMaxWeekOfMonth = 5;
constexpr std::string_view kPicturePrefix = "R_";
// A Fixed date field: "dd.mm.yyyy".
constexpr std::size_t kMonthAt = 3;
// The year takes four digits starting at offset 6; "0000" means no anniversary year.
constexpr std::size_t kYearAt = 6;

// A field of only ASCII digits, read as a number; nothing otherwise.
std::optional<int> Digits(std::string_view text) {
    int value = 0;
    if (text.empty()) {
        return std::nullopt;
    }
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // std::from_chars takes a leading minus for int and stops at the first non-digit, so both the
    // sign check and the end check are needed. A number too big for int fails as well.
    if (ec != std::errc() || end != text.data() + text.size() || text.front() == '-' ||
        text.front() == '+') {
        return std::nullopt;
    }
    return value;
}

std::optional<int> SignedOffset(std::string_view text) {
    // The rest after the seven-character prefix is always three characters: "+40" gives 40 and
    // "-02" gives -2.
    if (text.size() != 3 || (text[0] != '+' && text[0] != '-')) {
        return std::nullopt;
    }
    const auto days = Digits(text.substr(1));
    if (!days) {
        return std::nullopt;
    }
    return text[0] == '-' ? -*days : *days;
}

DateField ParseEaster(std::string_view rest, DateForm itself, DateForm offset) {
    DateField field;
    if (rest == kEasterItself) {
        field.form = itself;
    } else if (const auto days = SignedOffset(rest)) {
        field.form = offset;
        field.offset = *days;
    }
    return field;
}

// "n.d.mm" or "l.d.mm" after the four stars.
DateField ParseWeekday(std::string_view rest) {
    DateField field;
    // For "****l.2.05" the rest is "l.2.05": position 0 is 'l' or the week number, position 2 the
    // weekday and positions 4..5 the month, giving the last Monday of May.
    if (rest.size() != 6 || rest[1] != '.' || rest[3] != '.') {
        return field;
    }
    const auto weekday = Digits(rest.substr(2, 1));
    const auto month = Digits(rest.substr(4, 2));
    if (!weekday || !month || *weekday < kSunday || *weekday > kSaturday || *month < 1 ||
        *month > kMonthsInYear) {
        return field;
    }
    if (rest[0] == kLastWeek) {
        field.form = DateForm::LastWeekday;
    } else if (const auto nth = Digits(rest.substr(0, 1));
               nth && *nth >= 1 && *nth <= kMaxWeekOfMonth) {
        field.form = DateForm::NthWeekday;
        field.nth = *nth;
    } else {
        return field;
    }
    field.weekday = *weekday;
    field.month = *month;
    return field;
}

DateField ParseFixed(std::string_view text) {
    DateField field;
    // This indexes up to position 5 unchecked; ParseDateField has already required ten characters.
    if (text[2] != '.' || text[5] != '.') {
        return field;
    }
    const auto day = Digits(text.substr(0, 2));
    const auto month = Digits(text.substr(kMonthAt, 2));
    const auto year = Digits(text.substr(kYearAt, 4));
    // 29 February stands in any year: check against a leap year.
    constexpr int kAnyLeapYear = 2000;
    // With year 2000, "29.02" is accepted. A month outside 1..12 has 0 days, so it fails too.
    if (!day || !month || !year || !IsValidDate(Date{kAnyLeapYear, *month, *day})) {
        return field;
    }
    field.form = DateForm::Fixed;
    field.day = *day;
    field.month = *month;
    field.year = *year;
    return field;
}

bool IsAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

// The faults of one row, or an empty text when it is sound. hasOrthodox and hasCatholic say
// whether an Easter row stands above it, and are updated by it.
std::string RowFault(std::string_view row, bool& hasOrthodox, bool& hasCatholic) {
    // The offsets count bytes, so the part before the texts must be ASCII. Its separators sit at
    // offsets 10, 14 and 24.
    if (row.size() < kTextsAt || !IsAscii(row.substr(0, kTextsAt)) ||
        row[kDateFieldLength] != kFieldEnd || row[kCountryAt + kCountryLength] != kFieldEnd ||
        row[kPictureAt + kPictureLength] != kFieldEnd) {
        return "expected \"date#CCC#R_xxxxxxx#\" before the texts";
    }
    const DateField date = ParseDateField(RowDateField(row));
    // An Easter row sets its flag before the other checks run, so a row that is faulty in other
    // ways still permits the offsets below it.
    switch (date.form) {
        case DateForm::Unknown:
            return "unknown date field \"" + std::string(RowDateField(row)) + "\"";
        case DateForm::OrthodoxEaster:
            hasOrthodox = true;
            break;
        case DateForm::CatholicEaster:
            hasCatholic = true;
            break;
        case DateForm::OrthodoxOffset:
            if (!hasOrthodox) {
                return "Orthodox offset with no \"pasha.p000\" row above it";
            }
            break;
        case DateForm::CatholicOffset:
            if (!hasCatholic) {
                return "Catholic offset with no \"pasha.k000\" row above it";
            }
            break;
        default:
            break;
    }
    if (!RowPictureName(row).starts_with(kPicturePrefix)) {
        return "picture name does not start with \"R_\"";
    }
    const std::string_view texts = row.substr(kTextsAt);
    int ended = 0;
    std::size_t start = 0;
    // Only the first ten "#"-ended texts are checked. "##" or a leading "#" is an empty text,
    // reported by its number from 1. Anything after the tenth "#" is ignored.
    for (std::size_t i = 0; i < texts.size() && ended < kRowTextCount; ++i) {
        if (texts[i] == kFieldEnd) {
            if (i == start) {
                return "text " + std::to_string(ended + 1) + " is empty";
            }
            ++ended;
            start = i + 1;
        }
    }
    if (ended < kRowTextCount) {
        return "expected " + std::to_string(kRowTextCount) + " texts ended by \"#\", found " +
               std::to_string(ended);
    }
    return {};
}

}  // namespace

DateField ParseDateField(std::string_view field) {
    // Fields of any other length are Unknown. Whatever lacks a known prefix is tried as a fixed
    // date.
    if (field.size() != kDateFieldLength) {
        return {};
    }
    if (field.starts_with(kOrthodoxPrefix)) {
        return ParseEaster(field.substr(kOrthodoxPrefix.size()), DateForm::OrthodoxEaster,
                           DateForm::OrthodoxOffset);
    }
    if (field.starts_with(kCatholicPrefix)) {
        return ParseEaster(field.substr(kCatholicPrefix.size()), DateForm::CatholicEaster,
                           DateForm::CatholicOffset);
    }
    if (field.starts_with(kWeekdayPrefix)) {
        return ParseWeekday(field.substr(kWeekdayPrefix.size()));
    }
    return ParseFixed(field);
}

std::string_view RowDateField(std::string_view row) {
    return row.substr(0, kDateFieldLength);
}

std::string_view RowCountryCode(std::string_view row) {
    // A row too short for the country field gives an empty code. A row only slightly short gives a
    // shorter code.
    return row.size() < kCountryAt ? std::string_view{} : row.substr(kCountryAt, kCountryLength);
}

std::string_view RowPictureName(std::string_view row) {
    return row.size() < kPictureAt ? std::string_view{} : row.substr(kPictureAt, kPictureLength);
}

std::string_view RowText(std::string_view row, int index) {
    if (row.size() <= kTextsAt || index < 0 || index >= kRowTextCount) {
        return {};
    }
    std::string_view texts = row.substr(kTextsAt);
    // Skips one "#"-ended text per step; if the row has fewer texts than that, the result is
    // empty.
    for (int i = 0; i < index; ++i) {
        const auto end = texts.find(kFieldEnd);
        if (end == std::string_view::npos) {
            return {};
        }
        texts.remove_prefix(end + 1);
    }
    // A last text that is not ended by "#" still counts up to the end of the row.
    return texts.substr(0, texts.find(kFieldEnd));
}

// Languages after Russian use their own number as the text index, so their interface numbering
// must match the texts' order in the row.
std::string_view RowTextInLanguage(std::string_view row, int language) {
    switch (language) {
        case kEnglish:
            return RowText(row, 1);
        case kRussian:
            return RowText(row, 0);
        default:
            // Out-of-range languages are taken as English, as in the word table.
            return RowText(row, language > kRussian && language < kLanguageCount ? language : 1);
    }
}

CalendarTable CalendarTable::Parse(std::string_view data) {
    CalendarTable table;
    bool hasOrthodox = false;
    bool hasCatholic = false;
    ForEachDataLine(data, [&](int line_number, std::string_view line) {
        // A faulty row is still kept, so row numbers stay equal to line positions among the data
        // lines.
        if (std::string fault = RowFault(line, hasOrthodox, hasCatholic); !fault.empty()) {
            table.errors_.push_back({line_number, std::move(fault)});
        }
        table.rows_.emplace_back(line);
    });
    return table;
}

const CalendarTable& BuiltInCalendarTable() {
    // A function-local static, so the table is parsed once, on the first call, with thread-safe
    // initialisation. Its faults stay in errors().
    static const CalendarTable table = CalendarTable::Parse(std::string_view(
        reinterpret_cast<const char*>(falbrin_calendar_table), falbrin_calendar_table_size));
    return table;
}

}  // namespace falbrin::calendar
