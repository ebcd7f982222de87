/*
 * Implements the raw loopback connection for the hostile-client tests. The constructor binds the
 * chosen local address and connects, leaving fd_ at -1 when the socket, bind or connect fails, so
 * every later call gives up at once. Send loops until all bytes are out. ReadAll and ClosedByPeer
 * poll against one deadline, so each call waits at most its span in total.
 */
#include "raw_http.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace falbrin::service {

RawConnection::RawConnection(int port, const std::string& from) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) {
        return;
    }
    sockaddr_in local{};
    local.sin_family = AF_INET;
    // Binding before connect makes the connection come from `from` rather than from a source the
    // kernel picks.
    inet_pton(AF_INET, from.c_str(), &local.sin_addr);
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &remote.sin_addr);
    if (::bind(fd_, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
        ::connect(fd_, reinterpret_cast<const sockaddr*>(&remote), sizeof remote) != 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

RawConnection::~RawConnection() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool RawConnection::Send(const std::string& bytes) {
    std::size_t sent = 0;
    while (fd_ >= 0 && sent < bytes.size()) {
        // MSG_NOSIGNAL turns a write to a closed peer into a failed send instead of a SIGPIPE that
        // would end the test process.
        const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return false;
        }
        sent += static_cast<std::size_t>(n);
    }
    return fd_ >= 0;
}

std::string RawConnection::ReadAll(std::chrono::milliseconds wait, std::string_view until) {
    std::string received;
    const auto end = std::chrono::steady_clock::now() + wait;
    while (fd_ >= 0) {
        // The time left is worked out again on each pass, so many small reads still stop at the
        // one deadline.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            break;
        }
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) {
            break;
        }
        char buffer[4096];
        const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
        if (n <= 0) {
            break;
        }
        received.append(buffer, static_cast<std::size_t>(n));
        if (!until.empty() && received.find(until) != std::string::npos) {
            break;
        }
    }
    return received;
}

bool RawConnection::ClosedByPeer(std::chrono::milliseconds wait) {
    const auto end = std::chrono::steady_clock::now() + wait;
    while (fd_ >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) {
            return false;
        }
        char buffer[4096];
        const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
        // A recv of zero means the peer closed, and an error counts as closed too. Data that
        // arrives is thrown away and the wait goes on.
        if (n <= 0) {
            return true;
        }
    }
    return true;
}

// Returns an empty string when connecting or sending fails, the same as when no reply comes in
// time.
std::string RawExchange(int port, const std::string& request, std::chrono::milliseconds wait) {
    RawConnection c(port);
    if (!c.Open() || !c.Send(request)) {
        return {};
    }
    return c.ReadAll(wait);
}

}  // namespace falbrin::service
