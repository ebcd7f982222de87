#include "service_process.h"

#include "test_postgres.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace falbrin::service {

namespace {

constexpr int kStartTimeoutMs = 60000;  // a large database is counted on opening
constexpr auto kStopTimeout = std::chrono::seconds(10);

std::filesystem::path FreshFolder() {
    static std::atomic<int> counter{0};
    auto dir =
        std::filesystem::temp_directory_path() /
        ("falbrin-service-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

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
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

}  // namespace

ServiceProcess::ServiceProcess(std::vector<std::string> extraArgs, std::filesystem::path dataDir) {
    ownsDir_ = dataDir.empty();
    dataDir_ = ownsDir_ ? FreshFolder() : dataDir;
    logFile_ = dataDir_ / ("service-" + std::to_string(::getpid()) + ".log");
    int out[2];
    if (pipe(out) != 0) {
        return;
    }
    const int log = open(logFile_.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    std::vector<std::string> args{FALBRIN_SERVICE_BINARY, "serve",  "--listen",
                                  "127.0.0.1:0",          "--data", dataDir_.string(),
                                  "--tables-port",        "0"};
    // Under the PostgreSQL test script, the service keeps its data there, one database for
    // each data folder.
    std::string name = dataDir_.filename().string();
    std::replace(name.begin(), name.end(), '-', '_');
    if (const auto database = TestPostgresDatabase(name)) {
        args.push_back("--database");
        args.push_back(*database);
        database_ = *database;
    }
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    pid_ = Spawn(args, out[1], log);
    close(out[1]);
    close(log);

    std::string text;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) {
            continue;
        }
        char buffer[256];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
        if (const auto game = text.find("game server on 127.0.0.1:");
            game != std::string::npos && tablesPort_ == 0) {
            tablesPort_ = std::atoi(text.c_str() + game + 25);
        }
        const auto at = text.find("listening on 127.0.0.1:");
        const auto end = text.find('\n', at == std::string::npos ? 0 : at);
        if (at != std::string::npos && end != std::string::npos) {
            port_ = std::stoi(text.substr(at + 23, end - at - 23));
            break;
        }
    }
    close(out[0]);
}

ServiceProcess::~ServiceProcess() {
    if (pid_ > 0) {
        Stop();
    }
    if (ownsDir_) {
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }
}

int ServiceProcess::Stop() {
    if (pid_ <= 0) {
        return -1;
    }
    kill(pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + kStopTimeout;
    int status = 0;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            Kill();
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ServiceProcess::Kill() {
    if (pid_ <= 0) {
        return;
    }
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
}

std::string ServiceProcess::Log() const {
    std::ifstream in(logFile_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

int ServiceProcess::Admin(const std::vector<std::string>& args) const {
    std::vector<std::string> all{FALBRIN_SERVICE_BINARY, "admin", "--data", dataDir_.string()};
    if (!database_.empty()) {
        all.push_back("--database");
        all.push_back(database_);
    }
    all.insert(all.end(), args.begin(), args.end());
    const int devnull = open("/dev/null", O_WRONLY);
    const pid_t pid = Spawn(all, devnull, -1);
    close(devnull);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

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
