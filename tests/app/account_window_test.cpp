// The account window, offscreen, against a real service on loopback: creating an account,
// saving and deleting the user file, the playing state, signing out and in, the Zibs transfer
// with its question, the sign-in at start-up from the user file, and a stopped service that
// shows "No Connect" and fails the sign-in within the time-outs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QDate>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "common/cp1251.h"
#include "common/resource_library.h"
#include "common/word_table.h"
#include "records/user_file.h"
#include "tests/service/account_fixture.h"
#include "tests/service/ftp_server.h"
#include "tests/service/service_process.h"
#include "tests/widgets/design_test_host.h"
#include "windows/online/account_info_window.h"
#include "windows/online/account_window.h"

namespace falbrin::app {
namespace {

using net::AccountStatus;

std::string Base(int port) {
    return "http://127.0.0.1:" + std::to_string(port);
}

void WaitForStatus(net::ServiceClient& online) {
    QElapsedTimer clock;
    clock.start();
    while (!online.StatusApplied() && clock.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

/// Turns the event loop until the window's requests are all answered.
void Settle(const QWidget& window) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return net::PendingRequests(&window) == 0; }, 20000));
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
    net::ServiceClient online(Base(service.Port()), host_.settings());
    online.ReadStatusPage(host_.settings());
    WaitForStatus(online);
    TFAcc1 window(host_, online, true, userFile_);
    window.show();
    Settle(window);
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
    Settle(window);
    EXPECT_EQ(LastNotice(), QStringLiteral("Your account has been successfully created!"));
    EXPECT_EQ(online.Account().Status(), AccountStatus::SignedIn);
    EXPECT_EQ(online.AccountLamp(), records::AccountState::kSignedIn);
    EXPECT_EQ(window.ButtonLogin->text(), QStringLiteral("Sign out"));
    EXPECT_FALSE(window.ButtonCreate->isEnabled());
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
    Settle(window);
    EXPECT_EQ(LastNotice(), QStringLiteral("I can not make an empty transfer!"));
    window.SpinAmount->setValue(5);
    window.ButtonTransfer->click();
    Settle(window);
    EXPECT_EQ(LastNotice(), QStringLiteral("You do not have enough Zibs to transfer!"));
    // 25 Zibs won, then 5 of them to Boris after the question.
    net::WebClient& client = *online.Client();
    ASSERT_EQ(net::Account(client).Register(service::SampleAccount("Boris")),
              net::RegisterOutcome::Created);
    ASSERT_TRUE(service::WinSeriesPrize(client, "Anna"));
    window.ButtonRefreshResults->click();
    Settle(window);
    EXPECT_EQ(window.LabelBalance->text(), QStringLiteral("Balance: 25 Zibs"));
    window.EditTransferNick->setText(QStringLiteral("Boris"));
    AnswerYesSoon();
    window.ButtonTransfer->click();
    Settle(window);
    EXPECT_EQ(LastNotice(), QStringLiteral("Transfer is successful!"));
    EXPECT_EQ(window.LabelBalance->text(), QStringLiteral("Balance: 20 Zibs"));
    window.EditTransferNick->setText(QStringLiteral("Nobody"));
    AnswerYesSoon();
    window.ButtonTransfer->click();
    Settle(window);
    EXPECT_EQ(LastNotice(), QStringLiteral("There is no club member with that nick!"));

    // The account top ten, read when its page is shown: Anna has played a game.
    net::Account anna(client);
    ASSERT_TRUE(anna.SignIn("Anna", "secret1"));
    net::TZibGame played;
    played.Kon = 1;
    played.Rating = 42.05;
    ASSERT_TRUE(anna.PostGame(played));
    window.PageControl1->SetCurrentIndex(2);
    Settle(window);
    EXPECT_EQ(window.TopRows[0]->text(), QStringLiteral("1. Anna, Тверь, Unknown (M)  42.05"));
    EXPECT_EQ(window.TopRows[1]->text(), QString());
    // "President": the leader of the top ten, read when the page is first shown; no photo yet.
    window.PageControl1->SetCurrentIndex(5);
    Settle(window);
    EXPECT_EQ(window.LabelPresident->text(), QStringLiteral("President: Anna"));
    EXPECT_EQ(window.LabelPresidentPlace->text(), QStringLiteral("Unknown, Тверь"));
    EXPECT_EQ(window.LabelPresidentRating->text(), QStringLiteral("Rating: 42.05"));
    EXPECT_FALSE(window.ImagePresidentFlag->pixmap().isNull());
    EXPECT_TRUE(online.AccountPicture(2).isNull());

