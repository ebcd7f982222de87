/*
 * Reads pictures by resource name into QImage values of their own. Single PNGs go through
 * LoadPngResource, and bitmaps come as raw bytes from ReadBuiltinResource that QImage decodes. A
 * batch opens the resource library once with ResourceLibrary::Open and loads every name from that
 * one opened library.
 */
#include "widgets/png_resource.h"

#include "common/picture_loading.h"
#include "common/resource_library.h"

namespace falbrin::widgets {

QImage ReadPngResource(const QString& name, const QString& library, const QString& programFolder) {
    QImage picture;
    // The loader's return value is not looked at, so the caller learns of a failed read only from
    // the picture itself.
    LoadPngResource(name, library, picture, programFolder);
    return picture;
}

QImage ReadBitmapResource(const QString& name) {
    QImage picture;
    // An absent resource leaves the picture default-constructed and null. Bytes that QImage cannot
    // decode also give a null image, because a failed loadFromData invalidates it.
    if (const auto bytes = ReadBuiltinResource(name, kTypeBitmap)) {
        picture.loadFromData(*bytes);
    }
    return picture;
}

std::optional<QHash<QString, QImage>> ReadPngResources(const QStringList& names,
                                                       const QString& library,
                                                       const QString& programFolder) {
    const auto opened = ResourceLibrary::Open(library, programFolder);
    if (!opened) {
        return std::nullopt;
    }
    QHash<QString, QImage> pictures;
    for (const QString& name : names) {
        // Only names that load are inserted, so the hash can hold fewer entries than there are
        // names. A name given twice overwrites its own key.
        if (QImage picture; LoadPngResource(name, *opened, picture)) {
            pictures.insert(name, picture);
        }
    }
    return pictures;
}

QPixmap BuiltinPixmap(std::string_view name) {
    // The view need not end in a terminator, so its size is passed explicitly. The defaulted
    // library and folder select the built-in container.
    return QPixmap::fromImage(
        ReadPngResource(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()))));
}

}  // namespace falbrin::widgets
