#include "table/colour_reduction.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <limits>

namespace falbrin {

namespace {

constexpr PixelColour kRgbMask = 0x00FFFFFFu;
constexpr int kChannelMax = 255;
constexpr int kChannels = 3;
// Weights of red, green and blue in the colour distance: the eye tells greens apart best.
constexpr std::array<int, kChannels> kChannelWeights{3, 4, 2};
// A flat colour covers at least 1/kFlatShareDivisor of the pixels, and kFlatMinPixels of them;
// at most 1/kFlatPaletteDivisor of the palette is given to flat colours.
constexpr std::size_t kFlatShareDivisor = 256;
constexpr std::uint32_t kFlatMinPixels = 8;
constexpr int kFlatPaletteDivisor = 4;
// Rounds of k-means after the median cut, while colours x palette entries stay within the work
// budget (a second round only for the smaller half of that).
constexpr int kRefinementRounds = 2;
constexpr std::size_t kRefinementBudget = 24'000'000;
// The most error a dithered pixel passes on per channel, against streaks behind rare colours.
constexpr int kMaxDiffusedError = 40;
// A neighbour takes a share of the error only when its colour is this close to the pixel's (sum
// of the channel differences): error is not carried across the edge of an area.
constexpr int kSameAreaDistance = 48;
// Floyd–Steinberg shares in sixteenths: ahead, behind below, below, ahead below.
constexpr int kShareAhead = 7;
constexpr int kShareBehindBelow = 3;
constexpr int kShareBelow = 5;
constexpr int kShareAheadBelow = 1;
constexpr int kShareTotal = 16;
// The cache of nearest palette colours for dithered pixels: 6 bits of each channel.
constexpr int kCacheBits = 6;
constexpr int kCacheShift = 8 - kCacheBits;
// A colour table slot's value for a colour that has no exact palette entry.
constexpr std::uint32_t kNotInPalette = std::numeric_limits<std::uint32_t>::max();

int ChannelOf(PixelColour c, int channel) {
    return static_cast<int>((c >> (16 - 8 * channel)) & 0xFF);
}

PixelColour MakeColour(int r, int g, int b) {
    return (static_cast<PixelColour>(r) << 16) | (static_cast<PixelColour>(g) << 8) |
           static_cast<PixelColour>(b);
}

int Distance(PixelColour a, int r, int g, int b) {
    const int dr = ChannelOf(a, 0) - r;
    const int dg = ChannelOf(a, 1) - g;
    const int db = ChannelOf(a, 2) - b;
    return kChannelWeights[0] * dr * dr + kChannelWeights[1] * dg * dg +
           kChannelWeights[2] * db * db;
}

int NearestEntry(const std::vector<PixelColour>& palette, int r, int g, int b) {
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < palette.size() && bestDistance > 0; ++i) {
        const int d = Distance(palette[i], r, g, b);
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// The sum of the channel differences of two colours.
int ColourDistance(PixelColour a, PixelColour b) {
    int sum = 0;
    for (int c = 0; c < kChannels; ++c) {
        sum += std::abs(ChannelOf(a, c) - ChannelOf(b, c));
    }
    return sum;
}

// A neighbour that takes a share of a dithered pixel's error.
struct Neighbour {
    int x;
    int y;
    std::array<int, kChannels>* error;
    int share;
};

// A hash table from colours to one number each (a count, then a palette index), with open
// addressing; a block's colours go in once and are looked up once per pixel.
class ColourTable {
  public:
    explicit ColourTable(std::size_t expected) {
        std::size_t capacity = 64;
        while (capacity < 2 * expected) {
            capacity *= 2;
        }
        keys_.assign(capacity, kEmpty);
        values_.assign(capacity, 0);
        mask_ = capacity - 1;
    }
    // The value of a colour, inserted as 0 when new.
    std::uint32_t& operator[](PixelColour colour) {
        std::size_t slot = Slot(colour);
        while (keys_[slot] != colour && keys_[slot] != kEmpty) {
            slot = (slot + 1) & mask_;
        }
        if (keys_[slot] == kEmpty) {
            keys_[slot] = colour;
            ++size_;
        }
        return values_[slot];
    }
    std::size_t size() const { return size_; }
    template <typename Visit>
    void ForEach(Visit visit) {
        for (std::size_t i = 0; i < keys_.size(); ++i) {
            if (keys_[i] != kEmpty) {
                visit(keys_[i], values_[i]);
            }
        }
    }

  private:
    // Colours have no alpha byte, so this key is free.
    static constexpr PixelColour kEmpty = 0xFFFFFFFFu;
    std::size_t Slot(PixelColour colour) const {
        constexpr std::uint32_t kGoldenRatio = 2654435761u;
        return static_cast<std::size_t>((colour * kGoldenRatio) >> 8) & mask_;
    }
    std::vector<PixelColour> keys_;
    std::vector<std::uint32_t> values_;
    std::size_t mask_ = 0;
    std::size_t size_ = 0;
};

struct ColourCount {
    PixelColour colour;
    std::uint32_t count;
};

// A box of the median cut: a range of the colour list, its weighted squared error and the
// channel along which its colours spread most.
struct CutBox {
    std::size_t begin = 0;
    std::size_t end = 0;
    double error = 0;
    int axis = 0;
};

void Measure(const std::vector<ColourCount>& colours, CutBox& box) {
    double n = 0;
    std::array<double, kChannels> sum{};
    std::array<double, kChannels> squares{};
    for (std::size_t i = box.begin; i < box.end; ++i) {
        const double w = colours[i].count;
        n += w;
        for (int c = 0; c < kChannels; ++c) {
            const double v = ChannelOf(colours[i].colour, c);
            sum[c] += w * v;
            squares[c] += w * v * v;
        }
    }
    box.error = 0;
    double widest = -1;
    for (int c = 0; c < kChannels; ++c) {
        const double spread = kChannelWeights[c] * (squares[c] - sum[c] * sum[c] / n);
        box.error += spread;
        if (spread > widest) {
            widest = spread;
            box.axis = c;
        }
    }
}

PixelColour MeanOf(const std::vector<ColourCount>& colours, const CutBox& box) {
    double n = 0;
    std::array<double, kChannels> sum{};
    for (std::size_t i = box.begin; i < box.end; ++i) {
        n += colours[i].count;
        for (int c = 0; c < kChannels; ++c) {
            sum[c] += static_cast<double>(colours[i].count) * ChannelOf(colours[i].colour, c);
        }
    }
    auto mean = [&](int c) { return std::clamp(static_cast<int>(sum[c] / n + 0.5), 0, 255); };
    return MakeColour(mean(0), mean(1), mean(2));
}

// Median cut: the box with the largest error is split at the weighted median of its widest
// channel until there are `entries` boxes or no box holds two colours; each box gives its mean.
std::vector<PixelColour> MedianCut(std::vector<ColourCount>& colours, int entries) {
    std::vector<CutBox> boxes;
    CutBox all{0, colours.size(), 0, 0};
    Measure(colours, all);
    boxes.push_back(all);
    while (static_cast<int>(boxes.size()) < entries) {
        auto worst = boxes.end();
        for (auto b = boxes.begin(); b != boxes.end(); ++b) {
            if (b->end - b->begin >= 2 && (worst == boxes.end() || b->error > worst->error)) {
                worst = b;
            }
        }
        if (worst == boxes.end()) {
            break;
        }
        CutBox box = *worst;
        const int axis = box.axis;
        std::sort(colours.begin() + static_cast<std::ptrdiff_t>(box.begin),
                  colours.begin() + static_cast<std::ptrdiff_t>(box.end),
                  [axis](const ColourCount& a, const ColourCount& b) {
                      return ChannelOf(a.colour, axis) < ChannelOf(b.colour, axis);
                  });
        std::uint64_t total = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) {
            total += colours[i].count;
        }
        std::uint64_t seen = 0;
        std::size_t split = box.begin;
        while (split < box.end && 2 * seen < total) {
            seen += colours[split].count;
            ++split;
        }
        split = std::clamp(split, box.begin + 1, box.end - 1);
        CutBox low{box.begin, split, 0, 0};
        CutBox high{split, box.end, 0, 0};
        Measure(colours, low);
        Measure(colours, high);
        *worst = low;
        boxes.push_back(high);
    }
    std::vector<PixelColour> palette;
    palette.reserve(boxes.size());
    for (const CutBox& b : boxes) {
        palette.push_back(MeanOf(colours, b));
    }
    return palette;
}

// k-means: every colour joins its nearest entry, and each entry from `firstFree` on moves to
// the mean of its colours.
void Refine(const std::vector<ColourCount>& colours, std::vector<PixelColour>& palette,
            std::size_t firstFree) {
    const std::size_t work = colours.size() * palette.size();
    const int rounds =
        work <= kRefinementBudget / 2 ? kRefinementRounds : (work <= kRefinementBudget ? 1 : 0);
    for (int round = 0; round < rounds; ++round) {
        std::vector<std::array<double, kChannels + 1>> sums(palette.size());
        for (const ColourCount& c : colours) {
            const int r = ChannelOf(c.colour, 0);
            const int g = ChannelOf(c.colour, 1);
            const int b = ChannelOf(c.colour, 2);
            auto& s = sums[static_cast<std::size_t>(NearestEntry(palette, r, g, b))];
            s[0] += c.count;
            s[1] += static_cast<double>(c.count) * r;
            s[2] += static_cast<double>(c.count) * g;
            s[3] += static_cast<double>(c.count) * b;
        }
        for (std::size_t i = firstFree; i < palette.size(); ++i) {
            const auto& s = sums[i];
            if (s[0] > 0) {
                auto mean = [&](int c) {
                    return std::clamp(static_cast<int>(s[1 + c] / s[0] + 0.5), 0, 255);
                };
                palette[i] = MakeColour(mean(0), mean(1), mean(2));
            }
        }
    }
}

// The palette for the colours of a block, at most `entries` of them.
// 1. Few colours: each keeps its own entry.
// 2. The flat colours (large counts) take entries of their own, unchanged.
// 3. Median cut shares the other entries among the remaining colours.
// 4. k-means moves the median-cut entries to the centres of the colours they serve.
std::vector<PixelColour> ChoosePalette(std::vector<ColourCount> colours, std::size_t pixels,
                                       int entries) {
    std::vector<PixelColour> palette;
    // 1.
    if (static_cast<int>(colours.size()) <= entries) {
        for (const ColourCount& c : colours) {
            palette.push_back(c.colour);
        }
        return palette;
    }
    // 2.
    std::sort(colours.begin(), colours.end(),
              [](const ColourCount& a, const ColourCount& b) { return a.count > b.count; });
    const std::uint32_t flat = std::max<std::uint32_t>(
        kFlatMinPixels, static_cast<std::uint32_t>(pixels / kFlatShareDivisor));
    std::size_t flatCount = 0;
    while (flatCount < colours.size() &&
           static_cast<int>(flatCount) < entries / kFlatPaletteDivisor &&
           colours[flatCount].count >= flat) {
        palette.push_back(colours[flatCount].colour);
        ++flatCount;
    }
    // 3.
    std::vector<ColourCount> rest(colours.begin() + static_cast<std::ptrdiff_t>(flatCount),
                                  colours.end());
    const std::vector<PixelColour> cut = MedianCut(rest, entries - static_cast<int>(flatCount));
    palette.insert(palette.end(), cut.begin(), cut.end());
    // 4.
    Refine(colours, palette, flatCount);
    return palette;
}

// The palette index nearest to a dithered colour, cached by its upper bits.
class NearestCache {
  public:
    explicit NearestCache(const std::vector<PixelColour>& palette) : palette_(palette) {}
    int operator()(int r, int g, int b) {
        if (cache_.empty()) {
            cache_.assign(std::size_t{1} << (kChannels * kCacheBits), -1);
        }
        const std::size_t key = (static_cast<std::size_t>(r >> kCacheShift) << (2 * kCacheBits)) |
                                (static_cast<std::size_t>(g >> kCacheShift) << kCacheBits) |
                                static_cast<std::size_t>(b >> kCacheShift);
        if (cache_[key] < 0) {
            cache_[key] = static_cast<std::int16_t>(NearestEntry(palette_, r, g, b));
        }
        return cache_[key];
    }

