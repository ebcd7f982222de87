// The online side walked through in the real main window, on a real display (ctest runs it under
// Xvfb with the xcb platform), against a real service and a real FTP server (pyftpdlib) that the
// test starts on loopback. Copy A of the program creates an account, signs out and in again,
// uploads a photo and sees it on "About me", plays an account game (the service holds the advance
// loss while it runs and the real result after it), transfers Zibs to a second account, posts a
// series result with the world top ten's writer and finds it, with the account board's series, in
// the reader, and writes in the games chat. Copy B, a second process of the program with folders
// of its own and the Russian interface, finds the chat's notice, reads the messages and answers,
// and signs in to the second account; copy A finds the answer. With FALBRIN_WALK_SHOTS naming a
// folder, both copies leave a picture of their menu with the account on the fifth button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/form1_online.h"
#include "client/account.h"
#include "client/async_request.h"
#include "client/web_curl_transport.h"
#include "common/resource_library.h"
#include "common/word_table.h"
#include "tests/app/program_window.h"
#include "tests/service/account_fixture.h"
#include "tests/service/ftp_server.h"
#include "tests/service/service_process.h"
#include "windows/online/account_info_window.h"
#include "windows/online/account_window.h"
#include "windows/online/chat_window.h"
#include "windows/online/top_ten_reader.h"
#include "windows/online/top_ten_writer.h"

