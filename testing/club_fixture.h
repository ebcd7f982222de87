// A program folder with the club's files for the window tests and the review pictures: a club
// file with four members and a top ten, a network club file with one member, a statistics file
// with figures, and four history files of which the third is damaged.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "common/atomic_file.h"
#include "records/history_files.h"
#include "records/profile_check.h"
#include "records/profile_file.h"
#include "records/profile_lines.h"
#include "records/statistics.h"

namespace falbrin::records::fixture {

/// A member of the fixture's club with the password it was given.
struct ClubMember {
    std::string name;  ///< Windows-1251
    std::string password;
    double rating;
    long long games;
    long long series;
};

/// The members of "Falbrin.clb", slot 1 first (best rating first).
inline const std::vector<ClubMember>& ClubMembers() {
    static const std::vector<ClubMember> members{
        {"Anna", "rose", 12.5, 47, 310},
        {"Boris", "12345", 3.75, 20, 0},
        // "Ольга" in Windows-1251.
        {"\xCE\xEB\xFC\xE3\xE0", "", -1.2, 5, -80},
        {"Dmitri the Great", "ab", -7.0, 3, -140},
    };
    return members;
}

/// The one member of "Falbrin.net".
inline const ClubMember& NetMember() {
    static const ClubMember member{"Netty", "lan", 0.5, 2, 20};
    return member;
}

/// The statistics file's 31 figures.
inline StatisticsValues StatisticsFigures() {
    StatisticsValues values{};
    for (int kind = 1; kind <= kDeclarationKinds; ++kind) {
        values[static_cast<std::size_t>(kind - 1)] = kind;           // the computer's counts
        values[static_cast<std::size_t>(12 + kind)] = 2 * kind + 1;  // the man's counts
    }
    values[kGamesLine - 1] = 24;
    values[kComputerDeclarationPointsLine - 1] = 3000;
    values[kHumanDeclarationPointsLine - 1] = 2500;
    values[kComputerTrickPointsLine - 1] = 7000;
    values[kHumanTrickPointsLine - 1] = 7500;
    return values;
}

inline ProfileFile ClubOf(const std::vector<ClubMember>& members) {
    ProfileFile file = FreshProfile("idd");
    for (std::size_t i = 0; i < members.size(); ++i) {
        const ClubMember& m = members[i];
        file.member(static_cast<int>(i) + 1) = FormatMemberLine(
            Member{m.name, m.rating, m.games, m.series, EncodePassword(m.password)});
    }
    const long long top[] = {620, 480, 300, 260, 120, 40, 0};
    const char* names[] = {"Anna", "Victor", "Boris", "Gleb", "Anna", "Ivan", "Boris"};
    for (std::size_t i = 0; i < std::size(top); ++i) {
        file.topTen(static_cast<int>(i) + 1) = FormatTopTenLine(names[i], top[i]);
    }
    RenewProfileChecksums(file);
    return file;
}

/// The games of a history file: several players and every kind of game.
inline std::vector<std::string> HistoryLines(int file_number, int records) {
    std::vector<std::string> lines;
    const GameKind kinds[] = {GameKind::kComputer, GameKind::kNetwork, GameKind::kAccount,
                              GameKind::kOnlineServer};
    const char* players[] = {"Anna", "Netty/Anna", "Zibster", "Boris"};
    for (int i = 0; i < records; ++i) {
        const auto k = static_cast<std::size_t>(i % 4);
        HistoryEntry entry{players[k], 1, (i % 3 == 0 ? -1 : 1) * (35L + 17 * i), 0.25 * i,
                           kinds[k]};
        HistoryStamp stamp{9 + i % 12, (7 * i) % 60,
                           (i < 9 ? "0" : "") + std::to_string(i + 1) + ".0" +
                               std::to_string(file_number) + ".2024"};
        lines.push_back(FormatRecordLine(entry, stamp));
    }
    return lines;
}

/// Records in each fixture history file; file 3 is damaged, file 4 is valid but unlisted.
inline constexpr int kHistoryRecords[] = {6, 12, 3, 2};
inline constexpr int kDamagedHistoryFile = 3;

/// Writes every fixture file into the program folder.
inline void WriteClubFixture(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder / kHistoryFolderName);
    WriteFileAtomically(folder / kClubFileName, FormatProfile(ClubOf(ClubMembers())));
    WriteFileAtomically(folder / kNetworkClubFileName, FormatProfile(ClubOf({NetMember()})));
    WriteFileAtomically(folder / kStatisticsFileName, FormatStatistics(StatisticsFigures()));
    for (int number = 1; number <= static_cast<int>(std::size(kHistoryRecords)); ++number) {
        std::string bytes = FormatHistory(HistoryLines(number, kHistoryRecords[number - 1]));
        if (number == kDamagedHistoryFile) {
            bytes[20] = bytes[20] == 'x' ? 'y' : 'x';  // a changed character in a record
        }
        WriteFileAtomically(HistoryFilePath(folder, number), bytes);
    }
}

}  // namespace falbrin::records::fixture
