// The news and the side pictures of the menu in the real main window (offscreen) against a real
// companion service on loopback: a news item published with the admin command raises the notice
// within the calendar timer's (shortened) period and opening it writes the seen number; the chat
// notice shares the display; the advertising window shows four different entries with their
// pictures and opens their links; the thanks window lists the free projects; the mobile edition
// is downloaded through the save dialog when the service names it. Without the service every
// place shows its notice or "No Connect" and nothing hangs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <set>

#include "app/form1.h"
#include "app/form1_online.h"
#include "client/async_request.h"
#include "common/qt_text.h"
#include "common/word_table.h"
#include "records/thanks_list.h"
#include "testing/table_driver.h"
#include "tests/app/nested_program_folder.h"
#include "tests/service/service_process.h"
#include "tests/widgets/design_test_host.h"
#include "windows/about/thanks_window.h"
#include "windows/online/advertising_window.h"
#include "wire/news.h"

namespace falbrin {
namespace {

using service::ServiceProcess;

constexpr int kShortTickMs = 100;

std::string Base(int port) {
    return "http://127.0.0.1:" + std::to_string(port);
}

// A loopback port where a service listened a moment ago: nothing answers there now.
int StoppedServicePort() {
    ServiceProcess stopped;
    const int port = stopped.Port();
    stopped.Stop();
    return port;
}

// Turns the event loop until `done` or the time is up; true when done.
bool WaitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return done();
}

std::string ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// The main window of a program on the service at `base`, past its intro, with the calendar
// ticking every kShortTickMs, its notices and opened addresses collected.
struct Window {
    explicit Window(const std::string& base) {
        qputenv("FALBRIN_SERVICE", QByteArray::fromStdString(base));
        form = std::make_unique<TForm1>([] { return test::QuietSettings(); }, folder.Program());
        form->SetNotice([this](const QString& text) { notices << text; });
        form->SetConfirmation([](const QString&) { return true; });
        form->SetUrlOpener([this](const QUrl& url) {
            opened << url;
            return browser;
        });
        form->Calendar().SetTurnInterval(kShortTickMs);
        form->show();
        driver = std::make_unique<test::TableDriver>(*form, 3);
        driver->EndIntro();
        WaitFor([this] { return form->Service() && form->Service()->StatusApplied(); }, 10000);
    }
    test::NestedProgramFolder folder{QStringLiteral(FALBRIN_LIBRARY_DIR "/ZibCalendar01.dll")};
    std::unique_ptr<TForm1> form;
    std::unique_ptr<test::TableDriver> driver;
    QStringList notices;
    QList<QUrl> opened;
    bool browser = true;  // whether the desktop has a browser to open an address with
};

class NewsWindow : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { SetLanguageIndex(kEnglish); }
};

TEST_F(NewsWindow, PublishedNewsRaisesTheNoticeAndOpeningItWritesTheNumber) {
    ServiceProcess service;
    ASSERT_TRUE(service.Started()) << service.Log();
    ASSERT_EQ(service.Admin({"news", "The first item"}), 0);
    Window w(Base(service.Port()));
    ASSERT_TRUE(w.form->MenuShown());
    ASSERT_TRUE(w.form->Calendar().TimerCal->isActive());
    app::NoticeDisplay& notices = w.form->Notices();
    // Every third tick looks at the page: the notice comes within the shortened period.
    ASSERT_TRUE(WaitFor([&] { return w.form->News().newNews; }, 5000));
    EXPECT_EQ(w.form->News().newest, 1);
    // At the smallest window the news siren stands beside the member buttons, turning; the
    // chat siren stays hidden while there is no new message.
    EXPECT_TRUE(notices.RxGIFAnNews->isVisible());
    EXPECT_EQ(notices.RxGIFAnNews->geometry(), QRect(145, 265, 30, 30));
    EXPECT_EQ(notices.RxGIFAnNews->Movie().state(), QMovie::Running);
    EXPECT_FALSE(notices.RxGIFAnChat->isVisible());
    EXPECT_FALSE(notices.ImNews->isVisible());
    EXPECT_EQ(ReadFile(w.folder.Shared(QStringLiteral("ZibNewsZib.ini"))), "");
    // A click on the siren opens the page and writes the seen number; the notice goes.
    QTest::mouseClick(notices.RxGIFAnNews, Qt::LeftButton);
    ASSERT_EQ(w.opened.size(), 1);
    EXPECT_EQ(w.opened[0].toString().toStdString(), Base(service.Port()) + "/news");
    EXPECT_EQ(ReadFile(w.folder.Shared(QStringLiteral("ZibNewsZib.ini"))), "1\r\n");
    EXPECT_FALSE(notices.RxGIFAnNews->isVisible());
    EXPECT_FALSE(w.form->News().newNews);
    // Nothing newer: no notice however long the calendar turns; a second item raises it again.
    WaitFor([] { return false; }, 1000);
    EXPECT_FALSE(w.form->News().newNews);
    ASSERT_EQ(service.Admin({"news", "The second item"}), 0);
    ASSERT_TRUE(WaitFor([&] { return w.form->News().newNews; }, 5000));
    EXPECT_EQ(w.form->News().newest, 2);
    // The table hides the notice; the menu brings it back.
    w.form->Notices().Hide();
    w.form->ShowNotices();
    EXPECT_TRUE(notices.RxGIFAnNews->isVisible());
    EXPECT_EQ(service.Stop(), 0) << service.Log();
}

