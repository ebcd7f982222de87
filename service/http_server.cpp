/*
 * Maps each request's method and path to an answer, matching either an exact path or a prefix
 * followed by one plain name. POSTs go to WebService::Handle; GETs serve pages, data-folder files
 * and radio streams. Work that may wait (files, streams) calls MayWait first, so the listener runs
 * it on a worker. A radio stream's socket goes to a detached thread per listener, which Impl
 * counts so Run can wait for them. Bind must come before Run, because BaseUrl uses the bound port.
 * Run returns only after the listener stops, every stream thread has ended and the log is flushed.
 */
#include "service/http_server.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

#include "service/caller_address.h"
#include "service/error_log.h"
#include "service/http_listener.h"
#include "service/no_waiting.h"
#include "service/utc_time.h"
#include "wire/web_reply.h"
#include "wire/web_request.h"
#include "wire/web_status.h"

namespace falbrin::service {

namespace {

constexpr const char* kReplyType = "text/plain; charset=windows-1251";
// Three digits keep std::stoi far from overflow; "007" passes and names station 7.
constexpr std::size_t kMaxStationDigits = 3;

// The status stays at its default of 200.
HttpOut Content(std::string body, const char* type) {
    HttpOut out;
    out.contentType = type;
    out.body = std::move(body);
    return out;
}

HttpOut ContentOrMissing(const std::optional<std::string>& content, const char* type) {
    return content ? Content(*content, type) : HttpListener::Failure(404);
}

bool AllDigits(std::string_view text) {
    // An empty text counts as not all digits.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A route: the method, the path (or, with `prefix`, its start: the rest is one plain name), and
// what answers it.
struct Route {
    std::string_view method;
    std::string path;
    bool prefix = false;
    // For an exact route, rest is empty.
    std::function<HttpOut(const HttpIn&, const std::string& rest)> answer;
};

}  // namespace

// The radio streams that run on their own threads, one per listener; Stop waits for them.
class HttpServer::Impl {
  public:
    std::unique_ptr<HttpListener> connections;
    std::vector<Route> routes;
    std::unique_ptr<RadioStations> radio;

    std::mutex streamsMutex;
    std::condition_variable streamsDone;
    std::size_t streams = 0;

    /// Sends the station's bytes on the socket until the listener leaves or falls behind.
    void Stream(RadioStation* station, std::shared_ptr<RadioListener> listener, int socket) {
        {
            std::lock_guard lock(streamsMutex);
            ++streams;
        }
        std::thread([this, station, listener, socket] {
            std::string chunk;
            // A socket of -1, meaning the connection ended before the hand-over, skips sending;
            // the listener still leaves its station below.
            while (socket >= 0 && listener->Next(chunk, std::chrono::seconds(1))) {
                std::size_t sent = 0;
                while (sent < chunk.size()) {
                    const ssize_t n =
                        ::send(socket, chunk.data() + sent, chunk.size() - sent, MSG_NOSIGNAL);
                    // An error, including the 5-second send timeout the listener set on the
                    // socket, ends the stream.
                    if (n <= 0) {
                        break;
                    }
                    sent += static_cast<std::size_t>(n);
                }
                if (sent < chunk.size()) {
                    break;
                }
            }
            if (socket >= 0) {
                ::close(socket);
            }
            // The station's leave and the count's decrement run on every path out of the loop.
            station->Leave(listener);
            std::lock_guard lock(streamsMutex);
            --streams;
            streamsDone.notify_all();
        }).detach();
    }
    void WaitForStreams() {
        std::unique_lock lock(streamsMutex);
        streamsDone.wait(lock, [&] { return streams == 0; });
    }

