// The table's painters on real pictures (offscreen): card faces and backs of the built-in deck
// at the card sizes, the fallback when a card library is missing, the deal's back by the date,
// rounded scaled cards, the stock's pile, the score board's field markers, the name plate and
// the flying card's masks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "common/qt_text.h"
#include "game/table_screen.h"
#include "table/card_animation.h"
#include "table/name_plate.h"
#include "table/scaled_picture.h"
#include "table/score_board.h"
#include "table/stock_drawing.h"
#include "table/table_paint.h"

namespace falbrin::table {
namespace {

// One face card for the face-drawing and sprite tests, so their pixel checks always refer to the
// same picture.
const game::CardCode kQueenOfSpades = game::MakeCard(game::Rank::Queen, game::Suit::Spades);

// The painters' record for one window size, with the built-in deck and felt.
struct Table {
    // Scaling is the first member, so it is set before the body runs; LoadDeckStyle and
    // LoadBackground below both read it.
    explicit Table(int windowSize) : scaling(ScalingFor(windowSize)) {
        DeckChoice deck;
        // Every line the deck loader reports is kept, so a test can require that the built-in deck
        // loaded with no report at all.
        cards.LoadDeckStyle(deck, scaling, [this](const QString& l) { reports << l; });
        BackgroundChoice choice;
        background.LoadBackground(false, choice, scaling, [](const QString&) {});
        // paint keeps the addresses of this object's own members, so a copy of a Table would still
        // point at the original's members; each test builds its Table in place.
        paint.scaling = &scaling;
        paint.cards = &cards;
        paint.background = &background;
        paint.windowColour = Qt::darkGreen;
    }
    Scaling scaling;
    CardImages cards;
    TableBackground background;
    TablePaint paint;
    QStringList reports;
};

// Masking with RGB_MASK drops the alpha byte, so a black pixel counts as black whatever its alpha.
bool IsBlack(QRgb c) {
    return (c & RGB_MASK) == 0;
}

// Each window size maps to one card size, for example 71 by 96 at size 1 and 146 by 198 at size 5.
// The 200 by 220 canvas fits the largest card drawn at (10, 10), which ends at 156 and 208.
TEST(CardImages, BuiltInDeckAtEveryCardSize) {
    struct Case {
        int windowSize;
        int width;
        int height;
    };
    for (const Case& c :
         {Case{1, 71, 96}, Case{3, 92, 125}, Case{4, 121, 163}, Case{5, 146, 198}}) {
        Table t(c.windowSize);
        EXPECT_TRUE(t.reports.isEmpty());
        EXPECT_EQ(t.cards.Size().width, c.width);
        EXPECT_EQ(t.cards.Size().height, c.height);
        EXPECT_TRUE(t.cards.WideFaces());
        EXPECT_EQ(t.cards.StockShift(), 0);
        QImage canvas(200, 220, QImage::Format_RGB32);
        canvas.fill(Qt::green);
        {
            QPainter p(&canvas);
            t.cards.DrawCard(p, 10, 10, kQueenOfSpades);
        }
        // The face's middle is drawn; the corner outside the card keeps the table.
        EXPECT_NE(canvas.pixel(10 + c.width / 2, 10 + c.height / 2), QColor(Qt::green).rgb());
        // The card's own top-left pixel stays green, so the face leaves that corner unpainted.
        EXPECT_EQ(canvas.pixel(10, 10), QColor(Qt::green).rgb()) << c.windowSize;
        // x = 10 + width is the first column past the card, so the face spans exactly width
        // columns.
        EXPECT_EQ(canvas.pixel(10 + c.width, 10 + c.height / 2), QColor(Qt::green).rgb());
    }
}

TEST(CardImages, SmallCardsHaveACutCornerOutline) {
    Table t(1);
    QImage canvas(100, 120, QImage::Format_RGB32);
    canvas.fill(Qt::green);
    QPainter p(&canvas);
    t.cards.DrawCardBack(p, 0, 0);
    t.cards.DrawCard(p, 0, 0, game::kNoCard);  // "##" paints nothing
    p.end();
    // At size 1 the back is 71 by 96, so x 0 and 70 are its first and last columns and y 0 and 95
    // its first and last rows; the black outline is checked once on each edge.
    EXPECT_TRUE(IsBlack(canvas.pixel(0, 50)));
    EXPECT_TRUE(IsBlack(canvas.pixel(70, 50)));
    EXPECT_TRUE(IsBlack(canvas.pixel(35, 0)));
    EXPECT_TRUE(IsBlack(canvas.pixel(35, 95)));
    EXPECT_EQ(canvas.pixel(0, 0), QColor(Qt::green).rgb());  // the cut corner
    EXPECT_EQ(canvas.pixel(71, 50), QColor(Qt::green).rgb());
}

TEST(CardImages, MissingLibrariesFallBackToTheBuiltInDesign) {
    QTemporaryDir empty;  // a program folder without libraries, nor any in its parent
    const QString folder = empty.path() + QStringLiteral("/Falbrin/");
    QDir().mkpath(folder);
    const Scaling s = ScalingFor(3);
    CardImages cards;
    QStringList reports;
    DeckChoice deck{5, 0, false};
    // Face style 5 needs a library that is absent. The call fails, resets faceStyle to 0 in the
    // caller's choice and reports the missing file once, and built-in faces can still be drawn.
    EXPECT_FALSE(cards.LoadDeckStyle(
        deck, s, [&](const QString& l) { reports << l; }, folder));
    EXPECT_EQ(deck.faceStyle, 0);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0], qText("Can`t find the file") + QStringLiteral(" ZibCards06A.dll"));
    EXPECT_FALSE(cards.LargePicture(kQueenOfSpades).isNull());

