#include "common/picture_loading.h"

#include <QBuffer>
#include <QImageReader>

#include "common/resource_library.h"

namespace falbrin {

namespace {

// Decodes a picture into picture, which is left as it was when bytes is empty or undecodable.
bool Decode(const std::optional<QByteArray>& bytes, const char* format, QImage& picture) {
    if (!bytes) {
        return false;
    }
    QImage decoded;
    if (!decoded.loadFromData(*bytes, format)) {
        return false;
    }
    picture = std::move(decoded);
    return true;
}

}  // namespace

bool LoadPngResource(const QString& resourceName, const QString& libraryFileName, QImage& picture,
                     const QString& programFolder) {
    return Decode(ReadResource(resourceName, kTypeRawData, libraryFileName, programFolder), "PNG",
                  picture);
}

bool LoadPngResource(const QString& resourceName, const ResourceLibrary& library, QImage& picture) {
    return Decode(library.read(resourceName, kTypeRawData), "PNG", picture);
}

bool LoadJpegResource(const QString& resourceName, const QString& libraryFileName, QImage& picture,
                      const QString& programFolder) {
    return Decode(ReadResource(resourceName, kTypeJpeg, libraryFileName, programFolder), "JPEG",
                  picture);
}

bool LoadGifResource(const QString& resourceName, const QString& libraryFileName, QMovie& animator,
                     const QString& programFolder) {
    const auto bytes = ReadResource(resourceName, kTypeGif, libraryFileName, programFolder);
    if (!bytes) {
        return false;
    }
    // 1. Check that the first frame decodes before touching the animator.
    {
        QBuffer probe;
        probe.setData(*bytes);
        probe.open(QIODevice::ReadOnly);
        QImageReader reader(&probe, "GIF");
        if (reader.read().isNull()) {
            return false;
        }
    }
    // 2. The animator reads from a buffer it owns; the buffer of an earlier load goes with it.
    animator.stop();
    QIODevice* previous = animator.device();
    auto* buffer = new QBuffer(&animator);
    buffer->setData(*bytes);
    buffer->open(QIODevice::ReadOnly);
    animator.setFormat("GIF");
    animator.setDevice(buffer);
    if (previous != nullptr && previous->parent() == &animator) {
        delete previous;
    }
    animator.jumpToFrame(0);
    return true;
}

}  // namespace falbrin
