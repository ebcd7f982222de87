// The main window (offscreen) against falbrin-cli's headless peer over the loopback, in both
// roles: the window hosts and `falbrin-cli lan join` joins, and `falbrin-cli lan host` hosts and
// the window joins. A whole game each; every deal's points and the game totals the peer prints
// are the window's, seen from the other seat; the peer ends as a peer whose game finished; the
// window files the game (history entry "N" with both seats' names, the network club file) and
// posts its usage counters to a real service on the loopback: R5, the local-network game, counts
// on the server's side only.
#include <gtest/gtest.h>

#include <QTest>
#include <map>

#include "client/web_client.h"
#include "client/web_curl_transport.h"
#include "common/qt_path.h"
#include "records/file_bytes.h"
#include "records/history_files.h"
#include "records/history_lines.h"
#include "records/profile_check.h"
#include "tests/app/lan_cli_peer.h"
#include "tests/app/lan_copy.h"
#include "tests/service/service_process.h"
#include "wire/game_number.h"

namespace falbrin {
namespace {

using test::CliPeer;
using test::Modal;
using test::PeerTotals;
using test::When;

constexpr int kWaitMs = test::kLanWaitMs;
constexpr int kMostSteps = test::kLanMostSteps;
constexpr int kPeerSeed = 5;
constexpr int kWindowSeed = 7;

std::string ServiceBase(int port) {
    return "http://127.0.0.1:" + std::to_string(port);
}

class WindowAgainstPeer : public ::testing::Test {
  protected:
    WindowAgainstPeer() : port_(test::FreePort()) {
        // The window's web service is the one of this test.
        qputenv("FALBRIN_SERVICE", QByteArray::fromStdString(ServiceBase(service_.Port())));
        window_ = std::make_unique<test::LanCopy>(port_, kWindowSeed);
    }
    ~WindowAgainstPeer() override { qunsetenv("FALBRIN_SERVICE"); }

    // Plays the window's side until its game is over, noting each deal's points (own, other)
    // as the table shows them when the deal has ended (a client may see the next deal before
    // its player's next step: such a deal is not noted, the game totals still count it).
    void PlayToTheEnd() {
        for (int steps = 0; steps < kMostSteps && !window_->deal().gameIsOver; ++steps) {
            ASSERT_FALSE(window_->form.MenuShown()) << window_->messages.join('|').toStdString();
            window_->driver.Step();
            const game::DealState& s = window_->deal();
            const bool ended = s.TurnState == game::TurnState::NextDeal ||
                               s.TurnState == game::TurnState::GameOver;
            if (ended) {
                windowDeals_[s.DealNumber] = {s.DealPoints[game::kHuman],
                                              s.DealPoints[game::kOpponent]};
            }
        }
        ASSERT_TRUE(window_->deal().gameIsOver);
        windowGame_ = {window_->deal().GameScore[game::kHuman],
                       window_->deal().GameScore[game::kOpponent]};
    }

    // The peer's lines, seen from the window's seat, are the window's.
    void ExpectTheSameScores(CliPeer& peer) {
        const std::vector<PeerTotals> peerDeals = peer.Deals();
        ASSERT_FALSE(windowDeals_.empty());
        EXPECT_EQ(windowDeals_.rbegin()->first, static_cast<int>(peerDeals.size()));
        for (const auto& [deal, points] : windowDeals_) {
            ASSERT_LE(deal, static_cast<int>(peerDeals.size()));
            const PeerTotals& printed = peerDeals[static_cast<std::size_t>(deal - 1)];
            EXPECT_EQ((PeerTotals{printed.other, printed.own}), points) << "deal " << deal;
        }
        const std::vector<PeerTotals> games = peer.Games();
        ASSERT_EQ(games.size(), 1U) << peer.Lines().join('\n').toStdString();
        EXPECT_EQ(games[0].own, windowGame_.other);
        EXPECT_EQ(games[0].other, windowGame_.own);
        EXPECT_GE(std::max(games[0].own, games[0].other), 500);  // the short game's target
    }

