/*
 * Holds the table of back styles. MakeCatalogue builds one BackStyleArt per style, with its
 * number, its documentation title and its backs. BackStyleArtOf returns an entry by style number.
 * Each back is either a reference to a deck file, made by FromDeck, or a BackDesign made by Drawn
 * and its wrappers. A BackDesign sets the pattern, four colours and an optional suit, emoji or
 * text-glyph emblem. Lookup goes by position in the table, not by the stored style number, so the
 * order of the entries matters.
 */
#include "resources/generators/artlib/back_catalogue.h"

#include "table/picture_names.h"

#include <algorithm>

namespace falbrin::art {

namespace {

// Marks a back as taken from a deck file. The design member stays default-constructed.
BackArt FromDeck(DeckFile deck) {
    BackArt art;
    art.fromDeck = true;
    art.deck = deck;
    return art;
}

// A drawn back: pattern, the four colours as 0xRRGGBB, and an emblem.
BackArt Drawn(BackPattern pattern, QRgb base, QRgb dark, QRgb light, QRgb accent,
              BackEmblem emblem = BackEmblem::None, const QString& symbol = {},
              game::Suit suit = game::Suit::Hearts) {
    // QColor::fromRgb(QRgb) ignores the alpha byte and gives an opaque colour. The 0xRRGGBB
    // literals, whose top byte is zero, therefore come out fully opaque.
    BackArt art;
    art.design.pattern = pattern;
    art.design.base = QColor::fromRgb(base);
    art.design.dark = QColor::fromRgb(dark);
    art.design.light = QColor::fromRgb(light);
    art.design.accent = QColor::fromRgb(accent);
    art.design.emblem = emblem;
    art.design.symbol = symbol;
    // suit defaults to Hearts, but DrawEmblem reads it only for BackEmblem::Suit.
    art.design.suit = suit;
    return art;
}

// Emoji backs get the larger medallion and emblem box in DrawBackDesign.
BackArt WithEmoji(BackPattern pattern, QRgb base, QRgb dark, QRgb light, QRgb accent,
                  const char* emoji) {
    return Drawn(pattern, base, dark, light, accent, BackEmblem::Emoji, QString::fromUtf8(emoji));
}

BackArt WithSuit(BackPattern pattern, QRgb base, QRgb dark, QRgb light, QRgb accent,
                 game::Suit suit) {
    // A suit emblem carries no text, so symbol is left empty. DrawEmblem fills the suit shape in
    // the darkened base colour.
    return Drawn(pattern, base, dark, light, accent, BackEmblem::Suit, {}, suit);
}

// The gold accent used by most emblem backs below.
constexpr QRgb kGold = 0xECC86E;
constexpr QRgb kCream = 0xF6EEDC;
// Text signs for BackEmblem::Glyph, written as escaped code points. DrawEmblem lays them out in a
// DejaVu Sans font.
const QString kKnight = QStringLiteral("\u265E");
const QString kLily = QStringLiteral("\u269C");
const QString kMalteseCross = QStringLiteral("\u2720");
const QString kGreekCross = QStringLiteral("\u271A");
const QString kJerusalemCross = QStringLiteral("\u2629");
const QString kOrthodoxCross = QStringLiteral("\u2626");
const QString kOutlinedCross = QStringLiteral("\u271C");

// Builds the whole table. It runs once, from the static in BackStyleArtOf.
std::vector<BackStyleArt> MakeCatalogue() {
    using P = BackPattern;
    using S = game::Suit;
    // A sign drawn from the text font (chess pieces, crosses, the lily) in the medallion.
    const auto glyph = [](P pattern, QRgb base, QRgb dark, QRgb light, QRgb accent,
                          const QString& sign) {
        // Every glyph back shares the Glyph emblem kind; only the sign changes between entries.
        return Drawn(pattern, base, dark, light, accent, BackEmblem::Glyph, sign);
    };
    // lily fixes the sign to kLily, so each style 1 entry lists only the pattern and four colours.
    const auto lily = [&](P pattern, QRgb base, QRgb dark, QRgb light, QRgb accent) {
        return glyph(pattern, base, dark, light, accent, kLily);
    };
    // Entries run in style order 1 to 12, and BackStyleArtOf relies on this: entry k - 1 must be
    // style k. Styles 8 to 11 hold ten backs each and the others seven. In this list only style 2
    // takes its backs from deck files; every other back is drawn. Backs built with Drawn alone
    // have no emblem and get no medallion.
    return {
        {1,
         "Medieval: the heraldic lily over damask, lattice, quilt, scales, rosette, lace and "
         "argyle, in the colours of coats of arms",
         {lily(P::Damask, 0x1F3A7A, 0x10214A, 0xE4D9B5, kGold),
          lily(P::Lattice, 0x8E1B1B, 0x560F0F, 0xF1D9B0, kGold),
          lily(P::Quilt, 0x1E5B32, 0x0F341C, 0xDDEBD5, kGold),
          lily(P::Scales, 0x3E2A6E, 0x24173F, 0xE2D9F2, kGold),
          lily(P::Rosette, 0x23262E, 0x121418, 0xD8CBA8, kGold),
          lily(P::Lace, 0x7A4A12, 0x4E2E0A, 0xF6E2BE, 0xFFF3D6),
          lily(P::Argyle, 0x1C4E6E, 0x0E2B3E, 0xD6E6F0, kGold)}},
        {2,
         "Classic: the backs of the Ancient French, Anglo modern, Jolly Royal, Rheinland, Slavic "
         "costumes, Tarocco and Orell decks",
         {FromDeck({DeckFolder::Aisleriot, "ancient_french.svgz"}),
          FromDeck({DeckFolder::Aisleriot, "anglo_modern.svgz"}),
          FromDeck({DeckFolder::Kde, "svg-jolly-royal/jolly-royal.svgz"}),
          FromDeck({DeckFolder::Aisleriot, "rheinland.svgz"}),
          FromDeck({DeckFolder::Aisleriot, "slavic_costumes.svgz"}),
          FromDeck({DeckFolder::Aisleriot, "tarocco.svgz"}),
          FromDeck({DeckFolder::Aisleriot, "orell.svgz"})}},
        {3,
         "Carpets: bordered rugs with a central lozenge",
         {Drawn(P::Carpet, 0x9E2A2B, 0x5A1416, 0xF3D9A4, 0x1F3A5F),
          Drawn(P::Carpet, 0x1F3A5F, 0x0F1F36, 0xE9D8A6, 0xB5402F),
          Drawn(P::Carpet, 0x2E6B3F, 0x173A21, 0xF1E3B5, 0xA8322D),
          Drawn(P::Carpet, 0x6B2340, 0x3C1123, 0xF0D7C0, 0xC8963E),
          Drawn(P::Carpet, 0x1E6E73, 0x0E3C40, 0xF4E6C8, 0xC0552B),
          Drawn(P::Carpet, 0xB27A28, 0x6A4414, 0xFBEBC8, 0x3B2A6B),
          Drawn(P::Carpet, 0x4B2C6F, 0x28163E, 0xEADCF6, 0xD9A441)}},
        {4,
         "Crosses: the Maltese cross, the Greek cross, the cross of Jerusalem, the Orthodox "
         "cross and others over damask, lattice, quilt, rosette, lace, rays and argyle",
         {glyph(P::Damask, 0x7A1C2C, 0x4E0F1A, 0xE8C9A0, kGold, kMalteseCross),
          glyph(P::Lattice, 0x1C3D7A, 0x112652, 0xC8D6F5, kGold, kGreekCross),
          glyph(P::Quilt, 0x1F5E3A, 0x123A24, 0xD3EBD9, kGold, kJerusalemCross),
          glyph(P::Rosette, 0x4D2A78, 0x321A52, 0xE2D4F4, kGold, kOrthodoxCross),
          glyph(P::Lace, 0x8A5A12, 0x5E3C0A, 0xFAE7C4, 0xFFF3D6, kOutlinedCross),
          glyph(P::Sunburst, 0x9C1D1D, 0x6A1010, 0xF2B8A6, kGold, kMalteseCross),
          glyph(P::Argyle, 0x23262E, 0x14161B, 0xD8CBA8, kGold, kGreekCross)}},
        {5,
         "Chess: a chess piece (king, queen, rook, bishop, knight, pawn) over chessboards of "
         "seven colours",
         {glyph(P::Chessboard, 0x8B5A2B, 0x3E2410, 0xF3E0C0, kGold, QStringLiteral("\u265A")),
          glyph(P::Chessboard, 0x1F4E8C, 0x0F2A52, 0xE6EEF9, 0xFFFFFF, QStringLiteral("\u265B")),
          glyph(P::Chessboard, 0x2F6B3A, 0x163A1E, 0xE9F1E5, kGold, QStringLiteral("\u265C")),
          glyph(P::Chessboard, 0x7B1E1E, 0x3D0E0E, 0xF5E6C8, kGold, QStringLiteral("\u265D")),
          glyph(P::Chessboard, 0x5A2D82, 0x381A52, 0xE6DAF2, kGold, kKnight),
          glyph(P::Chessboard, 0x6F6A63, 0x3F3B36, 0xEDE6D6, 0xFFFFFF, QStringLiteral("\u265F")),
          glyph(P::Chessboard, 0x23395B, 0x121E30, 0xE8E8E8, kGold, QStringLiteral("\u265A"))}},
        {6,
         "Diamonds: harlequin, argyle, cubes and quilted diamonds",
         {WithSuit(P::Harlequin, 0xB8322F, 0x6E1A18, 0xF2C14E, 0x2B1A12, S::Diamonds),
          Drawn(P::Argyle, 0x2C4A7E, 0x1A2E52, 0xE6EEF9, 0xF0C75E),
          Drawn(P::Cubes, 0x6C7A89, 0x2F3945, 0xDCE3EA, 0xFFFFFF),
          WithSuit(P::Quilt, 0x7D2E68, 0x4A1A3D, 0xF1D6EA, kGold, S::Diamonds),
          Drawn(P::Harlequin, 0x177E89, 0x084C61, 0xDB3A34, 0xFFC857),
          Drawn(P::Cubes, 0xC17C2F, 0x6D4018, 0xF6D9A8, 0xFFFFFF),
          WithSuit(P::Argyle, 0x3A5A40, 0x233A28, 0xE9F1E5, kGold, S::Diamonds)}},
        {7,
         "Knights: a shield, crossed swords, a charger, a castle, a sword, a crown and a dragon "
         "over damask, lattice, scales, quilt, tartan, rosette and chevrons",
         {WithEmoji(P::Damask, 0x1E3A6E, 0x10203F, 0xD6E0F5, kGold, "\U0001F6E1\uFE0F"),
          WithEmoji(P::Lattice, 0x7B1E1E, 0x3D0E0E, 0xF5E6C8, kGold, "\u2694\uFE0F"),
          WithEmoji(P::Scales, 0x2D5B2D, 0x173117, 0xD8EED8, kGold, "\U0001F40E"),
          WithEmoji(P::Quilt, 0x5A2D82, 0x381A52, 0xE6DAF2, kGold, "\U0001F3F0"),
          WithEmoji(P::Tartan, 0x23395B, 0x121E30, 0xE8E8E8, 0xC23B22, "\U0001F5E1\uFE0F"),
          WithEmoji(P::Rosette, 0x8C5A1E, 0x5A3810, 0xF6E5C8, 0xFFF1D6, "\U0001F451"),
          WithEmoji(P::Chevrons, 0x2B2B33, 0x15151A, 0xE2D6B0, kGold, "\U0001F409")}},
        {8,
         "Animals: lion, tiger, bear, fox, panda, owl, dolphin, butterfly, elephant and parrot",
         {WithEmoji(P::Polka, 0xC77D1A, 0x8A520C, 0xFBE3B8, 0xFFFFFF, "\U0001F981"),
          WithEmoji(P::Scales, 0x1E6B52, 0x0F3D2E, 0xD5F0E4, kGold, "\U0001F42F"),
          WithEmoji(P::Waves, 0x6B4226, 0x3F2614, 0xF0DCC8, kGold, "\U0001F43B"),
          WithEmoji(P::Lace, 0x2F5D8A, 0x1A3856, 0xDCE8F5, 0xF5A623, "\U0001F98A"),
          WithEmoji(P::Gingham, 0x3E8E41, 0x1F5A22, 0xFFFFFF, 0xFFFFFF, "\U0001F43C"),
          WithEmoji(P::Stars, 0x233A66, 0x0B1630, 0xF4F1D0, 0xFFD56B, "\U0001F989"),
          WithEmoji(P::Waves, 0x1677A8, 0x0C4A6C, 0xCFEAF8, 0xFFFFFF, "\U0001F42C"),
          WithEmoji(P::Polka, 0x7B3FA0, 0x4C2266, 0xEBD9F5, 0xFFD23F, "\U0001F98B"),
          WithEmoji(P::Quilt, 0x8A8F98, 0x4F545C, 0xE6E9EE, 0xFFFFFF, "\U0001F418"),
          WithEmoji(P::Sunburst, 0x1F8A5B, 0x0F5236, 0xD9F5E6, kGold, "\U0001F99C")}},
        {9,
         "Flowers: rose, sunflower, tulip, blossom, hibiscus, daisy, lotus, clover, herb and "
         "bouquet",
         {WithEmoji(P::Lace, 0x8E1B3A, 0x560F22, 0xF7D6DF, kGold, "\U0001F339"),
          WithEmoji(P::Polka, 0x2F6E3B, 0x184021, 0xF8E8A0, 0xF5C518, "\U0001F33B"),
          WithEmoji(P::Damask, 0xB0306A, 0x6E1A40, 0xFAD4E6, 0xFFFFFF, "\U0001F337"),
          WithEmoji(P::Gingham, 0xE07AA0, 0xA84E72, 0xFFFFFF, 0xFFFFFF, "\U0001F338"),
          WithEmoji(P::Curls, 0x0F5E5A, 0x083A37, 0xD6F2EE, 0xF26B5B, "\U0001F33A"),
          WithEmoji(P::Sunburst, 0x3D7EBB, 0x24527E, 0xDDEBF8, 0xFFFFFF, "\U0001F33C"),
          WithEmoji(P::Lace, 0x6A3D8F, 0x43245C, 0xF0E2F8, 0xF7C8E0, "\U0001FAB7"),
          WithEmoji(P::Quilt, 0x2E7D32, 0x1B5E20, 0xE8F5E9, kGold, "\U0001F340"),
          WithEmoji(P::Waves, 0x556B2F, 0x2F3D18, 0xE9F0D8, 0xC8D96F, "\U0001F33F"),
          WithEmoji(P::Rosette, 0x9C2A2A, 0x641818, 0xF6DDD2, kGold, "\U0001F490")}},
        {10,
         "Places: the Tokyo Tower, the Statue of Liberty, a classical temple, a "
         "mosque, a Shinto gate, Mount Fuji, an island, a bridge, a church and a Japanese castle",
         {WithEmoji(P::Lattice, 0x1B2A5A, 0x0E1533, 0xE8ECF8, 0xFFD56B, "\U0001F5FC"),
          WithEmoji(P::Waves, 0x123D5C, 0x0A2236, 0xE6F4FF, 0x7FD1FF, "\U0001F5FD"),
          WithEmoji(P::Rosette, 0x6B4226, 0x3F2614, 0xF0DCC8, kGold, "\U0001F3DB\uFE0F"),
          WithEmoji(P::Damask, 0x1E5B5A, 0x0F3433, 0xDDF0EE, kGold, "\U0001F54C"),
          WithEmoji(P::Sunburst, 0x9C1D1D, 0x6A1010, 0xF2B8A6, kGold, "\u26E9\uFE0F"),
          WithEmoji(P::Scales, 0x2C4A7E, 0x1A2E52, 0xE6EEF9, 0xFFFFFF, "\U0001F5FB"),
          WithEmoji(P::Waves, 0x0E7490, 0x064A5C, 0xD7F4FB, 0xFFE27A, "\U0001F3DD\uFE0F"),
          WithEmoji(P::Stars, 0x1D2B4A, 0x070B1E, 0xF8F4E0, 0xFFD56B, "\U0001F309"),
          WithEmoji(P::Quilt, 0x5C4033, 0x33241C, 0xEFE2D4, kGold, "\u26EA"),
          WithEmoji(P::Herringbone, 0x3A5A40, 0x233A28, 0xE9F1E5, kGold, "\U0001F3EF")}},
        {11,
         "Other: anchor, violin, die, castle, sailing boat, balloon, cherries, key, masks and "
         "steam engine",
         {WithEmoji(P::Waves, 0x1D4E89, 0x102C4F, 0xDCEBFA, 0xFFFFFF, "\u2693"),
          WithEmoji(P::Damask, 0x6B2E1B, 0x401A0F, 0xF3DCC8, kGold, "\U0001F3BB"),
          WithEmoji(P::Chessboard, 0x2E7D5B, 0x174532, 0xE3F5EC, 0xFFFFFF, "\U0001F3B2"),
          WithEmoji(P::Lattice, 0x5B5F73, 0x33364A, 0xE1E4F0, kGold, "\U0001F3F0"),
          WithEmoji(P::Waves, 0x0E7490, 0x064A5C, 0xD7F4FB, 0xFFFFFF, "\u26F5"),
          WithEmoji(P::Polka, 0x4A90D9, 0x2B5F96, 0xFFFFFF, 0xFF6B6B, "\U0001F388"),
          WithEmoji(P::Gingham, 0xB22234, 0x7A1420, 0xFFFFFF, 0xFFFFFF, "\U0001F352"),
          WithEmoji(P::Rosette, 0x3B3B3B, 0x1E1E1E, 0xE8DDBE, kGold, "\U0001F5DD\uFE0F"),
          WithEmoji(P::Harlequin, 0x7A2E8E, 0x461A52, 0xF2C94C, 0x1B1B1B, "\U0001F3AD"),
          WithEmoji(P::Herringbone, 0x5C4033, 0x33241C, 0xCDB8A6, kGold, "\U0001F682")}},
        {12,
         "Russian folk art: Khokhloma, Gzhel, Palekh, Zhostovo, Mezen, matryoshka and Vologda "
         "lace",
         {Drawn(P::Curls, 0x141414, 0xB3261E, 0xD6452F, 0xE8B830),
          WithSuit(P::Lace, 0xF7F9FC, 0x1B4F9C, 0x1B4F9C, 0x1B4F9C, S::Hearts),
          Drawn(P::Rosette, 0x111111, 0x1E1E1E, 0xD9A53A, 0xE8C060),
          WithEmoji(P::Damask, 0x161616, 0x0A0A0A, 0x3F7F4A, 0xE0B040, "\U0001F339"),
          Drawn(P::Carpet, 0xD9A25F, 0x1A1A1A, 0xF3DDB5, 0xA3231F),
          WithEmoji(P::Polka, 0xC62828, 0x8E1B1B, 0xFFE9A8, 0x2E7D32, "\U0001FA86"),
          Drawn(P::Lace, 0x1F4E8C, 0x102A4E, 0xFFFFFF, 0xDDE8F7)}},
    };
}

}  // namespace

const BackStyleArt& BackStyleArtOf(int backStyle) {
    // A function-local static is built on the first call and only once, an initialisation C++
    // guarantees even across threads. It lives until the program ends, so the returned reference
    // stays valid.
    static const std::vector<BackStyleArt> kStyles = MakeCatalogue();
    // Out-of-range styles are clamped rather than rejected: 0 gives style 1 and 99 gives
    // table::kBackStyleCount. Style 5 maps to index 4, the chess entry. kStyles must hold at least
    // kBackStyleCount entries.
    const int index = std::clamp(backStyle, 1, table::kBackStyleCount) - 1;
    return kStyles[static_cast<std::size_t>(index)];
}

}  // namespace falbrin::art
