#include "table/recorded_frames.h"

#include <algorithm>

#include "table/recording_rules.h"

namespace falbrin::table {

RecordedFrames::RecordedFrames() = default;
RecordedFrames::~RecordedFrames() = default;

void RecordedFrames::Clear() {
    encoder_.reset();
    fitted_.clear();
    fitted_.shrink_to_fit();
    count_ = 0;
}

std::size_t RecordedFrames::MemoryUsed() const {
    if (!encoder_) {
        return 0;
    }
    const std::size_t picture =
        static_cast<std::size_t>(encoder_->width()) * encoder_->height() * sizeof(PixelColour);
    return encoder_->Size() + picture + fitted_.capacity() * sizeof(PixelColour);
}

CaptureOutcome RecordedFrames::Offer(const PixelBlock& picture, int delayMs) {
    // 1. A deal keeps at most its 250 frames.
    if (count_ >= kMaxRecordedFrames) {
        return CaptureOutcome::Full;
    }
    // 2. The first picture starts the stream at its size.
    if (!encoder_) {
        encoder_ = std::make_unique<AnimatedGifEncoder>(picture.width, picture.height);
    }
    // 3. A picture of another size is fitted: laid over the last frame at the top-left corner.
    PixelBlock frame = picture;
    const int w = encoder_->width();
    const int h = encoder_->height();
    if (picture.width != w || picture.height != h) {
        fitted_.assign(static_cast<std::size_t>(w) * h, 0);
        encoder_->CopyLast(fitted_.data());
        for (int y = 0; y < std::min(h, picture.height); ++y) {
            std::copy_n(picture.pixels + static_cast<std::ptrdiff_t>(y) * picture.stride,
                        std::min(w, picture.width),
                        fitted_.begin() + static_cast<std::ptrdiff_t>(y) * w);
        }
        frame = PixelBlock{fitted_.data(), w, h, w};
    }
    // 4. A picture equal to the last frame is dropped; any other becomes a frame.
    if (encoder_->SameAsLast(frame)) {
        return CaptureOutcome::Unchanged;
    }
    if (!encoder_->AddFrame(frame, delayMs)) {
        Clear();
        return CaptureOutcome::Failed;
    }
    ++count_;
    return CaptureOutcome::Stored;
}

std::vector<std::uint8_t> RecordedFrames::Finish(int lastDelayMs) {
    std::vector<std::uint8_t> bytes;
    if (encoder_ && count_ > 0) {
        encoder_->SetLastDelay(lastDelayMs);
        bytes = encoder_->Finish();
    }
    Clear();
    return bytes;
}

}  // namespace falbrin::table
