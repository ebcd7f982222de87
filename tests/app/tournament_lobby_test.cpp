// The tournament in real main windows on the offscreen platform, against a real companion
// service (a fresh SQLite folder, its game server on free loopback ports). The lobby: two copies
// take the two seats of table 3 through their seat buttons and the game server's first deal
// closes both lobbies; the buttons' availability while seated, "Log off", the same-address rule,
// the service dying while seated ("Server connection error!" and the seat given up); the
// tournament top ten with the medal of a top-ten place. The game: two copies signed in to their
// own accounts play a whole tournament game driven by simulated clicks, with the move clocks on
// the table, chat lines in the seat colours, the players' pictures as the name plates' balloons,
// the history entry of kind "Tourney" and the tournament top ten afterwards; a seat that drops
// mid-game leaves the other with "interrupted the game!" and "You won!"; the own move clock
// running out on either seat; the game server dying mid-game.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "app/form1.h"
#include "client/account.h"
#include "client/web_curl_transport.h"
#include "common/cp1251.h"
#include "common/qt_path.h"
#include "common/resource_library.h"
#include "common/word_table.h"
#include "records/file_bytes.h"
#include "records/history_files.h"
#include "records/history_lines.h"
#include "records/statistics.h"
#include "table/chat_lines.h"
#include "testing/program_folder.h"
#include "testing/table_driver.h"
#include "tests/app/delaying_proxy.h"
#include "tests/app/lan_cli_peer.h"
#include "tests/service/account_fixture.h"
#include "tests/service/service_process.h"
#include "tests/widgets/design_test_host.h"
#include "windows/shared/country_flags.h"
#include "windows/tournament/tournament_window.h"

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

constexpr int kWaitMs = 10000;
// How long a tournament game may take before it counts as stuck.
constexpr int kMostGameMs = 100000;

// A host whose notices hold the caller as the modal notice window does: the event loop turns,
// timers fire, until the user would have pressed OK.
struct ModalNoticeHost : widgets::TestHost {
    using TestHost::TestHost;
    void showNotice(const QString& first, const QString& second, const QString& link) override {
        TestHost::showNotice(first, second, link);
        if (whileShown) {
            whileShown();
        }
        if (noticeHoldsMs > 0) {
            QTest::qWait(noticeHoldsMs);
        }
    }
    int noticeHoldsMs = 0;
    std::function<void()> whileShown;  // looks at the lobby while the notice is up
};

// One copy of the program: its folder, its main window past the intro (its web service is the
// test's, through FALBRIN_SERVICE), its messages, and a lobby window of its own when a test
// opens one directly.
struct Copy {
    Copy(const std::string& base, const std::string& nick, const std::string& ip,
         std::uint64_t seed)
        : form(
              [] {
                  Settings s = test::QuietSettings();
                  s.flyingCards = false;
                  return s;
              },
              folder.Path()),
          driver(form, seed),
          host(folder.Path()),
          service(base) {
        form.SetNotice([this](const QString& text) { messages << text; });
        form.SetConfirmation([](const QString&) { return true; });
        form.show();
        driver.EndIntro();
        context = std::make_unique<net::OnlineContext>(net::OnlineContext{
            host,
            service,
            {},
            [](std::string_view code) { return records::CountryFlag(code).toImage(); },
            [](std::string_view code) { return QString::fromUtf8(code.data(), code.size()); },
            ToPath(folder.Path()),
            ToPath(folder.Path())});
        me.nick = nick;
        me.country = "1-026";
        me.city = "Riga";
        me.ip = ip;
    }
    // The lobby on the window's seat, as the tournament picture opens it but not modal.
    void OpenLobby() {
        form.TournamentSeat().SetOwnName(me.nick);
        window = std::make_unique<TFTour>(*context, form.TournamentSeat(), me);
        QObject::connect(&form.TournamentSeat(), &OnlineTable::gameStarting, window.get(),
                         &TFTour::GameStarted);
        window->show();
        Settle();
    }
    // The lobby's requests are answered as events: waits until none is out.
    void Settle() const {
        EXPECT_TRUE(WaitFor([this] { return !window->Waiting(); }, kWaitMs));
    }
    // What the user does, then the answers of the requests it started.
    void Click(int table, int seat) const {
        window->SeatButtons[table - 1][seat - 1]->click();
        Settle();
    }
    void Refresh() const {
        window->RefreshTables();
        Settle();
    }
    OnlineTable& link() { return form.TournamentSeat(); }
    const game::DealState& deal() { return form.Flow().deal(); }
    QString Seat(int table, int seat) const {
        return window->SeatButtons[table - 1][seat - 1]->text();
    }
    bool SeatEnabled(int table, int seat) const {
        return window->SeatButtons[table - 1][seat - 1]->isEnabled();
    }
    QString LastNotice() const { return host.notices.empty() ? QString() : host.notices.back()[0]; }

    test::FreshProgramFolder folder;
    TForm1 form;
    test::TableDriver driver;
    QStringList messages;
    ModalNoticeHost host;
    net::OnlineService service;
    std::unique_ptr<net::OnlineContext> context;
    net::TournamentPlayer me;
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
        qputenv("FALBRIN_SERVICE", QByteArray::fromStdString(Base(service_->Port())));
    }
    // `ip` is the external address the copy reports in its seat request: text the service stores
    // and the same-address rule compares; nothing ever connects to it.
    std::unique_ptr<Copy> MakeCopy(const std::string& nick, const std::string& ip) {
        // The program opens the lobby only for a signed-in account, and the service seats only
        // an account signed in from the caller's address: the nick is registered from here
        // (which signs it in) unless an earlier copy did that.
        net::CurlTransport transport;
        net::WebClient client(transport, Base(service_->Port()));
        const auto registered = net::Account(client).Register(service::SampleAccount(nick));
        EXPECT_NE(registered, net::RegisterOutcome::Failed) << nick;
        auto copy = std::make_unique<Copy>(Base(service_->Port()), nick, ip, ++seed_);
        copy->OpenLobby();
        return copy;
    }

    std::unique_ptr<ServiceProcess> service_;
    std::uint64_t seed_ = 10;
};

