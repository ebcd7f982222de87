// An account game through the real main window against a real service on loopback: the
// account signed in, the fifth member button, "Play global rating", the game counted as lost by
// 1000 on the service while it runs, the real result in its place once it is over and the
// account on the fifth member button. With the service gone, the account game does not start and
// the menu stays usable; with no service at all, every online window and picture of the main
// window says "No Connect" (or its notice) at once and a local game plays to its end.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QElapsedTimer>
#include <QTest>

#include "app/form1_online.h"
#include "client/account.h"
#include "client/async_request.h"
#include "client/web_curl_transport.h"
#include "records/club_list.h"
#include "tests/app/program_window.h"
#include "tests/service/account_fixture.h"
#include "tests/service/service_process.h"
#include "tests/widgets/design_test_host.h"
#include "windows/club/world_stats_window.h"
#include "windows/online/account_window.h"
#include "windows/online/chat_window.h"
#include "windows/online/top_ten_reader.h"
#include "windows/online/top_ten_writer.h"

namespace falbrin {
namespace {

constexpr int kWaitMs = 10000;

using test::LoopbackBase;

/// The main window past its intro, its web service on the given port.
struct ProgramWindow : test::ProgramWindow {
    explicit ProgramWindow(int port)
        : test::ProgramWindow(port, [](Settings& s) { s.clubView = records::kSeriesView; }) {}
};

/// Registers the sample account "Anna" on the service at a port.
net::RegisterOutcome RegisterAnna(int port) {
    net::CurlTransport transport;
    net::WebClient client(transport, LoopbackBase(port));
    return net::Account(client).Register(service::SampleAccount("Anna"));
}

class AccountGame : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { widgets::StartTestApplication("test_app_account"); }
};

TEST_F(AccountGame, TheServiceHoldsTheAdvanceLossUntilTheGameEnds) {
    service::ServiceProcess service;
    ASSERT_TRUE(service.Started());
    net::CurlTransport transport;
    net::WebClient client(transport, LoopbackBase(service.Port()));
    net::Account watcher(client);
    ASSERT_EQ(watcher.Register(service::SampleAccount("Anna")), net::RegisterOutcome::Created);

    ProgramWindow w(service.Port());
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.form.Service()->StatusApplied(); }, kWaitMs));
    ASSERT_TRUE(w.form.Service()->Account().SignIn("Anna", "secret1"));
    // The fifth member button opens the account window; "Play global rating" and close.
    test::WhenModal<app::TFAcc1>([](app::TFAcc1& window) {
        ASSERT_TRUE(window.CheckPlay->isEnabled());
        window.CheckPlay->click();
        window.accept();
    });
    test::TableDriver::Press(w.form.Menu().ClubButtons[4]);
    // The game starts when the service has the advance loss.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.form.DealActive(); }, kWaitMs));
    EXPECT_EQ(w.form.Service()->AccountLamp(), records::AccountState::kPlaying);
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
    EXPECT_EQ(w.form.Service()->AccountLamp(), records::AccountState::kSignedIn);
    // Back on the menu the fifth member button is the account's, in red: its nick, the game of
    // its series and its series score.
    const widgets::TZibCardsButton* fifth = w.form.Menu().ClubButtons[4];
    EXPECT_TRUE(fifth->text().startsWith(QStringLiteral("Anna "))) << fifth->text().toStdString();
    EXPECT_TRUE(fifth->text().endsWith(QStringLiteral("  1    ") +
                                       QString::number(after->Score).rightJustified(6)))
        << fifth->text().toStdString();
    EXPECT_EQ(fifth->ColorSB(), widgets::TColorSB::DRed);
    EXPECT_EQ(w.form.Menu().SideIconControl(table::SideIcon::Account)->toolTip(),
              QStringLiteral("<b>You are logged in to your account!</b><br>Sign out / Play "
                             "global rating"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(
                  w.form.Menu().SideIconControl(table::SideIcon::Account))
                  ->text(QAccessible::Name),
              QStringLiteral("Account: You are logged in to your account!"));
    EXPECT_EQ(service.Stop(), 0);
}

