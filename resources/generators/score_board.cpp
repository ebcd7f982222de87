// Generator of the score board and the mark of the player to lead: the board "TabloSm" at the
// design size 155 x 95 and "TabloBg" at twice that (type 10), with cream fields exactly where
// the table writes its numbers; the hand marks drawn on the board's hand field at the design
// size, "HandMark20x30" (pointing up, for the top player) and "HandMark30x20" (pointing right,
// for the bottom player); and "Hand_Right", the mark stretched at larger tables.
// Usage: falbrin-gen-score-board OUTPUT_FOLDER
#include "resources/generators/artlib/plates.h"
#include "resources/generators/artlib/pointing_hand.h"
#include "resources/generators/artlib/resource_folder.h"

#include <array>

using namespace falbrin::art;

namespace {

constexpr int kBoardWidth = 155;
constexpr int kBoardHeight = 95;
constexpr int kLargeFactor = 2;
constexpr double kBoardRadius = 8.0;

// The fields the table writes into (design pixels): top, hand, middle and right.
const std::array<QRectF, 4> kFields{{
    {15, 15, 125, 31},
    {15, 50, 35, 31},
    {55, 50, 45, 31},
    {105, 50, 35, 31},
}};

QImage Board(int factor) {
    QImage board(kBoardWidth * factor, kBoardHeight * factor, QImage::Format_ARGB32_Premultiplied);
    board.fill(Qt::transparent);
    QPainter painter(&board);
    DrawWoodFrame(painter, QRectF(board.rect()), kBoardRadius * factor);
    for (const QRectF& field : kFields) {
        const QRectF scaled(field.topLeft() * factor, field.size() * factor);
        DrawRecessedField(painter, scaled, factor);
    }
    return board;
}

QImage Hand(QSize size, double angle, double outline) {
    QImage hand(size, QImage::Format_ARGB32_Premultiplied);
    hand.fill(Qt::transparent);
    QPainter painter(&hand);
    DrawPointingHand(painter, QRectF(hand.rect()).adjusted(0.5, 0.5, -0.5, -0.5), angle, outline);
    return hand;
}

void MakeBoard(ResourceFolder& out, const QStringList&) {
    out.savePng(kTypeRaw, QStringLiteral("TabloSm"), Board(1));
    out.savePng(kTypeRaw, QStringLiteral("TabloBg"), Board(kLargeFactor));
    out.savePng(kTypeRaw, QStringLiteral("HandMark20x30"), Hand(QSize(20, 30), -90, 1.0));
    out.savePng(kTypeRaw, QStringLiteral("HandMark30x20"), Hand(QSize(30, 20), 0, 1.0));
    out.savePng(kTypeRaw, QStringLiteral("Hand_Right"), Hand(QSize(90, 60), 0, 2.4));
}

}  // namespace

int main(int argc, char** argv) {
    return RunGenerator(argc, argv, MakeBoard);
}
