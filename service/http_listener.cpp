/*
 * Runs every HTTP connection of the service on one io_context served by a few threads, with one
 * strand per connection, and counts connections per address and in total under one mutex. Each
 * admitted socket becomes a Session that reads a header, answers "100-continue" if asked, reads
 * the body, then calls the handler on the connection's thread. If the handler throws WouldWait,
 * the same request is run again from the start on the worker pool, and the reply is posted back to
 * the connection's strand. A plain reply leads to the next read when the connection is kept alive;
 * a stream reply writes only its header and then hands the raw socket to the stream's taker. Bind
 * must come before Run; Stop only posts the shutdown.
 */
#include "service/http_listener.h"

#include <sys/socket.h>
#include <sys/time.h>

#include <boost/asio/bind_executor.hpp>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

#include "service/caller_address.h"
#include "service/no_waiting.h"
#include "wire/web_reply.h"
#include "wire/web_request.h"

namespace falbrin::service {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using Tcp = asio::ip::tcp;

namespace {

constexpr const char* kFailureType = "text/plain; charset=windows-1251";
// How long a handed-over stream may wait for the listener to take its bytes.
constexpr int kStreamSendTimeoutSeconds = 5;

}  // namespace

// Every status gets the same body, net::kReplyNo; only the status code tells the failures apart.
HttpOut HttpListener::Failure(int status) {
    HttpOut out;
    out.status = status;
    out.contentType = kFailureType;
    out.body = std::string(net::kReplyNo);
    return out;
}

namespace {
class Session;
}

class HttpListener::Impl {
  public:
    // The worker pool has at least one thread even when limits.workers is 0.
    Impl(HttpLimits limits, Handler handler, Log log, std::string trustedProxy)
        : limits_(limits),
          handler_(std::move(handler)),
          log_(std::move(log)),
          trustedProxy_(std::move(trustedProxy)),
          acceptor_(io_),
          workers_(std::max(1U, limits.workers)) {}

    // Counts the connections per address; false when the address (or the service) is full.
    bool Admit(const std::string& address) {
        std::lock_guard lock(mutex_);
        // The total is checked first, so a refusal for a full service never creates a per-address
        // entry.
        if (total_ >= limits_.connections) {
            return false;
        }
        // operator[] inserts a zero count for a new address; if that address is then refused (only
        // possible with a per-address limit of 0), the fresh entry is erased so the map holds no
        // zero counts. With the default limit of 32, an address holding 31 connections is admitted
        // and reaches 32; its next connection is refused unless it is the trusted proxy. The proxy
        // is still bound by the total.
        std::size_t& n = perAddress_[address];
        // The trusted proxy carries everybody's connections.
        if (n >= limits_.connectionsPerAddress && address != trustedProxy_) {
            if (n == 0) {
                perAddress_.erase(address);
            }
            return false;
        }
        ++n;
        ++total_;
        return true;
    }
    // Called exactly once per admitted connection, from Session's destructor, so the counts match
    // Admit's increments.
    void Release(const std::string& address) {
        std::lock_guard lock(mutex_);
        auto it = perAddress_.find(address);
        if (it != perAddress_.end() && --it->second == 0) {
            perAddress_.erase(it);
        }
        --total_;
    }

    void Accept();

  private:
    // The listener and its sessions share this state; nothing else sees it.
    friend HttpListener;
    friend Session;

    // Declared first, so that they outlive the connections that the context still holds when
    // it goes.
    std::mutex mutex_;
    std::unordered_map<std::string, std::size_t> perAddress_;
    std::size_t total_ = 0;
    HttpLimits limits_;
    Handler handler_;
    Log log_;
    std::string trustedProxy_;
    // acceptor_ and workers_ are declared after io_, so they are destroyed before it. The pool is
    // joined first, and the sessions its jobs still hold release their counts while the mutex and
    // map above still exist.
    asio::io_context io_;
    Tcp::acceptor acceptor_;
    asio::thread_pool workers_;
};

namespace {

// One connection. The handlers it has pending hold it through shared_from_this, so it lives
// exactly as long as some read, write or worker job is pending. The buffer's cap of header plus
// body bytes makes an oversized request fail with buffer_overflow instead of growing the buffer.
class Session : public std::enable_shared_from_this<Session> {
  public:
    Session(HttpListener::Impl* owner, Tcp::socket socket, std::string peer)
        : owner_(owner),
          stream_(std::move(socket)),
          peer_(std::move(peer)),
          buffer_(owner_->limits_.headerBytes + owner_->limits_.bodyBytes) {}
    // Runs once nothing holds the session any more: after Close, or after a stream's socket has
    // been handed over. The handed-over stream therefore stops counting against its address.
    ~Session() { owner_->Release(peer_); }