TEST_F(TournamentLobby, TwoCopiesTakeTableThreeAndTheDealStartsTheGame) {
    Start();
    auto anna = MakeCopy("anna", "127.0.0.2");
    auto bob = MakeCopy("bob", "127.0.0.3");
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

    anna->Click(3, 1);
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
    ASSERT_TRUE(WaitFor([&] { return anna->link().Driver()->state() == net::RelayState::Joined; }));

    bob->Refresh();
    EXPECT_EQ(bob->Seat(3, 1), QStringLiteral("anna : 0"));
    EXPECT_FALSE(bob->SeatEnabled(3, 1));
    EXPECT_EQ(bob->Seat(3, 2), QStringLiteral("Take the place of"));
    ASSERT_TRUE(bob->SeatEnabled(3, 2));
    bob->Click(3, 2);

    // Both seats joined: the game server deals, and the deal closes both lobbies.
    ASSERT_TRUE(WaitFor([&] { return !anna->window->isVisible() && !bob->window->isVisible(); }));
    EXPECT_EQ(anna->window->result(), QDialog::Accepted);
    EXPECT_EQ(bob->window->result(), QDialog::Accepted);
    EXPECT_FALSE(anna->window->Seat().Seated());
    // The deal is on both tables, seat 1 holding the first eight cards of the pack.
    ASSERT_TRUE(WaitFor([&] { return anna->deal().DealActive && bob->deal().DealActive; }));
    EXPECT_TRUE(anna->link().InGame());
    EXPECT_EQ(anna->deal().HandCount[game::kHuman], 8);
    EXPECT_EQ(anna->link().Table(), 3);
    EXPECT_EQ(bob->link().Seat(), 2);
}

TEST_F(TournamentLobby, LogOffFreesTheSeat) {
    Start();
    auto anna = MakeCopy("anna", "127.0.0.2");
    anna->Click(5, 1);
    ASSERT_TRUE(anna->window->Seat().Is(5, 1));
    ASSERT_TRUE(WaitFor([&] { return anna->link().Driver()->state() == net::RelayState::Joined; }));
    anna->Click(5, 1);
    EXPECT_FALSE(anna->window->Seat().Seated());
    EXPECT_EQ(anna->Seat(5, 1), QStringLiteral("Take the place of"));
    EXPECT_TRUE(anna->window->ButtonClose->isEnabled());
    EXPECT_FALSE(anna->link().Driver()->state() == net::RelayState::Joined);
    // The service's own greeting in the interface language.
    EXPECT_EQ(anna->window->LabelWelcome->text(),
              QStringLiteral("Welcome to the Falbrin tournament!"));
    SetLanguageIndex(kGerman);
    anna->Refresh();
    EXPECT_EQ(anna->window->LabelWelcome->text(),
              QStringLiteral("Willkommen zum Falbrin-Turnier!"));
    SetLanguageIndex(kEnglish);
}

TEST_F(TournamentLobby, SameAddressRule) {
    // A game server listed under a name other than 127.0.0.1: the rule holds.
    Start({"--game-host", "localhost"});
    // Both from this machine: the service records the address a seat was taken from.
    auto anna = MakeCopy("anna", "127.0.0.1");
    auto twin = MakeCopy("twin", "127.0.0.1");
    anna->Click(3, 1);
    ASSERT_TRUE(anna->window->Seat().Is(3, 1));
    twin->Refresh();
    ASSERT_TRUE(twin->SeatEnabled(3, 2));
    twin->Click(3, 2);
    EXPECT_EQ(twin->LastNotice(),
              QStringLiteral("This table is already occupied by a player with your IP!"));
    EXPECT_FALSE(twin->window->Seat().Seated());
    twin->Refresh();
    EXPECT_EQ(twin->Seat(3, 2), QStringLiteral("Take the place of"));
    anna->Click(3, 1);  // log off again
}

TEST_F(TournamentLobby, SameAddressAllowedOnALocalGameServer) {
    Start();
    auto anna = MakeCopy("anna", "127.0.0.1");
    auto bob = MakeCopy("bob", "127.0.0.1");
    anna->Click(7, 1);
    bob->Refresh();
    bob->Click(7, 2);
    EXPECT_TRUE(bob->host.notices.empty());
    // Both seated: the game server starts the game.
    EXPECT_TRUE(WaitFor([&] { return bob->window->result() == QDialog::Accepted; }));
}

TEST_F(TournamentLobby, GameServerGoneWhileSeatedGivesTheSeatUp) {
    Start();
    auto anna = MakeCopy("anna", "127.0.0.2");
    anna->Click(3, 1);
    ASSERT_TRUE(WaitFor([&] { return anna->link().Driver()->state() == net::RelayState::Joined; }));
    // The whole service (and its game server) dies: the one-second check finds the connection
    // gone, says so and clears the seat; the tables read "Server Off".
    service_->Kill();
    ASSERT_TRUE(WaitFor([&] { return !anna->window->Seat().Seated(); }, 8000));
    anna->Settle();
    EXPECT_EQ(anna->LastNotice(), QStringLiteral("Server connection error!"));
    EXPECT_EQ(anna->Seat(3, 1), QStringLiteral("Server Off"));
    EXPECT_FALSE(anna->SeatEnabled(3, 1));
    EXPECT_EQ(anna->window->LabelWelcome->text(), QStringLiteral("No Connect"));
    EXPECT_TRUE(anna->window->ButtonClose->isEnabled());
    service_.reset();
}

