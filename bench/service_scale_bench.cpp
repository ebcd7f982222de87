// The service on a database of realistic size: 100,000 accounts and 1,550,000 board records
// (1,000,000 on board 38, 50,000 chat messages on board 100, 2,000 on each of the boards 301-399),
// seeded in one transaction before the service starts. Prints, for SQLite and (when the script has
// started a PostgreSQL server) PostgreSQL side by side:
//   - posts per second to an empty board and to the board of 1,000,000 records, and their ratio;
//   - ReadPlayerBoard's latency for players with ten records on that board;
//   - with wrk as the load generator, reads (/status, SignIn, ReadBoard from 7 connections)
//     against a bare server on the same HTTP stack with the same settings, ReadBoard beside one
//     client posting against ReadBoard alone, and posts from 8 connections against SQLite's own
//     commit loop (one row a transaction) at the same synchronous level; ReadBoard from 1,000
//     kept-alive connections.
//   bench/service_scale_bench.sh [BUILD_DIR] [--seconds N] [--sqlite-only]
#include <httplib.h>
#include <unistd.h>

#include <libpq-fe.h>
#include <sqlite3.h>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "load_figures.h"
#include "service_process.h"
#include "test_postgres.h"

namespace {

using Clock = std::chrono::steady_clock;
using Figures = falbrin::bench::LoadFigures;
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using falbrin::service::ServiceProcess;

constexpr long long kAccounts = 100'000;
constexpr long long kBigBoardRecords = 1'000'000;
constexpr long long kChatRecords = 50'000;
constexpr long long kSeriesBoardRecords = 2'000;  // on each of the 99 boards 301-399
constexpr int kBigBoard = 38;
constexpr int kEmptyBoard = 200;

// The rows 0..count-1 as "n(i)", in either dialect.
std::string Numbers(long long count) {
    return "WITH RECURSIVE n(i) AS (SELECT CAST(0 AS BIGINT) UNION ALL SELECT i + 1 FROM n WHERE i "
           "< " +
           std::to_string(count - 1) + ") ";
}

// The statements that fill the database (in one transaction); `bytes` turns a text expression
// into the dialect's bytes.
std::vector<std::string> SeedStatements(
    const std::function<std::string(const std::string&)>& bytes) {
    const std::string text[] = {bytes("'seed' || i"), bytes("'x'"),          bytes("'Riga'"),
                                bytes("'1-026'"),     bytes("'Latvia'"),     bytes("'M'"),
                                bytes("'a@b.c'"),     bytes("'01.01.2026'"), bytes("'#'")};
    std::vector<std::string> statements;
    statements.push_back(
        Numbers(kAccounts) +
        "INSERT INTO accounts (nick, password_hash, city, country1, country2, sex, email, dater, "
        "r01, r02, r03, kon, rating) SELECT " +
        text[0] + ", " + text[1] + ", " + text[2] + ", " + text[3] + ", " + text[4] + ", " +
        text[5] + ", " + text[6] + ", " + text[7] + ", " + text[8] + ", " + text[8] + ", " +
        text[8] + ", i % 50, (i % 977) / 10.0 FROM n");
    // Board records of the seeded players i % 100000; `board` and `score` are expressions of i.
    const auto records = [&](long long count, const std::string& board, const std::string& score) {
        statements.push_back(
            Numbers(count) +
            "INSERT INTO board_records (board, score, nick, country, city, r07, r08, r09, r10) "
            "SELECT " +
            board + ", " + score + ", " +
            bytes("'seed' || (i % " + std::to_string(kAccounts) + ")") + ", " + text[3] + ", " +
            text[2] + ", " + text[5] + ", " + bytes("'5.7f'") + ", " + text[8] + ", " + text[8] +
            " FROM n");
    };
    // Series scores spread over -1000..3999: ties as real boards have them.
    records(kBigBoardRecords, std::to_string(kBigBoard), "(i * 7919) % 5000 - 1000");
    records(kChatRecords, "100", "i + 1");
    records(kSeriesBoardRecords * 99, "301 + i % 99", "(i * 104729) % 3000 - 500");
    return statements;
}

// Seeds the SQLite file the service made; false with a message when that fails.
bool SeedSqlite(const std::string& path) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK;
    std::string script = "BEGIN;";
    for (const auto& s : SeedStatements([](const std::string& e) { return e; })) {
        script += s + ";";
    }
    script += "COMMIT;";
    ok = ok && sqlite3_exec(db, script.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) {
        std::fprintf(stderr, "seeding SQLite: %s\n", sqlite3_errmsg(db));
    }
    sqlite3_close(db);
    return ok;
}

