// The tournament lobby on the offscreen platform against a real companion service (a fresh SQLite
// folder, its game server on free loopback ports): two copies take the two seats of table 3
// through their seat buttons and the game server's first deal closes both lobbies; the buttons'
// availability while seated, "Log off", the same-address rule, the service stopped ("Server
// Off", "No Connect") and the game server gone while seated ("Server connection error!" and the
// seat given up), and the tournament top ten with the medal of a top-ten place.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <memory>

#include "app/tournament_link.h"
#include "common/cp1251.h"
#include "common/qt_path.h"
#include "common/resource_library.h"
#include "common/word_table.h"
#include "net/tournament_window.h"
#include "records/country_flags.h"
#include "tests/service/service_process.h"
#include "tests/widgets/design_test_host.h"

namespace falbrin::app {
namespace {

using net::TFTour;
using service::ServiceProcess;

std::string Base(int port) {
    return "http://127.0.0.1:" + std::to_string(port);
}

// Turns the event loop until `done` or `ms` pass.
template <typename Done>
bool WaitFor(Done done, int ms = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return done();
}

// One copy of the program in the lobby: its host, service link, game-server link and window.
struct Copy {
    Copy(const std::string& base, const QString& root, const std::string& nick,
         const std::string& ip)
        : host(root + QStringLiteral("/")), service(base) {
        context = std::make_unique<net::OnlineContext>(net::OnlineContext{
            host,
            service,
            {},
            [](std::string_view code) { return records::CountryFlag(code).toImage(); },
            [](std::string_view code) { return QString::fromUtf8(code.data(), code.size()); },
            ToPath(root),
            ToPath(root)});
        net::TournamentPlayer me;
        me.nick = nick;
        me.country = "1-026";
        me.city = "Riga";
        me.ip = ip;
        window = std::make_unique<TFTour>(*context, link, me);
        QObject::connect(&link, &TournamentLink::dealArrived, window.get(), &TFTour::GameStarted);
        window->show();
    }
    QString Seat(int table, int seat) const {
        return window->SeatButtons[table - 1][seat - 1]->text();
    }
    bool SeatEnabled(int table, int seat) const {
        return window->SeatButtons[table - 1][seat - 1]->isEnabled();
    }
    QString LastNotice() const { return host.notices.empty() ? QString() : host.notices.back()[0]; }

    widgets::TestHost host;
    net::OnlineService service;
    std::unique_ptr<net::OnlineContext> context;
    TournamentLink link;
    std::unique_ptr<TFTour> window;
};

class TournamentLobby : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        widgets::StartTestApplication("test_app_tournament");
        RegisterBuiltinResources();
        SetLanguageIndex(kEnglish);
    }
    void Start(std::vector<std::string> args = {}) {
        service_ = std::make_unique<ServiceProcess>(std::move(args));
        ASSERT_TRUE(service_->Started()) << service_->Log();
    }
    std::unique_ptr<Copy> MakeCopy(const std::string& nick, const std::string& ip) {
        return std::make_unique<Copy>(Base(service_->Port()), dir_.path(), nick, ip);
    }

    QTemporaryDir dir_;
    std::unique_ptr<ServiceProcess> service_;
};

TEST_F(TournamentLobby, TwoCopiesTakeTableThreeAndTheDealStartsTheGame) {
    Start();
    auto anna = MakeCopy("anna", "10.0.0.1");
    auto bob = MakeCopy("bob", "10.0.0.2");
    // All free: seat a can be taken, seat b reads "Free" and cannot.
    EXPECT_EQ(anna->Seat(3, 1), QStringLiteral("Take the place of"));
    EXPECT_TRUE(anna->SeatEnabled(3, 1));
    EXPECT_EQ(anna->Seat(3, 2), QStringLiteral("Free"));
    EXPECT_FALSE(anna->SeatEnabled(3, 2));
    EXPECT_TRUE(anna->window->ButtonClose->isEnabled());
    EXPECT_EQ(anna->window->LabelWelcome->text(),
              QStringLiteral("Welcome to the Falbrin tournament!"));
    EXPECT_EQ(anna->window->LabelWelcome->font().pointSize(), 28);
    EXPECT_TRUE(anna->window->ServerOn());
    EXPECT_EQ(anna->window->ResultLines().first(), QStringLiteral("Nick: anna"));

    anna->window->SeatButtons[2][0]->click();
    EXPECT_TRUE(anna->window->Seat().Is(3, 1));
    EXPECT_EQ(anna->Seat(3, 1), QStringLiteral("Log off"));
    EXPECT_TRUE(anna->SeatEnabled(3, 1));
    // Seated: every other seat, "Refresh", "Top 10" and "Close" are unavailable, and the
    // window stays open when asked to close.
    EXPECT_FALSE(anna->SeatEnabled(1, 1));
    EXPECT_FALSE(anna->SeatEnabled(3, 2));
    EXPECT_FALSE(anna->window->ButtonRefresh->isEnabled());
    EXPECT_FALSE(anna->window->ButtonTop10->isEnabled());
    EXPECT_FALSE(anna->window->ButtonClose->isEnabled());
    anna->window->reject();
    EXPECT_TRUE(anna->window->isVisible());
    ASSERT_TRUE(WaitFor([&] { return anna->link.Joined(); }));

    bob->window->RefreshTables();
    EXPECT_EQ(bob->Seat(3, 1), QStringLiteral("anna : 0"));
    EXPECT_FALSE(bob->SeatEnabled(3, 1));
    EXPECT_EQ(bob->Seat(3, 2), QStringLiteral("Take the place of"));
    ASSERT_TRUE(bob->SeatEnabled(3, 2));
    bob->window->SeatButtons[2][1]->click();

    // Both seats joined: the game server deals, and the deal closes both lobbies.
    ASSERT_TRUE(WaitFor([&] { return !anna->window->isVisible() && !bob->window->isVisible(); }));
    EXPECT_EQ(anna->window->result(), QDialog::Accepted);
    EXPECT_EQ(bob->window->result(), QDialog::Accepted);
    EXPECT_FALSE(anna->window->Seat().Seated());
    const std::string deal = anna->link.TakeReceived();
    ASSERT_FALSE(deal.empty());
    EXPECT_EQ(deal.front(), 'b');
    EXPECT_EQ(anna->link.Table(), 3);
    EXPECT_EQ(bob->link.Seat(), 2);
}

