// falbrin-service: `serve` runs the web service (and the tournament's game server) until SIGTERM;
// `admin` works on the store and the data folder of a service.
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/cp1251.h"
#include "service/game_server.h"
#include "service/http_server.h"
#include "service/pages.h"
#include "service/password.h"
#include "service/postgres_store.h"
#include "service/service_config.h"
#include "service/sqlite_store.h"
#include "service/tournament_results.h"
#include "service/tournament_seats.h"
#include "service/utc_time.h"
#include "service/web_service.h"

namespace {

using namespace falbrin::service;

// This game's number: its tournament tables and standings.
constexpr int kGameNumber = 38;
/// How often a stop is asked again until the server has stopped listening.
constexpr std::chrono::milliseconds kStopRetry{20};

constexpr const char* kUsage =
    "usage: falbrin-service serve [--config FILE] [--listen HOST:PORT] [--tables-port BASE]\n"
    "                             [--data DIR] [--database URL] [--public-url URL]\n"
    "                             [--game-host HOST] [--tables FIRST-LAST]\n"
    "                             [--sync full|normal] [--threads N]\n"
    "                             [--request-timeout S] [--trusted-proxy ADDRESS]\n"
    "                             [--no-rate-limits]\n"
    "       falbrin-service admin [--config FILE] [--data DIR] [--database URL] COMMAND\n"
    "         COMMAND: init | accounts | reset-password NICK PASSWORD | backup FILE\n"
    "                  | pause chat|boards | resume chat|boards | news TEXT\n";

// Where the files shipped with the service lie (music/ with the tracks, pictures/ with the
// advertising pictures): beside the binary in the build tree, share/falbrin-service when
// installed. Nothing is shipped when neither has them.
std::filesystem::path ShippedFolder() {
    std::error_code ec;
    const auto binaryDir = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
    if (ec || binaryDir.empty()) {
        return {};
    }
    for (const auto& candidate :
         {binaryDir, binaryDir.parent_path() / FALBRIN_SERVICE_SHIPPED_FOLDER}) {
        if (std::filesystem::is_directory(candidate / "music", ec) ||
            std::filesystem::is_directory(candidate / "pictures", ec)) {
            return candidate;
        }
    }
    return {};
}

/// The store of the configuration; `connections` to PostgreSQL or SQLite readers (a service takes
/// one per worker, an admin command one).
std::unique_ptr<Store> OpenStore(const ServiceConfig& config, unsigned connections,
                                 std::string& error) {
    try {
        if (config.database.empty()) {
            std::filesystem::create_directories(config.dataDir);
            return std::make_unique<SqliteStore>(
                (std::filesystem::path(config.dataDir) / "service.db").string(),
                config.sync == "normal" ? SyncLevel::Normal : SyncLevel::Full, connections);
        }
        if (config.database.rfind("postgresql://", 0) == 0 ||
            config.database.rfind("postgres://", 0) == 0) {
            return std::make_unique<PostgresStore>(config.database, connections);
        }
        error = "--database takes a postgresql:// address, not " + config.database;
    } catch (const std::exception& e) {
        error = e.what();
    }
    return nullptr;
}

ServiceSettings SettingsOf(const ServiceConfig& config) {
    ServiceSettings s;
    s.dataDir = config.dataDir;
    s.gameServerHost = config.gameServerHost.empty() ? config.listenHost : config.gameServerHost;
    s.gameServerBasePort = config.tablesPort;
    s.serverMessage = config.serverMessage;
    if (!config.rateLimits) {
        s.limits.signInFailuresPerNickAtAddress = 0;
        s.limits.signInFailuresPerNick = 0;
        s.limits.signInFailuresPerAddress = 0;
        s.limits.registrationsPerAddress = 0;
    }
    return s;
}

int Serve(const std::vector<std::string>& args) {
    ServiceConfig config;
    if (std::string error = ParseServeArguments(config, args); !error.empty()) {
        std::fprintf(stderr, "falbrin-service: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    if (!InitCrypto()) {
        std::fprintf(stderr, "falbrin-service: no cryptographic random source\n");
        return 1;
    }
    // Every thread started from here on leaves SIGTERM and SIGINT to the waiting thread below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    signal(SIGPIPE, SIG_IGN);

    std::string error;
    auto store = OpenStore(config, config.threads, error);
    if (!store) {
        std::fprintf(stderr, "falbrin-service: %s\n", error.c_str());
        return 1;
    }
    TournamentResults results(*store, kGameNumber);
    TournamentSeats seats(*store, kGameNumber);
    // Nobody is at this process's tables before its game server runs: seats left from before are
    // free.
    seats.FreeAll(config.firstTable, config.lastTable);
    GameServerSettings tables;
    tables.host = config.listenHost;
    tables.basePort = config.tablesPort;
    TableEvents events;
    events.gameStarted = [&](int table) { results.GameStarted(table); };
    events.gameEnded = [&](int table, falbrin::net::TableResult r) { results.GameEnded(table, r); };
    // Only this process's tables: the players of the others are at another game server.
    events.seatHolder = [&](int table, int seat) -> std::optional<SeatHolder> {
        if (table < config.firstTable || table > config.lastTable) {
            return std::nullopt;
        }
        return seats.Holder(table, seat);
    };
    events.freeSeat = [&](int table, int seat, const std::string& nick) {
        seats.Free(table, seat, nick);
    };
    events.log = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
    GameServer gameServer(tables, std::move(events));
    if (!gameServer.Start(error)) {
        std::fprintf(stderr, "falbrin-service: %s\n", error.c_str());
        return 1;
    }
    config.tablesPort = gameServer.BasePort();
    // Every service process lists these tables with this game server.
    for (int t = config.firstTable; t <= config.lastTable; ++t) {
        store->SetTableServer(kGameNumber, t, SettingsOf(config).gameServerHost, config.tablesPort);
    }
    WebService service(*store, SettingsOf(config));
    service.SetGameServerRunning(true);
    HttpSettings http;
    http.host = config.listenHost;
    http.port = config.listenPort;
    http.publicUrl = config.publicUrl;
    http.mobileDownload = config.mobileDownload;
    http.mobileStore = config.mobileStore;
    http.threads = config.threads;
    http.requestTimeout = std::chrono::seconds(config.requestTimeoutSeconds);
    http.trustedProxy = config.trustedProxy;
    Pages pages(config.dataDir);
    pages.InstallDefaults(ShippedFolder());
    HttpServer server(service, pages, http);
    if (!server.Bind(error)) {
        std::fprintf(stderr, "falbrin-service: %s\n", error.c_str());
        return 1;
    }

    // A stop asked for before the server has started listening would be lost, so the stopper
    // asks again until Run has returned.
    std::atomic<bool> runEnded = false;
    std::thread stopper([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        while (!runEnded) {
            server.Stop();
            std::this_thread::sleep_for(kStopRetry);
        }
    });
    std::printf("game server on %s:%d\n", tables.host.c_str(), gameServer.BasePort());
    std::printf("listening on %s:%d\n", config.listenHost.c_str(), server.Port());
    std::fflush(stdout);
    server.Run();
    runEnded = true;
    // Run can also end without a signal (the socket failed): wake the waiting thread.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    gameServer.Stop();
    std::fprintf(stderr, "falbrin-service: stopped\n");
    return 0;
}

int Admin(const std::vector<std::string>& args) {
    ServiceConfig config;
    std::vector<std::string> options;
    std::size_t i = 0;
    while (i + 1 < args.size() && args[i].rfind("--", 0) == 0) {
        options.push_back(args[i]);
        options.push_back(args[i + 1]);
        i += 2;
    }
    if (std::string error = ParseServeArguments(config, options);
        !error.empty() || i >= args.size()) {
        std::fprintf(stderr, "falbrin-service: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    const std::string command = args[i];
    const std::vector<std::string> rest(args.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                        args.end());
    if (!InitCrypto()) {
        return 1;
    }
    std::string error;
    auto store = OpenStore(config, 1, error);
    if (!store) {
        std::fprintf(stderr, "falbrin-service: %s\n", error.c_str());
        return 1;
    }
    if (command == "init" && rest.empty()) {
        return 0;
    }
    // Each command below is one transaction of the store, so that concurrent runs (and the
    // running services) see all of it or nothing.
    if (command == "news" && rest.size() == 1) {
        const auto number = store->PublishNews(UtcNow("%Y-%m-%d"), rest[0], kMaxNews);
        if (!number) {
            std::fprintf(stderr, "falbrin-service: %lld news items are out\n", kMaxNews);
            return 1;
        }
        std::printf("news %05lld published\n", *number);
        return 0;
    }
    if ((command == "pause" || command == "resume") && rest.size() == 1 &&
        (rest[0] == "chat" || rest[0] == "boards")) {
        store->SetSwitch(rest[0] == "chat" ? kChatPause : kBoardsPause, command == "pause");
        return 0;
    }
    if (command == "accounts" && rest.empty()) {
        for (const std::string& nick : store->AccountNicks()) {
            std::printf("%s\n", falbrin::FromCp1251(nick).c_str());
        }
        return 0;
    }
    if (command == "reset-password" && rest.size() == 2) {
        if (!store->SetPasswordHash(falbrin::ToCp1251(rest[0]),
                                    HashPassword(falbrin::ToCp1251(rest[1])))) {
            std::fprintf(stderr, "falbrin-service: no account %s\n", rest[0].c_str());
            return 1;
        }
        return 0;
    }
    if (command == "backup" && rest.size() == 1) {
        if (!config.database.empty()) {
            std::fprintf(stderr, "falbrin-service: back PostgreSQL up with pg_dump\n");
            return 1;
        }
        if (!store->Backup(rest[0])) {
            std::fprintf(stderr, "falbrin-service: cannot back up into %s\n", rest[0].c_str());
            return 1;
        }
        return 0;
    }
    std::fprintf(stderr, "%s", kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (args[0] == "serve") {
        return Serve(rest);
    }
    if (args[0] == "admin") {
        return Admin(rest);
    }
    if (args[0] == "--help" || args[0] == "-h") {
        std::printf("%s", kUsage);
        return 0;
    }
    std::fprintf(stderr, "%s", kUsage);
    return 2;
}
