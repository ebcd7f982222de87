/*
 * Prepares the welcome window and checks what the user types there and at the start of a network
 * game. The opening functions fill a WelcomeOpening with the name, its limit and which controls
 * are active. CheckPasswords and the address and port tests return fault codes. SignInMessage and
 * NetworkMessage turn these codes into message keys, and give an empty key for kNone.
 */
#include "records/sign_in.h"

#include <algorithm>

#include "common/cp1251.h"
#include "records/fixed_fields.h"
#include "records/profile_check.h"

namespace falbrin::records {

namespace {

constexpr char kAddressDot = '.';
constexpr std::size_t kAddressParts = 4;
constexpr std::size_t kLongestAddressPart = 3;
constexpr long kLowestPort = 1;
constexpr long kHighestPort = 65535;

/// Characters of a UTF-8 text as the profile files count them (one byte each in Windows-1251).
std::size_t CharacterCount(std::string_view utf8) {
    // Counts the bytes of the Windows-1251 form, because the profile name fields are measured in
    // those bytes.
    return ToCp1251(utf8).size();
}

}  // namespace

std::filesystem::path ProfileInUse(const std::filesystem::path& program_folder, bool network_game) {
    // A network game uses the network club file; any other game uses the club file for games
    // against the computer.
    return program_folder / (network_game ? kNetworkClubFileName : kClubFileName);
}

WelcomeOpening OpenForMember(std::string_view member_line) {
    WelcomeOpening opening;
    // The name comes from the member line's first 20 columns and is shown fixed: it cannot be
    // edited, the confirmation is off, and focus is not on the name.
    opening.name = FromCp1251(Columns(member_line, 1, kNameWidth));
    opening.nameEditable = false;
    opening.confirmationEnabled = false;
    opening.focusOnName = false;
    return opening;
}

WelcomeOpening OpenForNewPlayer(std::string_view last_player_name_utf8, bool network_game) {
    WelcomeOpening opening;
    opening.name = std::string(TrimBlanks(last_player_name_utf8));
    if (network_game) {
        opening.nameLimit = kNetworkNameLimit;
        // In a network game, a remembered name that is too long is replaced whole by
        // kNetworkStandInName rather than cut.
        if (CharacterCount(opening.name) > kNetworkNameLimit) {
            opening.name = kNetworkStandInName;
        }
    }
    return opening;
}

WelcomeOpening OpenForChangeName(std::string_view current_name_utf8, bool network_game) {
    WelcomeOpening opening;
    // Only trailing blanks are removed; leading blanks stay part of the name.
    opening.name = std::string(TrimRight(current_name_utf8));
    opening.nameLimit = network_game ? kNetworkNameLimit : kNameLimit;
    return opening;
}

bool IsEmptyName(std::string_view name_utf8) {
    return TrimBlanks(name_utf8).empty();
}

SignInFault CheckPasswords(WelcomeMode mode, std::string_view password_utf8,
                           std::string_view confirmation_utf8,
                           const std::optional<std::string>& stored_password) {
    if (mode != WelcomeMode::kMember) {
        // New players and name changes only need the two typed passwords to match exactly.
        return password_utf8 == confirmation_utf8 ? SignInFault::kNone
                                                  : SignInFault::kPasswordsDiffer;
    }
    // The typed password is padded to five bytes like the encoded one, so "ab" matches a stored
    // "ab   ". With no stored password the result is always kWrongPassword.
    const std::string typed = PadRight(ToCp1251(password_utf8), kPasswordLength);
    return stored_password && typed == *stored_password ? SignInFault::kNone
                                                        : SignInFault::kWrongPassword;
}

game::WordKey SignInMessage(SignInFault fault) {
    switch (fault) {
        case SignInFault::kEmptyName:
            return game::Word("Incorrect name!");
        case SignInFault::kPasswordsDiffer:
            return game::Word("The passwords do not coincide!");
        case SignInFault::kWrongPassword:
            return game::Word("The incorrect password!");
        case SignInFault::kNone:
            break;
    }
    return {};
}

bool StorableInCp1251(std::string_view utf8) {
    // True only when the text comes back unchanged after conversion to Windows-1251 and back.
    return FromCp1251(ToCp1251(utf8)) == utf8;
}

bool OnlyDigits(std::string_view text, bool dots_allowed) {
    return std::all_of(text.begin(), text.end(), [&](char c) {
        return (c >= '0' && c <= '9') || (dots_allowed && c == kAddressDot);
    });
}

bool IsDottedAddress(std::string_view text) {
    // 1. Exactly three dots.
    if (std::count(text.begin(), text.end(), kAddressDot) != kAddressParts - 1) {
        return false;
    }
    // 2. Every part between them 1 to 3 characters long (so no leading, doubled or trailing dot).
    std::size_t start = 0;
    for (std::size_t part = 0; part < kAddressParts; ++part) {
        const std::size_t end = std::min(text.find(kAddressDot, start), text.size());
        const std::size_t length = end - start;
        if (length == 0 || length > kLongestAddressPart) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

bool IsPortNumber(std::string_view text) {
    // The field takes at most five digits, so the number cannot overflow.
    if (text.empty() || text.size() > 5 || !OnlyDigits(text, false)) {
        return false;
    }
    long number = 0;
    for (const char c : text) {
        number = number * 10 + (c - '0');
    }
    // For example "0" and "65536" fail, while "25666" passes.
    return number >= kLowestPort && number <= kHighestPort;
}

NetworkFault CheckNetworkStart(bool client, std::string_view address, std::string_view port) {
    // Only a client connects to an address, so a server start checks the port alone.
    if (client && !IsDottedAddress(address)) {
        return NetworkFault::kAddress;
    }
    // Port 0 would listen on a port the system picks, and a larger number than 65535 would be
    // cut to 16 bits: neither is the port the other copy is told.
    return IsPortNumber(port) ? NetworkFault::kNone : NetworkFault::kPort;
}

game::WordKey NetworkMessage(NetworkFault fault) {
    switch (fault) {
        case NetworkFault::kAddress:
            return game::Word("Incorrect IP-address!");
        case NetworkFault::kPort:
            return game::Word("Incorrect Port!");
        case NetworkFault::kNone:
            break;
    }
    return {};
}

}  // namespace falbrin::records