// A service that answers ReadServerInfo only after 2.5 s, with the lobby's refresh every 300 ms:
// the timers never start a request of a kind that is still out, and "Log off" pressed while the
// slow answer is out reaches the service, which frees the seat.
TEST_F(TournamentLobby, LogOffReachesASlowServiceAndNoRequestOverlapsItsKind) {
    Start();
    const std::string info = "serverinforead", tables = "readtable10", seat = "clienton";
    test::DelayingProxy proxy(service_->Port(), {{info, 2500}}, {info, tables, seat});
    ASSERT_NE(proxy.Port(), 0);
    net::CurlTransport transport;
    net::WebClient direct(transport, Base(service_->Port()));
    ASSERT_NE(net::Account(direct).Register(service::SampleAccount("anna")),
              net::RegisterOutcome::Failed);
    Copy anna(Base(proxy.Port()), "anna", "127.0.0.2", ++seed_);
    anna.form.TournamentSeat().SetOwnName(anna.me.nick);
    QElapsedTimer opened;
    opened.start();
    anna.window = std::make_unique<TFTour>(*anna.context, anna.form.TournamentSeat(), anna.me);
    anna.window->show();
    // The window is there at once and waits for the slow answer without holding the program.
    EXPECT_LT(opened.elapsed(), 500);
    EXPECT_TRUE(anna.window->Waiting());
    anna.window->TimerRefresh->setInterval(300);
    anna.Settle();
    ASSERT_EQ(anna.Seat(5, 1), QStringLiteral("Take the place of"));

    anna.Click(5, 1);
    ASSERT_TRUE(anna.window->Seat().Is(5, 1));
    ASSERT_TRUE(WaitFor([&] { return anna.link().Driver()->state() == net::RelayState::Joined; }));
    // Log off while a slow refresh is out.
    ASSERT_TRUE(WaitFor([&] { return anna.window->Waiting(); }));
    const int leavesBefore = proxy.Seen(seat);
    anna.window->SeatButtons[4][0]->click();
    ASSERT_TRUE(WaitFor([&] { return !anna.window->Seat().Seated(); }, kWaitMs));
    EXPECT_EQ(proxy.Seen(seat), leavesBefore + 1);
    const net::LobbyTables onService =
        net::ReadLobbyTables(direct.Call(net::TablesRequest()).result);
    ASSERT_TRUE(onService.received);
    EXPECT_TRUE(onService.tables[4].seats[0].Free()) << onService.tables[4].seats[0].nick;
    anna.Settle();
    EXPECT_EQ(anna.Seat(5, 1), QStringLiteral("Take the place of"));
    // Several refreshes came due while the slow answer was out; each kind went out one at a time.
    EXPECT_GE(proxy.Seen(info), 3);
    EXPECT_EQ(proxy.MostAtOnce(info), 1);
    EXPECT_EQ(proxy.MostAtOnce(tables), 1);
    EXPECT_EQ(proxy.MostAtOnce(seat), 1);
    anna.window->close();
}

// The notice stays open longer than the one-second check and the (shortened) refresh: the seat
// is given up before the user is told, and the lost connection is told once.
TEST_F(TournamentLobby, ALostGameServerIsToldOnceWhileTheNoticeIsOpen) {
    Start();
    auto anna = MakeCopy("anna", "127.0.0.2");
    anna->host.noticeHoldsMs = 2500;
    std::vector<bool> seatedWhileTold;
    anna->host.whileShown = [&] {
        seatedWhileTold.push_back(anna->window->Seat().Seated());
        // While the notice is up the tables are read again, several times.
        anna->window->TimerRefresh->setInterval(300);
    };
    anna->Click(3, 1);
    ASSERT_TRUE(WaitFor([&] { return anna->link().Driver()->state() == net::RelayState::Joined; }));
    service_->Kill();
    ASSERT_TRUE(WaitFor([&] { return !anna->window->Seat().Seated(); }, 8000));
    WaitFor([] { return false; }, 4000);
    int told = 0;
    for (const QStringList& notice : anna->host.notices) {
        told += notice.value(0) == QStringLiteral("Server connection error!") ? 1 : 0;
    }
    EXPECT_EQ(told, 1);
    EXPECT_EQ(seatedWhileTold, std::vector<bool>{false});
    EXPECT_EQ(anna->Seat(3, 1), QStringLiteral("Server Off"));
    service_.reset();
}

// A lobby opened while the service is down: what it could not read says "No Connect", not 0,
// and no seat can be taken with a record the service has not given.
TEST_F(TournamentLobby, WithoutTheServiceTheResultsSayNoConnect) {
    Start();
    service_->Kill();
    // No account can be made now: the copy opens its lobby as it is.
    auto anna = std::make_unique<Copy>(Base(service_->Port()), "anna", "127.0.0.2", ++seed_);
    anna->OpenLobby();
    const QStringList expected{QStringLiteral("Nick: anna"),
                               QStringLiteral("Your score: No Connect"),
                               QStringLiteral("Your place: No Connect"),
                               QStringLiteral("Rating: No Connect"),
                               QStringLiteral("Game: No Connect"),
                               QStringLiteral("City: Riga")};
    EXPECT_EQ(anna->window->ResultLines(), expected);
    EXPECT_EQ(anna->Seat(3, 1), QStringLiteral("Server Off"));
    anna->window->TakeOrLeaveSeat(3, 1);
    anna->Settle();
    EXPECT_FALSE(anna->window->Seat().Seated());
    ASSERT_FALSE(anna->host.sounds.empty());
    EXPECT_EQ(anna->host.sounds.back(), QStringLiteral("WWrongs"));
    service_.reset();
}

