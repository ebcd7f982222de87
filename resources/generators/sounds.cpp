// Generator of the program's sound effects (type 10, WAVE, 16-bit PCM mono, 44100 Hz), made
// with our own synthesiser: the card snap, the shuffle, chimes for scores and wins, a soft buzz
// for a refused click, the notification and window sounds, and the two ticks of the move clock.
// Every sound starts and ends softly and peaks at -3 dBFS (the buzz and the low brass lower).
// Usage: falbrin-gen-sounds OUTPUT_FOLDER
#include "resources/generators/synth/synth.h"
#include "resources/generators/synth/wave_file.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>

using namespace falbrin::synth;

namespace {

// Peaks in dBFS: most effects at -3; the dense buzz and the low brass are set lower so that
// they sound as loud as the rest, not louder.
constexpr double kPeakDbfs = -3.0;
constexpr double kSoftPeakDbfs = -6.0;
constexpr double kBuzzPeakDbfs = -9.0;
constexpr double kFadeInMs = 1.0;
constexpr double kFadeOutMs = 12.0;
constexpr double kRumbleHz = 40.0;

// Note frequencies (equal temperament, A4 = 440 Hz).
constexpr double kD4 = 293.66, kE4 = 329.63, kF4 = 349.23, kG4 = 392.00, kA4 = 440.00;
constexpr double kC5 = 523.25, kD5 = 587.33, kE5 = 659.26, kG5 = 783.99, kA5 = 880.00;
constexpr double kC6 = 1046.50, kD6 = 1174.66, kE6 = 1318.51, kG6 = 1567.98, kA6 = 1760.00;
constexpr double kC7 = 2093.00;

// A card laid on the table: a crisp snap of paper with a soft knock under it.
Buffer CardSnap() {
    Noise noise(11);
    Buffer b = Silence(0.13);
    AddBurst(b, 0.0,
             {.seconds = 0.06,
              .level = 0.9,
              .low = 1400,
              .high = 7000,
              .attack = 0.0008,
              .decay = 0.010},
             noise);
    AddThump(b, 0.0, 170, 0.014, 0.5);
    AddBurst(b, 0.022,
             {.seconds = 0.05,
              .level = 0.25,
              .low = 2500,
              .high = 9000,
              .attack = 0.002,
              .decay = 0.008},
             noise);
    return b;
}

// A riffle shuffle: a run of card clicks that thickens and thins out over a soft swish, closed
// by the tap of the squared deck.
Buffer Shuffle() {
    constexpr int kClicks = 52;
    constexpr double kRiffleStart = 0.04;
    constexpr double kRiffleLength = 0.62;
    Noise noise(23);
    Buffer b = Silence(0.95);
    AddBurst(b, kRiffleStart,
             {.seconds = kRiffleLength + 0.1,
              .level = 0.12,
              .low = 1200,
              .high = 5000,
              .attack = 0.3,
              .decay = 0.09},
             noise);
    for (int k = 0; k < kClicks; ++k) {
        // 1. Clicks follow a smooth curve: sparse at the ends, dense in the middle.
        const double x = static_cast<double>(k) / (kClicks - 1);
        const double curve = x - 0.12 * std::sin(2 * std::numbers::pi * x);
        const double at = kRiffleStart + kRiffleLength * curve + 0.003 * noise.next();
        // 2. Each click is a short bright burst of varying strength.
        AddBurst(b, at,
                 {.seconds = 0.018,
                  .level = 0.45 + 0.35 * noise.unit(),
                  .low = 2000,
                  .high = 8000,
                  .attack = 0.0005,
                  .decay = 0.0035},
                 noise);
    }
    // 3. The deck is squared on the table.
    AddThump(b, 0.78, 150, 0.018, 0.55);
    AddBurst(
        b, 0.78,
        {.seconds = 0.05, .level = 0.45, .low = 900, .high = 5000, .attack = 0.001, .decay = 0.008},
        noise);
    return b;
}

// A combination scored: a quick rising run of three bright bells.
Buffer CombinationChime() {
    Buffer b = Silence(0.75);
    int i = 0;
    for (const double f : {kC6, kE6, kG6}) {
        AddBell(b, 0.07 * i++,
                {.freq = f, .seconds = 0.6, .level = 0.35, .ratio = 3.5, .index = 1.6});
    }
    return b;
}

// The stock has run out: two soft falling mallet notes.
Buffer StockEmpty() {
    Buffer b = Silence(0.7);
    AddMallet(b, 0.0, kG5, 0.5, 0.5);
    AddMallet(b, 0.16, kC5, 0.55, 0.55);
    return b;
}

// The human won the deal: a bright rising major run.
Buffer DealWon() {
    Buffer b = Silence(0.9);
    int i = 0;
    for (const double f : {kC5, kE5, kG5}) {
        AddMallet(b, 0.09 * i++, f, 0.35, 0.45);
    }
    AddBell(b, 0.27, {.freq = kC6, .seconds = 0.6, .level = 0.4, .ratio = 3.5, .index = 1.4});
    AddMallet(b, 0.27, kC5, 0.6, 0.3);
    return b;
}

// The opponent won the deal: a slow falling minor run, soft.
Buffer DealLost() {
    Buffer b = Silence(0.95);
    int i = 0;
    for (const double f : {kA4, kF4, kD4}) {
        AddMallet(b, 0.16 * i, f, i == 2 ? 0.6 : 0.35, 0.5);
        ++i;
    }
    return b;
}

// The game ended well: a short brass fanfare closing on a ringing chord.
Buffer GameWon() {
    Buffer b = Silence(1.7);
    AddBrass(b, 0.0, kC5, 0.12, 0.3);
    AddBrass(b, 0.13, kC5, 0.12, 0.3);
    AddBrass(b, 0.26, kC5, 0.12, 0.3);
    AddBrass(b, 0.40, kG5, 0.9, 0.3);
    AddBrass(b, 0.40, kE5, 0.9, 0.22);
    AddBrass(b, 0.40, kC5, 0.9, 0.2);
    AddBell(b, 0.40, {.freq = kC7, .seconds = 1.2, .level = 0.12, .ratio = 2.0, .index = 1.0});
    return b;
}

// The game ended badly: a sagging "wah-wah" of slow falling notes.
Buffer GameLost() {
    Buffer b = Silence(1.5);
    AddBrass(b, 0.0, kG4, 0.28, 0.35);
    AddBrass(b, 0.3, 369.99, 0.28, 0.35);
    AddBrass(b, 0.6, kF4, 0.28, 0.35);
    AddBrass(b, 0.9, kE4, 0.6, 0.35);
    return b;
}

// A refused click: two short, soft low buzzes.
Buffer Refused() {
    Buffer b = Silence(0.26);
    AddBuzz(b, 0.0, 155, 0.085, 0.5, 900);
    AddBuzz(b, 0.12, 155, 0.11, 0.5, 900);
    return b;
}

// A window opens: a quick rising pop of two mallet notes over a breath of air.
Buffer WindowOpens() {
    Noise noise(37);
    Buffer b = Silence(0.32);
    AddBurst(
        b, 0.0,
        {.seconds = 0.12, .level = 0.08, .low = 2000, .high = 9000, .attack = 0.04, .decay = 0.03},
        noise);
    AddMallet(b, 0.0, kG5, 0.2, 0.45);
    AddMallet(b, 0.055, kD6, 0.25, 0.45);
    return b;
}

// A message arrived or a download finished: two clear rising bells.
Buffer Notification() {
    Buffer b = Silence(0.7);
    AddBell(b, 0.0, {.freq = kA5, .seconds = 0.45, .level = 0.4, .ratio = 2.0, .index = 1.2});
    AddBell(b, 0.12, {.freq = kE6, .seconds = 0.55, .level = 0.4, .ratio = 2.0, .index = 1.2});
    return b;
}

// A place in the top ten: a rising chime arpeggio.
Buffer TopTen() {
    Buffer b = Silence(1.6);
    int i = 0;
    for (const double f : {kC6, kE6, kG6, kC7}) {
        AddBell(b, 0.1 * i++,
                {.freq = f, .seconds = 1.1, .level = 0.3, .ratio = 3.5, .index = 1.5});
    }
    AddMallet(b, 0.3, kC5, 1.0, 0.3);
    return b;
}

// The best result: a longer arpeggio, a full chord and sparkles of high bells.
Buffer BestResult() {
    Noise noise(41);
    Buffer b = Silence(2.3);
    int i = 0;
    for (const double f : {kC5, kE5, kG5, kC6, kE6, kG6}) {
        AddBell(b, 0.08 * i++,
                {.freq = f, .seconds = 1.0, .level = 0.25, .ratio = 3.5, .index = 1.4});
    }
    for (const double f : {kC6, kE6, kG6, kC7}) {
        AddBell(b, 0.5, {.freq = f, .seconds = 1.7, .level = 0.17, .ratio = 2.0, .index = 1.0});
    }
    AddBrass(b, 0.5, kC5, 1.2, 0.15);
    constexpr std::array<double, 5> kSparkle{kC7, kA6, kG6, kE6, kD6};
    for (int k = 0; k < 9; ++k) {
        const double f = kSparkle[static_cast<std::size_t>(noise.unit() * 4.99)];
        AddBell(b, 0.6 + 0.12 * k + 0.03 * noise.next(),
                {.freq = f, .seconds = 0.4, .level = 0.08, .ratio = 2.0, .index = 0.5});
    }
    return b;
}

// No place in the top ten: a gentle falling sigh of soft bells.
Buffer NoTopTen() {
    Buffer b = Silence(1.35);
    int i = 0;
    for (const double f : {kE5, kC5, kA4}) {
        AddBell(
            b, 0.22 * i++,
            {.freq = f, .seconds = 0.9, .level = 0.35, .ratio = 1.0, .index = 0.8, .attack = 0.01});
    }
    return b;
}

// A wood-block knock of the move clock: a short pitched strike with a click of noise on it.
void AddKnock(Buffer& b, double freq, double index, double noiseLow, std::uint32_t seed) {
    Noise noise(seed);
    AddBell(b, 0.0,
            {.freq = freq,
             .seconds = 0.05,
             .level = 0.5,
             .ratio = 1.5,
             .index = index,
             .attack = 0.0005});
    AddBurst(b, 0.0,
             {.seconds = 0.02,
              .level = 0.4,
              .low = noiseLow,
              .high = noiseLow * 2.8,
              .attack = 0.0004,
              .decay = 0.002},
             noise);
}

// The move clock's tick: a small wood-block knock.
Buffer ClockTick() {
    Buffer b = Silence(0.06);
    AddKnock(b, 1800, 1.2, 2000, 53);
    return b;
}

// The clock's last seconds: a sharper, higher knock with a short beep after it.
Buffer ClockHurry() {
    Buffer b = Silence(0.14);
    AddKnock(b, 2600, 1.4, 3000, 59);
    AddBell(b, 0.035, {.freq = kA6, .seconds = 0.1, .level = 0.3, .ratio = 1.0, .index = 0.3});
    return b;
}

struct Effect {
    const char* name;
    std::function<Buffer()> make;
    double peakDbfs = kPeakDbfs;
};

const std::array<Effect, 16> kEffects{{
    {"WHodsDo", CardSnap},
    {"WTasoKo", Shuffle},
    {"WPlMore", CombinationChime},
    {"WKoloNo", StockEmpty},
    {"WKoGutX", DealWon},
    {"WKoBadX", DealLost},
    {"WKoGood", GameWon},
    {"WKoBads", GameLost, kSoftPeakDbfs},
    {"WWrongs", Refused, kBuzzPeakDbfs},
    {"WOpenFo", WindowOpens},
    {"WToMenK", Notification},
    {"WFiGood", TopTen},
    {"WFiBest", BestResult},
    {"WFiBads", NoTopTen},
    {"STimerA", ClockTick},
    {"STimerB", ClockHurry},
}};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[argc - 1]) / "10";
    std::filesystem::create_directories(folder);
    int failures = 0;
    for (const Effect& effect : kEffects) {
        // 1. Synthesise; 2. take away rumble; 3. set the peak; 4. soften the edges.
        Buffer sound = effect.make();
        HighPass(sound, kRumbleHz);
        SetPeak(sound, effect.peakDbfs);
        SoftenEdges(sound, kFadeInMs, kFadeOutMs);
        const std::vector<std::uint8_t> bytes = EncodeWave(sound);
        std::ofstream file(folder / (std::string(effect.name) + ".wav"), std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        if (!file) {
            std::fprintf(stderr, "cannot write %s\n", effect.name);
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
