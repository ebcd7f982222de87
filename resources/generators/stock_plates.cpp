// Generator of the stock's plates: "GKolodaSmall" (58 x 25), the counter of cards left in the
// stock, and "GKolodaLarge" (60 x 60), the plate of the empty stock that the trump suit's symbol
// is drawn on; with "GKolodaSmallB" and "GKolodaLargeB" at twice the size for larger tables.
// Usage: falbrin-gen-stock-plates OUTPUT_FOLDER
#include "resources/generators/artlib/plates.h"
#include "resources/generators/artlib/resource_folder.h"

#include <QRadialGradient>

using namespace falbrin::art;

namespace {

constexpr int kLargeFactor = 2;
constexpr QSize kCounterPlate{58, 25};
constexpr QSize kEmptyStockPlate{60, 60};

QImage CounterPlate(int factor) {
    QImage plate(kCounterPlate * factor, QImage::Format_ARGB32_Premultiplied);
    plate.fill(Qt::transparent);
    QPainter painter(&plate);
    DrawIvoryPlate(painter, QRectF(plate.rect()), 6.0 * factor, factor);
    return plate;
}

// The empty place of the stock: a ring of gold round an ivory disc, on a dark felt-green
// rounded square, so the trump symbol in the middle stands out.
QImage EmptyStockPlate(int factor) {
    QImage plate(kEmptyStockPlate * factor, QImage::Format_ARGB32_Premultiplied);
    plate.fill(Qt::transparent);
    QPainter painter(&plate);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF whole(plate.rect());
    const double u = factor;
    painter.setPen(QPen(QColor(10, 50, 24), u));
    painter.setBrush(QColor(16, 78, 38, 200));
    painter.drawRoundedRect(whole.adjusted(0.5 * u, 0.5 * u, -0.5 * u, -0.5 * u), 9 * u, 9 * u);
    const QPointF c = whole.center();
    QRadialGradient ivory(c - QPointF(6 * u, 8 * u), 30 * u);
    ivory.setColorAt(0, QColor(255, 252, 240));
    ivory.setColorAt(1, QColor(230, 216, 176));
    painter.setPen(QPen(QColor(176, 132, 44), 2.2 * u));
    painter.setBrush(ivory);
    painter.drawEllipse(c, 23 * u, 23 * u);
    painter.setPen(QPen(QColor(226, 190, 100), 0.9 * u));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(c, 19.5 * u, 19.5 * u);
    return plate;
}

void MakeStockPlates(ResourceFolder& out, const QStringList&) {
    out.savePng(kTypeRaw, QStringLiteral("GKolodaSmall"), CounterPlate(1));
    out.savePng(kTypeRaw, QStringLiteral("GKolodaSmallB"), CounterPlate(kLargeFactor));
    out.savePng(kTypeRaw, QStringLiteral("GKolodaLarge"), EmptyStockPlate(1));
    out.savePng(kTypeRaw, QStringLiteral("GKolodaLargeB"), EmptyStockPlate(kLargeFactor));
}

}  // namespace

int main(int argc, char** argv) {
    return RunGenerator(argc, argv, MakeStockPlates);
}
