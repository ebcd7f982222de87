// The main window with its real table, run offscreen: the intro and the start point, a deal
// played by simulated clicks, the computer's answers on the main timer, the hidden keys and the
// confirmations of leaving.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>

#include "common/start_up.h"
#include "tests/app/table_driver.h"

namespace falbrin {
namespace {

class Application : public ::testing::Environment {
  public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "test_app_window";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
        StartCommonServices();
    }
    void TearDown() override { app_.reset(); }

  private:
    std::unique_ptr<QApplication> app_;
};
[[maybe_unused]] const auto* const kApplication =
    ::testing::AddGlobalTestEnvironment(new Application);

records::Settings QuietSettings(int windowSize = 1) {
    records::Settings s;
    s.windowSize = windowSize;
    s.soundOn = false;
    s.saluteButtons = false;
    s.saluteCards = false;
    s.speed = 6;
    return s;
}

TEST(MainWindow, IntroEndsWithAKeyAtTheStartPoint) {
    TForm1 form([] { return QuietSettings(); });
    form.show();
    QSignalSpy shown(&form, &TForm1::IntroShown);
    ASSERT_TRUE(shown.wait(2000));
    EXPECT_TRUE(form.IntroRunning());
    test::TableDriver driver(form, 1);
    driver.EndIntro();
    EXPECT_FALSE(form.IntroRunning());
    EXPECT_TRUE(form.MenuShown());
    EXPECT_TRUE(form.Start().NewPlayerButton()->isVisible());
}

}  // namespace
}  // namespace falbrin
