// Two main windows in one process, each with its own program folder, play over the loopback as
// server and client: the sign-in window's network part, the waiting window on both sides, a
// whole game driven by simulated clicks that ends with the same score seen from each side, the
// network club file and the history entry of kind "N"; the table chat in each table's own colour
// and the hidden view toggle; the other copy leaving during a game and after it; a refused wait.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include "common/cp1251.h"
#include "common/qt_path.h"
#include "common/qt_text.h"
#include "records/file_bytes.h"
#include "records/history_files.h"
#include "records/history_lines.h"
#include "records/profile_check.h"
#include "records/profile_lines.h"
#include "table/chat_lines.h"
#include "tests/app/lan_copy.h"

namespace falbrin {
namespace {

using Copy = test::LanCopy;
using test::Modal;
using test::When;

constexpr int kWaitMs = test::kLanWaitMs;
constexpr int kMostSteps = test::kLanMostSteps;

class LanGame : public ::testing::Test {
  protected:
    LanGame() : port_(test::FreePort()), server_(port_, 11), client_(port_, 22) {}

    // The server hosts, the client joins; both sign in as new players and the server's player
    // takes the client with Ok. Returns when both tables are up.
    void Connect() {
        waitShownOnServer_ = waitShownOnClient_ = false;
        QObject::connect(&server_.form.Lan(), &app::LanGame::WaitWindowShown,
                         [this](net::TFormWait* w) {
                             waitShownOnServer_ = true;
                             serverWaitText_ = w->Label1->text();
                         });
        QObject::connect(&client_.form.Lan(), &app::LanGame::WaitWindowShown,
                         [this](net::TFormWait* w) {
                             waitShownOnClient_ = true;
                             clientWaitText_ = w->Label1->text();
                         });
        // The server's sign-in: a new player, server (the default), the port of the settings.
        When([] { return Modal<records::TFormPassword>() != nullptr; },
             [this] {
                 records::TFormPassword& w = *Modal<records::TFormPassword>();
                 EXPECT_TRUE(w.RadioServer->isChecked());
                 // Once the server waits, the client joins from its own window.
                 When([] { return Modal<net::TFormWait>() != nullptr; },
                      [this] { JoinAsClient(); });
                 test::SignInNewPlayer(w, QStringLiteral("Anna"), false);
             });
        test::TableDriver::Press(server_.NewPlayerButton());
        ASSERT_TRUE(QTest::qWaitFor([this] { return server_.deal().DealActive; }, kWaitMs));
        ASSERT_TRUE(QTest::qWaitFor([this] { return client_.deal().DealActive; }, kWaitMs));
    }

    void JoinAsClient() {
        net::TFormWait* serverWait = Modal<net::TFormWait>();
        When([] { return Modal<records::TFormPassword>() != nullptr; },
             [this] {
                 records::TFormPassword& w = *Modal<records::TFormPassword>();
                 w.RadioClient->click();
                 EXPECT_EQ(w.Edit4->text(), "127.0.0.1");  // the last server address
                 test::SignInNewPlayer(w, QStringLiteral("Boris"), true);
             });
        // The server's player takes the client once he is in.
        When(
            [serverWait] {
                return serverWait->Label2->isVisible() && serverWait->Button1->isEnabled();
            },
            [serverWait] { serverWait->Button1->click(); });
        test::TableDriver::Press(client_.NewPlayerButton());
    }

    // One action of a copy's human while its game runs.
    static void Step(Copy& copy) {
        if (copy.deal().gameIsOver || copy.form.MenuShown()) {
            QTest::qWait(1);
            return;
        }
        copy.driver.Step();
    }