TEST_F(AccountGame, WithTheServiceGoneTheGameDoesNotStart) {
    service::ServiceProcess service;
    ASSERT_TRUE(service.Started());
    ASSERT_EQ(RegisterAnna(service.Port()), net::RegisterOutcome::Created);
    ProgramWindow w(service.Port());
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.form.Service()->StatusApplied(); }, kWaitMs));
    ASSERT_TRUE(w.form.Service()->Account().SignIn("Anna", "secret1"));
    ASSERT_EQ(service.Stop(), 0);
    test::WhenModal<app::TFAcc1>([](app::TFAcc1& window) {
        window.CheckPlay->click();
        window.accept();
    });
    test::TableDriver::Press(w.form.Menu().ClubButtons[4]);
    // The tries and their pauses run while the menu stays usable; then the notice.
    EXPECT_TRUE(w.form.MenuShown());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return w.notices.contains(QStringLiteral("Could not connect to server!")); },
        kWaitMs));
    EXPECT_FALSE(w.form.DealActive());
    EXPECT_TRUE(w.form.MenuShown());
    EXPECT_EQ(w.form.Service()->AccountLamp(), records::AccountState::kSignedIn);
    EXPECT_TRUE(w.form.Menu().ClubButtons[4]->text().startsWith(QStringLiteral("Anna ")));
    // The local game is unaffected.
    w.driver.StartGame();
    EXPECT_TRUE(w.form.DealActive());
}

TEST_F(AccountGame, WithANetworkGameChosenTheFifthButtonStaysTheMembers) {
    service::ServiceProcess service;
    ASSERT_TRUE(service.Started());
    ASSERT_EQ(RegisterAnna(service.Port()), net::RegisterOutcome::Created);
    test::ProgramWindow w(service.Port(), [](Settings& s) { s.networkGame = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.form.Service()->StatusApplied(); }, kWaitMs));
    bool answered = false;
    bool loginEnabled = false;
    test::WhenModal<app::TFAcc1>([&](app::TFAcc1& window) {
        answered = true;
        window.EditNick->setText(QStringLiteral("Anna"));
        window.EditPassword->setText(QStringLiteral("secret1"));
        loginEnabled = window.ButtonLogin->isEnabled();
        window.ButtonLogin->click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return net::PendingRequests(&window) == 0; }, kWaitMs));
        window.accept();
    });
    w.form.SideIconClick(table::SideIcon::Account);
    ASSERT_TRUE(answered);
    ASSERT_TRUE(loginEnabled);
    ASSERT_EQ(w.form.Service()->AccountLamp(), records::AccountState::kSignedIn)
        << w.notices.join(QStringLiteral(" | ")).toStdString();
    const widgets::TZibCardsButton* fifth = w.form.Menu().ClubButtons[4];
    EXPECT_FALSE(fifth->text().startsWith(QStringLiteral("Anna")));
    EXPECT_NE(fifth->ColorSB(), widgets::TColorSB::DRed);
    // The button is the (empty) member's: no account window, no game.
    bool opened = false;
    test::WhenModal<app::TFAcc1>([&opened](app::TFAcc1& window) {
        opened = true;
        window.accept();
    });
    test::TableDriver::Press(w.form.Menu().ClubButtons[4]);
    EXPECT_FALSE(opened);
    EXPECT_FALSE(w.form.DealActive());
    EXPECT_EQ(service.Stop(), 0);
}

