// Reading back GIF pictures in tests with giflib's decoder: the screen size, whether the
// animation repeats, each frame's rectangle, delay and transparent index, and the picture a
// player shows after each frame (frames drawn over what was left in place, transparent pixels
// skipped).
#pragma once

#include <gif_lib.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "table/gif_encoder.h"

namespace falbrin::test {

struct DecodedFrame {
    FrameRect rect;
    int delay = 0;  // hundredths of a second
    int disposal = 0;
    int transparentIndex = -1;
    std::vector<PixelColour> screen;  // the picture shown after this frame, 0x00RRGGBB
};

struct DecodedGif {
    int width = 0;
    int height = 0;
    bool loops = false;
    std::vector<DecodedFrame> frames;
};

namespace gif_reading_detail {
struct Input {
    const std::vector<std::uint8_t>* bytes;
    std::size_t at = 0;
};
inline int Read(GifFileType* gif, GifByteType* into, int length) {
    auto* in = static_cast<Input*>(gif->UserData);
    const std::size_t left = in->bytes->size() - in->at;
    const std::size_t n = std::min<std::size_t>(left, static_cast<std::size_t>(length));
    std::memcpy(into, in->bytes->data() + in->at, n);
    in->at += n;
    return static_cast<int>(n);
}
}  // namespace gif_reading_detail

/// The frames of a GIF as a player shows them; nothing when giflib cannot read it.
inline std::optional<DecodedGif> DecodeGif(const std::vector<std::uint8_t>& bytes) {
    gif_reading_detail::Input input{&bytes};
    int error = 0;
    GifFileType* gif = DGifOpen(&input, gif_reading_detail::Read, &error);
    if (gif == nullptr) {
        return std::nullopt;
    }
    if (DGifSlurp(gif) != GIF_OK) {
        DGifCloseFile(gif, &error);
        return std::nullopt;
    }
    DecodedGif out;
    out.width = gif->SWidth;
    out.height = gif->SHeight;
    std::vector<PixelColour> screen(static_cast<std::size_t>(out.width) * out.height, 0);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        for (int e = 0; e < image.ExtensionBlockCount; ++e) {
            const ExtensionBlock& b = image.ExtensionBlocks[e];
            if (b.Function == APPLICATION_EXT_FUNC_CODE && b.ByteCount == 11 &&
                std::memcmp(b.Bytes, "NETSCAPE2.0", 11) == 0) {
                out.loops = true;
            }
        }
        DecodedFrame frame;
        const GifImageDesc& d = image.ImageDesc;
        frame.rect = {d.Left, d.Top, d.Width, d.Height};
        GraphicsControlBlock control{};
        if (DGifSavedExtensionToGCB(gif, i, &control) == GIF_OK) {
            frame.delay = control.DelayTime;
            frame.disposal = control.DisposalMode;
            frame.transparentIndex = control.TransparentColor;
        }
        const ColorMapObject* map = d.ColorMap != nullptr ? d.ColorMap : gif->SColorMap;
        for (int y = 0; y < d.Height; ++y) {
            for (int x = 0; x < d.Width; ++x) {
                const int index = image.RasterBits[y * d.Width + x];
                if (index == frame.transparentIndex || map == nullptr || index >= map->ColorCount) {
                    continue;
                }
                const GifColorType c = map->Colors[index];
                screen[static_cast<std::size_t>(d.Top + y) * out.width + d.Left + x] =
                    (static_cast<PixelColour>(c.Red) << 16) |
                    (static_cast<PixelColour>(c.Green) << 8) | c.Blue;
            }
        }
        frame.screen = screen;
        out.frames.push_back(std::move(frame));
    }
    DGifCloseFile(gif, &error);
    return out;
}

}  // namespace falbrin::test