    quint16 port_;
    Copy server_;
    Copy client_;
    bool waitShownOnServer_ = false;
    bool waitShownOnClient_ = false;
    QString serverWaitText_;
    QString clientWaitText_;
};

TEST_F(LanGame, AWholeGameEndsWithTheSameScoreOnBothSides) {
    Connect();
    EXPECT_TRUE(waitShownOnServer_);
    EXPECT_TRUE(waitShownOnClient_);
    EXPECT_EQ(serverWaitText_, "Expectation of connection of other players...");
    EXPECT_EQ(clientWaitText_, "Expectation of game...");
    // Names from the handshake; the client follows the server's deal.
    EXPECT_EQ(server_.form.Lan().OpponentName(), "Boris");
    EXPECT_EQ(client_.form.Lan().OpponentName(), "Anna");
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return client_.deal().HandCount[game::kHuman] == 8; }, kWaitMs));
    EXPECT_EQ(client_.deal().DealNumber, 1);
    EXPECT_FALSE(client_.form.View().Button7()->isEnabled());  // the server begins
    EXPECT_TRUE(server_.form.View().Button7()->isEnabled());

    int steps = 0;
    while (!(server_.deal().gameIsOver && client_.deal().gameIsOver) && steps < kMostSteps) {
        Step(server_);
        Step(client_);
        ++steps;
    }
    ASSERT_TRUE(server_.deal().gameIsOver && client_.deal().gameIsOver) << steps << " steps";
    EXPECT_EQ(server_.deal().GameScore[1], client_.deal().GameScore[2]);
    EXPECT_EQ(server_.deal().GameScore[2], client_.deal().GameScore[1]);
    EXPECT_EQ(server_.deal().DealNumber, client_.deal().DealNumber);
    EXPECT_TRUE(server_.messages.isEmpty()) << server_.messages.join('|').toStdString();
    EXPECT_TRUE(client_.messages.isEmpty()) << client_.messages.join('|').toStdString();

    // Both sum up and leave: the results are each other's negation, the network club file
    // keeps the player and the history has an entry of kind "N" with both seats' names.
    for (Copy* copy : {&server_, &client_}) {
        ASSERT_TRUE(
            QTest::qWaitFor([copy] { return copy->form.View().Button7()->isEnabled(); }, kWaitMs));
        test::TableDriver::Press(copy->form.View().Button7());
    }
    EXPECT_EQ(server_.deal().GameScore[2], -client_.deal().GameScore[2]);
    for (Copy* copy : {&server_, &client_}) {
        ASSERT_TRUE(
            QTest::qWaitFor([copy] { return copy->form.View().Button8()->isEnabled(); }, kWaitMs));
        test::TableDriver::Press(copy->form.View().Button8());
        ASSERT_TRUE(QTest::qWaitFor([copy] { return copy->form.MenuShown(); }, kWaitMs));
        const std::string history =
            records::ReadFileBytes(records::HistoryFilePath(ToPath(copy->folder.Path()), 1))
                .value_or("");
        const records::HistoryRecord entry =
            records::SplitRecordLine(history.substr(0, history.find('\n')));
        EXPECT_EQ(entry.kind, "N");
        EXPECT_EQ(entry.players, "Boris/Anna");
        const std::string club = copy->folder.Read(QStringLiteral("Falbrin.net"));
        EXPECT_NE(club.find(copy == &server_ ? "Anna" : "Boris"), std::string::npos);
    }
    // Neither side heard of an interrupted game: the connection closed after the game.
    EXPECT_TRUE(server_.messages.isEmpty()) << server_.messages.join('|').toStdString();
    EXPECT_TRUE(client_.messages.isEmpty()) << client_.messages.join('|').toStdString();
}

