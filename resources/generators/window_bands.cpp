// Generator of the title bands of the grey window looks, the program's own pictures: every band
// "GCap<width>" (64 pixels high, burgundy velvet in a gold frame, on which the window writes its
// title in yellow) and every ribbon "GLenta<width>x<height>" (a red banner with folded, notched
// tails on a transparent ground, over which the window draws its title picture) that the table
// of window looks names.
// Usage: falbrin-gen-window-bands OUTPUT_FOLDER
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <set>
#include <string>

#include "resources/generators/artlib/fitted.h"
#include "resources/generators/artlib/resource_folder.h"
#include "widgets/window_designs.h"

namespace {

using falbrin::widgets::BandSize;
using falbrin::widgets::PictureSize;

// Everything is drawn this many times larger, then scaled down smoothly.
constexpr int kOversample = 3;

const QColor kGoldLight(255, 226, 140);
const QColor kGoldDeep(176, 120, 30);

QLinearGradient GoldAcross(double top, double bottom) {
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, kGoldLight);
    g.setColorAt(0.5, QColor(230, 180, 70));
    g.setColorAt(1, kGoldDeep);
    return g;
}

/// A small gold curl: a spiral of a quarter turn and a half, ending in a dot.
void DrawCurl(QPainter& p, QPointF at, double size, double direction) {
    QPainterPath curl;
    curl.moveTo(at);
    curl.cubicTo(at + QPointF(direction * size, -size * 0.9),
                 at + QPointF(direction * size * 1.9, size * 0.2),
                 at + QPointF(direction * size * 1.1, size * 0.55));
    p.setPen(QPen(kGoldLight, size * 0.16, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curl);
    p.setPen(Qt::NoPen);
    p.setBrush(kGoldLight);
    p.drawEllipse(at + QPointF(direction * size * 1.1, size * 0.55), size * 0.16, size * 0.16);
}

/// "GCap<width>": burgundy velvet, a faint lozenge damask, a double gold frame with curls.
void DrawBand(QPainter& p, double w, double h) {
    // 1. Velvet: dark at the edges, lighter in a soft band through the middle.
    QLinearGradient velvet(0, 0, 0, h);
    velvet.setColorAt(0, QColor(70, 4, 22));
    velvet.setColorAt(0.45, QColor(128, 16, 40));
    velvet.setColorAt(1, QColor(52, 2, 16));
    p.fillRect(QRectF(0, 0, w, h), velvet);
    // 2. The damask: small lozenges in rows, barely lighter than the velvet.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 210, 16));
    constexpr double kStep = 16;
    for (double y = 8; y < h; y += kStep) {
        for (double x = (static_cast<int>(y / kStep) % 2) * kStep / 2; x < w + kStep; x += kStep) {
            QPainterPath lozenge;
            lozenge.moveTo(x, y - 4);
            lozenge.lineTo(x + 3, y);
            lozenge.lineTo(x, y + 4);
            lozenge.lineTo(x - 3, y);
            lozenge.closeSubpath();
            p.drawPath(lozenge);
        }
    }
    // 3. A light sheen over the upper half.
    QLinearGradient sheen(0, 0, 0, h / 2);
    sheen.setColorAt(0, QColor(255, 255, 255, 40));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(0, 0, w, h / 2), sheen);
    // 4. The gold frame: a broad outer line and a thin inner one.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(GoldAcross(0, h)), 2.2));
    p.drawRoundedRect(QRectF(1.6, 1.6, w - 3.2, h - 3.2), 5, 5);
    p.setPen(QPen(QBrush(GoldAcross(0, h)), 0.8));
    p.drawRoundedRect(QRectF(5.5, 5.5, w - 11, h - 11), 3, 3);
    // 5. Curls in the four corners, pointing inwards.
    constexpr double kCurl = 7;
    DrawCurl(p, QPointF(10, 16), kCurl, 1);
    DrawCurl(p, QPointF(w - 10, 16), kCurl, -1);
    p.save();
    p.translate(0, h);
    p.scale(1, -1);
    DrawCurl(p, QPointF(10, 16), kCurl, 1);
    DrawCurl(p, QPointF(w - 10, 16), kCurl, -1);
    p.restore();
}

/// A tail of the ribbon: a piece behind the band's end, hanging lower, with a notched end.
QPainterPath Tail(double w, double h, bool left) {
    const double top = h * 0.36;
    const double bottom = h * 0.82;
    const double inner = w * 0.2;
    const double notch = w * 0.045;
    QPainterPath tail;
    tail.moveTo(inner, top);
    tail.lineTo(0, top);
    tail.lineTo(notch, (top + bottom) / 2);
    tail.lineTo(0, bottom);
    tail.lineTo(inner, bottom);
    tail.closeSubpath();
    if (!left) {
        QTransform mirror;
        mirror.translate(w, 0);
        mirror.scale(-1, 1);
        tail = mirror.map(tail);
    }
    return tail;
}

