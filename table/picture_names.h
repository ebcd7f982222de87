// Resource names of the table's card pictures: faces, suit symbols, backs, backgrounds and the
// stock plates. A name is made of parts joined without separators; a face, for example, is suit
// part + rank part + style part + size part ("Kr" "3Q" "Bar" "B" for the queen of clubs of deck
// style 4 at a large size). Every deck style has its own part for jacks, queens and kings, while
// a few styles borrow the sixes to tens (numeral part) or the aces (ace part) of another style.
// Pure functions: the window asks for pictures by these names and the generators of the
// resource libraries store them under the same names.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/card.h"
#include "table/scaling.h"

namespace falbrin::table {

/// The ranks that card pictures exist for, sixes to aces, in the order of the picture cache.
enum class PictureRank : int { Six, Seven, Eight, Nine, Ten, Jack, Queen, King, Ace };
inline constexpr std::array<PictureRank, 9> kPictureRanks{
    PictureRank::Six,  PictureRank::Seven, PictureRank::Eight, PictureRank::Nine, PictureRank::Ten,
    PictureRank::Jack, PictureRank::Queen, PictureRank::King,  PictureRank::Ace};

/// Deck styles 1..47 come from the libraries; style 0 is the built-in deck.
inline constexpr int kFaceStyleCount = 47;
/// Back styles 1..12 come from the libraries; back style 0 is the built-in set.
inline constexpr int kBackStyleCount = 12;
/// Backs 1..10 of a back style: one per weekday (1..7) and three more for the random styles.
inline constexpr int kBackCount = 10;
/// Table backgrounds 1..10, each in colours 0..6.
inline constexpr int kBackgroundCount = 10;
inline constexpr int kBackgroundColourCount = 7;

/// Background 2 in colour 0 is the program's own felt, "FonG".
inline constexpr int kBuiltinBackground = 2;
inline constexpr int kBuiltinBackgroundColour = 0;

/// The background of the second window design, from the graphics library.
inline constexpr std::string_view kDesignOneBackgroundName = "BGLilu";

/// Suit part of a face name: "Ch", "Bu", "Kr", "Pi".
std::string_view SuitPart(game::Suit suit);
/// Rank part of a face name: "06".."10", "2J", "3Q", "4K", "5A".
std::string_view RankPart(PictureRank rank);

/// The style's own part ("Med" .. "Cze"), used for its jacks, queens and kings; "" for style 0
/// and for styles out of range.
std::string_view StylePart(int faceStyle);
/// The part that names the style's sixes to tens.
std::string_view NumeralPart(int faceStyle);
/// The part that names the style's aces.
std::string_view AcePart(int faceStyle);
/// The part that names a card of the given rank in the style: numeral, own or ace part.
std::string_view RankStylePart(int faceStyle, PictureRank rank);

/// Size part of faces and suit symbols: "" for small cards, "B" for large ones.
std::string_view FaceSizePart(CardSizeClass sizeClass);
/// The name of a face, e.g. "Kr3QBarB".
std::string FaceName(int faceStyle, PictureRank rank, game::Suit suit, CardSizeClass sizeClass);

/// The suit symbols' own part: "Cher", "Bubi", "Kres", "Piki".
std::string_view SuitSymbolPart(game::Suit suit);
/// The style part of a deck's suit symbols: its numeral part, "Mod" for style 11.
std::string_view SuitSymbolStylePart(int faceStyle);
/// The name of a suit symbol: small 20 x 20, or large ("B").
std::string SuitSymbolName(int faceStyle, game::Suit suit, bool large);

/// Day part of back 1..10: "Ob01Mo" .. "Ob07Su", "Ob08XX" .. "Ob10XX"; "" out of range.
std::string_view DayPart(int back);
/// Back-style part of back style 1..12 ("Cl1" .. "Rus"); "" for 0 and out of range.
std::string_view BackStylePart(int backStyle);
/// Back size part: "" for small cards, else "B" for wide faces and "U" for narrow ones.
std::string_view BackSizePart(CardSizeClass sizeClass, bool wideFaces);
/// The name of a back, upright or turned a quarter ("R"), e.g. "Ob02TuRCarU".
std::string BackName(int back, bool rotated, int backStyle, CardSizeClass sizeClass,
                     bool wideFaces);

/// Colour part of background colour 0..6: "Gr", "Re", "Or", "Ye", "B1", "B2", "Fi".
std::string_view BackgroundColourPart(int colour);
/// The name of background 1..10 in colour 0..6 at a window size: "Fon" + two digits + colour
/// part, "" at window size 1 else "B"; background 2 in colour 0 is the built-in "FonG" ("FonGB").
std::string BackgroundName(int background, int colour, int windowSize);

/// The stock's counter plate: "GKolodaSmall" at window size 1, else "GKolodaSmallB".
std::string_view StockCounterPlateName(int windowSize);
/// The empty stock's plate: "GKolodaLarge" at window size 1, else "GKolodaLargeB".
std::string_view EmptyStockPlateName(int windowSize);

}  // namespace falbrin::table
