#include "resources/generators/artlib/card_looks.h"

#include "resources/generators/artlib/noise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

namespace falbrin::art {

namespace {

struct Rgb {
    double r = 0;
    double g = 0;
    double b = 0;
};

Rgb operator+(Rgb a, Rgb b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}
Rgb operator*(Rgb a, double k) {
    return {a.r * k, a.g * k, a.b * k};
}
Rgb Mix(Rgb a, Rgb b, double t) {
    return a * (1 - t) + b * t;
}
Rgb Multiply(Rgb a, Rgb b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b};
}
Rgb Of(const Tone& t) {
    constexpr double kByte = 255.0;
    return {t.red / kByte, t.green / kByte, t.blue / kByte};
}
const Rgb kWhiteLight{1, 1, 1};

double SmoothStep(double from, double to, double v) {
    const double t = std::clamp((v - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

double Luminance(Rgb c) {
    return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
}

// Hue in degrees 0..360 of a colour with some chroma.
double Hue(Rgb c, double max, double chroma) {
    if (chroma <= 0) {
        return 0;
    }
    double h = 0;
    if (max == c.r) {
        h = std::fmod((c.g - c.b) / chroma, 6.0);
    } else if (max == c.g) {
        h = (c.b - c.r) / chroma + 2;
    } else {
        h = (c.r - c.g) / chroma + 4;
    }
    h *= 60;
    return h < 0 ? h + 360 : h;
}

// How much a colour is a printed red: its hue near red, with some chroma.
constexpr double kRedHueFull = 22;
constexpr double kRedHueNone = 45;
constexpr double kRedChromaFrom = 0.10;
constexpr double kRedChromaTo = 0.30;
// Colours with less chroma than this count as black, grey or white.
constexpr double kGreyChromaTo = 0.12;
constexpr double kGreyChromaFrom = 0.30;
// The chroma of a full printed red, which becomes the full new ink.
constexpr double kFullRedChroma = 0.75;

struct Analysis {
    double max;
    double chroma;
    double redness;   // 0..1
    double greyness;  // 0..1
};

Analysis Analyse(Rgb c) {
    const double max = std::max({c.r, c.g, c.b});
    const double min = std::min({c.r, c.g, c.b});
    const double chroma = max - min;
    const double hue = Hue(c, max, chroma);
    const double fromRed = std::min(hue, 360 - hue);
    const double hueWeight = 1 - SmoothStep(kRedHueFull, kRedHueNone, fromRed);
    return {max, chroma, hueWeight * SmoothStep(kRedChromaFrom, kRedChromaTo, chroma),
            1 - SmoothStep(kGreyChromaTo, kGreyChromaFrom, chroma)};
}

// A red of the card in another ink: the colour is read as a grey mixed with an amount of full
// red, and that amount of red becomes the same amount of the new ink.
Rgb RedAs(const Analysis& a, Rgb ink) {
    constexpr double kTiny = 1e-6;
    const double amount = std::clamp(a.chroma / kFullRedChroma, 0.0, 1.0);
    const double grey = std::clamp((a.max - a.chroma) / std::max(1 - amount, kTiny), 0.0, 1.0);
    return Mix(Rgb{grey, grey, grey}, ink, amount);
}

// A grey of the card in another ink: black becomes the ink, white stays white.
Rgb GreyAs(Rgb c, Rgb ink) {
    const double light = Luminance(c);
    return Mix(ink, kWhiteLight, light);
}

// Aged paper: broad and fine mottling, a few stains and darker edges, as a factor per pixel.
class AgedPaper {
  public:
    AgedPaper(int width, int height, std::uint32_t seed)
        : rng_(seed), broad_(4, rng_), fine_(24, rng_), width_(width), height_(height) {
        constexpr int kStains = 3;
        for (int i = 0; i < kStains; ++i) {
            stains_.push_back({Uniform(rng_), Uniform(rng_), 0.06 + 0.1 * Uniform(rng_)});
        }
    }
    double at(int x, int y) {
        constexpr double kMottle = 0.045;
        constexpr double kGrain = 0.025;
        constexpr double kStainDepth = 0.07;
        constexpr double kEdgeDepth = 0.16;
        constexpr double kEdgeReach = 0.10;
        const double u = (x + 0.5) / width_;
        const double v = (y + 0.5) / height_;
        double f = 1 - kMottle * (1 + 0.6 * broad_.at(u, v) + 0.4 * fine_.at(u, v));
        f *= 1 - kGrain * Uniform(rng_);
        for (const Stain& s : stains_) {
            const double d = std::hypot(u - s.u, (v - s.v) * height_ / width_) / s.radius;
            f *= 1 - kStainDepth * (1 - SmoothStep(0.6, 1.0, d));
        }
        const double edge = std::min({u, v, 1 - u, 1 - v});
        f *= 1 - kEdgeDepth * (1 - SmoothStep(0, kEdgeReach, edge));
        return f;
    }

  private:
    struct Stain {
        double u;
        double v;
        double radius;
    };
    std::mt19937 rng_;
    ValueNoise broad_;
    ValueNoise fine_;
    std::vector<Stain> stains_;
    int width_;
    int height_;
};

// Parchment that the antique look multiplies in, and how much colour it keeps.
const Rgb kParchment{0.98, 0.92, 0.78};
constexpr double kAntiqueSaturation = 0.6;

}  // namespace

bool IsPlainLook(const CardLook& look) {
    return !look.diamonds.isSet() && !look.clubs.isSet() && !look.spades.isSet() &&
           !look.ink.isSet() && !look.red.isSet() && !look.paper.isSet() && !look.antique;
}

void ApplyLook(QImage& card, const CardLook& look, game::Suit suit, std::uint32_t seed) {
    if (IsPlainLook(look)) {
        return;
    }
    card = card.convertToFormat(QImage::Format_ARGB32);
    const Tone black = suit == game::Suit::Clubs
                           ? look.clubs
                           : (suit == game::Suit::Spades ? look.spades : Tone{});
    const Tone red = suit == game::Suit::Diamonds ? look.diamonds : Tone{};
    AgedPaper paper(card.width(), card.height(), seed);
    constexpr double kByte = 255.0;
    for (int y = 0; y < card.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(card.scanLine(y));
        for (int x = 0; x < card.width(); ++x) {
            const QRgb p = line[x];
            Rgb c{qRed(p) / kByte, qGreen(p) / kByte, qBlue(p) / kByte};
            const Analysis a = Analyse(c);
            // 1. Four colours: reds of diamonds and blacks of clubs or spades in their inks.
            if (red.isSet()) {
                c = Mix(c, RedAs(a, Of(red)), a.redness);
            }
            if (black.isSet()) {
                c = Mix(c, GreyAs(c, Of(black)), a.greyness);
            }
            // 2. Two-colour print: everything in the ink but the reds.
            if (look.ink.isSet()) {
                const Rgb base = GreyAs(c, Of(look.ink));
                c = Mix(base, look.red.isSet() ? RedAs(a, Of(look.red)) : c, a.redness);
            }
            // 3. Card stock.
            if (look.paper.isSet()) {
                c = Multiply(c, Of(look.paper));
            }
            // 4. Antique: faded colours on aged parchment.
            if (look.antique) {
                const double l = Luminance(c);
                c = Mix(Rgb{l, l, l}, c, kAntiqueSaturation);
                c = Multiply(c, kParchment) * paper.at(x, y);
            }
            const auto byte = [](double v) {
                return std::clamp(static_cast<int>(std::lround(v * kByte)), 0, 255);
            };
            line[x] = qRgba(byte(c.r), byte(c.g), byte(c.b), qAlpha(p));
        }
    }
}

}  // namespace falbrin::art
