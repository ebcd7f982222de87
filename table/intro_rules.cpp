#include "table/intro_rules.h"

namespace falbrin::table {

namespace {

constexpr IntroPalette kStartPalette{128,     16711680, 65535,    32768,   255,
                                     8388608, 4227327,  16776960, 8388736, 65280};

// The name is centred on x 381 with letters 26 apart.
constexpr int kNameCentre = 381;
constexpr int kLetterStep = 26;
constexpr int kHalfStep = 13;

// How a letter moves the letters after it, the start of the row, and itself.
struct LetterShift {
    int later = 0;
    int start = 0;
    int own = 0;
};

LetterShift ShiftOf(char32_t letter) {
    switch (letter) {
        case U'W':
        case U'M':
        case U'\u041C':  // Cyrillic capital Em
        case U'\u042E':  // Cyrillic capital Yu
            return {8, -5, 0};
        case U'Q':
            return {6, -4, 0};
        case U'I':
        case U'\u00CD':  // I with acute
            return {-12, 6, 3};
        case U'-':
            return {-10, 6, 3};
        default:
            return {};
    }
}

}  // namespace

IntroPalette StartIntroPalette() {
    return kStartPalette;
}

void RotateIntroPalette(IntroPalette& palette) {
    const ColourValue first = palette.front();
    for (std::size_t i = 0; i + 1 < palette.size(); ++i) {
        palette[i] = palette[i + 1];
    }
    palette.back() = first;
}

std::vector<int> IntroLetterXs(std::u32string_view letters) {
    const int n = static_cast<int>(letters.size());
    // 1. Each letter's own shift and what it does to the later letters and the start.
    std::vector<int> shifts(letters.size(), 0);
    int start = kNameCentre - kHalfStep * n;
    int carried = 0;
    for (std::size_t k = 0; k < letters.size(); ++k) {
        const LetterShift s = ShiftOf(letters[k]);
        shifts[k] = carried + s.own;
        carried += s.later;
        start += s.start;
    }
    // 2. Letter k stands at the start plus 26 (k - 1) plus its shift.
    std::vector<int> xs;
    for (int k = 0; k < n; ++k) {
        xs.push_back(start + kLetterStep * k + shifts[static_cast<std::size_t>(k)]);
    }
    return xs;
}

int IntroLetterEntry(int k) {
    return k >= 1 && k < kIntroPaletteSize ? kIntroPaletteSize - k : kIntroPaletteSize;
}

Point NextClockwise(Point p, const Rect& track) {
    if (p.y == track.top && p.x < track.right) {
        return {p.x + 1, p.y};
    }
    if (p.x == track.right && p.y < track.bottom) {
        return {p.x, p.y + 1};
    }
    if (p.y == track.bottom && p.x > track.left) {
        return {p.x - 1, p.y};
    }
    return {p.x, p.y - 1};
}

}  // namespace falbrin::table
