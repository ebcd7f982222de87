/*
 * Reads pictures from the graphics library. DrawGraphPicture opens the library on every call and
 * paints one PNG onto a canvas. LoadPurplePictures opens it once and fills the background, overlay
 * and icon strip of a row. When the library cannot be opened, DrawGraphPicture rewrites the
 * settings to the fallback design and shows the missing-file notice, while LoadPurplePictures only
 * returns nothing and leaves the settings alone.
 */
#include "widgets/graph_picture.h"

#include "common/library_files.h"
#include "common/picture_loading.h"
#include "common/qt_text.h"
#include "common/resource_library.h"

namespace falbrin::widgets {

namespace {

QString GraphicsLibrary() {
    return QString::fromLatin1(kGraphicsLibrary.data(),
                               static_cast<qsizetype>(kGraphicsLibrary.size()));
}

// Converted as Latin-1 with an explicit length, so the view need not end in a null character.
QString Latin(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void FallBackToOwnDesign(Settings& settings) {
    settings.auxDesignPurple = false;
    settings.auxDesign = kFallbackDesign;
}

QString MissingFileMessage(const QString& fileName) {
    return qText("Can`t find the file") + QLatin1Char(' ') + fileName;
}

bool DrawGraphPicture(DesignHost& host, const QString& name, QPainter& canvas, int x, int y) {
    const auto library = ResourceLibrary::Open(GraphicsLibrary(), host.programFolder());
    if (!library) {
        FallBackToOwnDesign(host.settings());
        host.showNotice(MissingFileMessage(GraphicsLibrary()));
        return false;
    }
    QImage picture;
    // A picture the library lacks or cannot decode draws nothing but still counts as success; only
    // an unopened library returns false.
    if (LoadPngResource(name, *library, picture)) {
        canvas.drawImage(x, y, picture);
    }
    return true;
}

std::optional<PurplePictures> LoadPurplePictures(const WindowDesignRow& row, const QString& suffix,
                                                 const QString& programFolder) {
    if (row.purple.background.empty()) {
        return std::nullopt;
    }
    const auto library = ResourceLibrary::Open(GraphicsLibrary(), programFolder);
    if (!library) {
        return std::nullopt;
    }
    PurplePictures pictures;
    const auto jpeg = library->read(Latin(row.purple.background), kTypeJpeg);
    // Without a readable JPEG background the whole set is dropped, whatever the overlay and strip
    // would have been.
    if (!jpeg || !pictures.background.loadFromData(*jpeg, "JPEG")) {
        return std::nullopt;
    }
    const std::string overlay = OverlayName(row, suffix.toStdString());
    // The overlay and strip loads have their results ignored, so the set is returned whether or
    // not they loaded.
    if (!overlay.empty()) {
        LoadPngResource(QString::fromStdString(overlay), *library, pictures.overlay);
    }
    if (!row.purple.iconStrip.empty()) {
        LoadPngResource(Latin(row.purple.iconStrip), *library, pictures.iconStrip);
    }
    return pictures;
}

}  // namespace falbrin::widgets
