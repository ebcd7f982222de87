/*
 * Runs the work on a new QThread while a local event loop without user input keeps the windows
 * painting under a wait cursor, then restores the cursor.
 */
#include "client/wait_for_work.h"

#include <QApplication>
#include <QEventLoop>
#include <QThread>
#include <memory>

namespace falbrin::net {

void WaitForWork(const std::function<void()>& work) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QEventLoop loop;
    std::unique_ptr<QThread> thread(QThread::create(work));
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Joins the thread before the unique_ptr deletes it.
    thread->wait();
    QApplication::restoreOverrideCursor();
}

}  // namespace falbrin::net
