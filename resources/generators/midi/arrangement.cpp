#include "resources/generators/midi/arrangement.h"

#include <algorithm>
#include <map>

namespace falbrin::midi {

namespace {

constexpr int kMinVelocity = 1;
constexpr int kMaxVelocity = 127;
constexpr int kPercent = 100;

// Base two logarithm of a time signature's beat unit, as the time signature event stores it.
int PowerOfTwo(int unit) {
    int power = 0;
    while ((1 << power) < unit) {
        ++power;
    }
    return power;
}

// The first track: names, time, key and the tempo map.
Track ConductorTrack(const Score& score) {
    Track track;
    track.text(0, kMetaTrackName, score.title);
    if (!score.credit.empty()) {
        track.text(0, kMetaCopyright, score.credit);
    }
    track.timeSignature(0, score.beatsPerBar, PowerOfTwo(score.beatUnit));
    track.keySignature(0, score.sharps, score.minor);
    track.tempo(0, MicrosecondsPerQuarter(score.tempo));
    // The ending slows beat by beat, evenly, from the tempo to the ending tempo.
    const std::uint32_t total = score.totalTicks();
    const int beats = score.endingBars * score.beatsPerBar;
    const std::uint32_t beatTicks = score.beatTicks();
    for (int beat = 1; beat <= beats; ++beat) {
        const double tempo =
            score.tempo + (score.endingTempo - score.tempo) * beat / static_cast<double>(beats);
        const std::uint32_t at = total - static_cast<std::uint32_t>(beats - beat + 1) * beatTicks;
        track.tempo(at, MicrosecondsPerQuarter(tempo));
    }
    track.endAt(total);
    return track;
}

// The strength of a note by where it falls in the bar.
int Velocity(const Score& score, const ScoreVoice& voice, std::uint32_t start, bool again) {
    int velocity = voice.velocity + (again ? score.echo : 0);
    if (start % score.barTicks() == 0) {
        velocity += voice.accent;
    } else if (start % score.beatTicks() != 0) {
        velocity -= voice.accent / 2;
    }
    return std::clamp(velocity, kMinVelocity, kMaxVelocity);
}

Track VoiceTrack(const Score& score, const ScoreVoice& voice) {
    Track track;
    // 1. Name and instrument.
    track.text(0, kMetaTrackName, voice.name);
    track.programChange(0, voice.channel, voice.program);
    track.controlChange(0, voice.channel, kControllerVolume, voice.volume);
    track.controlChange(0, voice.channel, kControllerPan, voice.pan);
    track.controlChange(0, voice.channel, kControllerReverb, voice.reverb);
    // 2. The sections in the order of the form, a section played again a little softer.
    std::map<std::string, int> played;
    std::uint32_t offset = 0;
    for (const std::string& name : score.form) {
        const ScoreSection& section = voice.sections.at(name);
        const bool again = played[name]++ > 0;
        for (const ScoreNote& note : section.notes) {
            const std::uint32_t sounding = std::max<std::uint32_t>(
                1, note.length * static_cast<std::uint32_t>(voice.gate) / kPercent);
            const int velocity = Velocity(score, voice, note.start, again);
            for (const int key : note.keys) {
                track.note(offset + note.start, sounding, voice.channel, key, velocity);
            }
        }
        offset += section.length;
    }
    // 3. Every track ends with the last bar.
    track.endAt(offset);
    return track;
}

}  // namespace

std::vector<Track> ArrangeScore(const Score& score) {
    std::vector<Track> tracks{ConductorTrack(score)};
    for (const ScoreVoice& voice : score.voices) {
        tracks.push_back(VoiceTrack(score, voice));
    }
    return tracks;
}

}  // namespace falbrin::midi
