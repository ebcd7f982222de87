// An account game through the real main window against a real service on loopback: the
// account signed in, the fifth member button, "Play global rating", the game counted as lost by
// 1000 on the service while it runs, and the real result in its place once it is over. With the
// service stopped, the account game does not start and the menu stays usable.
#include <gtest/gtest.h>

#include <QTest>

#include "app/account_window.h"
#include "net/account.h"
#include "net/web_curl_transport.h"
#include "testing/program_folder.h"
#include "testing/table_driver.h"
#include "tests/service/account_fixture.h"
#include "tests/service/service_process.h"
#include "tests/widgets/design_test_host.h"

namespace falbrin {
namespace {

constexpr int kWaitMs = 10000;

std::string Base(int port) {
    return "http://127.0.0.1:" + std::to_string(port);
}

/// The main window past its intro, its web service on the given port (the start-up reads it).
struct ProgramWindow {
    explicit ProgramWindow(int port)
        : form(
              [] {
                  Settings s = test::QuietSettings();
                  s.flyingCards = false;
                  s.shortGame = true;
                  return s;
              },
              folder.Path()),
          driver(form, 11) {
        qputenv("FALBRIN_SERVICE", QByteArray::fromStdString(Base(port)));
        form.SetNotice([this](const QString& text) { notices << text; });
        form.show();
        driver.EndIntro();
    }
    test::FreshProgramFolder folder;
    TForm1 form;
    test::TableDriver driver;
    QStringList notices;
};

class AccountGame : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { widgets::StartTestApplication("test_app_account"); }
};

TEST_F(AccountGame, TheServiceHoldsTheAdvanceLossUntilTheGameEnds) {
    service::ServiceProcess service;
    ASSERT_TRUE(service.Started());
    net::CurlTransport transport;
    net::WebClient client(transport, Base(service.Port()));
    net::Account watcher(client);
    ASSERT_EQ(watcher.Register(service::SampleAccount("Anna")), net::RegisterOutcome::Created);

    ProgramWindow w(service.Port());
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.form.WebService()->StatusApplied(); }, kWaitMs));
    ASSERT_TRUE(w.form.WebService()->Account().SignIn("Anna", "secret1"));
    // The fifth member button opens the account window; "Play global rating" and close.
    test::WhenModal<app::TFAcc1>([](app::TFAcc1& window) {
        ASSERT_TRUE(window.CheckPlay->isEnabled());
        window.CheckPlay->click();
        window.accept();
    });
    test::TableDriver::Press(w.form.Menu().ClubButtons[4]);
    ASSERT_TRUE(w.form.DealActive());
    EXPECT_EQ(w.form.WebService()->AccountLamp(), records::AccountState::kPlaying);
    auto during = watcher.ReadGameRecord();
    ASSERT_TRUE(during);
    EXPECT_EQ(during->Kon, 1);
    EXPECT_NEAR(during->Rating, -999.95, 1e-3);

    for (int step = 0; step < 20000 && w.driver.Step(); ++step) {
    }
    ASSERT_TRUE(w.form.MenuShown());
    const auto after = watcher.ReadGameRecord();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->Kon, 1);
    EXPECT_EQ(after->KonL, 1);
    // The real result replaced the loss: one game, rating = its result + 1/20.
    EXPECT_NEAR(after->Rating, after->Score + 0.05, 1e-3);
    EXPECT_GT(after->Rating, -999);
    EXPECT_EQ(w.form.WebService()->AccountLamp(), records::AccountState::kSignedIn);
    EXPECT_EQ(service.Stop(), 0);
}

TEST_F(AccountGame, WithTheServiceGoneTheGameDoesNotStart) {
    service::ServiceProcess service;
    ASSERT_TRUE(service.Started());
    {
        net::CurlTransport transport;
        net::WebClient client(transport, Base(service.Port()));
        ASSERT_EQ(net::Account(client).Register(service::SampleAccount("Anna")),
                  net::RegisterOutcome::Created);
    }
    ProgramWindow w(service.Port());
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.form.WebService()->StatusApplied(); }, kWaitMs));
    ASSERT_TRUE(w.form.WebService()->Account().SignIn("Anna", "secret1"));
    ASSERT_EQ(service.Stop(), 0);
    test::WhenModal<app::TFAcc1>([](app::TFAcc1& window) {
        window.CheckPlay->click();
        window.accept();
    });
    test::TableDriver::Press(w.form.Menu().ClubButtons[4]);
    EXPECT_FALSE(w.form.DealActive());
    EXPECT_TRUE(w.form.MenuShown());
    EXPECT_TRUE(w.notices.contains(QStringLiteral("Could not connect to server!")));
    EXPECT_EQ(w.form.WebService()->AccountLamp(), records::AccountState::kSignedIn);
    // The local game is unaffected.
    w.driver.StartGame();
    EXPECT_TRUE(w.form.DealActive());
}

}  // namespace
}  // namespace falbrin
