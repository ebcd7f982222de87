// Pictures of the graphics library for the window looks: a title picture drawn onto a canvas
// (DrawGraphPicture), and the purple set of a window loaded once when the window is created.
// A library that cannot be opened switches the purple look off and the grey look to the one that
// needs only the program's own pictures; DrawGraphPicture also tells the user which file is
// missing.
#pragma once

#include <QImage>
#include <QPainter>
#include <QString>
#include <optional>

#include "common/settings.h"
#include "widgets/design_host.h"
#include "widgets/window_designs.h"

namespace falbrin::widgets {

/// The purple look's pictures of one window.
struct PurplePictures {
    QImage background;  ///< the JPEG behind the whole window
    QImage overlay;     ///< the title overlay (null when the window or the library has none)
    QImage iconStrip;   ///< 48-pixel frames side by side (null when none)
};

/// Switches the purple look off and the grey look to the fallback design.
void FallBackToOwnDesign(Settings& settings);

/// The missing-file message: "Can`t find the file", a blank and the file name.
QString MissingFileMessage(const QString& fileName);

/// Draws the PNG picture `name` of the graphics library at (x, y). False when the library cannot
/// be opened: then the settings fall back (FallBackToOwnDesign) and the missing-file message is
/// shown through the host. A picture the library lacks draws nothing and still returns true.
bool DrawGraphPicture(DesignHost& host, const QString& name, QPainter& canvas, int x, int y);

/// The purple pictures of a row in the language of `suffix`; nothing when the library or the
/// background cannot be read, or when the row has no purple background.
std::optional<PurplePictures> LoadPurplePictures(const WindowDesignRow& row, const QString& suffix,
                                                 const QString& programFolder);

}  // namespace falbrin::widgets