    void Start() {
        // The socket was accepted on its own strand, so every step of this session runs serialized
        // on it.
        asio::dispatch(stream_.get_executor(),
                       beast::bind_front_handler(&Session::Read, shared_from_this()));
    }

  private:
    void Read() {
        // A parser reads one message only, so each request on a kept-alive connection gets a fresh
        // one.
        parser_.emplace();
        parser_->header_limit(static_cast<std::uint32_t>(owner_->limits_.headerBytes));
        parser_->body_limit(owner_->limits_.bodyBytes);
        // The deadline is set once here and not renewed. It covers the header, a 100-continue
        // reply and the body together.
        stream_.expires_after(owner_->limits_.requestDeadline);
        http::async_read_header(stream_, buffer_, *parser_,
                                beast::bind_front_handler(&Session::OnHeader, shared_from_this()));
    }

    // A client that asks to be told before it sends its body ("Expect: 100-continue") is told,
    // within the same deadline.
    void OnHeader(beast::error_code ec, std::size_t) {
        // A read error also goes to ReadBody, which passes it straight on to OnRead.
        if (ec || !beast::iequals(parser_->get()[http::field::expect], "100-continue")) {
            return ReadBody(ec);
        }
        // Held by the write's handler, so the interim response outlives the asynchronous write.
        auto interim = std::make_shared<http::response<http::empty_body>>(http::status::continue_,
                                                                          parser_->get().version());
        http::async_write(stream_, *interim,
                          [self = shared_from_this(), interim](beast::error_code e, std::size_t) {
                              self->ReadBody(e);
                          });
    }

    void ReadBody(beast::error_code ec) {
        // A request without a body, or whose body arrived with the header, is already complete and
        // needs no further read.
        if (ec || parser_->is_done()) {
            return OnRead(ec, 0);
        }
        http::async_read(stream_, buffer_, *parser_,
                         beast::bind_front_handler(&Session::OnRead, shared_from_this()));
    }

    void OnRead(beast::error_code ec, std::size_t) {
        // The logged time runs from here, once the request is fully in, to the moment the reply is
        // ready.
        started_ = std::chrono::steady_clock::now();
        // A peer that left, timed out or was aborted gets no reply at all; the connection just
        // closes.
        if (ec == http::error::end_of_stream || ec == beast::error::timeout ||
            ec == asio::error::connection_reset || ec == asio::error::operation_aborted) {
            return Close();
        }
        // buffer_overflow means different things by phase: before the header is complete it counts
        // as an oversized header (431), after it as an oversized body (413).
        if (!parser_->is_header_done() &&
            (ec == http::error::header_limit || ec == http::error::buffer_overflow)) {
            return Fail(431);
        }
        if (ec == http::error::body_limit || ec == http::error::buffer_overflow) {
            return Fail(413);
        }
        if (ec) {
            return Fail(400);
        }
        const auto& req = parser_->get();
        // The number of header lines can only be checked once the whole request has been parsed.
        if (static_cast<std::size_t>(std::distance(req.begin(), req.end())) >
            owner_->limits_.headerLines) {
            return Fail(431);
        }
        auto path = net::DecodePath(req.target());
        if (!path) {
            return Fail(400);
        }
        in_.method = std::string(req.method_string());
        in_.path = std::move(*path);
        // The body is moved out of the parser; the next Read replaces the parser anyway.
        in_.body = std::move(parser_->get().body());
        in_.peer = peer_;
        in_.forwardedFor = std::string(req["X-Forwarded-For"]);
        keepAlive_ = req.keep_alive();
        version_ = req.version();
        // Answered here when nothing on the way waits; otherwise (the store's writes and syncs,
        // another server, a password hash, the disk) a worker answers, and the reply comes back
        // to this connection's strand.
        try {
            HttpOut out;
            {
                NoWaiting here;
                out = owner_->handler_(in_);
            }
            return Write(std::move(out));
        } catch (const WouldWait&) {
            // Nothing was changed on the way: the worker answers from the start.
        } catch (const std::exception&) {
            // Any other exception from the handler becomes a 503 reply, and the connection carries
            // on.
            return Write(HttpListener::Failure(503));
        }
        // The worker reads in_ while the session has no read pending; no new read starts until
        // Write, so nothing else touches in_ in the meantime.
        asio::post(owner_->workers_, [self = shared_from_this()] {
            HttpOut out;
            try {
                out = self->owner_->handler_(self->in_);
            } catch (const std::exception&) {
                out = HttpListener::Failure(503);
            }
            // The reply goes back to the connection's strand, so Write never runs at the same time
            // as other work on this session.
            asio::post(self->stream_.get_executor(),
                       [self, out = std::move(out)]() mutable { self->Write(std::move(out)); });
        });
    }

