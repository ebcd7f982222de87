// The local-network sockets and the waiting window on the offscreen platform, over the loopback
// only: the server takes its first client and closes any later one, reads are handed over in
// pieces of at most 64 KiB, the other side closing is reported (closing our own end is not), a
// client that finds nobody says so; the waiting window's texts and buttons for both roles, its
// timer's "There are no accessible games", Ok and Cancel; the background of the graphics library
// and plain colours without it.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "client/external_address.h"
#include "client/lan_sockets.h"
#include "tests/widgets/design_test_host.h"
#include "windows/lan/wait_window.h"

namespace falbrin::net {
namespace {

constexpr int kWaitMs = 5000;

// A server listening on a free loopback port.
struct Listening {
    Listening() { listening = sockets.Listen(0, QHostAddress::LocalHost); }
    quint16 port() const { return sockets.listeningPort(); }
    LanSockets sockets;
    bool listening = false;
};

TEST(LanSockets, TheServerUsesOnlyItsFirstClient) {
    Listening server;
    ASSERT_TRUE(server.listening);
    QSignalSpy accepted(&server.sockets, &LanSockets::ClientAccepted);
    QSignalSpy read(&server.sockets, &LanSockets::BytesRead);

    QTcpSocket first;
    first.connectToHost(QHostAddress::LocalHost, server.port());
    ASSERT_TRUE(first.waitForConnected(kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return accepted.count() == 1; }, kWaitMs));
    EXPECT_TRUE(server.sockets.connected());

    // A second client is closed at once and never heard.
    QTcpSocket second;
    second.connectToHost(QHostAddress::LocalHost, server.port());
    second.waitForConnected(kWaitMs);
    second.write("hh10");
    EXPECT_TRUE(QTest::qWaitFor([&] { return second.state() == QAbstractSocket::UnconnectedState; },
                                kWaitMs));
    EXPECT_EQ(accepted.count(), 1);

    // The first client is heard, and the server's answer reaches it.
    first.write("zib3825connect1Anna");
    ASSERT_TRUE(QTest::qWaitFor([&] { return read.count() >= 1; }, kWaitMs));
    EXPECT_EQ(read.at(0).at(0).toByteArray(), "zib3825connect1Anna");
    server.sockets.Send("connect2Bob");
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.bytesAvailable() > 0; }, kWaitMs));
    EXPECT_EQ(first.readAll(), "connect2Bob");
}

TEST(LanSockets, AFloodIsHandedOverInBoundedReads) {
    Listening server;
    ASSERT_TRUE(server.listening);
    qint64 total = 0;
    qint64 largest = 0;
    QObject::connect(&server.sockets, &LanSockets::BytesRead, [&](const QByteArray& bytes) {
        total += bytes.size();
        largest = std::max<qint64>(largest, bytes.size());
    });
    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, server.port());
    ASSERT_TRUE(peer.waitForConnected(kWaitMs));
    const QByteArray flood(1024 * 1024, 'z');
    peer.write(flood);
    ASSERT_TRUE(QTest::qWaitFor([&] { return total == flood.size(); }, 4 * kWaitMs));
    EXPECT_LE(largest, kMaxLanRead);
    EXPECT_LE(server.sockets.ServerSocket1->findChild<QTcpSocket*>()->readBufferSize(),
              kMaxLanRead);
}

TEST(LanSockets, ThePeerClosingIsReportedOwnClosingIsNot) {
    Listening server;
    ASSERT_TRUE(server.listening);
    LanSockets client;
    QSignalSpy ready(&client, &LanSockets::ReadyToWrite);
    QSignalSpy clientSaw(&client, &LanSockets::Disconnected);
    QSignalSpy serverSaw(&server.sockets, &LanSockets::Disconnected);
    client.Connect(QStringLiteral("127.0.0.1"), server.port());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ready.count() == 1; }, kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.sockets.connected(); }, kWaitMs));

    // The client leaves: the server hears it; the client does not report its own closing.
    client.Close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return serverSaw.count() == 1; }, kWaitMs));
    QTest::qWait(50);
    EXPECT_EQ(clientSaw.count(), 0);
    EXPECT_EQ(client.role(), NetRole::None);

    // Sending without a connection does nothing.
    client.Send("hh10");
    server.sockets.Send("hh10");
}

TEST(LanSockets, AClientThatFindsNobodySaysSo) {
    // A port that was just free: nobody listens there any more.
    quint16 port = 0;
    {
        Listening probe;
        ASSERT_TRUE(probe.listening);
        port = probe.port();
    }
    LanSockets client;
    QSignalSpy failed(&client, &LanSockets::ConnectFailed);
    QSignalSpy ready(&client, &LanSockets::ReadyToWrite);
    client.Connect(QStringLiteral("127.0.0.1"), port);
    EXPECT_TRUE(QTest::qWaitFor([&] { return failed.count() == 1; }, kWaitMs));
    EXPECT_EQ(ready.count(), 0);
    EXPECT_FALSE(client.connected());
}

// A one-shot web service on the loopback: every request gets the same raw answer.
class FixedAnswer {
  public:
    explicit FixedAnswer(QByteArray answer) : answer_(std::move(answer)) {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = server_.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
                socket->readAll();
                socket->write(answer_);
                socket->disconnectFromHost();
            });
        });
    }
    QString Base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }

  private:
    QTcpServer server_;
    QByteArray answer_;
};

