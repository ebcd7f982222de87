/*
 * Loads the table's background picture and paints the slice of it that lies behind a control.
 * LoadBackground tries the purple design's picture first and, if its library is missing, reports
 * it, resets the design settings and goes on to the chosen picture. A failed chosen picture is
 * reported the same way, and the built-in felt is loaded in its place. SetPicture stores the
 * result as 32-bit RGB, stretched to the client size except at the smallest window size.
 * DrawBehind then lays that client-sized picture under a control's canvas.
 */
#include "table/table_background.h"

#include <QPainter>

#include "common/picture_loading.h"
#include "common/scale_png.h"
#include "table/picture_libraries.h"
#include "table/picture_names.h"

namespace falbrin::table {

namespace {

QString Name(const std::string& name) {
    return QString::fromStdString(name);
}

// A picture stretched to a size with ScalePng (bilinear).
QImage Stretched(const QImage& picture, QSize size) {
    // Converting first means ScalePng always works on 32-bit RGB pixels, and a picture already at
    // the right size still comes back in that format. A null picture stays null and is not scaled.
    QImage stretched = picture.convertToFormat(QImage::Format_RGB32);
    if (!stretched.isNull() && stretched.size() != size) {
        ScalePng(stretched, size.width(), size.height());
    }
    return stretched;
}

// Takes the view's bytes with an explicit length, so the view needs no terminating zero.
QString File(std::string_view library) {
    return QString::fromLatin1(library.data(), static_cast<int>(library.size()));
}

}  // namespace

bool TableBackground::LoadBackground(bool designOne, BackgroundChoice& choice,
                                     const Scaling& scaling, const MissingLibraryReport& report,
                                     const QString& programFolder) {
    const QSize client(scaling.clientWidth, scaling.clientHeight);
    // 1. The purple design's picture, from the graphics library, stretched to the client.
    if (designOne) {
        const std::string_view library = BackgroundLibrary(BackgroundSource::GraphicsLibrary);
        QImage picture;
        if (LoadJpegResource(Name(std::string(kDesignOneBackgroundName)), File(library), picture,
                             programFolder)) {
            picture_ = Stretched(picture, client);
            return true;
        }
        // The design settings are reset so the chosen picture is loaded next. The result then
        // depends only on step 2.
        report(MissingFileLine(library));
        choice.menuDesign = 0;
        choice.tableDesign = 0;
        choice.auxDesignPurple = false;
    }
    // 2. No background, the built-in felt, or a picture of the background library.
    const BackgroundSource source =
        BackgroundSourceFor(false, choice.background, choice.backgroundColour);
    if (source == BackgroundSource::None) {
        picture_ = QImage();
        return true;
    }
    bool found = true;
    QImage picture;
    const std::string_view library = BackgroundLibrary(source);
    if (!LoadJpegResource(
            Name(BackgroundName(choice.background, choice.backgroundColour, scaling.windowSize)),
            File(library), picture, programFolder)) {
        // A failure from an empty library name is neither reported nor counted against the result.
        if (!library.empty()) {
            report(MissingFileLine(library));
            found = false;
        }
        choice.background = kBuiltinBackground;
        choice.backgroundColour = kBuiltinBackgroundColour;
        // The fallback load's result is not checked. If it fails, picture stays null and
        // DrawBehind shows only the window colour.
        LoadJpegResource(
            Name(BackgroundName(choice.background, choice.backgroundColour, scaling.windowSize)),
            QString(), picture, programFolder);
    }
    // 3. Stretched to the client size, except in the smallest window.
    SetPicture(picture, scaling);
    return found;
}

void TableBackground::SetPicture(const QImage& picture, const Scaling& scaling) {
    picture_ = scaling.windowSize == kSmallestWindowSize
                   ? picture.convertToFormat(QImage::Format_RGB32)
                   : Stretched(picture, QSize(scaling.clientWidth, scaling.clientHeight));
}

void TableBackground::DrawBehind(QImage& canvas, QPoint controlTopLeft,
                                 const QColor& windowColour) const {
    QPainter painter(&canvas);
    // The window colour goes down first, so it shows wherever the picture is null or smaller than
    // the canvas.
    painter.fillRect(canvas.rect(), windowColour);
    if (!picture_.isNull()) {
        // The negative offset brings the control's client corner to the canvas origin: a control
        // at (170, 15) draws the picture at (-170, -15).
        painter.drawImage(-controlTopLeft, picture_);
    }
}

}  // namespace falbrin::table
