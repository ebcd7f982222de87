// Generator of the menu screen's clock and counter display: the panel "GClockBG" (115 x 64, a
// walnut frame round dark glass), the clock's seven-segment digits "GBClock0" .. "GBClock9"
// (20 x 36) and its blinking colon "GBClockP" (6 x 18), the counter's digit sets "GRClock",
// "GAClock", "GGClock", "GYClock", "GVClock", "GLClock", "GNClock" + "0".."9" and the minus
// + "M" (20 x 40, red, aqua, green, yellow, violet, light blue and white), and the counter's
// icons "Windows" (32 x 32), "Android" (48 x 48), "Account48" (48 x 48) and "GZibs128"
// (128 x 128). All type 10, transparent round the drawing.
// Usage: falbrin-gen-clock-pictures OUTPUT_FOLDER
#include "resources/generators/artlib/plates.h"
#include "resources/generators/artlib/resource_folder.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>

using namespace falbrin::art;

namespace {

constexpr QSize kPanel{115, 64};
constexpr double kPanelRadius = 7.0;
constexpr double kGlassInset = 5.0;
constexpr QSize kClockDigit{20, 36};
constexpr QSize kClockColon{6, 18};
constexpr QSize kCounterDigit{20, 40};
constexpr int kSmallIcon = 32;
constexpr int kAccountIcon = 48;
constexpr int kAndroidIcon = 48;  // also the menu's side icon
constexpr int kCoinIcon = 128;

// Segments a (top), b (top right), c (bottom right), d (bottom), e (bottom left), f (top left),
// g (middle), lit for each digit.
constexpr std::array<const char*, 10> kDigitSegments{
    "abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"};
constexpr const char* kMinusSegments = "g";

struct DigitSet {
    const char* name;
    QColor colour;
};
const std::array<DigitSet, 7> kCounterSets{{
    {"GRClock", QColor(255, 64, 48)},
    {"GAClock", QColor(64, 232, 255)},
    {"GGClock", QColor(72, 240, 96)},
    {"GYClock", QColor(255, 224, 48)},
    {"GVClock", QColor(200, 112, 255)},
    {"GLClock", QColor(120, 176, 255)},
    {"GNClock", QColor(236, 240, 244)},
}};
const QColor kClockColour(255, 168, 40);  // the clock glows amber

QImage Blank(QSize size) {
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

// One segment as a long hexagon between two points, thickness t.
QPainterPath Segment(QPointF from, QPointF to, double t) {
    const QPointF along = (to - from) / std::max(1.0, QLineF(from, to).length());
    const QPointF across(-along.y(), along.x());
    const double half = t / 2;
    QPainterPath path;
    path.moveTo(from);
    path.lineTo(from + along * half + across * half);
    path.lineTo(to - along * half + across * half);
    path.lineTo(to);
    path.lineTo(to - along * half - across * half);
    path.lineTo(from + along * half - across * half);
    path.closeSubpath();
    return path;
}

// A seven-segment figure with the given segments lit, slightly slanted, with a soft glow.
QImage SevenSegments(QSize size, const char* lit, const QColor& colour) {
    QImage picture = Blank(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();
    const double t = w * 0.2;
    const double gap = t * 0.18;
    const double left = t * 0.6;
    const double right = w - t * 0.6;
    const double top = t * 0.6;
    const double bottom = h - t * 0.6;
    const double middle = h / 2;
    const double slant = w * 0.08;  // the top leans right
    auto at = [&](double x, double y) { return QPointF(x + slant * (middle - y) / middle, y); };
    auto segment = [&](char s) -> QPainterPath {
        switch (s) {
            case 'a':
                return Segment(at(left + gap, top), at(right - gap, top), t);
            case 'b':
                return Segment(at(right, top + gap), at(right, middle - gap), t);
            case 'c':
                return Segment(at(right, middle + gap), at(right, bottom - gap), t);
            case 'd':
                return Segment(at(left + gap, bottom), at(right - gap, bottom), t);
            case 'e':
                return Segment(at(left, middle + gap), at(left, bottom - gap), t);
            case 'f':
                return Segment(at(left, top + gap), at(left, middle - gap), t);
            default:
                return Segment(at(left + gap, middle), at(right - gap, middle), t);
        }
    };
    QPainterPath figure;
    for (const char* s = lit; *s != '\0'; ++s) {
        figure.addPath(segment(*s));
    }
    // 1. A wide faint glow, 2. the segments, 3. a light core.
    QColor glow = colour;
    glow.setAlpha(70);
    painter.setPen(QPen(glow, t * 0.55, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(figure);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(figure);
    QColor core = colour.lighter(150);
    core.setAlpha(150);
    painter.setPen(QPen(core, t * 0.18, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(figure);
    return picture;
}

QImage Colon(QSize size, const QColor& colour) {
    QImage picture = Blank(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double r = size.width() / 2.0 - 0.5;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QPointF(size.width() / 2.0, r + 1), r, r);
    painter.drawEllipse(QPointF(size.width() / 2.0, size.height() - r - 1), r, r);
    return picture;
}

// The panel: a walnut frame round dark, slightly blue glass with a reflection across the top.
QImage Panel() {
    QImage picture = Blank(kPanel);
    QPainter painter(&picture);
    const QRectF whole(picture.rect());
    DrawWoodFrame(painter, whole, kPanelRadius);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF glass = whole.adjusted(kGlassInset, kGlassInset, -kGlassInset, -kGlassInset);
    QLinearGradient dark(glass.topLeft(), glass.bottomLeft());
    dark.setColorAt(0, QColor(28, 34, 44));
    dark.setColorAt(1, QColor(8, 10, 16));
    painter.setPen(QPen(QColor(0, 0, 0, 160), 1.0));
    painter.setBrush(dark);
    painter.drawRoundedRect(glass, 3, 3);
    QLinearGradient shine(glass.topLeft(), QPointF(glass.left(), glass.center().y()));
    shine.setColorAt(0, QColor(255, 255, 255, 40));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shine);
    painter.drawRoundedRect(glass.adjusted(2, 1, -2, -glass.height() / 2), 3, 3);
    return picture;
}

// A computer window: a blue frame with a title bar and four panes.
QImage WindowsIcon() {
    QImage picture = Blank(QSize(kSmallIcon, kSmallIcon));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(2.5, 4.5, 27, 23);
    painter.setPen(QPen(QColor(20, 60, 140), 1.5));
    painter.setBrush(QColor(52, 120, 220));
    painter.drawRoundedRect(frame, 2.5, 2.5);
    const std::array<QColor, 4> panes{QColor(240, 84, 60), QColor(110, 200, 70),
                                      QColor(70, 170, 250), QColor(255, 200, 40)};
    const double pane = 9.5;
    for (int i = 0; i < 4; ++i) {
        const QRectF r(6 + (i % 2) * (pane + 1.5), 10 + (i / 2) * (pane - 1.5 + 1.5), pane,
                       pane - 1.5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(panes[static_cast<std::size_t>(i)]);
        painter.drawRect(r);
    }
    return picture;
}

// A hand-held phone with a green screen and a small robot face, drawn in a 32-pixel square.
QImage AndroidIcon() {
    QImage picture = Blank(QSize(kAndroidIcon, kAndroidIcon));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(static_cast<double>(kAndroidIcon) / kSmallIcon,
                  static_cast<double>(kAndroidIcon) / kSmallIcon);
    painter.setPen(QPen(QColor(30, 30, 34), 1.5));
    painter.setBrush(QColor(60, 60, 66));
    painter.drawRoundedRect(QRectF(7.5, 1.5, 17, 29), 3.5, 3.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(120, 200, 60));
    painter.drawRect(QRectF(9.5, 5, 13, 21));
    painter.setBrush(QColor(250, 250, 250));
    painter.drawChord(QRectF(11, 10, 10, 10), 0, 180 * 16);
    painter.drawRect(QRectF(11, 15.5, 10, 6));
    painter.setBrush(QColor(120, 200, 60));
    painter.drawEllipse(QPointF(14, 13.5), 0.9, 0.9);
    painter.drawEllipse(QPointF(18, 13.5), 0.9, 0.9);
    painter.setBrush(QColor(200, 200, 200));
    painter.drawEllipse(QPointF(16, 28.2), 1.3, 1.3);
    return picture;
}

// A player's badge: a person's head and shoulders in a blue disc with a gold rim.
QImage AccountIcon() {
    QImage picture = Blank(QSize(kAccountIcon, kAccountIcon));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF c(kAccountIcon / 2.0, kAccountIcon / 2.0);
    const double r = kAccountIcon / 2.0 - 2;
    QRadialGradient disc(c - QPointF(r * 0.3, r * 0.4), r * 1.6);
    disc.setColorAt(0, QColor(110, 170, 240));
    disc.setColorAt(1, QColor(24, 64, 150));
    painter.setPen(QPen(QColor(222, 184, 96), 2.5));
    painter.setBrush(disc);
    painter.drawEllipse(c, r, r);
    QPainterPath clip;
    clip.addEllipse(c, r - 1.5, r - 1.5);
    painter.setClipPath(clip);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(245, 245, 250));
    painter.drawEllipse(QPointF(c.x(), c.y() - 5), 8.5, 9.5);
    painter.drawEllipse(QPointF(c.x(), c.y() + 21), 17, 14);
    return picture;
}

// The in-game currency: a gold coin stamped with a Z.
QImage ZibsCoin() {
    QImage picture = Blank(QSize(kCoinIcon, kCoinIcon));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF c(kCoinIcon / 2.0, kCoinIcon / 2.0);
    const double r = kCoinIcon / 2.0 - 3;
    QRadialGradient gold(c - QPointF(r * 0.35, r * 0.45), r * 1.7);
    gold.setColorAt(0, QColor(255, 240, 160));
    gold.setColorAt(0.45, QColor(232, 180, 48));
    gold.setColorAt(1, QColor(150, 96, 12));
    painter.setPen(QPen(QColor(120, 76, 8), 4));
    painter.setBrush(gold);
    painter.drawEllipse(c, r, r);
    painter.setPen(QPen(QColor(255, 236, 150, 200), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(c, r - 11, r - 11);
    QPainterPath z;
    const double s = r * 0.5;
    z.moveTo(c.x() - s, c.y() - s);
    z.lineTo(c.x() + s, c.y() - s);
    z.lineTo(c.x() - s, c.y() + s);
    z.lineTo(c.x() + s, c.y() + s);
    painter.setPen(QPen(QColor(140, 88, 10), 15, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawPath(z.translated(2, 3));
    painter.setPen(QPen(QColor(255, 226, 110), 15, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawPath(z);
    return picture;
}

void MakeClockPictures(ResourceFolder& out, const QStringList&) {
    out.savePng(kTypeRaw, QStringLiteral("GClockBG"), Panel());
    for (int d = 0; d < 10; ++d) {
        const char* lit = kDigitSegments[static_cast<std::size_t>(d)];
        out.savePng(kTypeRaw, QStringLiteral("GBClock%1").arg(d),
                    SevenSegments(kClockDigit, lit, kClockColour));
        for (const DigitSet& set : kCounterSets) {
            out.savePng(kTypeRaw, QString::fromLatin1(set.name) + QString::number(d),
                        SevenSegments(kCounterDigit, lit, set.colour));
        }
    }
    for (const DigitSet& set : kCounterSets) {
        out.savePng(kTypeRaw, QString::fromLatin1(set.name) + QStringLiteral("M"),
                    SevenSegments(kCounterDigit, kMinusSegments, set.colour));
    }
    out.savePng(kTypeRaw, QStringLiteral("GBClockP"), Colon(kClockColon, kClockColour));
    out.savePng(kTypeRaw, QStringLiteral("Windows"), WindowsIcon());
    out.savePng(kTypeRaw, QStringLiteral("Android"), AndroidIcon());
    out.savePng(kTypeRaw, QStringLiteral("Account48"), AccountIcon());
    out.savePng(kTypeRaw, QStringLiteral("GZibs128"), ZibsCoin());
}

}  // namespace

int main(int argc, char** argv) {
    return RunGenerator(argc, argv, MakeClockPictures);
}
