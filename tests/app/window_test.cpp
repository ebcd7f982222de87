// The main window with its real table, run offscreen: the intro and the menu, a deal played by
// simulated clicks with the computer answering on the main timer, a whole game back to the menu,
// the hidden keys, the popup menu and the confirmations of leaving, and the table at the largest
// window size.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QSignalSpy>

#include "common/program_folder.h"
#include "common/qt_text.h"
#include "records/settings_file.h"
#include "table/table_layout.h"
#include "testing/program_folder.h"
#include "testing/table_driver.h"

namespace falbrin {
namespace {

using game::TurnState;
using table::TableArea;
using test::QuietSettings;

constexpr int kWaitMs = 5000;

// The pack in its own order but for one swap: player 1 holds seven sevens and the ace of
// spades, player 2 the eight eights, and a seven of spades is the trump card (so that nobody
// can exchange it).
game::Pile<game::kCardsInPack> OrderedPack() {
    game::Pile<game::kCardsInPack> pack;
    for (int n = 1; n <= game::kCardsInPack; ++n) {
        pack[n] = game::PackCard(n);
    }
    std::swap(pack[8], pack[game::kTrumpCardNumber]);
    return pack;
}

// A window past its intro, on the menu, with notices and confirmations answered here.
struct Window {
    explicit Window(Settings settings = QuietSettings())
        : form([settings] { return settings; }, folder.Path()), driver(form, 7) {
        form.SetNotice([this](const QString& text) { notices << text; });
        form.SetConfirmation([this](const QString& text) {
            questions << text;
            return answer;
        });
        form.show();
        driver.EndIntro();
    }
    const game::DealState& deal() { return form.Flow().deal(); }
    // Runs the event loop until the condition holds (the main timer lets the computer move).
    bool WaitFor(const std::function<bool()>& condition) {
        return QTest::qWaitFor(condition, kWaitMs);
    }
    // The colour of a table area's pixel, and of the background behind it.
    QRgb AreaPixel(TableArea area, QPoint at) {
        return form.View().Area(area)->Picture().pixel(at);
    }
    QRgb BackgroundPixel(TableArea area, QPoint at) {
        return form.Background().Picture().pixel(form.View().Area(area)->pos() + at);
    }
    bool ShowsCardAt(TableArea area, QPoint at) {
        return AreaPixel(area, at) != BackgroundPixel(area, at);
    }