/// The address the service at `base` gives, waited for in the test (the request itself never
/// waits); nothing when no answer came at all.
std::optional<QString> ExternalAddressOf(const QString& base) {
    QObject asker;
    std::optional<QString> address;
    FetchExternalAddress(&asker, base, [&address](const QString& got) { address = got; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return address.has_value(); }, 10000));
    return address;
}

TEST(ExternalAddress, TheServicesAnswerOrNothing) {
    struct Case {
        QByteArray answer;
        QString address;
    };
    const Case cases[] = {
        {"HTTP/1.0 200 OK\r\nContent-Length: 13\r\n\r\n 203.0.113.7\r\n", "203.0.113.7"},
        {"HTTP/1.0 404 Not Found\r\nContent-Length: 9\r\n\r\nnot found", ""},
        {"HTTP/1.0 200 OK\r\n\r\n" + QByteArray(4096, '1'), ""},  // no address is that long
    };
    for (const Case& c : cases) {
        FixedAnswer service(c.answer);
        EXPECT_EQ(ExternalAddressOf(service.Base()), c.address) << c.answer.left(30).data();
    }
    // Nobody listening, and an address that is no web address.
    quint16 port = 0;
    {
        Listening probe;
        port = probe.port();
    }
    EXPECT_EQ(ExternalAddressOf(QStringLiteral("http://127.0.0.1:%1").arg(port)), "");
    EXPECT_EQ(ExternalAddressOf(QStringLiteral("ftp://127.0.0.1")), "");
    // A window that closed before the answer hears nothing.
    FixedAnswer service("HTTP/1.0 200 OK\r\nContent-Length: 11\r\n\r\n203.0.113.7");
    bool heard = false;
    {
        QObject asker;
        FetchExternalAddress(&asker, service.Base(), [&heard](const QString&) { heard = true; });
    }
    QTest::qWait(300);
    EXPECT_FALSE(heard);
}

class WaitWindow : public ::testing::Test {
  protected:
    WaitWindow() : host_(widgets::LibraryFolder()) { host_.settings().auxDesignPurple = true; }
    TFormWait::Owner Owner() {
        return {[this] { return failed_; }, [this] { ++cancels_; }};
    }
    widgets::TestHost host_;
    bool failed_ = false;
    int cancels_ = 0;
};

TEST_F(WaitWindow, TheServerWaitsForTheSecondPlayer) {
    TFormWait window(host_, Owner());
    window.StartWaiting(true);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Please, wait...");
    EXPECT_EQ(window.Label1->text(), "Expectation of connection of other players...");
    for (QLabel* label : {window.Label2, window.Label3, window.Label4}) {
        EXPECT_FALSE(label->isVisible());
    }
    EXPECT_FALSE(window.Button1->isEnabled());
    EXPECT_TRUE(window.Button2->isEnabled());
    EXPECT_EQ(window.Timer1->interval(), 1000);
    EXPECT_TRUE(window.Timer1->isActive());
    EXPECT_EQ(window.RxGIFAnimator1->Movie().state(), QMovie::Running);
    // The purple background of the graphics library.
    EXPECT_EQ(window.CurrentLook(), widgets::Look::Purple);

    window.PeerConnected();
    EXPECT_TRUE(window.Label2->isVisible());
    EXPECT_FALSE(window.Label3->isVisible());
    EXPECT_EQ(window.Label2->text(), "The second player was connected...");
    EXPECT_TRUE(window.Button1->isEnabled());
    EXPECT_FALSE(window.Button2->isEnabled());
    // Escape cannot leave the client waiting now.
    window.reject();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(cancels_, 0);

    window.Button1->click();
    EXPECT_TRUE(window.signInCompleted());
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.Timer1->isActive());
    EXPECT_NE(window.RxGIFAnimator1->Movie().state(), QMovie::Running);
}

TEST_F(WaitWindow, TheClientIsToldWhenThereIsNoGame) {
    TFormWait window(host_, Owner());
    window.StartWaiting(false);
    window.show();
    EXPECT_EQ(window.Label1->text(), "Expectation of game...");
    window.Timer1Timer();
    EXPECT_EQ(window.Label1->text(), "Expectation of game...");
    failed_ = true;
    window.Timer1Timer();
    EXPECT_EQ(window.Label1->text(), "There are no accessible games");

    window.Button2->click();
    EXPECT_EQ(cancels_, 1);
    EXPECT_FALSE(window.signInCompleted());
    EXPECT_FALSE(window.isVisible());
}

TEST_F(WaitWindow, TheServersAnswerEndsTheClientsWait) {
    TFormWait window(host_, Owner());
    window.StartWaiting(false);
    window.show();
    window.FinishWaiting();
    EXPECT_TRUE(window.signInCompleted());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST(WaitWindowWithoutLibrary, KeepsPlainColours) {
    QTemporaryDir temp;
    widgets::TestHost host(widgets::EmptyFolder(temp));
    host.settings().auxDesignPurple = true;
    TFormWait window(host, {});
    window.show();
    EXPECT_FALSE(window.HasPurplePictures());
    EXPECT_NE(window.CurrentLook(), widgets::Look::Purple);
    EXPECT_TRUE(window.Label1->isVisible());
}

}  // namespace
}  // namespace falbrin::net
