// Generator of the built-in card backs, one design per weekday ("Ob01Mo" .. "Ob07Su"): small
// 69 x 94 bitmaps upright and turned ("Ob01MoR", 94 x 69), type BITMAP, and large pictures
// upright and turned ("Ob01MoB", "Ob01MoRB"), type 10. Every design is drawn in vector form at
// each size, so the small backs are as sharp as the large ones.
// Usage: falbrin-gen-card-backs OUTPUT_FOLDER
#include "resources/generators/artlib/card_frame.h"
#include "resources/generators/artlib/resource_folder.h"
#include "resources/generators/artlib/suit_shapes.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <numbers>

using namespace falbrin;
using namespace falbrin::art;

namespace {

enum class Pattern { Lattice, Argyle, Scales, Rosette, Chevrons, Waves, SuitTiles };

struct BackDesign {
    const char* name;
    Pattern pattern;
    game::Suit emblem;
    QColor base;    // the panel's ground
    QColor dark;    // the pattern's darker parts
    QColor light;   // fine lines and the medallion's ground
    QColor accent;  // frames and highlights
};

const QColor kGold(236, 200, 110);

const std::array<BackDesign, 7> kDesigns{{
    {"Ob01Mo", Pattern::Lattice, game::Suit::Spades, QColor(31, 63, 143), QColor(20, 44, 108),
     QColor(200, 214, 255), kGold},
    {"Ob02Tu", Pattern::Argyle, game::Suit::Diamonds, QColor(163, 23, 43), QColor(118, 14, 30),
     QColor(255, 214, 220), kGold},
    {"Ob03We", Pattern::Scales, game::Suit::Clubs, QColor(29, 122, 74), QColor(17, 86, 50),
     QColor(205, 242, 218), kGold},
    {"Ob04Th", Pattern::Rosette, game::Suit::Hearts, QColor(91, 42, 134), QColor(64, 28, 98),
     QColor(232, 214, 248), QColor(242, 199, 90)},
    {"Ob05Fr", Pattern::Chevrons, game::Suit::Diamonds, QColor(196, 110, 22), QColor(146, 76, 12),
     QColor(255, 230, 190), QColor(255, 244, 200)},
    {"Ob06Su", Pattern::Waves, game::Suit::Clubs, QColor(18, 112, 122), QColor(11, 80, 88),
     QColor(200, 240, 244), kGold},
    {"Ob07Su", Pattern::SuitTiles, game::Suit::Hearts, QColor(40, 40, 50), QColor(26, 26, 34),
     QColor(222, 204, 150), QColor(232, 195, 90)},
}};

// Lengths are in card units: a small card is 71 units wide, so a unit is one pixel there.
constexpr double kUnitsPerCard = 71.0;
constexpr double kMargin = 3.5;
constexpr double kPanelRadius = 3.0;
constexpr double kFrameInset = 2.2;

void DrawLattice(QPainter& p, const QRectF& r, const BackDesign& d, double u) {
    const double step = 6.0 * u;
    p.setPen(QPen(d.light, 0.7 * u));
    const double span = r.width() + r.height();
    for (double s = -span; s <= span; s += step) {
        p.drawLine(QPointF(r.left() + s, r.top()), QPointF(r.left() + s + r.height(), r.bottom()));
        p.drawLine(QPointF(r.right() - s, r.top()),
                   QPointF(r.right() - s - r.height(), r.bottom()));
    }
    // Dots in the middle of every lattice cell.
    p.setPen(Qt::NoPen);
    p.setBrush(d.accent);
    for (double y = r.top(); y <= r.bottom() + step; y += step / 2) {
        const bool odd = std::lround((y - r.top()) / (step / 2)) % 2 == 1;
        for (double x = r.left() + (odd ? step / 2 : 0); x <= r.right() + step; x += step) {
            p.drawEllipse(QPointF(x, y + step / 2), 0.75 * u, 0.75 * u);
        }
    }
}

void DrawArgyle(QPainter& p, const QRectF& r, const BackDesign& d, double u) {
    const double w = 10.0 * u;
    const double h = 13.0 * u;
    p.setPen(Qt::NoPen);
    for (int row = -1; row * h / 2 < r.height() + h; ++row) {
        for (int col = -1; col * w < r.width() + w; ++col) {
            const double cx = r.left() + col * w + (row % 2 != 0 ? w / 2 : 0);
            const double cy = r.top() + row * h / 2;
            QPainterPath rhombus;
            rhombus.moveTo(cx, cy - h / 2);
            rhombus.lineTo(cx + w / 2, cy);
            rhombus.lineTo(cx, cy + h / 2);
            rhombus.lineTo(cx - w / 2, cy);
            rhombus.closeSubpath();
            p.setBrush((row + col) % 2 == 0 ? d.dark : d.base);
            p.drawPath(rhombus);
        }
    }
    // Fine crossing lines through the rhombi's middles.
    QColor line = d.light;
    line.setAlpha(150);
    p.setPen(QPen(line, 0.5 * u));
    const double slope = h / w;
    for (double s = -r.height() * 2; s < r.width() + r.height() * 2; s += w) {
        p.drawLine(QPointF(r.left() + s, r.top()),
                   QPointF(r.left() + s + r.height() / slope, r.bottom()));
        p.drawLine(QPointF(r.left() + s, r.top()),
                   QPointF(r.left() + s - r.height() / slope, r.bottom()));
    }
}

void DrawScales(QPainter& p, const QRectF& r, const BackDesign& d, double u) {
    const double radius = 5.0 * u;
    const double rowStep = radius * 0.9;
    int row = 0;
    for (double y = r.top() - radius; y < r.bottom() + radius; y += rowStep, ++row) {
        const double shift = row % 2 != 0 ? radius : 0;
        for (double x = r.left() - radius + shift; x < r.right() + radius; x += 2 * radius) {
            QRadialGradient shade(QPointF(x, y + radius * 0.9), radius * 1.4);
            shade.setColorAt(0, d.base.lighter(125));
            shade.setColorAt(1, d.dark);
            p.setBrush(shade);
            p.setPen(QPen(d.light, 0.55 * u));
            p.drawEllipse(QPointF(x, y), radius, radius);
        }
    }
}

void DrawRosette(QPainter& p, const QRectF& r, const BackDesign& d, double u) {
    constexpr int kRays = 36;
    const QPointF c = r.center();
    const double reach = std::hypot(r.width(), r.height());
    p.setPen(Qt::NoPen);
    p.setBrush(d.dark);
    for (int i = 0; i < kRays; i += 2) {
        const double a0 = 2 * std::numbers::pi * i / kRays;
        const double a1 = 2 * std::numbers::pi * (i + 1) / kRays;
        QPainterPath wedge;
        wedge.moveTo(c);
        wedge.lineTo(c + QPointF(std::cos(a0), std::sin(a0)) * reach);
        wedge.lineTo(c + QPointF(std::cos(a1), std::sin(a1)) * reach);
        wedge.closeSubpath();
        p.drawPath(wedge);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(d.accent, 0.6 * u));
    for (double ring = 8 * u; ring < reach; ring += 5.5 * u) {
        p.drawEllipse(c, ring, ring);
    }
}

void DrawChevrons(QPainter& p, const QRectF& r, const BackDesign& d, double u) {
    const double period = 8.0 * u;
    const double rise = 4.0 * u;
    int band = 0;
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

void DrawWaves(QPainter& p, const QRectF& r, const BackDesign& d, double u) {
    const double spacing = 4.5 * u;
    const double amplitude = 1.6 * u;
    const double wavelength = 12.0 * u;
    int line = 0;
    for (double y = r.top(); y < r.bottom() + spacing; y += spacing, ++line) {
        QPainterPath wave;
        for (double x = r.left() - u; x <= r.right() + u; x += u / 2) {
            const double phase = 2 * std::numbers::pi * (x - r.left()) / wavelength;
            const QPointF pt(x, y + amplitude * std::sin(phase + line * 0.9));
            x == r.left() - u ? wave.moveTo(pt) : wave.lineTo(pt);
        }
        p.setPen(QPen(line % 3 == 0 ? d.accent : (line % 3 == 1 ? d.light : d.dark),
                      (line % 3 == 2 ? 1.6 : 0.6) * u));
        p.drawPath(wave);
    }
}

void DrawSuitTiles(QPainter& p, const QRectF& r, const BackDesign& d, double u) {
    const double cell = 8.0 * u;
    const double size = 4.6 * u;
    p.setPen(Qt::NoPen);
    int row = 0;
    for (double y = r.top() + cell / 2; y < r.bottom() + cell; y += cell, ++row) {
        int col = 0;
        for (double x = r.left() + cell / 2; x < r.right() + cell; x += cell, ++col) {
            const auto suit = game::kSuitOrder[static_cast<std::size_t>((row * 2 + col) % 4)];
            const QRectF box(x - size / 2, y - size / 2, size, size);
            p.setBrush((row + col) % 2 == 0 ? d.light : d.accent.darker(140));
            p.drawPath(SuitPath(suit, box));
        }
    }
}

void DrawPattern(QPainter& p, const QRectF& r, const BackDesign& d, double u) {
    switch (d.pattern) {
        case Pattern::Lattice:
            return DrawLattice(p, r, d, u);
        case Pattern::Argyle:
            return DrawArgyle(p, r, d, u);
        case Pattern::Scales:
            return DrawScales(p, r, d, u);
        case Pattern::Rosette:
            return DrawRosette(p, r, d, u);
        case Pattern::Chevrons:
            return DrawChevrons(p, r, d, u);
        case Pattern::Waves:
            return DrawWaves(p, r, d, u);
        case Pattern::SuitTiles:
            return DrawSuitTiles(p, r, d, u);
    }
}

void DrawBack(QPainter& p, const QRectF& card, const BackDesign& d) {
    const double u = card.width() / kUnitsPerCard;
    // 1. The panel inside a white margin.
    const QRectF panel = card.adjusted(kMargin * u, kMargin * u, -kMargin * u, -kMargin * u);
    QPainterPath panelPath;
    panelPath.addRoundedRect(panel, kPanelRadius * u, kPanelRadius * u);
    p.fillPath(panelPath, d.base);
    // 2. The weekday's pattern, clipped to the panel.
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
    // 4. The medallion in the middle with the day's suit.
    const QPointF c = panel.center();
    const QRectF medallion(c.x() - 13 * u, c.y() - 11 * u, 26 * u, 22 * u);
    p.setPen(QPen(d.dark, 2.4 * u));
    p.setBrush(d.light);
    p.drawEllipse(medallion);
    p.setPen(QPen(d.accent, 1.0 * u));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(medallion.adjusted(1.6 * u, 1.6 * u, -1.6 * u, -1.6 * u));
    const double s = 11.0 * u;
    p.fillPath(SuitPath(d.emblem, QRectF(c.x() - s / 2, c.y() - s / 2, s, s)), d.base.darker(115));
}

void MakeBacks(ResourceFolder& out, const QStringList&) {
    for (const BackDesign& d : kDesigns) {
        const CardDrawing draw = [&d](QPainter& p, const QRectF& card) { DrawBack(p, card, d); };
        const QString name = QString::fromLatin1(d.name);
        out.savePng(kTypeBitmap, name, MakeSmallCard(draw));
        out.savePng(kTypeBitmap, name + QStringLiteral("R"), MakeSmallCard(draw, true));
        out.savePng(kTypeRaw, name + QStringLiteral("B"), MakeLargeCard(draw, kLargeCard));
        out.savePng(kTypeRaw, name + QStringLiteral("RB"), MakeLargeCard(draw, kLargeCard, true));
    }
}

}  // namespace

int main(int argc, char** argv) {
    return RunGenerator(argc, argv, MakeBacks);
}