TEST_F(LanGame, ChatLinesShowInTheColourOfTheOwnTable) {
    Connect();
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return client_.form.View().Edit1()->isEnabled(); }, kWaitMs));
    EXPECT_TRUE(server_.form.View().Edit1()->isVisible());
    EXPECT_TRUE(server_.form.View().Edit1()->isEnabled());
    EXPECT_EQ(server_.form.View().Edit1()->maxLength(), 15);

    // Enter in the entry box sends the line; the key goes no further.
    QLineEdit* edit = server_.form.View().Edit1();
    edit->setText(QStringLiteral("Hello"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(edit->text(), "");
    client_.form.View().Edit1()->setText(QStringLiteral("Привет"));
    client_.form.View().BitBtn1()->click();
    // An empty box sends nothing.
    client_.form.View().BitBtn1()->click();

    for (Copy* copy : {&server_, &client_}) {
        ASSERT_TRUE(
            QTest::qWaitFor([copy] { return copy->form.View().ChatLines().size() == 2; }, kWaitMs));
    }

    // Every line of one table in that table's own colour, the received ones too (server 1
    // dark red, client 2 navy), in the order each side saw them: the client wrote before the
    // server's line reached it.
    const table::ChatLines& atServer = server_.form.View().ChatLines();
    EXPECT_EQ(atServer[0], (table::ChatLine{"Hello", table::ChatSeatColour(1)}));
    EXPECT_EQ(atServer[1], (table::ChatLine{"Привет", table::ChatSeatColour(1)}));
    const table::ChatLines& atClient = client_.form.View().ChatLines();
    EXPECT_EQ(atClient[0], (table::ChatLine{"Привет", table::ChatSeatColour(2)}));
    EXPECT_EQ(atClient[1], (table::ChatLine{"Hello", table::ChatSeatColour(2)}));

    // Typing 71849 on the focused send button turns the opponent's hand face up, and back.
    QPushButton* send = server_.form.View().BitBtn1();
    send->setFocus();
    QTest::keyClicks(send, QStringLiteral("71849"));
    EXPECT_TRUE(server_.form.View().OpponentFaceUp());
    QTest::keyClicks(send, QStringLiteral("71849"));
    EXPECT_FALSE(server_.form.View().OpponentFaceUp());
    // Leaving the focus forgets what was typed.
    QTest::keyClicks(send, QStringLiteral("718"));
    QFocusEvent out(QEvent::FocusOut);
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(send, &out);
    QApplication::sendEvent(send, &in);
    QTest::keyClicks(send, QStringLiteral("49"));
    EXPECT_FALSE(server_.form.View().OpponentFaceUp());
}

TEST_F(LanGame, TheOtherSideLeavingDuringAGameSendsBothToTheMenu) {
    Connect();
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return client_.deal().HandCount[game::kHuman] == 8; }, kWaitMs));
    // The client's player leaves with "Exit to menu" (confirmed).
    client_.form.QuitClick();
    EXPECT_TRUE(client_.form.MenuShown());
    EXPECT_FALSE(client_.form.Lan().InGame());
    ASSERT_TRUE(QTest::qWaitFor([this] { return server_.form.MenuShown(); }, kWaitMs));
    EXPECT_EQ(server_.messages,
              QStringList{"Client has interrupted game!\n\rPress OK for exit to the main menu..."});
    EXPECT_FALSE(server_.form.View().Edit1()->isVisible());
    EXPECT_TRUE(client_.messages.isEmpty());
}

TEST_F(LanGame, TheServerLeavingIsToldToTheClient) {
    Connect();
    server_.form.QuitClick();
    ASSERT_TRUE(QTest::qWaitFor([this] { return client_.form.MenuShown(); }, kWaitMs));
    EXPECT_EQ(client_.messages,
              QStringList{"Server has interrupted game!\n\rPress OK for exit to the main menu..."});
}

TEST_F(LanGame, CancellingTheServersWaitStopsListening) {
    When([] { return Modal<records::TFormPassword>() != nullptr; },
         [] {
             records::TFormPassword& w = *Modal<records::TFormPassword>();
             When([] { return Modal<net::TFormWait>() != nullptr; },
                  [] { Modal<net::TFormWait>()->Button2->click(); });
             test::SignInNewPlayer(w, QStringLiteral("Anna"), false);
             // The sign-in window stays open after the cancelled wait.
             EXPECT_TRUE(w.isVisible());
             w.reject();
         });
    test::TableDriver::Press(server_.NewPlayerButton());
    EXPECT_FALSE(server_.form.Lan().Sockets().listening());
    EXPECT_FALSE(server_.deal().DealActive);
    // A client that tries now finds no server.
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, port_);
    EXPECT_FALSE(probe.waitForConnected(1000));
}

}  // namespace
}  // namespace falbrin
