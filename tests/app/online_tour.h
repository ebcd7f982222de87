// What the online windows' screenshot tours share: their command line (PROGRAM_FOLDER
// OUTPUT_FOLDER SERVICE_URL, the service given to the windows through FALBRIN_SERVICE, the
// program's pictures and fonts registered) and a wait that keeps the windows painting.
#pragma once

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "common/fonts.h"
#include "common/resource_library.h"

namespace falbrin::test {

struct OnlineTour {
    QString programFolder;  // with a trailing '/'
    QString out;
    std::string base;  // the service's address
};

/// Reads the command line and prepares the run; nothing (after the usage line) when it is short.
inline std::optional<OnlineTour> StartOnlineTour(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER OUTPUT_FOLDER SERVICE_URL\n", argv[0]);
        return std::nullopt;
    }
    OnlineTour tour{QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + '/',
                    QString::fromLocal8Bit(argv[2]), argv[3]};
    QDir().mkpath(tour.out);
    qputenv("FALBRIN_SERVICE", QByteArray::fromStdString(tour.base));
    RegisterBuiltinResources();
    RegisterBundledFonts(tour.programFolder + kFontFolder);
    return tour;
}

/// Lets the windows run until done or ms have passed.
inline void Wait(const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

}  // namespace falbrin::test
