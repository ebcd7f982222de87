// The player's passport on the boards (nick, city, country, sex) and the texts it may hold: the
// characters every text posted to the web service is made of, and the checks that colour the
// passport's lamps (red for an unusable text, yellow for a usable one with Latin letters, digits
// or punctuation, green for a purely Cyrillic one).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace falbrin::records {

inline constexpr std::size_t kPassportNickLength = 12;
inline constexpr std::size_t kPassportCityLength = 15;

/// True for a Windows-1251 byte a posted text may hold: the Latin letters, the digits,
/// "!", "(", ")", ",", "-", ".", "@", "_", and the Cyrillic letters "Ё", "ё" and "А" to "я".
bool IsAllowedTextByte(char cp1251);

/// True when a UTF-8 character (one code point) converts to an allowed byte.
bool IsAllowedTextCharacter(std::string_view utf8Character);

/// A UTF-8 text converted to Windows-1251 with every byte that is not allowed turned into "_"
/// (the blank included), as a text is posted to a board.
std::string BoardText(std::string_view utf8);

struct PassportTextCheck {
    bool valid = false;         // not empty, not one character, within the limit, only allowed
    bool hasCyrillic = false;   // holds at least one Cyrillic letter
    bool cyrillicOnly = false;  // valid and made of Cyrillic letters only
};

/// Checks a UTF-8 text against a limit in characters.
PassportTextCheck CheckPassportText(std::string_view utf8, std::size_t limit);

/// The colour of a lamp beside a field.
enum class Lamp { Red, Yellow, Green };

/// The picture name of a lamp ("LampR24", "LampY24", "LampG24").
std::string_view LampPicture(Lamp lamp);

/// The passport window's lamp of a nick or city text: red invalid, yellow valid with Latin
/// letters, digits or punctuation, green valid and purely Cyrillic.
Lamp PassportLamp(std::string_view utf8, std::size_t limit);

/// The fields of the account window that are graded, with their limits in characters.
enum class AccountField { Nick, Password, City, EMail };
inline constexpr std::size_t kAccountCityLength = 15;
inline constexpr std::size_t kAccountEMailLength = 30;
inline constexpr std::size_t kShortestPassword = 4;

/// The lamp beside an account field: red when the text is unusable (empty, one character, over
/// its limit, a password under 4 characters, a character outside the allowed ones, an e-mail
/// without "@" after its first character or with "@" last); a Cyrillic letter makes the city
/// yellow and the other fields red; green otherwise.
Lamp AccountFieldLamp(AccountField field, std::string_view utf8);

/// True when the passport's nick and city are both valid (the chat may post, the window close).
bool IsPassportUsable(std::string_view nick, std::string_view city);

}  // namespace falbrin::records
