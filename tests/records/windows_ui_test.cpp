/*
 * Opens the program's smaller windows under a test host and checks what they show and do. It
 * checks the look each window takes with and without the graphics library, the notice's width and
 * link, and the about window's links. It also checks the opening sounds, the speed slider, the
 * top-ten list read from a profile file, and the end-of-game window's sound, medal, coins and
 * animation. The fixture starts one application for the suite and, before each test, sets English,
 * registers built-in resources and writes a club profile into a temporary folder. The host records
 * the links it is asked to open, the notices and the sounds, and tests check those lists.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <functional>
#include <memory>

#include "common/cp1251.h"
#include "common/qt_colour.h"
#include "common/resource_library.h"
#include "common/word_table.h"
#include "records/club.h"
#include "tests/records/profile_fixture.h"
#include "tests/widgets/design_test_host.h"
#include "windows/about/about_window.h"
#include "windows/club/end_game_window.h"
#include "windows/club/top_ten_window.h"
#include "windows/online/passport_window.h"
#include "windows/options/speed_window.h"
#include "windows/shared/notice_window.h"

namespace falbrin::records {
namespace {

using widgets::Look;
using widgets::TestHost;

class WindowsUi : public ::testing::Test {
  protected:
    // One application serves every test of the suite, since Qt allows only one per process.
    static void SetUpTestSuite() { widgets::StartTestApplication("test_records_windows_ui"); }
    void SetUp() override {
        SetLanguageIndex(kEnglish);
        RegisterBuiltinResources();
        // The path lies in temp_, which is removed with the fixture, so each test writes a profile
        // of its own.
        profile_ = (temp_.path() + QStringLiteral("/Falbrin.clb")).toStdString();
        ProfileFile file = ClubOf({}, {2450, 1980, 1735, 1210, 990});
        // The top-ten line at place 2 gets a Cyrillic name in CP1251 bytes. The top-ten test
        // expects that name decoded, with score 1980, in its second row.
        file.topTen(2) = FormatTopTenLine(ToCp1251("Борис"), 1980);
        WriteAll(file);
    }
    // ASSERT_TRUE needs a function returning void, hence this helper.
    void WriteAll(ProfileFile& file) { ASSERT_TRUE(WriteProfile(profile_, file).written); }

    static void Show(widgets::TDesignedForm& form) {
        form.show();
        QApplication::processEvents();
    }
    static void SetLook(TestHost& host, Look look) {
        // The purple look sets the purple flag and design 1; every other look is stored as its own
        // enum value.
        host.settings().auxDesignPurple = look == Look::Purple;
        host.settings().auxDesign = look == Look::Purple ? 1 : static_cast<int>(look);
    }
    static void Click(QWidget* widget) {
        // Press and release come at the same point inside the widget, the release with no button
        // held. sendEvent delivers both before Click returns.
        const QPointF at(2, 2);
        QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }

    QTemporaryDir temp_;
    std::filesystem::path profile_;
};

// Every window opens in every look, with the graphics library beside the program and without it.
TEST_F(WindowsUi, EveryWindowOpensInEveryLookWithAndWithoutTheLibrary) {
    using Factory = std::function<std::unique_ptr<widgets::TDesignedForm>(TestHost&)>;
    // The top-ten factory captures this to reach profile_.
    const std::vector<std::pair<const char*, Factory>> windows{
        {"notice", [](TestHost& h) { return std::make_unique<TFormNotice>(h, "Hello"); }},
        {"about", [](TestHost& h) { return std::make_unique<TFormAbout>(h); }},
        {"speed", [](TestHost& h) { return std::make_unique<TFormSpeed>(h); }},
        {"passport", [](TestHost& h) { return std::make_unique<TFormServerInfo>(h); }},
        {"top ten",
         [this](TestHost& h) { return std::make_unique<TFormTopTen>(h, profile_, false); }},
        {"end of game",
         [](TestHost& h) {
             return std::make_unique<TFormEndGame>(h, SeriesEnd{1, 2450, 0}, false);
         }},
    };
    for (const auto& [name, make] : windows) {
        for (bool library : {true, false}) {
            // That makes 6 windows times 2 library cases times 4 looks: 48 windows, opened one
            // after another.
            for (Look look : {Look::Purple, Look::Concise, Look::Aristocratic, Look::RedRibbons}) {
                SCOPED_TRACE(testing::Message()
                             << name << " library " << library << " look " << int(look));
                // The folder lives for one round and gives the host a folder without the library.
                QTemporaryDir empty;
                TestHost host(library ? widgets::LibraryFolder() : widgets::EmptyFolder(empty));
                SetLook(host, look);
                // Read after SetLook, so this is the design the host holds for the look under
                // test.
                const int design = host.settings().auxDesign;
                auto window = make(host);
                Show(*window);
                const auto& row = window->Row();
                // A window with a purple set falls back when it is made; one without meets the
                // missing library when it draws a title picture, and tells.
                const bool madeWithout = !library && !row.purple.background.empty();
                // A window that fell back expects the look of the fallback design with purple off;
                // the others expect the look for the settings just made.
                Look expected = madeWithout ? widgets::LookFor(row, false, widgets::kFallbackDesign)
                                            : widgets::LookFor(row, look == Look::Purple, design);
                int notices = 0;
                // Without the library, a window that did not fall back and has bands leaves
                // Concise or Red Ribbons for Aristocratic when it draws, and shows exactly one
                // notice.
                if (!library && !madeWithout && !widgets::HasNoBands(row) &&
                    (expected == Look::Concise || expected == Look::RedRibbons)) {
                    notices = 1;
                    expected = Look::Aristocratic;
                }
                EXPECT_EQ(window->CurrentLook(), expected);
                // The height follows the geometry of the look the window ended with, not the one
                // asked for.
                EXPECT_EQ(window->height(), widgets::GeometryFor(row, expected).clientHeight);
                EXPECT_EQ(static_cast<int>(host.notices.size()), notices);
                for (auto* button : window->findChildren<widgets::TZibCardsButton*>()) {
                    // Every cards button takes the style of that same look.
                    EXPECT_EQ(button->ColorSB(), widgets::ButtonStyleFor(expected));
                }
                window->close();
            }
        }
    }
}

TEST_F(WindowsUi, NoticeWidthLinesAndLink) {
    TestHost host(widgets::LibraryFolder());
    {
        // The first notice has its own scope, so it is gone before the second one opens.
        TFormNotice notice(host, QStringLiteral("Short"));
        Show(notice);
        // A short text keeps the notice 400 pixels wide with one line shown.
        EXPECT_EQ(notice.width(), 400);
        EXPECT_EQ(notice.windowTitle(), QStringLiteral("Attention"));
        EXPECT_TRUE(notice.Label1->isVisible());
        EXPECT_FALSE(notice.Label2->isVisible());
        EXPECT_FALSE(notice.Label3->isVisible());
    }
    const QString line(60, QLatin1Char('W'));
    TFormNotice notice(host, QStringLiteral("Short"), line, QStringLiteral("www.example.org/x"));
    Show(notice);
    const QFontMetrics metrics(notice.Label2->font());
    // A long second line widens the notice to fit: its advance in the label's font, plus the left
    // margin, plus 50.
    EXPECT_EQ(notice.width(), metrics.horizontalAdvance(line) + kNoticeLeftMargin + 50);
    EXPECT_TRUE(notice.Label2->isVisible());
    EXPECT_GT(notice.Label2->y(), notice.Label1->y());
    EXPECT_GT(notice.Label3->y(), notice.Label2->y());
    Click(notice.Label3);
    ASSERT_EQ(host.opened.size(), 1u);
    EXPECT_EQ(host.opened[0], QUrl(QStringLiteral("http://www.example.org/x")));
    // A notice that carries markup shows it as written.
    TFormNotice markup(host, QStringLiteral("<b>bold</b>"));
    EXPECT_EQ(markup.Label1->textFormat(), Qt::PlainText);
}

TEST_F(WindowsUi, AboutOpensTheSiteAndTellsWhenTheMailProgramCannotOpen) {
    TestHost host(widgets::LibraryFolder());
    TFormAbout about(host);
    Show(about);
    EXPECT_EQ(about.LabelVersion->text(), QStringLiteral("V 5.7f"));
    EXPECT_FALSE(about.Image1Title->pixmap().isNull());
    // The site link opens. Then the host is made to fail, so the mail link's attempt is still
    // recorded but is followed by a notice.
    Click(about.LinkSite);
    host.openSucceeds = false;
    Click(about.LinkMail);
    ASSERT_EQ(host.opened.size(), 2u);
    EXPECT_EQ(host.opened[0], QUrl(QLatin1String(kSiteAddress)));
    EXPECT_EQ(host.opened[1].scheme(), QStringLiteral("mailto"));
    ASSERT_EQ(host.notices.size(), 1u);
    // notices[0][0] is the first line of the first notice.
    EXPECT_EQ(host.notices[0][0], QStringLiteral("Auto method failed."));
    host.openSucceeds = true;
    Click(about.LinkMail);
    // Once opening works again, the mail link adds no further notice.
    EXPECT_EQ(host.notices.size(), 1u);
}

TEST_F(WindowsUi, OpeningCommandsPlayTheOpeningSoundExceptSpeed) {
    TestHost host(widgets::LibraryFolder());
    // Queues a zero-delay timer that closes whatever modal window is active once events run. Each
    // Open call below is preceded by one, so the window it shows is closed and the call returns.
    const auto closeSoon = [] {
        QTimer::singleShot(0, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                modal->close();
            }
        });
    };
    closeSoon();
    OpenAboutWindow(host);
    closeSoon();
    OpenSpeedWindow(host);
    closeSoon();
    OpenTopTenWindow(host, profile_);
    // The about and top-ten windows each play WOpenFo; the speed window plays nothing.
    EXPECT_EQ(host.sounds,
              (std::vector<QString>{QStringLiteral("WOpenFo"), QStringLiteral("WOpenFo")}));
}

TEST_F(WindowsUi, TheSpeedSliderSetsTheSpeedAtOnce) {
    TestHost host(widgets::LibraryFolder());
    host.settings().speed = 2;
    TFormSpeed speed(host);
    Show(speed);
    EXPECT_EQ(speed.windowTitle(), QStringLiteral("Speed"));
    EXPECT_EQ(speed.TrackBar1->value(), 2);
    EXPECT_EQ(speed.TrackBar1->minimum(), 1);
    EXPECT_EQ(speed.TrackBar1->maximum(), 6);
    // Moving the slider stores the speed in the settings at once, while the window stays open.
    speed.TrackBar1->setValue(5);
    EXPECT_EQ(host.settings().speed, 5);
    speed.TrackBar1->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(host.settings().speed, 6);
}

TEST_F(WindowsUi, TopTenShowsTheProfileRowsInTheirColours) {
    TestHost host(widgets::LibraryFolder());
    for (bool network : {false, true}) {
        // The same checks run for the local and network lists; only the heading differs.
        TFormTopTen top(host, profile_, network);
        Show(top);
        EXPECT_EQ(top.LabelHeading->text(), network
                                                ? QStringLiteral("WINDOWS. NET GAMES")
                                                : QStringLiteral("WINDOWS. LOCAL GAMES WITH PC"));
        EXPECT_FALSE(top.ImageClub->pixmap().isNull());
        EXPECT_EQ(top.Places[0]->text(), QStringLiteral("1."));
        EXPECT_EQ(top.Names[1]->text(), QStringLiteral("Борис"));
        EXPECT_EQ(top.Scores[1]->text(), QStringLiteral("1980"));
        EXPECT_EQ(top.Scores[1]->alignment() & Qt::AlignRight, Qt::AlignRight);
        // Of the rows checked, only the row at index 2 shows red; the others are navy, (0, 0,
        // 128).
        EXPECT_EQ(top.Names[2]->palette().color(QPalette::WindowText), QColor(Qt::red));
        EXPECT_EQ(top.Names[3]->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        EXPECT_EQ(top.Places[9]->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        EXPECT_EQ(top.Animation->Movie().state(), QMovie::Running);
    }
}

TEST_F(WindowsUi, EndOfGameSoundMedalZibsAndAnimation) {
    struct Case {
        SeriesEnd end;
        bool account;
        bool gifAnimation;
        const char* sound;
        bool medal;
        bool zibs;
        QMovie::MovieState animation;
    };
    // Places 1 and 7 win a medal, with the best and good sounds. Place 0 with a negative score and
    // place 27 get the bad sound and no medal. Coins and zibs show only in the case with an
    // account and 10 zibs. With GIF animation off, the animation does not run.
    const Case cases[] = {
        {{1, 2450, 0}, false, true, "WFiBest", true, false, QMovie::Running},
        {{7, 800, 0}, false, true, "WFiGood", true, false, QMovie::Running},
        {{0, -20, 0}, false, true, "WFiBads", false, false, QMovie::Running},
        {{3, 1600, 10}, true, true, "WFiGood", true, true, QMovie::Running},
        {{27, 310, 0}, true, false, "WFiBads", false, false, QMovie::NotRunning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end.place);
        TestHost host(widgets::LibraryFolder());
        host.settings().gifAnimation = c.gifAnimation;
        TFormEndGame window(host, c.end, c.account);
        Show(window);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("The completion of game"));
        EXPECT_EQ(host.sounds, std::vector<QString>{QLatin1String(c.sound)});
        EXPECT_EQ(window.ImageMedal->isVisible(), c.medal);
        EXPECT_EQ(!window.ImageMedal->pixmap().isNull(), c.medal);
        EXPECT_EQ(window.LabelZibs->isVisible(), c.zibs);
        EXPECT_EQ(window.ImageCoin1->isVisible(), c.zibs);
        EXPECT_EQ(window.Animation->Movie().state(), c.animation);
        // Even a stopped animation shows a picture.
        EXPECT_FALSE(window.Animation->pixmap().isNull());
        // The labels show the lines of the window's view.
        EXPECT_EQ(window.Lines[2]->text(), QString::fromStdString(window.View().lines[2]));
    }
}

TEST_F(WindowsUi, ATopTenPlacePlaysTheAnimationOnceAndRestsOnItsLastFrame) {
    TestHost host(widgets::LibraryFolder());
    // Place 2, a top-ten place, makes the view play its animation once.
    TFormEndGame window(host, SeriesEnd{2, 1000, 0}, false);
    Show(window);
    const QMovie& movie = window.Animation->Movie();
    ASSERT_GT(movie.frameCount(), 1);
    const auto& view = window.View();
    EXPECT_TRUE(view.playOnce);
    // Waits at most 200 rounds for the movie to leave Running; each round processes events for up
    // to 50 ms and then sleeps 20 ms.
    for (int wait = 0; wait < 200 && movie.state() == QMovie::Running; ++wait) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    // The movie ends paused, not stopped, on its last frame.
    EXPECT_EQ(movie.state(), QMovie::Paused);
    EXPECT_EQ(movie.currentFrameNumber(), movie.frameCount() - 1);
}

}  // namespace
}  // namespace falbrin::records