TEST_F(NewsWindow, WithoutABrowserTheNewsStaysUnreadAndTheAddressIsShown) {
    ServiceProcess service;
    ASSERT_TRUE(service.Started()) << service.Log();
    ASSERT_EQ(service.Admin({"news", "The first item"}), 0);
    Window w(Base(service.Port()));
    w.browser = false;
    app::NoticeDisplay& notices = w.form->Notices();
    ASSERT_TRUE(WaitFor([&] { return w.form->News().newNews; }, 5000));
    QTest::mouseClick(notices.RxGIFAnNews, Qt::LeftButton);
    ASSERT_EQ(w.opened.size(), 1);
    // The user is told, with the address to copy; the item is still news.
    const QString address = QString::fromStdString(Base(service.Port()) + "/news");
    ASSERT_EQ(w.notices.size(), 1);
    EXPECT_EQ(w.notices[0],
              qText("No web browser could be opened. Copy the address:") + "\n" + address);
    EXPECT_TRUE(w.form->News().newNews);
    EXPECT_TRUE(notices.RxGIFAnNews->isVisible());
    EXPECT_EQ(ReadFile(w.folder.Shared(QStringLiteral("ZibNewsZib.ini"))), "");
    // With a browser the next click opens it and the item is read.
    w.browser = true;
    QTest::mouseClick(notices.RxGIFAnNews, Qt::LeftButton);
    EXPECT_EQ(w.opened.size(), 2);
    EXPECT_FALSE(w.form->News().newNews);
    EXPECT_EQ(ReadFile(w.folder.Shared(QStringLiteral("ZibNewsZib.ini"))), "1\r\n");
    EXPECT_EQ(service.Stop(), 0) << service.Log();
}

TEST_F(NewsWindow, TheLargerTableShowsBothNoticesOnThePanel) {
    ServiceProcess service;
    ASSERT_TRUE(service.Started()) << service.Log();
    qputenv("FALBRIN_SERVICE", QByteArray::fromStdString(Base(service.Port())));
    test::NestedProgramFolder folder{QStringLiteral(FALBRIN_LIBRARY_DIR "/ZibCalendar01.dll")};
    TForm1 form([] { return test::QuietSettings(5); }, folder.Program());
    form.SetNotice([](const QString&) {});
    form.show();
    test::TableDriver(form, 3).EndIntro();
    ASSERT_GE(form.CurrentScaling().scale, app::kNewsPanelFrom);
    app::NoticeDisplay& notices = form.Notices();
    // Nothing new: no panel.
    EXPECT_FALSE(notices.ImNews->isVisible());
    // A new chat message and no news: the panel with the chat siren turning, the news siren
    // standing still.
    form.OnlineServices().Chat().newChat = true;
    form.ShowNotices();
    ASSERT_TRUE(notices.ImNews->isVisible());
    EXPECT_EQ(notices.ImNews->size(), QSize(app::kNewsPanelWidth, app::kNewsPanelHeight));
    EXPECT_EQ(notices.PanelChat->geometry(), QRect(140, 55, 30, 30));
    EXPECT_EQ(notices.PanelNews->geometry(), QRect(50, 55, 30, 30));
    EXPECT_EQ(notices.PanelChat->Movie().state(), QMovie::Running);
    EXPECT_NE(notices.PanelNews->Movie().state(), QMovie::Running);
    EXPECT_FALSE(notices.RxGIFAnChat->isVisible());
    // The panel's picture is drawn (the shelf and the icons), not left black.
    const QImage& panel = notices.ImNews->Picture();
    EXPECT_NE(panel.pixel(110, 100), panel.pixel(5, 5));
    EXPECT_EQ(service.Stop(), 0) << service.Log();
}

