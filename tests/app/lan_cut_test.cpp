// A peer that disappears at any message, with the main window (offscreen) on the other side.
// falbrin-cli's headless peer plays the window through a relay on the loopback that passes the
// protocol's messages on one by one; at the cut point of a row of the table below it lets nothing
// more through, kills the peer and closes the window's connection. Whatever the point (the
// handshake, its answer, the first deal, play opened, the middle of a deal, the end of a deal, the
// next deal, a finished game) the window ends where it should: waiting again before the game,
// at the menu with "Client has interrupted game!" / "Server has interrupted game!" during it, at
// its finished game with nothing said after it; no crash, and its files intact.
#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "common/qt_path.h"
#include "records/file_bytes.h"
#include "records/history_files.h"
#include "records/history_lines.h"
#include "records/profile_check.h"
#include "tests/app/lan_cli_peer.h"
#include "tests/app/lan_copy.h"

namespace falbrin {
namespace {

using test::CliPeer;
using test::Modal;
using test::When;

constexpr int kWaitMs = test::kLanWaitMs;
constexpr int kMostSteps = test::kLanMostSteps;
constexpr int kPeerSeed = 3;
constexpr int kWindowSeed = 9;
// The deal message's fixed length.
constexpr qsizetype kDealBytes = 323;
// The names of the handshake and its answer, and the move messages' length.
const QByteArray kHandshake = QByteArrayLiteral("zib");
const QByteArray kAnswer = QByteArrayLiteral("connect2");
constexpr qsizetype kMoveBytes = 4;

// The next whole message at the front of what one direction has sent, as the relay counts
// messages (a read the network joined or split is taken apart where the protocol's messages
// end); nothing while a deal is not complete yet.
std::optional<QByteArray> TakeMessage(QByteArray& pending) {
    if (pending.isEmpty()) {
        return std::nullopt;
    }
    qsizetype length = pending.size();
    const char first = pending.front();
    if (first == 'b') {
        if (pending.size() < kDealBytes) {
            return std::nullopt;
        }
        length = kDealBytes;
    } else if (first == 'h' || first == 'x') {
        length = std::min(kMoveBytes, pending.size());
    } else if (pending.startsWith(kHandshake) || pending.startsWith(kAnswer)) {
        // The host's answer and its first deal, read together (the test's names have no "b").
        const qsizetype deal = pending.indexOf('b', kAnswer.size());
        if (deal > 0 && pending.size() - deal >= kDealBytes) {
            length = deal;
        }
    }
    QByteArray message = pending.left(length);
    pending.remove(0, length);
    return message;
}

// Joins a window and the headless peer: the side that joins connects to the relay, which
// connects on to the side that hosts and passes each message on, until its cut.
class Relay {
  public:
    explicit Relay(quint16 hostPort) : hostPort_(hostPort) {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] { Accept(); });
    }
    quint16 Port() const { return server_.serverPort(); }

    /// The cut: after the `occurrence`-th message that starts with `prefix` (either way), or
    /// as soon as the joiner connects when occurrence is 0. `gone` kills the peer.
    void CutAfter(QByteArray prefix, int occurrence, std::function<void()> gone) {
        prefix_ = std::move(prefix);
        occurrence_ = occurrence;
        gone_ = std::move(gone);
    }
    /// Cuts now.
    void Cut() {
        if (cut_) {
            return;
        }
        cut_ = true;
        if (gone_) {
            gone_();
        }
        for (QTcpSocket* socket : {joiner_, host_}) {
            if (socket != nullptr) {
                socket->disconnectFromHost();  // what was passed on still goes out first
            }
        }
    }
    bool cut() const { return cut_; }
    /// The messages passed on, each as "> " (joiner to host) or "< " and its first bytes.
    const QStringList& log() const { return log_; }

