// The real main window (offscreen) against a service address that accepts connections and never
// answers, as a firewall that drops traffic looks: a socket on loopback that listens and never
// reads. The requests' time-out is shortened for the test (FALBRIN_SERVICE_TIMEOUT_MS). The
// intro goes at the first click although the start-up's status page and the saved account's
// sign-in are still out; the world top ten opens at once and says that it waits, stays usable,
// and each list ends in "No Connect" when its request times out.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QTest>
#include <fstream>

#include "app/form1.h"
#include "client/async_request.h"
#include "client/web_call.h"
#include "common/qt_path.h"
#include "records/user_file.h"
#include "testing/program_folder.h"
#include "testing/table_driver.h"
#include "tests/app/nested_program_folder.h"
#include "windows/online/top_ten_reader.h"

namespace falbrin {
namespace {

constexpr int kTimeoutMs = 1500;
/// Long enough for every request of a list, one after the other, to time out.
constexpr int kWaitMs = 20000;
/// What the user may wait at most for a window's answer to a click.
constexpr int kAtOnceMs = 500;

/// A socket on 127.0.0.1 that listens and never accepts: the system completes the connections
/// and the requests go unanswered.
class SilentService {
  public:
    SilentService() {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(socket_, 64) != 0 ||
            ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            return;
        }
        port_ = ntohs(address.sin_port);
    }
    ~SilentService() {
        if (socket_ >= 0) {
            ::close(socket_);
        }
    }
    SilentService(const SilentService&) = delete;
    SilentService& operator=(const SilentService&) = delete;
    int Port() const { return port_; }

  private:
    int socket_ = -1;
    int port_ = 0;
};

class SilentServiceWindow : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        qputenv(net::kTimeoutLimitVariable, QByteArray::number(kTimeoutMs));
    }
};

TEST_F(SilentServiceWindow, TheIntroGoesAtOnceAndTheTopTenWaitsUntilNoConnect) {
    SilentService service;
    ASSERT_NE(service.Port(), 0);
    qputenv("FALBRIN_SERVICE",
            QByteArray("http://127.0.0.1:") + QByteArray::number(service.Port()));
    // A saved account (in the folder above the program's): the start-up signs it in after the
    // status page.
    test::NestedProgramFolder folder({});
    {
        std::ofstream user(records::UserFilePath(ToPath(folder.Program())), std::ios::binary);
        user << records::FormatUserFile({"Anna", "secret1"});
    }
    TForm1 form(
        [] {
            Settings s = test::QuietSettings();
            s.topTenNick = "Anna";
            s.topTenCity = "Riga";
            s.ownCursor = false;  // the system's cursors, the waiting one among them
            return s;
        },
        folder.Program());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The start-up has run (the first paint) and its requests are out.
    QTest::qWait(100);
    ASSERT_TRUE(form.IntroRunning());
    ASSERT_FALSE(form.Service()->StatusApplied());

    // The first click ends the intro at once.
    QElapsedTimer clock;
    clock.start();
    const QPoint centre = form.rect().center();
    QWidget* clicked = form.childAt(centre);
    QTest::mouseClick(clicked ? clicked : &form, Qt::LeftButton, {},
                      clicked ? clicked->mapFrom(&form, centre) : centre);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.IntroRunning(); }, kWaitMs));
    EXPECT_LT(clock.elapsed(), kAtOnceMs);
    EXPECT_TRUE(form.MenuShown());
    EXPECT_FALSE(form.Service()->StatusApplied());  // the service has not answered yet

    // The world top ten opens at once, waiting, and stays usable while it waits.
    const QStringList waiting{QStringLiteral("Please, wait...")};
    const QStringList noConnect{QStringLiteral("No Connect")};
    bool seen = false;
    qint64 openedAfter = -1;
    qint64 answeredAfter = -1;
    QStringList firstRows;
    QStringList localRows;
    QCursor cursor;
    int pending = 0;
    QStringList mainRows;
    QStringList rankingRows;
    QStringList ownRows;
    test::WhenModal<net::TFormServerRead>([&](net::TFormServerRead& reader) {
        seen = true;
        openedAfter = clock.elapsed();
        firstRows = reader.MainRows();
        cursor = reader.cursor();
        pending = net::PendingRequests(&reader);
        // A local view shows at once although the service still has the other lists' requests.
        reader.ShowView(6);
        localRows = reader.MainRows();
        reader.ShowView(3);
        if (!QTest::qWaitFor([&] { return reader.MainRows() != waiting; }, kWaitMs)) {
            reader.accept();
            return;
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return reader.RankingRows() != waiting; }, kWaitMs));
        answeredAfter = clock.elapsed() - openedAfter;
        mainRows = reader.MainRows();
        rankingRows = reader.RankingRows();
        ownRows = reader.OwnRows();
        reader.accept();
    });
    clock.restart();
    form.SideIconClick(table::SideIcon::AdvR2);
    ASSERT_TRUE(std::exchange(seen, false));
    EXPECT_LT(openedAfter, kAtOnceMs);
    EXPECT_EQ(firstRows, waiting);
    EXPECT_GT(pending, 0);
    EXPECT_EQ(cursor.shape(), Qt::WaitCursor);
    EXPECT_NE(localRows, waiting);
    EXPECT_EQ(mainRows, noConnect);
    EXPECT_EQ(rankingRows, noConnect);
    EXPECT_EQ(ownRows, noConnect);
    // The lists ended with their time-outs, not at once.
    EXPECT_GE(answeredAfter, kTimeoutMs);
    // The main window never showed the waiting cursor: only the window that asked did.
    EXPECT_NE(form.QWidget::cursor().shape(), Qt::WaitCursor);

    // The start-up's status page and sign-in end too, with the account still signed out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Service()->StatusApplied(); }, kWaitMs));
    EXPECT_EQ(form.Service()->AccountLamp(), records::AccountState::kSignedOut);
}

}  // namespace
}  // namespace falbrin