    // Signing out and in again.
    window.ButtonLogin->click();
    Settle(window);
    EXPECT_EQ(online.Account().Status(), AccountStatus::SignedOut);
    EXPECT_TRUE(window.EditNick->isEnabled());
    EXPECT_EQ(window.LabelRegistration->text(), QStringLiteral("00.00.0000"));
    window.ButtonCreate->click();
    Settle(window);
    EXPECT_EQ(LastNotice(), QStringLiteral("The club already has a player with the same Nick!"));
    window.EditPassword->setText(QStringLiteral("wrong1"));
    window.ButtonLogin->click();
    Settle(window);
    EXPECT_EQ(LastNotice(), QStringLiteral("Login failed!"));
    window.EditPassword->setText(QStringLiteral("secret1"));
    window.ButtonLogin->click();
    Settle(window);
    EXPECT_EQ(online.Account().Status(), AccountStatus::SignedIn);

    // The next start signs in from the user file by itself.
    net::ServiceClient nextStart(Base(service.Port()), host_.settings());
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
    const int port = service::StoppedServicePort();
    net::ServiceClient online(Base(port), host_.settings());
    QElapsedTimer clock;
    clock.start();
    TFAcc1 window(host_, online, false, userFile_);  // waits for nothing: no status page read
    window.show();
    Settle(window);
    EXPECT_EQ(window.LabelMembers->text(), QStringLiteral("Club members: No Connect"));
    window.EditNick->setText(QStringLiteral("Anna"));
    window.EditPassword->setText(QStringLiteral("secret1"));
    window.ButtonLogin->click();
    Settle(window);
    // A service that cannot be reached is not a wrong password.
    EXPECT_EQ(LastNotice(), QStringLiteral("No Connect"));
    EXPECT_FALSE(window.CheckPlay->isEnabled());  // not opened for an account game
    window.ButtonRefreshTop->click();
    Settle(window);
    EXPECT_EQ(window.TopRows[0]->text(), QStringLiteral("No Connect"));
    window.PageControl1->SetCurrentIndex(5);
    Settle(window);
    EXPECT_EQ(window.LabelPresident->text(), QStringLiteral("No Connect"));
    EXPECT_EQ(window.PresidentDetails->Texts[0]->text(), QString());
    EXPECT_LT(clock.elapsed(), 8000);
}

QByteArray Jpeg(QSize size, QColor colour) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG");
    return bytes;
}

