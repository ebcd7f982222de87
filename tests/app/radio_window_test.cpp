// The radio and the music player in the real main window (offscreen) against the companion
// service on loopback: the radio picture switches the service's station on, the station plays on
// from the menu into a deal and back, and a radio left on starts again at the next start (the
// background music making way); the music player's pictures show on the menu and play. Without
// the service the menu comes up at once, the radio shows that it cannot be used and nothing hangs.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "app/form1.h"
#include "app/form1_radio.h"
#include "app/menu_screen.h"
#include "client/service_client.h"
#include "testing/program_folder.h"
#include "testing/table_driver.h"
#include "tests/service/service_process.h"
#include "tests/widgets/design_test_host.h"
#include "windows/radio/radio_window.h"

namespace falbrin {
namespace {

constexpr int kWaitMs = 15000;

std::string Base(int port) {
    return "http://127.0.0.1:" + std::to_string(port);
}

// A program folder "Falbrin" with the fresh data files inside a folder that holds the radio
// library, as the program lies beside its libraries; the radio's files go to that folder.
struct ProgramLayout {
    ProgramLayout() {
        QDir(root.path()).mkpath(QStringLiteral("Falbrin"));
        for (const char* name : {"Falbrin.clb", "Falbrin.net", "Falbrin.sta"}) {
            QFile::copy(fresh.File(QLatin1String(name)), Program() + QLatin1String(name));
        }
        QFile::link(QStringLiteral(FALBRIN_LIBRARY_DIR "/ZibRadio02.dll"),
                    root.path() + QStringLiteral("/ZibRadio02.dll"));
    }
    QString Program() const { return root.path() + QStringLiteral("/Falbrin/"); }
    QString Shared(const char* name) const { return root.path() + QLatin1Char('/') + name; }

    test::FreshProgramFolder fresh;
    QTemporaryDir root;
};

struct ProgramWindow {
    // soundOutput: whether the radio finds a sound output (the streams of these tests run their
    // clocks without one, silently).
    ProgramWindow(const ProgramLayout& layout, int port, bool musicOn = false,
                  bool soundOutput = true)
        : form(
              [musicOn] {
                  Settings s = test::QuietSettings();
                  s.musicOn = musicOn;
                  return s;
              },
              layout.Program()),
          driver(form, 5) {
        qputenv("FALBRIN_SERVICE", QByteArray::fromStdString(Base(port)));
        form.SetNotice([this](const QString& text) { notices << text; });
        form.SetConfirmation([](const QString&) { return true; });
        Radio().SetOutputCheck([soundOutput] { return soundOutput; });
        form.show();
        driver.EndIntro();
    }
    net::InternetRadio& Radio() { return form.RadioServices().Internet(); }
    net::TMyMediaPL& Player() { return form.RadioServices().Player(); }
    widgets::TImage* ImRadio() { return form.RadioServices().ImRadio; }
    // The radio's stream plays on for at least ms.
    bool Plays(std::int64_t ms) {
        AudioStream* stream = Radio().stream();
        if (stream == nullptr) {
            return false;
        }
        const std::int64_t start = stream->Position();
        return QTest::qWaitFor([&] { return stream->Position() - start >= ms; }, kWaitMs);
    }

