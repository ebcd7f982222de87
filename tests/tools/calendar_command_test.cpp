/*
 * Runs WriteCalendar on argument lists and checks its exit code and both output streams. A valid
 * date, alone or with a second argument from 0 to 9, gives code 0 and no error text. Its output
 * has lines for both Easter dates and the zodiac and eastern numbers, then one row for each
 * calendar entry on that day. Bad input gives code 2, nothing on standard output and a line
 * starting with error.
 */
#include "tools/cli/calendar_command.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace falbrin::cli {
namespace {

struct CommandRun {
    int code;
    std::string out;
    std::string err;
};

// Gathers the code and both streams into one value, so each case can check all three.
CommandRun Calendar(std::vector<std::string_view> args) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = WriteCalendar(args, out, err);
    return {code, out.str(), err.str()};
}

TEST(CalendarCommand, PrintsEastersSignsAndTodaysRows) {
    struct Case {
        std::vector<std::string_view> args;
        std::string_view out;
    };
    // When both Easters fall on one day, as in the 2025 case, that day lists two rows. The 2026
    // date has no entry, so only the four header lines are printed.
    const Case cases[] = {
        {{"2025-04-20"},
         "easter-orthodox=2025-04-20\neaster-catholic=2025-04-20\nzodiac=0\neastern=5\n"
         "row 1 20.04: R_PASHAPR|Easter (The Orthodox holiday)\n"
         "row 7 20.04: R_PASHAKT|Easter (Catholic feast)\n"},
        {{"2025-02-02", "1"},
         "easter-orthodox=2025-04-20\neaster-catholic=2025-04-20\nzodiac=10\neastern=5\n"
         "row 35 02.02: R_STALING|Победа в Сталинградской битве (82-я годовщина, Российский "
         "праздник)\n"},
        {{"2024-09-12", "0"},
         "easter-orthodox=2024-05-05\neaster-catholic=2024-03-31\nzodiac=5\neastern=4\n"
         "row 69 12.09: R_PROGRAM|Programmers' Day (Russian Festival)\n"},
        {{"2024-01-15"},
         "easter-orthodox=2024-05-05\neaster-catholic=2024-03-31\nzodiac=9\neastern=4\n"
         "row 17 15.01: R_MLKDAY0|Martin Luther King Jr. Day (Holiday United States)\n"},
        {{"2026-03-03", "9"},
         "easter-orthodox=2026-04-12\neaster-catholic=2026-04-05\nzodiac=11\neastern=6\n"},
    };
    for (const Case& c : cases) {
        const CommandRun run = Calendar(c.args);
        EXPECT_EQ(run.code, 0) << c.args[0];
        EXPECT_EQ(run.out, c.out) << c.args[0];
        EXPECT_EQ(run.err, "");
    }
}

TEST(CalendarCommand, RefusesMalformedArguments) {
    // Each case breaks one rule: no date, a wrong digit count or separator, a day or month the
    // calendar lacks, a year outside the range, a second argument that is not a number from 0 to
    // 9, or a third argument.
    const std::vector<std::vector<std::string_view>> cases = {
        {},
        {"2025-4-20"},
        {"2025/04/20"},
        {"2025-02-29"},
        {"2025-13-01"},
        {"20250-4-20"},
        {"1899-12-31"},
        {"2101-01-01"},
        {"2025-04-20", "10"},
        {"2025-04-20", "-1"},
        {"2025-04-20", "en"},
        {"2025-04-20", "0", "extra"},
    };
    for (const auto& args : cases) {
        const CommandRun run = Calendar(args);
        EXPECT_EQ(run.code, 2) << (args.empty() ? "" : args[0]);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("error: ")) << run.err;
    }
    // A well-formed date that the calendar does not have is named as such.
    for (const std::string_view date : {"2025-02-29", "2025-02-30", "2025-04-31", "2025-13-01"}) {
        EXPECT_NE(Calendar({date}).err.find("does not exist"), std::string::npos) << date;
    }
    EXPECT_NE(Calendar({"2025/04/20"}).err.find("malformed"), std::string::npos);
    // The first and last accepted days lie just inside the refused 1899 and 2101 dates, so both
    // ends of the range are inclusive.
    EXPECT_EQ(Calendar({"1900-01-01"}).code, 0);
    EXPECT_EQ(Calendar({"2100-12-31"}).code, 0);
}

}  // namespace
}  // namespace falbrin::cli
