// The names, libraries, shapes and cache slots of card pictures, and the inversion ellipse and
// surface fill that the loader applies to library faces and suit symbols.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "table/deck_styles.h"
#include "table/face_inversion.h"
#include "table/face_slots.h"
#include "table/picture_libraries.h"
#include "table/picture_names.h"
#include "table/surface_fill.h"

namespace falbrin::table {
namespace {

using game::Suit;

// Composes window scaling with face shape the way a card size is picked: window size 1 gives the
// Small class, sizes 3 and 4 (factors 1.3 and 1.7) give Scaled, and size 5 gives Largest. A name's
// size suffix therefore depends on both the window and whether the style has wide faces.
CardSizeClass SizeClassAt(int windowSize, int faceStyle) {
    return CardSizeFor(ScalingFor(windowSize).scale, WideFaces(faceStyle)).sizeClass;
}

// Each name joins a suit prefix, a rank part, a style part and, in these cases, a trailing B
// outside the Small class. Numerals are written as two digits ("06", "10"), while court cards and
// aces take a digit and a letter ("3Q", "5A"). The style part is chosen by rank from StylePart,
// NumeralPart or AcePart, which the next tests pin down.
TEST(PictureNames, FacesOfEveryKindOfStyle) {
    struct Case {
        int style;
        PictureRank rank;
        Suit suit;
        int windowSize;
        const char* name;
    };
    // Style 27 is wide, so size 3 is Scaled for it and its names end in B. Style 47 is narrow, and
    // size 4 still yields B for it.
    const Case kCases[] = {
        // The queen of clubs of style 4 at a large size.
        {4, PictureRank::Queen, Suit::Clubs, 5, "Kr3QBarB"},
        // Style 27 at size 3: jacks to kings and aces its own, sixes to tens from style 16.
        {27, PictureRank::Jack, Suit::Hearts, 3, "Ch2JUSRB"},
        {27, PictureRank::King, Suit::Spades, 3, "Pi4KUSRB"},
        {27, PictureRank::Ace, Suit::Diamonds, 3, "Bu5AUSRB"},
        {27, PictureRank::Six, Suit::Clubs, 3, "Kr06BigB"},
        {27, PictureRank::Ten, Suit::Hearts, 3, "Ch10BigB"},
        // The built-in deck has no style part.
        {0, PictureRank::Six, Suit::Hearts, 1, "Ch06"},
        {0, PictureRank::Ace, Suit::Spades, 4, "Pi5AB"},
        // Numerals from style 2, own aces.
        {6, PictureRank::Nine, Suit::Spades, 1, "Pi09Mod"},
        {6, PictureRank::Ace, Suit::Spades, 1, "Pi5ACor"},
        {6, PictureRank::Jack, Suit::Spades, 1, "Pi2JCor"},
        // Numerals and aces from style 2.
        {7, PictureRank::Seven, Suit::Hearts, 1, "Ch07Mod"},
        {7, PictureRank::Ace, Suit::Hearts, 1, "Ch5AMod"},
        {7, PictureRank::Queen, Suit::Hearts, 1, "Ch3QCro"},
        {10, PictureRank::Ace, Suit::Clubs, 1, "Kr5AMod"},
        {13, PictureRank::Eight, Suit::Clubs, 5, "Kr08ModB"},
        {13, PictureRank::King, Suit::Clubs, 5, "Kr4KParB"},
        // Numerals and aces from style 21.
        {19, PictureRank::Ten, Suit::Diamonds, 1, "Bu10Sea"},
        {19, PictureRank::Ace, Suit::Diamonds, 1, "Bu5ASea"},
        {20, PictureRank::Jack, Suit::Diamonds, 1, "Bu2JHea"},
        {20, PictureRank::Six, Suit::Diamonds, 1, "Bu06Sea"},
        // Numerals from style 22, own aces.
        {25, PictureRank::Seven, Suit::Spades, 1, "Pi07Rhi"},
        {25, PictureRank::Ace, Suit::Spades, 1, "Pi5ABoy"},
        // Style 40 has the part of style 9; narrow styles at the largest size.
        {40, PictureRank::Queen, Suit::Hearts, 1, "Ch3QFra"},
        {9, PictureRank::Queen, Suit::Hearts, 1, "Ch3QFra"},
        {32, PictureRank::Nine, Suit::Hearts, 5, "Ch09BelB"},
        {47, PictureRank::Ace, Suit::Spades, 4, "Pi5ACzeB"},
    };
    // The style goes into the failure message because several cases share a rank and suit.
    for (const Case& c : kCases) {
        EXPECT_EQ(FaceName(c.style, c.rank, c.suit, SizeClassAt(c.windowSize, c.style)), c.name)
            << "style " << c.style;
    }
}

// Styles run from 0 to one past kFaceStyleCount, so the string has kFaceStyleCount + 2 fields. The
// empty first field is the built-in style 0, and the empty last field, after Cze at 47, shows that
// an out-of-range style also yields an empty part. Styles 9 and 40 both give Fra.
TEST(PictureNames, StylePartsInOrder) {
    std::string all;
    for (int style = 0; style <= kFaceStyleCount + 1; ++style) {
        all += std::string(StylePart(style)) + ",";
    }
    EXPECT_EQ(all,
              ",Med,Mod,Anc,Bar,Cel,Cor,Cro,Eng,Fra,His,Nat,Old,Par,Roy,Sha,Big,004,Lon,Cl2,Hea,"
              "Sea,Rhi,Me2,Doo,Boy,Epi,USR,Pla,SkN,SkT,SkF,Bel,Dia,Kny,Pas,Rus,Sla,May,Lub,Fra,"
              "Mus,BS1,BS2,BS3,Chi,BIt,Cze,,");
}

// Only styles 1 to kFaceStyleCount are scanned. A style is listed when its numeral part or its ace
// part differs from its own part. For example, 25:Rhi/Boy takes numerals from style 22 and keeps
// its own aces (Boy), and 27:Big/USR takes style 16's numerals with its own aces.
TEST(PictureNames, OnlyTheListedStylesBorrowNumeralsOrAces) {
    std::string borrowing;
    for (int style = 1; style <= kFaceStyleCount; ++style) {
        if (NumeralPart(style) != StylePart(style) || AcePart(style) != StylePart(style)) {
            borrowing += std::to_string(style) + ":" + std::string(NumeralPart(style)) + "/" +
                         std::string(AcePart(style)) + " ";
        }
    }
    EXPECT_EQ(borrowing,
              "6:Mod/Cor 7:Mod/Mod 10:Mod/Mod 13:Mod/Mod 19:Sea/Sea 20:Sea/Sea 25:Rhi/Boy "
              "27:Big/USR ");
}

// A suit symbol joins a suit word, a style part and B when large. The part is not always the
// numeral part: style 11 gives Mod, although style 11 is not a borrowing style and its own part is
// Nat. Styles 27 and 19 give Big and Sea, matching their numerals.
TEST(PictureNames, SuitSymbols) {
    struct Case {
        int style;
        Suit suit;
        bool large;
        const char* name;
    };
    const Case kCases[] = {
        {0, Suit::Hearts, false, "Cher"},      {0, Suit::Spades, true, "PikiB"},
        {1, Suit::Diamonds, false, "BubiMed"}, {11, Suit::Clubs, false, "KresMod"},
        {11, Suit::Clubs, true, "KresModB"},   {27, Suit::Hearts, true, "CherBigB"},
        {19, Suit::Spades, false, "PikiSea"},  {26, Suit::Diamonds, false, "BubiEpi"},
        {40, Suit::Hearts, false, "CherFra"},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(SuitSymbolName(c.style, c.suit, c.large), c.name) << c.style;
    }
}

TEST(PictureNames, Backs) {
    struct Case {
        int back;
        bool rotated;
        int backStyle;
        int faceStyle;
        int windowSize;
        const char* name;
    };
    // The last letter depends on size class and face shape. Narrow style 32 at size 3 ends in U,
    // wide style 1 at size 3 ends in B, and size 1 adds neither. R after the two letters following
    // the number marks a rotated back, and random back styles write XX in place of those two
    // letters.
    const Case kCases[] = {
        // The rotated Tuesday back of style 3, large and narrow.
        {2, true, 3, 32, 3, "Ob02TuRCarU"},
        {2, true, 3, 1, 3, "Ob02TuRCarB"},
        {2, true, 3, 32, 1, "Ob02TuRCar"},
        // Style 32 at size 5 takes narrow backs.
        {7, false, 12, 32, 5, "Ob07SuRusU"},
        // The built-in backs, and their narrow twins from the library.
        {1, false, 0, 0, 1, "Ob01Mo"},
        {1, true, 0, 0, 5, "Ob01MoRB"},
        {6, false, 0, 47, 4, "Ob06SuU"},
        // The random styles have ten backs.
        {10, false, 8, 1, 1, "Ob10XXAni"},
        {8, true, 11, 45, 4, "Ob08XXROthB"},
        {9, false, 1, 1, 1, "Ob09XXCl1"},
    };
    for (const Case& c : kCases) {
        const CardSizeClass size = SizeClassAt(c.windowSize, c.faceStyle);
        EXPECT_EQ(BackName(c.back, c.rotated, c.backStyle, size, WideFaces(c.faceStyle)), c.name);
    }
    // The expected string lists 12 back styles; styles 8 to 11 (Ani, Flo, Pla, Oth) have ten backs
    // and the others have seven.
    std::string parts;
    for (int style = 1; style <= kBackStyleCount; ++style) {
        parts += std::string(BackStylePart(style)) + std::to_string(BackCountOf(style)) + " ";
    }
    EXPECT_EQ(parts, "Cl17 Cl27 Car7 Cro7 Che7 Dia7 Kni7 Ani10 Flo10 Pla10 Oth10 Rus7 ");
}

TEST(PictureNames, BackgroundsAndStockPlates) {
    struct Case {
        int background;
        int colour;
        int windowSize;
        const char* name;
    };
    // The number follows the background and the two letters follow the colour, so colour 6 gives
    // Fi even on background 10. Among these cases, only background 2 with colour 0 shortens to
    // FonG. Each tested window size above 1 adds B, as it does for the stock plates at sizes 4 and
    // 2.
    const Case kCases[] = {
        {1, 0, 1, "Fon01Gr"}, {10, 6, 5, "Fon10FiB"}, {2, 0, 1, "FonG"},
        {2, 0, 3, "FonGB"},   {2, 1, 1, "Fon02Re"},   {3, 2, 2, "Fon03OrB"},
        {4, 3, 1, "Fon04Ye"}, {5, 4, 4, "Fon05B1B"},  {6, 5, 1, "Fon06B2"},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(BackgroundName(c.background, c.colour, c.windowSize), c.name);
    }
    EXPECT_EQ(StockCounterPlateName(1), "GKolodaSmall");
    EXPECT_EQ(StockCounterPlateName(4), "GKolodaSmallB");
    EXPECT_EQ(EmptyStockPlateName(1), "GKolodaLarge");
    EXPECT_EQ(EmptyStockPlateName(2), "GKolodaLargeB");
}

TEST(DeckStyles, FaceShapeAndCardSize) {
    std::string narrow;
    for (int style = 0; style <= kFaceStyleCount; ++style) {
        if (!WideFaces(style)) {
            narrow += std::to_string(style) + " ";
        }
    }
    // The scan proves every style from 0 to 27 is wide. From 28 upward, all styles are narrow
    // except 40 and 45.
    EXPECT_EQ(narrow, "28 29 30 31 32 33 34 35 36 37 38 39 41 42 43 44 46 47 ");

    // Style 27 at size 3: wide faces, cards of 92 x 125; style 32 at size 5: 126 x 198.
    const CardSize s27 = CardSizeFor(ScalingFor(3).scale, WideFaces(27));
    // Style 27 is wide, so factor 1.3 gives the scaled wide card of 92 × 125. Style 32 is narrow,
    // and at factor 2.0 its card equals LargeCardPicture(false).
    EXPECT_EQ(s27.width, 92);
    EXPECT_EQ(s27.height, 125);
    const CardSize s32 = CardSizeFor(ScalingFor(5).scale, WideFaces(32));
    EXPECT_EQ(s32.width, 126);
    EXPECT_EQ(s32.height, 198);
    EXPECT_EQ(s32.sizeClass, CardSizeClass::Largest);

    // Both large pictures share the height of 198 and differ in width only by face shape, matching
    // the Largest card sizes. Turned swaps width and height.
    EXPECT_EQ(SmallCardPicture(), (PictureSize{69, 94}));
    EXPECT_EQ(LargeCardPicture(true), (PictureSize{146, 198}));
    EXPECT_EQ(LargeCardPicture(false), (PictureSize{126, 198}));
    EXPECT_EQ(Turned(LargeCardPicture(false)), (PictureSize{198, 126}));
}

TEST(PictureLibraries, FacesBacksAndBackgrounds) {
    struct FaceCase {
        int style;
        const char* library;
    };
    // The cases sit at the split points: styles 1 and 31 load the library ending in A, 32 and 39
    // the one ending in B, and 40 and 47 the one ending in C. Style 0 and the out-of-range style
    // 48 name no library.
    for (const FaceCase& c :
         {FaceCase{0, ""}, FaceCase{1, "ZibCards06A.dll"}, FaceCase{9, "ZibCards06A.dll"},
          FaceCase{31, "ZibCards06A.dll"}, FaceCase{32, "ZibCards06B.dll"},
          FaceCase{39, "ZibCards06B.dll"}, FaceCase{40, "ZibCards06C.dll"},
          FaceCase{47, "ZibCards06C.dll"}, FaceCase{48, ""}}) {
        EXPECT_EQ(FaceLibrary(c.style), c.library) << c.style;
    }

    struct BackCase {
        int backStyle;
        bool wide;
        CardSizeClass size;
        bool needed;
    };
    // Back style 0 needs the back library only for narrow faces outside the Small class, which
    // gives the narrow built-in backs such as Ob06SuU. Style 5 needs it even with wide Small
    // faces.
    for (const BackCase& c : {BackCase{0, true, CardSizeClass::Small, false},
                              BackCase{0, true, CardSizeClass::Largest, false},
                              BackCase{0, false, CardSizeClass::Small, false},
                              BackCase{0, false, CardSizeClass::Scaled, true},
                              BackCase{0, false, CardSizeClass::Largest, true},
                              BackCase{5, true, CardSizeClass::Small, true}}) {
        EXPECT_EQ(NeedsBackLibrary(c.backStyle, c.wide, c.size), c.needed) << c.backStyle;
    }
    // This is the same file that faces of style 32 load.
    EXPECT_EQ(BackLibrary(), "ZibCards06B.dll");

    struct BackgroundCase {
        bool designOne;
        int background;
        int colour;
        BackgroundSource source;
        const char* library;
    };
    for (const BackgroundCase& c : {
             // Design one takes both tested backgrounds from the graphics library. Otherwise,
             // background 0 has no source, background 2 with colour 0 is built in (the FonG name
             // above), and the other cases use the background library.
             BackgroundCase{true, 0, 0, BackgroundSource::GraphicsLibrary, "ZibCGraph1.dll"},
             BackgroundCase{true, 2, 0, BackgroundSource::GraphicsLibrary, "ZibCGraph1.dll"},
             BackgroundCase{false, 0, 3, BackgroundSource::None, ""},
             BackgroundCase{false, 2, 0, BackgroundSource::Builtin, ""},
             BackgroundCase{false, 2, 1, BackgroundSource::BackgroundLibrary, "ZibBackG03.dll"},
             BackgroundCase{false, 1, 0, BackgroundSource::BackgroundLibrary, "ZibBackG03.dll"},
         }) {
        EXPECT_EQ(BackgroundSourceFor(c.designOne, c.background, c.colour), c.source);
        // Feeding each source back through BackgroundLibrary gives empty names for None and
        // Builtin, so only the two library sources load a file.
        EXPECT_EQ(BackgroundLibrary(BackgroundSourceFor(c.designOne, c.background, c.colour)),
                  c.library);
    }
}

// The slot is rank index × 4 + suit index, counting the six as rank 0 and suits from 1. For
// example, the ten of diamonds is 4 × 4 + 2 = 18 and the ace of spades is 8 × 4 + 4 = 36. Rank
// '5', outside the 36-card pack, maps to 0 just as kNoCard does.
TEST(FaceSlots, RankTimesFourPlusSuit) {
    EXPECT_EQ(FaceSlot(game::CardCode{'6', game::bytes::kSuit[0]}), 1);
    EXPECT_EQ(FaceSlot(game::MakeCard(game::Rank::Seven, Suit::Hearts)), 5);
    EXPECT_EQ(FaceSlot(game::MakeCard(game::Rank::Ten, Suit::Diamonds)), 18);
    EXPECT_EQ(FaceSlot(game::MakeCard(game::Rank::Jack, Suit::Hearts)), 21);
    EXPECT_EQ(FaceSlot(game::MakeCard(game::Rank::Ace, Suit::Spades)), 36);
    EXPECT_EQ(FaceSlot(game::kNoCard), 0);
    EXPECT_EQ(FaceSlot(game::CardCode{'5', game::bytes::kSuit[0]}), 0);
    std::set<int> seen;
    for (const PictureRank rank : kPictureRanks) {
        for (const Suit suit : game::kSuitOrder) {
            const int slot = FaceSlot(rank, suit);
            EXPECT_EQ(SlotRank(slot), rank);
            EXPECT_EQ(SlotSuit(slot), suit);
            seen.insert(slot);
        }
    }
    // 9 ranks × 4 suits give 36 distinct slots, with smallest 1 and largest 36. So each slot from
    // 1 to 36 is used exactly once, and SlotRank and SlotSuit invert FaceSlot.
    EXPECT_EQ(seen.size(), 36u);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 36);
}

TEST(FaceInversion, WhichFacesAndWhichEllipse) {
    EXPECT_FALSE(InvertsFaces(0));
    EXPECT_TRUE(InvertsFaces(1));
    EXPECT_TRUE(InvertsFaces(47));
    EXPECT_FALSE(IsInvertedRank(PictureRank::Six));
    EXPECT_TRUE(IsInvertedRank(PictureRank::Seven));
    // By the slot formula the sixes fill slots 1 to 4. So slot 4 stays, slot 5 (the first seven)
    // is inverted, and slot 37 lies past the pack.
    EXPECT_FALSE(IsInvertedSlot(4));
    EXPECT_TRUE(IsInvertedSlot(5));
    EXPECT_TRUE(IsInvertedSlot(36));
    EXPECT_FALSE(IsInvertedSlot(37));
    EXPECT_EQ(InversionEllipse(CardSizeClass::Small, false), (Rect{10, 10, 84, 59}));
    EXPECT_EQ(InversionEllipse(CardSizeClass::Scaled, true), (Rect{10, 10, 188, 136}));
    EXPECT_EQ(InversionEllipse(CardSizeClass::Largest, false), (Rect{10, 10, 188, 116}));
}

TEST(FaceInversion, EllipseEdges) {
    // The small ellipse: centre (47, 34.5), semi-axes 37 and 24.5.
    struct Case {
        int x;
        int y;
        bool inside;
    };
    for (const Case& c :
         {Case{10, 34, true}, Case{9, 34, false}, Case{83, 34, true}, Case{84, 34, false},
          Case{46, 10, true}, Case{46, 9, false}, Case{46, 58, true}, Case{46, 59, false},
          Case{12, 12, false}, Case{68, 20, true}, Case{47, 34, true}}) {
        // Right and bottom edges are exclusive: columns 10 to 83 and rows 10 to 58 can be inside.
        // Taking each pixel at its centre, column 83 lies 36.5 from x = 47, within the semi-axis
        // of 37, while column 84 lies 37.5 away. The corner (12, 12) gives (34.5/37)² + (22/24.5)²
        // ≈ 0.87 + 0.81, which exceeds 1.
        EXPECT_EQ(InsideEllipse(kSmallFaceEllipse, c.x, c.y), c.inside) << c.x << "," << c.y;
    }
    // Symmetric about both axes, and every row of the ellipse is one unbroken run.
    for (const Rect& e : {kSmallFaceEllipse, kWideFaceEllipse, kNarrowFaceEllipse}) {
        for (int y = e.top; y < e.bottom; ++y) {
            int runs = 0;
            bool previous = false;
            // The scan starts one column left of the rectangle and ends on its exclusive right
            // edge, so both end columns are outside. Counting false-to-true steps then makes any
            // row with a gap, or with no inside pixel, fail.
            for (int x = e.left - 1; x <= e.right; ++x) {
                const bool inside = InsideEllipse(e, x, y);
                // left + right − 1 − x maps the first column onto the last inside column (10 and
                // 83 for the small ellipse) and left − 1 onto right, so the outer probes mirror
                // each other too.
                EXPECT_EQ(inside, InsideEllipse(e, e.left + e.right - 1 - x, y));
                EXPECT_EQ(inside, InsideEllipse(e, x, e.top + e.bottom - 1 - y));
                runs += inside && !previous;
                previous = inside;
            }
            EXPECT_EQ(runs, 1) << "row " << y;
        }
    }
    // When left equals right the rectangle has no columns, so no point can be inside.
    EXPECT_FALSE(InsideEllipse(Rect{5, 5, 5, 9}, 5, 6));
}

TEST(FaceInversion, InvertsExactlyTheEllipseOnThePicture) {
    // A small face in a buffer with spare pixels at the end of every row, which must stay.
    const PictureSize size = SmallCardPicture();
    // The stride of 80 exceeds the 69-pixel width, so each row ends in 11 spare columns holding
    // kSpare.
    constexpr int kStride = 80;
    constexpr std::uint32_t kSpare = 0x12345678u;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kStride) * size.height, kSpare);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            // The largest value, 93 × 256 + 68 = 23876, stays below 2^24, so every high byte is
            // 0x80. The check below then shows that inversion flips only the low 24 bits.
            pixels[y * kStride + x] = 0x80000000u | static_cast<std::uint32_t>(y * 256 + x);
        }
    }
    const std::vector<std::uint32_t> original = pixels;
    InvertInsideEllipse(pixels.data(), size.width, size.height, kStride, kSmallFaceEllipse);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < kStride; ++x) {
            const std::uint32_t before = original[y * kStride + x];
            // A column counts as inverted only if it is within the width, so the spare columns
            // must keep kSpare whatever the ellipse covers.
            const bool inverted = x < size.width && InsideEllipse(kSmallFaceEllipse, x, y);
            EXPECT_EQ(pixels[y * kStride + x], inverted ? before ^ 0x00FFFFFFu : before)
                << x << "," << y;
        }
    }
    // XOR with 0x00FFFFFF undoes itself, so a second pass must restore every pixel, spare columns
    // included.
    InvertInsideEllipse(pixels.data(), size.width, size.height, kStride, kSmallFaceEllipse);
    EXPECT_EQ(pixels, original);
}