namespace falbrin {
namespace {

using net::AccountStatus;
using test::LoopbackBase;
using test::WhenModal;

constexpr int kWaitMs = 15000;
constexpr int kCopyBMs = 90000;
/// Set in copy B's environment: the service's port.
constexpr const char* kCopyBPort = "FALBRIN_WALK_COPY_B_PORT";

/// Answers the next question box with Yes.
void AnswerYesSoon() {
    WhenModal<QMessageBox>([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
}

QByteArray GreenPhoto() {
    QImage picture(200, 250, QImage::Format_RGB32);
    picture.fill(QColor(20, 160, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG");
    return bytes;
}

/// With FALBRIN_WALK_SHOTS naming a folder, a picture of the window there (for the docs).
void Shot(QWidget& window, const QString& name) {
    const QString folder = qEnvironmentVariable("FALBRIN_WALK_SHOTS");
    if (!folder.isEmpty()) {
        QTest::qWait(200);  // the window painted
        window.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
}

/// Opens a modal window of the program with `open` and answers it with `answer` (which must close
/// it); false when the window never came.
/// Waits until the requests of the window are all answered.
void Settle(const QWidget& window) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return net::PendingRequests(&window) == 0; }, 20000));
}

/// Posts the chat window's line and waits for the service's answer; whether it went onto the
/// board.
bool PostAndWait(net::TFormChat& chat) {
    chat.Post();
    EXPECT_TRUE(QTest::qWaitFor([&chat] { return !chat.Waiting(); }, 20000));
    return chat.LastPostWent();
}

template <typename W>
bool Through(const std::function<void()>& open, std::function<void(W&)> answer) {
    bool seen = false;
    WhenModal<W>([&seen, answer = std::move(answer)](W& window) {
        seen = true;
        answer(window);
    });
    open();
    return seen;
}

/// A copy of the program whose folders (the program folder and the one above it, where the chat's
/// notice file lives) are its own: the temporary folders are made inside `root`.
struct Copy {
    Copy(const QString& root, int port, const std::string& nick, const std::string& city,
         int language = kEnglish)
        : tmp((qputenv("TMPDIR", root.toLocal8Bit()), root)),
          window(port, [nick, city, language](Settings& s) {
              s.topTenNick = nick;
              s.topTenCity = city;
              s.topTenCountry = "1-026";
              s.language = language;
          }) {}
    QString tmp;
    test::ProgramWindow window;

    TForm1& Form() { return window.form; }
    TForm1::Online& Online() { return window.form.OnlineServices(); }
    bool WaitForStart() {
        return QTest::qWaitFor([this] { return Form().Service()->StatusApplied(); }, kWaitMs);
    }
};

class OnlineWalk : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        SetLanguageIndex(kEnglish);
        RegisterBuiltinResources();
    }
};

TEST_F(OnlineWalk, TwoCopiesAgainstTheServiceAndItsPictureStore) {
    service::ServiceProcess service;
    ASSERT_TRUE(service.Started());
    service::FtpServer ftp((service.DataDir() / "pictures").string(), "club", "photos");
    ASSERT_TRUE(ftp.Started());
    qputenv("FALBRIN_FTP", QByteArray::fromStdString(service::FtpAddress(ftp, "club", "photos")));
    net::CurlTransport transport;
    net::WebClient client(transport, LoopbackBase(service.Port()));
    net::Account boris(client);
    ASSERT_EQ(boris.Register(service::SampleAccount("Boris")), net::RegisterOutcome::Created);

    QTemporaryDir rootA;
    QTemporaryDir rootB;
    Copy a(rootA.path(), service.Port(), "Anna", "Riga");
    ASSERT_TRUE(a.WaitForStart());
    net::Account& account = a.Form().Service()->Account();

    // 1. The account picture: create the account, sign out, sign in again.
    ASSERT_TRUE(Through<app::TFAcc1>([&] { a.Form().SideIconClick(table::SideIcon::Account); },
                                     [&](app::TFAcc1& w) {
                                         Settle(w);
                                         w.EditNick->setText(QStringLiteral("Anna"));
                                         w.EditPassword->setText(QStringLiteral("secret1"));
                                         w.EditCity->setText(QStringLiteral("Riga"));
                                         w.EditEMail->setText(QStringLiteral("anna@example.org"));
                                         w.ButtonCreate->click();
                                         Settle(w);
                                         EXPECT_EQ(account.Status(), AccountStatus::SignedIn);
                                         w.ButtonLogin->click();
                                         Settle(w);
                                         EXPECT_EQ(account.Status(), AccountStatus::SignedOut);
                                         w.EditPassword->setText(QStringLiteral("secret1"));
                                         w.ButtonLogin->click();
                                         Settle(w);
                                         EXPECT_EQ(account.Status(), AccountStatus::SignedIn);
                                         w.accept();
                                     }));
    EXPECT_TRUE(
        a.window.notices.contains(QStringLiteral("Your account has been successfully created!")));
    ASSERT_EQ(account.Status(), AccountStatus::SignedIn);
    EXPECT_TRUE(a.Form().Menu().ClubButtons[4]->text().startsWith(QStringLiteral("Anna ")));

    // 2. "About me": a photo chosen in the second window, sent by FTP, loaded back and shown.
    ASSERT_TRUE(Through<app::TFAcc1>(
        [&] { a.Form().SideIconClick(table::SideIcon::Account); },
        [&](app::TFAcc1& w) {
            Settle(w);
            w.PageControl1->SetCurrentIndex(4);
            EXPECT_TRUE(Through<app::TFAcc2>([&] { w.ButtonEditInfo->click(); },
                                             [](app::TFAcc2& details) {
                                                 EXPECT_TRUE(details.ChoosePhoto(GreenPhoto()));
                                                 details.ButtonRefresh->click();
                                                 Settle(details);
                                                 details.accept();
                                             }));
            Settle(w);
            const QImage shown = w.AboutDetails->ImagePhoto->pixmap().toImage();
            EXPECT_GT(QColor(shown.pixel(110, 135)).green(), 120);
            w.accept();
        }));

    // 3. An account game from the fifth member button: the service holds the loss of 1000 while
    // it runs, and the real result after it.
    net::Account watcher(client);
    ASSERT_TRUE(watcher.SignIn("Anna", "secret1"));
    WhenModal<app::TFAcc1>([](app::TFAcc1& w) {
        Settle(w);
        EXPECT_TRUE(w.CheckPlay->isEnabled());
        w.CheckPlay->click();
        w.accept();
    });
    test::TableDriver::Press(a.Form().Menu().ClubButtons[4]);
    ASSERT_TRUE(QTest::qWaitFor([&a] { return a.Form().DealActive(); }, kWaitMs));
    const auto during = watcher.ReadGameRecord();
    ASSERT_TRUE(during);
    EXPECT_EQ(during->Kon, 1);
    EXPECT_NEAR(during->Rating, -999.95, 1e-3);
    for (int step = 0; step < 20000 && a.window.driver.Step(); ++step) {
    }
    ASSERT_TRUE(a.Form().MenuShown());
    const auto after = watcher.ReadGameRecord();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->Kon, 1);
    EXPECT_NEAR(after->Rating, after->Score + 0.05, 1e-3);
    Shot(a.Form(), QStringLiteral("menu-account-english"));

