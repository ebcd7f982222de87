// Generator of the voice library: the spoken name of every card, sixes to aces of the four suits,
// in the ten interface languages, as WAVE files (type 10, 16-bit PCM mono, 22050 Hz) under the
// names of common/voice_names.h. The words come from the phrase table
// (resources/voices/card_voices.tsv); espeak-ng, linked into this one process, speaks them with
// the voice of each language. Each recording is trimmed of its silence, set to a peak of -3 dBFS
// and softened at its edges.
// Usage: falbrin-gen-voices PHRASE_TABLE OUTPUT_FOLDER
#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/data_lines.h"
#include "common/voice_names.h"
#include "common/word_table.h"
#include "game/card.h"
#include "resources/generators/synth/synth.h"
#include "resources/generators/synth/wave_file.h"

using namespace falbrin;

namespace {

// espeak-ng speaks at this rate; the recordings keep it.
constexpr int kVoiceSampleRate = 22050;
// A little slower than espeak-ng's usual 175 words a minute, so that short names are clear.
constexpr int kWordsPerMinute = 150;
// Finishing: what counts as silence, what is kept around the speech, peak, fades.
constexpr double kSilenceBelowPeakDb = 40.0;
constexpr double kSilenceMarginMs = 20.0;
constexpr double kPeakDbfs = -3.0;
constexpr double kFadeInMs = 5.0;
constexpr double kFadeOutMs = 25.0;
constexpr double kFullScale = 32768.0;

// espeak-ng's voice of each interface language, in language order. Mandarin is read by the
// voice that takes Latin letters as pinyin: the plain "cmn" voice reads the pinyin that its
// dictionary gives for many characters as English words.
constexpr std::array<const char*, kLanguageCount> kEspeakVoices{
    "en", "ru", "de", "fr", "es", "cmn-latn-pinyin", "it", "cs", "ja", "ko"};

// The fields of a row of the phrase table: the stem, then one name per language.
constexpr std::size_t kFieldsPerRow = 1 + kLanguageCount;

using Phrases = std::map<std::string, std::array<std::string, kLanguageCount>>;

// The stems of every spoken card ("Ch06" .. "Pi5A").
std::vector<std::string> SpokenStems() {
    std::vector<std::string> stems;
    for (const game::Suit suit : game::kSuitOrder) {
        for (const unsigned char rank : kSpokenRanks) {
            stems.push_back(
                CardNamePart(game::CardCode{rank, game::bytes::kSuit[static_cast<int>(suit)]}));
        }
    }
    return stems;
}

std::vector<std::string> SplitTabs(std::string_view line) {
    std::vector<std::string> fields;
    while (true) {
        const auto tab = line.find('\t');
        fields.emplace_back(line.substr(0, tab));
        if (tab == std::string_view::npos) {
            return fields;
        }
        line.remove_prefix(tab + 1);
    }
}

// Reads the phrase table; false (with a message) unless it names every spoken card once, with a
// name in every language.
bool ReadPhrases(const std::filesystem::path& path, Phrases& phrases) {
    std::ifstream file(path, std::ios::binary);
    const std::string data((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    if (!file) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return false;
    }
    const std::vector<std::string> stems = SpokenStems();
    bool ok = true;
    ForEachDataLine(data, [&](int lineNumber, std::string_view line) {
        const std::vector<std::string> fields = SplitTabs(line);
        const bool known = std::find(stems.begin(), stems.end(), fields[0]) != stems.end();
        if (fields.size() != kFieldsPerRow || !known || phrases.count(fields[0]) != 0) {
            std::fprintf(stderr, "%s:%d: expected a card stem not named before and %d names\n",
                         path.c_str(), lineNumber, kLanguageCount);
            ok = false;
            return;
        }
        auto& names = phrases[fields[0]];
        for (int language = 0; language < kLanguageCount; ++language) {
            names[language] = fields[language + 1];
            if (names[language].empty()) {
                std::fprintf(stderr, "%s:%d: empty name\n", path.c_str(), lineNumber);
                ok = false;
            }
        }
    });
    if (ok && phrases.size() != stems.size()) {
        std::fprintf(stderr, "%s: %zu cards named, %zu expected\n", path.c_str(), phrases.size(),
                     stems.size());
        ok = false;
    }
    return ok;
}

// espeak-ng hands the samples of the text being spoken to this buffer.
std::vector<short>* g_samples = nullptr;

int CollectSamples(short* samples, int count, espeak_EVENT* /*events*/) {
    if (samples != nullptr && count > 0 && g_samples != nullptr) {
        g_samples->insert(g_samples->end(), samples, samples + count);
    }
    return 0;
}

// Speaks one name with the current voice and returns the finished recording.
synth::Buffer Speak(const std::string& text) {
    std::vector<short> samples;
    g_samples = &samples;
    espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                 nullptr);
    g_samples = nullptr;
    synth::Buffer sound;
    sound.reserve(samples.size());
    for (const short s : samples) {
        sound.push_back(s / kFullScale);
    }
    synth::TrimSilence(sound, kSilenceBelowPeakDb, kSilenceMarginMs, kVoiceSampleRate);
    synth::SetPeak(sound, kPeakDbfs);
    synth::SoftenEdges(sound, kFadeInMs, kFadeOutMs, kVoiceSampleRate);
    return sound;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PHRASE_TABLE OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    // 1. The names of every card in every language.
    Phrases phrases;
    if (!ReadPhrases(argv[1], phrases)) {
        return 1;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[2]) / "10";
    std::filesystem::create_directories(folder);

    // 2. espeak-ng in this process, its samples handed back to us rather than played.
    const int rate =
        espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate != kVoiceSampleRate) {
        std::fprintf(stderr, "espeak-ng did not start at %d Hz (%d)\n", kVoiceSampleRate, rate);
        return 1;
    }
    espeak_SetSynthCallback(CollectSamples);

    // 3. Language by language, every card: speak, finish, write.
    int failures = 0;
    for (int language = 0; language < kLanguageCount; ++language) {
        if (espeak_SetVoiceByName(kEspeakVoices[language]) != EE_OK) {
            std::fprintf(stderr, "espeak-ng has no voice %s\n", kEspeakVoices[language]);
            return 1;
        }
        espeak_SetParameter(espeakRATE, kWordsPerMinute, 0);
        const std::string suffix =
            std::string(kVoiceWord) + std::string(VoiceLanguageSuffix(language));
        for (const auto& [stem, names] : phrases) {
            const synth::Buffer sound = Speak(names[language]);
            if (sound.empty()) {
                std::fprintf(stderr, "nothing was said for %s\n", names[language].c_str());
                ++failures;
                continue;
            }
            const std::vector<std::uint8_t> wave = synth::EncodeWave(sound, kVoiceSampleRate);
            std::ofstream file(folder / (stem + suffix + ".wav"), std::ios::binary);
            file.write(reinterpret_cast<const char*>(wave.data()),
                       static_cast<std::streamsize>(wave.size()));
            failures += file ? 0 : 1;
        }
    }
    espeak_Terminate();
    return failures == 0 ? 0 : 1;
}
