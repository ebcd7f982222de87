// A seat's connection to the game server for tests: sends messages framed as 20-character records
// and reads what the server sends, with time-outs, over a plain loopback TCP socket.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace falbrin::service {

class TableClient {
  public:
    /// Connects to the table's port from the loopback address `from`.
    TableClient(int port, int seat, const std::string& from = "127.0.0.1");
    ~TableClient();
    TableClient(const TableClient&) = delete;
    TableClient& operator=(const TableClient&) = delete;

    bool Connected() const { return fd_ >= 0; }
    /// Sends the message as a record with this seat's digit.
    bool Send(std::string_view message);
    /// Sends bytes as they are.
    bool SendBytes(std::string_view bytes);
    /// Reads exactly n bytes; nothing on time-out or when the server closed the connection.
    std::optional<std::string> Read(std::size_t n, int timeoutMs = 10000);
    /// True when the server closes the connection within the time (any bytes before are read
    /// and dropped).
    bool ClosedByServer(int timeoutMs = 10000);
    /// What arrives within the time (empty when nothing does); nothing when the server closed.
    std::optional<std::string> ReadSome(int timeoutMs);
    /// True when nothing arrives within the time.
    bool Silent(int timeoutMs = 300);
    void Close();

  private:
    int fd_ = -1;
    int seat_;
};

}  // namespace falbrin::service
