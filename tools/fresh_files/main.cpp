// falbrin-fresh-files OUTPUT_FOLDER: writes the data files delivered with the program, a fresh
// club file for each kind of game ("Falbrin.clb", "Falbrin.net") and a statistics file with all
// counters at 0 ("Falbrin.sta"), with valid checksums made by the program's own codecs.
#include <cstdio>
#include <filesystem>
#include <string>

#include "common/atomic_file.h"
#include "records/profile_check.h"
#include "records/profile_file.h"
#include "records/statistics.h"

int main(int argc, char** argv) {
    using namespace falbrin::records;
    if (argc != 2) {
        std::fputs("usage: falbrin-fresh-files OUTPUT_FOLDER\n", stderr);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    ProfileFile club = FreshProfile(kCountingDistribution);
    const std::string club_bytes = FormatProfile(club);
    const std::pair<std::string_view, std::string> files[] = {
        {kClubFileName, club_bytes},
        {kNetworkClubFileName, club_bytes},
        {kStatisticsFileName, FormatStatistics(StatisticsValues{})},
    };
    for (const auto& [name, bytes] : files) {
        std::string error;
        if (!falbrin::WriteFileAtomically(folder / name, bytes, &error)) {
            std::fprintf(stderr, "falbrin-fresh-files: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
