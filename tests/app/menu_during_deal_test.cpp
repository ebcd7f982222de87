// The hidden menu screen while a deal is on, in the real main window offscreen: its animations
// and its tick stand still and its pictures are dropped, and everything comes back on the way
// to the menu; the main timer leaves an unchanged name plate alone; a card in flight is drawn
// over the window's snapshot without a second copy of the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QMovie>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "common/qt_text.h"

#include "testing/program_folder.h"
#include "testing/table_driver.h"

namespace falbrin {
namespace {

using table::TableArea;

// A window of a size on a fresh program folder, past its intro.
struct Window {
    explicit Window(int windowSize)
        : form([windowSize] { return test::QuietSettings(windowSize); }, folder.Path()),
          driver(form, 5) {
        form.SetConfirmation([](const QString&) { return true; });
        form.show();
        driver.EndIntro();
    }

    // Plays until the human is to play a card.
    void PlayToOwnMove() {
        const game::DealState& s = form.Flow().deal();
        for (int step = 0;
             step < 200 && !(s.PlayStarted == 2 && s.TurnState == game::TurnState::OwnMove);
             ++step) {
            driver.Step();
        }
        ASSERT_EQ(s.TurnState, game::TurnState::OwnMove);
    }

    test::FreshProgramFolder folder;
    TForm1 form;
    test::TableDriver driver;
};

constexpr int kTicks = 7;  // more than the six flame phases

// The menu's pictures that ShowMenuScreen draws anew.
std::vector<const widgets::TImage*> MenuPictures(const app::MenuScreen& m) {
    std::vector<const widgets::TImage*> pictures{
        m.ImCaption, m.ImElite, m.ImTitle, m.ImageSvLeft, m.ImageSvRight, m.ImClock1, m.ImClock2};
    pictures.insert(pictures.end(), m.Flames.begin(), m.Flames.end());
    pictures.insert(pictures.end(), m.SideIcons.begin(), m.SideIcons.end());
    return pictures;
}

// Answers the question that the next modal box asks with a key, noting its default button.
void AnswerNextQuestion(int key, QString& default_caption) {
    QTimer::singleShot(0, [key, &default_caption] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        default_caption = box->defaultButton() != nullptr ? box->defaultButton()->text() : "";
        QTest::keyClick(box, static_cast<Qt::Key>(key));
    });
}

// Yes to either question leaves the game and removes an abandoning member, so Enter and Escape
// must keep the game: "Exit to menu" and closing the window both ask with No as the default.
TEST(MenuDuringDeal, LeavingAGameAsksWithNoAsTheDefault) {
    for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
        Window w(1);
        w.driver.StartGame();
        w.PlayToOwnMove();
        w.form.SetConfirmation({});
        QString default_caption;
        AnswerNextQuestion(key, default_caption);
        w.form.QuitClick();
        EXPECT_EQ(default_caption, qText("No"));
        EXPECT_FALSE(w.form.MenuShown()) << key;
        EXPECT_TRUE(w.form.Flow().deal().DealActive) << key;

        default_caption.clear();
        AnswerNextQuestion(key, default_caption);
        EXPECT_FALSE(w.form.close()) << key;
        EXPECT_EQ(default_caption, qText("No"));
        EXPECT_TRUE(w.form.isVisible()) << key;
        EXPECT_TRUE(w.form.Flow().deal().DealActive) << key;
        w.form.SetConfirmation([](const QString&) { return true; });
    }
}

