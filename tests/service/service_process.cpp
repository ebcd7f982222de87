/*
 * Runs the real service binary as child processes for tests. The constructor builds the serve
 * arguments and adds a PostgreSQL database when the test script provides one. It then launches
 * either one process or, in cluster mode, three processes that each own a table range, with
 * HAProxy in front that balances between them. Launch reads each child's standard output until the
 * child reports its port, while standard error goes to a log file per process. Stop, Kill and the
 * destructor signal and reap the children, and Admin runs the binary's admin command on the same
 * folder and database.
 */
#include "service_process.h"

#include "test_postgres.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

namespace falbrin::service {

namespace {

constexpr int kStartTimeoutMs = 60000;  // a large database is counted on opening
constexpr auto kStopTimeout = std::chrono::seconds(10);

std::filesystem::path FreshFolder() {
    // The counter keeps folders apart within one test program, and the pid keeps concurrent test
    // programs apart.
    static std::atomic<int> counter{0};
    auto dir =
        std::filesystem::temp_directory_path() /
        ("falbrin-service-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Leftovers from an earlier run with the same pid and counter are removed, so the folder
    // starts empty.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Forks and execs args[0] as a path, since execv does no PATH search. A descriptor is redirected
// only when it is non-negative. If exec fails, the child leaves through _exit(127), so the
// parent's atexit handlers and buffers are not run in the child. The parent gets the pid, or -1
// when fork failed.
pid_t Spawn(const std::vector<std::string>& args, int stdoutFd, int stderrFd) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (stdoutFd >= 0) {
            dup2(stdoutFd, STDOUT_FILENO);
        }
        if (stderrFd >= 0) {
            dup2(stderrFd, STDERR_FILENO);
        }
        std::vector<char*> argv;
        for (const auto& a : args) {
            // execv takes non-const char pointers. The strings stay owned by args, which lives
            // until the exec replaces the process.
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

// A loopback port free at the moment.
int FreePort() {
    // Binding to port 0 lets the kernel pick a free port, which getsockname reads back. The socket
    // is closed at once, and 0 is returned on any failure.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
    }
    if (fd >= 0) {
        close(fd);
    }
    return port;
}

// Whether GET /status on the loopback port answers 200.
bool StatusAnswers(int port) {
    // Sends a bare HTTP/1.0 request and reads at most 31 bytes, with a 2 s receive timeout.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    bool ok = false;
    if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        const std::string request = "GET /status HTTP/1.0\r\n\r\n";
        timeval timeout{2, 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        if (send(fd, request.data(), request.size(), MSG_NOSIGNAL) ==
            static_cast<ssize_t>(request.size())) {
            char reply[32] = {};
            const ssize_t n = recv(fd, reply, sizeof reply - 1, 0);
            // In a status line such as "HTTP/1.1 200 OK", the 8-character version is followed
            // directly by " 200 ", so it must start at index 8. At least 13 bytes are needed to
            // contain it.
            ok = n > 12 && std::string(reply, static_cast<std::size_t>(n)).find(" 200 ") == 8;
        }
    }
    if (fd >= 0) {
        close(fd);
    }
    return ok;
}

}  // namespace

bool ServiceProcess::ClusterMode() {
    // Both variables must be set and non-empty, so cluster mode never runs without a PostgreSQL
    // server.
    const char* cluster = std::getenv("FALBRIN_TEST_CLUSTER");
    const char* postgres = std::getenv("FALBRIN_TEST_POSTGRES");
    return cluster && *cluster && postgres && *postgres;
}

bool ServiceProcess::Launch(const std::vector<std::string>& args, Process& p) {
    // Standard output comes back through a pipe so the startup lines can be read here. Standard
    // error is appended to p.log, which is created with owner-only permissions.
    int out[2];
    if (pipe(out) != 0) {
        return false;
    }
    const int log = open(p.log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    p.pid = Spawn(args, out[1], log);
    // The parent's copies of the write end and the log are closed, so once the child closes its
    // stdout or exits, read returns 0 instead of blocking.
    close(out[1]);
    close(log);

    std::string text;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd poller{out[0], POLLIN, 0};
        // Polling in 100 ms slices re-checks the deadline even while the child prints nothing.
        if (poll(&poller, 1, 100) <= 0) {
            continue;
        }
        char buffer[256];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        // End of file or a read error means the child's output has ended, so no port can still
        // arrive.
        if (n <= 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
        if (const auto game = text.find("game server on 127.0.0.1:");
            game != std::string::npos && p.tablesPort == 0) {
            p.tablesPort = std::atoi(text.c_str() + game + 25);
        }
        const auto at = text.find("listening on 127.0.0.1:");
        const auto end = text.find('\n', at == std::string::npos ? 0 : at);
        if (at != std::string::npos && end != std::string::npos) {
            p.port = std::stoi(text.substr(at + 23, end - at - 23));
            break;
        }
    }
    close(out[0]);
    // Success means a port was parsed. After a timeout the child may still be running with p.pid
    // set, and Stop reaps it later.
    return p.port > 0;
}

ServiceProcess::ServiceProcess(std::vector<std::string> extraArgs, std::filesystem::path dataDir) {
    // An empty path asks for a fresh folder that this object deletes later. A passed folder is
    // reused and kept, so a later process can open an earlier one's data.
    ownsDir_ = dataDir.empty();
    dataDir_ = ownsDir_ ? FreshFolder() : dataDir;
    // Port 0 for both listeners lets the service choose free ports, which Launch reads back from
    // its output.
    std::vector<std::string> args{FALBRIN_SERVICE_BINARY, "serve",  "--listen",
                                  "127.0.0.1:0",          "--data", dataDir_.string(),
                                  "--tables-port",        "0"};
    // Under the PostgreSQL test script, the service keeps its data there, one database for
    // each data folder.
    std::string name = dataDir_.filename().string();
    // The folder name, with dashes turned into underscores, names the database.
    std::replace(name.begin(), name.end(), '-', '_');
    // Nothing comes back when no PostgreSQL server is configured. The database is remembered so
    // that Admin opens the same one.
    if (const auto database = TestPostgresDatabase(name)) {
        args.push_back("--database");
        args.push_back(*database);
        database_ = *database;
    }
    // Log names carry the test program's pid, and in cluster mode each process's index is
    // appended.
    const std::string log = "service-" + std::to_string(::getpid());
    if (!ClusterMode()) {
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        Process& p = processes_.emplace_back();
        p.log = dataDir_ / (log + ".log");
        // port_ stays 0 when the launch fails, so Started() reports false.
        if (Launch(args, p)) {
            port_ = p.port;
        }
        return;
    }
    // One after the other, as an operator starts them; HAProxy passes the caller's address on,
    // and its address is the one the clients are told.
    const int front = FreePort();
    // The ranges are inclusive and together cover tables 1 to 10. TablesPort searches them in this
    // order.
    const std::pair<int, int> tables[] = {{1, 4}, {5, 7}, {8, 10}};
    for (std::size_t i = 0; i < std::size(tables); ++i) {
        std::vector<std::string> own = args;
        own.insert(
            own.end(),
            {"--tables", std::to_string(tables[i].first) + "-" + std::to_string(tables[i].second),
             "--trusted-proxy", "127.0.0.1", "--public-url",
             "http://127.0.0.1:" + std::to_string(front)});
        own.insert(own.end(), extraArgs.begin(), extraArgs.end());
        Process& p = processes_.emplace_back();
        p.tables = tables[i];
        p.log = dataDir_ / (log + "-" + std::to_string(i + 1) + ".log");
        // A failed launch ends the setup with port_ still 0. Processes already started remain in
        // processes_, so Stop reaps them.
        if (!Launch(own, p)) {
            return;
        }
    }
    // StartFront gives 0 when HAProxy never answers, which also leaves Started() false.
    port_ = StartFront(front);
}

int ServiceProcess::StartFront(int port) {
    const auto config = dataDir_ / "haproxy.cfg";
    {
        // The inner scope closes the stream, so the file is complete before HAProxy reads it.
        std::ofstream out(config);
        out << "global\n    maxconn 4096\n"
               "defaults\n    mode http\n    timeout connect 2s\n    timeout client 30s\n"
               "    timeout server 30s\n    option http-keep-alive\n    retries 2\n"
               "    option redispatch\n"
               "frontend falbrin\n    bind 127.0.0.1:"
            << port
            << "\n    option forwardfor\n    default_backend services\n"
               "backend services\n    balance roundrobin\n    option httpchk GET /status\n"
               "    http-check expect status 200\n";
        for (std::size_t i = 0; i < processes_.size(); ++i) {
            out << "    server service" << i + 1 << " 127.0.0.1:" << processes_[i].port
                << " check inter 500 fall 2 rise 2\n";
        }
    }
    const int log = open((dataDir_ / "haproxy.log").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    // -db keeps HAProxy in the foreground, so front_ is HAProxy itself and can be signalled and
    // reaped. Both of its output streams go to haproxy.log.
    front_ = Spawn({"/usr/sbin/haproxy", "-f", config.string(), "-db"}, log, log);
    close(log);
    // Waits up to 20 s, polling every 50 ms, for the front to answer /status with 200.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        if (StatusAnswers(port)) {
            return port;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return 0;
}

// Gives the game-server port of the first process whose inclusive range holds the table, or 0 when
// none does. For example, table 6 in a cluster falls in 5-7, so it gets the second process's port.
int ServiceProcess::TablesPort(int table) const {
    for (const Process& p : processes_) {
        if (table >= p.tables.first && table <= p.tables.second) {
            return p.tablesPort;
        }
    }
    return 0;
}

ServiceProcess::~ServiceProcess() {
    // The children are stopped before the folder they write into is removed.
    Stop();
    if (ownsDir_) {
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }
}

int ServiceProcess::Stop() {
    // HAProxy goes first, so no new requests reach the processes while they shut down.
    if (front_ > 0) {
        kill(front_, SIGTERM);
        waitpid(front_, nullptr, 0);
        front_ = -1;
    }
    // The result is -1 when no process is recorded. Otherwise it starts at 0 and is overwritten by
    // each process that never started, had to be killed or exited badly, so the last such outcome
    // wins.
    int result = processes_.empty() ? -1 : 0;
    for (Process& p : processes_) {
        if (p.pid <= 0) {
            result = -1;
            continue;
        }
        // Every process gets SIGTERM before any is waited on, so they shut down in parallel under
        // one shared deadline.
        kill(p.pid, SIGTERM);
    }
    const auto deadline = std::chrono::steady_clock::now() + kStopTimeout;
    for (Process& p : processes_) {
        if (p.pid <= 0) {
            continue;
        }
        int status = 0;
        bool ended = false;
        // With WNOHANG, waitpid returns 0 while the child still runs. Any other result ends the
        // wait.
        while (!(ended = waitpid(p.pid, &status, WNOHANG) != 0) &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!ended) {
            kill(p.pid, SIGKILL);
            waitpid(p.pid, &status, 0);
            result = -1;
        } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            result = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        p.pid = -1;
    }
    return result;
}

// Nothing is given a chance to shut down. The data folder is not touched here.
void ServiceProcess::Kill() {
    if (front_ > 0) {
        kill(front_, SIGKILL);
        waitpid(front_, nullptr, 0);
        front_ = -1;
    }
    for (Process& p : processes_) {
        if (p.pid > 0) {
            kill(p.pid, SIGKILL);
            waitpid(p.pid, nullptr, 0);
            p.pid = -1;
        }
    }
}

std::string ServiceProcess::Log() const {
    std::stringstream s;
    for (const Process& p : processes_) {
        std::ifstream in(p.log);
        s << in.rdbuf();
    }
    return s.str();
}

int ServiceProcess::Admin(const std::vector<std::string>& args) const {
    // Uses the service's own data folder and database, so admin commands act on what the service
    // stores.
    std::vector<std::string> all{FALBRIN_SERVICE_BINARY, "admin", "--data", dataDir_.string()};
    if (!database_.empty()) {
        all.push_back("--database");
        all.push_back(database_);
    }
    all.insert(all.end(), args.begin(), args.end());
    // The command's standard output is discarded. Its standard error is inherited, so its messages
    // reach the test's own output.
    const int devnull = open("/dev/null", O_WRONLY);
    const pid_t pid = Spawn(all, devnull, -1);
    close(devnull);
    int status = 0;
    waitpid(pid, &status, 0);
    // Death by a signal gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Binds an ephemeral loopback port and listens with a backlog of 4 but never accepts. Clients
// connect and then wait for replies that never come.
SilentPort::SilentPort() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd_ >= 0 && bind(fd_, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
        listen(fd_, 4) == 0 &&
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port_ = ntohs(address.sin_port);
    }
}

SilentPort::~SilentPort() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

}  // namespace falbrin::service