TEST(SurfaceFill, FillsTheConnectedSurfaceOnly) {
    // S: surface grey, I: ink, s: a pocket of surface inside the ink, d: surface touching the
    // outer region only at a corner.
    const std::vector<std::string> picture = {
        "SSSSSSS",  //
        "SSSISSS",  //
        "SSIsISS",  //
        "SSSISSS",  //
        "SISSSSS",  //
        "IdISSSS",  //
        "SIIISSS",  //
    };
    // The expected values show that matching pixels become silver, 0xFFC0C0C0.
    constexpr std::uint32_t kSurface = 0xFFC3C3C3u;
    constexpr std::uint32_t kInk = 0xFFCC1020u;
    const int width = static_cast<int>(picture[0].size());
    const int height = static_cast<int>(picture.size());
    std::vector<std::uint32_t> pixels;
    for (const std::string& row : picture) {
        for (const char c : row) {
            pixels.push_back(c == 'I' ? kInk : kSurface);
        }
    }
    const int filled = FloodFillSurface(pixels.data(), width, height, width, 0, 0,
                                        kSymbolSurfaceColour, kColourSilver);
    // The fill starts at (0, 0). The 49 cells, less 10 ink, the pocket s, the corner-touching d
    // and the S at (0, 6) (walled by ink above and to the right), leave 36. This shows the fill
    // spreads only between edge neighbours, never diagonally.
    EXPECT_EQ(filled, 36);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const char c = picture[y][x];
            const std::uint32_t expected =
                c == 'I' ? kInk : (c == 'S' && !(x == 0 && y == 6) ? 0xFFC0C0C0u : kSurface);
            EXPECT_EQ(pixels[y * width + x], expected) << x << "," << y;
        }
    }
    // Starting on ink, or off the picture, fills nothing.
    EXPECT_EQ(FloodFillSurface(pixels.data(), width, height, width, 3, 1, kSymbolSurfaceColour,
                               kColourSilver),
              0);
    // (3, 1) is ink in the second row. Starting there, or at x = −1 off the picture, fills
    // nothing.
    EXPECT_EQ(FloodFillSurface(pixels.data(), width, height, width, -1, 0, kSymbolSurfaceColour,
                               kColourSilver),
              0);
}

}  // namespace
}  // namespace falbrin::table