  private:
    void Accept() {
        QTcpSocket* joiner = server_.nextPendingConnection();
        if (joiner_ != nullptr || cut_) {
            joiner->abort();
            return;
        }
        joiner_ = joiner;
        host_ = new QTcpSocket(&server_);
        host_->connectToHost(QHostAddress::LocalHost, hostPort_);
        QObject::connect(joiner_, &QTcpSocket::readyRead,
                         [this] { Pass(*joiner_, *host_, fromJoiner_, true); });
        QObject::connect(host_, &QTcpSocket::readyRead,
                         [this] { Pass(*host_, *joiner_, fromHost_, false); });
        // A side that leaves by itself is passed on too.
        QObject::connect(joiner_, &QTcpSocket::disconnected,
                         [this] { host_->disconnectFromHost(); });
        QObject::connect(host_, &QTcpSocket::disconnected,
                         [this] { joiner_->disconnectFromHost(); });
        if (occurrence_ == 0 && gone_) {
            Cut();
        }
    }

    void Pass(QTcpSocket& from, QTcpSocket& to, QByteArray& pending, bool fromJoiner) {
        pending += from.readAll();
        while (!cut_) {
            const std::optional<QByteArray> message = TakeMessage(pending);
            if (!message) {
                return;
            }
            to.write(*message);
            log_ << (fromJoiner ? QStringLiteral("> ") : QStringLiteral("< ")) +
                        QString::fromLatin1(message->left(8));
            if (!prefix_.isEmpty() && message->startsWith(prefix_) && ++seen_ == occurrence_) {
                to.flush();
                Cut();
            }
        }
    }

    quint16 hostPort_;
    QTcpServer server_;
    QTcpSocket* joiner_ = nullptr;
    QTcpSocket* host_ = nullptr;
    QByteArray fromJoiner_;
    QByteArray fromHost_;
    QByteArray prefix_;
    int occurrence_ = -1;
    int seen_ = 0;
    std::function<void()> gone_;
    bool cut_ = false;
    QStringList log_;
};

// Where the window should end up.
enum class Ending {
    Waiting,      // before the game: the server waits for the next client, the client has none
    Interrupted,  // at the menu, told that the other side interrupted the game
    Finished,     // at its finished game, told nothing; it files the game as usual
};

struct CutPoint {
    const char* name;
    bool windowHosts;
    const char* prefix;  // nullptr: once the window's game is over
    int occurrence;
    Ending ending;
};

std::ostream& operator<<(std::ostream& out, const CutPoint& cut) {
    return out << cut.name;
}

// The spread of cut points: the peer is the window's client in the first rows, its server in the
// others. The later points are taken with the window as the client, whose table makes no trick
// pauses, and whose deals (the headless host's, from its seed) are the same at every run.
const CutPoint kCutPoints[] = {
    {"ServerHearsTheHandshake", true, "zib", 1, Ending::Waiting},
    {"ServerSentTheFirstDeal", true, "b", 1, Ending::Interrupted},
    {"ServerOpenedPlay", true, "h", 1, Ending::Interrupted},
    {"ServerInTheMiddleOfTheDeal", true, "hh", 13, Ending::Interrupted},
    {"ClientConnectedNothingPassed", false, "", 0, Ending::Waiting},
    {"ClientSentTheHandshake", false, "zib", 1, Ending::Waiting},
    {"ClientHeardTheAnswer", false, "connect2", 1, Ending::Interrupted},
    {"ClientTookTheFirstDeal", false, "b", 1, Ending::Interrupted},
    {"ClientHeardPlayOpened", false, "h", 1, Ending::Interrupted},
    {"ClientInTheMiddleOfTheDeal", false, "hh", 20, Ending::Interrupted},
    {"ClientSawTheLastTrickCollected", false, "xslt", 16, Ending::Interrupted},
    {"ClientTookTheNextDeal", false, "b", 2, Ending::Interrupted},
    {"ClientsGameIsOver", false, nullptr, 0, Ending::Finished},
};