TEST_F(TournamentLobby, TopTenWithAMedalForATopTenPlace) {
    Start();
    auto anna = MakeCopy("anna", "127.0.0.2");
    net::TFormTourTop10 top(*anna->context, anna->window->Player());
    top.show();
    const auto choose = [&top](char kind) {
        top.Choose(kind);
        EXPECT_TRUE(WaitFor([&top] { return !top.Waiting(); }, kWaitMs));
    };
    ASSERT_TRUE(WaitFor([&top] { return !top.Waiting(); }, kWaitMs));
    // Nobody has played yet: the list says so, and the place is 1 by score (nobody above).
    EXPECT_EQ(top.Rows(), QStringList{QStringLiteral("No entries yet")});
    ASSERT_TRUE(top.Place());
    EXPECT_EQ(*top.Place(), 1);
    EXPECT_FALSE(top.ImageMedal->isHidden());
    choose('r');
    EXPECT_EQ(net::TFormTourTop10::LastKind(), 'r');
    choose('s');
    service_->Kill();
    choose('k');
    EXPECT_EQ(top.Rows(), QStringList{QStringLiteral("No Connect")});
    EXPECT_FALSE(top.Place());
    EXPECT_TRUE(top.ImageMedal->isHidden());
    EXPECT_EQ(top.LabelPlace->text(), QStringLiteral("Your place: No Connect"));
    service_.reset();
}

// Two copies signed in to their own accounts: the tournament picture opens each lobby, anna
// takes seat a of table 3 and bob seat b, and the game server's deal starts the game on both.
class TournamentGame : public TournamentLobby {
  protected:
    // Runs `action` on the lobby of `nick` once it is the active modal window.
    static void WhenLobbyOf(const std::string& nick, std::function<void(TFTour&)> action) {
        auto* poll = new QTimer;
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, [poll, nick, action = std::move(action)] {
            auto* lobby = qobject_cast<TFTour*>(QApplication::activeModalWidget());
            // Once it has read the tables (the lobby opens at once and fills in).
            if (lobby != nullptr && lobby->Player().nick == nick && !lobby->Waiting()) {
                poll->stop();
                poll->deleteLater();
                action(*lobby);
            }
        });
        poll->start();
    }
    void SeatBoth() {
        Start();
        net::CurlTransport transport;
        net::WebClient client(transport, Base(service_->Port()));
        net::Account accounts(client);
        for (const char* nick : {"anna", "bob"}) {
            ASSERT_EQ(accounts.Register(service::SampleAccount(nick)),
                      net::RegisterOutcome::Created);
        }
        anna_ = std::make_unique<Copy>(Base(service_->Port()), "anna", "127.0.0.2", 21);
        bob_ = std::make_unique<Copy>(Base(service_->Port()), "bob", "127.0.0.3", 22);
        for (auto* copy : {anna_.get(), bob_.get()}) {
            // Both tables run in this one process: a table's pause after a trick would stop
            // the other one too.
            copy->form.View().CapPauses(0);
            ASSERT_TRUE(WaitFor([copy] { return copy->form.Service()->StatusApplied(); }));
            ASSERT_TRUE(copy->form.Service()->Account().SignIn(copy->me.nick, "secret1"));
        }
        // Anna's lobby: seat a of table 3; then bob's: seat b; the deal closes both.
        WhenLobbyOf("anna", [this](TFTour& a) {
            lobbiesSeen_ = true;
            a.SeatButtons[2][0]->click();
            WhenLobbyOf("bob", [](TFTour& b) {
                EXPECT_EQ(b.SeatButtons[2][0]->text(), QStringLiteral("anna : 0"));
                b.SeatButtons[2][1]->click();
            });
            // Bob's lobby opens once the service has seated anna.
            auto* seated = new QTimer;
            seated->setInterval(10);
            QObject::connect(seated, &QTimer::timeout, [this, seated, &a] {
                if (a.Seat().Seated()) {
                    seated->stop();
                    seated->deleteLater();
                    bob_->form.ShowTournament();
                }
            });
            seated->start();
        });
        // The lobby opens once the service has said this machine's address.
        anna_->form.ShowTournament();
        ASSERT_TRUE(WaitFor([this] { return lobbiesSeen_; }, kWaitMs));
        ASSERT_TRUE(WaitFor([this] { return anna_->deal().DealActive && bob_->deal().DealActive; },
                            kWaitMs));
    }
    // One action of a copy's human while its game runs; a copy with nothing to do lets the
    // events run for a moment (the driver's own wait is for a computer opponent's timer).
    static void Step(Copy& copy) {
        const game::DealState& s = copy.deal();
        const bool canAct = s.TurnState == game::TurnState::Declaring ||
                            (s.PlayStarted == 2 && s.TurnState == game::TurnState::OwnMove) ||
                            copy.form.View().Button7()->isEnabled();
        if (s.gameIsOver || copy.form.MenuShown() || !canAct) {
            QTest::qWait(1);
            return;
        }
        copy.driver.Step();
    }

    std::unique_ptr<Copy> anna_;
    std::unique_ptr<Copy> bob_;
    bool lobbiesSeen_ = false;
};