/// The main band: a gentle arch from one end to the other.
QPainterPath MainBand(double w, double h) {
    const double left = w * 0.1;
    const double right = w * 0.9;
    const double top = h * 0.2;
    const double bottom = h * 0.74;
    const double rise = h * 0.06;
    QPainterPath band;
    band.moveTo(left, top + rise);
    band.quadTo(w / 2, top - rise, right, top + rise);
    band.lineTo(right, bottom + rise);
    band.quadTo(w / 2, bottom - rise, left, bottom + rise);
    band.closeSubpath();
    return band;
}

/// "GLenta<width>x<height>": the red banner with its tails and folds on a transparent ground.
void DrawRibbon(QPainter& p, double w, double h) {
    // 1. A soft shadow under everything.
    QPainterPath all = MainBand(w, h).united(Tail(w, h, true)).united(Tail(w, h, false));
    p.fillPath(all.translated(1.5, 2.5), QColor(0, 0, 0, 60));
    // 2. The tails, darker, and the folds where they pass behind the band.
    QLinearGradient tailRed(0, h * 0.36, 0, h * 0.82);
    tailRed.setColorAt(0, QColor(150, 12, 20));
    tailRed.setColorAt(1, QColor(96, 4, 10));
    for (bool left : {true, false}) {
        p.fillPath(Tail(w, h, left), tailRed);
        const double x = left ? w * 0.1 : w * 0.9;
        const double dx = left ? w * 0.1 : -w * 0.1;
        QPainterPath fold;
        fold.moveTo(x, h * 0.74 + h * 0.06);
        fold.lineTo(x + dx, h * 0.82);
        fold.lineTo(x, h * 0.82);
        fold.closeSubpath();
        p.fillPath(fold, QColor(60, 0, 6));
    }
    // 3. The band: red with a lit middle and gold lines along both edges.
    const QPainterPath band = MainBand(w, h);
    QLinearGradient red(0, h * 0.16, 0, h * 0.8);
    red.setColorAt(0, QColor(150, 10, 22));
    red.setColorAt(0.35, QColor(220, 34, 44));
    red.setColorAt(0.6, QColor(196, 20, 32));
    red.setColorAt(1, QColor(118, 6, 16));
    p.fillPath(band, red);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(GoldAcross(h * 0.15, h * 0.8)), std::max(1.0, h / 60)));
    const double inset = h * 0.045;
    QPainterPath inner;
    inner.moveTo(w * 0.1 + 3, h * 0.2 + h * 0.06 + inset);
    inner.quadTo(w / 2, h * 0.2 - h * 0.06 + inset, w * 0.9 - 3, h * 0.2 + h * 0.06 + inset);
    inner.moveTo(w * 0.1 + 3, h * 0.74 + h * 0.06 - inset);
    inner.quadTo(w / 2, h * 0.74 - h * 0.06 - inset, w * 0.9 - 3, h * 0.74 + h * 0.06 - inset);
    p.drawPath(inner);
    p.setPen(QPen(QColor(70, 0, 8), 0.8));
    p.drawPath(band);
}

QImage Band(PictureSize size) {
    return falbrin::art::DrawOversampled(size.width, size.height, kOversample, [size](QPainter& p) {
        DrawBand(p, size.width, size.height);
    });
}

QImage Ribbon(PictureSize size) {
    return falbrin::art::DrawOversampled(size.width, size.height, kOversample, [size](QPainter& p) {
        DrawRibbon(p, size.width, size.height);
    });
}

}  // namespace

int main(int argc, char** argv) {
    return falbrin::art::RunGenerator(
        argc, argv, [](falbrin::art::ResourceFolder& out, const QStringList&) {
            std::set<std::string_view> bands;
            std::set<std::string_view> ribbons;
            for (const auto& row : falbrin::widgets::DesignRows()) {
                if (!falbrin::widgets::HasNoBands(row)) {
                    bands.insert(row.band);
                    ribbons.insert(row.ribbon);
                }
            }
            for (std::string_view name : bands) {
                out.savePng(falbrin::art::kTypeRaw, QString::fromLatin1(name.data(), name.size()),
                            Band(BandSize(name)));
            }
            for (std::string_view name : ribbons) {
                out.savePng(falbrin::art::kTypeRaw, QString::fromLatin1(name.data(), name.size()),
                            Ribbon(BandSize(name)));
            }
        });
}
