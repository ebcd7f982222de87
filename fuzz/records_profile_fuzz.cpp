// Fuzz target: the profile checks, the club operations and the club list on any bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "records/club.h"
#include "records/club_list.h"
#include "records/profile_file.h"
#include "records/profile_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace falbrin::records;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const ProfileFault with_shape = CheckProfileBytes(bytes, true);
    CheckProfileBytes(bytes, false);
    ProfileFile file = ParseProfile(bytes);
    BuildClubList(file, 1 + static_cast<int>(size % 2),
                  [](std::string_view text) { return static_cast<int>(text.size()) * 9; });
    DecodePassword(file.member(1).substr(0, kPasswordCodeWidth));
    if (with_shape != ProfileFault::kNone) {
        return 0;
    }
    // A valid file stays valid through the club's operations.
    RemoveMemberLine(file, 1 + static_cast<int>(size % 5));
    InsertMemberLine(file, FormatMemberLine(Member{"Fuzz", 1.5, 20, 70, EncodePassword("pw")}),
                     true);
    RenewProfileChecksums(file);
    if (CheckProfileBytes(FormatProfile(file), true) != ProfileFault::kNone) {
        std::abort();
    }
    return 0;
}
