// Reading PNG pictures by resource name into pictures of their own: from the program's built-in
// container, or from a resource library beside the program, one picture or many with one opening
// of the library (common/picture_loading.h).
#pragma once

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <optional>
#include <string_view>

#include "common/program_folder.h"

namespace falbrin::widgets {

using falbrin::ProgramFolder;

/// The PNG picture `name` of the built-in container (empty `library`) or of the library file
/// `library` found in `programFolder` or its parent; a null image when either is missing.
QImage ReadPngResource(const QString& name, const QString& library = {},
                       const QString& programFolder = ProgramFolder());

/// The PNG picture `name` (Latin-1) of the built-in container as a pixmap; null when missing.
QPixmap BuiltinPixmap(std::string_view name);

/// The picture `name` of the built-in container's bitmaps (type BITMAP); a null image when it is
/// missing.
QImage ReadBitmapResource(const QString& name);

/// The PNG pictures `names` of the library file `library` found in `programFolder` or its
/// parent, read with one opening of the library; nothing when the library is in neither place.
/// Names the library lacks are left out.
std::optional<QHash<QString, QImage>> ReadPngResources(
    const QStringList& names, const QString& library,
    const QString& programFolder = ProgramFolder());

}  // namespace falbrin::widgets
