// The account window, offscreen, against a real service on loopback: creating an account,
// saving and deleting the user file, the playing state, signing out and in, the Zibs transfer
// with its question, the sign-in at start-up from the user file, and a stopped service that
// shows "No Connect" and fails the sign-in within the time-outs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <fstream>

#include "app/account_window.h"
#include "common/resource_library.h"
#include "common/word_table.h"
#include "records/user_file.h"
#include "tests/service/service_process.h"
#include "tests/widgets/design_test_host.h"

namespace falbrin::app {
namespace {

using net::AccountStatus;

std::string Base(int port) {
    return "http://127.0.0.1:" + std::to_string(port);
}

void WaitForStatus(OnlineService& online) {
    QElapsedTimer clock;
    clock.start();
    while (!online.StatusApplied() && clock.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

/// Answers the next question box with Yes.
void AnswerYesSoon() {
    QTimer::singleShot(50, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            box->button(QMessageBox::Yes)->click();
        }
    });
}

class AccountWindow : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { widgets::StartTestApplication("test_app_account"); }
    void SetUp() override {
        SetLanguageIndex(kEnglish);
        RegisterBuiltinResources();
        userFile_ = std::filesystem::path(temp_.path().toStdString()) / "ZibUser.zib";
    }
    QString LastNotice() const {
        return host_.notices.empty() ? QString() : host_.notices.back()[0];
    }

    QTemporaryDir temp_;
    std::filesystem::path userFile_;
    widgets::TestHost host_{widgets::LibraryFolder()};
};

TEST_F(AccountWindow, CreateSaveSignOutSignInAndTransfer) {
    service::ServiceProcess service;
    ASSERT_TRUE(service.Started());
    OnlineService online(Base(service.Port()), host_.settings());
    online.ReadStatusPage(host_.settings());
    WaitForStatus(online);
    TFAcc1 window(host_, online, true, userFile_);
    window.show();
    EXPECT_EQ(window.LabelMembers->text(), QStringLiteral("Club members: 0"));
    EXPECT_EQ(window.LabelRegistration->text(), QStringLiteral("00.00.0000"));
    EXPECT_FALSE(window.ButtonCreate->isEnabled());
    window.EditNick->setText(QStringLiteral("Anna"));
    window.EditPassword->setText(QStringLiteral("secret1"));
    EXPECT_TRUE(window.ButtonLogin->isEnabled());
    window.EditCity->setText(QStringLiteral("Тверь"));  // Cyrillic: acceptable for a city
    window.EditEMail->setText(QStringLiteral("anna@"));
    EXPECT_FALSE(window.ButtonCreate->isEnabled());
    window.EditEMail->setText(QStringLiteral("anna@example.org"));
    ASSERT_TRUE(window.ButtonCreate->isEnabled());
    window.ButtonCreate->click();
    EXPECT_EQ(LastNotice(), QStringLiteral("Your account has been successfully created!"));
    EXPECT_EQ(online.Account().Status(), AccountStatus::SignedIn);
    EXPECT_EQ(online.AccountLamp(), records::AccountState::kSignedIn);
    EXPECT_EQ(window.ButtonLogin->text(), QStringLiteral("Sign out"));
    EXPECT_FALSE(window.EditNick->isEnabled());
    EXPECT_EQ(window.LabelRegistration->text(),
              QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(window.LabelMembers->text(), QStringLiteral("Club members: 1"));
    EXPECT_EQ(window.LabelBalance->text(), QStringLiteral("Balance: 0 Zibs"));

    // The user file, saved and deleted.
    ASSERT_TRUE(window.ButtonSave->isEnabled());
    EXPECT_FALSE(window.ButtonDelete->isEnabled());
    window.ButtonSave->click();
    std::ifstream file(userFile_, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), {});
    const auto saved = records::ParseUserFile(bytes);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->nick, "Anna");
    EXPECT_EQ(saved->password, "secret1");
    EXPECT_FALSE(window.ButtonSave->isEnabled());
    EXPECT_TRUE(window.ButtonDelete->isEnabled());

    // "Play global rating": the playing state and its green lamp.
    ASSERT_TRUE(window.CheckPlay->isEnabled());
    window.CheckPlay->click();
    EXPECT_EQ(online.Account().Status(), AccountStatus::Playing);

