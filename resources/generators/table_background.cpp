// Generator of the built-in table backgrounds: the green felt "FonG" (JPEG, 760 x 500, the
// design size), its large twin "FonGB" (JPEG, stretched to bigger windows), and "GIFBackGr"
// (PNG, type 10), the plain felt that deals recorded as GIF pictures are played on: flat
// colours keep the recording's palette small and its frames compact.
// Usage: falbrin-gen-table-background OUTPUT_FOLDER
#include "resources/generators/artlib/resource_folder.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

using namespace falbrin::art;

namespace {

constexpr int kDesignWidth = 760;
constexpr int kDesignHeight = 500;
// The large felt covers a full-HD screen's work area without enlarging.
constexpr int kLargeWidth = 1920;
constexpr int kLargeHeight = 1264;
constexpr int kJpegQuality = 92;
constexpr std::uint32_t kFeltSeed = 20221018;

// Felt colour at the middle of the table, and the strength of each layer as a fraction of it.
const QColor kFelt(30, 118, 62);
constexpr double kMottleDepth = 0.08;
constexpr double kFibreDepth = 0.9;
constexpr double kGrainDepth = 0.05;
constexpr double kVignetteDepth = 0.42;
constexpr int kFibresPer10kPixels = 14;

// A uniform number in [0, 1) from the generator's raw output, the same on every platform.
double Uniform(std::mt19937& rng) {
    return rng() / 4294967296.0;
}

// Smooth value noise: a grid of random values, interpolated with a smoothstep.
class ValueNoise {
  public:
    ValueNoise(int cells, std::mt19937& rng) : cells_(cells), values_((cells + 1) * (cells + 1)) {
        for (double& v : values_) {
            v = Uniform(rng) * 2 - 1;
        }
    }
    double at(double x, double y) const {  // x, y in 0..1
        const double gx = x * cells_;
        const double gy = y * cells_;
        const int ix = std::clamp(static_cast<int>(gx), 0, cells_ - 1);
        const int iy = std::clamp(static_cast<int>(gy), 0, cells_ - 1);
        const double fx = Smooth(gx - ix);
        const double fy = Smooth(gy - iy);
        const auto v = [&](int i, int j) { return values_[j * (cells_ + 1) + i]; };
        const double top = v(ix, iy) + (v(ix + 1, iy) - v(ix, iy)) * fx;
        const double bottom = v(ix, iy + 1) + (v(ix + 1, iy + 1) - v(ix, iy + 1)) * fx;
        return top + (bottom - top) * fy;
    }

  private:
    static double Smooth(double t) { return t * t * (3 - 2 * t); }
    int cells_;
    std::vector<double> values_;
};

// Short, slightly curved fibres, lighter and darker than the felt, on a grey layer (128 is
// neutral) that modulates the felt's brightness.
QImage FibreLayer(int width, int height, std::mt19937& rng) {
    QImage layer(width, height, QImage::Format_RGB32);
    layer.fill(QColor(128, 128, 128));
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    const double scale = static_cast<double>(width) / kDesignWidth;
    const long count = static_cast<long>(width) * height * kFibresPer10kPixels / 10000;
    for (long i = 0; i < count; ++i) {
        const QPointF start(Uniform(rng) * width, Uniform(rng) * height);
        const double angle = Uniform(rng) * 2 * std::numbers::pi;
        const double length = (3 + Uniform(rng) * 9) * scale;
        const double bend = (Uniform(rng) - 0.5) * length * 0.6;
        const QPointF dir(std::cos(angle), std::sin(angle));
        const QPointF normal(-dir.y(), dir.x());
        QPainterPath fibre(start);
        fibre.quadTo(start + dir * (length / 2) + normal * bend, start + dir * length);
        const bool light = Uniform(rng) < 0.55;
        const int level = light ? 128 + 20 + static_cast<int>(Uniform(rng) * 25)
                                : 128 - 18 - static_cast<int>(Uniform(rng) * 22);
        p.setPen(QPen(QColor(level, level, level, 150), 0.55 * std::max(1.0, scale * 0.8)));
        p.drawPath(fibre);
    }
    return layer;
}

QImage Felt(int width, int height) {
    std::mt19937 rng(kFeltSeed);
    // 1. Layers: broad mottling (two octaves), fibres and grain.
    const ValueNoise broad(6, rng);
    const ValueNoise fine(40, rng);
    const QImage fibres = FibreLayer(width, height, rng);
    QImage felt(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const auto* fibreRow = reinterpret_cast<const QRgb*>(fibres.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(felt.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const double u = static_cast<double>(x) / width;
            const double v = static_cast<double>(y) / height;
            // 2. Brightness: mottling, fibres, grain, then a vignette to the corners.
            double light = 1.0 + kMottleDepth * (0.7 * broad.at(u, v) + 0.3 * fine.at(u, v));
            light *= 1.0 + (qGreen(fibreRow[x]) - 128) / 128.0 * kFibreDepth;
            light *= 1.0 + kGrainDepth * (Uniform(rng) + Uniform(rng) - 1.0);
            const double dx = (u - 0.5) * 2;
            const double dy = (v - 0.5) * 2;
            light *= 1.0 - kVignetteDepth * std::pow((dx * dx + dy * dy) / 2, 1.3);
            // 3. Back to 8 bits with a little dither, so that no band shows.
            const auto channel = [&](int base) {
                const double value = base * light + Uniform(rng) - 0.5;
                return std::clamp(static_cast<int>(std::lround(value)), 0, 255);
            };
            out[x] = qRgb(channel(kFelt.red()), channel(kFelt.green()), channel(kFelt.blue()));
        }
    }
    return felt;
}

// The recording background: one flat felt colour with a fine darker frame near the edge.
QImage PlainFelt() {
    const QColor felt = kFelt.darker(108);
    QImage plain(kDesignWidth, kDesignHeight, QImage::Format_RGB32);
    plain.fill(felt);
    QPainter p(&plain);
    p.setPen(QPen(felt.darker(125), 2));
    p.drawRect(QRect(6, 6, kDesignWidth - 13, kDesignHeight - 13));
    return plain;
}

void MakeBackgrounds(ResourceFolder& out, const QStringList&) {
    out.saveJpeg(QStringLiteral("FonG"), Felt(kDesignWidth, kDesignHeight), kJpegQuality);
    out.saveJpeg(QStringLiteral("FonGB"), Felt(kLargeWidth, kLargeHeight), kJpegQuality);
    out.savePng(kTypeRaw, QStringLiteral("GIFBackGr"), PlainFelt());
}

}  // namespace

int main(int argc, char** argv) {
    return RunGenerator(argc, argv, MakeBackgrounds);
}
