/*
 * Builds the resource names of card pictures by joining fixed parts looked up in constant tables,
 * with no state kept between calls. A face name is suit, rank, rank-style and size part. The
 * rank-style part comes from a small borrowing table that lets some styles take the numeral or ace
 * pictures of another style. Back names join a day part, an optional rotation, a back style and a
 * size part, and backgrounds join a prefix, two digits and a colour. Out-of-range style, back and
 * colour numbers become empty parts, while suit and rank values index their tables directly.
 */
#include "table/picture_names.h"

#include <cstddef>

namespace falbrin::table {

namespace {

constexpr std::array<std::string_view, 4> kSuitParts{"Ch", "Bu", "Kr", "Pi"};
constexpr std::array<std::string_view, 4> kSuitSymbolParts{"Cher", "Bubi", "Kres", "Piki"};
constexpr std::array<std::string_view, 9> kRankParts{"06", "07", "08", "09", "10",
                                                     "2J", "3Q", "4K", "5A"};

// Own parts of deck styles 1..47. Style 40 has the same part as style 9; the two live in
// different libraries.
constexpr std::array<std::string_view, kFaceStyleCount> kStyleParts{
    "Med", "Mod", "Anc", "Bar", "Cel", "Cor", "Cro", "Eng", "Fra", "His", "Nat", "Old",
    "Par", "Roy", "Sha", "Big", "004", "Lon", "Cl2", "Hea", "Sea", "Rhi", "Me2", "Doo",
    "Boy", "Epi", "USR", "Pla", "SkN", "SkT", "SkF", "Bel", "Dia", "Kny", "Pas", "Rus",
    "Sla", "May", "Lub", "Fra", "Mus", "BS1", "BS2", "BS3", "Chi", "BIt", "Cze"};

// Styles that borrow the sixes to tens, or the aces, of another style.
struct Borrowing {
    int style;
    int numeralsFrom;  // 0: its own
    int acesFrom;      // 0: its own
};
constexpr int kModern = 2;
constexpr int kBig = 16;
constexpr int kSeasons = 21;
constexpr int kRhine = 22;
// Only these eight styles borrow. BorrowingOf scans them linearly and returns null for every other
// style, which then uses its own part for all ranks.
constexpr std::array<Borrowing, 8> kBorrowings{{
    {6, kModern, 0},
    {7, kModern, kModern},
    {10, kModern, kModern},
    {13, kModern, kModern},
    {19, kSeasons, kSeasons},
    {20, kSeasons, kSeasons},
    {25, kRhine, 0},
    {27, kBig, 0},
}};
// Style 11 shows the suit symbols of style 2.
constexpr int kModernSymbolsStyle = 11;

constexpr std::array<std::string_view, kBackCount> kDayParts{"Ob01Mo", "Ob02Tu", "Ob03We", "Ob04Th",
                                                             "Ob05Fr", "Ob06Su", "Ob07Su", "Ob08XX",
                                                             "Ob09XX", "Ob10XX"};
constexpr std::array<std::string_view, kBackStyleCount> kBackStyleParts{
    "Cl1", "Cl2", "Car", "Cro", "Che", "Dia", "Kni", "Ani", "Flo", "Pla", "Oth", "Rus"};
constexpr std::array<std::string_view, kBackgroundColourCount> kColourParts{"Gr", "Re", "Or", "Ye",
                                                                            "B1", "B2", "Fi"};

constexpr std::string_view kLargePart = "B";
constexpr std::string_view kNarrowLargePart = "U";
constexpr std::string_view kRotatedPart = "R";
constexpr std::string_view kBackgroundPrefix = "Fon";
constexpr std::string_view kBuiltinBackgroundName = "FonG";
constexpr int kDesignWindowSize = 1;

bool IsLibraryStyle(int faceStyle) {
    return faceStyle >= 1 && faceStyle <= kFaceStyleCount;
}

const Borrowing* BorrowingOf(int faceStyle) {
    for (const Borrowing& b : kBorrowings) {
        if (b.style == faceStyle) {
            return &b;
        }
    }
    return nullptr;
}

// Only window size 1 drops the size part; any other size, 0 included, adds "B".
std::string_view SizePartAt(int windowSize) {
    return windowSize == kDesignWindowSize ? std::string_view() : kLargePart;
}

}  // namespace

std::string_view SuitPart(game::Suit suit) {
    // Suit and rank are cast straight to indexes, so they must be one of the four suits and the
    // nine ranks.
    return kSuitParts[static_cast<std::size_t>(suit)];
}

std::string_view RankPart(PictureRank rank) {
    return kRankParts[static_cast<std::size_t>(rank)];
}

std::string_view StylePart(int faceStyle) {
    // Style 1 is index 0, so style 4 gives "Bar" and style 0 gives an empty part.
    return IsLibraryStyle(faceStyle) ? kStyleParts[static_cast<std::size_t>(faceStyle - 1)]
                                     : std::string_view();
}

std::string_view NumeralPart(int faceStyle) {
    const Borrowing* b = BorrowingOf(faceStyle);
    // Style 6 borrows its numerals from style 2 and gets "Mod", while its aces and court cards
    // keep "Cor".
    return StylePart(b != nullptr && b->numeralsFrom != 0 ? b->numeralsFrom : faceStyle);
}

std::string_view AcePart(int faceStyle) {
    const Borrowing* b = BorrowingOf(faceStyle);
    return StylePart(b != nullptr && b->acesFrom != 0 ? b->acesFrom : faceStyle);
}

std::string_view RankStylePart(int faceStyle, PictureRank rank) {
    // Jack, queen and king always use the style's own part; sixes to tens fall to the default
    // branch.
    switch (rank) {
        case PictureRank::Jack:
        case PictureRank::Queen:
        case PictureRank::King:
            return StylePart(faceStyle);
        case PictureRank::Ace:
            return AcePart(faceStyle);
        default:
            return NumeralPart(faceStyle);
    }
}

std::string_view FaceSizePart(CardSizeClass sizeClass) {
    return sizeClass == CardSizeClass::Small ? std::string_view() : kLargePart;
}

std::string FaceName(int faceStyle, PictureRank rank, game::Suit suit, CardSizeClass sizeClass) {
    // Built-in style 0 yields an empty style part, so its name is only suit, rank and size parts.
    std::string name(SuitPart(suit));
    name += RankPart(rank);
    name += RankStylePart(faceStyle, rank);
    name += FaceSizePart(sizeClass);
    return name;
}

std::string_view SuitSymbolPart(game::Suit suit) {
    return kSuitSymbolParts[static_cast<std::size_t>(suit)];
}

std::string_view SuitSymbolStylePart(int faceStyle) {
    // Style 11 takes style 2's numeral part. Style 19 takes style 21's, giving "Sea".
    return NumeralPart(faceStyle == kModernSymbolsStyle ? kModern : faceStyle);
}

std::string SuitSymbolName(int faceStyle, game::Suit suit, bool large) {
    std::string name(SuitSymbolPart(suit));
    name += SuitSymbolStylePart(faceStyle);
    if (large) {
        name += kLargePart;
    }
    return name;
}

std::string_view DayPart(int back) {
    // Back 1 is index 0; back 0 or back 11 gives an empty part.
    return back >= 1 && back <= kBackCount ? kDayParts[static_cast<std::size_t>(back - 1)]
                                           : std::string_view();
}

std::string_view BackStylePart(int backStyle) {
    return backStyle >= 1 && backStyle <= kBackStyleCount
               ? kBackStyleParts[static_cast<std::size_t>(backStyle - 1)]
               : std::string_view();
}

std::string_view BackSizePart(CardSizeClass sizeClass, bool wideFaces) {
    // Small cards get no size part, whatever the face width.
    if (sizeClass == CardSizeClass::Small) {
        return {};
    }
    return wideFaces ? kLargePart : kNarrowLargePart;
}

std::string BackName(int back, bool rotated, int backStyle, CardSizeClass sizeClass,
                     bool wideFaces) {
    // With back style 0 the style part is empty, so back 1, upright and small, is only "Ob01Mo".
    std::string name(DayPart(back));
    if (rotated) {
        name += kRotatedPart;
    }
    name += BackStylePart(backStyle);
    name += BackSizePart(sizeClass, wideFaces);
    return name;
}

std::string_view BackgroundColourPart(int colour) {
    return colour >= 0 && colour < kBackgroundColourCount
               ? kColourParts[static_cast<std::size_t>(colour)]
               : std::string_view();
}

std::string BackgroundName(int background, int colour, int windowSize) {
    std::string name;
    // The built-in felt replaces the prefix, digits and colour but still gets the size part,
    // giving "FonGB" at window size 2.
    if (background == kBuiltinBackground && colour == kBuiltinBackgroundColour) {
        name = kBuiltinBackgroundName;
    } else {
        constexpr int kTens = 10;
        name = kBackgroundPrefix;
        // Writes the last two decimal digits: background 5 in colour 1 at window size 2 gives
        // "Fon05ReB", and background 10 gives "10".
        name += static_cast<char>('0' + background / kTens % kTens);
        name += static_cast<char>('0' + background % kTens);
        name += BackgroundColourPart(colour);
    }
    name += SizePartAt(windowSize);
    return name;
}

std::string_view StockCounterPlateName(int windowSize) {
    // Window size 1 picks the plain name and every other size the "B" variant, as SizePartAt does.
    return windowSize == kDesignWindowSize ? "GKolodaSmall" : "GKolodaSmallB";
}

std::string_view EmptyStockPlateName(int windowSize) {
    return windowSize == kDesignWindowSize ? "GKolodaLarge" : "GKolodaLargeB";
}

}  // namespace falbrin::table
