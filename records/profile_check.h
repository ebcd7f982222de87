// The start-up check of the profile files: existence, shape (for "Falbrin.clb"), the three sums
// and the marker, and the file's attributes. It tells the window which message to show and
// whether the program ends, and what the rest of the run may write.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/word.h"
#include "records/profile_file.h"

namespace falbrin::records {

inline constexpr std::string_view kClubFileName = "Falbrin.clb";
inline constexpr std::string_view kNetworkClubFileName = "Falbrin.net";

enum class ProfileVerdict {
    kValid,
    kMissing,     ///< "Can`t find the file"; the program ends
    kWrongShape,  ///< no message; nothing is rewritten during the run
    kInvalid,     ///< "The incorrect file"; the program ends
};

struct ProfileCheck {
    ProfileVerdict verdict = ProfileVerdict::kMissing;
    ProfileFault fault = ProfileFault::kNone;
    /// The file has the right shape and its line 17 asks for the Russian interface.
    bool russian = false;
    /// Columns 7 to 9 of line 17 of a valid file.
    std::string distribution;
    /// A valid file that cannot be written (read-only): warn, and write no profile this run.
    bool badAttributes = false;

    bool valid() const { return verdict == ProfileVerdict::kValid; }
    /// True when the program ends after showing the message (missing or invalid file).
    bool endsProgram() const {
        return verdict == ProfileVerdict::kMissing || verdict == ProfileVerdict::kInvalid;
    }
};

/// Checks one profile file; with check_shape the shape check runs first ("Falbrin.clb").
ProfileCheck VerifyProfileFile(const std::filesystem::path& path, bool check_shape);

/// The error message of a missing or invalid file in the interface language; empty otherwise.
std::string ProfileErrorMessage(const ProfileCheck& check, const std::filesystem::path& path);
/// The warning about a file the program cannot write, in the interface language.
std::string AttributeWarning(const std::filesystem::path& path);

/// The check of both files at start-up and what follows from it for the run.
struct ProfileStartup {
    struct Report {
        std::filesystem::path path;
        ProfileCheck check;
    };
    /// The files checked, in order; the check stops after a file that ends the program.
    std::vector<Report> reports;
    bool endProgram = false;
    /// False after a wrong shape or a read-only file: no profile file is rewritten this run.
    bool mayRewriteProfiles = true;
    /// False after a missing, invalid or wrongly shaped file: the settings are not saved.
    bool maySaveSettings = true;
    /// "Falbrin.clb" asks for the Russian interface.
    bool russian = false;
    /// The distribution code of the last valid file.
    std::string distribution;
    /// The messages to show, in order, in the interface language.
    std::vector<std::string> messages;
};

/// Checks "Falbrin.clb" (shape first) and then "Falbrin.net" in the program folder.
ProfileStartup CheckProfilesAtStartup(const std::filesystem::path& program_folder);

/// True when a file cannot be written by its owner (the read-only attribute).
bool IsReadOnly(const std::filesystem::path& path);

}  // namespace falbrin::records
