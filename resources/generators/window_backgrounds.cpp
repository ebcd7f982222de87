// Generator of the purple look's window backgrounds for the graphics library: one JPEG per
// window of the table of looks ("GFormOpt", "GFormWait", ...), at the window's purple client
// size. Deep purple lit from the middle, a faint lattice of suit symbols, a darker title area
// with a gold rule below it, a double gold frame, and a round socket where the animated icon
// sits.
// Usage: falbrin-gen-window-backgrounds OUTPUT_FOLDER
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <set>
#include <string>

#include "resources/generators/artlib/resource_folder.h"
#include "resources/generators/artlib/suit_shapes.h"
#include "widgets/window_designs.h"

namespace {

using falbrin::widgets::kIconSize;
using falbrin::widgets::WindowDesignRow;

constexpr int kJpegQuality = 90;
/// The lattice of suit symbols: spacing and symbol size.
constexpr double kLatticeStep = 34;
constexpr double kLatticeSymbol = 11;
/// Ring of the icon's socket beyond the icon.
constexpr double kSocketRim = 5;

const QColor kGold(222, 178, 74);

QImage Background(const WindowDesignRow& row) {
    const double w = row.clientWidth;
    const double h = row.purpleHeight;
    QImage image(row.clientWidth, row.purpleHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // 1. Purple, lit from a point above the middle.
    QRadialGradient light(QPointF(w / 2, h * 0.4), std::max(w, h) * 0.75);
    light.setColorAt(0, QColor(104, 30, 150));
    light.setColorAt(0.55, QColor(62, 12, 98));
    light.setColorAt(1, QColor(22, 2, 40));
    p.fillRect(image.rect(), light);
    // 2. The lattice of suits, each row shifted by half a step.
    int k = 0;
    for (double y = kLatticeStep / 2; y < h; y += kLatticeStep) {
        const double shift = (static_cast<int>(y / kLatticeStep) % 2) * kLatticeStep / 2;
        for (double x = shift; x < w + kLatticeStep; x += kLatticeStep, ++k) {
            const auto suit = falbrin::game::kSuitOrder[static_cast<std::size_t>(k) % 4];
            p.fillPath(
                falbrin::art::SuitPath(suit, QRectF(x - kLatticeSymbol / 2, y - kLatticeSymbol / 2,
                                                    kLatticeSymbol, kLatticeSymbol)),
                QColor(255, 220, 255, 14));
        }
    }
    // 3. The title area, darker, with a gold rule and a soft shadow below it.
    if (row.purpleContentTop > 0) {
        const double top = row.purpleContentTop;
        QLinearGradient shade(0, 0, 0, top);
        shade.setColorAt(0, QColor(10, 0, 20, 170));
        shade.setColorAt(1, QColor(30, 0, 50, 90));
        p.fillRect(QRectF(0, 0, w, top), shade);
        QLinearGradient rule(0, 0, w, 0);
        rule.setColorAt(0, QColor(222, 178, 74, 0));
        rule.setColorAt(0.5, kGold);
        rule.setColorAt(1, QColor(222, 178, 74, 0));
        p.fillRect(QRectF(0, top - 2, w, 1.5), rule);
        QLinearGradient below(0, top, 0, top + 8);
        below.setColorAt(0, QColor(0, 0, 0, 70));
        below.setColorAt(1, QColor(0, 0, 0, 0));
        p.fillRect(QRectF(0, top - 0.5, w, 8), below);
    }
    // 4. The socket of the icon: a dark disc with a gold ring.
    const auto& icon = row.purple;
    if (!icon.iconStrip.empty()) {
        const QPointF centre(icon.iconAt.x + kIconSize / 2.0, icon.iconAt.y + kIconSize / 2.0);
        const double r = kIconSize / 2.0 + kSocketRim;
        QRadialGradient socket(centre, r);
        socket.setColorAt(0, QColor(40, 6, 64));
        socket.setColorAt(0.85, QColor(20, 0, 34));
        socket.setColorAt(1, QColor(20, 0, 34, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(socket);
        p.drawEllipse(centre, r, r);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(222, 178, 74, 150), 1.2));
        p.drawEllipse(centre, r - 1.5, r - 1.5);
    }
    // 5. The double gold frame along the edges.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGold, 1.6));
    p.drawRect(QRectF(2.5, 2.5, w - 5, h - 5));
    p.setPen(QPen(QColor(222, 178, 74, 120), 0.8));
    p.drawRect(QRectF(6, 6, w - 12, h - 12));
    p.end();
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    return falbrin::art::RunGenerator(
        argc, argv, [](falbrin::art::ResourceFolder& out, const QStringList&) {
            std::set<std::string_view> made;
            for (const WindowDesignRow& row : falbrin::widgets::DesignRows()) {
                const std::string_view name = row.purple.background;
                if (!name.empty() && made.insert(name).second) {
                    out.saveJpeg(
                        QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())),
                        Background(row), kJpegQuality);
                }
            }
        });
}
