// Profile files for the club tests: members given by name and rating, written with the codec.
#pragma once

#include <string>
#include <vector>

#include "records/profile_file.h"
#include "records/profile_lines.h"

namespace falbrin::records {

struct MemberSpec {
    std::string name;
    double rating;
    long long games = 5;
    long long series = 0;
};

inline std::string LineOf(const MemberSpec& m, std::string_view password = "pw") {
    return FormatMemberLine(Member{m.name, m.rating, m.games, m.series, EncodePassword(password)});
}

/// A valid profile with these members from slot 1 down and these top-ten scores from place 1.
inline ProfileFile ClubOf(const std::vector<MemberSpec>& members,
                          const std::vector<long long>& top_scores = {}) {
    ProfileFile file = FreshProfile("idd");
    for (std::size_t i = 0; i < members.size(); ++i) {
        file.member(static_cast<int>(i) + 1) = LineOf(members[i]);
    }
    for (std::size_t i = 0; i < top_scores.size(); ++i) {
        file.topTen(static_cast<int>(i) + 1) =
            FormatTopTenLine("Top" + std::to_string(i + 1), top_scores[i]);
    }
    RenewProfileChecksums(file);
    return file;
}

/// The names of the five member slots, trailing blanks removed; "-" for a free slot.
inline std::vector<std::string> NamesOf(const ProfileFile& file) {
    std::vector<std::string> names;
    for (int k = 1; k <= kMemberSlots; ++k) {
        const std::string& line = file.member(k);
        if (IsEmptyMemberLine(line)) {
            names.push_back("-");
            continue;
        }
        std::string name = line.substr(0, kNameWidth);
        name.erase(name.find_last_not_of(' ') + 1);
        names.push_back(name);
    }
    return names;
}

}  // namespace falbrin::records
