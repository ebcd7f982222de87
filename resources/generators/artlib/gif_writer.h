// Writing animated GIF pictures with giflib: frames of one size, each reduced to its own palette
// of 256 colours by median cut, shown for a fixed time, repeated for ever (the player decides
// whether to stop after one pass).
#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

namespace falbrin::art {

/// The bytes of an endlessly repeating GIF of the frames, each shown for delayMs milliseconds
/// (rounded to hundredths); empty when the frames are empty, of different sizes, or giflib fails.
QByteArray EncodeAnimatedGif(const std::vector<QImage>& frames, int delayMs);

}  // namespace falbrin::art
