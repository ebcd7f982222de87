/*
 * Runs a pyftpdlib FTP server as a child process on a loopback port for tests. The constructor
 * picks a free port, forks, and has the child exec python3 with the folder and login. The parent
 * then polls with test connections until the server accepts. Stop, also called by the destructor,
 * terminates and reaps the child.
 */
#include "ftp_server.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <thread>

namespace falbrin::service {

namespace {

// 100 tries with a 50 ms pause allow about five seconds for the server to start.
constexpr int kStartTries = 100;
constexpr std::chrono::milliseconds kStartPause{50};

sockaddr_in Loopback(int port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

}  // namespace

int FreeLoopbackPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = Loopback(0);
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t length = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &length);
    close(fd);
    return ntohs(a.sin_port);
}

bool AcceptsOnLoopback(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = Loopback(port);
    const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close(fd);
    return ok;
}

FtpServer::FtpServer(const std::string& folder, const std::string& user,
                     const std::string& password)
    : port_(FreeLoopbackPort()) {
    pid_ = fork();
    if (pid_ == 0) {
        const std::string p = std::to_string(port_);
        const int quiet = open("/dev/null", O_WRONLY);  // the FTP server's session log
        dup2(quiet, STDERR_FILENO);
        execl("/usr/bin/python3", "python3", "-m", "pyftpdlib", "-i", "127.0.0.1", "-p", p.c_str(),
              "-w", "-d", folder.c_str(), "-u", user.c_str(), "-P", password.c_str(), nullptr);
        // Reached only when execl fails; _exit leaves the parent's exit handlers unrun in the
        // child.
        _exit(127);
    }
    for (int i = 0; i < kStartTries && !AcceptsOnLoopback(port_); ++i) {
        std::this_thread::sleep_for(kStartPause);
    }
    // Checked again after the loop, so a failed fork (pid_ below 0) or a server that never
    // answered gives false.
    started_ = pid_ > 0 && AcceptsOnLoopback(port_);
}

FtpServer::~FtpServer() {
    Stop();
}

void FtpServer::Stop() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        // Reset so a later Stop, such as the destructor's after an explicit Stop, does nothing.
        pid_ = -1;
    }
}

}  // namespace falbrin::service
