// Writing animated GIF pictures of the artwork: frames of one size, each shown for a fixed time,
// repeated for ever (the player decides whether to stop after one pass). The frames go through
// the program's own GIF encoder (table/gif_encoder.h): a palette per frame, dithering only
// where it helps, and only what changed from frame to frame written.
#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

namespace falbrin::art {

/// The bytes of an endlessly repeating GIF of the frames, each shown for delayMs milliseconds
/// (rounded to hundredths); empty when the frames are empty, of different sizes, or giflib fails.
QByteArray EncodeAnimatedGif(const std::vector<QImage>& frames, int delayMs);

}  // namespace falbrin::art