    reports.clear();
    // A back style from a library fails the same way, but it names a different file and resets
    // backStyle instead.
    DeckChoice backs{0, 3, false};
    EXPECT_FALSE(cards.LoadDeckStyle(
        backs, s, [&](const QString& l) { reports << l; }, folder));
    EXPECT_EQ(backs.backStyle, 0);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0], qText("Can`t find the file") + QStringLiteral(" ZibCards06B.dll"));
    EXPECT_FALSE(cards.LargePicture(game::kNoCard).isNull());  // the built-in back
}

TEST(CardImages, TheDealsBackFollowsTheDate) {
    CardImages cards;
    struct Case {
        QDate date;
        DeckChoice deck;
        int back;
    };
    const QDate monday(2024, 1, 1);
    // A default choice takes the back from the date: the Monday used here gives 1, four days later
    // gives 5, five days later 6 and six days later 7. A choice with back style 2 and its flag set
    // gives 7 even on that Monday.
    for (const Case& c :
         {Case{monday, {}, 1}, Case{monday.addDays(4), {}, 5}, Case{monday.addDays(5), {}, 6},
          Case{monday.addDays(6), {}, 7}, Case{monday, {0, 2, true}, 7}}) {
        cards.ChooseCurrentBack(c.deck, QDateTime(c.date, QTime(12, 0)));
        EXPECT_EQ(cards.CurrentBack(), c.back) << c.date.toString().toStdString();
    }
    // A random back style draws from the clock: the same moment gives the same back.
    const QDateTime moment(monday, QTime(9, 30, 15, 123));
    // With back style 9 the result must lie from 1 to 10, and a second call with the same moment
    // must give the same back.
    cards.ChooseCurrentBack({0, 9, false}, moment);
    const int first = cards.CurrentBack();
    EXPECT_GE(first, 1);
    EXPECT_LE(first, 10);
    cards.ChooseCurrentBack({0, 9, false}, moment);
    EXPECT_EQ(cards.CurrentBack(), first);
}

