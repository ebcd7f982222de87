// The HTTP face of the service (cpp-httplib): the POST routes of the operations, the status page
// the caller's address and the pages, with limits on bodies and time, a failure reply for anything
// malformed and one log line per request (never a body, so never a password).
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "service/pages.h"
#include "service/radio_station.h"
#include "service/web_service.h"

namespace falbrin::service {

struct HttpSettings {
    std::string host = "127.0.0.1";
    int port = 25680;            // 0: any free port
    std::string publicUrl;       // how clients reach us; empty: http://host:port
    std::string mobileDownload;  // the mobile edition's file and store page, for the status page
    std::string mobileStore;
    unsigned threads = 16;
    std::chrono::seconds requestTimeout{10};  // a whole request, and the writing of its reply
    std::string trustedProxy;                 // its X-Forwarded-For names the caller; empty: none
    std::function<void(const std::string&)> log;  // one line without its end; empty: standard error
    RadioOptions radio;                           // the stations of /radio/stream/N
};

class HttpServer {
  public:
    HttpServer(WebService& service, const Pages& pages, HttpSettings settings);
    ~HttpServer();

    /// Binds the listening socket; false with a reason when the address cannot be had.
    bool Bind(std::string& error);
    /// The port bound (after Bind).
    int Port() const { return port_; }
    /// Serves until Stop; returns when the last request has been answered.
    void Run();
    void Stop();

    /// The status page: the addresses of the boards, statistics and accounts, and the pauses.
    std::string StatusPage() const;
    /// The address clients reach the service at, without a trailing "/".
    std::string BaseUrl() const;

  private:
    class Impl;
    std::unique_ptr<Impl> impl_;
    WebService& service_;
    const Pages& pages_;
    HttpSettings settings_;
    int port_ = 0;
};

}  // namespace falbrin::service
