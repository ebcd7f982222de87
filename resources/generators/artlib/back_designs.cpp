/*
 * Paints a drawn card back into a card rectangle. DrawBackDesign derives a unit u from the card's
 * width and fills a rounded panel inside a margin with the base colour. It then clips to that
 * panel and lets DrawPattern dispatch to one pattern painter. Next it adds an accent frame and,
 * for any emblem but None, a medallion that DrawEmblem fills with a suit, an emoji or a text
 * glyph. Painters draw past the panel's edges and rely on the clip to trim them. Several share the
 * rhombus-grid, crossed-diagonal, staggered-dot and rays-and-rings helpers.
 */
#include "resources/generators/artlib/back_designs.h"

#include "resources/generators/artlib/fitted.h"
#include "resources/generators/artlib/suit_shapes.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <random>

namespace falbrin::art {

namespace {

// Lengths are in card units: a small card is 71 units wide, so a unit is one pixel there.
constexpr double kUnitsPerCard = 71.0;
// Margin, corner radius and frame inset are all in card units. On a 71-wide card (u = 1) the white
// margin is 3.5 px; on a 142-wide card (u = 2) it is 7 px.
constexpr double kMargin = 3.5;
constexpr double kPanelRadius = 3.0;
constexpr double kFrameInset = 2.2;
constexpr double kPi = std::numbers::pi;

using BackDesignRef = const BackDesign&;

// A rhombus of the given width and height round a centre.
QPainterPath Rhombus(QPointF c, double w, double h) {
    // The points go top, right, bottom, left. For example, Rhombus((10, 10), 4, 6) runs through
    // (10, 7), (12, 10), (10, 13) and (8, 10).
    QPainterPath rhombus;
    rhombus.moveTo(c.x(), c.y() - h / 2);
    rhombus.lineTo(c.x() + w / 2, c.y());
    rhombus.lineTo(c.x(), c.y() + h / 2);
    rhombus.lineTo(c.x() - w / 2, c.y());
    rhombus.closeSubpath();
    return rhombus;
}

// Rhombi w x h in staggered rows over the rectangle, each in the shade its row and column give,
// with the painter's pen.
void DrawRhombusGrid(QPainter& p, const QRectF& r, double w, double h,
                     const std::function<QColor(int row, int col)>& shade) {
    // Rows are h/2 apart and odd rows shift by w/2, so each rhombus meets its neighbours tip to
    // tip and the grid has no gaps. Starting at row and column -1 and running one rhombus past the
    // far edges covers the corners. Row -1 gives -1 % 2 = -1, which still counts as odd, so the
    // stagger stays regular.
    for (int row = -1; row * h / 2 < r.height() + h; ++row) {
        for (int col = -1; col * w < r.width() + w; ++col) {
            const QPointF c(r.left() + col * w + (row % 2 != 0 ? w / 2 : 0), r.top() + row * h / 2);
            p.setBrush(shade(row, col));
            p.drawPath(Rhombus(c, w, h));
        }
    }
}

// Two families of diagonal lines, step apart, with the painter's pen.
void DrawCrossedDiagonals(QPainter& p, const QRectF& r, double step) {
    // Each line drops r.height() while moving r.height() sideways, so both families run at 45
    // degrees. Offsets from -span to +span let lines that start outside the rectangle still cross
    // all of it.
    const double span = r.width() + r.height();
    for (double s = -span; s <= span; s += step) {
        p.drawLine(QPointF(r.left() + s, r.top()), QPointF(r.left() + s + r.height(), r.bottom()));
        p.drawLine(QPointF(r.right() - s, r.top()),
                   QPointF(r.right() - s - r.height(), r.bottom()));
    }
}

// Dots in staggered rows half a step apart, shifted down by `drop`, with the painter's brush.
void DrawStaggeredDots(QPainter& p, const QRectF& r, double step, double drop, double radius) {
    p.setPen(Qt::NoPen);
    for (double y = r.top() - step; y < r.bottom() + step; y += step / 2) {
        // Odd and even rows come from rounding the distance from the top in half steps, not from a
        // counter, so the parity survives floating-point drift in y. The first row, at top - step,
        // is half-step -2 and therefore even.
        const bool odd = std::lround((y - r.top()) / (step / 2)) % 2 != 0;
        for (double x = r.left() - step + (odd ? step / 2 : 0); x < r.right() + step; x += step) {
            p.drawEllipse(QPointF(x, y + drop), radius, radius);
        }
    }
}

void DrawLattice(QPainter& p, const QRectF& r, BackDesignRef d, double u) {
    // The lattice is 6 units a cell: thin light diagonals, then accent dots half a step lower.
    const double step = 6.0 * u;
    p.setPen(QPen(d.light, 0.7 * u));
    DrawCrossedDiagonals(p, r, step);
    // Dots in the middle of every lattice cell.
    p.setBrush(d.accent);
    DrawStaggeredDots(p, r, step, step / 2, 0.75 * u);
}

void DrawArgyle(QPainter& p, const QRectF& r, BackDesignRef d, double u) {
    const double w = 10.0 * u;
    const double h = 13.0 * u;
    p.setPen(Qt::NoPen);
    // (row + col) % 2 gives a checkerboard of dark and base rhombi. A negative sum such as -1
    // gives -1, not 0, so it counts as base like the other odd sums.
    DrawRhombusGrid(p, r, w, h,
                    [&](int row, int col) { return (row + col) % 2 == 0 ? d.dark : d.base; });
    // Fine crossing lines through the rhombi's middles.
    QColor line = d.light;
    line.setAlpha(150);
    p.setPen(QPen(line, 0.5 * u));
    // These lines follow the rhombus edges: over the full height they move r.height() / (h / w)
    // sideways, that is w for every h. One line starts every w along the top, from two heights
    // before the left edge to two after the right.
    const double slope = h / w;
    for (double s = -r.height() * 2; s < r.width() + r.height() * 2; s += w) {
        p.drawLine(QPointF(r.left() + s, r.top()),
                   QPointF(r.left() + s + r.height() / slope, r.bottom()));
        p.drawLine(QPointF(r.left() + s, r.top()),
                   QPointF(r.left() + s - r.height() / slope, r.bottom()));
    }
}

void DrawScales(QPainter& p, const QRectF& r, BackDesignRef d, double u) {
    const double radius = 5.0 * u;
    // Rows are only 0.9 radius apart, so each row's circles overlap the row above. Drawn later,
    // they cover its lower part. Odd rows shift by one radius to sit in the gaps.
    const double rowStep = radius * 0.9;
    int row = 0;
    for (double y = r.top() - radius; y < r.bottom() + radius; y += rowStep, ++row) {
        const double shift = row % 2 != 0 ? radius : 0;
        for (double x = r.left() - radius + shift; x < r.right() + radius; x += 2 * radius) {
            // The gradient's light centre sits 0.9 radius below each scale's centre, near its
            // lower edge.
            QRadialGradient shade(QPointF(x, y + radius * 0.9), radius * 1.4);
            shade.setColorAt(0, d.base.lighter(125));
            shade.setColorAt(1, d.dark);
            p.setBrush(shade);
            p.setPen(QPen(d.light, 0.55 * u));
            p.drawEllipse(QPointF(x, y), radius, radius);
        }
    }
}

// Rays from a centre in every other wedge, and rings round it.
void DrawRaysAndRings(QPainter& p, QPointF c, double reach, int rays, const QColor& ray,
                      const QPen& ring, double firstRing, double ringStep) {
    p.setPen(Qt::NoPen);
    p.setBrush(ray);
    // i steps by two, so only every other wedge is filled. Thirty-six rays give 18 filled wedges
    // of 10 degrees, with gaps of the same size.
    for (int i = 0; i < rays; i += 2) {
        const double a0 = 2 * kPi * i / rays;
        const double a1 = 2 * kPi * (i + 1) / rays;
        QPainterPath wedge;
        wedge.moveTo(c);
        wedge.lineTo(c + QPointF(std::cos(a0), std::sin(a0)) * reach);
        wedge.lineTo(c + QPointF(std::cos(a1), std::sin(a1)) * reach);
        wedge.closeSubpath();
        p.drawPath(wedge);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(ring);
    // Rings start at firstRing and stop before reach. In the rosette that gives 8u, 13.5u, 19u and
    // so on.
    for (double radius = firstRing; radius < reach; radius += ringStep) {
        p.drawEllipse(c, radius, radius);
    }
}

void DrawRosette(QPainter& p, const QRectF& r, BackDesignRef d, double u) {
    constexpr int kRays = 36;
    // reach is the panel's full diagonal, longer than any distance from the centre to a corner, so
    // wedges and rings reach every corner.
    DrawRaysAndRings(p, r.center(), std::hypot(r.width(), r.height()), kRays, d.dark,
                     QPen(d.accent, 0.6 * u), 8 * u, 5.5 * u);
}

void DrawChevrons(QPainter& p, const QRectF& r, BackDesignRef d, double u) {
    const double period = 8.0 * u;
    const double rise = 4.0 * u;
    int band = 0;
    // Zigzags every half period alternate between a thick dark line (2u) and a thin light one
    // (0.7u). Each zig rises 4u to its apex, half a period along.
    for (double y = r.top() - period; y < r.bottom() + period; y += period / 2, ++band) {
        QPainterPath zig;
        zig.moveTo(r.left() - period, y);
        for (double x = r.left() - period; x < r.right() + period; x += period) {
            zig.lineTo(x + period / 2, y - rise);
            zig.lineTo(x + period, y);
        }
        p.setPen(QPen(band % 2 == 0 ? d.dark : d.light, (band % 2 == 0 ? 2.0 : 0.7) * u,
                      Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(zig);
    }
}

void DrawWaves(QPainter& p, const QRectF& r, BackDesignRef d, double u) {
    const double spacing = 4.5 * u;
    const double amplitude = 1.6 * u;
    const double wavelength = 12.0 * u;
    int line = 0;
    // Each line shifts its phase by 0.9 radians from the one above, so the waves drift instead of
    // stacking. Colours cycle accent, light, dark, and every third line, the dark one, is 1.6u
    // thick.
    for (double y = r.top(); y < r.bottom() + spacing; y += spacing, ++line) {
        QPainterPath wave;
        for (double x = r.left() - u; x <= r.right() + u; x += u / 2) {
            const double phase = 2 * std::numbers::pi * (x - r.left()) / wavelength;
            const QPointF pt(x, y + amplitude * std::sin(phase + line * 0.9));
            // The exact comparison finds the first sample, because x starts at exactly r.left() -
            // u.
            x == r.left() - u ? wave.moveTo(pt) : wave.lineTo(pt);
        }
        p.setPen(QPen(line % 3 == 0 ? d.accent : (line % 3 == 1 ? d.light : d.dark),
                      (line % 3 == 2 ? 1.6 : 0.6) * u));
        p.drawPath(wave);
    }
}

void DrawSuitTiles(QPainter& p, const QRectF& r, BackDesignRef d, double u) {
    const double cell = 8.0 * u;
    const double size = 4.6 * u;
    p.setPen(Qt::NoPen);
    int row = 0;
    for (double y = r.top() + cell / 2; y < r.bottom() + cell; y += cell, ++row) {
        int col = 0;
        for (double x = r.left() + cell / 2; x < r.right() + cell; x += cell, ++col) {
            // (row * 2 + col) % 4 moves the suit order two places each row. Row 0 runs suits 0, 1,
            // 2, 3 and row 1 runs 2, 3, 0, 1.
            const auto suit = game::kSuitOrder[static_cast<std::size_t>((row * 2 + col) % 4)];
            const QRectF box(x - size / 2, y - size / 2, size, size);
            // Colours alternate in a checkerboard of light and darkened accent.
            p.setBrush((row + col) % 2 == 0 ? d.light : d.accent.darker(140));
            p.drawPath(SuitPath(suit, box));
        }
    }
}

// Crossing stripes: a set of bands of several widths and colours, laid across and down with
// some translucency, so that they mix where they cross.
void DrawTartan(QPainter& p, const QRectF& r, BackDesignRef d, double u) {
    struct Band {
        double width;
        QColor colour;
    };
    QColor dark = d.dark;
    dark.setAlpha(150);
    QColor light = d.light;
    light.setAlpha(120);
    QColor accent = d.accent;
    accent.setAlpha(170);
    // Widths 5 + 1 + 3 + 0.8 + 4 give a repeat of 13.8u. The last band is fully transparent and
    // leaves a gap where the base colour shows.
    const std::array<Band, 5> bands{
        {{5.0, dark}, {1.0, light}, {3.0, dark}, {0.8, accent}, {4.0, QColor(0, 0, 0, 0)}}};
    double period = 0;
    for (const Band& b : bands) {
        period += b.width * u;
    }
    p.setPen(Qt::NoPen);
    // The first pass lays bands across, stepping down the height. The second lays them down,
    // stepping along the width. Where the two cross, the translucent colours build on each other.
    for (const bool down : {false, true}) {
        const double length = down ? r.width() : r.height();
        for (double start = -period; start < length + period; start += period) {
            double at = start;
            for (const Band& b : bands) {
                p.setBrush(b.colour);
                down ? p.drawRect(QRectF(r.left() + at, r.top(), b.width * u, r.height()))
                     : p.drawRect(QRectF(r.left(), r.top() + at, r.width(), b.width * u));
                at += b.width * u;
            }
        }
    }
}

void DrawGingham(QPainter& p, const QRectF& r, BackDesignRef d, double u) {
    const double cell = 4.0 * u;
    QColor stripe = d.light;
    stripe.setAlpha(110);
    p.setPen(Qt::NoPen);
    p.setBrush(stripe);
    // Stripes are one cell wide with a cell of gap, first down and then across. Where two stripes
    // cross, the translucent light colour is laid twice and shows stronger.
    for (double x = r.left(); x < r.right(); x += 2 * cell) {
        p.drawRect(QRectF(x, r.top(), cell, r.height()));
    }
    for (double y = r.top(); y < r.bottom(); y += 2 * cell) {
        p.drawRect(QRectF(r.left(), y, r.width(), cell));
    }
}

void DrawHoundstooth(QPainter& p, const QRectF& r, BackDesignRef d, double u) {
    // One tooth in a unit cell of 4 x 4 steps, repeated.
    const double step = 1.6 * u;
    // The tooth is drawn in a 4 x 4 box of steps and scaled by step, so one tooth repeats every
    // 6.4u (4 x 1.6u).
    QPainterPath tooth;
    tooth.moveTo(0, 0);
    tooth.lineTo(2, 0);
    tooth.lineTo(4, 2);
    tooth.lineTo(4, 4);
    tooth.lineTo(3, 3);
    tooth.lineTo(3, 2);
    tooth.lineTo(2, 2);
    tooth.lineTo(2, 4);
    tooth.lineTo(0, 2);
    tooth.lineTo(1, 2);
    tooth.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(d.dark);
    // Rows and columns start one tile before the top and left edges, so partial teeth fill those
    // edges.
    for (double y = r.top() - 4 * step; y < r.bottom(); y += 4 * step) {
        for (double x = r.left() - 4 * step; x < r.right(); x += 4 * step) {
            QTransform t;
            t.translate(x, y);
            t.scale(step, step);
            p.drawPath(t.map(tooth));
        }
    }
}

void DrawChessboard(QPainter& p, const QRectF& r, BackDesignRef d, double u) {
    const double cell = 6.5 * u;
    // left and top are chosen so a cell edge falls on the panel's centre and the board starts
    // beyond the panel's edge. For a width of 64 and a cell of 6.5, ceil(64 / 6.5 / 2 + 1) = 6, so
    // left = centre - 39, which is 7 units past the edge at centre - 32.
    const double left = r.center().x() - cell * std::ceil(r.width() / cell / 2 + 1);
    const double top = r.center().y() - cell * std::ceil(r.height() / cell / 2 + 1);
    p.setPen(Qt::NoPen);
    int row = 0;
    for (double y = top; y < r.bottom(); y += cell, ++row) {
        int col = 0;
        for (double x = left; x < r.right(); x += cell, ++col) {
            p.setBrush((row + col) % 2 == 0 ? d.dark : d.base);
            p.drawRect(QRectF(x, y, cell, cell));
        }
    }
    // Thin accent lines on the same grid outline every square.
    p.setPen(QPen(d.accent, 0.35 * u));
    p.setBrush(Qt::NoBrush);
    for (double x = left; x < r.right(); x += cell) {
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    }
    for (double y = top; y < r.bottom(); y += cell) {
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
}

void DrawHerringbone(QPainter& p, const QRectF& r, BackDesignRef d, double u) {
    const double rowHeight = 3.2 * u;
    const double bar = 2.0 * u;
    int row = 0;
    for (double y = r.top() - rowHeight; y < r.bottom() + rowHeight; y += rowHeight, ++row) {
        // slant changes sign each row, so the bars lean one way and then the other.
        const double slant = row % 2 == 0 ? rowHeight : -rowHeight;
        int i = 0;
        for (double x = r.left() - 2 * rowHeight; x < r.right() + 2 * rowHeight; x += bar, ++i) {
            QPainterPath b;
            b.moveTo(x, y);
            // Bars are 0.55 of the 2u spacing wide, which leaves a gap between them. i alternates
            // their colour.
            b.lineTo(x + bar * 0.55, y);
            b.lineTo(x + bar * 0.55 + slant, y + rowHeight);
            b.lineTo(x + slant, y + rowHeight);
            b.closeSubpath();
            p.fillPath(b, i % 2 == 0 ? d.dark : d.light.darker(110));
        }
    }
}

void DrawHarlequin(QPainter& p, const QRectF& r, BackDesignRef d, double u) {
    const double w = 9.0 * u;
    const double h = 14.0 * u;
    const std::array<QColor, 3> shades{d.dark, d.base, d.light};
    p.setPen(QPen(d.accent, 0.5 * u));
    DrawRhombusGrid(p, r, w, h, [&](int row, int col) {
        // (row % 3) + 3 keeps the index non-negative for row -1, where -1 % 3 is -1. For example,
        // row -1 and col -1 give (-1 + 3 - 1) % 3 = 1, the base shade. Adding col moves the shade
        // on each column, so the three shades run in diagonal lines.
        return shades[static_cast<std::size_t>(((row % 3) + 3 + col) % 3)];
    });
}

void DrawCubes(QPainter& p, const QRectF& r, BackDesignRef d, double u) {
    // Hexagons of three rhombi: a light top, a mid left and a dark right face.
    const double s = 4.5 * u;
    // A hexagon of side s is s times √3 wide. Rows 1.5 s apart, with odd rows shifted half a
    // width, tile the hexagons. With s = 4.5u, w is about 7.79u.
    const double w = s * std::sqrt(3.0);
    int row = 0;
    for (double y = r.top() - 2 * s; y < r.bottom() + 2 * s; y += 1.5 * s, ++row) {
        for (double x = r.left() - w + (row % 2 != 0 ? w / 2 : 0); x < r.right() + w; x += w) {
            const QPointF c(x, y);
            const QPointF top(x, y - s);
            const QPointF left(x - w / 2, y - s / 2);
            const QPointF right(x + w / 2, y - s / 2);
            const QPointF bottomLeft(x - w / 2, y + s / 2);
            const QPointF bottomRight(x + w / 2, y + s / 2);
            const QPointF bottom(x, y + s);
            const auto face = [&](std::initializer_list<QPointF> pts, const QColor& colour) {
                QPainterPath f;
                f.moveTo(*pts.begin());
                for (auto it = pts.begin() + 1; it != pts.end(); ++it) {
                    f.lineTo(*it);
                }
                f.closeSubpath();
                p.fillPath(f, colour);
            };
            face({top, right, c, left}, d.light);
            face({left, c, bottom, bottomLeft}, d.base);
            face({c, right, bottomRight, bottom}, d.dark);
        }
    }
}

void DrawQuilt(QPainter& p, const QRectF& r, BackDesignRef d, double u) {
    const double step = 7.0 * u;
    // Soft padding: each diamond a little lighter in the middle.
    for (double y = r.top() - step; y < r.bottom() + step; y += step) {
        for (double x = r.left() - step; x < r.right() + step; x += step) {
            // Two rhombus lattices are laid, one on the grid points and one on the cell centres.
            // Each rhombus is step wide and high.
            for (const QPointF c : {QPointF(x, y), QPointF(x + step / 2, y + step / 2)}) {
                QRadialGradient pad(c, step * 0.6);
                QColor lit = d.base.lighter(118);
                pad.setColorAt(0, lit);
                pad.setColorAt(1, d.base);
                p.fillPath(Rhombus(c, step, step), pad);
            }
        }
    }
    // Dashed stitches along the seams, and buttons where they cross.
    p.setPen(QPen(d.light, 0.45 * u, Qt::DashLine));
    DrawCrossedDiagonals(p, r, step);
    p.setBrush(d.accent);
    DrawStaggeredDots(p, r, step, 0, 0.6 * u);
}

void DrawStars(QPainter& p, const QRectF& r, BackDesignRef d, double u) {
    QRadialGradient sky(r.center(), std::hypot(r.width(), r.height()) / 2);
    sky.setColorAt(0, d.base);
    sky.setColorAt(1, d.dark);
    p.fillRect(r, sky);
    // The same sky at every size: positions in shares of the panel.
    std::mt19937 rng(static_cast<std::uint32_t>(d.base.rgb() ^ d.accent.rgb()));
    std::uniform_real_distribution<double> share(0.0, 1.0);
    constexpr int kStars = 90;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < kStars; ++i) {
        const QPointF at(r.left() + share(rng) * r.width(), r.top() + share(rng) * r.height());
        // Multiplying two shares skews sizes toward the small end; sizes run from 0.15u to just
        // under 0.6u.
        const double size = (0.15 + 0.45 * share(rng) * share(rng)) * u;
        // Stars 0, 7, 14 and so on take the accent. Alpha runs from 140 to 254, because a share
        // never reaches 1.
        QColor star = i % 7 == 0 ? d.accent : d.light;
        star.setAlpha(140 + static_cast<int>(115 * share(rng)));
        p.setBrush(star);
        p.drawEllipse(at, size, size);
    }
}

void DrawPolka(QPainter& p, const QRectF& r, BackDesignRef d, double u) {
    const double step = 5.0 * u;
    p.setPen(Qt::NoPen);
    int row = 0;
    // Rows 0.87 step apart, close to √3/2, with every other row shifted half a step, put each dot
    // nearly equally far from its six neighbours.
    for (double y = r.top(); y < r.bottom() + step; y += step * 0.87, ++row) {
        for (double x = r.left() + (row % 2 != 0 ? step / 2 : 0); x < r.right() + step; x += step) {
            p.setBrush(d.light);
            // Each dot is a light disc of radius 1.3u with an accent centre of 0.45u.
            p.drawEllipse(QPointF(x, y), 1.3 * u, 1.3 * u);
            p.setBrush(d.accent);
            p.drawEllipse(QPointF(x, y), 0.45 * u, 0.45 * u);
        }
    }
}

void DrawCarpet(QPainter& p, const QRectF& r, BackDesignRef d, double u) {
    // 1. Bands within bands towards the middle, each with a small running motif.
    const std::array<QColor, 4> bands{d.dark, d.accent, d.base, d.light};
    QRectF band = r;
    // Bands of 3.2u, 1.2u, 3.2u and 1.2u bring the edge 8.8u in. Each ring is the band's rectangle
    // with the next one in as a hole, under QPainterPath's default odd-even fill.
    for (int i = 0; i < 4; ++i) {
        const double width = (i % 2 == 0 ? 3.2 : 1.2) * u;
        QPainterPath ring;
        ring.addRect(band);
        ring.addRect(band.adjusted(width, width, -width, -width));
        p.fillPath(ring, bands[static_cast<std::size_t>(i)]);
        // Only the wide bands (i = 0 and 2) get the dots, every 3u along the middle line of each
        // side.
        if (i % 2 == 0) {
            // Little lozenges along the band.
            p.setPen(Qt::NoPen);
            p.setBrush(d.light);
            const QRectF mid = band.adjusted(width / 2, width / 2, -width / 2, -width / 2);
            for (double x = mid.left(); x < mid.right(); x += 3 * u) {
                for (const double y : {mid.top(), mid.bottom()}) {
                    p.drawEllipse(QPointF(x, y), 0.6 * u, 0.6 * u);
                }
            }
            for (double y = mid.top(); y < mid.bottom(); y += 3 * u) {
                for (const double x : {mid.left(), mid.right()}) {
                    p.drawEllipse(QPointF(x, y), 0.6 * u, 0.6 * u);
                }
            }
        }
        band.adjust(width, width, -width, -width);
    }
    // 2. The field: a fine lattice of small rosettes.
    p.setPen(QPen(d.dark, 0.4 * u));
    const double step = 5 * u;
    // band has been shrunk by all four passes, so the field starts inside the last band. The loops
    // run one step past its right and bottom, so rings are drawn over the inner band there too.
    for (double y = band.top(); y < band.bottom() + step; y += step) {
        for (double x = band.left(); x < band.right() + step; x += step) {
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(x, y), 1.2 * u, 1.2 * u);
        }
    }
    // 3. The central lozenge with its own border.
    const QPointF c = r.center();
    // The lozenges are drawn largest first, so each smaller one covers the middle of the last and
    // leaves a border. The first is 30u wide and 50u high (20 x 1.5 by 20 x 2.5).
    for (const auto& [size, colour] :
         {std::pair{20.0, d.dark}, std::pair{17.0, d.accent}, std::pair{14.5, d.light}}) {
        p.fillPath(Rhombus(c, size * u * 1.5, size * u * 2.5), colour);
    }
}

void DrawLace(QPainter& p, const QRectF& r, BackDesignRef d, double u) {
    const double radius = 4.0 * u;
    p.setPen(QPen(d.light, 0.45 * u));
    p.setBrush(Qt::NoBrush);
    int row = 0;
    // Circles whose centres are only one radius apart, in rows 0.866 radius apart, overlap into a
    // mesh.
    for (double y = r.top() - radius; y < r.bottom() + radius; y += radius * 0.866, ++row) {
        for (double x = r.left() - radius + (row % 2 != 0 ? radius / 2 : 0); x < r.right() + radius;
             x += radius) {
            p.drawEllipse(QPointF(x, y), radius, radius);
        }
    }
}

void DrawCurls(QPainter& p, const QRectF& r, BackDesignRef d, double u) {
    // Tendrils that spiral in from alternate sides, with leaves and berries along them.
    const double cell = 14.0 * u;
    int row = 0;
    for (double y = r.top(); y < r.bottom() + cell; y += cell, ++row) {
        int col = 0;
        for (double x = r.left(); x < r.right() + cell; x += cell, ++col) {
            // The spiral's turning direction alternates in a checkerboard from tile to tile.
            const double turn = (row + col) % 2 == 0 ? 1.0 : -1.0;
            QPainterPath curl;
            constexpr int kSteps = 40;
            for (int i = 0; i <= kSteps; ++i) {
                // Over t from 0 to 1 the angle reaches 2.6π, that is 1.3 turns, while the radius
                // shrinks from 0.45 cell to 0.09 cell.
                const double t = static_cast<double>(i) / kSteps;
                const double angle = turn * t * 2.6 * kPi;
                const double radius = cell * 0.45 * (1 - 0.8 * t);
                const QPointF pt(x + radius * std::cos(angle), y + radius * std::sin(angle));
                i == 0 ? curl.moveTo(pt) : curl.lineTo(pt);
            }
            p.setPen(QPen(d.accent, 0.7 * u, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(curl);
            // A leaf and a berry at the start of each tendril.
            const QPointF start(x + cell * 0.45, y);
            QPainterPath leaf;
            leaf.moveTo(start);
            leaf.quadTo(start + QPointF(2.2 * u, -2.6 * u), start + QPointF(4.5 * u, -0.5 * u));
            leaf.quadTo(start + QPointF(2.0 * u, 1.2 * u), start);
            p.fillPath(leaf, d.light);
            p.setPen(Qt::NoPen);
            p.setBrush(d.dark.lighter(220));
            p.drawEllipse(start + QPointF(-1.2 * u, 1.6 * u), 1.0 * u, 1.0 * u);
        }
    }
}

void DrawSunburst(QPainter& p, const QRectF& r, BackDesignRef d, double u) {
    constexpr int kRays = 48;
    const QPointF c = r.center();
    // Forty-eight rays give 24 translucent dark wedges of 7.5 degrees over a glow from light in
    // the middle to base at half the diagonal. The rings run at 6u, 15u, 24u and so on.
    const double reach = std::hypot(r.width(), r.height());
    QRadialGradient glow(c, reach / 2);
    glow.setColorAt(0, d.light);
    glow.setColorAt(1, d.base);
    p.fillRect(r, glow);
    QColor ray = d.dark;
    ray.setAlpha(120);
    DrawRaysAndRings(p, c, reach, kRays, ray, QPen(d.accent, 0.5 * u), 6 * u, 9 * u);
}

void DrawDamask(QPainter& p, const QRectF& r, BackDesignRef d, double u) {
    const double cell = 10.0 * u;
    int row = 0;
    // Rows are 0.75 cell apart. Odd rows shift half a cell and turn their signs upside down, and
    // (row + col) % 4 steps through the suit order.
    for (double y = r.top(); y < r.bottom() + cell; y += cell * 0.75, ++row) {
        int col = 0;
        for (double x = r.left() + (row % 2 != 0 ? cell / 2 : 0); x < r.right() + cell;
             x += cell, ++col) {
            const auto suit = game::kSuitOrder[static_cast<std::size_t>((row + col) % 4)];
            const double s = 4.2 * u;
            p.save();
            p.translate(x, y);
            p.rotate(row % 2 == 0 ? 0 : 180);
            p.fillPath(SuitPath(suit, QRectF(-s / 2, -s / 2, s, s)), d.light);
            p.restore();
            // A small diamond between the signs.
            p.fillPath(Rhombus(QPointF(x + cell / 2, y), 1.4 * u, 1.8 * u), d.accent);
        }
    }
}

// There is no default case, so a pattern value not listed leaves only the panel's base fill.
void DrawPattern(QPainter& p, const QRectF& r, BackDesignRef d, double u) {
    switch (d.pattern) {
        case BackPattern::Lattice:
            return DrawLattice(p, r, d, u);
        case BackPattern::Argyle:
            return DrawArgyle(p, r, d, u);
        case BackPattern::Scales:
            return DrawScales(p, r, d, u);
        case BackPattern::Rosette:
            return DrawRosette(p, r, d, u);
        case BackPattern::Chevrons:
            return DrawChevrons(p, r, d, u);
        case BackPattern::Waves:
            return DrawWaves(p, r, d, u);
        case BackPattern::SuitTiles:
            return DrawSuitTiles(p, r, d, u);
        case BackPattern::Tartan:
            return DrawTartan(p, r, d, u);
        case BackPattern::Gingham:
            return DrawGingham(p, r, d, u);
        case BackPattern::Houndstooth:
            return DrawHoundstooth(p, r, d, u);
        case BackPattern::Chessboard:
            return DrawChessboard(p, r, d, u);
        case BackPattern::Herringbone:
            return DrawHerringbone(p, r, d, u);
        case BackPattern::Harlequin:
            return DrawHarlequin(p, r, d, u);
        case BackPattern::Cubes:
            return DrawCubes(p, r, d, u);
        case BackPattern::Quilt:
            return DrawQuilt(p, r, d, u);
        case BackPattern::Stars:
            return DrawStars(p, r, d, u);
        case BackPattern::Polka:
            return DrawPolka(p, r, d, u);
        case BackPattern::Carpet:
            return DrawCarpet(p, r, d, u);
        case BackPattern::Lace:
            return DrawLace(p, r, d, u);
        case BackPattern::Curls:
            return DrawCurls(p, r, d, u);
        case BackPattern::Sunburst:
            return DrawSunburst(p, r, d, u);
        case BackPattern::Damask:
            return DrawDamask(p, r, d, u);
    }
}

// The emblem inside the medallion's box.
void DrawEmblem(QPainter& p, const QRectF& box, BackDesignRef d) {
    switch (d.emblem) {
        case BackEmblem::None:
            return;
        case BackEmblem::Suit:
            // The suit is filled in the base colour made darker by a factor of 1.15.
            p.fillPath(SuitPath(d.suit, box), d.base.darker(115));
            return;
        case BackEmblem::Emoji:
            DrawFitted(p, EmojiInk(d.symbol), box);
            return;
        case BackEmblem::Glyph: {
            // The glyph is laid out at a fixed 100-pixel size, and FittedText is given the box to
            // fit it into.
            constexpr int kGlyphPixels = 100;
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPixelSize(kGlyphPixels);
            p.fillPath(FittedText(d.symbol, font, box), d.dark);
            return;
        }
    }
}

}  // namespace

void DrawBackDesign(QPainter& p, const QRectF& card, const BackDesign& d) {
    // One unit is a 71st of the card's width, so every length below scales with the card: 71 px
    // gives u = 1 and 142 px gives u = 2.
    const double u = card.width() / kUnitsPerCard;
    // 1. The panel inside a white margin.
    const QRectF panel = card.adjusted(kMargin * u, kMargin * u, -kMargin * u, -kMargin * u);
    QPainterPath panelPath;
    panelPath.addRoundedRect(panel, kPanelRadius * u, kPanelRadius * u);
    p.fillPath(panelPath, d.base);
    // 2. The pattern, clipped to the panel.
    p.save();
    p.setClipPath(panelPath);
    DrawPattern(p, panel, d, u);
    p.restore();
    // 3. A fine frame inside the panel's edge.
    const QRectF frame =
        panel.adjusted(kFrameInset * u, kFrameInset * u, -kFrameInset * u, -kFrameInset * u);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(d.accent, 0.8 * u));
    p.drawRoundedRect(frame, 1.5 * u, 1.5 * u);
    // Backs without an emblem stop after the frame.
    if (d.emblem == BackEmblem::None) {
        return;
    }
    // 4. The medallion in the middle with the emblem; emoji get a larger one.
    const bool picture = d.emblem == BackEmblem::Emoji;
    const QPointF c = panel.center();
    // Emoji get a 32u x 30u medallion and a 20u emblem box. Suits and glyphs get a 26u x 22u
    // medallion and an 11u box.
    const double mw = (picture ? 32 : 26) * u;
    const double mh = (picture ? 30 : 22) * u;
    const QRectF medallion(c.x() - mw / 2, c.y() - mh / 2, mw, mh);
    p.setPen(QPen(d.dark, 2.4 * u));
    p.setBrush(d.light);
    p.drawEllipse(medallion);
    p.setPen(QPen(d.accent, 1.0 * u));
    p.setBrush(Qt::NoBrush);
    // A thin accent ring sits 1.6u inside the dark rim.
    p.drawEllipse(medallion.adjusted(1.6 * u, 1.6 * u, -1.6 * u, -1.6 * u));
    const double s = (picture ? 20.0 : 11.0) * u;
    DrawEmblem(p, QRectF(c.x() - s / 2, c.y() - s / 2, s, s), d);
}

}  // namespace falbrin::art