bool SeedPostgres(const std::string& url) {
    PGconn* c = PQconnectdb(url.c_str());
    std::string script = "BEGIN;";
    for (const auto& s :
         SeedStatements([](const std::string& e) { return "convert_to(" + e + ", 'UTF8')"; })) {
        script += s + ";";
    }
    script += "COMMIT;";
    PGresult* r = PQexec(c, script.c_str());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    if (!ok) {
        std::fprintf(stderr, "seeding PostgreSQL: %s\n", PQerrorMessage(c));
    }
    PQclear(r);
    PQfinish(c);
    return ok;
}

// Lets the service make its schema in the data folder, seeds the database, and starts the service
// again (which counts the boards on opening).
std::unique_ptr<ServiceProcess> SeededService(const char* store, const std::filesystem::path& data,
                                              const std::function<bool()>& seed) {
    const std::vector<std::string> args{"--no-rate-limits", "--threads", "8", "--trusted-proxy",
                                        "127.0.0.1"};
    {
        ServiceProcess first(args, data);
        if (!first.Started()) {
            std::fprintf(stderr, "the service did not start on %s\n", store);
            return nullptr;
        }
    }
    auto start = Clock::now();
    if (!seed()) {
        return nullptr;
    }
    std::printf("%-10s seeded in %.1f s\n", store,
                std::chrono::duration<double>(Clock::now() - start).count());
    start = Clock::now();
    auto service = std::make_unique<ServiceProcess>(args, data);
    if (!service->Started()) {
        std::fprintf(stderr, "the seeded service did not start on %s\n", store);
        return nullptr;
    }
    std::printf("%-10s started (counting the boards) in %.1f s\n", store,
                std::chrono::duration<double>(Clock::now() - start).count());
    return service;
}