TEST_F(NewsWindow, AdvertisingShowsFourEntriesWithTheirPicturesAndLinks) {
    ServiceProcess service;
    ASSERT_TRUE(service.Started()) << service.Log();
    QTemporaryDir dir;
    widgets::TestHost host(dir.path() + QLatin1Char('/'));
    game::SeededRandom random(11);
    net::AdvShowing showing = net::LoadAdvertising(Base(service.Port()), random);
    ASSERT_TRUE(showing.connected);
    std::set<std::string> names;
    for (std::size_t i = 0; i < showing.entries.size(); ++i) {
        names.insert(showing.entries[i].name);
        EXPECT_FALSE(showing.pictures[i].isNull()) << showing.entries[i].picture;
    }
    EXPECT_EQ(names.size(), 4u);  // four different games of the shipped document
    net::TFormAdv window(host, showing);
    window.show();
    for (std::size_t i = 0; i < window.Images.size(); ++i) {
        EXPECT_FALSE(window.Images[i]->pixmap().isNull()) << i;
        EXPECT_FALSE(window.Names[i]->text().isEmpty()) << i;
        EXPECT_FALSE(window.Names[i]->text().contains(QLatin1Char('_'))) << i;
    }
    QTest::mouseClick(window.Images[2], Qt::LeftButton);
    ASSERT_EQ(host.opened.size(), 1u);
    EXPECT_EQ(host.opened[0].toString().toStdString(), showing.entries[2].link);
    EXPECT_TRUE(host.notices.empty());
    // Without a browser the user is told, with the address to copy.
    host.openSucceeds = false;
    QTest::mouseClick(window.Images[1], Qt::LeftButton);
    ASSERT_EQ(host.notices.size(), 1u);
    EXPECT_EQ(host.notices[0],
              (QStringList{qText("No web browser could be opened. Copy the address:"),
                           QString::fromStdString(showing.entries[1].link), QString()}));
    EXPECT_EQ(service.Stop(), 0) << service.Log();
}

TEST_F(NewsWindow, ThanksWindowListsTheFreeProjects) {
    QTemporaryDir dir;
    widgets::TestHost host(dir.path() + QLatin1Char('/'));
    records::TFormThank window(host);
    window.show();
    const QString text = window.LabelThanks->text();
    for (const records::ThanksEntry& entry : records::ThanksList()) {
        EXPECT_TRUE(text.contains(
            QString::fromUtf8(entry.project.data(), static_cast<qsizetype>(entry.project.size()))
                .toHtmlEscaped()))
            << entry.project;
    }
    EXPECT_EQ(window.Label1->text(), qText("Thank you for Your support!"));
    EXPECT_TRUE(window.Scroll1->isVisible());
}

TEST_F(NewsWindow, TheMobileEditionIsDownloadedWhereTheServiceNamesIt) {
    // One service serves the file; the window's service names it on its status page.
    ServiceProcess files;
    ASSERT_TRUE(files.Started()) << files.Log();
    const std::string package(300000, 'P');
    std::ofstream(files.DataDir() / "download" / "Falbrin-mobile.apk", std::ios::binary) << package;
    const std::string address = Base(files.Port()) + "/download/Falbrin-mobile.apk";
    ServiceProcess service(
        {"--mobile-download", address, "--mobile-store", Base(files.Port()) + "/store"});
    ASSERT_TRUE(service.Started()) << service.Log();
    Window w(Base(service.Port()));
    ASSERT_EQ(w.form->Service()->Addresses().MobileAddress(), address);
    QTemporaryDir target;
    QStringList asked;
    QString chosen = target.path() + QStringLiteral("/saved.apk");
    w.form->SetSaveFileChooser([&](const QString& name, const QString& filter) {
        asked << name << filter;
        return chosen;
    });
    w.form->SideIconClick(table::SideIcon::AdvL2);
    // The download runs while the window waits; its end is waited for here.
    const auto downloaded = [&w] {
        return WaitFor([&w] { return net::PendingRequests(w.form.get()) == 0; }, 20000);
    };
    EXPECT_TRUE(downloaded());
    EXPECT_EQ(asked, (QStringList{QStringLiteral("Falbrin-mobile.apk"), QStringLiteral("*.apk")}));
    EXPECT_EQ(ReadFile(chosen), package);
    EXPECT_TRUE(w.notices.isEmpty()) << w.notices.join(QLatin1Char('|')).toStdString();
    // The store picture opens the store page.
    w.form->SideIconClick(table::SideIcon::AdvL3);
    ASSERT_EQ(w.opened.size(), 1);
    EXPECT_EQ(w.opened[0].toString().toStdString(), Base(files.Port()) + "/store");
    // A file that is not there: a clear message, and the chosen place stays untouched.
    ASSERT_EQ(files.Stop(), 0);
    chosen = target.path() + QStringLiteral("/missing.apk");
    w.form->SideIconClick(table::SideIcon::AdvL2);
    EXPECT_TRUE(downloaded());
    EXPECT_FALSE(QFile::exists(chosen));
    ASSERT_EQ(w.notices.size(), 1);
    EXPECT_TRUE(w.notices[0].startsWith(qText("Could not download the mobile edition!")));
    // Cancelling the dialog downloads nothing and says nothing.
    chosen.clear();
    w.form->SideIconClick(table::SideIcon::AdvL2);
    EXPECT_EQ(w.notices.size(), 1);
    EXPECT_EQ(service.Stop(), 0) << service.Log();
}

