// Requests whose answer needs no waiting (no disk sync, no other server, no slow password hash,
// no free database connection to wait for) are answered on the connection's own thread, which
// saves two thread switches a request. The code that would wait calls MayWait(): on a thread
// inside a NoWaiting scope it throws WouldWait, and the request is handed to a worker and
// answered there from the start. Everything before the first wait only reads, so running it
// twice changes nothing.
#pragma once

namespace falbrin::service {

/// Thrown where a thread that must not wait would wait. Not a std::exception, so that the
/// handlers' own failure paths (which catch those) let it through.
struct WouldWait {};

/// While one lives, the thread must not wait.
class NoWaiting {
  public:
    NoWaiting();
    ~NoWaiting();
    NoWaiting(const NoWaiting&) = delete;
    NoWaiting& operator=(const NoWaiting&) = delete;
    /// Whether the calling thread must not wait.
    static bool Active();

  private:
    bool outer_;
};

/// Throws WouldWait when the calling thread must not wait.
void MayWait();

}  // namespace falbrin::service
