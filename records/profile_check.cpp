/*
 * Runs the start-up check of the two profile files and turns its results into messages and
 * permissions for the run. VerifyProfileFile reads a file once and takes it through existence,
 * shape, sums with marker, and attributes, returning at the first failure. CheckProfilesAtStartup
 * checks "Falbrin.clb" with its shape check and then "Falbrin.net", gathering reports and messages
 * in order. It stops after a file whose verdict ends the program.
 */
#include "records/profile_check.h"

#include "common/word_table.h"
#include "records/file_bytes.h"
#include "records/file_messages.h"

namespace falbrin::records {

bool IsReadOnly(const std::filesystem::path& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // A file whose status cannot be read counts as writable and draws no warning.
    if (error) {
        return false;
    }
    // Only the owner's write bit is looked at.
    return (status.permissions() & std::filesystem::perms::owner_write) ==
           std::filesystem::perms::none;
}

ProfileCheck VerifyProfileFile(const std::filesystem::path& path, bool check_shape) {
    ProfileCheck check;
    // 2. A missing (or unreadable) file.
    const auto bytes = ReadFileBytes(path);
    if (!bytes) {
        check.verdict = ProfileVerdict::kMissing;
        return check;
    }
    // 1. The shape check; a right shape may ask for the Russian interface.
    if (check_shape) {
        if (!HasProfileShape(*bytes)) {
            check.verdict = ProfileVerdict::kWrongShape;
            check.fault = ProfileFault::kShape;
            return check;
        }
        // Only a shape-checked file can ask for Russian, so "Falbrin.net" never sets it.
        check.russian = AsksForRussian(ParseProfile(*bytes));
    }
    // 3. Sums and marker.
    const ProfileFile file = ParseProfile(*bytes);
    check.fault = CheckProfileContent(file);
    if (check.fault != ProfileFault::kNone) {
        check.verdict = ProfileVerdict::kInvalid;
        return check;
    }
    // 4. The distribution code and the attributes of a valid file.
    check.verdict = ProfileVerdict::kValid;
    check.distribution = DistributionCode(file);
    // The attributes are looked at only once the file is valid.
    check.badAttributes = IsReadOnly(path);
    return check;
}

std::string ProfileErrorMessage(const ProfileCheck& check, const std::filesystem::path& path) {
    switch (check.verdict) {
        case ProfileVerdict::kMissing:
            return FileMessage(game::Word("Can`t find the file"), path);
        case ProfileVerdict::kInvalid:
            return FileMessage(game::Word("The incorrect file"), path);
        // A valid or wrongly shaped file gives no message here.
        default:
            return {};
    }
}

std::string AttributeWarning(const std::filesystem::path& path) {
    return Text("The file") + " \"" + PathText(path) + "\" " + Text("has incorrect attributes!") +
           "\n" + Text("The work of the program will be incorrect!");
}

ProfileStartup CheckProfilesAtStartup(const std::filesystem::path& program_folder) {
    ProfileStartup startup;
    // The order matters: when "Falbrin.clb" ends the program, "Falbrin.net" is not checked.
    const std::pair<std::string_view, bool> files[] = {{kClubFileName, true},
                                                       {kNetworkClubFileName, false}};
    for (const auto& [name, check_shape] : files) {
        const std::filesystem::path path = program_folder / name;
        const ProfileCheck check = VerifyProfileFile(path, check_shape);
        startup.reports.push_back({path, check});
        startup.russian = startup.russian || check.russian;
        if (check.verdict != ProfileVerdict::kValid) {
            startup.maySaveSettings = false;
        }
        // A wrong shape does not end the program, so the loop goes on to the next file.
        if (check.verdict == ProfileVerdict::kWrongShape) {
            // The file is kept as it is for the player to look at; say so now, not after the
            // first game whose result it cannot take.
            startup.mayRewriteProfiles = false;
            startup.messages.push_back(DamagedClubNotice(path));
        }
        if (check.endsProgram()) {
            startup.endProgram = true;
            startup.messages.push_back(ProfileErrorMessage(check, path));
            break;
        }
        if (check.valid()) {
            // When both files are valid the later one's code is kept.
            startup.distribution = check.distribution;
            if (check.badAttributes) {
                startup.mayRewriteProfiles = false;
                startup.messages.push_back(AttributeWarning(path));
            }
        }
    }
    return startup;
}

}  // namespace falbrin::records