    // 4. Zibs: 25 won on the account board, 7 of them to Boris.
    ASSERT_TRUE(service::WinSeriesPrize(client, "Anna"));
    ASSERT_TRUE(Through<app::TFAcc1>([&] { a.Form().SideIconClick(table::SideIcon::Account); },
                                     [&](app::TFAcc1& w) {
                                         Settle(w);
                                         w.ButtonRefreshResults->click();
                                         Settle(w);
                                         w.PageControl1->SetCurrentIndex(3);
                                         w.EditTransferNick->setText(QStringLiteral("Boris"));
                                         w.SpinAmount->setValue(7);
                                         AnswerYesSoon();
                                         w.ButtonTransfer->click();
                                         Settle(w);
                                         EXPECT_EQ(w.LabelBalance->text(),
                                                   QStringLiteral("Balance: 18 Zibs"));
                                         w.accept();
                                     }));
    EXPECT_TRUE(a.window.notices.contains(QStringLiteral("Transfer is successful!")));
    ASSERT_TRUE(boris.ReadZibs());
    EXPECT_EQ(boris.Zibs(), 7);

    // 5. A series result sent with the writer, found in the reader with the account board's.
    ASSERT_TRUE(Through<net::TFormServerWrite>([&] { a.Online().OpenWriter(1234); },
                                               [](net::TFormServerWrite& w) {
                                                   w.Button1Click();
                                                   EXPECT_TRUE(QTest::qWaitFor(
                                                       [&w] { return !w.Waiting(); }, 20000));
                                                   EXPECT_TRUE(w.Sent());
                                                   w.accept();
                                               }));
    ASSERT_TRUE(Through<net::TFormServerRead>(
        [&] { a.Form().SideIconClick(table::SideIcon::AdvR2); },
        [](net::TFormServerRead& w) {
            w.ShowView(3);
            Settle(w);
            EXPECT_TRUE(w.MainRows().contains(QStringLiteral("1. Anna Riga 1234")))
                << w.MainRows().join('|').toStdString();
            EXPECT_TRUE(w.OwnRows().size() == 1 && w.OwnRows()[0].endsWith(" Riga 1234"))
                << w.OwnRows().join('|').toStdString();
            w.ShowView(2);
            Settle(w);
            EXPECT_TRUE(w.MainRows().contains(QStringLiteral("1. Anna Tver 900")))
                << w.MainRows().join('|').toStdString();
            w.accept();
        }));

