#include "common/picture_loading.h"

#include <QBuffer>
#include <QImageReader>

#include "common/resource_library.h"

namespace falbrin {

namespace {

bool LoadImage(const QString& name, QLatin1String type, const char* format, const QString& library,
               QImage& picture, const QString& folder) {
    const auto bytes = ReadResource(name, type, library, folder);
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
    return LoadImage(resourceName, kTypeRawData, "PNG", libraryFileName, picture, programFolder);
}

bool LoadJpegResource(const QString& resourceName, const QString& libraryFileName, QImage& picture,
                      const QString& programFolder) {
    return LoadImage(resourceName, kTypeJpeg, "JPEG", libraryFileName, picture, programFolder);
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
