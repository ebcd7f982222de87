// Three service processes on one PostgreSQL database behind HAProxy (scripts/run-cluster.sh, all
// on loopback): the rules hold across processes, each table record names the process that plays
// the table, and a process killed under load is routed around without losing an acknowledged
// write.
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "service_api.h"
#include "wire/web_reply.h"

namespace falbrin::service {
namespace {

using Clock = std::chrono::steady_clock;

// What run-cluster.sh wrote into cluster.env ("KEY=VALUE" and KEY="V1 V2 ...").
std::map<std::string, std::string> ReadEnv(const std::filesystem::path& file) {
    std::map<std::string, std::string> env;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const auto eq = line.find('=');
        if (eq == std::string::npos) {
            continue;
        }
        std::string value = line.substr(eq + 1);
        if (value.size() >= 2 && value.front() == '"') {
            value = value.substr(1, value.size() - 2);
        }
        env[line.substr(0, eq)] = value;
    }
    return env;
}

std::vector<int> Numbers(const std::string& words) {
    std::vector<int> numbers;
    std::istringstream in(words);
    int n = 0;
    while (in >> n) {
        numbers.push_back(n);
    }
    return numbers;
}

std::string Sit(Api& api, int table, const std::string& nick) {
    return api.Raw("/tournament", "clienton1=0&gid=38&num=" + std::to_string(table) +
                                      "&can=1&nick1=" + nick +
                                      "&score1=0&kon1=0&rating1=1500&country1=1-026&city1=Riga&"
                                      "sex1=W&ip1=#");
}

std::vector<std::vector<std::string>> Tables(Api& api) {
    std::vector<std::vector<std::string>> tables;
    for (const auto& r : net::ReadRecords(
             api.Form("/tournament", {{"readtable10", "38"}, {"gid", "38"}}), '$', 10)) {
        tables.push_back(net::RecordWords(r));
    }
    return tables;
}

class Cluster : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir_ = std::filesystem::temp_directory_path() /
               ("falbrin-cluster-test-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        const std::string start = std::string(FALBRIN_SOURCE_DIR) +
                                  "/scripts/run-cluster.sh start " + dir_.string() + " " +
                                  FALBRIN_BUILD_DIR;
        started_ = std::system(start.c_str()) == 0;
        env_ = ReadEnv(dir_ / "cluster.env");
    }
    static void TearDownTestSuite() {
        const std::string stop =
            std::string(FALBRIN_SOURCE_DIR) + "/scripts/run-cluster.sh stop " + dir_.string();
        EXPECT_EQ(std::system(stop.c_str()), 0);
        std::filesystem::remove_all(dir_);
    }
    void SetUp() override {
        ASSERT_TRUE(started_) << "the cluster did not start";
        front_ = std::stoi(env_.at("FRONT_PORT"));
        ports_ = Numbers(env_.at("SERVICE_PORTS"));
        pids_ = Numbers(env_.at("SERVICE_PIDS"));
        ASSERT_EQ(ports_.size(), 3u);
    }
    // A query on the cluster's database; its single value.
    static std::string Query(const std::string& sql) {
        PGconn* c = PQconnectdb(env_.at("POSTGRES_URL").c_str());
        PGresult* r = PQexec(c, sql.c_str());
        std::string value = PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "";
        PQclear(r);
        PQfinish(c);
        return value;
    }

    static inline std::filesystem::path dir_;
    static inline bool started_ = false;
    static inline std::map<std::string, std::string> env_;
    int front_ = 0;
    std::vector<int> ports_;
    std::vector<int> pids_;
};

TEST_F(Cluster, EveryProcessListsEachTableWithTheGameServerThatPlaysIt) {
    const std::vector<int> bases = Numbers(env_.at("SERVICE_TABLE_PORTS"));
    ASSERT_EQ(bases.size(), 3u);
    // Tables 1-4, 5-7 and 8-10 (run-cluster.sh).
    const auto processOf = [](int table) { return table <= 4 ? 0 : table <= 7 ? 1 : 2; };
    for (int port : {front_, ports_[0], ports_[1], ports_[2]}) {
        Api api(port);
        const auto tables = Tables(api);
        ASSERT_EQ(tables.size(), 10u) << "from port " << port;
        for (int t = 1; t <= 10; ++t) {
            const auto& words = tables[t - 1];
            ASSERT_GE(words.size(), 3u);
            EXPECT_EQ(words[0], std::to_string(t));
            EXPECT_EQ(words[1], "127.0.0.1");
            EXPECT_EQ(words[2], std::to_string(bases[processOf(t)])) << "table " << t;
        }
    }
}

