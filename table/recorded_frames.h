// The frames of one recorded deal: each picture offered while the deal is recorded becomes a
// frame of the GIF stream at once, unless the deal already holds its 250 frames or the picture
// equals the frame stored last. Only the compressed stream and the last frame are kept, so a
// whole deal fits in a few megabytes. Pure: the window captures the pictures and writes the file.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "table/gif_encoder.h"

namespace falbrin::table {

/// What became of an offered picture.
enum class CaptureOutcome {
    Stored,     ///< a new frame
    Unchanged,  ///< equal to the last frame: dropped
    Full,       ///< the deal holds its frames already: dropped
    Failed      ///< the encoder failed; the recording is lost
};

class RecordedFrames {
  public:
    RecordedFrames();
    ~RecordedFrames();

    /// Forgets every frame (the GIF image cleared, the frame count 0).
    void Clear();
    /// The number of frames stored.
    int Count() const { return count_; }
    /// The bytes the recording holds now (stream and last frame).
    std::size_t MemoryUsed() const;

    /// Offers a captured picture shown for delayMs. The first frame fixes the picture size; a
    /// later picture of another size is laid over the last frame at its top-left corner.
    CaptureOutcome Offer(const PixelBlock& picture, int delayMs);
    /// The GIF file of the frames with the last one shown for lastDelayMs, and the recording
    /// cleared; empty when no frame was stored.
    std::vector<std::uint8_t> Finish(int lastDelayMs);

  private:
    std::unique_ptr<AnimatedGifEncoder> encoder_;
    std::vector<PixelColour> fitted_;
    int count_ = 0;
};

}  // namespace falbrin::table
