#include "client/async_request.h"

#include <QCoreApplication>
#include <QCursor>
#include <QPointer>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>
#include <QVariant>
#include <QWidget>
#include <thread>

#include "common/waiting_window.h"

namespace falbrin::net {

namespace {

/// A silent service holds a worker for a whole time-out; enough workers that requests of other
/// kinds do not queue behind it.
constexpr int kWorkers = 16;
const char* const kPendingProperty = kPendingRequestsProperty;
const char* const kCursorProperty = "falbrinCursorBeforeRequests";

/// The workers of every request: a pool that belongs to the application, so that it is waited
/// for when the application ends, after the windows have gone.
QThreadPool& Workers() {
    static QPointer<QThreadPool> pool;
    if (!pool) {
        pool = new QThreadPool(QCoreApplication::instance());
        pool->setMaxThreadCount(kWorkers);
    }
    return *pool;
}

/// The waiting cursor of the window that asked, counted over its requests that run.
void CountWaiting(QWidget* window, int change) {
    if (!window) {
        return;
    }
    const int pending = window->property(kPendingProperty).toInt() + change;
    window->setProperty(kPendingProperty, pending);
    if (window->property(kShowsOwnWaitingProperty).toBool()) {
        return;
    }
    if (pending == 1 && change > 0) {
        // A window with a cursor of its own gets it back when its last request is in.
        window->setProperty(kCursorProperty, window->testAttribute(Qt::WA_SetCursor)
                                                 ? QVariant::fromValue(window->cursor())
                                                 : QVariant());
        window->setCursor(Qt::WaitCursor);
    } else if (pending == 0) {
        const QVariant before = window->property(kCursorProperty);
        if (before.isValid()) {
            window->setCursor(before.value<QCursor>());
        } else {
            window->unsetCursor();
        }
    }
}

}  // namespace

int PendingRequests(const QWidget* window) {
    return window ? window->window()->property(kPendingProperty).toInt() : 0;
}

/// Carries a finished request's reply back to the window's thread.
class RequestRelay {
  public:
    static void Deliver(const Ticket& ticket, const QPointer<QObject>& context,
                        const QPointer<QWidget>& window, const std::function<void()>& reply) {
        ticket->running_ = false;
        CountWaiting(window, -1);
        if (context && !ticket->cancelled_ && reply) {
            reply();
        }
    }
};

void PauseWorker(std::chrono::milliseconds pause) {
    Q_ASSERT(QThread::currentThread() != QCoreApplication::instance()->thread());
    std::this_thread::sleep_for(pause);
}

Ticket StartWork(QObject* context, QObject* waitingFor,
                 std::function<std::function<void()>()> work) {
    auto ticket = std::make_shared<RequestTicket>();
    QPointer<QObject> guard(context);
    QPointer<QWidget> window;
    if (auto* widget = qobject_cast<QWidget*>(waitingFor)) {
        window = widget->window();
        CountWaiting(window, 1);
    }
    QThreadPool& pool = Workers();
    // The relay lives on the window's thread: the reply is posted to it, and checked there.
    QObject* relay = &pool;
    pool.start(QRunnable::create([relay, ticket, guard, window, work = std::move(work)] {
        std::function<void()> reply = work();
        QMetaObject::invokeMethod(
            relay,
            [ticket, guard, window, reply = std::move(reply)] {
                RequestRelay::Deliver(ticket, guard, window, reply);
            },
            Qt::QueuedConnection);
    }));
    return ticket;
}

}  // namespace falbrin::net
