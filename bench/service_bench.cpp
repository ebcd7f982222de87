// Drives a real falbrin-service on loopback with concurrent clients and prints, for SQLite and
// (when the script has started a PostgreSQL server) PostgreSQL side by side: requests per second
// and the 50th and 99th percentile latency of a mix of sign-ins, game-record reads and posts,
// board reads and posts and table reads; then the game server's relay time of one record with ten
// tables playing at once.
//   bench/service_bench.sh            (starts PostgreSQL too)
//   build/bench/service_bench [--seconds N] [--clients N]
// Then, against SQLite, hostile clients: the service's memory before and after 400 MB of header
// lines offered, and /status's time beside forty slow clients.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "load_figures.h"
#include "raw_http.h"
#include "service_process.h"
#include "table_client.h"
#include "wire/table_record.h"

namespace {

using Clock = std::chrono::steady_clock;
using Figures = falbrin::bench::LoadFigures;
using falbrin::bench::Summarize;
using falbrin::service::RawConnection;
using falbrin::service::ServiceProcess;
using falbrin::service::TableClient;

Figures DriveHttp(int port, int clients, double seconds) {
    // One account per client, registered before the clock starts.
    {
        httplib::Client setup("127.0.0.1", port);
        for (int c = 0; c < clients; ++c) {
            setup.Post("/account",
                       "nick=bench" + std::to_string(c) +
                           "&pw=pw&city=Riga&country1=1-026&country2=Latvia&sex=M&email=b@b&"
                           "dater=13.12.2026&R01=#&R02=#&R03=#&R04=0&R05=0&R06=0",
                       "application/x-www-form-urlencoded");
        }
    }
    std::vector<std::vector<double>> latencies(static_cast<std::size_t>(clients));
    std::atomic<long long> failures{0};
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
        threads.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", port);
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            const std::string nick = "bench" + std::to_string(c);
            const std::string requests[][2] = {
                {"/account", "nick=" + nick + "&pw=pw&label0=0"},
                {"/account", "nick=" + nick + "&pw=pw&crdfalbest=0"},
                {"/account", "nick=" + nick +
                                 "&pw=pw&crdfalkon=3&crdfalbest=0&crdfalrating=12.5&crdfalses=0&"
                                 "crdfalkonl=3&crdfalscore=150&crdfalR1=0&crdfalR2=#"},
                {"/board", "gid=38"},
                {"/board", "gid=38&nick=" + nick + "&city=Riga&country=1-026&score=" +
                               std::to_string(c * 7 % 900) + "&R7=M&R8=5.7f&R9=#&R10=#*"},
                {"/tournament", "readtable10=38&gid=38"},
            };
            auto& mine = latencies[static_cast<std::size_t>(c)];
            for (std::size_t i = c; Clock::now() < end; ++i) {
                const auto& [path, body] = requests[i % std::size(requests)];
                const auto start = Clock::now();
                const auto res = client.Post(path, body, "application/x-www-form-urlencoded");
                mine.push_back(
                    std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                if (!res || res->status != 200 || res->body == "no") {
                    ++failures;
                }
            }
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    return Summarize(latencies, seconds, failures);
}

// Registers the nick from the address (which proves it there) and seats it at the table.
void TakeSeat(int port, int table, int seat, const std::string& nick, const std::string& from) {
    httplib::Client client("127.0.0.1", port);
    client.set_socket_options([from](int socket) {
        sockaddr_in local{};
        local.sin_family = AF_INET;
        inet_pton(AF_INET, from.c_str(), &local.sin_addr);
        ::bind(socket, reinterpret_cast<const sockaddr*>(&local), sizeof local);
    });
    client.Post("/account",
                "nick=" + nick +
                    "&pw=pw&city=Riga&country1=1-026&country2=Latvia&sex=M&email=b@b&"
                    "dater=13.12.2026&R01=#&R02=#&R03=#&R04=0&R05=0&R06=0",
                "application/x-www-form-urlencoded");
    const std::string d = std::to_string(seat);
    client.Post("/tournament",
                "clienton" + d + "=0&gid=38&num=" + std::to_string(table) + "&can=1&nick" + d +
                    "=" + nick + "&score" + d + "=0&kon" + d + "=0&rating" + d + "=0&country" + d +
                    "=1-001&city" + d + "=Riga&sex" + d + "=M&ip" + d + "=#",
                "application/x-www-form-urlencoded");
}

// Ten tables, each seat from an address of its own; on each, the two seats pass chat lines back
// and forth (the records the game server relays without a game state to follow). The relay time
// of a record is from the sender's write to the receiver's read.
Figures DriveTables(int port, int base, int recordsPerTable) {
    std::vector<std::vector<double>> latencies(10);
    std::atomic<long long> failures{0};
    std::vector<std::thread> threads;
    const auto address = [](int seat, int t) {
        return "127.0.0." + std::to_string((seat == 1 ? 10 : 30) + t);
    };
    for (int t = 0; t < 10; ++t) {
        TakeSeat(port, t + 1, 1, "tableone" + std::to_string(t), address(1, t));
        TakeSeat(port, t + 1, 2, "tabletwo" + std::to_string(t), address(2, t));
    }
    const auto start = Clock::now();
    for (int t = 0; t < 10; ++t) {
        threads.emplace_back([&, t] {
            TableClient one(base + t, 1, address(1, t));
            TableClient two(base + t, 2, address(2, t));
            if (!one.Send("connect1") || !two.Send("connect2") ||
                !one.Read(falbrin::net::kDealRecordLength) ||
                !two.Read(falbrin::net::kDealRecordLength)) {
                ++failures;
                return;
            }
            for (int i = 0; i < recordsPerTable; ++i) {
                TableClient& from = i % 2 ? two : one;
                TableClient& to = i % 2 ? one : two;
                const auto sent = Clock::now();
                if (!from.Send("s" + std::to_string(i)) ||
                    !to.Read(falbrin::net::kTableRecordLength)) {
                    ++failures;
                    return;
                }
                latencies[static_cast<std::size_t>(t)].push_back(
                    std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
            }
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return Summarize(latencies, seconds, failures);
}

// The service's resident memory in KiB (0 when unknown).
long long ResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::atoll(line.c_str() + 6);
        }
    }
    return 0;
}

// 400 MB of 1 KB header lines offered on GET /status, connection after connection as the service
// cuts each one; the service's memory before and after.
void FloodHeaders(const ServiceProcess& service) {
    const long long before = ResidentKiB(service.Pid());
    const std::string line = "X-Filler: " + std::string(1014, 'a') + "\r\n";
    std::size_t offered = 0;
    int connections = 0;
    const auto start = Clock::now();
    while (offered < (400u << 20)) {
        RawConnection c(service.Port(), "127.0.0.2");
        ++connections;
        if (!c.Open() || !c.Send("GET /status HTTP/1.1\r\nHost: x\r\n")) {
            break;
        }
        while (offered < (400u << 20) && c.Send(line)) {
            offered += line.size();
        }
    }
    const double took = std::chrono::duration<double>(Clock::now() - start).count();
    const long long after = ResidentKiB(service.Pid());
    std::printf(
        "header flood: %zu MB offered on %d connections in %.1f s; resident memory %lld KiB "
        "before, %lld KiB after (%+lld KiB)\n",
        offered >> 20, connections, took, before, after, after - before);
}

// /status asked 50 times from a fresh connection while 40 clients, each from an address of its
// own, send a header line every half second.
void StatusUnderSlowClients(const ServiceProcess& service) {
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < 40; ++i) {
        slow.push_back(
            std::make_unique<RawConnection>(service.Port(), "127.0.0." + std::to_string(10 + i)));
        slow.back()->Send("GET /status HTTP/1.1\r\nHost: x\r\n");
    }
    std::vector<std::vector<double>> latencies(1);
    long long failures = 0;
    auto lastLine = Clock::now();
    for (int i = 0; i < 50; ++i) {
        if (Clock::now() - lastLine > std::chrono::milliseconds(500)) {
            for (auto& c : slow) {
                c->Send("X-Slow: 1\r\n");
            }
            lastLine = Clock::now();
        }
        httplib::Client probe("127.0.0.1", service.Port());
        const auto start = Clock::now();
        const auto res = probe.Get("/status");
        latencies[0].push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (!res || res->status != 200) {
            ++failures;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    const double worst = *std::max_element(latencies[0].begin(), latencies[0].end());
    Figures f = Summarize(latencies, 1, failures);
    std::printf(
        "/status beside 40 slow clients: p50 %7.3f ms   p99 %7.3f ms   max %7.3f ms   "
        "failures %lld\n",
        f.p50, f.p99, worst, f.failures);
}

void Print(const char* what, const Figures& f, const char* unit) {
    std::printf("%-28s %10.0f %s/s   p50 %7.3f ms   p99 %7.3f ms   failures %lld\n", what,
                f.perSecond, unit, f.p50, f.p99, f.failures);
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 5;
    int clients = 8;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--seconds") {
            seconds = std::atof(argv[i + 1]);
        } else if (a == "--clients") {
            clients = std::atoi(argv[i + 1]);
        }
    }
    const char* env = std::getenv("FALBRIN_TEST_POSTGRES");
    const std::string postgres = env ? env : "";
    unsetenv("FALBRIN_TEST_POSTGRES");

    std::printf("service_bench: %d clients, %.0f s each, loopback\n", clients, seconds);
    {
        ServiceProcess sqlite({"--no-rate-limits", "--threads", std::to_string(clients)});
        if (!sqlite.Started()) {
            std::fprintf(stderr, "the service did not start\n");
            return 1;
        }
        Print("HTTP mix, SQLite", DriveHttp(sqlite.Port(), clients, seconds), "req");
        Print("game server relay, 10 tables", DriveTables(sqlite.Port(), sqlite.TablesPort(), 2000),
              "rec");
        FloodHeaders(sqlite);
        StatusUnderSlowClients(sqlite);
    }
    {
        ServiceProcess sqlite(
            {"--no-rate-limits", "--threads", std::to_string(clients), "--sync", "normal"});
        Print("HTTP mix, SQLite sync=NORMAL", DriveHttp(sqlite.Port(), clients, seconds), "req");
    }
    if (!postgres.empty()) {
        setenv("FALBRIN_TEST_POSTGRES", postgres.c_str(), 1);
        ServiceProcess pg({"--no-rate-limits", "--threads", std::to_string(clients)});
        if (!pg.Started()) {
            std::fprintf(stderr, "the service did not start on PostgreSQL\n");
            return 1;
        }
        Print("HTTP mix, PostgreSQL", DriveHttp(pg.Port(), clients, seconds), "req");
    } else {
        std::printf("PostgreSQL: not measured (run bench/service_bench.sh to start a server)\n");
    }
    return 0;
}