TEST_F(NewsWindow, WithoutTheServiceEveryPlaceShowsItsNoticeAndNothingHangs) {
    const int port = StoppedServicePort();
    QElapsedTimer clock;
    clock.start();
    Window w(Base(port));
    // The news look fails quietly: no notice, no message, the calendar turns on.
    WaitFor([] { return false; }, 1500);
    EXPECT_FALSE(w.form->News().newNews);
    EXPECT_FALSE(w.form->Notices().RxGIFAnNews->isVisible());
    // The advertising window: "No Connect" in all four places.
    QStringList shown;
    test::WhenModal<net::TFormAdv>([&shown](net::TFormAdv& window) {
        // The window opens at once and waits for the service's answer.
        WaitFor([&window] { return net::PendingRequests(&window) == 0; }, 10000);
        for (QLabel* image : window.Images) {
            shown << image->text();
        }
        window.accept();
    });
    w.form->SideIconClick(table::SideIcon::AdvL1);
    EXPECT_EQ(shown, QStringList(4, qText("No Connect")));
    // No mobile edition named: the notice.
    w.form->SideIconClick(table::SideIcon::AdvL2);
    ASSERT_FALSE(w.notices.isEmpty());
    EXPECT_EQ(w.notices.back(), qText("The mobile edition is temporarily unavailable!"));
    // The thanks window needs no service; the help picture opens a page of ours.
    bool thanked = false;
    test::WhenModal<records::TFormThank>([&thanked](records::TFormThank& window) {
        thanked = true;
        window.accept();
    });
    w.form->SideIconClick(table::SideIcon::AdvR1);
    EXPECT_TRUE(thanked);
    EXPECT_LT(clock.elapsed(), 20000);
    // Radio and chat are there once the intro has ended.
    for (QAction* item : w.form->PopupMenu1().actions()) {
        if (item->text() == qText("Radio") || item->text() == qText("Chat")) {
            EXPECT_TRUE(item->isEnabled());
        }
    }
}

TEST_F(NewsWindow, TheHelpPictureOpensOneOfTwoPagesOfOurs) {
    const int port = StoppedServicePort();
    Window w(Base(port));
    // The English book of the program folder: a page of it opens, no apology first.
    for (const char* folder : {"Help", "Help/en"}) {
        QDir(w.folder.Program()).mkpath(QLatin1String(folder));
        for (const char* page : {"index.html", "rules.html"}) {
            QFile file(w.folder.Program() + QLatin1String(folder) + QLatin1Char('/') +
                       QLatin1String(page));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("<html></html>");
        }
    }
    std::set<QString> pages;
    for (int click = 0; click < 30; ++click) {
        w.form->SideIconClick(table::SideIcon::Help);
    }
    for (const QUrl& url : w.opened) {
        pages.insert(url.fileName());
    }
    EXPECT_EQ(pages,
              (std::set<QString>{QStringLiteral("index.html"), QStringLiteral("rules.html")}));
    EXPECT_TRUE(w.notices.isEmpty()) << w.notices.join(QLatin1Char('|')).toStdString();
}

}  // namespace
}  // namespace falbrin

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