TEST_F(TournamentGame, AWholeGameIsFiledAsTourneyOnBothSides) {
    SeatBoth();
    // Slot 8, both options on for good, the opponent's nick on the table, seat 1's clock runs.
    for (Copy* copy : {anna_.get(), bob_.get()}) {
        EXPECT_EQ(copy->form.Player().slot, 8);
        EXPECT_TRUE(copy->form.CurrentSettings().sevenExchangeBonus);
        EXPECT_TRUE(copy->form.CurrentSettings().shortGame);
    }
    // The players are read at the deal; seat 2's read waits until its lobby's last call is
    // over (the deal comes in while it runs).
    for (Copy* copy : {anna_.get(), bob_.get()}) {
        EXPECT_TRUE(WaitFor([copy] { return !copy->link().Balloon(2).isEmpty(); }))
            << copy->me.nick;
    }
    EXPECT_EQ(anna_->link().Driver()->opponentName(), "bob");
    EXPECT_EQ(bob_->link().Driver()->opponentName(), "anna");
    EXPECT_EQ(anna_->link().Driver()->clock().side(), net::ClockSide::Own);
    EXPECT_EQ(bob_->link().Driver()->clock().side(), net::ClockSide::Opponent);
    // Both clocks stand beside their name plates with the plate's height; at the smallest
    // window a square of it would clip the two digits, so they are wider.
    for (Copy* copy : {anna_.get(), bob_.get()}) {
        for (int player : {1, 2}) {
            const widgets::TImage& timer = copy->form.View().TurnTimer(player);
            EXPECT_TRUE(timer.isVisible()) << copy->me.nick << " player " << player;
            EXPECT_GT(timer.width(), timer.height());
            EXPECT_GT(timer.height(), 0);
        }
    }
    // The players' pictures: the built-in portraits, shown as the name plates' balloons.
    for (Copy* copy : {anna_.get(), bob_.get()}) {
        for (const char* nick : {"anna", "bob"}) {
            EXPECT_TRUE(std::filesystem::exists(ToPath(copy->folder.Path()) / "History" /
                                                (std::string(nick) + ".bmp")))
                << nick;
        }
        const QString opponent =
            copy == anna_.get() ? QStringLiteral("bob.bmp") : QStringLiteral("anna.bmp");
        EXPECT_TRUE(copy->link().Balloon(1).contains(opponent)) << copy->me.nick;
        EXPECT_TRUE(copy->link().Balloon(2).contains(QString::fromStdString(copy->me.nick)))
            << copy->me.nick;
    }
    // A chat line in seat 1's colour on both tables.
    anna_->form.View().Edit1()->setText(QStringLiteral("Hi bob"));
    anna_->form.View().BitBtn1()->click();
    ASSERT_TRUE(WaitFor([this] { return bob_->form.View().ChatLines().size() == 1; }));
    EXPECT_EQ(bob_->form.View().ChatLines()[0].text, "Hi bob");
    EXPECT_EQ(bob_->form.View().ChatLines()[0].colour, table::ChatSeatColour(1));
    EXPECT_EQ(anna_->form.View().ChatLines()[0], bob_->form.View().ChatLines()[0]);

    int steps = 0;
    QElapsedTimer clock;
    clock.start();
    while (!(anna_->deal().gameIsOver && bob_->deal().gameIsOver) &&
           clock.elapsed() < kMostGameMs) {
        Step(*anna_);
        Step(*bob_);
        ++steps;
    }
    ASSERT_TRUE(anna_->deal().gameIsOver && bob_->deal().gameIsOver) << steps << " steps";
    EXPECT_TRUE(anna_->messages.isEmpty()) << anna_->messages.join('|').toStdString();
    EXPECT_TRUE(bob_->messages.isEmpty()) << bob_->messages.join('|').toStdString();
    // Seat 1 sums up: "xend" to seat 2, then the results to the game server.
    ASSERT_TRUE(WaitFor([this] { return anna_->form.View().Button7()->isEnabled(); }));
    test::TableDriver::Press(anna_->form.View().Button7());
    ASSERT_TRUE(WaitFor([this] {
        return anna_->link().Driver()->lastEnd() == net::OnlineEnd::Finished &&
               bob_->link().Driver()->lastEnd() == net::OnlineEnd::Finished;
    }));
    EXPECT_EQ(anna_->deal().GameScore[2], bob_->deal().GameScore[1]);
    EXPECT_EQ(anna_->deal().GameScore[1], bob_->deal().GameScore[2]);
    // The service has the game once seat 1's result record is in.
    net::CurlTransport transport;
    net::WebClient client(transport, Base(service_->Port()));
    const auto games = [&](const std::string& nick) {
        return client.Call({net::WebOperation::ReadTourRating, {{"nick", nick}}})
            .result.Field("kon");
    };
    ASSERT_TRUE(WaitFor([&] { return games("anna") == "1" && games("bob") == "1"; }));

    // Both leave with "Exit to menu": the lobby opens again (closed here), and the history has
    // an entry of kind "T" naming both seats.
    for (Copy* copy : {anna_.get(), bob_.get()}) {
        bool lobbyAgain = false;
        test::WhenModal<TFTour>([&lobbyAgain](TFTour& lobby) {
            lobbyAgain = true;
            lobby.reject();
        });
        ASSERT_TRUE(WaitFor([copy] { return copy->form.View().Button8()->isEnabled(); }));
        test::TableDriver::Press(copy->form.View().Button8());
        ASSERT_TRUE(WaitFor([copy] { return copy->form.MenuShown(); }));
        // It opens once "Exit to menu" has returned, not inside it.
        EXPECT_TRUE(WaitFor([&lobbyAgain] { return lobbyAgain; }));
        const std::string history =
            records::ReadFileBytes(records::HistoryFilePath(ToPath(copy->folder.Path()), 1))
                .value_or("");
        const records::HistoryRecord entry =
            records::SplitRecordLine(history.substr(0, history.find('\n')));
        EXPECT_EQ(entry.kind, "T");
        EXPECT_EQ(entry.players, "bob/anna");  // as the local network's: seat 2 first
        // The result is the change of the tournament score and the rating the service's, on the
        // losing side (a negative score) as on the winning one.
        const net::WebCallResult rating =
            client.Call({net::WebOperation::ReadTourRating, {{"nick", copy->me.nick}}}).result;
        EXPECT_EQ(entry.result, std::string(rating.Field("score"))) << copy->me.nick;
        EXPECT_EQ(entry.rating, std::string(rating.Field("rating")) + ",00") << copy->me.nick;
        // The local statistics stay as they were: no game against the computer was added.
        EXPECT_EQ(copy->folder.Read(QStringLiteral("Falbrin.sta")),
                  records::FormatStatistics(records::StatisticsValues{}));
    }
    // The tournament top ten shows both.
    net::TFormTourTop10 top(*anna_->context, anna_->me);
    top.Choose('k');
    ASSERT_TRUE(WaitFor([&top] { return !top.Waiting(); }, kWaitMs));
    ASSERT_EQ(top.Rows().size(), 2);
    EXPECT_TRUE(top.Rows()[0].endsWith(QStringLiteral(" 1")));
    EXPECT_TRUE(anna_->messages.isEmpty()) << anna_->messages.join('|').toStdString();
}