    HttpOut Answer(const HttpIn& in) const {
        // Routes are tried in the order they were added; the first match answers. A wrong method
        // gets 404, the same as an unknown path.
        for (const Route& r : routes) {
            if (r.method != in.method) {
                continue;
            }
            if (!r.prefix && in.path == r.path) {
                return r.answer(in, {});
            }
            // A prefix route needs a non-empty rest with no '/'. For example, "/music/a~b.mp3"
            // gives rest "a~b.mp3", while "/music/" and "/music/x/y" both get 404.
            if (r.prefix && in.path.size() > r.path.size() && in.path.starts_with(r.path) &&
                in.path.find('/', r.path.size()) == std::string::npos) {
                return r.answer(in, in.path.substr(r.path.size()));
            }
        }
        return HttpListener::Failure(404);
    }
};

HttpServer::HttpServer(WebService& service, const Pages& pages, HttpSettings settings)
    : impl_(std::make_unique<Impl>()),
      service_(service),
      pages_(pages),
      settings_(std::move(settings)) {
    auto caller = [this](const HttpIn& in) {
        // The caller's address is derived from the peer, the X-Forwarded-For header and the
        // trusted proxy.
        return CallerAddress(in.peer, in.forwardedFor, settings_.trustedProxy);
    };
    std::vector<Route>& r = impl_->routes;
    for (auto route : {net::WebRoute::Account, net::WebRoute::Board, net::WebRoute::Tournament,
                       net::WebRoute::Usage, net::WebRoute::Stat}) {
        r.push_back({"POST", "/" + std::string(net::RouteName(route)), false,
                     [this, route, caller](const HttpIn& in, const std::string&) {
                         WebReplyOut reply = service_.Handle(route, in.body, caller(in));
                         HttpOut out = Content(std::move(reply.body), kReplyType);
                         // The service's reply sets both the HTTP status and the operation named
                         // on the log line.
                         out.status = reply.status;
                         out.operation = std::string(reply.operation);
                         return out;
                     }});
    }
    auto page = [&](const char* path, std::function<HttpOut(const HttpIn&)> answer) {
        r.push_back({"GET", path, false,
                     [answer = std::move(answer)](const HttpIn& in, const std::string&) {
                         return answer(in);
                     }});
    };
    // A page read from the data folder's files: the disk may keep it waiting.
    auto file = [&](const char* path, std::function<HttpOut(const HttpIn&)> answer) {
        page(path, [answer = std::move(answer)](const HttpIn& in) {
            // MayWait comes before any reading, so nothing has been done twice when the request
            // starts over on a worker.
            MayWait();
            return answer(in);
        });
    };
    page("/status",
         [this](const HttpIn&) { return Content(StatusPage(), "text/plain; charset=utf-8"); });
    page("/get_ip.php", [caller](const HttpIn& in) { return Content(caller(in), "text/plain"); });
    page("/news", [this](const HttpIn&) {
        return Content(Pages::NewsPage(service_.News()), "text/html; charset=utf-8");
    });
    file("/playlist",
         [this](const HttpIn&) { return Content(pages_.Playlist(), "text/plain; charset=utf-8"); });
    file("/radio/ZibRadio.ser", [this](const HttpIn&) {
        return ContentOrMissing(pages_.RadioList(BaseUrl()), "text/plain");
    });
    file("/adv", [this](const HttpIn&) {
        return ContentOrMissing(pages_.Advertising(BaseUrl()), "text/plain");
    });
    r.push_back({"GET", "/music/", true, [this](const HttpIn&, const std::string& rest) {
                     MayWait();
                     // The player asks for the playlist's whole line, "Artist~File.mp3": the
                     // file is the part after the artist.
                     const auto tilde = rest.find('~');
                     return ContentOrMissing(
                         pages_.File("music",
                                     tilde == std::string::npos ? rest : rest.substr(tilde + 1),
                                     ".mp3"),
                         "audio/mpeg");
                 }});
    r.push_back({"GET", "/pictures/", true, [this](const HttpIn&, const std::string& rest) {
                     MayWait();
                     return ContentOrMissing(pages_.File("pictures", rest, ".jpg"), "image/jpeg");
                 }});
    // The mobile edition's packages the operator lays into download/ (named on the status page).
    r.push_back({"GET", "/download/", true, [this](const HttpIn&, const std::string& rest) {
                     MayWait();
                     return ContentOrMissing(pages_.File("download", rest, ".apk"),
                                             "application/vnd.android.package-archive");
                 }});

    // Each listener is one thread: the stations together take at most a quarter of the number
    // of workers.
    RadioOptions radio = settings_.radio;
    // For example, 16 threads and a limit of 100 give 4 listeners; 2 threads give 1.
    radio.maxListeners = std::clamp<std::size_t>(settings_.threads / 4, 1, radio.maxListeners);
    impl_->radio = std::make_unique<RadioStations>(pages_.RadioPieces(), radio);
    // A station's endless stream: no length, the connection ends when the listener leaves, falls
    // too far behind or the service stops.
    r.push_back(
        {"GET", "/radio/stream/", true, [this](const HttpIn&, const std::string& rest) {
             MayWait();  // a thread per listener
             // Text that is not a number, or names no station, leaves station null and gets 404.
             RadioStation* station = rest.size() <= kMaxStationDigits && AllDigits(rest)
                                         ? impl_->radio->Station(std::stoi(rest))
                                         : nullptr;
             if (station == nullptr) {
                 return HttpListener::Failure(404);
             }
             auto listener = station->Join();
             if (!listener) {
                 return HttpListener::Failure(503);  // as many listeners as it takes
             }
             HttpOut out;
             out.contentType = "audio/mpeg";
             out.headers = {{"Cache-Control", "no-cache"}, {"icy-name", "Falbrin Radio " + rest}};
             // The taker holds the listener until Stream takes it over; a failed header write
             // passes -1, which still leads to Leave.
             out.stream = [this, station, listener](int socket) {
                 impl_->Stream(station, listener, socket);
             };
             return out;
         }});

    HttpLimits limits;
    // Every other limit keeps its HttpLimits default.
    limits.bodyBytes = net::kMaxWebRequestBytes;
    limits.workers = settings_.threads;
    limits.requestDeadline = settings_.requestTimeout;
    auto log = [this, caller](const HttpIn& in, const HttpOut& out,
                              std::chrono::duration<double> took) {
        char timing[32];
        // The duration is in seconds: 0.0123 becomes "12.3ms".
        std::snprintf(timing, sizeof timing, "%.1fms", took.count() * 1000);
        // The path alone: query strings and bodies may hold passwords.
        std::string line = UtcNow("%Y-%m-%dT%H:%M:%SZ") + " " + in.method + " " + in.path + " " +
                           (out.operation.empty() ? "-" : out.operation) + " " +
                           std::to_string(out.status) + " " + timing + " " + caller(in);
        // Control characters, for example a newline from a percent-decoded path, would split the
        // log line, so each becomes '?'.
        for (char& c : line) {
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                c = '?';
            }
        }
        if (settings_.log) {
            settings_.log(line);
        } else {
            line += '\n';
            LogLine(line);
        }
    };
    impl_->connections = std::make_unique<HttpListener>(
        limits, [this](const HttpIn& in) { return impl_->Answer(in); }, log,
        settings_.trustedProxy);
}

// Reset before Impl's other members go: otherwise connections, declared first, would be destroyed
// last. This way the listener and its worker pool end while routes and radio, which their handlers
// use, still exist.
HttpServer::~HttpServer() {
    Stop();
    impl_->connections.reset();
}

bool HttpServer::Bind(std::string& error) {
    if (!impl_->connections->Bind(settings_.host, settings_.port, error)) {
        return false;
    }
    // Taken from the acceptor, so a port of 0 in the settings yields the port actually bound;
    // BaseUrl uses it.
    port_ = impl_->connections->Port();
    return true;
}

void HttpServer::Run() {
    // Blocks until Stop; only then are the stream threads waited for and the log flushed.
    impl_->connections->Run();
    impl_->WaitForStreams();
    FlushLog();
}

void HttpServer::Stop() {
    // The stations first: their listeners' threads end with them.
    impl_->radio->Stop();
    impl_->connections->Stop();
}

std::string HttpServer::BaseUrl() const {
    std::string base = settings_.publicUrl.empty()
                           ? "http://" + settings_.host + ":" + std::to_string(port_)
                           : settings_.publicUrl;
    while (!base.empty() && base.back() == '/') {
        base.pop_back();
    }
    return base;
}

std::string HttpServer::StatusPage() const {
    // The page carries the service's chat and board pause flags and the mobile download settings.
    return net::WriteStatusPage(BaseUrl(), service_.ChatPaused(), service_.BoardsPaused(),
                                {settings_.mobileDownload, settings_.mobileStore});
}

}  // namespace falbrin::service
