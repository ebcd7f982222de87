/*
 * Writes generator output under a root folder as type/name.extension, creating each type folder
 * when it is needed. Every save passes its result through count(), so RunGenerator can turn the
 * number of failures into the exit code. Cursors go through savePng with their data in PNG text
 * keys, and animated cursors are first joined into one strip.
 */
#include "resources/generators/artlib/resource_folder.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>

namespace falbrin::art {

QString ResourceFolder::pathFor(const QString& type, const QString& name,
                                const QString& extension) {
    const QString folder = root_ + QLatin1Char('/') + type;
    // mkpath creates any missing parents. Its result is not checked, so a folder that cannot be
    // made shows up later as a failed write.
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name + QLatin1Char('.') + extension;
}

// Returning the input lets each save end with return count(ok).
bool ResourceFolder::count(bool ok) {
    if (!ok) {
        ++failures_;
    }
    return ok;
}

bool ResourceFolder::savePng(const QString& type, const QString& name, const QImage& picture) {
    // A null picture fails without writing anything. savePng is the only save that prints a
    // message.
    const bool ok = !picture.isNull() && picture.save(pathFor(type, name, QStringLiteral("png")));
    if (!ok) {
        std::fprintf(stderr, "cannot write %s/%s\n", qPrintable(type), qPrintable(name));
    }
    return count(ok);
}

bool ResourceFolder::saveJpeg(const QString& name, const QImage& picture, int quality) {
    // The picture is converted to an opaque 32-bit format before being written as JPEG.
    const bool ok = picture.convertToFormat(QImage::Format_RGB32)
                        .save(pathFor(kTypeJpeg, name, QStringLiteral("jpg")), "JPEG", quality);
    return count(ok);
}

bool ResourceFolder::saveRaw(const QString& name, const QString& extension,
                             const QByteArray& bytes) {
    return saveBytes(kTypeRaw, name, extension, bytes);
}

bool ResourceFolder::saveGif(const QString& name, const QByteArray& bytes) {
    // Empty bytes count as a failure, and no file is created.
    if (bytes.isEmpty()) {
        return count(false);
    }
    return saveBytes(kTypeGif, name, QStringLiteral("gif"), bytes);
}

bool ResourceFolder::saveBytes(const QString& type, const QString& name, const QString& extension,
                               const QByteArray& bytes) {
    QFile file(pathFor(type, name, extension));
    // The write counts as successful only if every byte was written.
    const bool ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    return count(ok);
}

bool ResourceFolder::saveCursor(const QString& name, QImage picture, QPoint hotSpot) {
    // The hot spot is stored as text, so (4, 2) becomes "4,2".
    picture.setText(kHotSpotKey, QStringLiteral("%1,%2").arg(hotSpot.x()).arg(hotSpot.y()));
    return savePng(kTypeCursor, name, picture);
}

bool ResourceFolder::saveAnimatedCursor(const QString& name, const std::vector<QImage>& frames,
                                        QPoint hotSpot, int delayMs) {
    if (frames.empty()) {
        return count(false);
    }
    QImage strip = JoinFrames(frames);
    // The frame count lets the program split the strip again into frames of equal width.
    strip.setText(kFramesKey, QString::number(frames.size()));
    strip.setText(kDelayKey, QString::number(delayMs));
    return saveCursor(name, strip, hotSpot);
}

QImage JoinFrames(const std::vector<QImage>& frames) {
    if (frames.empty()) {
        return {};
    }
    // The first frame sets the size of every cell: three 32 x 32 frames give a 96 x 32 strip.
    const QSize frame = frames.front().size();
    QImage strip(frame.width() * static_cast<int>(frames.size()), frame.height(),
                 QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        painter.drawImage(static_cast<int>(i) * frame.width(), 0, frames[i]);
    }
    return strip;
}

int RunGenerator(int argc, char** argv,
                 const std::function<void(ResourceFolder&, const QStringList& inputs)>& make) {
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // The arguments are the program name, any inputs and the output folder. Fewer than two leaves
    // no folder, and exit code 2 keeps this apart from write failures, which return 1.
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: %s [INPUT...] OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    ResourceFolder folder(args.back());
    // mid() takes everything between the program name and the folder; with only a folder given,
    // the input list is empty.
    make(folder, args.mid(1, args.size() - 2));
    return folder.failures() == 0 ? 0 : 1;
}

}  // namespace falbrin::art
