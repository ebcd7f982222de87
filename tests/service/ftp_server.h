// A real FTP server for a test: pyftpdlib on a free loopback port, writing into a folder, with
// one user; started by the constructor (waiting until it accepts connections) and stopped by
// the destructor or Stop().
#pragma once

#include <sys/types.h>

#include <string>

namespace falbrin::service {

class FtpServer {
  public:
    FtpServer(const std::string& folder, const std::string& user, const std::string& password);
    ~FtpServer();
    FtpServer(const FtpServer&) = delete;
    FtpServer& operator=(const FtpServer&) = delete;

    /// True when the server accepts connections.
    bool Started() const { return started_; }
    int Port() const { return port_; }
    /// SIGTERM and wait.
    void Stop();

  private:
    pid_t pid_ = -1;
    int port_ = 0;
    bool started_ = false;
};

/// The program's address of a picture store on this server (for FALBRIN_FTP).
inline std::string FtpAddress(const FtpServer& server, const std::string& user,
                              const std::string& password) {
    return "ftp://" + user + ":" + password + "@127.0.0.1:" + std::to_string(server.Port()) + "/";
}

/// A free TCP port on 127.0.0.1 (free when asked; the caller binds it soon after).
int FreeLoopbackPort();

/// True when something accepts TCP connections on 127.0.0.1:port.
bool AcceptsOnLoopback(int port);

}  // namespace falbrin::service