    TForm1 form;
    test::TableDriver driver;
    QStringList notices;
};

class RadioWindow : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { widgets::StartTestApplication("test_app_radio"); }
};

TEST_F(RadioWindow, TheStationPlaysIntoADealAndBackAndStartsAgainAtTheNextStart) {
    service::ServiceProcess service;
    ASSERT_TRUE(service.Started());
    ProgramLayout layout;
    {
        ProgramWindow w(layout, service.Port());
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.Radio().Prepared(); }, kWaitMs));
        ASSERT_TRUE(w.Radio().CanUse());
        EXPECT_TRUE(QFile::exists(layout.Shared("ZibRadio.ser")));
        ASSERT_TRUE(w.ImRadio()->isVisible());
        // At the smallest window the picture keeps clear of "Options" and "Mode".
        EXPECT_FALSE(w.ImRadio()->geometry().intersects(w.form.Menu().Button10->geometry()));
        EXPECT_FALSE(w.ImRadio()->geometry().intersects(w.form.Menu().BMode->geometry()));
        EXPECT_EQ(w.ImRadio()->toolTip(), "Zib Internet-Radio: Falbrin Radio");
        // A screen reader names the picture by its balloon.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(w.ImRadio())->text(QAccessible::Name),
                  "Zib Internet-Radio: Falbrin Radio");

        // A left click on the radio picture: the service's first station plays.
        QTest::mouseClick(w.ImRadio(), Qt::LeftButton);
        EXPECT_TRUE(w.Radio().state().Enabled);
        EXPECT_EQ(w.Radio().state().URL, Base(service.Port()) + "/radio/stream/1");
        ASSERT_TRUE(w.Plays(500));

        // Into a deal: the menu's pictures go, the radio plays on; back to the menu.
        w.driver.StartGame();
        ASSERT_TRUE(w.form.DealActive());
        EXPECT_FALSE(w.ImRadio()->isVisible());
        EXPECT_TRUE(w.Plays(500));
        w.form.QuitClick();
        ASSERT_TRUE(w.form.MenuShown());
        EXPECT_TRUE(w.ImRadio()->isVisible());
        EXPECT_TRUE(w.Plays(500));

        // The music player of the service's playlist shows its pictures on the menu and plays.
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.Player().ImagePlay != nullptr; }, kWaitMs));
        EXPECT_TRUE(w.Player().ImagePlay->isVisible());
        QTest::mouseClick(w.Player().ImagePlay, Qt::LeftButton);
        EXPECT_TRUE(w.Player().Play());
        QTest::mouseClick(w.Player().ImageVol, Qt::LeftButton, {}, QPoint(50, 30));
        EXPECT_EQ(w.Player().Volume(), 55);
        w.Radio().SetVolume(60);
        w.form.close();
    }
    EXPECT_TRUE(QFile::exists(layout.Shared("ZibRadio.ini")));

    // The next start: the radio was on, so it plays again and the background music goes off.
    ProgramWindow again(layout, service.Port(), true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return again.Radio().stream() != nullptr; }, kWaitMs));
    EXPECT_TRUE(again.Radio().state().Enabled);
    EXPECT_EQ(again.Radio().state().Volume, 60);
    EXPECT_EQ(again.Radio().stream()->volume(), 60);
    EXPECT_TRUE(again.Plays(500));
    EXPECT_FALSE(again.form.CurrentSettings().musicOn);
    // A right click opens the radio window, not the window's pop-up menu; its "Ok" closes it.
    bool radioWindow = false;
    test::WhenModal<net::TFormRadio>([&](net::TFormRadio& window) {
        radioWindow = true;
        EXPECT_EQ(window.ComboBox2->currentText(), "Falbrin Radio");
        EXPECT_FALSE(again.form.PopupMenu1().isVisible());
        window.accept();
    });
    QTest::mouseClick(again.ImRadio(), Qt::RightButton);
    EXPECT_TRUE(radioWindow);
    EXPECT_FALSE(again.form.PopupMenu1().isVisible());
    QTest::mouseClick(again.ImRadio(), Qt::LeftButton);
    EXPECT_FALSE(again.Radio().state().Enabled);
    again.form.close();
    EXPECT_EQ(service.Stop(), 0);
}

TEST_F(RadioWindow, WithoutASoundOutputTheRadioSaysSoAndStaysOff) {
    service::ServiceProcess service;
    ASSERT_TRUE(service.Started());
    ProgramLayout layout;
    ProgramWindow w(layout, service.Port(), false, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.Radio().Prepared(); }, kWaitMs));
    ASSERT_TRUE(w.Radio().CanUse());
    const QImage off = w.ImRadio()->Picture();
    QTest::mouseClick(w.ImRadio(), Qt::LeftButton);
    ASSERT_EQ(w.notices.size(), 1);
    EXPECT_EQ(w.notices[0], "No sound output: the radio cannot play!");
    EXPECT_FALSE(w.Radio().state().Enabled);
    EXPECT_EQ(w.Radio().stream(), nullptr);
    EXPECT_EQ(w.ImRadio()->Picture(), off);
    w.form.close();
    EXPECT_EQ(service.Stop(), 0);
}

TEST_F(RadioWindow, WithoutTheServiceNothingHangsAndTheRadioSaysSo) {
    const int port = [] {
        service::ServiceProcess stopped;
        const int p = stopped.Port();
        stopped.Stop();
        return p;
    }();
    ProgramLayout layout;
    QElapsedTimer clock;
    clock.start();
    ProgramWindow w(layout, port);
    EXPECT_LT(clock.elapsed(), 5000);
    ASSERT_TRUE(w.form.MenuShown());
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.Radio().Prepared(); }, kWaitMs));
    EXPECT_FALSE(w.Radio().CanUse());
    QTest::mouseClick(w.ImRadio(), Qt::LeftButton);
    ASSERT_FALSE(w.notices.isEmpty());
    EXPECT_EQ(w.notices.back(), "Can`t find ZibRadio.rad + ZibRadio02.dll");
    // No playlist, no player.
    QTest::qWait(500);
    EXPECT_EQ(w.Player().ImagePlay, nullptr);
    w.form.close();
    EXPECT_FALSE(QFile::exists(layout.Shared("ZibRadio.ini")));
}

}  // namespace
}  // namespace falbrin
