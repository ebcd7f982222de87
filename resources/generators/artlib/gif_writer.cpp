#include "resources/generators/artlib/gif_writer.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace falbrin::art {

namespace {

constexpr int kPaletteSize = 256;
constexpr int kColourBits = 8;
constexpr int kMillisecondsPerDelayUnit = 10;
/// The application extension that makes players repeat the animation; count 0 means for ever.
constexpr char kLoopExtensionName[] = "NETSCAPE2.0";
constexpr std::array<GifByteType, 3> kLoopForever{1, 0, 0};

int AppendBytes(GifFileType* gif, const GifByteType* bytes, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
    return length;
}

struct CloseGif {
    void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
};
struct FreeMap {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

/// The 4 x 4 ordered-dither thresholds, centred on zero, in steps of a sixteenth.
constexpr std::array<int, 16> kBayer{0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
/// How far a channel is pushed by the dither at most (a palette step of smooth gradients).
constexpr int kDitherSpread = 12;

/// The palette entry nearest to a colour.
GifByteType Nearest(const ColorMapObject& map, int used, int r, int g, int b) {
    int best = 0;
    int bestDistance = INT32_MAX;
    for (int i = 0; i < used; ++i) {
        const GifColorType& c = map.Colors[i];
        const int dr = r - c.Red;
        const int dg = g - c.Green;
        const int db = b - c.Blue;
        const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return static_cast<GifByteType>(best);
}

/// One frame as palette indices and its palette; false when giflib cannot reduce it.
/// 1. giflib's median cut chooses the palette; 2. every pixel, pushed by the ordered dither so
/// that gradients do not break into bands, takes the nearest palette colour.
bool Quantise(const QImage& frame, std::vector<GifByteType>& indices,
              std::unique_ptr<ColorMapObject, FreeMap>& map) {
    const QImage rgb = frame.convertToFormat(QImage::Format_RGB888);
    const std::size_t pixels = static_cast<std::size_t>(rgb.width()) * rgb.height();
    std::vector<GifByteType> red(pixels), green(pixels), blue(pixels);
    for (int y = 0; y < rgb.height(); ++y) {
        const uchar* line = rgb.constScanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * rgb.width() + x;
            red[i] = line[3 * x];
            green[i] = line[3 * x + 1];
            blue[i] = line[3 * x + 2];
        }
    }
    indices.assign(pixels, 0);
    map.reset(GifMakeMapObject(kPaletteSize, nullptr));
    int size = kPaletteSize;
    if (!map || GifQuantizeBuffer(
                    static_cast<unsigned>(rgb.width()), static_cast<unsigned>(rgb.height()), &size,
                    red.data(), green.data(), blue.data(), indices.data(), map->Colors) != GIF_OK) {
        return false;
    }
    const int used = std::clamp(size, 1, kPaletteSize);
    std::unordered_map<std::uint32_t, GifByteType> nearest;
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * rgb.width() + x;
            const int push = (kBayer[(y % 4) * 4 + x % 4] * 2 - 15) * kDitherSpread / 30;
            const int r = std::clamp(red[i] + push, 0, 255);
            const int g = std::clamp(green[i] + push, 0, 255);
            const int b = std::clamp(blue[i] + push, 0, 255);
            const auto key = static_cast<std::uint32_t>((r << 16) | (g << 8) | b);
            auto found = nearest.find(key);
            if (found == nearest.end()) {
                found = nearest.emplace(key, Nearest(*map, used, r, g, b)).first;
            }
            indices[i] = found->second;
        }
    }
    return true;
}

}  // namespace

QByteArray EncodeAnimatedGif(const std::vector<QImage>& frames, int delayMs) {
    if (frames.empty()) {
        return {};
    }
    const QSize size = frames.front().size();
    QByteArray bytes;
    int error = 0;
    std::unique_ptr<GifFileType, CloseGif> gif(EGifOpen(&bytes, AppendBytes, &error));
    if (!gif) {
        return {};
    }
    EGifSetGifVersion(gif.get(), true);
    // 1. The screen, without a global palette; 2. the repeat extension.
    if (EGifPutScreenDesc(gif.get(), size.width(), size.height(), kColourBits, 0, nullptr) !=
            GIF_OK ||
        EGifPutExtensionLeader(gif.get(), APPLICATION_EXT_FUNC_CODE) != GIF_OK ||
        EGifPutExtensionBlock(gif.get(), sizeof(kLoopExtensionName) - 1, kLoopExtensionName) !=
            GIF_OK ||
        EGifPutExtensionBlock(gif.get(), kLoopForever.size(), kLoopForever.data()) != GIF_OK ||
        EGifPutExtensionTrailer(gif.get()) != GIF_OK) {
        return {};
    }
    // 3. Every frame: its delay, its own palette and its lines.
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.DelayTime = delayMs / kMillisecondsPerDelayUnit;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    std::array<GifByteType, 4> controlBytes{};
    EGifGCBToExtension(&control, controlBytes.data());
    std::vector<GifByteType> indices;
    for (const QImage& frame : frames) {
        std::unique_ptr<ColorMapObject, FreeMap> map;
        if (frame.size() != size || !Quantise(frame, indices, map) ||
            EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, controlBytes.size(),
                             controlBytes.data()) != GIF_OK ||
            EGifPutImageDesc(gif.get(), 0, 0, size.width(), size.height(), false, map.get()) !=
                GIF_OK) {
            return {};
        }
        for (int y = 0; y < size.height(); ++y) {
            if (EGifPutLine(gif.get(), indices.data() + static_cast<std::size_t>(y) * size.width(),
                            size.width()) != GIF_OK) {
                return {};
            }
        }
    }
    // 4. Closing writes the trailer.
    GifFileType* open = gif.release();
    if (EGifCloseFile(open, &error) != GIF_OK) {
        return {};
    }
    return bytes;
}

}  // namespace falbrin::art
