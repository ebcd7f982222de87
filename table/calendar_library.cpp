#include "table/calendar_library.h"

#include <QDir>
#include <QFileInfo>
#include <QResource>

namespace falbrin::table {

namespace {

// Raw-data resources (PNG pictures, WAVE sounds) are stored under this type.
const QString kRawDataType = QStringLiteral("10");

}  // namespace

std::optional<QHash<QString, QImage>> ReadLibraryPictures(const QString& fileName,
                                                          const QStringList& names,
                                                          const QString& programFolder) {
    const QDir folder(programFolder);
    const QStringList candidates{folder.filePath(fileName),
                                 folder.filePath(QStringLiteral("../") + fileName)};
    // The library is mounted under a root of its own, so that it cannot shadow the program's
    // built-in resources of the same name.
    const QString root = QStringLiteral("/library/") + fileName;
    for (const QString& candidate : candidates) {
        const QString path = QFileInfo(candidate).absoluteFilePath();
        if (!QFileInfo::exists(path) || !QResource::registerResource(path, root)) {
            continue;
        }
        QHash<QString, QImage> pictures;
        for (const QString& name : names) {
            const QImage image(
                QLatin1Char(':') + root + QLatin1Char('/') + kRawDataType + QLatin1Char('/') + name,
                "PNG");
            if (!image.isNull()) {
                pictures.insert(name, image);
            }
        }
        QResource::unregisterResource(path, root);
        return pictures;
    }
    return std::nullopt;
}

}  // namespace falbrin::table