  private:
    const std::vector<PixelColour>& palette_;
    std::vector<std::int16_t> cache_;
};

}  // namespace

PixelColour PixelBlock::At(int x, int y) const {
    return pixels[static_cast<std::ptrdiff_t>(y) * stride + x] & kRgbMask;
}

IndexedPixels ReduceColours(const PixelBlock& block, const std::vector<std::uint8_t>& keep) {
    const std::size_t pixels = static_cast<std::size_t>(block.width) * block.height;
    auto kept = [&](std::size_t i) { return keep.empty() || keep[i] != 0; };
    IndexedPixels out;
    out.indices.assign(pixels, 0);
    // 1. The colours of the kept pixels and their counts; runs of one colour count at once.
    ColourTable table(pixels);
    std::size_t keptPixels = 0;
    bool leftOut = false;
    for (int y = 0; y < block.height; ++y) {
        PixelColour runColour = 0;
        std::uint32_t* run = nullptr;
        for (int x = 0; x < block.width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * block.width + x;
            if (!kept(i)) {
                leftOut = true;
                continue;
            }
            const PixelColour c = block.At(x, y);
            if (run == nullptr || c != runColour) {
                run = &table[c];
                runColour = c;
            }
            ++*run;
            ++keptPixels;
        }
    }
    std::vector<ColourCount> colours;
    colours.reserve(table.size());
    table.ForEach([&](PixelColour c, std::uint32_t n) { colours.push_back({c, n}); });
    // 2. The palette, one entry short when the left-out pixels need the transparent index.
    const int entries = leftOut ? kGifPaletteSize - 1 : kGifPaletteSize;
    out.palette = ChoosePalette(std::move(colours), keptPixels, entries);
    if (out.palette.empty()) {
        out.palette.push_back(0);
    }
    // 3. Colours with an exact entry are marked with it.
    table.ForEach([](PixelColour, std::uint32_t& v) { v = kNotInPalette; });
    for (std::size_t i = 0; i < out.palette.size(); ++i) {
        table[out.palette[i]] = static_cast<std::uint32_t>(i);
    }
    if (leftOut) {
        out.transparentIndex = static_cast<int>(out.palette.size());
        out.palette.push_back(0);
    }
    // 4. Each pixel: the transparent index, its exact entry, or (dithered) the entry nearest to
    // its colour plus the error its dithered neighbours passed on. Rows run in turn left and
    // right; exact pixels neither take nor pass on errors.
    NearestCache nearest(out.palette);
    const std::size_t row = static_cast<std::size_t>(block.width) + 2;
    std::vector<std::array<int, kChannels>> ahead(row), below(row);
    for (int y = 0; y < block.height; ++y) {
        const bool rightwards = y % 2 == 0;
        const int step = rightwards ? 1 : -1;
        for (int n = 0; n < block.width; ++n) {
            const int x = rightwards ? n : block.width - 1 - n;
            const std::size_t i = static_cast<std::size_t>(y) * block.width + x;
            const std::size_t e = static_cast<std::size_t>(x + 1);
            if (!kept(i)) {
                out.indices[i] = static_cast<std::uint8_t>(out.transparentIndex);
                continue;
            }
            const PixelColour c = block.At(x, y);
            const std::uint32_t exact = table[c];
            if (exact != kNotInPalette) {
                out.indices[i] = static_cast<std::uint8_t>(exact);
                continue;
            }
            std::array<int, kChannels> want{};
            for (int ch = 0; ch < kChannels; ++ch) {
                want[static_cast<std::size_t>(ch)] = std::clamp(
                    ChannelOf(c, ch) + ahead[e][static_cast<std::size_t>(ch)] / kShareTotal, 0,
                    kChannelMax);
            }
            const int index = nearest(want[0], want[1], want[2]);
            out.indices[i] = static_cast<std::uint8_t>(index);
            const PixelColour got = out.palette[static_cast<std::size_t>(index)];
            // The neighbours ahead, behind below, below and ahead below, each when it lies on
            // the block and in the same area.
            const std::array<Neighbour, 4> neighbours{
                {{x + step, y, &ahead[e + step], kShareAhead},
                 {x - step, y + 1, &below[e - step], kShareBehindBelow},
                 {x, y + 1, &below[e], kShareBelow},
                 {x + step, y + 1, &below[e + step], kShareAheadBelow}}};
            std::array<int, kChannels> error{};
            for (int ch = 0; ch < kChannels; ++ch) {
                const auto k = static_cast<std::size_t>(ch);
                error[k] =
                    std::clamp(want[k] - ChannelOf(got, ch), -kMaxDiffusedError, kMaxDiffusedError);
            }
            for (const Neighbour& to : neighbours) {
                if (to.x < 0 || to.x >= block.width || to.y >= block.height ||
                    ColourDistance(block.At(to.x, to.y), c) > kSameAreaDistance) {
                    continue;
                }
                for (std::size_t k = 0; k < kChannels; ++k) {
                    (*to.error)[k] += error[k] * to.share;
                }
            }
        }
        std::swap(ahead, below);
        std::fill(below.begin(), below.end(), std::array<int, kChannels>{});
    }
    return out;
}

}  // namespace falbrin
