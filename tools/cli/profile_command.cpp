// falbrin-cli profile: the program's verdict on a profile file, then its members and top ten.
#include <string>

#include "common/cp1251.h"
#include "records/fixed_fields.h"
#include "records/profile_check.h"
#include "records/profile_lines.h"
#include "tools/cli/file_verdict.h"
#include "tools/cli/records_commands.h"

namespace falbrin::cli {

namespace {

using namespace records;

// Gives the verdict line its word for a fault; kShape and kMarker have their own words, and every
// other value, kNone included, falls to the default, while RunProfile passes whether the check
// passed as a separate flag.
std::string_view Reason(ProfileFault fault) {
    switch (fault) {
        case ProfileFault::kShape:
            return "shape";
        case ProfileFault::kMarker:
            return "marker";
        default:
            return "checksum";
    }
}

std::string Trimmed(std::string_view line, std::size_t column, std::size_t width) {
    return std::string(TrimBlanks(Columns(line, column, width)));
}

// The name field starts at column 1 and only its trailing blanks are dropped, so leading blanks
// stay part of the name; its bytes are converted from Windows-1251 before printing.
std::string NameOf(std::string_view line) {
    return FromCp1251(TrimRight(Columns(line, 1, kNameWidth)));
}

void PrintMembersAndTopTen(const ProfileFile& file) {
    for (int k = 1; k <= kMemberSlots; ++k) {
        const std::string& line = file.member(k);
        const std::string head = "member " + std::to_string(k) + ": ";
        // An empty slot gives a plain line and no field of it is read.
        if (IsEmptyMemberLine(line)) {
            PrintLine(head + "empty");
            continue;
        }
        // Fields are joined by '|' and the line goes through PrintValueLine, so control characters
        // in a name cannot split the output line; the password code column is shown untrimmed.
        PrintValueLine(head + NameOf(line) + "|" + Trimmed(line, kRatingColumn, kRatingWidth) +
                       "|" + Trimmed(line, kGamesColumn, kGamesWidth) + "|" +
                       Trimmed(line, kSeriesColumn, kSeriesWidth) + "|" +
                       FromCp1251(Columns(line, kPasswordColumn, kPasswordCodeWidth)));
    }
    // Every top-ten place is printed, as name and score.
    for (int k = 1; k <= kTopTenPlaces; ++k) {
        const std::string& line = file.topTen(k);
        PrintValueLine("top " + std::to_string(k) + ": " + NameOf(line) + "|" +
                       Trimmed(line, kTopTenScoreColumn, kTopTenScoreWidth));
    }
}

}  // namespace

int RunProfile(Args args) {
    // A missing or bad file argument is a usage fault (exit 2); a file that cannot be read has its
    // verdict printed and gives exit 1.
    const auto file = FileArgument(args, "profile");
    if (!file) {
        return 2;
    }
    const std::filesystem::path& path = *file;
    const auto bytes = ReadOrPrintVerdict(path);
    if (!bytes) {
        return 1;
    }
    const ProfileFault fault = CheckProfileBytes(*bytes, true);
    // The code PrintVerdict returns is kept and returned last, so the contents can still be
    // printed after a failed check.
    const int code = PrintVerdict(Reason(fault), fault == ProfileFault::kNone);
    // A file of the right shape can still be shown, whatever its sums say.
    if (HasProfileShape(*bytes)) {
        PrintMembersAndTopTen(ParseProfile(*bytes));
    }
    return code;
}

}  // namespace falbrin::cli
