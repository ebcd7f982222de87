#include "service/http_server.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

#include "service/caller_address.h"
#include "wire/web_reply.h"
#include "wire/web_request.h"
#include "wire/web_status.h"

namespace falbrin::service {

namespace {

constexpr const char* kReplyType = "text/plain; charset=windows-1251";
constexpr std::time_t kReadTimeoutSeconds = 5;
constexpr std::time_t kWriteTimeoutSeconds = 5;
constexpr std::size_t kKeepAliveRequests = 1000;
// A worker serves one connection at a time, so an idle kept-alive connection is let go soon.
constexpr std::time_t kKeepAliveSeconds = 2;

// What the log line of the request on this thread says; set by the handlers.
thread_local std::chrono::steady_clock::time_point requestStart;
thread_local std::string_view requestOperation;

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace

class HttpServer::Impl {
  public:
    httplib::Server server;
    std::mutex logMutex;
    std::unique_ptr<RadioStations> radio;
};

HttpServer::HttpServer(WebService& service, const Pages& pages, HttpSettings settings)
    : impl_(std::make_unique<Impl>()),
      service_(service),
      pages_(pages),
      settings_(std::move(settings)) {
    httplib::Server& s = impl_->server;
    const unsigned threads = settings_.threads;
    s.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    s.set_payload_max_length(net::kMaxWebRequestBytes);
    s.set_read_timeout(kReadTimeoutSeconds, 0);
    s.set_write_timeout(kWriteTimeoutSeconds, 0);
    s.set_keep_alive_max_count(kKeepAliveRequests);
    s.set_keep_alive_timeout(kKeepAliveSeconds);
    s.set_tcp_nodelay(true);

    s.set_pre_routing_handler([](const httplib::Request& req, httplib::Response& res) {
        requestStart = std::chrono::steady_clock::now();
        requestOperation = {};
        // Two lengths would let a proxy in front of us and this server cut the body in two
        // different places: refused, and the connection ends.
        if (req.get_header_value_count("Content-Length") > 1) {
            res.status = 400;
            res.set_header("Connection", "close");
            res.set_content(std::string(net::kReplyNo), kReplyType);
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });

    for (auto route : {net::WebRoute::Account, net::WebRoute::Board, net::WebRoute::Tournament,
                       net::WebRoute::Usage, net::WebRoute::Stat}) {
        s.Post("/" + std::string(net::RouteName(route)),
               [this, route](const httplib::Request& req, httplib::Response& res) {
                   const WebReplyOut out = service_.Handle(
                       route, req.body,
                       CallerAddress(req.remote_addr, req.get_header_value("X-Forwarded-For"),
                                     settings_.trustedProxy));
                   requestOperation = out.operation;
                   res.status = out.status;
                   res.set_content(out.body, kReplyType);
               });
    }
    s.Get("/status", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(StatusPage(), "text/plain; charset=utf-8");
    });
    s.Get("/get_ip.php", [this](const httplib::Request& req, httplib::Response& res) {
        res.set_content(CallerAddress(req.remote_addr, req.get_header_value("X-Forwarded-For"),
                                      settings_.trustedProxy),
                        "text/plain");
    });

    s.Get("/news", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(pages_.NewsPage(), "text/html; charset=utf-8");
    });
    s.Get("/playlist", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(pages_.Playlist(), "text/plain; charset=utf-8");
    });
    auto serve = [](httplib::Response& res, const std::optional<std::string>& content,
                    const char* type) {
        if (content) {
            res.set_content(*content, type);
        } else {
            res.status = 404;
        }
    };
    s.Get("/radio/ZibRadio.ser", [this, serve](const httplib::Request&, httplib::Response& res) {
        serve(res, pages_.RadioList(BaseUrl()), "text/plain");
    });
    // Each listener holds a worker for as long as it listens: the stations together take at
    // most half of the workers, so that the other routes are always served.
    RadioOptions radio = settings_.radio;
    radio.maxListeners = std::clamp<std::size_t>(settings_.threads / 4, 1, radio.maxListeners);
    impl_->radio = std::make_unique<RadioStations>(pages_.RadioPieces(), radio);
    // A station's endless stream: no length, the connection ends when the listener leaves, falls
    // too far behind or the service stops.
    s.Get(R"(/radio/stream/(\d{1,3}))",
          [this](const httplib::Request& req, httplib::Response& res) {
              RadioStation* station = impl_->radio->Station(std::stoi(req.matches[1]));
              if (station == nullptr) {
                  res.status = 404;
                  return;
              }
              auto listener = station->Join();
              if (!listener) {
                  res.status = 503;  // as many listeners as the station takes
                  return;
              }
              res.set_header("Cache-Control", "no-cache");
              res.set_header("icy-name", "Falbrin Radio " + std::string(req.matches[1]));
              res.set_content_provider(
                  "audio/mpeg",
                  [listener](std::size_t, httplib::DataSink& sink) {
                      std::string chunk;
                      if (!listener->Next(chunk, std::chrono::seconds(1))) {
                          sink.done();
                          return false;
                      }
                      return chunk.empty() || sink.write(chunk.data(), chunk.size());
                  },
                  [station, listener](bool) { station->Leave(listener); });
          });
    s.Get("/adv", [this, serve](const httplib::Request&, httplib::Response& res) {
        serve(res, pages_.Advertising(BaseUrl()), "text/plain");
    });
    s.Get(R"(/music/([^/]+))", [this, serve](const httplib::Request& req, httplib::Response& res) {
        // The player asks for the playlist's whole line, "Artist~File.mp3": the file is the part
        // after the artist.
        std::string name = req.matches[1];
        if (const auto tilde = name.find('~'); tilde != std::string::npos) {
            name.erase(0, tilde + 1);
        }
        serve(res, pages_.File("music", name, ".mp3"), "audio/mpeg");
    });
    s.Get(R"(/pictures/([^/]+))",
          [this, serve](const httplib::Request& req, httplib::Response& res) {
              serve(res, pages_.File("pictures", req.matches[1], ".jpg"), "image/jpeg");
          });
    // The mobile edition's packages the operator lays into download/ (named on the status page).
    s.Get(R"(/download/([^/]+))",
          [this, serve](const httplib::Request& req, httplib::Response& res) {
              serve(res, pages_.File("download", req.matches[1], ".apk"),
                    "application/vnd.android.package-archive");
          });

