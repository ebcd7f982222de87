// The click salute: a short burst of sparks played at the mouse pointer when a window's button or
// a card is clicked (each while its setting is on; the caller checks). The frames come from the
// strip "GTouch" of the graphics library; without the library nothing happens.
#pragma once

#include <QImage>
#include <QString>

#include "widgets/png_resource.h"

namespace falbrin::widgets {

inline constexpr int kSaluteFrameSize = 100;
inline constexpr int kSaluteFrames = 30;
inline constexpr int kSaluteFrameMilliseconds = 12;

/// Frame i (1..30): the part of the strip from x = 100 * (i - 1), transparent where the strip
/// has no pixels.
QImage SaluteFrame(const QImage& strip, int i);

/// Plays the salute centred on the mouse pointer and returns when it has ended; false (and
/// nothing shown) when the graphics library or its strip is missing.
bool PlayClickSalute(const QString& programFolder = ProgramFolder());

}  // namespace falbrin::widgets