class PeerGone : public ::testing::TestWithParam<CutPoint> {
  protected:
    PeerGone()
        : hostPort_(test::FreePort()),
          window_(hostPort_, kWindowSeed),
          relay_(hostPort_),
          clubBefore_(window_.folder.Read(QStringLiteral("Falbrin.net"))) {}

    // The window signs in and waits; the peer comes through the relay.
    void Start(const CutPoint& cut) {
        const auto killPeer = [this] {
            if (peer_) {
                peer_->Kill();
            }
        };
        if (cut.prefix != nullptr) {
            relay_.CutAfter(cut.prefix, cut.occurrence, killPeer);
        } else {
            relay_.CutAfter({}, -1, killPeer);
        }
        if (cut.windowHosts) {
            // The window listens where the relay goes on to; the peer joins the relay.
            When([] { return Modal<net::TFormWait>() != nullptr; },
                 [this] {
                     peer_ = std::make_unique<CliPeer>(CliPeer::Join(relay_.Port(), kPeerSeed));
                     net::TFormWait* wait = Modal<net::TFormWait>();
                     // The window's player takes the client once it is in, unless it already
                     // left.
                     When([this, wait] { return wait->Button1->isEnabled() || relay_.cut(); },
                          [this, wait] {
                              if (!relay_.cut()) {
                                  wait->Button1->click();
                              } else {
                                  LeaveTheWait(wait, true);
                              }
                          });
                 });
        } else {
            peer_ = std::make_unique<CliPeer>(CliPeer::Host(hostPort_, kPeerSeed));
            ASSERT_TRUE(CliPeer::WaitListening(hostPort_, kWaitMs));
            When([] { return Modal<net::TFormWait>() != nullptr; },
                 [this] {
                     net::TFormWait* wait = Modal<net::TFormWait>();
                     When([this] { return relay_.cut(); },
                          [this, wait] {
                              if (Modal<net::TFormWait>() == wait) {
                                  LeaveTheWait(wait, false);
                              }
                          });
                 });
        }
        When([] { return Modal<records::TFormPassword>() != nullptr; },
             [this, cut] {
                 records::TFormPassword& w = *Modal<records::TFormPassword>();
                 if (!cut.windowHosts) {
                     // The window joins the relay.
                     w.RadioClient->click();
                     w.Edit5->setText(QString::number(relay_.Port()));
                 }
                 test::SignInNewPlayer(w, QStringLiteral("Anna"), !cut.windowHosts);
                 // A wait that ended without a game leaves the sign-in window open.
                 if (w.isVisible()) {
                     waitEndedWithoutGame_ = true;
                     w.reject();
                 }
             });
        test::TableDriver::Press(window_.NewPlayerButton());
    }

    // Before the game, the window is left waiting for nobody: the server waits for the next
    // client (its "Ok" off, "Cancel" on), the client says there is no game. Cancel.
    void LeaveTheWait(net::TFormWait* wait, bool server) {
        const bool waitsAgain = QTest::qWaitFor(
            [wait, server] {
                return server ? !wait->Button1->isEnabled() && wait->Button2->isEnabled() &&
                                    !wait->Label2->isVisible()
                              : wait->Label1->text() == "There are no accessible games";
            },
            kWaitMs);
        EXPECT_TRUE(waitsAgain) << "the waiting window still shows the peer that left";
        if (!waitsAgain) {
            wait->done(QDialog::Rejected);  // "Cancel" may be off: the test must not hang
            return;
        }
        wait->Button2->click();
    }

    // The window's player plays on until the window has left the table, or its game is over.
    void PlayOn(const CutPoint& cut) {
        for (int steps = 0; steps < kMostSteps && !window_.form.MenuShown(); ++steps) {
            if (window_.deal().gameIsOver) {
                if (cut.prefix == nullptr) {
                    relay_.Cut();
                }
                if (relay_.cut()) {
                    break;
                }
            }
            window_.driver.Step();
        }
    }