    // 6. The games chat: copy A writes, copy B (another process) sees the notice, reads and
    // answers, and copy A finds the answer.
    ASSERT_TRUE(Through<net::TFormChat>([&] { a.Online().OpenChat(); },
                                        [](net::TFormChat& chat) {
                                            chat.Edit1->setText(QStringLiteral("Hello from A"));
                                            EXPECT_TRUE(PostAndWait(chat));
                                            chat.Timer1Timer();  // the next post is allowed
                                            chat.Edit1->setText(
                                                QStringLiteral("Who plays tonight"));
                                            EXPECT_TRUE(PostAndWait(chat));
                                            chat.accept();
                                        }));
    QProcess copyB;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kCopyBPort), QString::number(service.Port()));
    environment.insert(QStringLiteral("TMPDIR"), rootB.path());
    copyB.setProcessEnvironment(environment);
    copyB.setProcessChannelMode(QProcess::MergedChannels);
    copyB.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=OnlineWalkCopyB.*")});
    ASSERT_TRUE(copyB.waitForFinished(kCopyBMs));
    EXPECT_EQ(copyB.exitCode(), 0) << copyB.readAll().toStdString();
    a.Online().CheckChat();
    EXPECT_TRUE(QTest::qWaitFor([&a] { return a.Online().Chat().newChat; }, kWaitMs));
    EXPECT_EQ(a.Online().Chat().newestOnBoard, 3);

    qunsetenv("FALBRIN_FTP");
    EXPECT_EQ(service.Stop(), 0);
}

// Copy B of the walk: run only as the second process that copy A starts.
TEST(OnlineWalkCopyB, FindsTheNoticeReadsAndAnswers) {
    const int port = qEnvironmentVariableIntValue(kCopyBPort);
    if (port == 0) {
        GTEST_SKIP() << "run by OnlineWalk as the second copy";
    }
    SetLanguageIndex(kEnglish);
    RegisterBuiltinResources();
    Copy b(qEnvironmentVariable("TMPDIR"), port, "Boris", "Omsk", kRussian);
    ASSERT_TRUE(b.WaitForStart());
    // The check of the calendar timer: the notice file beside the program folder made (a fresh
    // one counts message 1 as seen), a message newer than that, the notice raised.
    b.Online().CheckChat();
    EXPECT_TRUE(QTest::qWaitFor([&b] { return b.Online().Chat().newChat; }, kWaitMs));
    EXPECT_EQ(b.Online().Chat().newestOnBoard, 2);
    EXPECT_TRUE(std::filesystem::exists(b.Online().Context().sharedFolder / "ZibChatZib.ini"));
    ASSERT_TRUE(Through<net::TFormChat>(
        [&] { b.Online().OpenChat(); },
        [](net::TFormChat& chat) {
            ASSERT_TRUE(QTest::qWaitFor([&chat] { return !chat.Waiting(); }, 20000));
            ASSERT_EQ(chat.ShownRows().size(), 2);
            EXPECT_TRUE(
                chat.ShownRows()[0].endsWith(QStringLiteral(": Anna / Who plays tonight (new)")))
                << chat.ShownRows()[0].toStdString();
            EXPECT_TRUE(chat.ShownRows()[1].endsWith(QStringLiteral(": Anna / Hello from A")))
                << chat.ShownRows()[1].toStdString();
            chat.Edit1->setText(QStringLiteral("Hello from B"));
            EXPECT_TRUE(PostAndWait(chat));
            chat.accept();
        }));
    EXPECT_EQ(net::LoadChatNotice(b.Online().Context().sharedFolder).newestSeen, 3);
    // Boris signs in from the account picture (the Russian copy): the fifth button is his.
    ASSERT_TRUE(Through<app::TFAcc1>([&] { b.Form().SideIconClick(table::SideIcon::Account); },
                                     [](app::TFAcc1& w) {
                                         Settle(w);
                                         w.EditNick->setText(QStringLiteral("Boris"));
                                         w.EditPassword->setText(QStringLiteral("secret1"));
                                         w.ButtonLogin->click();
                                         Settle(w);
                                         w.accept();
                                     }));
    EXPECT_TRUE(b.Form().Menu().ClubButtons[4]->text().startsWith(QStringLiteral("Boris ")));
    Shot(b.Form(), QStringLiteral("menu-account-russian"));
}

}  // namespace
}  // namespace falbrin

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
