// A small blocking TCP connection and listener for falbrin-cli's headless local-network peer,
// with a poll-based wait for input. One header over the two socket interfaces it builds on:
// POSIX sockets on Linux and Winsock on Windows. Reads are capped at 64 KiB, the largest read
// the protocol stream takes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace falbrin::cli {

/// The largest read taken from the socket at once.
inline constexpr std::size_t kMaxSocketRead = 64 * 1024;

/// What waiting for input found.
enum class ReadStatus { Data, Closed, TimedOut, Failed };

class TcpConnection {
  public:
    /// Connects to address:port (an IPv4 or IPv6 address or a host name); nothing and the reason
    /// in `error` when it fails.
    static std::unique_ptr<TcpConnection> Connect(const std::string& address, std::uint16_t port,
                                                  std::string& error);
    ~TcpConnection();
    TcpConnection(const TcpConnection&) = delete;
    TcpConnection& operator=(const TcpConnection&) = delete;

    /// Writes all the bytes; false when the connection is broken.
    bool Write(std::string_view bytes);
    /// Waits up to timeoutMs for input and reads what is there, at most kMaxSocketRead bytes.
    ReadStatus Read(std::string& bytes, int timeoutMs);

  private:
    friend class TcpListener;
    explicit TcpConnection(std::intptr_t handle) : handle_(handle) {}
    std::intptr_t handle_;
};

class TcpListener {
  public:
    /// Listens on address:port ("0.0.0.0" for every IPv4 interface); nothing and the reason in
    /// `error` when it fails.
    static std::unique_ptr<TcpListener> Listen(const std::string& address, std::uint16_t port,
                                               std::string& error);
    ~TcpListener();
    TcpListener(const TcpListener&) = delete;
    TcpListener& operator=(const TcpListener&) = delete;

    /// Waits for the next connection; nothing and the reason in `error` when it fails.
    std::unique_ptr<TcpConnection> Accept(std::string& error);

  private:
    explicit TcpListener(std::intptr_t handle) : handle_(handle) {}
    std::intptr_t handle_;
};

}  // namespace falbrin::cli
