// The built-in pictures of the table's panels (boards, plates, frames, clock digits), read once
// and kept, and their copies stretched to a panel's size with ScalePng, kept per size. The panels
// redraw often (a name plate on every tick of the main timer), so nothing is read twice.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace falbrin::table {

/// A PNG picture of the program's own resources; a null picture when it is missing.
const QImage& BuiltinPicture(const QString& name);

/// The picture stretched to a size by ScalePng (bilinear); a null picture when it is missing.
const QImage& StretchedPicture(const QString& name, QSize size);

}  // namespace falbrin::table
