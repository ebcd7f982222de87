// The HTTP layer against hostile clients on loopback: floods of header lines, bodies over the
// limit, clients that send a line now and then, many idle kept-alive connections and one address
// opening connection after connection. Each is cut off without holding anything the other
// players need: /status keeps answering.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "raw_http.h"
#include "service_api.h"
#include "service_process.h"

namespace falbrin::service {
namespace {

using namespace std::chrono_literals;

constexpr int kRequestTimeoutSeconds = 2;
// Behind HAProxy its own limits and time-outs answer such clients before the service sees them.
constexpr const char* kMeetHaproxyFirst = "hostile clients meet HAProxy's limits first";

class HostileClients : public ::testing::Test {
  protected:
    void SetUp() override {
        if (ServiceProcess::ClusterMode()) {
            GTEST_SKIP() << kMeetHaproxyFirst;
        }
        service_ = std::make_unique<ServiceProcess>(
            std::vector<std::string>{"--request-timeout", std::to_string(kRequestTimeoutSeconds)});
        ASSERT_TRUE(service_->Started()) << service_->Log();
    }
    void TearDown() override {
        if (service_) {
            EXPECT_EQ(service_->Stop(), 0) << service_->Log();
        }
    }
    /// Whether /status answers from a fresh connection.
    bool StatusAnswers() {
        Api probe(service_->Port(), "127.0.0.1");
        return probe.Get("/status").find("AccPath=") != std::string::npos;
    }
    std::unique_ptr<ServiceProcess> service_;
};

TEST_F(HostileClients, AFloodOfHeaderLinesIsCutAfterTheHeaderLimit) {
    RawConnection flood(service_->Port(), "127.0.0.2");
    ASSERT_TRUE(flood.Open());
    ASSERT_TRUE(flood.Send("GET /status HTTP/1.1\r\nHost: x\r\n"));
    const std::string line = "X-Filler: " + std::string(1000, 'a') + "\r\n";
    // 400 MB offered; the service stops reading after its 8 KB, so the sending fails once the
    // sockets' buffers are full.
    std::size_t sent = 0;
    while (sent < (400u << 20) && flood.Send(line)) {
        sent += line.size();
    }
    EXPECT_LT(sent, 64u << 20) << "the service kept reading header lines";
    EXPECT_TRUE(StatusAnswers());
}

TEST_F(HostileClients, RequestsBeyondALimitGetTheFailureReply) {
    const std::string manyLines = [] {
        std::string r = "GET /status HTTP/1.1\r\nHost: x\r\nConnection: close\r\n";
        for (int i = 0; i < 100; ++i) {
            r += "X-" + std::to_string(i) + ": 1\r\n";
        }
        return r + "\r\n";
    }();
    const std::string oneLongLine =
        "GET /status HTTP/1.1\r\nHost: x\r\nConnection: close\r\nX: " + std::string(9000, 'a') +
        "\r\n\r\n";
    const std::string bigBody =
        "POST /account HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Length: 100000\r\n\r\n";
    const std::string twoLengths =
        "POST /account HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Length: 6\r\n"
        "Content-Length: 3\r\n\r\nlabel1=0";
    const std::string garbage = "HELLO\r\n\r\n";
    const std::pair<const std::string*, const char*> cases[] = {
        {&manyLines, "HTTP/1.1 431"},  {&oneLongLine, "HTTP/1.1 431"}, {&bigBody, "HTTP/1.1 413"},
        {&twoLengths, "HTTP/1.1 400"}, {&garbage, "HTTP/1.1 400"},
    };
    for (const auto& [request, status] : cases) {
        const std::string reply = RawExchange(service_->Port(), *request);
        EXPECT_EQ(reply.rfind(status, 0), 0u) << request->substr(0, 60) << "\n" << reply;
        EXPECT_EQ(reply.substr(reply.find("\r\n\r\n") + 4), "no") << reply;
    }
    EXPECT_TRUE(StatusAnswers());
}

TEST_F(HostileClients, AClientThatWaitsForContinueIsToldToSendItsBody) {
    RawConnection c(service_->Port());
    ASSERT_TRUE(
        c.Send("POST /account HTTP/1.1\r\nHost: x\r\nContent-Length: 8\r\n"
               "Expect: 100-continue\r\nConnection: close\r\n\r\n"));
    EXPECT_EQ(c.ReadAll(2s, "\r\n\r\n").rfind("HTTP/1.1 100 Continue", 0), 0u);
    ASSERT_TRUE(c.Send("label1=0"));
    EXPECT_NE(c.ReadAll(2s).find("\r\n\r\n$0"), std::string::npos);
}

TEST_F(HostileClients, SlowClientsAreCutAtTheDeadlineWhileOthersAreServed) {
    // Forty clients, each from an address of its own, sending a header line every half second.
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < 40; ++i) {
        slow.push_back(
            std::make_unique<RawConnection>(service_->Port(), "127.0.0." + std::to_string(10 + i)));
        ASSERT_TRUE(slow.back()->Open());
        ASSERT_TRUE(slow.back()->Send("GET /status HTTP/1.1\r\nHost: x\r\n"));
    }
    int answered = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < 3 * kRequestTimeoutSeconds; ++round) {
        for (auto& c : slow) {
            c->Send("X-Slow: 1\r\n");
        }
        answered += StatusAnswers() ? 1 : 0;
        std::this_thread::sleep_for(500ms);
    }
    EXPECT_EQ(answered, 3 * kRequestTimeoutSeconds);
    // The deadline covers the whole request: every slow client has been cut.
    ASSERT_GE(std::chrono::steady_clock::now() - start,
              std::chrono::seconds(kRequestTimeoutSeconds));
    for (auto& c : slow) {
        EXPECT_TRUE(c->ClosedByPeer(2s));
    }
}

