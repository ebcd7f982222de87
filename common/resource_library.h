// Resource access. Pictures, sounds and cursors are read by resource name and type, either from
// the program's own built-in container or from a resource library: a file beside the program that
// is opened by file name for one loading task and closed again. Both are Qt binary resource files
// laid out as /<type>/<name> (see cmake/FalbrinResources.cmake).
#pragma once

#include <QByteArray>
#include <QLatin1String>
#include <QString>
#include <memory>
#include <optional>

#include "common/program_folder.h"

namespace falbrin {

/// Resource types: raw data (PNG pictures, WAVE sounds, MIDI), GIF and JPEG pictures, cursors,
/// bitmaps.
inline constexpr QLatin1String kTypeRawData("10");
inline constexpr QLatin1String kTypeGif("GIF");
inline constexpr QLatin1String kTypeJpeg("JPEG");
inline constexpr QLatin1String kTypeCursor("CURSOR");
inline constexpr QLatin1String kTypeBitmap("BITMAP");

/// Where the built-in container appears in Qt's resource tree (":/builtin/<type>/<name>").
inline constexpr QLatin1String kBuiltinRoot("/builtin");

/// Makes the built-in container readable; safe to call more than once. False when Qt refuses it.
bool RegisterBuiltinResources();

/// The bytes of a built-in resource (the container is registered on first use).
std::optional<QByteArray> ReadBuiltinResource(const QString& name, QLatin1String type);

/// A resource library opened for one loading task; closing it (destruction) unregisters it.
class ResourceLibrary {
  public:
    /// Opens fileName in programFolder or, when that fails, in its parent folder, then in the
    /// delivered folder and its parent (an installed copy); nothing when none opens.
    static std::unique_ptr<ResourceLibrary> Open(const QString& fileName,
                                                 const QString& programFolder = ProgramFolder());
    ~ResourceLibrary();
    ResourceLibrary(const ResourceLibrary&) = delete;
    ResourceLibrary& operator=(const ResourceLibrary&) = delete;

    /// The bytes of a resource of this library.
    std::optional<QByteArray> read(const QString& name, QLatin1String type) const;
    /// The file that was opened.
    const QString& path() const { return path_; }

  private:
    ResourceLibrary(QString path, QString root) : path_(std::move(path)), root_(std::move(root)) {}
    QString path_;
    QString root_;
};

/// One resource: from the built-in container when libraryFileName is empty, else from that
/// library, which is opened (program folder, then its parent) and closed again.
std::optional<QByteArray> ReadResource(const QString& name, QLatin1String type,
                                       const QString& libraryFileName,
                                       const QString& programFolder = ProgramFolder());

}  // namespace falbrin
