/*
 * Opens a TCP connection to a loopback port from a chosen local address, then sends framed or raw
 * bytes and reads them back under poll-based time-outs. Every method works on the one descriptor
 * fd_. A failed bind or connect closes it, so Connected() reports false. The read methods differ
 * only in how they report a time-out compared with an end of stream: Read and ReadSome give
 * nothing on close, ReadSome gives an empty string on time-out, and ClosedByServer and Silent
 * answer with a bool.
 */
#include "table_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "wire/table_record.h"

namespace falbrin::service {

TableClient::TableClient(int port, int seat, const std::string& from) : seat_(seat) {
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, from.c_str(), &local.sin_addr);
    // The port is left 0, so bind only fixes the source address the server sees, and the kernel
    // picks the port.
    if (bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
        Close();
        return;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        Close();
        return;
    }
    const int on = 1;
    // Nagle is turned off so each short record leaves at once instead of waiting to be coalesced
    // with later ones.
    setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

TableClient::~TableClient() {
    Close();
}

void TableClient::Close() {
    // The guard lets Close run twice, once explicitly and once from the destructor, without
    // closing a reused descriptor.
    if (fd_ >= 0) {
        close(fd_);
        fd_ = -1;
    }
}

bool TableClient::Send(std::string_view message) {
    return SendBytes(net::FrameTableRecord(message, seat_));
}

bool TableClient::SendBytes(std::string_view bytes) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL makes a send on a connection the server has closed return an error instead
        // of raising SIGPIPE. The loop resends whatever part a partial send left.
        const ssize_t n = send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::optional<std::string> TableClient::Read(std::size_t n, int timeoutMs) {
    std::string out;
    // One deadline covers every poll, so each wait gets only the time left. With 10000 ms and a
    // first chunk after 3000 ms, the next poll waits about 7000 ms.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (out.size() < n) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        pollfd p{fd_, POLLIN, 0};
        if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0) {
            return std::nullopt;
        }
        char buffer[512];
        // The cap keeps the read from going past n bytes, which leaves later records for the next
        // call. With n 20 and 30 bytes waiting, it takes 20.
        const ssize_t got = recv(fd_, buffer, std::min(sizeof buffer, n - out.size()), 0);
        if (got <= 0) {
            return std::nullopt;
        }
        out.append(buffer, static_cast<std::size_t>(got));
    }
    return out;
}

bool TableClient::ClosedByServer(int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd_, POLLIN, 0};
        // Short 50 ms waits let the deadline be checked. Bytes that do arrive are read and thrown
        // away.
        if (poll(&p, 1, 50) <= 0) {
            continue;
        }
        char buffer[512];
        const ssize_t got = recv(fd_, buffer, sizeof buffer, 0);
        // Zero is an orderly close and a negative value is an error, and both count as closed.
        if (got <= 0) {
            return true;
        }
    }
    return false;
}

std::optional<std::string> TableClient::ReadSome(int timeoutMs) {
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, timeoutMs) <= 0) {
        // A time-out gives an empty string, which is kept apart from nullopt for a close or an
        // error.
        return std::string();
    }
    char buffer[4096];
    const ssize_t got = recv(fd_, buffer, sizeof buffer, 0);
    if (got <= 0) {
        return std::nullopt;
    }
    return std::string(buffer, static_cast<std::size_t>(got));
}

bool TableClient::Silent(int timeoutMs) {
    pollfd p{fd_, POLLIN, 0};
    // A closed connection also wakes poll, so only a real time-out counts as silent.
    return poll(&p, 1, timeoutMs) == 0;
}

}  // namespace falbrin::service
