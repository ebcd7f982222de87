// The folder into which a resource generator writes the resources of one type: the output folder
// given as the generator's last argument, followed by the type ("10" for PNG pictures and WAVE
// sounds, "GIF", "JPEG", "CURSOR").
#pragma once

#include <QDir>
#include <QString>

/// The type's folder under the last argument, created; empty without an argument or on failure.
inline QString TypeFolder(int argc, char** argv, const QString& type) {
    if (argc < 2) {
        return {};
    }
    const QString folder = QString::fromLocal8Bit(argv[argc - 1]) + QLatin1Char('/') + type;
    return QDir().mkpath(folder) ? folder : QString();
}