TEST_F(AccountGame, WithNoServiceEveryOnlinePartSaysNoConnectAndTheLocalGamePlays) {
    const int port = service::StoppedServicePort();
    // A passport, so that the writer does not ask for one first.
    test::ProgramWindow w(port, [](Settings& s) {
        s.topTenNick = "Anna";
        s.topTenCity = "Riga";
    });
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.form.Service()->StatusApplied(); }, kWaitMs));
    EXPECT_EQ(w.form.Service()->AccountLamp(), records::AccountState::kSignedOut);
    TForm1::Online& online = w.form.OnlineServices();
    // The counter display: every mode keeps "00" and marks its hint.
    for (int mode = 1; mode <= 7; ++mode) {
        std::optional<table::CounterValues> shown;
        online.CounterValues(mode, [&shown](table::CounterValues values) { shown = values; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown.has_value(); }, kWaitMs)) << mode;
        EXPECT_FALSE(shown->answered) << mode;
    }
    // The world top ten picture: every list of the reader.
    const QStringList noConnect{QStringLiteral("No Connect")};
    bool seen = false;
    test::WhenModal<net::TFormServerRead>([&](net::TFormServerRead& reader) {
        seen = true;
        for (int view = 1; view <= 5; ++view) {
            reader.ShowView(view);
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return net::PendingRequests(&reader) == 0; }, kWaitMs));
            EXPECT_EQ(reader.MainRows(), noConnect) << view;
        }
        EXPECT_EQ(reader.RankingRows(), noConnect);
        EXPECT_EQ(reader.OwnRows(), noConnect);
        reader.accept();
    });
    w.form.SideIconClick(table::SideIcon::AdvR2);
    EXPECT_TRUE(std::exchange(seen, false));
    // The games chat.
    test::WhenModal<net::TFormChat>([&](net::TFormChat& chat) {
        seen = true;
        EXPECT_TRUE(QTest::qWaitFor([&] { return !chat.Waiting(); }, kWaitMs));
        EXPECT_EQ(chat.ShownRows(), noConnect);
        chat.accept();
    });
    online.OpenChat();
    EXPECT_TRUE(std::exchange(seen, false));
    // The chat's check on the calendar timer finds nothing and raises no notice.
    online.CheckChat();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !online.CheckingChat(); }, kWaitMs));
    EXPECT_FALSE(online.Chat().newChat);
    // The world top ten's writer after a series: the send fails with its notice.
    test::WhenModal<net::TFormServerWrite>([&](net::TFormServerWrite& writer) {
        seen = true;
        writer.Button1Click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !writer.Waiting(); }, kWaitMs));
        EXPECT_FALSE(writer.Sent());
        EXPECT_TRUE(writer.Button1->isEnabled());
        writer.accept();
    });
    online.OpenWriter(900);
    EXPECT_TRUE(std::exchange(seen, false));
    EXPECT_TRUE(w.notices.contains(QStringLiteral("Unable to write the result of the game!")));
    // The world statistics picture.
    test::WhenModal<records::TFStat>([&](records::TFStat& stats) {
        seen = true;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return stats.Values[0]->text() != QStringLiteral("Please, wait..."); }, kWaitMs));
        EXPECT_EQ(stats.Values[0]->text(), QStringLiteral("No Connect"));
        stats.accept();
    });
    w.form.SideIconClick(table::SideIcon::AdvR3);
    EXPECT_TRUE(std::exchange(seen, false));
    // The account picture: the club's size, the top ten and the president.
    test::WhenModal<app::TFAcc1>([&](app::TFAcc1& account) {
        seen = true;
        const auto settle = [&] {
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return net::PendingRequests(&account) == 0; }, kWaitMs));
        };
        settle();
        EXPECT_EQ(account.LabelMembers->text(), QStringLiteral("Club members: No Connect"));
        account.PageControl1->SetCurrentIndex(2);
        settle();
        EXPECT_EQ(account.TopRows[0]->text(), QStringLiteral("No Connect"));
        account.PageControl1->SetCurrentIndex(5);
        settle();
        EXPECT_EQ(account.LabelPresident->text(), QStringLiteral("No Connect"));
        account.accept();
    });
    w.form.SideIconClick(table::SideIcon::Account);
    EXPECT_TRUE(std::exchange(seen, false));
    EXPECT_NE(w.form.Menu().ClubButtons[4]->ColorSB(), widgets::TColorSB::DRed);
    EXPECT_EQ(w.form.Menu().SideIconControl(table::SideIcon::Account)->toolTip(),
              QStringLiteral("<b>You are not logged in to your account!</b><br>Login to "
                             "account / Create an account"));
    // A local game against the computer to its end (its usage counters fail quietly).
    w.driver.StartGame();
    ASSERT_TRUE(w.form.DealActive());
    for (int step = 0; step < 20000 && w.driver.Step(); ++step) {
    }
    EXPECT_TRUE(w.form.MenuShown());
    EXPECT_LT(clock.elapsed(), 60000);  // only catches a hang: a refused connection fails at once
}

}  // namespace
}  // namespace falbrin
