// The web service of a run: the "--service" switch, the status page read at start-up on a
// thread of its own (the event loop keeps running meanwhile) against a real service on
// loopback, a paused service, and a stopped one that leaves the stored addresses in place
// within the time-out.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "client/service_client.h"
#include "client/web_address.h"
#include "tests/service/service_process.h"

namespace falbrin::app {
namespace {

using net::StatusOutcome;
using net::WebRoute;

/// Runs the event loop until the status page has been applied; the number of loop turns meanwhile.
int WaitForStatus(net::ServiceClient& online) {
    int turns = 0;
    QElapsedTimer clock;
    clock.start();
    while (!online.StatusApplied() && clock.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ++turns;
    }
    return turns;
}

std::string Base(int port) {
    return "http://127.0.0.1:" + std::to_string(port);
}

TEST(ServiceClient, TheServiceSwitch) {
    EXPECT_EQ(net::ServiceSwitch({"falbrin", "--service", "https://club.example"}),
              "https://club.example");
    EXPECT_EQ(net::ServiceSwitch({"falbrin", "--service=http://h:1"}), "http://h:1");
    EXPECT_FALSE(net::ServiceSwitch({"falbrin", "--service"}));
    EXPECT_FALSE(net::ServiceSwitch({"falbrin"}));
}

TEST(ServiceClient, TheStatusPageMovesTheBoardsWithoutHoldingTheStart) {
    service::ServiceProcess service({"--public-url", "http://localhost:1"});
    ASSERT_TRUE(service.Started());
    Settings settings;
    net::ServiceClient online(Base(service.Port()), settings);
    EXPECT_EQ(online.Error(), "");
    EXPECT_EQ(online.Addresses().Address(WebRoute::Board), Base(service.Port()) + "/board");
    StatusOutcome outcome{};
    QObject::connect(&online, &net::ServiceClient::statusApplied,
                     [&outcome](StatusOutcome o) { outcome = o; });
    online.ReadStatusPage(settings);
    EXPECT_FALSE(online.StatusApplied());  // the start goes on at once
    EXPECT_GT(WaitForStatus(online), 0);
    ASSERT_TRUE(online.StatusApplied());
    EXPECT_EQ(outcome, StatusOutcome::New);
    // The service's page names its public address.
    EXPECT_EQ(online.Addresses().Address(WebRoute::Board), "http://localhost:1/board");
    EXPECT_EQ(online.Addresses().Address(WebRoute::Account), "http://localhost:1/account");
    EXPECT_EQ(settings.topTenAddress, "http://localhost:1/board");
    EXPECT_FALSE(online.Addresses().ChatPaused());

    ASSERT_EQ(service.Admin({"pause", "chat"}), 0);
    ASSERT_EQ(service.Admin({"pause", "boards"}), 0);
    // The service remembers its switches for up to a second, so a switch made by another process
    // shows within that time: the page is read again until it does, for three seconds at most.
    bool chatPaused = false;
    bool boardsPaused = false;
    QElapsedTimer clock;
    clock.start();
    while (!(chatPaused && boardsPaused) && clock.elapsed() < 3000) {
        net::ServiceClient paused(Base(service.Port()), settings);
        paused.ReadStatusPage(settings);
        WaitForStatus(paused);
        chatPaused = paused.Addresses().ChatPaused();
        boardsPaused = paused.Addresses().BoardsPaused();
    }
    EXPECT_TRUE(chatPaused);
    EXPECT_TRUE(boardsPaused);
    EXPECT_EQ(service.Stop(), 0);
}

TEST(ServiceClient, AStoppedServiceKeepsTheStoredAddresses) {
    const int port = service::StoppedServicePort();
    Settings settings;
    // Without a chosen service the settings' stored addresses count.
    qputenv("FALBRIN_SERVICE", "");
    settings.topTenAddress = Base(port) + "/board";
    net::ServiceClient online(std::nullopt, settings);
    EXPECT_EQ(online.Addresses().Address(WebRoute::Board), Base(port) + "/board");
    QElapsedTimer clock;
    clock.start();
    online.ReadStatusPage(settings);
    WaitForStatus(online);
    EXPECT_TRUE(online.StatusApplied());
    EXPECT_LT(clock.elapsed(), 4000);
    EXPECT_EQ(settings.topTenAddress, Base(port) + "/board");
    EXPECT_FALSE(online.Addresses().ChatPaused());
    // An unusable switch is told, and the built-in service stays.
    net::ServiceClient wrong(std::string("gopher://x"), settings);
    EXPECT_NE(wrong.Error(), "");
    EXPECT_EQ(wrong.Addresses().Base(), net::DefaultServiceBase());
}

}  // namespace
}  // namespace falbrin::app

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
