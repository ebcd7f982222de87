// Requests that never hold the window: the work (a web request, a download) runs on a worker
// thread and its result comes back to the window's thread as a queued event. The reply is dropped
// when the object that asked is gone or when the request was cancelled, so a window that closed
// or gave up never sees it. While a request of a window runs, that window (and no other) shows
// the waiting cursor.
#pragma once

#include <QObject>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace falbrin::net {

/// The caller's handle on one request. Read and changed on the window's thread only.
class RequestTicket {
  public:
    /// True until the reply has come back (or was dropped).
    bool Running() const { return running_; }
    /// The reply, when it comes, is dropped.
    void Cancel() { cancelled_ = true; }
    bool Cancelled() const { return cancelled_; }

  private:
    friend class RequestRelay;
    bool running_ = true;
    bool cancelled_ = false;
};

using Ticket = std::shared_ptr<RequestTicket>;

/// True while the ticket's request runs: a timer asks this before it starts the next request of
/// the same kind.
inline bool StillRunning(const Ticket& ticket) {
    return ticket && ticket->Running();
}

/// Whether the window that asked shows the waiting cursor while the request runs. Background
/// requests (counters, a check on a timer) are quiet.
enum class Waiting { Shown, Quiet };

/// The requests out for which `window` shows the waiting cursor.
int PendingRequests(const QWidget* window);

/// Runs `work` off the window's thread; the function it returns runs on the thread of `context`
/// when the work is done, unless `context` was destroyed or the ticket cancelled meanwhile. The
/// window of `waitingFor` (when it is a widget) shows the waiting cursor until then.
Ticket StartWork(QObject* context, QObject* waitingFor,
                 std::function<std::function<void()>()> work);

/// Waits between the tries of a request, on the worker thread that runs it; never on the
/// window's thread.
void PauseWorker(std::chrono::milliseconds pause);

/// Runs `work()` off the window's thread and hands its result to `done` on the thread of
/// `context` (see StartWork).
template <typename Work, typename Done>
Ticket RunRequest(QObject* context, Work work, Done done, Waiting waiting = Waiting::Shown) {
    using Result = std::invoke_result_t<Work&>;
    return StartWork(
        context, waiting == Waiting::Shown ? context : nullptr,
        [work = std::move(work), done = std::move(done)]() mutable -> std::function<void()> {
            auto result = std::make_shared<Result>(work());
            return [done, result]() mutable { done(std::move(*result)); };
        });
}

}  // namespace falbrin::net