    // The network club file and the history are as before the game; the window's records of a
    // finished game are the usual ones.
    void ExpectFilesIntact(bool gameFiled) {
        const std::filesystem::path folder = ToPath(window_.folder.Path());
        const std::string club = window_.folder.Read(QStringLiteral("Falbrin.net"));
        EXPECT_TRUE(records::VerifyProfileFile(folder / "Falbrin.net", false).valid());
        const std::optional<std::string> history =
            records::ReadFileBytes(records::HistoryFilePath(folder, 1));
        if (!gameFiled) {
            EXPECT_EQ(club, clubBefore_);
            EXPECT_FALSE(history.has_value());
            return;
        }
        EXPECT_NE(club.find("Anna"), std::string::npos);
        ASSERT_TRUE(history.has_value());
        EXPECT_EQ(records::SplitRecordLine(history->substr(0, history->find('\n'))).kind, "N");
    }

    std::string Log() const { return relay_.log().join(' ').toStdString(); }

    quint16 hostPort_;
    test::LanCopy window_;
    Relay relay_;
    std::string clubBefore_;
    std::unique_ptr<CliPeer> peer_;
    bool waitEndedWithoutGame_ = false;
};

TEST_P(PeerGone, TheWindowEndsWhereItShould) {
    const CutPoint& cut = GetParam();
    Start(cut);
    if (cut.ending == Ending::Waiting) {
        EXPECT_TRUE(relay_.cut()) << Log();
        EXPECT_TRUE(waitEndedWithoutGame_);
        EXPECT_FALSE(window_.form.Lan().InGame());
        EXPECT_FALSE(window_.deal().DealActive);
        EXPECT_TRUE(window_.form.MenuShown());
        EXPECT_TRUE(window_.messages.isEmpty()) << window_.messages.join('|').toStdString();
        ExpectFilesIntact(false);
        return;
    }
    ASSERT_TRUE(window_.form.Lan().InGame()) << Log();
    PlayOn(cut);
    ASSERT_TRUE(relay_.cut()) << "the game ended before the cut: " << Log();
    if (cut.ending == Ending::Interrupted) {
        ASSERT_TRUE(QTest::qWaitFor([this] { return window_.form.MenuShown(); }, kWaitMs)) << Log();
        const QString who = cut.windowHosts ? QStringLiteral("Client") : QStringLiteral("Server");
        EXPECT_EQ(
            window_.messages,
            QStringList{who + " has interrupted game!\n\rPress OK for exit to the main menu..."})
            << Log();
        EXPECT_FALSE(window_.form.Lan().InGame());
        EXPECT_FALSE(window_.deal().DealActive);
        EXPECT_FALSE(window_.form.View().Edit1()->isEnabled());
        ExpectFilesIntact(false);
        return;
    }
    // After a finished game the other side's leaving changes nothing but the chat entry.
    QTest::qWait(500);
    EXPECT_FALSE(window_.form.MenuShown());
    EXPECT_TRUE(window_.deal().gameIsOver);
    EXPECT_TRUE(window_.messages.isEmpty()) << window_.messages.join('|').toStdString();
    EXPECT_FALSE(window_.form.View().Edit1()->isEnabled());
    for (QWidget* button : {static_cast<QWidget*>(window_.form.View().Button7()),
                            static_cast<QWidget*>(window_.form.View().Button8())}) {
        ASSERT_TRUE(QTest::qWaitFor([button] { return button->isEnabled(); }, kWaitMs));
        test::TableDriver::Press(button);
    }
    ASSERT_TRUE(QTest::qWaitFor([this] { return window_.form.MenuShown(); }, kWaitMs));
    EXPECT_TRUE(window_.messages.isEmpty()) << window_.messages.join('|').toStdString();
    ExpectFilesIntact(true);
}

INSTANTIATE_TEST_SUITE_P(CutPoints, PeerGone, ::testing::ValuesIn(kCutPoints),
                         [](const ::testing::TestParamInfo<CutPoint>& point) {
                             return std::string(point.param.name);
                         });

}  // namespace
}  // namespace falbrin