    // Unknown routes, bodies over the limit, methods not served: the failure reply.
    s.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(net::kReplyNo), kReplyType);
    });
    s.set_exception_handler(
        [](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
            res.status = 503;
            res.set_content(std::string(net::kReplyNo), kReplyType);
        });
    s.set_logger([this](const httplib::Request& req, const httplib::Response& res) {
        const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                                  requestStart)
                            .count();
        char timing[32];
        std::snprintf(timing, sizeof timing, "%.1fms", ms);
        // The path alone: query strings and bodies may hold passwords.
        std::string line = Timestamp() + " " + req.method + " " + req.path + " " +
                           (requestOperation.empty() ? "-" : std::string(requestOperation)) + " " +
                           std::to_string(res.status) + " " + timing + " " + req.remote_addr;
        for (char& c : line) {
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                c = '?';
            }
        }
        if (settings_.log) {
            settings_.log(line);
        } else {
            std::lock_guard lock(impl_->logMutex);
            std::fprintf(stderr, "%s\n", line.c_str());
        }
    });
}

HttpServer::~HttpServer() = default;

bool HttpServer::Bind(std::string& error) {
    if (settings_.port == 0) {
        port_ = impl_->server.bind_to_any_port(settings_.host);
        if (port_ <= 0) {
            error = "cannot listen on " + settings_.host;
            return false;
        }
    } else if (impl_->server.bind_to_port(settings_.host, settings_.port)) {
        port_ = settings_.port;
    } else {
        error = "cannot listen on " + settings_.host + ":" + std::to_string(settings_.port);
        return false;
    }
    return true;
}

void HttpServer::Run() {
    impl_->server.listen_after_bind();
}

void HttpServer::Stop() {
    // The stations first: their listeners hold workers that the server waits for.
    impl_->radio->Stop();
    impl_->server.stop();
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
    return net::WriteStatusPage(BaseUrl(), service_.ChatPaused(), service_.BoardsPaused(),
                                {settings_.mobileDownload, settings_.mobileStore});
}

}  // namespace falbrin::service
