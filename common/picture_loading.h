// Loading pictures by resource name, from the program's own resources or from a resource library
// beside it: PNG pictures (raw-data type), GIF animations (type "GIF") and JPEG pictures (type
// "JPEG"). A picture that cannot be loaded leaves the caller's picture as it was, so that what
// the caller drew before stays.
#pragma once

#include <QImage>
#include <QMovie>
#include <QString>

#include "common/program_folder.h"

namespace falbrin {

class ResourceLibrary;

/// Loads a PNG picture; an empty libraryFileName means the program's own resources. False, and
/// picture unchanged, when the library, the resource or its picture cannot be read.
bool LoadPngResource(const QString& resourceName, const QString& libraryFileName, QImage& picture,
                     const QString& programFolder = ProgramFolder());

/// Loads a PNG picture from a library that is already open, for reading many pictures with one
/// opening; as LoadPngResource.
bool LoadPngResource(const QString& resourceName, const ResourceLibrary& library, QImage& picture);

/// Loads a GIF animation into animator (stopped, at its first frame); as LoadPngResource.
bool LoadGifResource(const QString& resourceName, const QString& libraryFileName, QMovie& animator,
                     const QString& programFolder = ProgramFolder());

/// Loads a JPEG picture; as LoadPngResource.
bool LoadJpegResource(const QString& resourceName, const QString& libraryFileName, QImage& picture,
                      const QString& programFolder = ProgramFolder());

}  // namespace falbrin
