// The HTTP connections of the service, made for hostile clients (Boost.Beast on Asio): a few
// threads wait on every connection at once, so idle kept-alive connections and slow clients cost
// no worker; a request's handler runs on a pool of workers only once the whole request is in.
// Every request is bounded: its header by size and by number of lines, its body by size, and the
// whole request by a deadline; each address may hold only so many connections at once. Anything
// beyond a limit gets the failure reply and the connection ends.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace falbrin::service {

struct HttpLimits {
    std::size_t headerBytes = 8 * 1024;  // the request line and all header lines together
    std::size_t headerLines = 64;
    std::size_t bodyBytes = 16 * 1024;
    /// From the moment the service waits for a request (also on a kept-alive connection) to the
    /// last byte of its body; and for writing a reply.
    std::chrono::milliseconds requestDeadline{10000};
    std::size_t connectionsPerAddress = 32;
    std::size_t connections = 4096;
    unsigned workers = 16;           // threads that run the handlers
    unsigned connectionThreads = 2;  // threads that read and write every connection
};

struct HttpIn {
    std::string method;
    std::string path;  // percent-decoded, without the query
    std::string body;
    std::string peer;  // the connection's address
    std::string forwardedFor;
};

/// Hands the connection's socket (a file descriptor, blocking) over to whoever streams on it;
/// they close it. -1 when the connection ended before the hand-over.
using SocketTaker = std::function<void(int socket)>;

struct HttpOut {
    int status = 200;
    std::string contentType;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string operation;  // for the log line
    /// Set for an endless stream: the reply's header is written, then the socket is handed over.
    SocketTaker stream;
};

class HttpListener {
  public:
    using Handler = std::function<HttpOut(const HttpIn&)>;
    /// One line per request: method, path, operation, status, time, address.
    using Log = std::function<void(const HttpIn&, const HttpOut&, std::chrono::duration<double>)>;

    HttpListener(HttpLimits limits, Handler handler, Log log, std::string trustedProxy);
    ~HttpListener();

    bool Bind(const std::string& host, int port, std::string& error);
    int Port() const;
    /// Serves until Stop.
    void Run();
    void Stop();

    /// The failure reply of anything malformed or beyond a limit.
    static HttpOut Failure(int status);

    class Impl;

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace falbrin::service
