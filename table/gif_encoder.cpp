/*
 * Encodes an animated GIF into memory with giflib, whose output lands in bytes_ through the Append
 * callback. The constructor writes the screen and a repeat extension. Each AddFrame writes only
 * the rectangle that changed since last_, with its own palette and with unchanged pixels
 * transparent, then keeps the picture as last_. SetLastDelay patches the newest control extension
 * in place, and Finish closes the stream and hands over the bytes. Fail drops the handle and every
 * buffer.
 */
#include "table/gif_encoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstddef>

namespace falbrin {

namespace {

// Pixels compare on red, green and blue only; the top byte is ignored.
constexpr PixelColour kRgbMask = 0x00FFFFFFu;
constexpr int kMillisecondsPerUnit = 10;
constexpr int kColourResolutionBits = 8;
constexpr int kSmallestPaletteSize = 2;
// The application extension that makes players repeat the animation; count 0 means for ever.
constexpr char kLoopExtensionName[] = "NETSCAPE2.0";
// Sub-block id 1 followed by the loop count low byte first, here 0.
constexpr std::array<GifByteType, 3> kLoopForever{1, 0, 0};
// A graphic control extension as giflib writes it: introducer 0x21, label 0xF9, block size 4,
// packed fields, delay (low byte first), transparent index, terminator. The delay starts at
// byte 4.
constexpr GifByteType kExtensionIntroducer = 0x21;
// Byte 4 is the delay's low byte and byte 5 its high byte; SetLastDelay rewrites both.
constexpr std::size_t kControlDelayOffset = 4;
constexpr int kByteBits = 8;
constexpr int kByteMask = 0xFF;

const PixelColour* Row(const PixelBlock& block, int y) {
    return block.pixels + static_cast<std::ptrdiff_t>(y) * block.stride;
}

bool SameRow(const PixelColour* a, const PixelColour* b, int width) {
    for (int x = 0; x < width; ++x) {
        if (((a[x] ^ b[x]) & kRgbMask) != 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Rounds to the nearest hundredth of a second: 94 ms gives 9 units and 95 ms gives 10.
int GifDelayUnits(int milliseconds) {
    return std::clamp((milliseconds + kMillisecondsPerUnit / 2) / kMillisecondsPerUnit, 0,
                      kMaxGifDelayUnits);
}

// Both blocks must span after's width and height. left starts at the width and right at -1, so the
// first changed row sets both.
FrameRect ChangedRect(const PixelBlock& before, const PixelBlock& after) {
    int left = after.width;
    int right = -1;
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < after.height; ++y) {
        const PixelColour* a = Row(before, y);
        const PixelColour* b = Row(after, y);
        if (SameRow(a, b, after.width)) {
            continue;
        }
        if (top < 0) {
            top = y;
        }
        bottom = y;
        int x = 0;
        // This scan stops because SameRow found a differing pixel in the row; the scan from the
        // right stops for the same reason.
        while (((a[x] ^ b[x]) & kRgbMask) == 0) {
            ++x;
        }
        left = std::min(left, x);
        x = after.width - 1;
        while (((a[x] ^ b[x]) & kRgbMask) == 0) {
            --x;
        }
        right = std::max(right, x);
    }
    // No changed row gives the empty default. Rows 3..5 differing in columns 7..12 give {7, 3, 6,
    // 3}.
    if (top < 0) {
        return {};
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

AnimatedGifEncoder::AnimatedGifEncoder(int width, int height) : width_(width), height_(height) {
    int error = 0;
    // Passing the encoder as user data lets Append reach bytes_.
    gif_ = EGifOpen(this, Append, &error);
    if (gif_ == nullptr) {
        return;
    }
    // Selects GIF89a, the version that carries the extensions written below.
    EGifSetGifVersion(gif_, true);
    // 1. The screen, without a global palette; 2. the repeat extension.
    if (width <= 0 || height <= 0 ||
        EGifPutScreenDesc(gif_, width, height, kColourResolutionBits, 0, nullptr) != GIF_OK ||
        EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) != GIF_OK ||
        EGifPutExtensionBlock(gif_, sizeof(kLoopExtensionName) - 1, kLoopExtensionName) != GIF_OK ||
        EGifPutExtensionBlock(gif_, kLoopForever.size(), kLoopForever.data()) != GIF_OK ||
        EGifPutExtensionTrailer(gif_) != GIF_OK) {
        // A non-positive size or a failed header write leaves the encoder with no handle and no
        // bytes.
        Fail();
        return;
    }
    last_.assign(static_cast<std::size_t>(width) * height, 0);
}

AnimatedGifEncoder::~AnimatedGifEncoder() {
    if (gif_ != nullptr) {
        EGifCloseFile(gif_, nullptr);
    }
}

int AnimatedGifEncoder::Append(GifFileType* gif, const std::uint8_t* bytes, int length) {
    auto* self = static_cast<AnimatedGifEncoder*>(gif->UserData);
    self->bytes_.insert(self->bytes_.end(), bytes, bytes + length);
    return length;
}

void AnimatedGifEncoder::Fail() {
    if (gif_ != nullptr) {
        EGifCloseFile(gif_, nullptr);
        gif_ = nullptr;
    }
    bytes_.clear();
    last_.clear();
}

void AnimatedGifEncoder::CopyLast(PixelColour* dest) const {
    std::copy(last_.begin(), last_.end(), dest);
}

// Before any frame, or for another size, a picture never counts as a repeat.
bool AnimatedGifEncoder::SameAsLast(const PixelBlock& picture) const {
    if (frames_ == 0 || picture.width != width_ || picture.height != height_) {
        return false;
    }
    const PixelBlock last{last_.data(), width_, height_, width_};
    return ChangedRect(last, picture).empty();
}

bool AnimatedGifEncoder::AddFrame(const PixelBlock& picture, int delayMs) {
    if (!ok() || picture.width != width_ || picture.height != height_) {
        return false;
    }
    // 1. The first frame covers the screen; the others the rectangle where they differ from
    // the last one, or a single pixel when nothing changed.
    FrameRect rect{0, 0, width_, height_};
    if (frames_ > 0) {
        rect = ChangedRect(PixelBlock{last_.data(), width_, height_, width_}, picture);
        // An image needs at least one pixel, so an unchanged picture still writes a 1 x 1 frame
        // that carries its delay.
        if (rect.empty()) {
            rect = {0, 0, 1, 1};
        }
    }
    // 2. Written, then kept as the last frame.
    if (!WriteFrame(picture, rect, delayMs)) {
        Fail();
        return false;
    }
    // Rows are copied one at a time because the picture's stride may differ from width_, while
    // last_ is packed.
    for (int y = 0; y < height_; ++y) {
        std::copy_n(Row(picture, y), width_,
                    last_.begin() + static_cast<std::ptrdiff_t>(y) * width_);
    }
    ++frames_;
    return true;
}

bool AnimatedGifEncoder::WriteFrame(const PixelBlock& picture, FrameRect rect, int delayMs) {
    // 1. Inside the rectangle, the pixels equal to the last frame are left out (transparent).
    const PixelBlock block{Row(picture, rect.top) + rect.left, rect.width, rect.height,
                           picture.stride};
    std::vector<std::uint8_t> keep;
    // keep holds 1 for each pixel that differs from the last frame; the first frame gets no mask.
    if (frames_ > 0) {
        keep.resize(static_cast<std::size_t>(rect.width) * rect.height);
        for (int y = 0; y < rect.height; ++y) {
            const PixelColour* now = Row(block, y);
            const PixelColour* was =
                last_.data() + static_cast<std::ptrdiff_t>(rect.top + y) * width_ + rect.left;
            for (int x = 0; x < rect.width; ++x) {
                keep[static_cast<std::size_t>(y) * rect.width + x] =
                    ((now[x] ^ was[x]) & kRgbMask) != 0 ? 1 : 0;
            }
        }
    }
    // 2. The frame's own palette and its indices.
    IndexedPixels indexed = ReduceColours(block, keep);
    // The palette length is rounded up to a power of two, at least 2: 5 colours give 8, and the
    // extra entries are black.
    int size = kSmallestPaletteSize;
    while (size < static_cast<int>(indexed.palette.size())) {
        size *= 2;
    }
    ColorMapObject* map = GifMakeMapObject(size, nullptr);
    if (map == nullptr) {
        return false;
    }
    for (int i = 0; i < size; ++i) {
        const PixelColour c = i < static_cast<int>(indexed.palette.size())
                                  ? indexed.palette[static_cast<std::size_t>(i)]
                                  : 0;
        map->Colors[i] = {static_cast<GifByteType>((c >> 16) & kByteMask),
                          static_cast<GifByteType>((c >> 8) & kByteMask),
                          static_cast<GifByteType>(c & kByteMask)};
    }
    // 3. The control block: delay, transparent index, the picture left in place.
    GraphicsControlBlock control{};
    // Leaving each frame in place lets its transparent pixels show the earlier frames beneath.
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = GifDelayUnits(delayMs);
    control.TransparentColor =
        indexed.transparentIndex >= 0 ? indexed.transparentIndex : NO_TRANSPARENT_COLOR;
    std::array<GifByteType, 4> controlBytes{};
    EGifGCBToExtension(&control, controlBytes.data());
    // Records where this extension starts so its delay can be patched later. The write counts only
    // if the bytes begin with the introducer and reach past the delay.
    const std::size_t controlAt = bytes_.size();
    bool written = EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, controlBytes.size(),
                                    controlBytes.data()) == GIF_OK &&
                   bytes_.size() > controlAt + kControlDelayOffset + 1 &&
                   bytes_[controlAt] == kExtensionIntroducer;
    // 4. The image: its rectangle, palette and lines.
    written = written && EGifPutImageDesc(gif_, rect.left, rect.top, rect.width, rect.height, false,
                                          map) == GIF_OK;
    // The map is freed whether or not the descriptor was written.
    GifFreeMapObject(map);
    for (int y = 0; written && y < rect.height; ++y) {
        written =
            EGifPutLine(gif_, indexed.indices.data() + static_cast<std::ptrdiff_t>(y) * rect.width,
                        rect.width) == GIF_OK;
    }
    lastControl_ = controlAt;
    return written;
}

void AnimatedGifEncoder::SetLastDelay(int delayMs) {
    if (!ok() || frames_ == 0) {
        return;
    }
    const int units = GifDelayUnits(delayMs);
    // The delay is stored low byte first: 5000 ms, if not clamped, is 500 units, written as 0xF4
    // then 0x01.
    bytes_[lastControl_ + kControlDelayOffset] = static_cast<std::uint8_t>(units & kByteMask);
    bytes_[lastControl_ + kControlDelayOffset + 1] =
        static_cast<std::uint8_t>((units >> kByteBits) & kByteMask);
}

std::vector<std::uint8_t> AnimatedGifEncoder::Finish() {
    if (!ok()) {
        return {};
    }
    // A stream with no frames is discarded rather than finished.
    if (frames_ == 0) {
        Fail();
        return {};
    }
    // Closing writes the trailer.
    GifFileType* open = gif_;
    // The handle is cleared before closing, so neither the destructor nor Fail closes it a second
    // time.
    gif_ = nullptr;
    last_.clear();
    int error = 0;
    if (EGifCloseFile(open, &error) != GIF_OK) {
        bytes_.clear();
        return {};
    }
    frames_ = 0;
    return std::move(bytes_);
}

}  // namespace falbrin
