// A small synthesiser for the program's sound effects: a mono buffer of samples and the voices
// that are mixed into it (FM bells, mallet plucks, buzzes, filtered noise bursts), with the
// finishing steps every effect gets (peak level, soft edges). Deterministic: the same calls give
// the same samples on every machine. Pure C++.
#pragma once

#include <cstdint>
#include <vector>

namespace falbrin::synth {

inline constexpr int kSampleRate = 44100;

/// A mono sound: samples in -1..1 at kSampleRate.
using Buffer = std::vector<double>;

/// A reproducible source of noise (xorshift).
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed == 0 ? 1 : seed) {}
    /// The next value, uniform in -1..1.
    double next();
    /// The next value, uniform in 0..1.
    double unit() { return (next() + 1) / 2; }

  private:
    std::uint32_t state_;
};

/// An empty buffer long enough for the given number of seconds.
Buffer Silence(double seconds);

/// A bell by frequency modulation: the carrier at freq, a modulator at ratio * freq whose depth
/// (index) fades with the tone, so the strike is bright and the tail pure.
struct Bell {
    double freq = 880;
    double seconds = 0.6;
    double level = 0.5;
    double ratio = 3.5;
    double index = 2.0;
    double attack = 0.002;
};
void AddBell(Buffer& out, double start, const Bell& bell);

/// A soft mallet note: a sine with a quickly fading octave and twelfth, like a marimba.
void AddMallet(Buffer& out, double start, double freq, double seconds, double level);

/// A brassy note: FM with equal carrier and modulator, the index swelling with the attack.
void AddBrass(Buffer& out, double start, double freq, double seconds, double level);

/// A soft buzz: a band-limited square wave at freq, low-passed at cutoff.
void AddBuzz(Buffer& out, double start, double freq, double seconds, double level, double cutoff);

/// A burst of noise band-passed between low and high Hz, rising in attack seconds and fading
/// with the time constant decay.
struct Burst {
    double seconds = 0.05;
    double level = 0.5;
    double low = 1000;
    double high = 6000;
    double attack = 0.001;
    double decay = 0.01;
};
void AddBurst(Buffer& out, double start, const Burst& burst, Noise& noise);

/// A low thump: a sine sliding down from freq, fading with the time constant decay.
void AddThump(Buffer& out, double start, double freq, double decay, double level);

/// Scales the sound so that its highest peak is at the given level in dBFS.
void SetPeak(Buffer& out, double dbfs);

/// Fades the first and last milliseconds in and out, so that no click is heard.
void SoftenEdges(Buffer& out, double fadeInMs, double fadeOutMs, int sampleRate = kSampleRate);

/// Cuts the quiet start and end: everything before the first and after the last sample that
/// reaches thresholdDb below the highest peak, keeping marginMs of what lay outside.
void TrimSilence(Buffer& out, double thresholdDb, double marginMs, int sampleRate = kSampleRate);

/// Removes what lies below the given frequency (a steady offset, rumble).
void HighPass(Buffer& out, double cutoff);

}  // namespace falbrin::synth
