// Plain TCP connections to the service for the tests that play a hostile client: bytes sent as
// they stand, in pieces or slowly, and whatever comes back read as it stands.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace falbrin::service {

class RawConnection {
  public:
    /// Connects to 127.0.0.1:port from the loopback address `from`; Open() tells whether it worked.
    explicit RawConnection(int port, const std::string& from = "127.0.0.1");
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool Open() const { return fd_ >= 0; }
    /// Sends all bytes; false when the peer has closed the connection or the send failed.
    bool Send(const std::string& bytes);
    /// Reads until the peer closes the connection or `wait` has passed; with `until`, also stops
    /// as soon as that text has come.
    std::string ReadAll(std::chrono::milliseconds wait, std::string_view until = {});
    /// Whether the peer has closed the connection (waits at most `wait` to find out).
    bool ClosedByPeer(std::chrono::milliseconds wait);

  private:
    int fd_ = -1;
};

/// One request as raw bytes on a fresh connection, and the reply as raw bytes.
std::string RawExchange(int port, const std::string& request,
                        std::chrono::milliseconds wait = std::chrono::seconds(5));

}  // namespace falbrin::service
