// The user file "ZibUser.zib": the account the program signs in to at start-up. Three lines in
// the folder above the program's folder: "Zib User File", the account's nick and its password in
// scrambled form. The account window writes it ("Save") and deletes it ("Delete").
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace falbrin::records {

inline constexpr std::string_view kUserFileName = "ZibUser.zib";
inline constexpr std::string_view kUserFileMarker = "Zib User File";
/// The longest nick and password the account window lets one type.
inline constexpr std::size_t kAccountNickLength = 12;
inline constexpr std::size_t kAccountPasswordLength = 12;

struct UserFileAccount {
    std::string nick;      // Windows-1251
    std::string password;  // Windows-1251, unscrambled
};

/// The file's bytes for an account (the password scrambled).
std::string FormatUserFile(const UserFileAccount& account);

/// The account of a file's bytes: nothing unless the first line is the marker, a nick follows
/// and the password unscrambles. Blanks, "#" and "$" in the password become "-", as the
/// password goes into a sign-in request where they would change its meaning; a nick or password
/// longer than the window allows is no account.
std::optional<UserFileAccount> ParseUserFile(std::string_view bytes);

/// Where the file is: in the parent of the program's folder.
std::filesystem::path UserFilePath(const std::filesystem::path& programFolder);

}  // namespace falbrin::records