TEST_F(AccountWindow, TheDetailsAndThePhotoByFtp) {
    service::ServiceProcess service;
    ASSERT_TRUE(service.Started());
    service::FtpServer ftp((service.DataDir() / "pictures").string(), "club", "photos");
    ASSERT_TRUE(ftp.Started());
    qputenv("FALBRIN_FTP", QByteArray::fromStdString(service::FtpAddress(ftp, "club", "photos")));
    net::ServiceClient online(Base(service.Port()), host_.settings());
    ASSERT_EQ(online.Account().Register(service::SampleAccount(ToCp1251("Борис"))),
              net::RegisterOutcome::Created);

    TFAcc2 window(host_, online);
    window.show();
    Settle(window);
    EXPECT_FALSE(window.ButtonUpdate->isEnabled());
    EXPECT_FALSE(window.ButtonRefresh->isEnabled());
    for (const auto& picture : window.Pictures) {
        EXPECT_FALSE(picture->pixmap().isNull());
    }
    // Each field says what it is for, in its balloon and to a screen reader; the photo says
    // that a click chooses one.
    QSet<QString> names;
    for (std::size_t i = 0; i < window.Edits.size(); ++i) {
        EXPECT_EQ(window.Pictures[i]->toolTip(), window.Edits[i]->accessibleName()) << i;
        EXPECT_EQ(window.Edits[i]->toolTip(), window.Edits[i]->accessibleName()) << i;
        names.insert(window.Edits[i]->accessibleName());
    }
    EXPECT_EQ(names.size(), 14);
    EXPECT_FALSE(names.contains(QString()));
    EXPECT_EQ(window.Edits[0]->accessibleName(), QStringLiteral("First name"));
    EXPECT_EQ(window.Edits[13]->accessibleName(), QStringLiteral("YouTube"));
    EXPECT_EQ(window.ImagePhoto->toolTip(),
              QStringLiteral("Click to choose a photo (JPEG, 200 x 250 pixels)"));
    EXPECT_EQ(window.ImagePhoto->accessibleName(), window.ImagePhoto->toolTip());
    // The details: a change makes "Update info" available; saved and read back.
    window.Edits[2]->setText(QStringLiteral("Cards $ and ~ more"));
    emit window.Edits[2]->textEdited(window.Edits[2]->text());
    ASSERT_TRUE(window.ButtonUpdate->isEnabled());
    window.ButtonUpdate->click();
    Settle(window);
    EXPECT_FALSE(window.ButtonUpdate->isEnabled());
    EXPECT_EQ(LastNotice(), QStringLiteral("Your details have been saved!"));
    EXPECT_EQ(window.Edits[2]->text(), QStringLiteral("Cards   and   more"));
    EXPECT_EQ(online.Account().User().Info.fields[2], "Cards   and   more");

    // The photo: only a 200 x 250 JPEG is taken.
    std::size_t notices = host_.notices.size();
    EXPECT_FALSE(window.ChoosePhoto(Jpeg({201, 250}, Qt::red)));
    EXPECT_FALSE(window.ChoosePhoto("not a picture"));
    EXPECT_EQ(host_.notices.size(), notices + 2);
    EXPECT_EQ(LastNotice(),
              QStringLiteral("The photo must be in jpg format 200x250 pixels in size!"));
    EXPECT_FALSE(window.ButtonRefresh->isEnabled());
    ASSERT_TRUE(window.ChoosePhoto(Jpeg({200, 250}, QColor(20, 160, 40))));
    ASSERT_TRUE(window.ButtonRefresh->isEnabled());
    notices = host_.notices.size();
    window.ButtonRefresh->click();
    Settle(window);
    EXPECT_EQ(host_.notices.size(), notices + 1);
    EXPECT_EQ(LastNotice(), QStringLiteral("Your photo has been saved!"));
    EXPECT_FALSE(window.ButtonRefresh->isEnabled());
    // Loaded back from the service into the account's slot.
    const QImage loaded = online.AccountPicture(1);
    ASSERT_EQ(loaded.size(), QSize(200, 250));
    EXPECT_GT(QColor(loaded.pixel(100, 125)).green(), 120);
    EXPECT_TRUE(online.AccountPicture(4).isNull());  // not a slot

    // "About me" shows the photo and the details beside their pictures; Борис leads the top
    // ten once he has played, so "President" shows him too, with his photo from the service.
    net::TZibGame played;
    played.Kon = 3;
    played.Rating = 7.5;
    ASSERT_TRUE(online.Account().PostGame(played));
    {
        TFAcc1 account(host_, online, false, userFile_);
        account.show();
        Settle(account);
        const AccountDetailsView* about = account.AboutDetails;
        EXPECT_EQ(about->Texts[2]->text(), QStringLiteral("Cards and more"));
        for (std::size_t i = 0; i < about->Texts.size(); ++i) {
            EXPECT_FALSE(about->Pictures[i]->pixmap().isNull()) << i;
        }
        account.PageControl1->SetCurrentIndex(5);
        Settle(account);
        EXPECT_EQ(account.LabelPresident->text(), QStringLiteral("President: Борис"));
        EXPECT_EQ(account.PresidentDetails->Texts[2]->text(), QStringLiteral("Cards and more"));
        const QImage president = online.AccountPicture(2);
        ASSERT_EQ(president.size(), QSize(200, 250));
        EXPECT_GT(QColor(president.pixel(100, 125)).green(), 120);
    }

    // The store gone: the same notice, nothing changes.
    ftp.Stop();
    ASSERT_TRUE(window.ChoosePhoto(Jpeg({200, 250}, Qt::blue)));
    window.ButtonRefresh->click();
    Settle(window);
    EXPECT_EQ(LastNotice(),
              QStringLiteral("The photo must be in jpg format 200x250 pixels in size!"));
    EXPECT_GT(QColor(online.AccountPicture(1).pixel(100, 125)).green(), 120);
    qunsetenv("FALBRIN_FTP");
    window.close();
    EXPECT_EQ(service.Stop(), 0);
}

}  // namespace
}  // namespace falbrin::app
