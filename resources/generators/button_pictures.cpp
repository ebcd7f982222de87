// Generator of the owner-drawn button's red artwork: left cap, right cap and middle of the three
// picture groups, in the usual look ("R29_L" ... "R59_2") and the alternative look ("Q29_L" ...
// "Q59_2"). The other colour styles are made from these by recolouring at run time.
//
// Each group's pictures are cut from one whole bar, so that caps and middle meet without a seam.
// The usual look paints the bar's rows with the middle gradient table, so its middle picture is
// the gradient itself. The alternative look is a flat red pill with a white shine: its body is
// near pure red (changed by the card style and the lightening), its outline and shine are far
// from red (kept as they are). Usage: falbrin-gen-buttons OUTPUT_FOLDER
#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "resources/generators/artlib/resource_folder.h"
#include "widgets/button_colours.h"
#include "widgets/button_geometry.h"

namespace {

using falbrin::widgets::ButtonPart;
using falbrin::widgets::ButtonPictureName;
using falbrin::widgets::Colour;

constexpr int kGroups = 3;
/// Width of the middle pictures; the button stretches them.
constexpr int kMiddleWidth = 4;
/// The darkening of the bar's rounded ends (alpha of black at the outer edge).
constexpr int kEndShadeAlpha = 70;

// The alternative look's colours: an outline far from red, a body near red, a shine far from red.
const QColor kPillOutline(64, 0, 0);
const QColor kPillBodyTop(240, 36, 36);
const QColor kPillBodyBottom(192, 0, 0);
const QColor kShineLight(255, 250, 250);
const QColor kShineDeep(255, 222, 222);
/// The shine covers this share of the bar's height, starting two lines below the top.
constexpr double kShineShare = 0.34;
constexpr double kShineTop = 2.0;
/// Horizontal inset of the shine, in shares of the cap width.
constexpr double kShineInset = 0.45;

QColor ToQColor(Colour c) {
    return QColor(falbrin::RedOf(c), falbrin::GreenOf(c), falbrin::BlueOf(c));
}

/// A bar-wide band whose rows follow the middle gradient table of a group.
QImage GradientBand(int group, int width, int height) {
    QImage band(width, height, QImage::Format_ARGB32_Premultiplied);
    const auto lines = falbrin::widgets::MiddleGradient(group);
    for (int y = 0; y < height; ++y) {
        const QRgb c = ToQColor(lines[y]).rgba();
        for (int x = 0; x < width; ++x) {
            band.setPixel(x, y, c);
        }
    }
    return band;
}

/// The usual look: a rounded bar with the gradient rows, darker towards its ends.
QImage UsualBar(int group, int cap, int width, int height) {
    QImage bar(width, height, QImage::Format_ARGB32_Premultiplied);
    bar.fill(Qt::transparent);
    QPainter p(&bar);
    p.setRenderHint(QPainter::Antialiasing);
    // 1. The rounded shape, its corners within the caps.
    const double radius = cap - 1;
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0.5, 0.5, width - 1, height - 1), radius, radius);
    // 2. The rows of the gradient table fill it.
    p.fillPath(shape, QBrush(GradientBand(group, width, height)));
    // 3. The ends darken towards the outer edge, fading out where the middle begins.
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    QLinearGradient left(0, 0, cap, 0);
    left.setColorAt(0, QColor(0, 0, 0, kEndShadeAlpha));
    left.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(0, 0, cap, height), left);
    QLinearGradient right(width, 0, width - cap, 0);
    right.setColorAt(0, QColor(0, 0, 0, kEndShadeAlpha));
    right.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(width - cap, 0, cap, height), right);
    // 4. The outline in the table's border colour (its first line).
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setPen(QPen(ToQColor(falbrin::widgets::MiddleGradient(group).front()), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    return bar;
}

/// The alternative look: a pill with elliptic ends, a flat red body and a white shine.
QImage PillBar(int cap, int width, int height) {
    QImage bar(width, height, QImage::Format_ARGB32_Premultiplied);
    bar.fill(Qt::transparent);
    QPainter p(&bar);
    p.setRenderHint(QPainter::Antialiasing);
    // 1. The pill: the ends are half ellipses as wide as a cap.
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0.5, 0.5, width - 1, height - 1), cap - 1, (height - 1) / 2.0);
    // 2. The body, a little lighter at the top.
    QLinearGradient body(0, 0, 0, height);
    body.setColorAt(0, kPillBodyTop);
    body.setColorAt(1, kPillBodyBottom);
    p.fillPath(shape, body);
    // 3. The shine: a smaller pill in the upper part, clipped to the body.
    p.setClipPath(shape);
    const double shineHeight = kShineShare * height;
    const double inset = kShineInset * cap;
    QPainterPath shine;
    shine.addRoundedRect(QRectF(inset, kShineTop, width - 2 * inset, shineHeight), cap / 2.0,
                         shineHeight / 2);
    QLinearGradient gloss(0, kShineTop, 0, kShineTop + shineHeight);
    gloss.setColorAt(0, kShineLight);
    gloss.setColorAt(1, kShineDeep);
    p.fillPath(shine, gloss);
    p.setClipping(false);
    // 4. The dark outline.
    p.setPen(QPen(kPillOutline, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    return bar;
}

void SaveGroup(falbrin::art::ResourceFolder& folder, int group, bool nata) {
    const int cap = falbrin::widgets::GroupCapWidth(group);
    const int height =
        falbrin::widgets::HeightOf(static_cast<falbrin::widgets::THeightSB>(group - 1)) - 1;
    const int width = 2 * cap + kMiddleWidth;
    const QImage bar = nata ? PillBar(cap, width, height) : UsualBar(group, cap, width, height);
    const auto save = [&](ButtonPart part, int x, int w) {
        folder.savePng(falbrin::art::kTypeRaw,
                       QString::fromStdString(ButtonPictureName(group, nata, part)),
                       bar.copy(x, 0, w, height).convertToFormat(QImage::Format_ARGB32));
    };
    save(ButtonPart::LeftCap, 0, cap);
    save(ButtonPart::Middle, cap, kMiddleWidth);
    save(ButtonPart::RightCap, cap + kMiddleWidth, cap);
}

}  // namespace

int main(int argc, char** argv) {
    return falbrin::art::RunGenerator(argc, argv,
                                      [](falbrin::art::ResourceFolder& folder, const QStringList&) {
                                          for (int group = 1; group <= kGroups; ++group) {
                                              for (bool nata : {false, true}) {
                                                  SaveGroup(folder, group, nata);
                                              }
                                          }
                                      });
}