    void Fail(int status) {
        // Fills method and path only for the log line; "-" stands in for whatever was not parsed.
        in_.method = parser_ && parser_->is_header_done()
                         ? std::string(parser_->get().method_string())
                         : std::string("-");
        in_.path = parser_ && parser_->is_header_done()
                       ? net::DecodePath(parser_->get().target()).value_or("-")
                       : "-";
        in_.peer = peer_;
        // A failure reply always ends the connection.
        keepAlive_ = false;
        Write(HttpListener::Failure(status));
    }

    void Write(HttpOut out) {
        auto reply = std::make_shared<http::response<http::string_body>>(
            static_cast<http::status>(out.status), version_ ? version_ : 11);
        if (!out.contentType.empty()) {
            reply->set(http::field::content_type, out.contentType);
        }
        for (const auto& [name, value] : out.headers) {
            reply->set(name, value);
        }
        // For a stream, only the header is serialized here; the body is whatever the taker sends
        // later.
        if (out.stream) {
            // An endless stream: no length and no chunks, it ends when the connection does.
            reply->keep_alive(false);
            Log(out);
            auto serializer =
                std::make_shared<http::response_serializer<http::string_body>>(*reply);
            stream_.expires_after(owner_->limits_.requestDeadline);
            http::async_write_header(
                stream_, *serializer,
                [self = shared_from_this(), reply, serializer, take = std::move(out.stream)](
                    beast::error_code ec, std::size_t) {
                    if (ec) {
                        // The taker gets -1, so it can free whatever it holds for the stream.
                        take(-1);
                        return self->Close();
                    }
                    // The socket leaves Asio's control: no deadline, blocking mode, and released
                    // so that closing this session does not close it.
                    self->stream_.expires_never();
                    beast::error_code ignored;
                    self->stream_.socket().non_blocking(false, ignored);
                    const int fd = self->stream_.socket().release(ignored);
                    if (fd >= 0) {
                        // A blocking send to a stalled client then returns after 5 seconds instead
                        // of hanging the streaming thread.
                        timeval timeout{kStreamSendTimeoutSeconds, 0};
                        setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
                    }
                    take(fd);
                });
            return;
        }
        reply->body() = std::move(out.body);
        reply->keep_alive(keepAlive_);
        // Sets Content-Length from the body, so a kept-alive client knows where the reply ends.
        reply->prepare_payload();
        Log(out);
        stream_.expires_after(owner_->limits_.requestDeadline);
        http::async_write(stream_, *reply,
                          [self = shared_from_this(), reply](beast::error_code ec, std::size_t) {
                              // After a reply on a kept-alive connection the session waits for the
                              // next request, with a new deadline set in Read.
                              if (ec || !reply->keep_alive()) {
                                  return self->Close();
                              }
                              self->Read();
                          });
    }

    void Log(const HttpOut& out) {
        if (owner_->log_) {
            owner_->log_(in_, out, std::chrono::steady_clock::now() - started_);
        }
    }