TEST_F(TournamentLobby, LogOffFreesTheSeat) {
    Start();
    auto anna = MakeCopy("anna", "10.0.0.1");
    anna->window->SeatButtons[4][0]->click();
    ASSERT_TRUE(anna->window->Seat().Is(5, 1));
    ASSERT_TRUE(WaitFor([&] { return anna->link.Joined(); }));
    anna->window->SeatButtons[4][0]->click();
    EXPECT_FALSE(anna->window->Seat().Seated());
    EXPECT_EQ(anna->Seat(5, 1), QStringLiteral("Take the place of"));
    EXPECT_TRUE(anna->window->ButtonClose->isEnabled());
    EXPECT_FALSE(anna->link.Joined());
}

TEST_F(TournamentLobby, SameAddressRule) {
    // A game server listed under a name other than 127.0.0.1: the rule holds.
    Start({"--game-host", "localhost"});
    auto anna = MakeCopy("anna", "10.0.0.7");
    auto twin = MakeCopy("twin", "10.0.0.7");
    anna->window->SeatButtons[2][0]->click();
    ASSERT_TRUE(anna->window->Seat().Is(3, 1));
    twin->window->RefreshTables();
    ASSERT_TRUE(twin->SeatEnabled(3, 2));
    twin->window->SeatButtons[2][1]->click();
    EXPECT_EQ(twin->LastNotice(),
              QStringLiteral("This table is already occupied by a player with your IP!"));
    EXPECT_FALSE(twin->window->Seat().Seated());
    twin->window->RefreshTables();
    EXPECT_EQ(twin->Seat(3, 2), QStringLiteral("Take the place of"));
    anna->window->SeatButtons[2][0]->click();  // log off again
}

TEST_F(TournamentLobby, SameAddressAllowedOnALocalGameServer) {
    Start();
    auto anna = MakeCopy("anna", "127.0.0.1");
    auto bob = MakeCopy("bob", "127.0.0.1");
    anna->window->SeatButtons[6][0]->click();
    bob->window->RefreshTables();
    bob->window->SeatButtons[6][1]->click();
    EXPECT_TRUE(bob->host.notices.empty());
    // Both seated: the game server starts the game.
    EXPECT_TRUE(WaitFor([&] { return bob->window->result() == QDialog::Accepted; }));
}

TEST_F(TournamentLobby, GameServerGoneWhileSeatedGivesTheSeatUp) {
    Start();
    auto anna = MakeCopy("anna", "10.0.0.1");
    anna->window->SeatButtons[2][0]->click();
    ASSERT_TRUE(WaitFor([&] { return anna->link.Joined(); }));
    // The whole service (and its game server) dies: the one-second check finds the connection
    // gone, says so and clears the seat; the tables read "Server Off".
    service_->Kill();
    ASSERT_TRUE(WaitFor([&] { return !anna->window->Seat().Seated(); }, 8000));
    EXPECT_EQ(anna->LastNotice(), QStringLiteral("Server connection error!"));
    EXPECT_EQ(anna->Seat(3, 1), QStringLiteral("Server Off"));
    EXPECT_FALSE(anna->SeatEnabled(3, 1));
    EXPECT_EQ(anna->window->LabelWelcome->text(), QStringLiteral("No Connect"));
    EXPECT_TRUE(anna->window->ButtonClose->isEnabled());
    service_.reset();
}

TEST_F(TournamentLobby, TopTenWithAMedalForATopTenPlace) {
    Start();
    auto anna = MakeCopy("anna", "10.0.0.1");
    net::TFormTourTop10 top(*anna->context, anna->window->Player());
    top.show();
    // Nobody has played yet: an empty list, and a place of 1 by score (nobody above).
    EXPECT_TRUE(top.Rows().isEmpty());
    ASSERT_TRUE(top.Place());
    EXPECT_EQ(*top.Place(), 1);
    EXPECT_FALSE(top.ImageMedal->isHidden());
    top.Choose('r');
    EXPECT_EQ(net::TFormTourTop10::LastKind(), 'r');
    top.Choose('s');
    service_->Kill();
    top.Choose('k');
    EXPECT_EQ(top.Rows(), QStringList{QStringLiteral("No Connect")});
    EXPECT_FALSE(top.Place());
    EXPECT_TRUE(top.ImageMedal->isHidden());
    EXPECT_EQ(top.LabelPlace->text(), QStringLiteral("Your place: No Connect"));
    service_.reset();
}

}  // namespace
}  // namespace falbrin::app
