/*
 * Lists the 47 card styles, each made from one SVG deck and, where styles share a deck, a look or
 * a large-index layout that tells them apart. Small helpers build the entries: Ais and Kde name a
 * deck file, FourColours, TwoColours, Stock and Antique make looks, and Deck, Jumbo and IndexSigns
 * fill in a StyleArt. Catalogue builds the list once, on its first call, and StyleArtOf hands out
 * entries by style number. DeckPath joins a deck's folder, chosen by its DeckFolder, with its
 * path.
 */
#include "resources/generators/artlib/deck_catalogue.h"

#include "table/picture_names.h"

#include <vector>

namespace falbrin::art {

namespace {

constexpr DeckFile Ais(const char* path) {
    return {DeckFolder::Aisleriot, path};
}
constexpr DeckFile Kde(const char* path) {
    return {DeckFolder::Kde, path};
}

// Inks of the looks.
constexpr Tone kNavy{28, 40, 92};
// Each ink is a set Tone, since its red is not negative; a default Tone{} stays unset and leaves
// its part of the card alone.
constexpr Tone kCrimson{190, 22, 40};
constexpr Tone kTeal{12, 58, 66};
constexpr Tone kSepia{84, 52, 30};
constexpr Tone kVermilion{214, 64, 28};
constexpr Tone kFourBlue{24, 84, 196};
constexpr Tone kFourGreen{16, 130, 52};
constexpr Tone kTourneyYellow{226, 150, 0};
constexpr Tone kTourneyGreen{20, 128, 40};
// The paper of the Rheinland deck, whose sixes to tens the Berlin courts join.
constexpr Tone kRhinePaper{241, 238, 234};
constexpr Tone kWhite{255, 255, 255};
constexpr Tone kRed{200, 16, 30};
constexpr Tone kBlack{22, 22, 26};

// A suit given an unset Tone keeps the deck's own colour; style 30 passes Tone{} for clubs, so
// only diamonds and spades are recoloured.
CardLook FourColours(Tone diamonds, Tone clubs, Tone spades) {
    CardLook look;
    look.diamonds = diamonds;
    look.clubs = clubs;
    look.spades = spades;
    return look;
}
// The other fields stay unset, so a two-colour look changes only the ink and the reds.
CardLook TwoColours(Tone ink, Tone red) {
    CardLook look;
    look.ink = ink;
    look.red = red;
    return look;
}
CardLook Stock(Tone paper) {
    CardLook look;
    look.paper = paper;
    return look;
}
CardLook Antique() {
    CardLook look;
    look.antique = true;
    return look;
}

// A default look leaves every Tone unset and antique off, so the card keeps the deck's own
// colours.
StyleArt Deck(int style, const char* title, DeckFile deck, CardLook look = {}) {
    StyleArt art;
    art.style = style;
    art.title = title;
    art.deck = deck;
    art.look = look;
    return art;
}

// Jumbo styles always print on white paper, and their inks run in the order hearts, diamonds,
// clubs, spades.
StyleArt Jumbo(int style, const char* title, DeckFile deck, QRectF courtCrop,
               std::array<Tone, 4> inks) {
    StyleArt art = Deck(style, title, deck);
    art.jumbo = true;
    art.jumboArt = {courtCrop, kWhite, inks};
    return art;
}

// Takes the entry by value and returns the changed copy, so it can wrap a Deck(...) call inside
// the list.
StyleArt IndexSigns(StyleArt art) {
    art.signFromIndex = true;
    return art;
}

// Two inks: the red suits in red and the black suits in black. Four inks: blue diamonds and green
// clubs.
constexpr std::array<Tone, 4> kTwoInks{kRed, kRed, kBlack, kBlack};
constexpr std::array<Tone, 4> kFourInks{kRed, kFourBlue, kFourGreen, kBlack};

// The vector is built on the first call and kept for the rest of the run. StyleArtOf finds style n
// at index n - 1, so the entries must stay in style order with none left out.
const std::vector<StyleArt>& Catalogue() {
    static const std::vector<StyleArt> kStyles = {
        Deck(1, "Orell", Ais("orell.svgz")),
        Deck(2, "Anglo modern", Ais("anglo_modern.svgz")),
        Deck(3, "Ancient Egyptians", Kde("svg-ancient-egyptians/Ancient_Egyptians.svgz")),
        Deck(4, "Dondorf", Ais("dondorf.svgz")),
        Deck(5, "Nicu ornamental", Ais("ornamental.svgz")),
        Deck(6, "Standard courts and aces", Kde("svg-standard/standard.svgz")),
        Deck(7, "Plastic courts", Ais("plastic.svgz")),
        Deck(8, "Anglo modern, four colours", Ais("anglo_modern_4_color.svgz")),
        Deck(9, "Ancient French", Ais("ancient_french.svgz")),
        Deck(10, "Tarocco courts", Ais("tarocco.svgz")),
        Deck(11, "Berlin, two-colour print", Ais("berlin.svgz"), TwoColours(kNavy, kCrimson)),
        Deck(12, "Anglo, antique", Ais("anglo.svgz"), Antique()),
        Deck(13, "Paris courts", Ais("paris.svgz")),
        Deck(14, "Jolly Royal", Kde("svg-jolly-royal/jolly-royal.svgz")),
        Deck(15, "Oxygen white", Kde("svg-oxygen-white/oxygen-white.svgz")),
        Jumbo(16, "Atlas, large index", Ais("atlasnye.svgz"), QRectF(0.13, 0.06, 0.74, 0.88),
              kTwoInks),
        Deck(17, "Tango", Ais("tango.svgz")),
        Deck(18, "Standard, two-colour print", Kde("svg-standard/standard.svgz"),
             TwoColours(kSepia, kCrimson)),
        Deck(19, "Lattmann courts", Ais("lattmann.svgz")),
        Deck(20, "Tigullio courts", Ais("tigullio.svgz")),
        Deck(21, "Neoclassical", Ais("neoclassical.svgz")),
        Deck(22, "Rheinland", Ais("rheinland.svgz")),
        Deck(23, "Guyenne classic", Ais("guyenne-classic.svgz")),
        Deck(24, "Penguins", Kde("svg-penguins/penguins.svgz")),
        Deck(25, "Berlin courts and aces on Rheinland paper", Ais("berlin.svgz"),
             Stock(kRhinePaper)),
        Deck(26, "Oxygen", Kde("svg-oxygen/oxygen.svgz")),
        Deck(27, "Atlas, Cyrillic courts and aces", Ais("Атласные.svgz")),
        Deck(28, "Neoclassical, four colours", Ais("neoclassical_4_color.svgz")),
        IndexSigns(Deck(29, "XSkat German", Kde("svg-xskat-german/german.svgz"))),
        Deck(30, "XSkat French, tournament colours", Kde("svg-xskat-french/french.svgz"),
             FourColours(kTourneyYellow, Tone{}, kTourneyGreen)),
        Deck(31, "XSkat French", Kde("svg-xskat-french/french.svgz")),
        Deck(32, "Bellot", Ais("bellot.svgz")),
        Deck(33, "Oxygen air", Kde("svg-oxygen-air/oxygen-air.svgz")),
        Deck(34, "Atlas, skat colours", Ais("atlasnye_skat.svgz")),
        Deck(35, "Nicu white", Kde("svg-nicu-white/white.svgz")),
        Deck(36, "Atlas", Ais("atlasnye.svgz")),
        Deck(37, "Slavic costumes", Ais("slavic_costumes.svgz")),
        Deck(38, "Plastic, four colours", Ais("plastic.svgz"),
             FourColours(kFourBlue, kFourGreen, Tone{})),
        Deck(39, "Atlas Cyrillic, antique", Ais("Атласные.svgz"), Antique()),
        Deck(40, "Paris, four colours", Ais("paris.svgz"),
             FourColours(kFourBlue, kFourGreen, Tone{})),
        Deck(41, "Dondorf, antique", Ais("dondorf.svgz"), Antique()),
        Jumbo(42, "Standard, large index", Kde("svg-standard/standard.svgz"),
              QRectF(0.17, 0.11, 0.66, 0.78), kTwoInks),
        Jumbo(43, "Neoclassical, large index, four colours", Ais("neoclassical_4_color.svgz"),
              QRectF(0.12, 0.02, 0.76, 0.96), kFourInks),
        Jumbo(44, "Lattmann, large index", Ais("lattmann.svgz"), QRectF(0.11, 0.04, 0.78, 0.92),
              kTwoInks),
        Deck(45, "Orell, two-colour print", Ais("orell.svgz"), TwoColours(kTeal, kVermilion)),
        Jumbo(46, "Tigullio international, large index",
              Kde("svg-tigullio-international/tigullio-international.svgz"),
              QRectF(0.15, 0.02, 0.70, 0.96), kTwoInks),
        IndexSigns(
            Deck(47, "XSkat German, antique", Kde("svg-xskat-german/german.svgz"), Antique())),
    };
    return kStyles;
}

}  // namespace

// Out-of-range styles are clamped rather than refused: 0 or a negative number gives style 1, and
// anything above table::kFaceStyleCount gives the last style. The list must hold at least
// kFaceStyleCount entries for the index to stay inside it.
const StyleArt& StyleArtOf(int faceStyle) {
    const std::vector<StyleArt>& all = Catalogue();
    const int index = std::clamp(faceStyle, 1, table::kFaceStyleCount) - 1;
    return all[static_cast<std::size_t>(index)];
}

// The path is read as UTF-8, so non-ASCII file names such as that of style 27 reach the file
// system intact.
QString DeckPath(const DeckFile& deck, const QString& aisleriotFolder, const QString& kdeFolder) {
    const QString folder = deck.folder == DeckFolder::Aisleriot ? aisleriotFolder : kdeFolder;
    return folder + QLatin1Char('/') + QString::fromUtf8(deck.path);
}

}  // namespace falbrin::art
