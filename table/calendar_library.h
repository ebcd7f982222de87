// Reading the calendar pictures from their resource library: a Qt binary resource file looked
// for under its file name in the program folder and, failing that, in its parent, opened for
// one reading, read by resource name (PNG pictures in the raw-data type "10") and closed again.
#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>

namespace falbrin::table {

/// The named PNG pictures (type "10") of the library fileName, from programFolder or its
/// parent; nothing when the library is in neither place. Names the library lacks are left out.
std::optional<QHash<QString, QImage>> ReadLibraryPictures(const QString& fileName,
                                                          const QStringList& names,
                                                          const QString& programFolder);

}  // namespace falbrin::table