// `clients` keep-alive clients sending the body made for (client, request number) for `seconds`.
Figures Drive(int port, int clients, double seconds,
              const std::function<std::string(int, long long)>& body) {
    std::vector<std::vector<double>> latencies(static_cast<std::size_t>(clients));
    std::atomic<long long> failures{0};
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
        threads.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", port);
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            auto& mine = latencies[static_cast<std::size_t>(c)];
            for (long long i = 0; Clock::now() < end; ++i) {
                const auto start = Clock::now();
                const auto res =
                    client.Post("/board", body(c, i), "application/x-www-form-urlencoded");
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
    return falbrin::bench::Summarize(latencies, seconds, failures);
}

std::string PostBody(int board, int client, long long i) {
    return "gid=" + std::to_string(board) + "&nick=poster" + std::to_string(client) +
           "&city=Riga&country=1-026&score=" +
           std::to_string((client * 131 + i * 7919) % 5000 - 1000) + "&R7=M&R8=5.7f&R9=#&R10=#*";
}

void Print(const char* store, const char* what, const Figures& f) {
    std::printf("%-10s %-44s %9.0f /s   p50 %7.3f ms   p99 %7.3f ms   failures %lld\n", store, what,
                f.perSecond, f.p50, f.p99, f.failures);
}

// ---- the stack's limits, measured the same way as the service ----

// wrk's figures for one run, and the processor time the server spent on it.
struct WrkFigures {
    double perSecond = 0;
    double p99 = 0;  // ms
    double requests = 0;
    double cpuSeconds = 0;
    /// Microseconds of the server's processor time a request.
    double CpuPerRequest() const { return requests > 0 ? cpuSeconds * 1e6 / requests : 0; }
};

// The processor time (user and system) a process has used, in seconds; 0 for this process means
// the bare server's threads in here.
double CpuSeconds(pid_t pid) {
    std::ifstream stat(pid ? "/proc/" + std::to_string(pid) + "/stat" : "/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the command's closing parenthesis; utime and stime are the 12th and 13th.
    std::istringstream rest(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int i = 1; i <= 13 && rest >> field; ++i) {
        if (i >= 12) {
            ticks += std::atof(field.c_str());
        }
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::string LoadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// wrk with `connections` keep-alive connections for `seconds` against 127.0.0.1:port, POSTing the
// body (or GETting the path when the body is empty); `server` is the process whose processor
// time is counted (0: this one).
WrkFigures Wrk(int port, const std::string& path, const std::string& body, int connections,
               double seconds, pid_t server = 0) {
    const auto script = std::filesystem::temp_directory_path() /
                        ("falbrin-wrk-" + std::to_string(::getpid()) + ".lua");
    {
        std::ofstream lua(script);
        if (!body.empty()) {
            lua << "wrk.method = \"POST\"\nwrk.body = \"" << body
                << "\"\nwrk.headers[\"Content-Type\"] = \"application/x-www-form-urlencoded\"\n";
        }
    }
    const std::string command = "wrk -t2 -c" + std::to_string(connections) + " -d" +
                                std::to_string(static_cast<int>(seconds)) + "s --latency -s " +
                                script.string() + " http://127.0.0.1:" + std::to_string(port) +
                                path + " 2>&1";
    WrkFigures f;
    const double cpuBefore = CpuSeconds(server);
    if (FILE* out = popen(command.c_str(), "r")) {
        char line[512];
        while (std::fgets(line, sizeof line, out)) {
            const std::string l = line;
            if (l.rfind("Requests/sec:", 0) == 0) {
                f.perSecond = std::atof(l.c_str() + 13);
            } else if (l.find(" requests in ") != std::string::npos) {
                f.requests = std::atof(l.c_str());
            } else if (l.find(" 99%") != std::string::npos) {
                const double value = std::atof(l.c_str() + l.find("99%") + 3);
                f.p99 = l.find("us") != std::string::npos   ? value / 1000
                        : l.find("ms") != std::string::npos ? value
                                                            : value * 1000;
            }
        }
        pclose(out);
    }
    f.cpuSeconds = CpuSeconds(server) - cpuBefore;
    std::filesystem::remove(script);
    return f;
}

// The service and the bare server in turns (`rounds` runs each, `seconds` in all for each), so
// that the other work on the machine weighs on both alike: the mean rate, the worst p99, the
// processor time a request over all runs.
std::pair<WrkFigures, WrkFigures> InTurns(const ServiceProcess& service, int barePort,
                                          const std::string& path, const std::string& body,
                                          int connections, double seconds, int rounds = 2) {
    std::pair<WrkFigures, WrkFigures> both;
    const double each = std::max(1.0, seconds / rounds);
    for (int r = 0; r < rounds; ++r) {
        for (bool bare : {false, true}) {
            const WrkFigures f =
                bare ? Wrk(barePort, path, body, connections, each)
                     : Wrk(service.Port(), path, body, connections, each, service.Pid());
            WrkFigures& sum = bare ? both.second : both.first;
            sum.perSecond += f.perSecond / rounds;
            sum.p99 = std::max(sum.p99, f.p99);
            sum.requests += f.requests;
            sum.cpuSeconds += f.cpuSeconds;
        }
    }
    return both;
}

// The same HTTP stack as the service with the service's settings (Boost.Beast: two threads on
// every connection, the handler on a pool of eight workers, the reply back on the connection's
// strand), answering every request with a fixed short body: the ceiling of any route.
class BareServer {
  public:
    BareServer() : acceptor_(io_, {asio::ip::make_address("127.0.0.1"), 0}) {
        Accept();
        for (int i = 0; i < 2; ++i) {
            threads_.emplace_back([this] { io_.run(); });
        }
    }
    ~BareServer() {
        io_.stop();
        for (auto& t : threads_) {
            t.join();
        }
        workers_.join();
    }
    int Port() const { return acceptor_.local_endpoint().port(); }

  private:
    struct Session : std::enable_shared_from_this<Session> {
        Session(BareServer& s, asio::ip::tcp::socket socket)
            : server(s), stream(std::move(socket)) {}
        void Read() {
            request = {};
            http::async_read(stream, buffer, request,
                             [self = shared_from_this()](beast::error_code ec, std::size_t) {
                                 if (ec) {
                                     return;
                                 }
                                 asio::post(self->server.workers_, [self] {
                                     std::string body = "$1 38 800 bob#";
                                     asio::post(self->stream.get_executor(),
                                                [self, body = std::move(body)]() mutable {
                                                    self->Write(std::move(body));
                                                });
                                 });
                             });
        }
        void Write(std::string body) {
            auto reply = std::make_shared<http::response<http::string_body>>(http::status::ok,
                                                                             request.version());
            reply->set(http::field::content_type, "text/plain; charset=windows-1251");
            reply->body() = std::move(body);
            reply->keep_alive(request.keep_alive());
            reply->prepare_payload();
            http::async_write(
                stream, *reply,
                [self = shared_from_this(), reply](beast::error_code ec, std::size_t) {
                    if (!ec && reply->keep_alive()) {
                        self->Read();
                    }
                });
        }
        BareServer& server;
        beast::tcp_stream stream;
        beast::flat_buffer buffer;
        http::request<http::string_body> request;
    };

    void Accept() {
        acceptor_.async_accept(asio::make_strand(io_),
                               [this](beast::error_code ec, asio::ip::tcp::socket socket) {
                                   if (ec) {
                                       return;
                                   }
                                   socket.set_option(asio::ip::tcp::no_delay(true), ec);
                                   std::make_shared<Session>(*this, std::move(socket))->Read();
                                   Accept();
                               });
    }

    asio::io_context io_;
    asio::ip::tcp::acceptor acceptor_;
    asio::thread_pool workers_{8};
    std::vector<std::thread> threads_;
};

// Commits per second of one row per transaction on a file of this disk (the disk's limit at the
// synchronous level), as a tight loop in this process.
double CommitLoop(const char* synchronous, double seconds) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("falbrin-commit-loop-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(path);
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    const std::string setup = std::string("PRAGMA journal_mode=WAL; PRAGMA synchronous=") +
                              synchronous + "; CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT);";
    sqlite3_exec(db, setup.c_str(), nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO t (v) VALUES ('a board record of about this size')", -1,
                       &insert, nullptr);
    long long commits = 0;
    const auto start = Clock::now();
    const auto end = start + std::chrono::duration<double>(seconds);
    while (Clock::now() < end) {
        sqlite3_step(insert);
        sqlite3_reset(insert);
        ++commits;
    }
    const double took = std::chrono::duration<double>(Clock::now() - start).count();
    sqlite3_finalize(insert);
    sqlite3_close(db);
    std::filesystem::remove(path);
    std::filesystem::remove(path.string() + "-wal");
    std::filesystem::remove(path.string() + "-shm");
    return static_cast<double>(commits) / took;
}

constexpr const char* kReadBoard = "gid=38";
constexpr const char* kPost =
    "gid=38&nick=poster&city=Riga&country=1-026&score=500&R7=M&R8=5.7f&R9=#&R10=#*";

void PrintRatio(const char* store, const std::string& what, double value, double limit,
                const char* target) {
    std::printf("%-10s %-44s %9.0f /s against %9.0f /s: %.2f (target %s)\n", store, what.c_str(),
                value, limit, value / limit, target);
}

// The service against the stack's limits: reads (7 connections) against the bare server and with
// one client posting at the same time; posts from 8 connections against SQLite's own commit loop.
void MeasureAgainstLimits(const char* store, const ServiceProcess& service, double seconds,
                          const char* synchronous) {
    BareServer bare;
    // An account of the service's to sign in with.
    httplib::Client setup("127.0.0.1", service.Port());
    setup.Post("/account",
               "nick=reader&pw=pw&city=Riga&country1=1-026&country2=Latvia&sex=M&email=b@b&"
               "dater=13.12.2026&R01=#&R02=#&R03=#&R04=0&R05=0&R06=0",
               "application/x-www-form-urlencoded");
    // One sign-in first: the service checks a password against its slow hash once and then
    // remembers it, and the bare server hashes nothing.
    setup.Post("/account", "nick=reader&pw=pw&label0=0", "application/x-www-form-urlencoded");
    struct Read {
        const char* name;
        const char* path;
        const char* body;
    };
    for (const Read& r :
         {Read{"/status", "/status", ""}, Read{"SignIn", "/account", "nick=reader&pw=pw&label0=0"},
          Read{"ReadBoard (1,000,000 records)", "/board", kReadBoard}}) {
        const auto [ours, limit] = InTurns(service, bare.Port(), r.path, r.body, 7, seconds);
        PrintRatio(store, std::string(r.name) + ", 7 conn., vs bare", ours.perSecond,
                   limit.perSecond, ">= 0.85");
        std::printf("%-10s %-44s p99 %7.3f ms against %7.3f ms\n", store, "", ours.p99, limit.p99);
        std::printf("%-10s %-44s CPU %6.1f us a request against %6.1f us: %.2f\n", store, "",
                    ours.CpuPerRequest(), limit.CpuPerRequest(),
                    limit.CpuPerRequest() / std::max(ours.CpuPerRequest(), 1e-9));
    }
    // ReadBoard alone, then beside one client posting all the time.
    const WrkFigures alone = Wrk(service.Port(), "/board", kReadBoard, 7, seconds);
    std::atomic<bool> posting{true};
    std::atomic<long long> posts{0};
    std::thread poster([&] {
        httplib::Client client("127.0.0.1", service.Port());
        client.set_keep_alive(true);
        while (posting) {
            if (client.Post("/board", kPost, "application/x-www-form-urlencoded")) {
                ++posts;
            }
        }
    });
    const WrkFigures beside = Wrk(service.Port(), "/board", kReadBoard, 7, seconds);
    posting = false;
    poster.join();
    PrintRatio(store, "ReadBoard, 7 conn., beside a poster", beside.perSecond, alone.perSecond,
               ">= 0.80");
    std::printf("%-10s %-44s p99 %7.3f ms against %7.3f ms (%lld posts meanwhile)\n", store, "",
                beside.p99, alone.p99, posts.load());
    // Many kept-alive clients at once (the service trusts this address as its proxy, which lifts
    // the connections-per-address limit, as behind HAProxy).
    const auto [many, manyBare] =
        InTurns(service, bare.Port(), "/board", kReadBoard, 1000, seconds);
    std::printf("%-10s %-44s %9.0f /s   p99 %7.3f ms (target < 50 ms)\n", store,
                "ReadBoard, 1,000 keep-alive connections", many.perSecond, many.p99);
    std::printf("%-10s %-44s %9.0f /s   p99 %7.3f ms\n", store, "  the bare server, the same",
                manyBare.perSecond, manyBare.p99);
    // Posts from 8 connections against the disk's commit loop at the same level.
    // The loop first, while the service is idle: each measured without the other's disk work.
    const double loop = synchronous ? CommitLoop(synchronous, seconds) : 0;
    const WrkFigures posted = Wrk(service.Port(), "/board", kPost, 8, seconds);
    if (synchronous) {
        PrintRatio(store, std::string("posts, 8 conn., vs commit loop sync=") + synchronous,
                   posted.perSecond, loop, ">= 0.80");
    } else {
        std::printf("%-10s %-44s %9.0f /s   p99 %7.3f ms\n", store, "posts, 8 conn.",
                    posted.perSecond, posted.p99);
    }
}

// Posts to an empty board and to the big board, one client and eight, alternately; then
// ReadPlayerBoard for seeded players on the big board.
void Measure(const char* store, const ServiceProcess& service, double seconds) {
    for (int clients : {1, 8}) {
        Figures empty;
        Figures full;
        for (int round = 0; round < 2; ++round) {
            const Figures e = Drive(service.Port(), clients, seconds / 2, [&](int c, long long i) {
                return PostBody(kEmptyBoard + round, c, i);
            });
            const Figures b = Drive(service.Port(), clients, seconds / 2,
                                    [&](int c, long long i) { return PostBody(kBigBoard, c, i); });
            empty.perSecond += e.perSecond / 2;
            full.perSecond += b.perSecond / 2;
            empty.p99 = std::max(empty.p99, e.p99);
            full.p99 = std::max(full.p99, b.p99);
            empty.p50 = std::max(empty.p50, e.p50);
            full.p50 = std::max(full.p50, b.p50);
            empty.failures += e.failures;
            full.failures += b.failures;
        }
        const std::string who = std::to_string(clients) + (clients == 1 ? " client" : " clients");
        Print(store, ("posts, empty board, " + who).c_str(), empty);
        Print(store, ("posts, board of 1,000,000, " + who).c_str(), full);
        std::printf("%-10s %-44s %9.2f\n", store, "  ratio (target >= 0.90)",
                    full.perSecond / empty.perSecond);
    }
    std::mt19937 random(7);
    const Figures own = Drive(service.Port(), 1, seconds, [&](int, long long) {
        return "gid=38&nick=seed" + std::to_string(random() % kAccounts) + "&city=Riga";
    });
    Print(store, "ReadPlayerBoard, 10 records on 1,000,000 (<2ms)", own);
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 4;
    bool sqliteOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--seconds" && i + 1 < argc) {
            seconds = std::atof(argv[++i]);
        } else if (std::string(argv[i]) == "--sqlite-only") {
            sqliteOnly = true;
        }
    }
    const char* env = std::getenv("FALBRIN_TEST_POSTGRES");
    const std::string postgres = env && !sqliteOnly ? env : "";
    unsetenv("FALBRIN_TEST_POSTGRES");
    const auto dir = std::filesystem::temp_directory_path() / "falbrin-scale-bench";
    std::filesystem::remove_all(dir);

    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::printf("service_scale_bench: %.0f s a figure, loopback; load average %s\n", seconds,
                LoadAverage().c_str());
    {
        const auto data = dir / "sqlite";
        std::filesystem::create_directories(data);
        const auto service = SeededService(
            "SQLite", data, [&] { return SeedSqlite((data / "service.db").string()); });
        if (!service) {
            return 1;
        }
        Measure("SQLite", *service, seconds);
        MeasureAgainstLimits("SQLite", *service, seconds, "FULL");
    }
    if (!postgres.empty()) {
        setenv("FALBRIN_TEST_POSTGRES", postgres.c_str(), 1);
        // The service names its database after the data folder.
        const auto data = dir / "postgres_scale";
        std::filesystem::create_directories(data);
        const auto url = falbrin::service::TestPostgresDatabase("postgres_scale");
        const auto service = SeededService("PostgreSQL", data, [&] { return SeedPostgres(*url); });
        if (!service) {
            return 1;
        }
        Measure("PostgreSQL", *service, seconds);
        MeasureAgainstLimits("PostgreSQL", *service, seconds, nullptr);
    } else {
        std::printf("PostgreSQL: not measured (run bench/service_scale_bench.sh)\n");
    }
    std::filesystem::remove_all(dir);
    std::printf("load average at the end: %s\n", LoadAverage().c_str());
    return 0;
}
