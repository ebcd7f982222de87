// Generator of the background tune "MidiSong" (type 10, a standard MIDI file) from its score in
// resources/music/. A score that does not add up stops the build with the line at fault.
// Usage: falbrin-gen-music SCORE OUTPUT_FOLDER
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "resources/generators/midi/arrangement.h"
#include "resources/generators/midi/midi_file.h"
#include "resources/generators/midi/score.h"

namespace {

constexpr const char* kTuneName = "MidiSong";

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SCORE OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    // 1. Read the score.
    std::ifstream in(argv[1], std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    falbrin::midi::ScoreError error;
    const auto score = falbrin::midi::ParseScore(text, &error);
    if (!score) {
        std::fprintf(stderr, "%s:%d: %s\n", argv[1], error.line, error.reason.c_str());
        return 1;
    }
    // 2. Arrange it and write the file.
    const auto bytes = falbrin::midi::MidiFileBytes(falbrin::midi::ArrangeScore(*score));
    const std::filesystem::path folder = std::filesystem::path(argv[2]) / "10";
    std::filesystem::create_directories(folder);
    std::ofstream out(folder / (std::string(kTuneName) + ".mid"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return out ? 0 : 1;
}
