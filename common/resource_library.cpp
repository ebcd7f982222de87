#include "common/resource_library.h"

#include <QDir>
#include <QFile>
#include <QResource>
#include <algorithm>

extern const unsigned char* const falbrin_builtin_rcc;

namespace falbrin {

namespace {

constexpr QLatin1String kLibraryRootPrefix("/library");
constexpr QLatin1String kParentFolder("..");

// Reads root/type/name. Resource names are matched without regard to case when no exact match
// exists, as names of resources in libraries have always been.
std::optional<QByteArray> ReadFromRoot(const QString& root, const QString& name,
                                       QLatin1String type) {
    const QString folder = QLatin1Char(':') + root + QLatin1Char('/') + type;
    QString path = folder + QLatin1Char('/') + name;
    if (!QFile::exists(path)) {
        const QStringList entries = QDir(folder).entryList(QDir::Files);
        const auto it = std::find_if(entries.begin(), entries.end(), [&](const QString& e) {
            return e.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (it == entries.end()) {
            return std::nullopt;
        }
        path = folder + QLatin1Char('/') + *it;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

}  // namespace

bool RegisterBuiltinResources() {
    static const bool registered = QResource::registerResource(falbrin_builtin_rcc, kBuiltinRoot);
    return registered;
}

std::optional<QByteArray> ReadBuiltinResource(const QString& name, QLatin1String type) {
    if (!RegisterBuiltinResources()) {
        return std::nullopt;
    }
    return ReadFromRoot(kBuiltinRoot, name, type);
}

std::unique_ptr<ResourceLibrary> ResourceLibrary::Open(const QString& fileName,
                                                       const QString& programFolder) {
    // Each open library gets a root of its own, so two open libraries never shadow each other.
    static int opened = 0;
    const QString root = kLibraryRootPrefix + QString::number(++opened);
    // 1. The program folder; 2. its parent ("..\" before the name); 3. and 4. the same for the
    // delivered folder, which differs from the program folder in an installed copy.
    const QDir folder(programFolder);
    const QDir delivered(DeliveredFolder());
    const QString candidates[] = {
        folder.filePath(fileName),
        folder.filePath(kParentFolder + QLatin1Char('/') + fileName),
        delivered.filePath(fileName),
        delivered.filePath(kParentFolder + QLatin1Char('/') + fileName),
    };
    for (const QString& candidate : candidates) {
        const QString path = QDir::cleanPath(candidate);
        if (QFile::exists(path) && QResource::registerResource(path, root)) {
            return std::unique_ptr<ResourceLibrary>(new ResourceLibrary(path, root));
        }
    }
    return nullptr;
}

ResourceLibrary::~ResourceLibrary() {
    QResource::unregisterResource(path_, root_);
}

std::optional<QByteArray> ResourceLibrary::read(const QString& name, QLatin1String type) const {
    return ReadFromRoot(root_, name, type);
}

std::optional<QByteArray> ReadResource(const QString& name, QLatin1String type,
                                       const QString& libraryFileName,
                                       const QString& programFolder) {
    if (libraryFileName.isEmpty()) {
        return ReadBuiltinResource(name, type);
    }
    const auto library = ResourceLibrary::Open(libraryFileName, programFolder);
    if (!library) {
        return std::nullopt;
    }
    return library->read(name, type);
}

}  // namespace falbrin