    // Zibs: an empty transfer and one above the balance are refused before any question.
    window.SpinAmount->setValue(0);
    window.ButtonTransfer->click();
    EXPECT_EQ(LastNotice(), QStringLiteral("I can not make an empty transfer!"));
    window.SpinAmount->setValue(5);
    window.ButtonTransfer->click();
    EXPECT_EQ(LastNotice(), QStringLiteral("You do not have enough Zibs to transfer!"));
    // 25 Zibs won, then 5 of them to Boris after the question.
    net::WebClient& client = online.Client();
    ASSERT_EQ(net::Account(client).Register([] {
        net::TZibUser boris;
        boris.Nick = "Boris";
        boris.Pw = "secret2";
        boris.City = "Tver";
        boris.Country1 = "1-001";
        boris.Country2 = "Russia";
        boris.EMail = "boris@example.org";
        return boris;
    }()),
              net::RegisterOutcome::Created);
    client.Call({net::WebOperation::PostBoardRecord,
                 {{"gid", "338"},
                  {"nick", "Anna"},
                  {"city", "Tver"},
                  {"country", "1-001"},
                  {"score", "900"},
                  {"R7", "W"},
                  {"R9", "#"},
                  {"R10", "#"}}});
    client.Call({net::WebOperation::AddZibs, {{"nick", "Anna"}, {"R04", "25"}}});
    window.ButtonRefreshResults->click();
    EXPECT_EQ(window.LabelBalance->text(), QStringLiteral("Balance: 25 Zibs"));
    window.EditTransferNick->setText(QStringLiteral("Boris"));
    AnswerYesSoon();
    window.ButtonTransfer->click();
    EXPECT_EQ(LastNotice(), QStringLiteral("Transfer is successful!"));
    EXPECT_EQ(window.LabelBalance->text(), QStringLiteral("Balance: 20 Zibs"));
    window.EditTransferNick->setText(QStringLiteral("Nobody"));
    AnswerYesSoon();
    window.ButtonTransfer->click();
    EXPECT_EQ(LastNotice(), QStringLiteral("There is no club member with that nick!"));

    // Signing out and in again.
    window.ButtonLogin->click();
    EXPECT_EQ(online.Account().Status(), AccountStatus::SignedOut);
    EXPECT_TRUE(window.EditNick->isEnabled());
    EXPECT_EQ(window.LabelRegistration->text(), QStringLiteral("00.00.0000"));
    window.ButtonCreate->click();
    EXPECT_EQ(LastNotice(), QStringLiteral("The club already has a player with the same Nick!"));
    window.EditPassword->setText(QStringLiteral("wrong1"));
    window.ButtonLogin->click();
    EXPECT_EQ(LastNotice(), QStringLiteral("Login failed!"));
    window.EditPassword->setText(QStringLiteral("secret1"));
    window.ButtonLogin->click();
    EXPECT_EQ(online.Account().Status(), AccountStatus::SignedIn);

    // The next start signs in from the user file by itself.
    OnlineService nextStart(Base(service.Port()), host_.settings());
    nextStart.ReadStatusPage(host_.settings(), userFile_.string());
    WaitForStatus(nextStart);
    EXPECT_EQ(nextStart.AccountLamp(), records::AccountState::kSignedIn);
    EXPECT_EQ(nextStart.Account().User().Nick, "Anna");

    window.ButtonDelete->click();
    EXPECT_FALSE(std::filesystem::exists(userFile_));
    EXPECT_TRUE(window.ButtonSave->isEnabled());
    window.close();
    EXPECT_EQ(service.Stop(), 0);
}

TEST_F(AccountWindow, AStoppedServiceShowsNoConnect) {
    const int port = [] {
        service::ServiceProcess stopped;
        const int p = stopped.Port();
        stopped.Stop();
        return p;
    }();
    OnlineService online(Base(port), host_.settings());
    QElapsedTimer clock;
    clock.start();
    TFAcc1 window(host_, online, false, userFile_);  // waits for nothing: no status page read
    window.show();
    EXPECT_EQ(window.LabelMembers->text(), QStringLiteral("Club members: No Connect"));
    window.EditNick->setText(QStringLiteral("Anna"));
    window.EditPassword->setText(QStringLiteral("secret1"));
    window.ButtonLogin->click();
    EXPECT_EQ(LastNotice(), QStringLiteral("Login failed!"));
    EXPECT_FALSE(window.CheckPlay->isEnabled());  // not opened for an account game
    EXPECT_LT(clock.elapsed(), 8000);
}

}  // namespace
}  // namespace falbrin::app
