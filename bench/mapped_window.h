// What the start-up figures measure: the time from the start of the process (the kernel's record
// of it, so the dynamic linker's work counts) to the moment the window system has mapped a
// window and asks it to paint (its first expose).
#pragma once

#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <fstream>
#include <string>

namespace falbrin::bench {

/// Milliseconds since the process started.
inline double MsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string field;
    for (int i = 1; i <= 22 && stat >> field; ++i) {
    }
    const double startTicks = std::stod(field);
    std::ifstream uptime("/proc/uptime");
    double upSeconds = 0;
    uptime >> upSeconds;
    return (upSeconds - startTicks / static_cast<double>(sysconf(_SC_CLK_TCK))) * 1000.0;
}

/// Shows `window` and turns the event loop until it is exposed; the milliseconds since the
/// process started at that moment, or a negative number when it never was (within 10 s).
inline double ShowAndWaitMapped(QWidget& window) {
    window.show();
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 10000) {
        QWindow* handle = window.windowHandle();
        if (handle != nullptr && handle->isExposed()) {
            return MsSinceProcessStart();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return -1;
}

}  // namespace falbrin::bench
