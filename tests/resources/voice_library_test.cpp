// The voice library as the build leaves it beside the program folder: every card of sixes to
// aces spoken in every language, in the format and at the level the generator promises.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "common/library_files.h"
#include "common/resource_library.h"
#include "common/voice_names.h"
#include "common/wave.h"
#include "common/word_table.h"
#include "game/card.h"

namespace falbrin {
namespace {

constexpr int kRate = 22050;
constexpr double kFullScale = 32768.0;

std::vector<double> Samples(const WaveSound& sound) {
    std::vector<double> samples(sound.samples.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        std::int16_t s = 0;
        std::memcpy(&s, sound.samples.data() + 2 * i, sizeof s);
        samples[i] = s / kFullScale;
    }
    return samples;
}

TEST(VoiceLibrary, EveryCardInEveryLanguageIsATrimmedNormalisedRecording) {
    const auto library = ResourceLibrary::Open(QString::fromLatin1(kVoiceLibrary.data()),
                                               QStringLiteral(FALBRIN_PROGRAM_DIR));
    ASSERT_NE(library, nullptr) << "the library lies in the program folder's parent";
    int recordings = 0;
    for (const game::Suit suit : game::kSuitOrder) {
        for (const unsigned char rank : kSpokenRanks) {
            const game::CardCode card{rank, game::bytes::kSuit[static_cast<int>(suit)]};
            for (int language = 0; language < kLanguageCount; ++language) {
                const std::string name = VoiceResourceName(card, language);
                const auto bytes = library->read(QString::fromStdString(name), kTypeRawData);
                ASSERT_TRUE(bytes.has_value()) << name;
                const auto sound = ParseWave(std::string_view(bytes->constData(), bytes->size()));
                ASSERT_TRUE(sound.has_value()) << name;
                EXPECT_EQ(sound->format, (WaveFormat{WaveFormat::Sample::Int16, 1, kRate})) << name;
                // A card's name takes a quarter of a second to two and a half seconds.
                EXPECT_GE(sound->durationMs(), 250) << name;
                EXPECT_LE(sound->durationMs(), 2500) << name;
                // Peak at -3 dBFS: loud, never clipped.
                const std::vector<double> samples = Samples(*sound);
                double peak = 0;
                for (const double s : samples) {
                    peak = std::max(peak, std::abs(s));
                }
                EXPECT_NEAR(20 * std::log10(peak), -3.0, 0.2) << name;
                // Trimmed: speech begins within 40 ms; the edges are faded to silence.
                const auto loud = std::find_if(samples.begin(), samples.end(), [peak](double s) {
                    return std::abs(s) >= peak / 100;
                });
                EXPECT_LT(loud - samples.begin(), kRate * 40 / 1000) << name;
                EXPECT_LT(std::abs(samples.front()), 0.01) << name;
                EXPECT_LT(std::abs(samples.back()), 0.01) << name;
                ++recordings;
            }
        }
    }
    EXPECT_EQ(recordings, 360);
}

}  // namespace
}  // namespace falbrin