TEST_F(TournamentGame, ASeatThatDropsLeavesTheOtherTheWinner) {
    SeatBoth();
    // Bob's program goes away mid-deal: anna hears "Player bob interrupted the game!" and
    // "You won!", and only "Exit to menu" is left.
    bob_->link().Close();
    ASSERT_TRUE(WaitFor([this] { return anna_->deal().gameIsOver; }));
    ASSERT_FALSE(anna_->messages.isEmpty());
    EXPECT_EQ(anna_->messages.back(), QStringLiteral("Player bob interrupted the game!\nYou won!"));
    EXPECT_TRUE(anna_->form.View().Button8()->isEnabled());
    EXPECT_FALSE(anna_->form.View().Button7()->isEnabled());
    EXPECT_EQ(anna_->link().Driver()->lastEnd(), net::OnlineEnd::OpponentLeft);
}

// Bob leaves with "Exit to menu" during the first deal: he gives the game up, the game server
// books the forfeit for both, and both windows say who won and file what the service booked.
TEST_F(TournamentGame, LeavingMidGameIsALossBookedAndFiledOnBothSides) {
    SeatBoth();
    ASSERT_TRUE(WaitFor([this] { return !bob_->link().Driver()->opponentName().empty(); }));
    ASSERT_TRUE(WaitFor([this] { return !anna_->link().Driver()->opponentName().empty(); }));
    for (int step = 0; step < 6; ++step) {
        Step(*anna_);
        Step(*bob_);
    }
    bob_->form.QuitClick();  // the confirmation says yes
    EXPECT_TRUE(bob_->form.MenuShown());
    ASSERT_FALSE(bob_->messages.isEmpty());
    EXPECT_EQ(bob_->messages.back().toStdString(), "You lose!");
    ASSERT_TRUE(WaitFor([this] { return anna_->deal().gameIsOver; }, kWaitMs));
    ASSERT_FALSE(anna_->messages.isEmpty());
    EXPECT_EQ(anna_->messages.back().toStdString(), "Player bob interrupted the game!\nYou won!");
    // Anna leaves with "Exit to menu"; the lobby that opens again is closed.
    test::WhenModal<TFTour>([](TFTour& lobby) { lobby.reject(); });
    test::TableDriver::Press(anna_->form.View().Button8());
    ASSERT_TRUE(WaitFor([this] { return anna_->form.MenuShown(); }));

    net::CurlTransport transport;
    net::WebClient client(transport, Base(service_->Port()));
    std::map<std::string, long long> filed;
    for (Copy* copy : {anna_.get(), bob_.get()}) {
        const net::WebCallResult rating =
            client.Call({net::WebOperation::ReadTourRating, {{"nick", copy->me.nick}}}).result;
        EXPECT_EQ(std::string(rating.Field("kon")), "1") << copy->me.nick;
        const std::string history =
            records::ReadFileBytes(records::HistoryFilePath(ToPath(copy->folder.Path()), 1))
                .value_or("");
        ASSERT_FALSE(history.empty()) << copy->me.nick << " filed nothing";
        const records::HistoryRecord entry =
            records::SplitRecordLine(history.substr(0, history.find('\n')));
        EXPECT_EQ(entry.kind, "T") << copy->me.nick;
        EXPECT_EQ(entry.players, "bob/anna") << copy->me.nick;
        EXPECT_EQ(entry.result, std::string(rating.Field("score"))) << copy->me.nick;
        EXPECT_EQ(entry.rating, std::string(rating.Field("rating")) + ",00") << copy->me.nick;
        filed[copy->me.nick] = std::stoll(entry.result);
    }
    // The leaver lost by at least the forfeit's margin; the winner won what he lost.
    EXPECT_LE(filed["bob"], -100);
    EXPECT_EQ(filed["anna"], -filed["bob"]);
}

// The own move clock runs out: that copy tells the game server and hears "Your time is up!" and
// "You lose!"; the server tells the other, who hears "Player NAME time is up!" and "You won!".
// Seat 1 moves first; seat 2's own clock runs once seat 1 has made its first move. The timer's
// ticks are given by the test, as the one-second timer would.
struct TimeUpCase {
    const char* name;
    bool seatTwoRunsOut;
};

class OwnTimeRunsOut : public TournamentGame, public ::testing::WithParamInterface<TimeUpCase> {};

