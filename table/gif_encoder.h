// Writing animated GIF pictures frame by frame with giflib: a standard GIF89a stream that
// repeats for ever (NETSCAPE2.0), each frame with its own delay and its own palette
// (table/colour_reduction.h). A frame is encoded as soon as it is added, and only the
// rectangle in which it differs from the frame before is written, its unchanged pixels
// transparent, over the picture left in place (disposal "do not dispose"); what the encoder
// keeps is the compressed stream and the last frame. Pure C++: used by the recording of deals
// and by the artwork generators.
#pragma once

#include <cstdint>
#include <vector>

#include "table/colour_reduction.h"

struct GifFileType;

namespace falbrin {

/// The largest delay a GIF frame can carry, in hundredths of a second.
inline constexpr int kMaxGifDelayUnits = 65535;

/// A delay in milliseconds as GIF hundredths of a second: rounded to the nearest, halves up,
/// within 0..kMaxGifDelayUnits.
int GifDelayUnits(int milliseconds);

/// A rectangle of a frame: left, top, width, height; empty when width or height is 0.
struct FrameRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    friend bool operator==(const FrameRect&, const FrameRect&) = default;
};

/// The smallest rectangle holding every pixel in which two pictures of the same size differ
/// (alpha ignored); empty when they are equal.
FrameRect ChangedRect(const PixelBlock& before, const PixelBlock& after);

class AnimatedGifEncoder {
  public:
    /// Starts the stream of a width x height picture.
    AnimatedGifEncoder(int width, int height);
    ~AnimatedGifEncoder();
    AnimatedGifEncoder(const AnimatedGifEncoder&) = delete;
    AnimatedGifEncoder& operator=(const AnimatedGifEncoder&) = delete;

    /// False once giflib has failed; the stream is then lost.
    bool ok() const { return gif_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    /// The number of frames added.
    int FrameCount() const { return frames_; }
    /// Bytes of the stream so far.
    std::size_t Size() const { return bytes_.size(); }

    /// Copies the frame added last (black before the first) to width x height pixels at dest.
    void CopyLast(PixelColour* dest) const;
    /// True when a picture of the encoder's size equals the frame added last.
    bool SameAsLast(const PixelBlock& picture) const;
    /// Adds a picture of the encoder's size shown for delayMs; false when giflib fails. A
    /// picture equal to the last one is written as a single transparent pixel.
    bool AddFrame(const PixelBlock& picture, int delayMs);
    /// Changes the delay of the frame added last.
    void SetLastDelay(int delayMs);
    /// Ends the stream and hands over its bytes (empty after a failure or without frames).
    std::vector<std::uint8_t> Finish();

  private:
    static int Append(GifFileType* gif, const std::uint8_t* bytes, int length);
    bool WriteFrame(const PixelBlock& picture, FrameRect rect, int delayMs);
    void Fail();

    GifFileType* gif_ = nullptr;
    std::vector<std::uint8_t> bytes_;
    std::vector<PixelColour> last_;
    int width_ = 0;
    int height_ = 0;
    int frames_ = 0;
    std::size_t lastControl_ = 0;  // where the last frame's control block starts
};

}  // namespace falbrin
