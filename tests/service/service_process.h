// Runs the real falbrin-service binary for a test: `serve` on a free loopback port in a fresh data
// folder, its standard output read until "listening on", its log (standard error) kept in a file,
// stopped with SIGTERM (or killed) by the test. Under the cluster test script (FALBRIN_TEST_CLUSTER
// set beside a PostgreSQL server) the same test meets a cluster instead: three processes on one
// fresh database, sharing the data folder, playing tables 1-4, 5-7 and 8-10 on game-server ports of
// their own, behind HAProxy, whose address is the service's.
#pragma once

#include <sys/types.h>

#include <utility>

#include <filesystem>
#include <string>
#include <vector>

namespace falbrin::service {

class ServiceProcess {
  public:
    /// Starts the service with extra arguments; the data folder is made fresh unless kept from
    /// an earlier process (pass its folder).
    explicit ServiceProcess(std::vector<std::string> extraArgs = {},
                            std::filesystem::path dataDir = {});
    ~ServiceProcess();
    ServiceProcess(const ServiceProcess&) = delete;
    ServiceProcess& operator=(const ServiceProcess&) = delete;

    bool Started() const { return port_ > 0; }
    /// The (first) service process.
    pid_t Pid() const { return processes_.empty() ? -1 : processes_.front().pid; }
    int Port() const { return port_; }
    /// The first port of the game server that plays the table (table t listens on it + t - 1).
    int TablesPort(int table = 1) const;
    /// Whether the tests meet a cluster behind HAProxy (see above).
    static bool ClusterMode();
    const std::filesystem::path& DataDir() const { return dataDir_; }
    /// SIGTERM and wait (at most 10 s); the exit status, or -1 when it had to be killed.
    int Stop();
    /// SIGKILL at once, as a crash would.
    void Kill();
    /// What the service logged so far.
    std::string Log() const;

    /// Runs `falbrin-service admin --data DIR ARGS...` and returns its exit status.
    int Admin(const std::vector<std::string>& args) const;

    /// The PostgreSQL database the service keeps its data in; empty on SQLite.
    const std::string& Database() const { return database_; }

  private:
    struct Process {
        pid_t pid = -1;
        int port = 0;
        int tablesPort = 0;
        std::pair<int, int> tables{1, 10};
        std::filesystem::path log;
    };
    /// Starts one service process; false when it did not come to listen.
    static bool Launch(const std::vector<std::string>& args, Process& p);
    /// HAProxy in front of the processes on the port; the port, 0 when it did not answer.
    int StartFront(int port);

    std::vector<Process> processes_;
    pid_t front_ = -1;
    int port_ = 0;
    bool ownsDir_ = false;
    std::filesystem::path dataDir_;
    std::string database_;
};

/// The loopback port of a service that was started and stopped again: nothing listens there.
inline int StoppedServicePort() {
    ServiceProcess stopped;
    const int port = stopped.Port();
    stopped.Stop();
    return port;
}

/// A loopback port that accepts connections into its backlog and never answers.
class SilentPort {
  public:
    SilentPort();
    ~SilentPort();
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;
    /// 0 when the port could not be opened.
    int Port() const { return port_; }

  private:
    int fd_ = -1;
    int port_ = 0;
};

}  // namespace falbrin::service