    // Sums the game up and leaves it: the history's entry (the client's name first, as the
    // history window shows network games) and the network club file.
    void SumUpAndLeave(const std::string& seats, const std::string& ownName) {
        QWidget* sumUp = window_->form.View().Button7();
        ASSERT_TRUE(QTest::qWaitFor([sumUp] { return sumUp->isEnabled(); }, kWaitMs));
        test::TableDriver::Press(sumUp);
        QWidget* leave = window_->form.View().Button8();
        ASSERT_TRUE(QTest::qWaitFor([leave] { return leave->isEnabled(); }, kWaitMs));
        test::TableDriver::Press(leave);
        ASSERT_TRUE(QTest::qWaitFor([this] { return window_->form.MenuShown(); }, kWaitMs));
        const std::filesystem::path folder = ToPath(window_->folder.Path());
        const std::string history =
            records::ReadFileBytes(records::HistoryFilePath(folder, 1)).value_or("");
        const records::HistoryRecord entry =
            records::SplitRecordLine(history.substr(0, history.find('\n')));
        EXPECT_EQ(entry.kind, "N");
        EXPECT_EQ(entry.players, seats);
        const std::filesystem::path club = folder / std::string(records::kNetworkClubFileName);
        EXPECT_TRUE(records::VerifyProfileFile(club, false).valid());
        EXPECT_NE(window_->folder.Read(QStringLiteral("Falbrin.net")).find(ownName),
                  std::string::npos);
        EXPECT_TRUE(window_->messages.isEmpty()) << window_->messages.join('|').toStdString();
    }

    // The usage board's sum of a game counter.
    std::string UsageCounter(const std::string& name) {
        net::CurlTransport transport;
        net::WebClient client(transport, ServiceBase(service_.Port()));
        const net::WebCallOutcome read = client.Call(
            {net::WebOperation::ReadUsageCounters, {{"gid", std::to_string(net::kGameNumber)}}});
        return std::string(read.result.Field(name));
    }

    service::ServiceProcess service_;
    quint16 port_;
    std::unique_ptr<test::LanCopy> window_;
    std::map<int, PeerTotals> windowDeals_;  // by deal number
    PeerTotals windowGame_;  // the game totals when the game was over, before the difference
};

TEST_F(WindowAgainstPeer, TheWindowHostsAndTheHeadlessPeerJoins) {
    ASSERT_TRUE(service_.Started());
    std::unique_ptr<CliPeer> peer;
    When([] { return Modal<records::TFormPassword>() != nullptr; },
         [this, &peer] {
             // Once the window waits, the peer joins; the window's player takes it with Ok.
             When([] { return Modal<net::TFormWait>() != nullptr; },
                  [this, &peer] {
                      net::TFormWait* wait = Modal<net::TFormWait>();
                      peer = std::make_unique<CliPeer>(CliPeer::Join(port_, kPeerSeed));
                      When([wait] { return wait->Button1->isEnabled(); },
                           [wait] { wait->Button1->click(); });
                  });
             test::SignInNewPlayer(*Modal<records::TFormPassword>(), QStringLiteral("Anna"), false);
         });
    test::TableDriver::Press(window_->NewPlayerButton());
    ASSERT_TRUE(window_->form.Lan().InGame());
    ASSERT_NE(peer, nullptr);
    EXPECT_EQ(window_->form.Lan().OpponentName(), "Guest");

    PlayToTheEnd();
    SumUpAndLeave("Guest/Anna", "Anna");
    // The window closed the connection after a finished game: a normal end for the joiner.
    ASSERT_TRUE(peer->WaitFinished(kWaitMs));
    EXPECT_EQ(peer->ExitCode(), 0) << peer->Errors().toStdString();
    ExpectTheSameScores(*peer);
    // The server's copy counted one local-network game, and nothing as a game with the computer.
    EXPECT_EQ(UsageCounter("statX5"), "1");
    EXPECT_EQ(UsageCounter("statX1"), "0");
}

TEST_F(WindowAgainstPeer, TheHeadlessPeerHostsAndTheWindowJoins) {
    ASSERT_TRUE(service_.Started());
    CliPeer peer(CliPeer::Host(port_, kPeerSeed));
    ASSERT_TRUE(CliPeer::WaitListening(port_, kWaitMs));
    When([] { return Modal<records::TFormPassword>() != nullptr; },
         [] {
             test::SignInNewPlayer(*Modal<records::TFormPassword>(), QStringLiteral("Boris"), true);
         });
    test::TableDriver::Press(window_->NewPlayerButton());
    ASSERT_TRUE(window_->form.Lan().InGame());
    EXPECT_EQ(window_->form.Lan().OpponentName(), "Host");

    PlayToTheEnd();
    // The host leaves after its one game; the window, whose game is over, is told nothing.
    ASSERT_TRUE(peer.WaitFinished(kWaitMs));
    EXPECT_EQ(peer.ExitCode(), 0) << peer.Errors().toStdString();
    ExpectTheSameScores(peer);
    SumUpAndLeave("Boris/Host", "Boris");
    // A client's copy counts no local-network game.
    EXPECT_EQ(UsageCounter("statX5"), "0");
    EXPECT_EQ(UsageCounter("statX1"), "0");
}

}  // namespace
}  // namespace falbrin
