/*
 * Encodes a list of equally sized frames as one animated GIF. Each frame is converted to 32-bit
 * RGB and handed to AnimatedGifEncoder as a pixel block, and the encoder's bytes are returned.
 */
#include "resources/generators/artlib/gif_writer.h"

#include "table/gif_encoder.h"

namespace falbrin::art {

QByteArray EncodeAnimatedGif(const std::vector<QImage>& frames, int delayMs) {
    if (frames.empty()) {
        return {};
    }
    const QSize size = frames.front().size();
    AnimatedGifEncoder encoder(size.width(), size.height());
    for (const QImage& frame : frames) {
        // Any frame whose size differs from the first ends the whole encoding with an empty
        // result.
        if (frame.size() != size) {
            return {};
        }
        // Converting to RGB32 drops alpha and gives the plain 32-bit lines the PixelBlock view
        // reads.
        const QImage rgb = frame.convertToFormat(QImage::Format_RGB32);
        // The row stride is given in PixelColour units, taken from bytesPerLine rather than from
        // the width.
        const PixelBlock pixels{reinterpret_cast<const PixelColour*>(rgb.constBits()), rgb.width(),
                                rgb.height(),
                                static_cast<int>(rgb.bytesPerLine() / sizeof(PixelColour))};
        if (!encoder.AddFrame(pixels, delayMs)) {
            return {};
        }
    }
    const std::vector<std::uint8_t> bytes = encoder.Finish();
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

}  // namespace falbrin::art
