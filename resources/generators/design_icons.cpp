// Generator of the purple look's animated icons for the graphics library: one strip per icon
// name of the table of looks ("GIcon48Opt", ...), 48-pixel frames side by side on a transparent
// ground, as many frames as the table gives the icon. Each animation closes on itself, so that
// the last frame leads smoothly back to the first. Some icons are drawn here (a speedometer, a
// clock, gears, a flipping card, a speech bubble, a bar chart, a globe), others animate emoji of
// the Noto Color Emoji font (globes, a trophy, a game controller, a heart, a bust).
// Usage: falbrin-gen-design-icons OUTPUT_FOLDER
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <numbers>
#include <string>

#include "resources/generators/artlib/fitted.h"
#include "resources/generators/artlib/resource_folder.h"
#include "resources/generators/artlib/sparkle.h"
#include "resources/generators/artlib/suit_shapes.h"
#include "widgets/window_designs.h"

namespace {

using falbrin::widgets::kIconSize;
constexpr double kPi = std::numbers::pi;
constexpr double kCentre = kIconSize / 2.0;
// Everything is drawn this many times larger, then scaled down smoothly.
constexpr int kOversample = 3;

const QColor kGold(240, 196, 84);
const QColor kGoldDark(150, 96, 20);
const QColor kIvory(250, 244, 228);

/// Draws one frame: t runs from 0 (first frame) towards 1 (the frame after the last).
using FramePainter = std::function<void(QPainter&, double t)>;

/// Emoji pictures are cut once and reused for every frame.
const QImage& Emoji(const QString& emoji) {
    static std::map<QString, QImage> cache;
    auto it = cache.find(emoji);
    if (it == cache.end()) {
        it = cache.emplace(emoji, falbrin::art::EmojiInk(emoji)).first;
    }
    return it->second;
}

void DrawEmoji(QPainter& p, const QString& emoji, const QPointF& centre, double size,
               double opacity = 1.0) {
    p.save();
    p.setOpacity(opacity);
    falbrin::art::DrawFitted(p, Emoji(emoji),
                             QRectF(centre.x() - size / 2, centre.y() - size / 2, size, size));
    p.restore();
}

/// A four-pointed sparkle of some opacity.
void DrawSparkle(QPainter& p, const QPointF& at, double size, double alpha) {
    p.fillPath(falbrin::art::SparklePath(at, size),
               QColor(255, 255, 230, static_cast<int>(255 * alpha)));
}

/// A smooth swing 0..1..0 over one cycle.
double Swing(double t) {
    return 0.5 - 0.5 * std::cos(2 * kPi * t);
}

// Speed: a speedometer whose needle swings up and back.
void Speedometer(QPainter& p, double t) {
    const QPointF c(kCentre, kCentre + 5);
    p.setPen(QPen(kGoldDark, 2));
    QRadialGradient face(c, 20);
    face.setColorAt(0, kIvory);
    face.setColorAt(1, QColor(210, 200, 180));
    p.setBrush(face);
    p.drawEllipse(c, 19, 19);
    for (int i = 0; i <= 8; ++i) {
        const double a = kPi * (1.25 - 1.5 * i / 8);
        const QPointF dir(std::cos(a), -std::sin(a));
        p.setPen(QPen(i >= 6 ? QColor(200, 20, 30) : QColor(40, 30, 30), i % 2 == 0 ? 2 : 1));
        p.drawLine(c + dir * 13, c + dir * 17);
    }
    const double a = kPi * (1.25 - 1.5 * (0.1 + 0.85 * Swing(t)));
    const QPointF tip = c + QPointF(std::cos(a), -std::sin(a)) * 15;
    p.setPen(QPen(QColor(200, 20, 30), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, tip);
    p.setPen(Qt::NoPen);
    p.setBrush(kGoldDark);
    p.drawEllipse(c, 3, 3);
}

// Passport: the three globes of the emoji font turning into one another.
void TurningGlobe(QPainter& p, double t) {
    static const std::array<QString, 3> kGlobes{
        QStringLiteral("\U0001F30D"), QStringLiteral("\U0001F30E"), QStringLiteral("\U0001F30F")};
    const double phase = 3 * t;
    const int first = static_cast<int>(phase) % 3;
    const double blend = phase - std::floor(phase);
    DrawEmoji(p, kGlobes[first], QPointF(kCentre, kCentre), 40, 1.0);
    DrawEmoji(p, kGlobes[(first + 1) % 3], QPointF(kCentre, kCentre), 40, blend);
}

// Top ten and the end of the game: a trophy with a sparkle running round it.
void TrophySparkle(QPainter& p, double t) {
    DrawEmoji(p, QStringLiteral("\U0001F3C6"), QPointF(kCentre, kCentre + 2), 36);
    const double a = 2 * kPi * t;
    const QPointF at(kCentre + 17 * std::cos(a), kCentre + 2 + 17 * std::sin(a));
    DrawSparkle(p, at, 4 + 2 * Swing(2 * t), 0.9);
    DrawSparkle(p, QPointF(kCentre + 9, kCentre - 8), 3 * Swing(t + 0.5), 1.0);
}

// History: a clock whose minute hand goes round once.
void Clock(QPainter& p, double t) {
    const QPointF c(kCentre, kCentre);
    p.setPen(QPen(kGoldDark, 2.5));
    p.setBrush(kIvory);
    p.drawEllipse(c, 19, 19);
    p.setPen(QPen(QColor(60, 40, 40), 1.5));
    for (int i = 0; i < 12; ++i) {
        const double a = 2 * kPi * i / 12;
        const QPointF dir(std::sin(a), -std::cos(a));
        p.drawLine(c + dir * (i % 3 == 0 ? 13 : 15), c + dir * 17);
    }
    const double minute = 2 * kPi * t;
    const double hour = 2 * kPi * 4.0 / 12;
    p.setPen(QPen(QColor(30, 20, 40), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(std::sin(hour), -std::cos(hour)) * 9);
    p.setPen(QPen(QColor(160, 20, 30), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(std::sin(minute), -std::cos(minute)) * 14);
    p.setPen(Qt::NoPen);
    p.setBrush(kGoldDark);
    p.drawEllipse(c, 2.5, 2.5);
}

/// A gear of `teeth` teeth turned by `angle`.
void Gear(QPainter& p, const QPointF& c, double outer, double inner, int teeth, double angle,
          const QColor& colour) {
    QPainterPath gear;
    const int points = teeth * 4;
    for (int i = 0; i <= points; ++i) {
        const double a = angle + 2 * kPi * i / points;
        const double r = (i % 4 == 0 || i % 4 == 1) ? outer : inner;
        const QPointF pt = c + QPointF(std::cos(a), std::sin(a)) * r;
        i == 0 ? gear.moveTo(pt) : gear.lineTo(pt);
    }
    QPainterPath hole;
    hole.addEllipse(c, inner * 0.38, inner * 0.38);
    QRadialGradient metal(c - QPointF(outer / 3, outer / 3), outer * 1.6);
    metal.setColorAt(0, colour.lighter(150));
    metal.setColorAt(1, colour.darker(160));
    p.setPen(QPen(colour.darker(220), 0.8));
    p.setBrush(metal);
    p.drawPath(gear.subtracted(hole));
}

// Options: two gears in mesh; the animation turns each by one tooth.
void Gears(QPainter& p, double t) {
    Gear(p, QPointF(19, 20), 15, 11.5, 10, 2 * kPi * t / 10, kGold);
    Gear(p, QPointF(35, 34), 10, 7.5, 6, -2 * kPi * t / 6 + 0.26, QColor(200, 200, 214));
}

// Game information: a card turning over and back.
void FlippingCard(QPainter& p, double t) {
    const double turn = std::cos(2 * kPi * t);
    const double width = 28 * std::max(0.04, std::abs(turn));
    const QRectF card(kCentre - width / 2, 6, width, 36);
    p.setPen(QPen(QColor(60, 60, 60), 0.8));
    if (turn >= 0) {
        p.setBrush(Qt::white);
        p.drawRoundedRect(card, 3, 3);
        const double s = 14 * std::abs(turn);
        p.fillPath(falbrin::art::SuitPath(falbrin::game::Suit::Hearts,
                                          QRectF(kCentre - s / 2, kCentre - 7, s, 14)),
                   falbrin::art::SuitColour(falbrin::game::Suit::Hearts));
    } else {
        QLinearGradient back(card.topLeft(), card.bottomRight());
        back.setColorAt(0, QColor(40, 60, 170));
        back.setColorAt(1, QColor(20, 30, 100));
        p.setBrush(back);
        p.drawRoundedRect(card, 3, 3);
        p.setPen(QPen(kGold, 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(card.adjusted(2.5, 2.5, -2.5, -2.5), 2, 2);
    }
}

// Our games: a game controller bobbing and rocking.
void Controller(QPainter& p, double t) {
    p.save();
    p.translate(kCentre, kCentre + 3 * std::sin(2 * kPi * t));
    p.rotate(8 * std::sin(2 * kPi * t + kPi / 2));
    DrawEmoji(p, QStringLiteral("\U0001F3AE"), QPointF(0, 0), 38);
    p.restore();
}

// Thanks: a heart beating twice and resting.
void Heart(QPainter& p, double t) {
    const double beat = std::max(0.0, std::sin(4 * kPi * t)) * (t < 0.5 ? 1.0 : 0.6);
    DrawEmoji(p, QStringLiteral("\u2764\uFE0F"), QPointF(kCentre, kCentre), 30 + 10 * beat);
}

// Account: a bust with a glowing ring breathing round it.
void Bust(QPainter& p, double t) {
    const double glow = Swing(t);
    QRadialGradient halo(QPointF(kCentre, kCentre), 23);
    halo.setColorAt(0.6, QColor(255, 210, 90, 0));
    halo.setColorAt(0.85, QColor(255, 210, 90, static_cast<int>(60 + 140 * glow)));
    halo.setColorAt(1, QColor(255, 210, 90, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(QPointF(kCentre, kCentre), 23, 23);
    DrawEmoji(p, QStringLiteral("\U0001F464"), QPointF(kCentre, kCentre), 30);
}

// Chat: a speech bubble with three dots lighting up in turn.
void Bubble(QPainter& p, double t) {
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(5, 8, 38, 26), 10, 10);
    QPainterPath tail;
    tail.moveTo(14, 32);
    tail.lineTo(10, 42);
    tail.lineTo(22, 33);
    tail.closeSubpath();
    p.setPen(QPen(QColor(120, 120, 140), 1));
    p.setBrush(QColor(246, 246, 252));
    p.drawPath(bubble.united(tail));
    const int lit = static_cast<int>(t * 4);  // three dots, then a rest
    for (int i = 0; i < 3; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(i < lit ? QColor(120, 40, 170) : QColor(200, 190, 215));
        p.drawEllipse(QPointF(15 + 9 * i, 21), 3.2, 3.2);
    }
}

// World statistics: four bars rising and falling out of step.
void Bars(QPainter& p, double t) {
    static const std::array<QColor, 4> kColours{QColor(230, 70, 70), QColor(250, 190, 60),
                                                QColor(90, 190, 110), QColor(80, 150, 230)};
    p.setPen(QPen(kIvory, 1.5));
    p.drawLine(QPointF(6, 42), QPointF(43, 42));
    for (int i = 0; i < 4; ++i) {
        const double height = 8 + 26 * Swing(t + i * 0.23);
        QLinearGradient bar(0, 42 - height, 0, 42);
        bar.setColorAt(0, kColours[i].lighter(130));
        bar.setColorAt(1, kColours[i].darker(130));
        p.setPen(Qt::NoPen);
        p.setBrush(bar);
        p.drawRoundedRect(QRectF(8 + 9 * i, 41 - height, 7, height), 1.5, 1.5);
    }
}

// Tournament: a drawn globe whose meridians turn.
void MeridianGlobe(QPainter& p, double t) {
    const QPointF c(kCentre, kCentre);
    constexpr double r = 19;
    QRadialGradient sea(c - QPointF(6, 6), 28);
    sea.setColorAt(0, QColor(120, 190, 255));
    sea.setColorAt(1, QColor(20, 60, 150));
    p.setPen(QPen(kGold, 1.8));
    p.setBrush(sea);
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(230, 240, 255, 170), 1));
    for (double lat : {-0.5, 0.0, 0.5}) {
        const double y = r * std::sin(lat * kPi / 2);
        const double half = r * std::cos(lat * kPi / 2);
        p.drawLine(QPointF(c.x() - half, c.y() + y), QPointF(c.x() + half, c.y() + y));
    }
    constexpr int kMeridians = 4;
    for (int i = 0; i < kMeridians; ++i) {
        const double phase = std::fmod(t + static_cast<double>(i) / kMeridians, 1.0);
        const double x = r * std::cos(kPi * phase);  // from the right edge to the left
        p.drawEllipse(QPointF(c.x(), c.y()), std::abs(x), r);
    }
}

/// The painter of each icon name.
const std::map<std::string_view, FramePainter>& Painters() {
    static const std::map<std::string_view, FramePainter> painters{
        {"GIcon48Speed", Speedometer}, {"GIcon48Pass", TurningGlobe},
        {"GIcon48WT", TrophySparkle},  {"GIcon48History", Clock},
        {"GIcon48Opt", Gears},         {"GIcon48COunt", FlippingCard},
        {"GIcon48Adv", Controller},    {"GIcon48Thank", Heart},
        {"GIcon48Acc", Bust},          {"GIcon48Chat", Bubble},
        {"GIcon48Stat", Bars},         {"GIcon48Tour", MeridianGlobe},
    };
    return painters;
}

QImage Frame(const FramePainter& paint, double t) {
    return falbrin::art::DrawOversampled(kIconSize, kIconSize, kOversample,
                                         [&paint, t](QPainter& p) { paint(p, t); });
}

}  // namespace

int main(int argc, char** argv) {
    return falbrin::art::RunGenerator(
        argc, argv, [](falbrin::art::ResourceFolder& out, const QStringList&) {
            std::map<std::string_view, int> strips;
            for (const auto& row : falbrin::widgets::DesignRows()) {
                if (!row.purple.iconStrip.empty()) {
                    strips[row.purple.iconStrip] = row.purple.iconFrames;
                }
            }
            for (const auto& [name, frames] : strips) {
                const auto painter = Painters().find(name);
                if (painter == Painters().end()) {
                    std::fprintf(stderr, "no drawing for %.*s\n", static_cast<int>(name.size()),
                                 name.data());
                    std::exit(EXIT_FAILURE);
                }
                std::vector<QImage> images;
                for (int i = 0; i < frames; ++i) {
                    images.push_back(Frame(painter->second, static_cast<double>(i) / frames));
                }
                out.savePng(falbrin::art::kTypeRaw,
                            QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())),
                            falbrin::art::JoinFrames(images));
            }
        });
}