TEST_P(OwnTimeRunsOut, TheSlowSideLosesAndTheOtherWins) {
    SeatBoth();
    Copy& slow = GetParam().seatTwoRunsOut ? *bob_ : *anna_;
    Copy& other = GetParam().seatTwoRunsOut ? *anna_ : *bob_;
    // The ticks come faster here than the timer's: the other side has read the players (and so
    // the slow side's nick) well within a real clock's seconds.
    ASSERT_TRUE(WaitFor([&other] { return !other.link().Driver()->opponentName().empty(); }));
    if (GetParam().seatTwoRunsOut) {
        ASSERT_TRUE(WaitFor(
            [this] {
                Step(*anna_);
                return bob_->link().Driver()->clock().side() == net::ClockSide::Own;
            },
            kWaitMs));
    }
    ASSERT_EQ(slow.link().Driver()->clock().side(), net::ClockSide::Own);
    EXPECT_EQ(other.link().Driver()->clock().side(), net::ClockSide::Opponent);
    // A few ticks more than the clock's seconds: a tick that comes while the table is busy is
    // lost, as the timer's would be.
    for (int tick = 0; tick < 3 * net::kMoveSeconds && !slow.deal().gameIsOver; ++tick) {
        slow.link().Driver()->Tick();
        QTest::qWait(1);
    }
    ASSERT_TRUE(slow.deal().gameIsOver);
    EXPECT_EQ(slow.link().Driver()->lastEnd(), net::OnlineEnd::OwnTimeUp);
    ASSERT_FALSE(slow.messages.isEmpty());
    EXPECT_EQ(slow.messages.back().toStdString(), "Your time is up!\nYou lose!");
    ASSERT_TRUE(WaitFor([&other] { return other.deal().gameIsOver; }, kWaitMs));
    EXPECT_EQ(other.link().Driver()->lastEnd(), net::OnlineEnd::OpponentTimeUp);
    ASSERT_FALSE(other.messages.isEmpty());
    EXPECT_EQ(other.messages.back().toStdString(),
              "Player " + slow.me.nick + " time is up!\nYou won!");
    // Only "Exit to menu" is left on both tables.
    for (Copy* copy : {&slow, &other}) {
        EXPECT_TRUE(copy->form.View().Button8()->isEnabled()) << copy->me.nick;
        EXPECT_FALSE(copy->form.View().Button7()->isEnabled()) << copy->me.nick;
    }
}

INSTANTIATE_TEST_SUITE_P(BothSeats, OwnTimeRunsOut,
                         ::testing::Values(TimeUpCase{"SeatOne", false},
                                           TimeUpCase{"SeatTwo", true}),
                         [](const auto& timeUp) { return std::string(timeUp.param.name); });

// The service and its game server die mid-deal: both tables say "Lost connection with the
// server!" and leave only "Exit to menu".
TEST_F(TournamentGame, TheGameServerDyingEndsTheGameOnBothTables) {
    SeatBoth();
    service_.reset();
    for (Copy* copy : {anna_.get(), bob_.get()}) {
        ASSERT_TRUE(WaitFor([copy] { return copy->deal().gameIsOver; }, kWaitMs)) << copy->me.nick;
        EXPECT_EQ(copy->link().Driver()->lastEnd(), net::OnlineEnd::ConnectionLost);
        ASSERT_FALSE(copy->messages.isEmpty());
        EXPECT_EQ(copy->messages.back().toStdString(), "Lost connection with the server!");
        EXPECT_TRUE(copy->form.View().Button8()->isEnabled());
        EXPECT_FALSE(copy->form.View().Button7()->isEnabled());
    }
}

// The window against falbrin-cli's house player at the other seat of table 3, in both seats: a
// whole game is played, and the window's deal points and game totals are the house player's with
// own and other swapped. Seat 1 sums up the game.
struct HouseCase {
    const char* name;
    int windowSeat;
};

class AgainstTheHouse : public TournamentGame, public ::testing::WithParamInterface<HouseCase> {
  protected:
    // Clicks `button` once it can be clicked (the lobby reads the tables again now and then).
    static void ClickWhenEnabled(QPushButton* button) {
        auto* poll = new QTimer;
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, [poll, button] {
            if (button->isEnabled()) {
                poll->stop();
                poll->deleteLater();
                button->click();
            }
        });
        poll->start();
    }
    std::unique_ptr<test::CliPeer> StartHouse(int seat) {
        return std::make_unique<test::CliPeer>(
            QStringList{QStringLiteral("tourney"), QStringLiteral("--service"),
                        QString::fromStdString(Base(service_->Port())), QStringLiteral("--nick"),
                        QStringLiteral("house"), QStringLiteral("--pw"), QStringLiteral("secret1"),
                        QStringLiteral("--table"), QStringLiteral("3"), QStringLiteral("--seat"),
                        QString::number(seat), QStringLiteral("--seed"), QStringLiteral("5")});
    }
};