    void Close() {
        beast::error_code ignored;
        // Sending is shut down before the close; close errors are ignored. With no operation
        // pending, the session is destroyed next.
        stream_.socket().shutdown(Tcp::socket::shutdown_send, ignored);
        stream_.socket().close(ignored);
    }

    HttpListener::Impl* owner_;
    beast::tcp_stream stream_;
    std::string peer_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    HttpIn in_;
    bool keepAlive_ = false;
    unsigned version_ = 11;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

}  // namespace

void HttpListener::Impl::Accept() {
    acceptor_.async_accept(
        asio::make_strand(io_), [self = this](beast::error_code ec, Tcp::socket s) {
            // Stop closes the acceptor, which ends this loop; any other accept error just lets the
            // loop carry on.
            if (ec == asio::error::operation_aborted || !self->acceptor_.is_open()) {
                return;
            }
            if (!ec) {
                beast::error_code peerError;
                const auto peer = s.remote_endpoint(peerError);
                // A socket whose peer address cannot be read is closed without being admitted.
                const std::string address = peerError ? "" : peer.address().to_string();
                if (!peerError && self->Admit(address)) {
                    s.set_option(Tcp::no_delay(true), peerError);
                    std::make_shared<Session>(self, std::move(s), address)->Start();
                } else {
                    s.close(peerError);  // over the connections an address may hold
                }
            }
            self->Accept();
        });
}

HttpListener::HttpListener(HttpLimits limits, Handler handler, Log log, std::string trustedProxy)
    : impl_(std::make_unique<Impl>(limits, std::move(handler), std::move(log),
                                   std::move(trustedProxy))) {}

HttpListener::~HttpListener() {
    Stop();
}

bool HttpListener::Bind(const std::string& host, int port, std::string& error) {
    beast::error_code ec;
    // Only a literal IP address is accepted here, not a host name.
    const auto address = asio::ip::make_address(host, ec);
    if (ec) {
        error = "cannot listen on " + host + ": not an address";
        return false;
    }
    const Tcp::endpoint endpoint(address, static_cast<unsigned short>(port));
    Tcp::acceptor& a = impl_->acceptor_;
    a.open(endpoint.protocol(), ec);
    if (!ec) {
        // reuse_address lets a restarted service bind again while old connections on the port are
        // still closing.
        a.set_option(asio::socket_base::reuse_address(true), ec);
        a.bind(endpoint, ec);
    }
    if (!ec) {
        a.listen(asio::socket_base::max_listen_connections, ec);
    }
    if (ec) {
        error = "cannot listen on " + host + ":" + std::to_string(port) + ": " + ec.message();
        beast::error_code ignored;
        // The acceptor is closed again on any failure, so nothing listens after a false return.
        a.close(ignored);
        return false;
    }
    return true;
}

int HttpListener::Port() const {
    beast::error_code ec;
    const auto endpoint = impl_->acceptor_.local_endpoint(ec);
    // After binding port 0 this returns the port the system chose; it is 0 when nothing is bound.
    return ec ? 0 : endpoint.port();
}

void HttpListener::Run() {
    // The guard keeps the extra threads' run calls from returning for lack of work while they
    // start; it is dropped before the calling thread joins in.
    auto work = asio::make_work_guard(impl_->io_);
    impl_->Accept();
    std::vector<std::thread> threads;
    // The calling thread counts as one of connectionThreads: with the default of 2, one extra
    // thread is started.
    for (unsigned i = 1; i < std::max(1U, impl_->limits_.connectionThreads); ++i) {
        threads.emplace_back([this] { impl_->io_.run(); });
    }
    work.reset();
    impl_->io_.run();
    for (auto& t : threads) {
        t.join();
    }
    // After the context stops, the worker pool is joined so that handlers still running can
    // finish.
    impl_->workers_.join();
}

void HttpListener::Stop() {
    // Posted, so the acceptor is closed on one of the context's threads. Stop returns at once;
    // Run's thread does the waiting.
    asio::post(impl_->io_, [impl = impl_.get()] {
        beast::error_code ignored;
        impl->acceptor_.close(ignored);
        impl->io_.stop();
    });
}

}  // namespace falbrin::service
