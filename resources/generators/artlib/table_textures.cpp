/*
 * Generates table backgrounds in two steps: MakeTextureField computes a per-pixel brightness field
 * for one texture, and ColourTexture turns that field into an RGB picture of a chosen colour. Each
 * texture function builds its noise sources and its fibre or motif layers from one seeded
 * generator. It then hands a lighting function to Field, which samples it at every pixel centre.
 * The lighting functions also draw from that generator per pixel, so Field's row-by-row order
 * helps fix the values each pixel gets. The field's pale share lifts the colour towards white
 * before brightness is applied.
 */
#include "resources/generators/artlib/table_textures.h"

#include "resources/generators/artlib/noise.h"
#include "resources/generators/artlib/suit_shapes.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <random>

namespace falbrin::art {

namespace {

constexpr double kPi = std::numbers::pi;
// Features are laid out for the design size; larger pictures show them finer.
constexpr double kDesignWidth = 760;
constexpr double kDesignHeight = 500;
// Each texture seeds its generator with this plus its enum value, so the textures differ from one
// another but each repeats the same numbers on every run.
constexpr std::uint32_t kSeed = 20221018;

double SmoothStep(double from, double to, double v) {
    const double t = std::clamp((v - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Darker towards the corners: 1 in the middle, 1 - depth in the corners.
double Vignette(double u, double v, double depth) {
    constexpr double kCurve = 1.3;
    const double dx = (u - 0.5) * 2;
    const double dy = (v - 0.5) * 2;
    // dx and dy run from -1 to 1, so the sum over 2 is 0 in the middle and 1 in a corner. At the
    // middle of a side it is 0.5; 0.5^1.3 is about 0.41, and depth 0.38 gives about 0.85.
    return 1.0 - depth * std::pow((dx * dx + dy * dy) / 2, kCurve);
}

// A grey layer (128 neutral) of short curved fibres, lighter and darker, as a brightness
// factor per pixel: 1 + (level - 128) / 128 * depth.
struct FibreStyle {
    // Fibres per 10,000 pixels of the picture.
    int per10kPixels;
    // Length in design pixels, minLength plus up to extraLength, scaled with the width.
    double minLength;
    double extraLength;
    // The share of fibres drawn lighter than neutral; the rest are darker.
    double lightShare;
    double width;
};

QImage FibreLayer(int width, int height, std::mt19937& rng, const FibreStyle& style) {
    QImage layer(width, height, QImage::Format_RGB32);
    layer.fill(QColor(128, 128, 128));
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    const double scale = width / kDesignWidth;
    // The count grows with the area; e.g. 760 x 500 at 14 per 10,000 gives 532 fibres.
    const long count = static_cast<long>(width) * height * style.per10kPixels / 10000;
    for (long i = 0; i < count; ++i) {
        const QPointF start(Uniform(rng) * width, Uniform(rng) * height);
        const double angle = Uniform(rng) * 2 * kPi;
        const double length = (style.minLength + Uniform(rng) * style.extraLength) * scale;
        // The control point sits off the midpoint by up to 0.3 of the length to either side,
        // giving a gentle curve.
        const double bend = (Uniform(rng) - 0.5) * length * 0.6;
        const QPointF dir(std::cos(angle), std::sin(angle));
        const QPointF normal(-dir.y(), dir.x());
        QPainterPath fibre(start);
        fibre.quadTo(start + dir * (length / 2) + normal * bend, start + dir * length);
        const bool light = Uniform(rng) < style.lightShare;
        // For draws in [0, 1), light fibres sit 20 to 44 above the neutral 128 and dark ones 18 to
        // 39 below it.
        const int level = light ? 128 + 20 + static_cast<int>(Uniform(rng) * 25)
                                : 128 - 18 - static_cast<int>(Uniform(rng) * 22);
        // Alpha 150 blends each fibre into the grey beneath. The pen is never thinner than
        // style.width, even below the design size.
        p.setPen(QPen(QColor(level, level, level, 150), style.width * std::max(1.0, scale * 0.8)));
        p.drawPath(fibre);
    }
    return layer;
}

double LayerFactor(const QImage& layer, int x, int y, double depth) {
    // Reads green, which equals the other channels on these grey layers; e.g. level 148 at depth
    // 0.9 gives 1 + 20 / 128 * 0.9, about 1.14.
    return 1.0 + (qGreen(layer.pixel(x, y)) - 128) / 128.0 * depth;
}

// The distance from (x, y) to the nearest of one random point per cell, in cells.
class CellNoise {
  public:
    CellNoise(int columns, int rows, std::mt19937& rng) : columns_(columns), rows_(rows) {
        points_.resize(static_cast<std::size_t>(columns * rows));
        // Each point lies in its own cell's coordinates, taken from two Uniform draws.
        for (auto& p : points_) {
            p = {Uniform(rng), Uniform(rng)};
        }
    }
    double at(double u, double v) const {
        const double gx = u * columns_;
        const double gy = v * rows_;
        const int cx = static_cast<int>(gx);
        const int cy = static_cast<int>(gy);
        // Starts above any result, since the sample's own cell point is at most about 1.41 cells
        // away.
        double best = 2;
        // Only the 3 x 3 cells around the sample are searched. Indices wrap at the edges, so the
        // pattern tiles.
        for (int j = cy - 1; j <= cy + 1; ++j) {
            for (int i = cx - 1; i <= cx + 1; ++i) {
                const int wi = (i % columns_ + columns_) % columns_;
                const int wj = (j % rows_ + rows_) % rows_;
                const auto& p = points_[static_cast<std::size_t>(wj * columns_ + wi)];
                best = std::min(best, std::hypot(i + p.first - gx, j + p.second - gy));
            }
        }
        return best;
    }

  private:
    int columns_;
    int rows_;
    std::vector<std::pair<double, double>> points_;
};

// Fractal noise: octaves of value noise, each finer and weaker than the one before and turned
// by its own angle, so that no grid shows.
class Fbm {
  public:
    Fbm(int cells, int octaves, std::mt19937& rng) {
        for (int i = 0; i < octaves; ++i) {
            // Octave i has cells << i cells, doubling each time, and is turned by 0.7 + 1.3 * i
            // radians.
            octaves_.push_back({ValueNoise(cells << i, rng), 0.7 + 1.3 * i});
        }
    }
    double at(double u, double v) const {
        double sum = 0;
        double weight = 1;
        double total = 0;
        for (const Octave& o : octaves_) {
            const double c = std::cos(o.angle);
            const double s = std::sin(o.angle);
            // Turned about the middle, and kept inside the unit square the noise covers.
            const double x = 0.5 + ((u - 0.5) * c - (v - 0.5) * s) * 0.7;
            // The 0.7 shrink keeps a turned corner inside: its distance of about 0.707 from the
            // middle becomes about 0.495, under 0.5.
            const double y = 0.5 + ((u - 0.5) * s + (v - 0.5) * c) * 0.7;
            sum += weight * o.noise.at(x, y);
            total += weight;
            // The weights 1, 0.5, 0.25 and so on are divided by their total, so the result stays
            // within the range of a single octave.
            weight *= 0.5;
        }
        return sum / total;
    }

  private:
    struct Octave {
        ValueNoise noise;
        double angle;
    };
    std::vector<Octave> octaves_;
};

// The damask's motif: rows of rosettes of four turned suit signs, on a grey layer.
QImage DamaskLayer(int width, int height) {
    QImage layer(width, height, QImage::Format_RGB32);
    layer.fill(QColor(128, 128, 128));
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    const double scale = width / kDesignWidth;
    const double step = 64 * scale;
    const double size = 15 * scale;
    int row = 0;
    // Rows are half a step apart and odd rows shift half a step, so rosettes sit on a staggered
    // grid. Both loops run a step past the edge, so rosettes cut by the border are still drawn.
    for (double y = 0; y < height + step; y += step * 0.5, ++row) {
        for (double x = (row % 2 != 0 ? step / 2 : 0); x < width + step; x += step) {
            for (int k = 0; k < 4; ++k) {
                p.save();
                p.translate(x, y);
                p.rotate(90.0 * k);
                // Each sign's box lies above the centre, from 1.25 to 0.25 sizes up, so the four
                // turns of 90 degrees put one suit on each side.
                p.fillPath(SuitPath(game::kSuitOrder[static_cast<std::size_t>(k)],
                                    QRectF(-size / 2, -size * 1.25, size, size)),
                           QColor(150, 150, 150));
                p.restore();
            }
            // The ring (146) and centre dot (112) are drawn over the signs (150), all around the
            // neutral 128, so in LayerFactor they read as lighter or darker.
            p.setPen(QPen(QColor(146, 146, 146), 1.2 * scale));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(x, y), size * 1.6, size * 1.6);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(112, 112, 112));
            p.drawEllipse(QPointF(x, y), 2.2 * scale, 2.2 * scale);
        }
    }
    return layer;
}

using Light = std::function<double(int x, int y, double u, double v)>;

TextureField Field(int width, int height, double pale, const Light& light) {
    TextureField field{width, height, pale, {}};
    field.light.resize(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Samples at pixel centres; e.g. x 0 of a 760-wide picture gives u of about 0.00066,
            // never exactly 0 or 1.
            const double u = (x + 0.5) / width;
            const double v = (y + 0.5) / height;
            field.light[static_cast<std::size_t>(y * width + x)] =
                static_cast<float>(light(x, y, u, v));
        }
    }
    return field;
}

TextureField Baize(int w, int h, std::mt19937& rng) {
    const ValueNoise broad(6, rng);
    const ValueNoise mid(30, rng);
    // Broad and mid variation plus a fine nap of 380 cells; the random term below adds up to ±1.5%
    // per pixel.
    const ValueNoise nap(static_cast<int>(kDesignWidth / 2), rng);
    return Field(w, h, 0, [&](int, int, double u, double v) {
        double l = 1.0 + 0.05 * (0.6 * broad.at(u, v) + 0.4 * mid.at(u, v));
        l *= 1.0 + 0.03 * nap.at(u, v) + 0.03 * (Uniform(rng) - 0.5);
        return l * Vignette(u, v, 0.38);
    });
}

TextureField Felt(int w, int h, std::mt19937& rng) {
    const ValueNoise broad(6, rng);
    const ValueNoise fine(40, rng);
    // 14 fibres per 10,000 pixels, 3 to 12 design pixels long, 55% of them light, with a pen of
    // 0.55.
    const QImage fibres = FibreLayer(w, h, rng, {14, 3, 9, 0.55, 0.55});
    return Field(w, h, 0, [&](int x, int y, double u, double v) {
        double l = 1.0 + 0.08 * (0.7 * broad.at(u, v) + 0.3 * fine.at(u, v));
        l *= LayerFactor(fibres, x, y, 0.9);
        // The sum of two draws minus 1 gives a jitter of up to ±5% that favours small values.
        l *= 1.0 + 0.05 * (Uniform(rng) + Uniform(rng) - 1.0);
        return l * Vignette(u, v, 0.42);
    });
}

TextureField Wood(int w, int h, std::mt19937& rng) {
    constexpr int kBoards = 5;
    const Fbm warp(3, 3, rng);
    const ValueNoise streaks(static_cast<int>(kDesignHeight), rng);
    const Fbm tone(4, 3, rng);
    std::array<double, kBoards> shade{};
    std::array<double, kBoards> offset{};
    // Each board gets a shade between 0.93 and 1.05, and an offset that shifts its rings.
    for (int i = 0; i < kBoards; ++i) {
        shade[static_cast<std::size_t>(i)] = 0.93 + 0.12 * Uniform(rng);
        offset[static_cast<std::size_t>(i)] = Uniform(rng);
    }
    return Field(w, h, 0.08, [&](int, int, double u, double v) {
        // 1. Which board, and where across it.
        const double across = v * kBoards;
        // v stays below 1 at every pixel centre; the min still keeps board within 0..4.
        const int board = std::min(kBoards - 1, static_cast<int>(across));
        const double inBoard = across - board;
        const auto b = static_cast<std::size_t>(board);
        // 2. Growth rings along the board: the darker late wood in thin lines, bent slowly.
        const double ring = inBoard * 5 + 1.8 * warp.at(u * 0.5 + offset[b], v) + offset[b] * 7;
        // The sixth power narrows the dark lines: cos 1 gives 1, cos 0 about 0.016.
        const double late = std::pow(0.5 + 0.5 * std::cos(2 * kPi * ring), 6);
        double l = 1.02 - 0.13 * late;
        // 3. Fine streaks along the grain, the board's own tone and the seams.
        l *= 1.0 + 0.06 * streaks.at(u * 0.03 + 0.2 * board, v) + 0.05 * tone.at(u, v);
        l *= shade[b];
        // Distance to the nearer board edge in design pixels, 100 per board; e.g. inBoard 0.005
        // gives 0.5, SmoothStep about 0.29, and a factor of about 0.72. Beyond 1.4 the seam has no
        // effect.
        const double seam = std::min(inBoard, 1 - inBoard) * kDesignHeight / kBoards;
        l *= 1.0 - 0.4 * (1 - SmoothStep(0, 1.4, seam));
        return l * Vignette(u, v, 0.32);
    });
}

TextureField Marble(int w, int h, std::mt19937& rng) {
    const Fbm turbulence(3, 5, rng);
    const Fbm cloud(2, 4, rng);
    return Field(w, h, 0.45, [&](int, int, double u, double v) {
        // 1. A few main veins where the turbulent phase crosses a whole number, and fainter
        //    ones at three times the frequency.
        const double phase = u * 1.1 + v * 0.6 + 1.1 * turbulence.at(u, v);
        // main is 1 where the phase is a whole number and falls off to either side. The ninth
        // power keeps veins narrow; e.g. 0.05 off gives main about 0.84 and a darkening of about
        // 0.08.
        const double main = 1 - std::abs(std::sin(kPi * phase));
        const double thin = 1 - std::abs(std::sin(3 * kPi * phase + 1.3));
        double l = 1.0 - 0.38 * std::pow(main, 9) - 0.06 * std::pow(thin, 6);
        // 2. Soft clouds in the stone.
        l *= 1.0 + 0.07 * cloud.at(u, v);
        return l * Vignette(u, v, 0.3);
    });
}

TextureField Silk(int w, int h, std::mt19937& rng) {
    const Fbm drift(2, 3, rng);
    return Field(w, h, 0.05, [&](int, int y, double u, double v) {
        // Long soft folds running across the cloth, their sheen brightest on the crests.
        const double fold = std::sin(2 * kPi * (u * 0.7 + v * 1.6 + 0.6 * drift.at(u, v)));
        // tanh flattens the folds' extremes into broad crests and troughs. Reading drift with u
        // and v swapped adds a second, different variation.
        double l = 1.0 + 0.09 * std::tanh(1.5 * fold) + 0.03 * drift.at(v, u);
        // Very fine threads.
        l *= 1.0 + 0.01 * std::sin(y * 2.1) + 0.01 * (Uniform(rng) - 0.5);
        return l * Vignette(u, v, 0.34);
    });
}

TextureField Leather(int w, int h, std::mt19937& rng) {
    // 150 by 100 cells, so each pebble is about five design pixels across.
    const CellNoise pebbles(150, 100, rng);
    const Fbm mottle(3, 4, rng);
    return Field(w, h, 0, [&](int, int, double u, double v) {
        // Pebbled grain: each cell light in the middle, dark at its edges; broad mottling.
        const double d = pebbles.at(u, v);
        // A distance of 0.15 cells or less gives 1.03; 0.75 or more gives 0.93.
        double l = 0.93 + 0.1 * (1 - SmoothStep(0.15, 0.75, d));
        l *= 1.0 + 0.09 * mottle.at(u, v);
        return l * Vignette(u, v, 0.45);
    });
}

TextureField Linen(int w, int h, std::mt19937& rng) {
    const ValueNoise rows(static_cast<int>(kDesignHeight / 2), rng);
    const ValueNoise columns(static_cast<int>(kDesignWidth / 2), rng);
    const ValueNoise slubs(40, rng);
    const ValueNoise broad(5, rng);
    return Field(w, h, 0.12, [&](int, int, double u, double v) {
        // Each thread a little lighter or darker along its length, with thicker slubs.
        double l = 1.0 + 0.03 * rows.at(0.37, v) + 0.03 * columns.at(u, 0.61);
        // Sampling u * 3 and v * 0.2 makes slubs long down the picture and narrow across. The max
        // keeps only positive values, so slubs only lighten.
        l *= 1.0 + 0.035 * std::max(0.0, slubs.at(u * 3.0, v * 0.2));
        l *= 1.0 + 0.05 * broad.at(u, v) + 0.02 * (Uniform(rng) - 0.5);
        return l * Vignette(u, v, 0.3);
    });
}

TextureField Velvet(int w, int h, std::mt19937& rng) {
    const Fbm crush(3, 5, rng);
    return Field(w, h, 0, [&](int, int, double u, double v) {
        // Crushed pile: soft patches of light and shade, and a sheen from the top left.
        const double c = crush.at(u, v);
        // Crush values from -0.45 to 0.45 spread over 0.88 to 1.14.
        double l = 0.88 + 0.26 * SmoothStep(-0.45, 0.45, c);
        // 1 - u - v is near +1 at the top left and near -1 at the bottom right, a sheen of about
        // ±8%.
        l *= 1.0 + 0.08 * (1 - u - v) + 0.02 * (Uniform(rng) - 0.5);
        return l * Vignette(u, v, 0.5);
    });
}

TextureField Paper(int w, int h, std::mt19937& rng) {
    const ValueNoise mottle(7, rng);
    const ValueNoise fine(50, rng);
    // Sparser paper fibres: 5 per 10,000 pixels, 4 to 16 long, 70% light.
    const QImage fibres = FibreLayer(w, h, rng, {5, 4, 12, 0.7, 0.35});
    return Field(w, h, 0.5, [&](int x, int y, double u, double v) {
        double l = 1.0 + 0.035 * mottle.at(u, v) + 0.02 * fine.at(u, v);
        l *= LayerFactor(fibres, x, y, 0.25);
        l *= 1.0 + 0.015 * (Uniform(rng) - 0.5);
        return l * Vignette(u, v, 0.28);
    });
}

TextureField Damask(int w, int h, std::mt19937& rng) {
    const QImage motif = DamaskLayer(w, h);
    const ValueNoise rows(static_cast<int>(kDesignHeight / 2), rng);
    const ValueNoise broad(5, rng);
    return Field(w, h, 0, [&](int x, int y, double u, double v) {
        // At depth 0.55, the motif's 150 gives about 1.09 and its 112 about 0.93.
        double l = LayerFactor(motif, x, y, 0.55);
        l *= 1.0 + 0.025 * rows.at(0.5, v) + 0.04 * broad.at(u, v);
        l *= 1.0 + 0.015 * (Uniform(rng) - 0.5);
        return l * Vignette(u, v, 0.38);
    });
}

}  // namespace

QColor BackgroundColour(int colour) {
    static const std::array<QColor, 7> kColours{
        QColor(30, 118, 62),  QColor(138, 30, 38), QColor(150, 82, 34), QColor(128, 120, 36),
        QColor(22, 108, 120), QColor(30, 50, 118), QColor(92, 46, 126)};
    // Out-of-range values are clamped, so -3 picks the first colour and 9 the last.
    return kColours[static_cast<std::size_t>(std::clamp(colour, 0, 6))];
}

TextureField MakeTextureField(Texture texture, int width, int height) {
    std::mt19937 rng(kSeed + static_cast<std::uint32_t>(texture));
    switch (texture) {
        case Texture::Baize:
            return Baize(width, height, rng);
        case Texture::Felt:
            return Felt(width, height, rng);
        case Texture::Wood:
            return Wood(width, height, rng);
        case Texture::Marble:
            return Marble(width, height, rng);
        case Texture::Silk:
            return Silk(width, height, rng);
        case Texture::Leather:
            return Leather(width, height, rng);
        case Texture::Linen:
            return Linen(width, height, rng);
        case Texture::Velvet:
            return Velvet(width, height, rng);
        case Texture::Paper:
            return Paper(width, height, rng);
        case Texture::Damask:
            return Damask(width, height, rng);
    }
    // Reached only for a value outside the listed textures, which yields an empty field.
    return {};
}

QImage ColourTexture(const TextureField& field, const QColor& colour) {
    // 1. The texture's own ground: the colour, paler for pale textures.
    const auto pale = [&](int c) { return c + (255 - c) * field.pale; };
    const double r = pale(colour.red());
    const double g = pale(colour.green());
    const double b = pale(colour.blue());
    // A separate generator on the fixed seed, so the dither repeats as well.
    std::mt19937 rng(kSeed);
    QImage image(field.width, field.height, QImage::Format_RGB32);
    for (int y = 0; y < field.height; ++y) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < field.width; ++x) {
            // 2. Brightness, with highlights above 1 whitening a little, then 8 bits with a
            //    little dither so that no band shows.
            const double l = field.light[static_cast<std::size_t>(y * field.width + x)];
            // Each unit of brightness above 1 adds 60 to every channel; l of 1.1 adds 6.
            const double sheen = std::max(0.0, l - 1) * 60;
            const auto channel = [&](double base) {
                // The random term dithers by up to half a level either way before rounding and
                // clamping to 0..255.
                const double value = base * l + sheen + Uniform(rng) - 0.5;
                return std::clamp(static_cast<int>(std::lround(value)), 0, 255);
            };
            out[x] = qRgb(channel(r), channel(g), channel(b));
        }
    }
    return image;
}

}  // namespace falbrin::art