TEST_P(AgainstTheHouse, AWholeGameWithTheSameTotalsOnBothSides) {
    const int seat = GetParam().windowSeat;
    Start();
    net::CurlTransport transport;
    net::WebClient client(transport, Base(service_->Port()));
    net::Account accounts(client);
    for (const char* nick : {"anna", "house"}) {
        ASSERT_EQ(accounts.Register(service::SampleAccount(nick)), net::RegisterOutcome::Created);
    }
    anna_ = std::make_unique<Copy>(Base(service_->Port()), "anna", "127.0.0.2", 31);
    anna_->form.View().CapPauses(0);
    ASSERT_TRUE(WaitFor([this] { return anna_->form.Service()->StatusApplied(); }));
    ASSERT_TRUE(anna_->form.Service()->Account().SignIn("anna", "secret1"));
    std::unique_ptr<test::CliPeer> house;
    if (seat == 2) {
        house = StartHouse(1);
        ASSERT_TRUE(
            WaitFor([&house] { return house->Lines().contains("seat 1 at table 3"); }, kWaitMs))
            << house->Errors().toStdString();
    }
    WhenLobbyOf("anna", [this, seat, &house](TFTour& lobby) {
        lobbiesSeen_ = true;
        ClickWhenEnabled(lobby.SeatButtons[2][seat - 1]);
        if (seat == 1) {
            house = StartHouse(2);
        }
    });
    anna_->form.ShowTournament();
    ASSERT_TRUE(WaitFor([this] { return lobbiesSeen_; }, kWaitMs));
    ASSERT_TRUE(WaitFor([this] { return anna_->deal().DealActive; }, kWaitMs))
        << house->Errors().toStdString();

    // The window's deal points as its table shows them when each deal has ended, and the game
    // totals once the game is over (before the table turns them into the difference).
    std::map<int, test::PeerTotals> windowDeals;
    QElapsedTimer clock;
    clock.start();
    while (!anna_->deal().gameIsOver && clock.elapsed() < kMostGameMs) {
        Step(*anna_);
        const game::DealState& s = anna_->deal();
        if (s.TurnState == game::TurnState::NextDeal || s.TurnState == game::TurnState::GameOver) {
            windowDeals[s.DealNumber] = {s.DealPoints[game::kHuman], s.DealPoints[game::kOpponent]};
        }
    }
    const test::PeerTotals windowGame{anna_->deal().GameScore[game::kHuman],
                                      anna_->deal().GameScore[game::kOpponent]};
    ASSERT_TRUE(anna_->deal().gameIsOver)
        << "turn state " << static_cast<int>(anna_->deal().TurnState) << ", deal "
        << anna_->deal().DealNumber << ", messages " << anna_->messages.join('|').toStdString()
        << ", house: " << house->Lines().join('|').toStdString() << house->Errors().toStdString();
    if (seat == 1) {
        ASSERT_TRUE(WaitFor([this] { return anna_->form.View().Button7()->isEnabled(); }));
        test::TableDriver::Press(anna_->form.View().Button7());
    }
    ASSERT_TRUE(WaitFor(
        [this] { return anna_->link().Driver()->lastEnd() == net::OnlineEnd::Finished; }, kWaitMs));
    ASSERT_TRUE(house->WaitFinished(kWaitMs)) << house->Lines().join('\n').toStdString();
    EXPECT_EQ(house->ExitCode(), 0) << house->Errors().toStdString();
    EXPECT_TRUE(anna_->messages.isEmpty()) << anna_->messages.join('|').toStdString();
    // The house player's lines, seen from the window's seat, are the window's.
    const std::vector<test::PeerTotals> deals = house->Deals();
    ASSERT_FALSE(windowDeals.empty());
    EXPECT_EQ(windowDeals.rbegin()->first, static_cast<int>(deals.size()));
    for (const auto& [deal, points] : windowDeals) {
        ASSERT_LE(deal, static_cast<int>(deals.size()));
        const test::PeerTotals& printed = deals[static_cast<std::size_t>(deal - 1)];
        EXPECT_EQ((test::PeerTotals{printed.other, printed.own}), points) << "deal " << deal;
    }
    const std::vector<test::PeerTotals> games = house->Games();
    ASSERT_EQ(games.size(), 1u) << house->Lines().join('\n').toStdString();
    const test::PeerTotals houseSeen{games[0].other, games[0].own};
    if (seat == 1) {
        EXPECT_EQ(houseSeen, windowGame);
    } else {
        // Seat 1's sum-up may come in with the game's last records: the table at seat 2 may
        // already show the totals as their difference, the winner's plus and the loser's minus.
        const int lead = houseSeen.own - houseSeen.other;
        EXPECT_TRUE(windowGame == houseSeen || windowGame == (test::PeerTotals{lead, -lead}))
            << windowGame.own << "/" << windowGame.other << " against " << houseSeen.own << "/"
            << houseSeen.other;
    }
    EXPECT_GE(std::max(games[0].own, games[0].other), 500);  // the tournament's short game
}

INSTANTIATE_TEST_SUITE_P(BothSeats, AgainstTheHouse,
                         ::testing::Values(HouseCase{"WindowAtSeatOne", 1},
                                           HouseCase{"WindowAtSeatTwo", 2}),
                         [](const auto& house) { return std::string(house.param.name); });

// Pictures for the documentation (docs/screenshots/tournament/), taken when
// FALBRIN_TOURNAMENT_SHOTS names a folder; run under Xvfb with the xcb platform so that the
// balloon is a real window on the screen (docs/online.md says how).
TEST_F(TournamentGame, Screenshots) {
    const QString folder = qEnvironmentVariable("FALBRIN_TOURNAMENT_SHOTS");
    if (folder.isEmpty()) {
        GTEST_SKIP() << "FALBRIN_TOURNAMENT_SHOTS is not set";
    }
    QDir().mkpath(folder);
    SeatBoth();
    ASSERT_TRUE(WaitFor([this] { return !bob_->link().Balloon(1).isEmpty(); }));
    // The lobby as a third player sees it: both seats of table 3 taken.
    auto carl = MakeCopy("carl", "127.0.0.4");
    ASSERT_TRUE(
        WaitFor([&carl] { return carl->Seat(3, 2).startsWith(QStringLiteral("bob")); }, kWaitMs))
        << carl->Seat(3, 2).toStdString();
    carl->window->raise();
    QTest::qWait(300);
    EXPECT_TRUE(carl->window->grab().save(folder + QStringLiteral("/lobby-both-seats.png")));
    carl->window->close();
    // A deal at the online table with seat 1's move clock running (the test's ticks).
    anna_->form.raise();
    anna_->form.activateWindow();
    for (int tick = 0; tick < 3; ++tick) {
        anna_->link().Driver()->Tick();
        QTest::qWait(100);
    }
    EXPECT_EQ(anna_->link().Driver()->clock().side(), net::ClockSide::Own);
    EXPECT_TRUE(anna_->form.grab().save(folder + QStringLiteral("/deal-online-table.png")));
    // The balloon of bob's name plate on anna's table: his picture.
    QWidget* plate = anna_->form.View().Area(table::TableArea::Say1);
    const QPoint at = plate->mapToGlobal(plate->rect().center());
    QHelpEvent help(QEvent::ToolTip, plate->rect().center(), at);
    QApplication::sendEvent(plate, &help);
    QTest::qWait(500);
    const QRect area = anna_->form.frameGeometry();
    const QImage shot = QGuiApplication::primaryScreen()
                            ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                            .toImage();
    EXPECT_TRUE(shot.save(folder + QStringLiteral("/balloon-player-picture.png")));
}

}  // namespace
}  // namespace falbrin::app