TEST(MenuDuringDeal, AnimationsAndTickStandStillAndComeBackWithTheMenu) {
    Window w(5);  // the clocks are on the menu at this size
    app::MenuScreen& m = w.form.Menu();
    ASSERT_TRUE(w.form.MenuShown());
    EXPECT_EQ(m.RxGIFAn1->Movie().state(), QMovie::Running);
    EXPECT_EQ(m.RxGIFAn2->Movie().state(), QMovie::Running);
    EXPECT_TRUE(m.ImClock1->isVisible());
    const QImage title = m.ImTitle->Picture().copy();
    const QImage caption = m.ImCaption->Picture().copy();

    w.driver.StartGame();
    ASSERT_TRUE(w.form.DealActive());
    ASSERT_FALSE(w.form.MenuShown());
    // The animations are stopped, not merely hidden.
    EXPECT_EQ(m.RxGIFAn1->Movie().state(), QMovie::NotRunning);
    EXPECT_EQ(m.RxGIFAn2->Movie().state(), QMovie::NotRunning);
    // The main timer's ticks leave the flames and the clocks alone.
    const int phase = m.FlamePhase();
    for (int t = 0; t < kTicks; ++t) {
        w.form.Timer1Timer();
    }
    EXPECT_EQ(m.FlamePhase(), phase);
    // The pictures are gone while the deal is on.
    for (const widgets::TImage* picture : MenuPictures(m)) {
        EXPECT_TRUE(picture->Picture().isNull()) << picture->geometry().x();
    }

    // Back on the menu: the animations run, the tick turns the flames, the pictures are there
    // again as they were.
    w.form.QuitClick();
    ASSERT_TRUE(w.form.MenuShown());
    EXPECT_EQ(m.RxGIFAn1->Movie().state(), QMovie::Running);
    EXPECT_EQ(m.RxGIFAn2->Movie().state(), QMovie::Running);
    const int menuPhase = m.FlamePhase();
    w.form.Timer1Timer();
    EXPECT_NE(m.FlamePhase(), menuPhase);
    for (const widgets::TImage* picture : MenuPictures(m)) {
        if (picture->isVisible()) {
            EXPECT_EQ(picture->Picture().size(), picture->size()) << picture->geometry().x();
        }
    }
    EXPECT_EQ(m.ImTitle->Picture(), title);
    EXPECT_EQ(m.ImCaption->Picture(), caption);
}

TEST(MenuDuringDeal, TheTickRedrawsANamePlateOnlyWhenItChanged) {
    Window w(1);
    w.driver.StartGame();
    w.PlayToOwnMove();
    widgets::TImage& plate = *w.form.View().Area(TableArea::Say1);
    w.form.Timer1Timer();
    const QImage named = plate.Picture().copy();
    const qint64 key = plate.Picture().cacheKey();
    // Waiting for the human: the plate is left as it is.
    for (int t = 0; t < kTicks; ++t) {
        w.form.Timer1Timer();
    }
    EXPECT_EQ(plate.Picture().cacheKey(), key);
    // Another text on the plate, then the tick: the name again.
    w.form.View().DrawNamePlate(1, {}, "Somebody else", 'b');
    EXPECT_NE(plate.Picture(), named);
    w.form.Timer1Timer();
    EXPECT_EQ(plate.Picture(), named);
    // Something drawn on the plate behind its back is painted over on the next tick too.
    plate.Picture().fill(Qt::red);
    w.form.Timer1Timer();
    EXPECT_EQ(plate.Picture(), named);
}

// At the small card size the card goes through its masks; above it over its tile.
class FlightPicture : public ::testing::TestWithParam<int> {};

TEST_P(FlightPicture, TheCardIsOverTheSnapshotOnlyWhereItIs) {
    Window w(GetParam());
    table::CardAnimation& flight = w.form.View().Flight();
    int checked = 0;
    flight.SetPassObserver([&](const QRect& sprite) {
        if (checked >= 3) {
            return;
        }
        ++checked;
        const QImage frame = flight.Frame();
        // A repaint during the flight shows the snapshot, without the card.
        const QImage snapshot = flight.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(frame.size(), snapshot.size());
        const QRect card = sprite.intersected(frame.rect());
        int differing = 0;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                if (frame.pixel(x, y) != snapshot.pixel(x, y)) {
                    ASSERT_TRUE(card.contains(x, y)) << x << "," << y;
                    ++differing;
                }
            }
        }
        // The card covers most of its rectangle.
        EXPECT_GT(differing, card.width() * card.height() / 2);
        // What the pass put on the window is that picture.
        const QImage window = w.form.screen()
                                  ->grabWindow(w.form.winId())
                                  .toImage()
                                  .convertToFormat(QImage::Format_RGB32);
        ASSERT_TRUE(window.rect().contains(card));
        EXPECT_EQ(window.copy(card), frame.copy(card));
    });
    // Cards fly as the human and the computer play.
    w.driver.StartGame();
    w.PlayToOwnMove();
    w.driver.Step();
    EXPECT_EQ(checked, 3);
    EXPECT_FALSE(flight.SnapshotHeld());
    EXPECT_TRUE(flight.Frame().isNull());
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, FlightPicture, ::testing::Values(1, 5));

}  // namespace
}  // namespace falbrin
