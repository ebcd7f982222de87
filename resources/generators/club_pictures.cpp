// Generator of the small pictures of the club's windows: the account lamps "LampR24", "LampY24"
// and "LampG24" (24 x 24: red while not signed in, yellow signed in, green while playing for the
// account), the pictures of the kind of game (32 x 32): a computer, two linked computers for
// the local network, a player's bust for the account and a cup for the online tournament; and
// the history window's animation "GifHistory" (120 x 120): a book of games turning its pages on
// the card table's felt, a GIF that closes on itself.
// Usage: falbrin-gen-club-pictures OUTPUT_FOLDER
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <functional>
#include <numbers>

#include "records/game_info.h"
#include "records/history_view.h"
#include "resources/generators/artlib/fitted.h"
#include "resources/generators/artlib/gif_writer.h"
#include "resources/generators/artlib/resource_folder.h"
#include "resources/generators/artlib/suit_shapes.h"

using namespace falbrin::art;
using falbrin::records::AccountState;
using falbrin::records::GameKind;

namespace {

constexpr int kLampSide = 24;
constexpr int kKindSide = 32;
constexpr int kOversample = 3;
constexpr int kAnimationSize = 120;
constexpr int kAnimationFrames = 20;
constexpr int kTurningFrames = 14;  // the page turns in these, then the book rests
constexpr int kAnimationDelayMs = 100;
constexpr double kPi = std::numbers::pi;

QString NameOf(std::string_view name) {
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

/// A transparent square picture of the given side, drawn oversampled by `draw`.
QImage Drawn(int side, const std::function<void(QPainter&)>& draw) {
    return DrawOversampled(side, side, kOversample, draw);
}

// A glass lamp: a dark rim, the colour glowing from the upper left, and a white glint.
void DrawLamp(QPainter& p, const QColor& colour) {
    const QPointF c(kLampSide / 2.0, kLampSide / 2.0);
    p.setPen(QPen(colour.darker(260), 1.2));
    QRadialGradient glass(c - QPointF(3, 3), 12);
    glass.setColorAt(0, colour.lighter(170));
    glass.setColorAt(0.55, colour);
    glass.setColorAt(1, colour.darker(190));
    p.setBrush(glass);
    p.drawEllipse(c, 10.5, 10.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 190));
    p.drawEllipse(QPointF(c.x() - 3.5, c.y() - 4), 3.2, 2.2);
}

// A screen with its stand, at the given place and size.
void DrawScreen(QPainter& p, const QRectF& screen, const QColor& glow) {
    QLinearGradient shine(screen.topLeft(), screen.bottomRight());
    shine.setColorAt(0, glow.lighter(150));
    shine.setColorAt(1, glow.darker(150));
    p.setPen(QPen(QColor(40, 40, 48), 1.4));
    p.setBrush(QColor(70, 72, 84));
    p.drawRoundedRect(screen, 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawRect(screen.adjusted(2, 2, -2, -2));
    const double middle = screen.center().x();
    p.setBrush(QColor(70, 72, 84));
    p.drawRect(QRectF(middle - 1.5, screen.bottom(), 3, 3));
    p.drawRoundedRect(
        QRectF(middle - screen.width() / 4, screen.bottom() + 3, screen.width() / 2, 2.5), 1, 1);
}

void DrawComputer(QPainter& p) {
    DrawScreen(p, QRectF(3, 4, 26, 19), QColor(60, 140, 230));
}

void DrawNetwork(QPainter& p) {
    p.setPen(QPen(QColor(230, 160, 30), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 17), QPointF(22, 17));
    DrawScreen(p, QRectF(1, 3, 14, 11), QColor(60, 180, 110));
    DrawScreen(p, QRectF(17, 13, 14, 11), QColor(60, 140, 230));
}

void DrawAccount(QPainter& p) {
    QRadialGradient skin(QPointF(14, 9), 9);
    skin.setColorAt(0, QColor(255, 222, 180));
    skin.setColorAt(1, QColor(214, 160, 112));
    p.setPen(QPen(QColor(120, 80, 50), 1));
    p.setBrush(skin);
    p.drawEllipse(QPointF(16, 10), 6.5, 7);
    QPainterPath body;
    body.moveTo(4, 31);
    body.cubicTo(4, 20, 10, 18, 16, 18);
    body.cubicTo(22, 18, 28, 20, 28, 31);
    body.closeSubpath();
    QLinearGradient coat(QPointF(0, 18), QPointF(0, 31));
    coat.setColorAt(0, QColor(120, 70, 190));
    coat.setColorAt(1, QColor(60, 30, 110));
    p.setPen(QPen(QColor(40, 20, 70), 1));
    p.setBrush(coat);
    p.drawPath(body);
}

void DrawTourney(QPainter& p) {
    QLinearGradient gold(QPointF(6, 0), QPointF(26, 0));
    gold.setColorAt(0, QColor(170, 120, 20));
    gold.setColorAt(0.4, QColor(255, 226, 110));
    gold.setColorAt(1, QColor(180, 128, 24));
    p.setPen(QPen(QColor(120, 84, 10), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(2, 5, 10, 10), 90 * 16, 180 * 16);
    p.drawArc(QRectF(20, 5, 10, 10), 270 * 16, 180 * 16);
    QPainterPath cup;
    cup.moveTo(7, 3);
    cup.lineTo(25, 3);
    cup.cubicTo(25, 15, 21, 19, 16, 20);
    cup.cubicTo(11, 19, 7, 15, 7, 3);
    p.setBrush(gold);
    p.drawPath(cup);
    p.drawRect(QRectF(14.5, 20, 3, 5));
    p.drawRoundedRect(QRectF(9, 25, 14, 4), 1.5, 1.5);
}

/// Lines of writing on a page between left and right, from top down.
void Writing(QPainter& p, double left, double right, double top, int lines) {
    p.setPen(QPen(QColor(120, 104, 80), 1.1, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < lines; ++i) {
        const double y = top + 7 * i;
        const double end = right - ((i * 7) % 11);
        p.drawLine(QPointF(left, y), QPointF(end, y));
    }
}

/// One frame of the book: t from 0 to 1 turns the right-hand page over to the left.
void Book(QPainter& p, double t) {
    const QRectF whole(0, 0, kAnimationSize, kAnimationSize);
    QRadialGradient felt(whole.center(), kAnimationSize * 0.75);
    felt.setColorAt(0, QColor(30, 120, 64));
    felt.setColorAt(1, QColor(8, 56, 28));
    p.fillRect(whole, felt);
    // 1. The cover and the two open pages.
    const double spine = 60;
    const double top = 30;
    const double bottom = 96;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(130, 24, 30));
    p.drawRoundedRect(QRectF(10, top - 4, 100, bottom - top + 10), 4, 4);
    QLinearGradient paper(QPointF(12, 0), QPointF(108, 0));
    paper.setColorAt(0, QColor(236, 226, 196));
    paper.setColorAt(0.48, QColor(250, 244, 226));
    paper.setColorAt(0.5, QColor(206, 192, 160));
    paper.setColorAt(0.52, QColor(250, 244, 226));
    paper.setColorAt(1, QColor(236, 226, 196));
    p.setBrush(paper);
    p.drawRect(QRectF(14, top, 92, bottom - top));
    Writing(p, 20, spine - 6, top + 12, 8);
    Writing(p, spine + 6, 100, top + 12, 8);
    const auto suit = falbrin::game::kSuitOrder[0];
    p.fillPath(SuitPath(suit, QRectF(22, top + 2, 8, 8)), SuitColour(suit));
    // 2. The turning page: its free edge swings from the right over the spine to the left, the
    // page narrowing as it stands up and lifting a little at its middle.
    const double edge = spine + (100 - spine + 6) * std::cos(kPi * t);
    const double lift = 10 * std::sin(kPi * t);
    QPainterPath page;
    page.moveTo(spine, top);
    page.lineTo(edge, top - lift);
    page.lineTo(edge, bottom - lift);
    page.lineTo(spine, bottom);
    page.closeSubpath();
    const int shade = 226 + static_cast<int>(24 * std::abs(std::cos(kPi * t)));
    p.setPen(QPen(QColor(150, 130, 100), 0.8));
    p.setBrush(QColor(shade, shade - 8, shade - 30));
    p.drawPath(page);
}

QByteArray HistoryAnimation() {
    std::vector<QImage> frames;
    for (int i = 0; i < kAnimationFrames; ++i) {
        const double t = std::min(1.0, static_cast<double>(i) / kTurningFrames);
        frames.push_back(Drawn(kAnimationSize, [t](QPainter& p) { Book(p, t); }));
    }
    return EncodeAnimatedGif(frames, kAnimationDelayMs);
}

void MakeClubPictures(ResourceFolder& out, const QStringList&) {
    const std::pair<AccountState, QColor> lamps[] = {
        {AccountState::kSignedOut, QColor(230, 30, 30)},
        {AccountState::kSignedIn, QColor(250, 210, 20)},
        {AccountState::kPlaying, QColor(40, 200, 50)},
    };
    for (const auto& [state, colour] : lamps) {
        out.savePng(kTypeRaw, NameOf(falbrin::records::AccountLampPicture(state)),
                    Drawn(kLampSide, [&](QPainter& p) { DrawLamp(p, colour); }));
    }
    const std::pair<GameKind, void (*)(QPainter&)> kinds[] = {
        {GameKind::kComputer, DrawComputer},
        {GameKind::kNetwork, DrawNetwork},
        {GameKind::kAccount, DrawAccount},
        {GameKind::kOnlineServer, DrawTourney},
    };
    for (const auto& [kind, draw] : kinds) {
        out.savePng(kTypeRaw, NameOf(falbrin::records::GameKindPicture(kind)),
                    Drawn(kKindSide, draw));
    }
    out.saveGif(QLatin1String(falbrin::records::kHistoryAnimation), HistoryAnimation());
}

}  // namespace

int main(int argc, char** argv) {
    return RunGenerator(argc, argv, MakeClubPictures);
}
