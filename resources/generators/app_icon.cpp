// Generator of the program's icon for the desktop: two cards of the double pack fanned on a
// rounded square of green felt in a gold frame, the spade and the heart on them. The drawing is
// one vector picture, written as falbrin.svg and rendered to PNG at the usual icon sizes.
// Usage: falbrin-gen-app-icon OUTPUT_FOLDER
// Writes OUTPUT_FOLDER/scalable/apps/falbrin.svg and OUTPUT_FOLDER/<N>x<N>/apps/falbrin.png.
#include "resources/generators/artlib/suit_shapes.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QSvgGenerator>
#include <cstdio>

using namespace falbrin;
using namespace falbrin::art;

namespace {

// The drawing's own units; every output scales them.
constexpr double kUnits = 256;
constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

void DrawCard(QPainter& p, double angle, game::Suit suit, const QRectF& symbol) {
    p.save();
    p.translate(128, 150);
    p.rotate(angle);
    const QRectF card(-46, -92, 92, 128);
    p.setPen(QPen(QColor(120, 90, 30), 3));
    QLinearGradient ivory(card.topLeft(), card.bottomRight());
    ivory.setColorAt(0, QColor(255, 253, 244));
    ivory.setColorAt(1, QColor(226, 214, 180));
    p.setBrush(ivory);
    p.drawRoundedRect(card, 10, 10);
    p.fillPath(SuitPath(suit, symbol), SuitColour(suit));
    p.restore();
}

void DrawIcon(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    // The felt in its gold frame.
    const QRectF square(8, 8, kUnits - 16, kUnits - 16);
    QLinearGradient gold(square.topLeft(), square.bottomRight());
    gold.setColorAt(0, QColor(255, 236, 160));
    gold.setColorAt(0.5, QColor(214, 166, 60));
    gold.setColorAt(1, QColor(140, 96, 24));
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawRoundedRect(square, 40, 40);
    QRadialGradient felt(QPointF(110, 100), 170);
    felt.setColorAt(0, QColor(40, 140, 70));
    felt.setColorAt(1, QColor(10, 70, 35));
    p.setBrush(felt);
    p.drawRoundedRect(square.adjusted(12, 12, -12, -12), 30, 30);
    // Two cards fanned from one point: the spade in the corner the heart in front leaves free.
    DrawCard(p, -22, game::Suit::Spades, QRectF(-40, -84, 40, 40));
    DrawCard(p, 14, game::Suit::Hearts, QRectF(-30, -70, 60, 60));
}

bool WritePng(const QString& folder, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.scale(size / kUnits, size / kUnits);
        DrawIcon(p);
    }
    const QString dir = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
    return QDir().mkpath(dir) && image.save(dir + QStringLiteral("/falbrin.png"), "PNG");
}

bool WriteSvg(const QString& folder) {
    const QString dir = folder + QStringLiteral("/scalable/apps");
    if (!QDir().mkpath(dir)) {
        return false;
    }
    QSvgGenerator svg;
    svg.setFileName(dir + QStringLiteral("/falbrin.svg"));
    svg.setSize(QSize(static_cast<int>(kUnits), static_cast<int>(kUnits)));
    svg.setViewBox(QRectF(0, 0, kUnits, kUnits));
    svg.setTitle(QStringLiteral("Falbrin"));
    QPainter p(&svg);
    DrawIcon(p);
    return p.end();
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: falbrin-gen-app-icon OUTPUT_FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    bool ok = WriteSvg(folder);
    for (const int size : kSizes) {
        ok = WritePng(folder, size) && ok;
    }
    if (!ok) {
        std::fprintf(stderr, "falbrin-gen-app-icon: could not write the icons into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
