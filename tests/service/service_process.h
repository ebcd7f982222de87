// Runs the real falbrin-service binary for a test: `serve` on a free loopback port in a fresh data
// folder, its standard output read until "listening on", its log (standard error) kept in a file,
// stopped with SIGTERM (or killed) by the test.
#pragma once

#include <sys/types.h>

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
    pid_t Pid() const { return pid_; }
    int Port() const { return port_; }
    /// The game server's first table port.
    int TablesPort() const { return tablesPort_; }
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
    pid_t pid_ = -1;
    int port_ = 0;
    int tablesPort_ = 0;
    bool ownsDir_ = false;
    std::filesystem::path dataDir_;
    std::filesystem::path logFile_;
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