// The same account, at once through each process: one seat, one prize for its series, and chat
// numbers that no two posts share.
TEST_F(Cluster, RulesHoldAcrossProcesses) {
    const std::string from = "127.0.0.21";
    Api front(front_, from);
    ASSERT_EQ(RegisterAccount(front, "sitter", "pw"), "ok");
    ASSERT_EQ(RegisterAccount(front, "winner", "pw"), "ok");
    std::vector<std::unique_ptr<Api>> direct;
    for (int port : ports_) {
        direct.push_back(std::make_unique<Api>(port, from));
    }

    // Seats: each process seats the nick at another table; it ends up at one place.
    {
        std::vector<std::thread> threads;
        for (int i = 0; i < 3; ++i) {
            threads.emplace_back([&, i] { Sit(*direct[i], 2 + 3 * i, "sitter"); });
        }
        for (auto& t : threads) {
            t.join();
        }
        int seats = 0;
        for (const auto& words : Tables(front)) {
            for (std::size_t w = 0; w < words.size(); ++w) {
                seats += words[w] == "sitter" ? 1 : 0;
            }
        }
        EXPECT_EQ(seats, 1);
    }

    // A series completed through the front (its requests spread over the processes), then its
    // score posted through all three at once: one prize.
    {
        const auto score = PlayAccountGames(front, "winner", "pw", std::vector<int>(20, 30));
        ASSERT_EQ(score, 600);
        std::vector<std::thread> threads;
        for (int i = 0; i < 3; ++i) {
            threads.emplace_back([&, i] { PostBoardRecord(*direct[i], 338, "winner", 600, "#"); });
        }
        for (auto& t : threads) {
            t.join();
        }
        EXPECT_EQ(Query("SELECT COUNT(*) FROM prizes WHERE nick = 'winner'::bytea"), "1");
    }

    // Chat: posts through every process at once are numbered 1, 2, 3, ... without a gap.
    {
        constexpr int kPerThread = 20;
        std::vector<std::vector<long long>> numbers(6);
        std::vector<std::thread> threads;
        for (int i = 0; i < 6; ++i) {
            threads.emplace_back([&, i] {
                Api api(ports_[i % 3], from);
                for (int k = 0; k < kPerThread; ++k) {
                    const auto n =
                        net::ReadNumberReply(PostBoardRecord(api, 100, "talker", 1, "hello"));
                    numbers[i].push_back(n.value_or(-1));
                }
            });
        }
        for (auto& t : threads) {
            t.join();
        }
        std::set<long long> all;
        for (const auto& n : numbers) {
            all.insert(n.begin(), n.end());
        }
        ASSERT_EQ(all.size(), 6u * kPerThread);
        EXPECT_EQ(*all.begin(), 1);
        EXPECT_EQ(*all.rbegin(), 6 * kPerThread);
    }
}

// Clients post chat messages through HAProxy while one process is killed: every message the
// cluster acknowledged is in the database, each number once, and the cluster keeps answering.
TEST_F(Cluster, AProcessKilledUnderLoadLosesNoAcknowledgedWrite) {
    constexpr int kClients = 6;
    const auto killAt = Clock::now() + std::chrono::seconds(1);
    const auto end = killAt + std::chrono::seconds(4);
    std::vector<std::vector<std::pair<std::string, long long>>> acknowledged(kClients);
    std::atomic<int> failures{0};
    std::atomic<int> lateFailures{0};
    std::vector<std::thread> threads;
    for (int c = 0; c < kClients; ++c) {
        threads.emplace_back([&, c] {
            Api api(front_, "127.0.0." + std::to_string(30 + c));
            for (int i = 0; Clock::now() < end; ++i) {
                const std::string text = "m" + std::to_string(c) + "x" + std::to_string(i);
                const auto n = net::ReadNumberReply(PostBoardRecord(api, 100, "loader", 1, text));
                if (n) {
                    acknowledged[c].emplace_back(text, *n);
                } else {
                    ++failures;
                    // HAProxy notices a dead process within two checks (a second).
                    if (Clock::now() > killAt + std::chrono::seconds(2)) {
                        ++lateFailures;
                    }
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    std::this_thread::sleep_until(killAt);
    ASSERT_EQ(kill(pids_[1], SIGKILL), 0);
    for (auto& t : threads) {
        t.join();
    }
    // The chat board as stored: each number's text.
    std::map<long long, std::string> stored;
    PGconn* db = PQconnectdb(env_.at("POSTGRES_URL").c_str());
    PGresult* rows =
        PQexec(db, "SELECT score, convert_from(r10, 'UTF8') FROM board_records WHERE board = 100");
    for (int i = 0; i < PQntuples(rows); ++i) {
        stored[std::atoll(PQgetvalue(rows, i, 0))] += PQgetvalue(rows, i, 1);
    }
    PQclear(rows);
    PQfinish(db);
    std::size_t total = 0;
    std::set<long long> numbers;
    for (const auto& mine : acknowledged) {
        total += mine.size();
        for (const auto& [text, number] : mine) {
            EXPECT_EQ(stored[number], text) << "acknowledged as " << number;
            EXPECT_TRUE(numbers.insert(number).second) << number << " acknowledged twice";
        }
    }
    EXPECT_GT(total, 100u);
    EXPECT_EQ(lateFailures.load(), 0) << failures.load() << " failures in all";
}

}  // namespace
}  // namespace falbrin::service
