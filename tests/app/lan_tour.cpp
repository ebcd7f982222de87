// One copy of the program in a local-network game, driven by simulated clicks, saving what the
// screen shows on the way: the sign-in window with its network fields, the waiting window, a
// deal in progress and the chat strip with lines of both seats. lan_tour.sh runs two copies, a
// server and a client, side by side under Xvfb (QT_QPA_PLATFORM=xcb); not run by the tests.
// Usage: falbrin-lan-tour server|client PORT PROGRAM_FOLDER OUTPUT_FOLDER
#include <QApplication>
#include <QDir>
#include <QTest>

#include <cstdio>

#include "common/start_up.h"
#include "testing/table_driver.h"

namespace {

using falbrin::test::SaveScreenArea;

constexpr int kIntroWaitMs = 1500;
constexpr int kShotSettleMs = 400;
// The trick of the first deal whose start is shown, and the steps a copy takes at most.
constexpr int kDealShotTrick = 5;
constexpr int kStepLimit = 20000;
constexpr int kWaitMs = 30000;
// The client's window stands to the right of the server's.
constexpr int kClientLeft = 800;

void Shot(const QWidget& window, const QDir& out, const QString& name) {
    QTest::qWait(kShotSettleMs);
    SaveScreenArea(window.geometry(), out.filePath(name));
    std::printf("shot %s\n", qPrintable(name));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace falbrin;
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: falbrin-lan-tour server|client PORT FOLDER OUTPUT\n");
        return 2;
    }
    const bool server = args[1] == QLatin1String("server");
    const QString role = server ? QStringLiteral("server") : QStringLiteral("client");
    const QString port = args[2];
    const QString folder = QDir(args[3]).absolutePath() + QLatin1Char('/');
    const QDir out(args[4]);
    StartCommonServices();
    Settings settings = test::QuietSettings(1, 4);
    settings.networkGame = true;
    settings.auxDesignPurple = true;
    settings.serverAddress = "127.0.0.1";
    settings.serverPort = port.toStdString();
    TForm1 form([&] { return settings; }, folder);
    form.SetNotice([](const QString& text) { std::printf("notice: %s\n", qPrintable(text)); });
    form.SetConfirmation([](const QString&) { return true; });
    form.Lan().SetListenAddress(QHostAddress::LocalHost);
    form.show();
    test::TableDriver driver(form, server ? 1 : 2);
    QTest::qWait(kIntroWaitMs);
    driver.EndIntro();
    QTest::qWait(kIntroWaitMs / 3);
    // Side by side once the window has its size.
    form.move(server ? 0 : kClientLeft, 0);

    // The waiting window: the server's once the client is in, the client's as it opens (its
    // wait ends as soon as the server answers).
    QObject::connect(&form.Lan(), &app::LanGame::WaitWindowShown, [&](net::TFormWait* wait) {
        if (server) {
            test::WhenModal<net::TFormWait>([&out](net::TFormWait& w) {
                if (!QTest::qWaitFor([&w] { return w.Label2->isVisible(); }, kWaitMs)) {
                    std::fprintf(stderr, "no client came\n");
                }
                Shot(w, out, QStringLiteral("wait-server.png"));
                w.Button1->click();
            });
            return;
        }
        wait->show();
        wait->grab().save(out.filePath(QStringLiteral("wait-client.png")));
        std::printf("shot wait-client.png\n");
    });
    // The sign-in window with its network fields, the addresses listed.
    test::WhenModal<records::TFormPassword>([&](records::TFormPassword& w) {
        w.Edit1->setText(server ? QStringLiteral("Anna") : QStringLiteral("Boris"));
        w.Edit2->setText(QStringLiteral("pw"));
        w.Edit3->setText(QStringLiteral("pw"));
        if (!server) {
            w.RadioClient->click();
        }
        w.Button3->click();
        Shot(w, out, QStringLiteral("signin-") + role + QStringLiteral(".png"));
        w.Button1Click();
    });
    if (!server) {
        QTest::qWait(2 * kIntroWaitMs);  // the server listens first
    }
    test::TableDriver::Press(form.Menu().ClubButtons[table::kClubButtons - 1]);
    if (!QTest::qWaitFor([&] { return form.Flow().deal().HandCount[game::kHuman] == 8; },
                         kWaitMs)) {
        std::fprintf(stderr, "no deal\n");
        return 1;
    }
    bool dealShot = false;
    bool chatSent = false;
    bool chatShot = false;
    for (int step = 0; step < kStepLimit && !(dealShot && chatShot); ++step) {
        if (!form.Lan().InGame() || form.MenuShown()) {
            break;
        }
        const game::DealState& s = form.Flow().deal();
        if (!dealShot && (s.TrickNumber >= kDealShotTrick || s.DealNumber > 1)) {
            Shot(form, out, QStringLiteral("deal-") + role + QStringLiteral(".png"));
            dealShot = true;
        }
        // A chat line from each side, once the deal is shown.
        if (dealShot && !chatSent && form.View().Edit1()->isEnabled()) {
            form.View().Edit1()->setText(server ? QStringLiteral("Good luck!")
                                                : QStringLiteral("Hi Anna"));
            form.View().BitBtn1()->click();
            chatSent = true;
        }
        if (!chatShot && form.View().ChatLines().size() >= 2) {
            Shot(form, out, QStringLiteral("chat-") + role + QStringLiteral(".png"));
            chatShot = true;
        }
        driver.Step();
    }
    // The client leaves once its pictures are taken; the server is told and goes to the menu.
    if (!server) {
        form.QuitClick();
    } else if (!QTest::qWaitFor([&] { return form.MenuShown(); }, kWaitMs)) {
        std::fprintf(stderr, "the client did not leave\n");
    }
    QTest::qWait(kShotSettleMs);
    return dealShot && chatShot ? 0 : 1;
}