TEST(HostileIdleClients, IdleKeptAliveConnectionsHoldNoWorker) {
    if (ServiceProcess::ClusterMode()) {
        GTEST_SKIP() << kMeetHaproxyFirst;
    }
    ServiceProcess service;  // the default deadline: the connections stay while /status is asked
    ASSERT_TRUE(service.Started()) << service.Log();
    // More idle connections than workers (16), each after a request of its own.
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int i = 0; i < 200; ++i) {
        idle.push_back(std::make_unique<RawConnection>(service.Port(),
                                                       "127.0.1." + std::to_string(i % 50 + 1)));
        ASSERT_TRUE(idle.back()->Open());
        ASSERT_TRUE(idle.back()->Send("GET /get_ip.php HTTP/1.1\r\nHost: x\r\n\r\n"));
    }
    for (auto& c : idle) {
        EXPECT_NE(c->ReadAll(2s, "127.0.1.").find("200 OK"), std::string::npos);
    }
    for (int i = 0; i < 5; ++i) {
        Api probe(service.Port(), "127.0.0.1");
        EXPECT_NE(probe.Get("/status").find("AccPath="), std::string::npos);
    }
    for (auto& c : idle) {
        EXPECT_FALSE(c->ClosedByPeer(10ms)) << "an idle connection was let go early";
    }
    EXPECT_EQ(service.Stop(), 0);
}

TEST_F(HostileClients, OneAddressHoldsOnlySoManyConnections) {
    std::vector<std::unique_ptr<RawConnection>> held;
    for (int i = 0; i < 32; ++i) {
        held.push_back(std::make_unique<RawConnection>(service_->Port(), "127.0.0.7"));
        ASSERT_TRUE(held.back()->Open());
    }
    for (auto& c : held) {
        EXPECT_FALSE(c->ClosedByPeer(10ms));
    }
    RawConnection oneMore(service_->Port(), "127.0.0.7");
    ASSERT_TRUE(oneMore.Open());  // the kernel accepts; the service closes it at once
    EXPECT_TRUE(oneMore.ClosedByPeer(2s));
    // Other addresses are served.
    EXPECT_TRUE(StatusAnswers());
    held.pop_back();
    std::this_thread::sleep_for(100ms);
    RawConnection again(service_->Port(), "127.0.0.7");
    ASSERT_TRUE(again.Send("GET /get_ip.php HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"));
    EXPECT_NE(again.ReadAll(2s).find("127.0.0.7"), std::string::npos);
}

}  // namespace
}  // namespace falbrin::service
