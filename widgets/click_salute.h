// The click salute: a short burst of sparks played at the mouse pointer when a window's button or
// a card is clicked (each while its setting is on; the caller checks). The frames come from the
// strip "GTouch" of the graphics library; without the library nothing happens.
#pragma once

#include <QImage>
#include <QString>
#include <functional>

#include "widgets/png_resource.h"

namespace falbrin::widgets {

inline constexpr int kSaluteFrameSize = 100;
inline constexpr int kSaluteFrames = 30;
inline constexpr int kSaluteFrameMilliseconds = 12;

/// Frame i (1..30): the part of the strip from x = 100 * (i - 1), transparent where the strip
/// has no pixels.
QImage SaluteFrame(const QImage& strip, int i);

/// Starts the salute centred on the mouse pointer; its frames follow on a timer and ended is
/// called once the last one has gone. False (nothing shown, ended called at once) when the
/// graphics library or its strip is missing.
bool PlayClickSalute(const QString& programFolder = ProgramFolder(),
                     std::function<void()> ended = {});

}  // namespace falbrin::widgets
