// The rules of the welcome window, where a player signs in before a game: what its fields show
// when it opens for a club member, for a new player and for a change of name during a game, which
// characters its fields take, and what its OK button checks, in which order. The network part
// (server or client, address and port) is checked here too. Texts are UTF-8 as the window holds
// them; names and passwords are stored in the profile files in Windows-1251.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/word.h"
#include "records/profile_lines.h"

namespace falbrin::records {

/// Characters of the name field; in a network game the name is shorter.
inline constexpr std::size_t kNameLimit = kNameWidth;
inline constexpr std::size_t kNetworkNameLimit = 9;
/// Characters of the two password fields.
inline constexpr std::size_t kPasswordLimit = kPasswordLength;
/// Characters of the server address and port fields.
inline constexpr std::size_t kAddressLimit = 20;
inline constexpr std::size_t kPortLimit = 5;
/// The name offered to a new player of a network game whose last name is too long.
inline constexpr std::string_view kNetworkStandInName = "Mr.X";

/// The profile file in use: "Falbrin.net" in a network game, "Falbrin.clb" otherwise.
std::filesystem::path ProfileInUse(const std::filesystem::path& program_folder, bool network_game);

/// Why the welcome window opens.
enum class WelcomeMode {
    kMember,      ///< a club member (slots 1 to 5) types the password
    kNewPlayer,   ///< a newcomer chooses a name and a password
    kChangeName,  ///< the player of a running game gives a new name and password
};

/// The state of the fields when the window opens.
struct WelcomeOpening {
    std::string name;                    ///< UTF-8
    std::size_t nameLimit = kNameLimit;  ///< characters the name field takes
    bool nameEditable = true;
    bool confirmationEnabled = true;
    bool focusOnName = true;  ///< otherwise the password field has the focus
};

/// The fields for a member: the name of the member line (columns 1 to 20, as they stand),
/// unchangeable, no confirmation, the focus on the password.
WelcomeOpening OpenForMember(std::string_view member_line);
/// The fields for a new player: the last name typed, blanks removed at both ends; in a network
/// game "Mr.X" instead when that name is longer than the network limit.
WelcomeOpening OpenForNewPlayer(std::string_view last_player_name_utf8, bool network_game);
/// The fields for a change of name: the current name without its trailing blanks.
WelcomeOpening OpenForChangeName(std::string_view current_name_utf8, bool network_game);

/// What OK refuses, in the order it checks.
enum class SignInFault {
    kNone,
    kEmptyName,        ///< "Incorrect name!", focus to the name
    kPasswordsDiffer,  ///< "The passwords do not coincide!", focus to the password
    kWrongPassword,    ///< "The incorrect password!", focus to the password
};

/// True when a name counts as empty: nothing but blanks.
bool IsEmptyName(std::string_view name_utf8);

/// The password check of OK, once the name is accepted: a new player (or a change of name) must
/// type the same password twice; a member's password, padded with blanks to 5 characters, must
/// equal the one stored (nothing stored: refused).
SignInFault CheckPasswords(WelcomeMode mode, std::string_view password_utf8,
                           std::string_view confirmation_utf8,
                           const std::optional<std::string>& stored_password);

/// The message of a refusal (an empty key for kNone).
game::WordKey SignInMessage(SignInFault fault);

/// True when Windows-1251 can store every character of the text (names and passwords go into
/// the profile files in that code page).
bool StorableInCp1251(std::string_view utf8);

/// True when the text is only digits and, with dots allowed, dots (the address and port fields).
bool OnlyDigits(std::string_view text, bool dots_allowed);

/// A server address as the client must type it: exactly three dots, and the four parts before,
/// between and after them each 1 to 3 characters long. The numbers are not range-checked.
bool IsDottedAddress(std::string_view text);

/// True when the text is a TCP port number a game can use: digits only, 1 to 65535.
bool IsPortNumber(std::string_view text);

/// What OK refuses in a network game, after the name and password.
enum class NetworkFault {
    kNone,
    kAddress,  ///< "Incorrect IP-address!", focus to the address (client only)
    kPort,     ///< "Incorrect Port!" (empty, 0 or above 65535), focus to the port
};

/// The network check of OK: the client's address first, then the port must be a number from 1
/// to 65535.
NetworkFault CheckNetworkStart(bool client, std::string_view address, std::string_view port);

/// The message of a network refusal (an empty key for kNone).
game::WordKey NetworkMessage(NetworkFault fault);

}  // namespace falbrin::records