TEST(ScaledPicture, RoundedCornersAndUnchangedSize) {
    QImage card(146, 198, QImage::Format_ARGB32);
    card.fill(Qt::white);
    // Height comes before width, so 125, 92 gives a 92 by 125 image. Rounding makes the corner
    // pixels fully transparent, while the middle of the top edge and the centre stay opaque.
    const QImage scaled = ScaledPicture(card, true, 125, 92, 10);
    ASSERT_EQ(scaled.size(), QSize(92, 125));
    EXPECT_EQ(qAlpha(scaled.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(scaled.pixel(91, 124)), 0);
    EXPECT_EQ(qAlpha(scaled.pixel(46, 0)), 255);
    EXPECT_EQ(qAlpha(scaled.pixel(46, 62)), 255);
    // Asked for the picture's own 146 by 198 size, ScaledPicture returns it unchanged; with
    // rounding off, even the corner stays opaque.
    EXPECT_EQ(ScaledPicture(card, true, 198, 146, 16), card);
    EXPECT_EQ(qAlpha(ScaledPicture(card, false, 125, 92, 10).pixel(0, 0)), 255);
}

TEST(StockDrawing, PileHeightsTrumpAndEmptyPlate) {
    Table t(1);
    widgets::TImage koloda;
    koloda.Place(QRect(610, 128, 100, 170));
    const game::CardCode trump = game::MakeCard(game::Rank::Ace, game::Suit::Hearts);
    // drawn compares a pixel of the stock's picture with the background at the same window spot,
    // found by adding the widget's position.
    auto drawn = [&](QPoint at) {
        const QPoint client = at + koloda.pos();
        return koloda.Picture().pixel(at) != t.background.Picture().pixel(client);
    };
    // Six backs reach up to y 30; one back starts at y 45.
    DrawStock(koloda, t.paint, trump, game::Suit::Hearts, 17);
    EXPECT_TRUE(drawn({48, 32}));
    EXPECT_TRUE(drawn({40, 150}));  // the trump card under the pile
    // A later position leaves a lower pile: at 57, y 32 shows the table again and only y 47 is
    // covered.
    DrawStock(koloda, t.paint, trump, game::Suit::Hearts, 57);
    EXPECT_FALSE(drawn({48, 32}));
    EXPECT_TRUE(drawn({48, 47}));
    // One card left: only the trump card.
    DrawStock(koloda, t.paint, trump, game::Suit::Hearts, 64);
    EXPECT_FALSE(drawn({48, 47}));
    EXPECT_TRUE(drawn({40, 150}));
    // The empty stock: its plate; position 100 clears everything.
    DrawStock(koloda, t.paint, trump, game::Suit::Hearts, 65);
    EXPECT_TRUE(drawn({50, 60}));
    EXPECT_FALSE(drawn({40, 150}));
    DrawStock(koloda, t.paint, trump, game::Suit::Hearts, 100);
    EXPECT_FALSE(drawn({50, 60}));
    EXPECT_FALSE(drawn({30, 10}));
}

TEST(ScoreBoardDrawing, MarkersLeaveOrClearAField) {
    Table t(1);
    widgets::TImage board;
    board.Place(QRect(23, 115, 155, 95));
    // fuchsia counts pixels with strong red and blue and little green in the board's area from x
    // 15 to 139 and y 15 to 45, as the measure of marker drawing on the board.
    auto fuchsia = [&] {
        int n = 0;
        for (int x = 15; x < 140; ++x) {
            for (int y = 15; y < 46; ++y) {
                const QColor c = board.Picture().pixelColor(x, y);
                n += c.red() > 200 && c.blue() > 200 && c.green() < 60 ? 1 : 0;
            }
        }
        return n;
    };
    game::ScoreBoard full;
    full.full = true;
    full.mark = game::HandMark::Show;
    full.top = 35;
    full.middle = 0;
    full.right = game::kFieldCleared;
    DrawScoreBoard(board, t.paint, 1, full, false);
    const int written = fuchsia();
    EXPECT_GT(written, 0);
    game::ScoreBoard leave;
    // A top field of kFieldUnchanged must redraw without erasing anything, so the count stays what
    // the full board wrote.
    leave.top = game::kFieldUnchanged;
    DrawScoreBoard(board, t.paint, 1, leave, false);
    EXPECT_EQ(fuchsia(), written);
    game::ScoreBoard clear;
    // A cleared top field removes every counted pixel, so nothing the full board wrote survives in
    // this area.
    clear.top = game::kFieldCleared;
    DrawScoreBoard(board, t.paint, 1, clear, false);
    EXPECT_EQ(fuchsia(), 0);
}

TEST(NamePlateDrawing, PlateTextAndClearing) {
    Table t(1);
    widgets::TImage plate;
    plate.Place(QRect(300, 355, 160, 20));
    DrawNamePlate(plate, t.paint, QStringLiteral("Player"), 'y');
    int white = 0;
    for (int x = 0; x < 160; ++x) {
        for (int y = 0; y < 20; ++y) {
            white += plate.Picture().pixelColor(x, y).lightness() > 240 ? 1 : 0;
        }
    }
    EXPECT_GT(white, 10);
    DrawNamePlate(plate, t.paint, QString(), 'y');
    // With no name only the table remains: plate pixel (80, 10) plus the plate's origin (300, 355)
    // is background pixel (380, 365).
    EXPECT_EQ(plate.Picture().pixel(80, 10), t.background.Picture().pixel(380, 365));
    EXPECT_EQ(PlatePicture('o'), QStringLiteral("SPFiolet"));
    EXPECT_TRUE(PlatePicture('x').isEmpty());
}

TEST(Sprite, SmallMasksKeepTheCornersTransparent) {
    Table t(1);
    // Asked for 76 by 102 at window size 1, the sprite takes the small class and the 71 by 96 size
    // the cards have there.
    const TSprite s(5, 6, 76, 102, kQueenOfSpades, t.cards);
    ASSERT_TRUE(s.SmallClass);
    EXPECT_EQ(s.FWidth, 71);
    EXPECT_EQ(s.FHeight, 96);
    EXPECT_EQ(s.FAndImage.pixel(0, 0), QColor(Qt::white).rgb());  // table shows through
    EXPECT_TRUE(IsBlack(s.FAndImage.pixel(35, 48)));              // the card covers it
    // x 70 and y 95 are the last column and row of the 71 by 96 card, so these are its four corner
    // pixels.
    for (QPoint corner : {QPoint(0, 0), QPoint(70, 0), QPoint(0, 95), QPoint(70, 95)}) {
        EXPECT_TRUE(IsBlack(s.FOrImage.pixel(corner)));
    }
    // A code that names no card leaves the sprite without a picture, while the back code gives it
    // one.
    const TSprite none(0, 0, 71, 96, game::CardCode{'N', 'o'}, t.cards);
    EXPECT_FALSE(none.HasPicture);
    const TSprite back(0, 0, 71, 96, kBackCode, t.cards);
    EXPECT_TRUE(back.HasPicture);
}

}  // namespace
}  // namespace falbrin::table
