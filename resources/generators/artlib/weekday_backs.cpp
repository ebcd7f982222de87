/*
 * Builds the seven back designs once and hands out the same array on every call. Each entry pairs
 * a pattern and a suit with four colours: base, dark, light and accent. The array's order follows
 * backs 1..7, so entry i is back i + 1.
 */
#include "resources/generators/artlib/weekday_backs.h"

namespace falbrin::art {

const std::array<BackDesign, 7>& WeekdayBacks() {
    const QColor gold(236, 200, 110);
    // Fills a BackDesign field by field, so each row of the table below reads as pattern, suit,
    // then base, dark, light and accent.
    const auto design = [](BackPattern pattern, game::Suit suit, QColor base, QColor dark,
                           QColor light, QColor accent) {
        BackDesign d;
        d.pattern = pattern;
        d.suit = suit;
        d.base = base;
        d.dark = dark;
        d.light = light;
        d.accent = accent;
        return d;
    };
    // Static, so the array is built on the first call only and lives until the program ends. Four
    // of the seven rows share the gold accent; the other three name their own accent colour.
    static const std::array<BackDesign, 7> kDesigns{
        design(BackPattern::Lattice, game::Suit::Spades, QColor(31, 63, 143), QColor(20, 44, 108),
               QColor(200, 214, 255), gold),
        design(BackPattern::Argyle, game::Suit::Diamonds, QColor(163, 23, 43), QColor(118, 14, 30),
               QColor(255, 214, 220), gold),
        design(BackPattern::Scales, game::Suit::Clubs, QColor(29, 122, 74), QColor(17, 86, 50),
               QColor(205, 242, 218), gold),
        design(BackPattern::Rosette, game::Suit::Hearts, QColor(91, 42, 134), QColor(64, 28, 98),
               QColor(232, 214, 248), QColor(242, 199, 90)),
        design(BackPattern::Chevrons, game::Suit::Diamonds, QColor(196, 110, 22),
               QColor(146, 76, 12), QColor(255, 230, 190), QColor(255, 244, 200)),
        design(BackPattern::Waves, game::Suit::Clubs, QColor(18, 112, 122), QColor(11, 80, 88),
               QColor(200, 240, 244), gold),
        design(BackPattern::SuitTiles, game::Suit::Hearts, QColor(40, 40, 50), QColor(26, 26, 34),
               QColor(222, 204, 150), QColor(232, 195, 90)),
    };
    // The reference stays valid for the program's whole life, so callers may keep it instead of
    // copying the designs.
    return kDesigns;
}

}  // namespace falbrin::art