    test::FreshProgramFolder folder;
    TForm1 form;
    test::TableDriver driver;
    QStringList notices;
    QStringList questions;
    bool answer = true;
};

TEST(MainWindow, IntroRunsOnTheMainTimerUntilAKey) {
    test::FreshProgramFolder folder;
    TForm1 form([] { return QuietSettings(); }, folder.Path());
    form.show();
    QSignalSpy shown(&form, &TForm1::IntroShown);
    ASSERT_TRUE(shown.wait(kWaitMs));
    ASSERT_NE(form.Intro(), nullptr);
    // The outer bevel frame's silver panel; the travelling pictures have started to move.
    EXPECT_EQ(form.Intro()->Picture().pixelColor(140, 300), QColor(192, 192, 192));
    EXPECT_EQ(form.Intro()->PicturePlaces()[0], (Point{155 + form.Intro()->Frames(), 68}));
    EXPECT_TRUE(form.IntroRunning());
    EXPECT_FALSE(form.MenuShown());
    // Radio and chat wait for the end of the intro; the game items for a game.
    const QList<QAction*> items = form.PopupMenu1().actions();
    auto enabled = [&](const QString& caption) {
        for (QAction* a : items) {
            if (a->text() == caption) {
                return a->isEnabled();
            }
        }
        ADD_FAILURE() << caption.toStdString() << " is not in the menu";
        return false;
    };
    EXPECT_FALSE(enabled(qText("Radio")));
    EXPECT_FALSE(enabled(qText("Exit to menu")));
    EXPECT_FALSE(enabled(qText("General score")));
    EXPECT_FALSE(enabled(qText("To change a name")));
    test::TableDriver driver(form, 1);
    driver.EndIntro();
    EXPECT_FALSE(form.IntroRunning());
    EXPECT_TRUE(form.MenuShown());
    EXPECT_EQ(form.Intro(), nullptr);
    EXPECT_TRUE(enabled(qText("Radio")));
    EXPECT_TRUE(enabled(qText("Chat")));
    EXPECT_TRUE(form.Menu().ClubButtons[5]->isVisible());
    EXPECT_EQ(form.size(), QSize(760, 500));
}

TEST(MainWindow, AScriptedTrickPlayedByClicks) {
    Window w;
    w.form.Flow().SetNextPack(OrderedPack());
    int flightPasses = 0;
    w.form.View().Flight().SetPassObserver([&](const QRect&) { ++flightPasses; });
    w.driver.StartGame();
    const game::DealState& s = w.deal();
    ASSERT_TRUE(s.DealActive);
    EXPECT_FALSE(w.form.MenuShown());
    EXPECT_FALSE(w.form.Menu().ClubButtons[5]->isVisible());
    // The deal is shown: hands, the trump card under the stock, the buttons of a new deal.
    EXPECT_EQ(s.PlayStarted, 1);
    EXPECT_EQ(s.TurnState, TurnState::OpponentToMove);  // game 1, deal 1: player 1 leads
    EXPECT_EQ(w.form.View().Button7()->text(), qText("To Begin"));
    EXPECT_TRUE(w.form.View().Button7()->isEnabled());
    EXPECT_EQ(w.form.View().Button8()->text(), qText("Exit to menu"));
    EXPECT_FALSE(w.form.View().Button8()->isEnabled());
    EXPECT_TRUE(w.ShowsCardAt(TableArea::Koloda, {30, 150}));   // the trump card's face
    EXPECT_TRUE(w.ShowsCardAt(TableArea::Cards2, {10, 50}));    // the human's first card
    EXPECT_FALSE(w.ShowsCardAt(TableArea::Cards2, {418, 50}));  // past the last card
    EXPECT_FALSE(w.form.Timer1().isActive());                   // the computer waits
    // A click before "To Begin" does nothing.
    w.driver.ClickCard(1);
    EXPECT_EQ(s.HandCount[2], 8);
    // "To Begin": the computer leads on the main timer.
    test::TableDriver::Press(w.form.View().Button7());
    EXPECT_EQ(s.PlayStarted, 2);
    EXPECT_TRUE(w.form.Timer1().isActive());
    ASSERT_TRUE(w.WaitFor([&] { return s.TurnState == TurnState::OwnMove; }));
    ASSERT_TRUE(game::IsCard(s.TrickCards[1]));
    EXPECT_EQ(s.HandCount[1], 7);
    const Point led = table::TrickPosition(w.form.CurrentScaling(), 1, 0);
    EXPECT_TRUE(w.ShowsCardAt(TableArea::Stol, {led.x + 35, led.y + 48}));
    // The human answers with the eight of the led suit by a click on it.
    const game::CardCode eight = game::MakeCard(game::Rank::Eight, s.LedSuit);
    const int position = game::PositionOf(s.HandCards[2], eight);
    ASSERT_NE(position, 0);
    const int winner = game::AnswerWins(s.TrickCards[1], eight, s.TrumpSuit) ? 2 : 1;
    flightPasses = 0;
    w.driver.ClickCard(position);
    EXPECT_GT(flightPasses, 50);  // the card flew pixel by pixel before the call returned
    EXPECT_EQ(s.TurnState, TurnState::TrickComplete);
    EXPECT_EQ(s.TrickCards[2], eight);
    EXPECT_EQ(s.TrickLeader, winner);
    const Point answer = table::TrickPosition(w.form.CurrentScaling(), 2, 0);
    EXPECT_TRUE(w.ShowsCardAt(TableArea::Stol, {answer.x + 35, answer.y + 48}));
    EXPECT_EQ(w.form.View().Button7()->text(), qText("Ok"));
    ASSERT_TRUE(w.form.View().Button7()->isEnabled());
    // "Ok" collects: both draw, the winner first; the trick area is empty again.
    test::TableDriver::Press(w.form.View().Button7());
    EXPECT_EQ(static_cast<int>(s.TurnState), winner);
    EXPECT_EQ(s.TrickNumber, 2);
    EXPECT_EQ(s.StockNext, 19);
    EXPECT_EQ(s.HandCount[1], 8);
    EXPECT_EQ(s.HandCount[2], 8);
    EXPECT_TRUE(game::HoldsCard(s.HandCards[winner], game::PackCard(17)));
    EXPECT_FALSE(w.ShowsCardAt(TableArea::Stol, {led.x + 35, led.y + 48}));
    EXPECT_FALSE(w.ShowsCardAt(TableArea::Stol, {answer.x + 35, answer.y + 48}));
}

TEST(MainWindow, AWholeGameBackToTheMenu) {
    Settings settings = QuietSettings();
    settings.flyingCards = false;
    settings.shortGame = true;
    Window w(settings);
    w.driver.StartGame();
    bool resultShown = false;
    bool dumpChecked = false;
    QFile::remove(w.form.HandDumpFile());
    for (int step = 0; step < 20000 && w.driver.Step(); ++step) {
        const game::DealState& s = w.deal();
        // F12 before the stock ran out: the two prefixes alone.
        if (s.DealNumber == 1 && s.TrickNumber == 2 && !QFile::exists(w.form.HandDumpFile())) {
            w.form.FormKeyUp(Qt::Key_F12);
            QFile dump(w.form.HandDumpFile());
            ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
            EXPECT_EQ(dump.readAll(), QByteArray("Co: \r\nMe: \r\n"));
        }
        // F12 after a trick collected with an empty stock: both hands, 16 characters each.
        if (!dumpChecked && s.StockNext == 65 && s.TrickNumber == 26 && s.TrickSlotNext == 1) {
            dumpChecked = true;
            w.form.FormKeyUp(Qt::Key_F12);
            QFile dump(w.form.HandDumpFile());
            ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
            const QList<QByteArray> lines = dump.readAll().split('\n');
            ASSERT_GE(lines.size(), 2);
            EXPECT_EQ(lines[0].size(), 4 + 16 + 1);
            EXPECT_TRUE(lines[0].startsWith("Co: "));
            EXPECT_TRUE(lines[1].startsWith("Me: "));
            EXPECT_EQ(lines[1].size(), 4 + 16 + 1);
        }
        if (s.finalResultHighlight && !resultShown) {
            resultShown = true;
            EXPECT_EQ(s.GameScore[2], -s.GameScore[1]);
            EXPECT_FALSE(w.form.View().Button7()->isEnabled());
            EXPECT_TRUE(w.form.View().Button8()->isEnabled());
            // The result in red on the top field of both boards.
            const QImage& board = w.form.View().Area(TableArea::Tab2)->Picture();
            bool red = false;
            for (int x = 20; x < 135 && !red; ++x) {
                for (int y = 18; y < 44 && !red; ++y) {
                    const QColor c = board.pixelColor(x, y);
                    red = c.red() > 200 && c.green() < 60 && c.blue() < 60;
                }
            }
            EXPECT_EQ(red, s.GameScore[2] != 0);
        }
    }
    QFile::remove(w.form.HandDumpFile());
    EXPECT_TRUE(resultShown);
    EXPECT_TRUE(dumpChecked);
    EXPECT_TRUE(w.form.MenuShown());
    EXPECT_FALSE(w.form.DealActive());
    EXPECT_FALSE(w.form.View().Area(TableArea::Cards2)->isVisible());
    EXPECT_FALSE(w.form.View().Button7()->isVisible());
    EXPECT_TRUE(w.form.Menu().ClubButtons[5]->isVisible());
    EXPECT_EQ(w.form.windowTitle(), qText("Falbrin"));
}

TEST(MainWindow, LeavingAGameAsksFirst) {
    Window w;
    // The intro and the menu close without a question.
    {
        Window idle;
        QCloseEvent close;
        QApplication::sendEvent(&idle.form, &close);
        EXPECT_TRUE(close.isAccepted());
        EXPECT_TRUE(idle.questions.isEmpty());
    }
    w.driver.StartGame();
    // "Exit to menu" of the popup menu, answered No: the deal goes on.
    w.answer = false;
    w.form.QuitClick();
    ASSERT_EQ(w.questions.size(), 1);
    EXPECT_EQ(w.questions[0], qText("You want to leave in the main menu?") +
                                  QStringLiteral("\n\r") +
                                  qText("All datas for want of it will be lost!"));
    EXPECT_TRUE(w.form.DealActive());
    // Closing the window during a deal, answered No: the window stays.
    QCloseEvent close;
    QApplication::sendEvent(&w.form, &close);
    EXPECT_FALSE(close.isAccepted());
    ASSERT_EQ(w.questions.size(), 2);
    EXPECT_EQ(w.questions[1], qText("You want to leave from game?") + QLatin1Char(' ') +
                                  qText("All datas for want of it will be lost!"));
    // Yes: back on the menu, the table hidden.
    w.answer = true;
    w.form.QuitClick();
    EXPECT_FALSE(w.form.DealActive());
    EXPECT_TRUE(w.form.MenuShown());
    EXPECT_FALSE(w.form.View().Area(TableArea::Stol)->isVisible());
    EXPECT_TRUE(w.form.Menu().ClubButtons[5]->isVisible());
    // On the menu "Exit to menu" asks nothing.
    w.form.QuitClick();
    EXPECT_EQ(w.questions.size(), 3);
}

TEST(MainWindow, ForecastKeyOnTheMainButtonAndPlaceholders) {
    Window w;
    w.driver.StartGame();
    w.form.View().Button7()->setFocus();
    QTest::keyClick(w.form.View().Button7(), Qt::Key_F10);
    EXPECT_TRUE(w.deal().ForecastMode);
    EXPECT_EQ(w.form.windowTitle(),
              qText("Falbrin") + QLatin1Char(' ') + qText("Forecast") + QStringLiteral("..."));
    QTest::keyClick(w.form.View().Button7(), Qt::Key_F10);
    EXPECT_FALSE(w.deal().ForecastMode);
    EXPECT_EQ(w.form.windowTitle(), qText("Falbrin"));
    // "Radio" without the radio library beside the program says what is missing.
    for (QAction* a : w.form.PopupMenu1().actions()) {
        if (a->text() == qText("Radio")) {
            a->trigger();
        }
    }
    ASSERT_EQ(w.notices.size(), 1);
    EXPECT_EQ(w.notices[0], QStringLiteral("Can`t find ZibRadio.rad + ZibRadio02.dll"));
}

TEST(MainWindow, CursorShowsWhichCardsMayBePlayed) {
    Settings settings = QuietSettings();
    settings.ownCursor = false;  // the system's cursors, told apart by their shapes
    Window w(settings);
    w.form.Flow().SetNextPack(OrderedPack());
    w.driver.StartGame();
    widgets::TImage* hand = w.form.View().Area(TableArea::Cards2);
    QTest::mouseMove(hand, w.driver.CardPoint(1));
    w.form.ImageCards2MouseMove(w.driver.CardPoint(1));
    EXPECT_EQ(hand->cursor().shape(), Qt::ArrowCursor);  // before "To Begin"
    test::TableDriver::Press(w.form.View().Button7());
    ASSERT_TRUE(w.WaitFor([&] { return w.deal().TurnState == TurnState::OwnMove; }));
    w.form.ImageCards2MouseMove(w.driver.CardPoint(1));
    EXPECT_EQ(hand->cursor().shape(), Qt::PointingHandCursor);
    w.form.ImageCards2MouseMove({hand->width() - 1, 10});  // right of the last card
    EXPECT_EQ(hand->cursor().shape(), Qt::ArrowCursor);
}

TEST(MainWindow, LargestWindowPlacesTheTableByTheDesign) {
    Window w(QuietSettings(5));
    EXPECT_EQ(w.form.size(), QSize(1520, 1000));
    w.driver.StartGame();
    const table::Scaling& s = w.form.CurrentScaling();
    EXPECT_EQ(s.scale, 2.0);
    EXPECT_EQ(w.form.Cards().Size().width, 146);
    EXPECT_EQ(w.form.Cards().Size().height, 198);
    for (TableArea a : {TableArea::Cards1, TableArea::Cards2, TableArea::Tab1, TableArea::Say2,
                        TableArea::Koloda, TableArea::Stol, TableArea::Kon}) {
        const Rect r = table::PlaceArea(s, a, 198);
        EXPECT_EQ(w.form.View().Area(a)->geometry(), QRect(r.left, r.top, r.width(), r.height()))
            << static_cast<int>(a);
    }
    EXPECT_EQ(w.form.View().Button7()->geometry(), QRect(1140, 600, 360, 60));
    EXPECT_TRUE(w.ShowsCardAt(TableArea::Cards2, {20, 100}));
}

TEST(MainWindow, ReadsAndWritesTheSettingsFile) {
    // The settings file beside the program chooses the window size; closing writes it back.
    test::FreshProgramFolder folder;
    const QString file = folder.File(QStringLiteral("Falbrin.ini"));
    Settings stored = QuietSettings(3);
    ASSERT_TRUE(records::SaveSettings(file.toStdString(), stored).written);
    {
        TForm1 form({}, folder.Path());
        form.show();
        test::TableDriver(form, 1).EndIntro();
        EXPECT_EQ(form.size(), QSize(990, 650));
        EXPECT_EQ(form.CurrentSettings().windowSize, 3);
        EXPECT_FALSE(form.CurrentSettings().soundOn);
        EXPECT_TRUE(form.close());
    }
    EXPECT_EQ(records::LoadSettings(file.toStdString()), stored);
}

}  // namespace
}  // namespace falbrin
