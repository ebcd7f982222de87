#include "table/png_resource.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QResource>

#include <cstddef>

// The built-in container, linked into the program by the build.
extern const unsigned char* const falbrin_builtin_rcc;
extern const std::size_t falbrin_builtin_rcc_size;

namespace falbrin::table {

namespace {

/// Where the containers are mapped in the resource tree.
const QString kBuiltinRoot = QStringLiteral("/falbrin-builtin");
const QString kLibraryRoot = QStringLiteral("/falbrin-library");
/// The resource type of PNG pictures.
const QString kPngType = QStringLiteral("10");

QImage ReadMapped(const QString& root, const QString& name) {
    return QImage(QLatin1Char(':') + root + QLatin1Char('/') + kPngType + QLatin1Char('/') + name,
                  "PNG");
}

// Opens the library file in the program folder, else in its parent, runs read while it is open
// and closes it again; false when it is in neither place.
template <typename Read>
bool WithLibrary(const QString& library, const QString& programFolder, Read&& read) {
    // 1. The library in the program folder, else in its parent.
    const QDir folder(programFolder);
    for (const QString& path :
         {folder.filePath(library), folder.filePath(QStringLiteral("../") + library)}) {
        const QString file = QDir::cleanPath(path);
        if (!QFileInfo(file).isFile() || !QResource::registerResource(file, kLibraryRoot)) {
            continue;
        }
        // 2. The pictures are read, and the library closed again.
        read();
        QResource::unregisterResource(file, kLibraryRoot);
        return true;
    }
    return false;
}

}  // namespace

QString ProgramFolder() {
    return QCoreApplication::applicationDirPath();
}

QImage ReadPngResource(const QString& name, const QString& library, const QString& programFolder) {
    if (library.isEmpty()) {
        static const bool registered =
            QResource::registerResource(falbrin_builtin_rcc, kBuiltinRoot);
        return registered ? ReadMapped(kBuiltinRoot, name) : QImage();
    }
    QImage picture;
    WithLibrary(library, programFolder, [&] { picture = ReadMapped(kLibraryRoot, name); });
    return picture;
}

std::optional<QHash<QString, QImage>> ReadPngResources(const QStringList& names,
                                                       const QString& library,
                                                       const QString& programFolder) {
    QHash<QString, QImage> pictures;
    const bool opened = WithLibrary(library, programFolder, [&] {
        for (const QString& name : names) {
            if (QImage picture = ReadMapped(kLibraryRoot, name); !picture.isNull()) {
                pictures.insert(name, picture);
            }
        }
    });
    return opened ? std::optional(pictures) : std::nullopt;
}

}  // namespace falbrin::table
