// Card backs drawn in vector form: a coloured panel inside a white margin, filled with a
// pattern and framed, with an emblem in a medallion in the middle (a suit sign, an emoji, a
// glyph, or none). Every size is drawn from the same description, so small backs are as sharp
// as large ones. The built-in weekday backs and the back styles of the card library use it.
#pragma once

#include "game/card.h"

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace falbrin::art {

/// The patterns a back's panel can be filled with.
enum class BackPattern {
    Lattice,      ///< crossing diagonal lines with dots in the cells
    Argyle,       ///< rhombi of two shades crossed by fine lines
    Scales,       ///< overlapping shaded discs
    Rosette,      ///< rays and rings round the centre
    Chevrons,     ///< zigzag bands
    Waves,        ///< wavy lines
    SuitTiles,    ///< small suit signs in rows
    Tartan,       ///< crossing stripes of several widths
    Gingham,      ///< even checks of crossing translucent stripes
    Houndstooth,  ///< broken checks
    Chessboard,   ///< squares of two shades
    Herringbone,  ///< slanted bars in alternating rows
    Harlequin,    ///< tall diamonds of three shades
    Cubes,        ///< rhombi that look like stacked cubes
    Quilt,        ///< a stitched diamond grid with buttons
    Stars,        ///< a night sky, darker at the rim, with stars
    Polka,        ///< round dots in staggered rows
    Carpet,       ///< borders within borders round a central lozenge
    Lace,         ///< overlapping circles
    Curls,        ///< spiralling tendrils with leaves
    Sunburst,     ///< rays from the centre
    Damask,       ///< rows of turned suit signs between small diamonds
};

/// What stands in the medallion in the middle.
enum class BackEmblem { None, Suit, Emoji, Glyph };

struct BackDesign {
    BackPattern pattern = BackPattern::Lattice;
    QColor base;    ///< the panel's ground
    QColor dark;    ///< the pattern's darker parts
    QColor light;   ///< fine lines and the medallion's ground
    QColor accent;  ///< frames and highlights
    BackEmblem emblem = BackEmblem::Suit;
    game::Suit suit = game::Suit::Hearts;  ///< the suit of a Suit emblem
    QString symbol;                        ///< the emoji or glyph of the other emblems
};

/// Draws a back onto the card rectangle (upright; 71 card units across).
void DrawBackDesign(QPainter& painter, const QRectF& card, const BackDesign& design);

}  // namespace falbrin::art
