/*
 * Implements the synthesiser's voices and finishing steps on a mono buffer of doubles at
 * kSampleRate. Every voice goes through Mix, which grows the buffer when needed and adds a
 * function of the time since the voice's start to each sample, so overlapping voices simply sum.
 * Bells, mallets, bursts and thumps shape their loudness with Envelope. The buzz, the noise bursts
 * and the whole-buffer high-pass run samples through Biquad filters whose history carries from one
 * sample to the next, so each filter must see its samples in time order. SetPeak, SoftenEdges,
 * TrimSilence and HighPass then act on a finished buffer.
 */
#include "resources/generators/synth/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace falbrin::synth {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// A Q of 1/sqrt(2) gives the flattest passband, with no resonant bump at the cutoff.
constexpr double kButterworthQ = 0.7071;

// A second-order filter section (the audio EQ cookbook's forms).
class Biquad {
  public:
    static Biquad LowPass(double cutoff, double q = kButterworthQ) {
        const auto [w, alpha] = Angles(cutoff, q);
        const double c = std::cos(w);
        return Biquad((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    }
    static Biquad HighPass(double cutoff, double q = kButterworthQ) {
        const auto [w, alpha] = Angles(cutoff, q);
        const double c = std::cos(w);
        return Biquad((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    }
    // Direct form I: y[n] = b0 x[n] + b1 x[n-1] + b2 x[n-2] - a1 y[n-1] - a2 y[n-2]; the history
    // starts at zero, so a new filter begins from silence.
    double process(double x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

  private:
    struct WAlpha {
        double w;
        double alpha;
    };
    static WAlpha Angles(double cutoff, double q) {
        // The cutoff is held to 10..19845 Hz (0.45 of 44100), keeping w below the Nyquist angle;
        // the 40 Hz rumble cut gives w = 2π·40/44100 ≈ 0.0057.
        const double w = kTwoPi * std::clamp(cutoff, 10.0, kSampleRate * 0.45) / kSampleRate;
        return {w, std::sin(w) / (2 * q)};
    }
    // Dividing every coefficient by a0 normalises the filter, so process needs no a0 term.
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
        : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}
    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Adds a voice sample by sample: value(t) for t from 0 to seconds, written from start on.
template <typename Voice>
void Mix(Buffer& out, double start, double seconds, Voice value) {
    // A voice starting before zero is dropped whole; a start of 0.07 s gives first = 3087.
    const long first = std::lround(start * kSampleRate);
    const long count = std::lround(seconds * kSampleRate);
    if (first < 0) {
        return;
    }
    const long needed = first + count;
    // The buffer is padded with zeros when a voice runs past its end, so Silence only sets a
    // minimum length.
    if (static_cast<long>(out.size()) < needed) {
        out.resize(static_cast<std::size_t>(needed), 0.0);
    }
    for (long i = 0; i < count; ++i) {
        out[static_cast<std::size_t>(first + i)] += value(static_cast<double>(i) / kSampleRate);
    }
}

// Rises linearly over attack seconds, then falls exponentially with time constant tau; reaches
// exactly zero at the end so that a voice never stops on a step.
double Envelope(double t, double attack, double tau, double seconds) {
    const double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    // The tail ramps from 1 to 0 over the last 10 ms; for seconds = 0.05 at t = 0.045 it is 0.5.
    const double tail = std::clamp((seconds - t) / 0.01, 0.0, 1.0);
    // The decay starts only once the attack ends, so the envelope reaches 1 at t = attack (before
    // the tail).
    return rise * std::exp(-std::max(0.0, t - attack) / tau) * tail;
}

}  // namespace

double Noise::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Xorshift with shifts 13, 17 and 5 on 32 bits; the state is never zero, so dividing by
    // 2147483647.5 maps 1..4294967295 to just above -1 up to 1.
    return state_ / 2147483647.5 - 1.0;
}

Buffer Silence(double seconds) {
    return Buffer(static_cast<std::size_t>(std::lround(seconds * kSampleRate)), 0.0);
}

void AddBell(Buffer& out, double start, const Bell& bell) {
    // With tau a quarter of the length, the envelope is down to about e^-4 ≈ 1.8% before the
    // tail's last 10 ms.
    const double tau = bell.seconds / 4;
    Mix(out, start, bell.seconds, [&](double t) {
        const double env = Envelope(t, bell.attack, tau, bell.seconds);
        // The modulation depth fades with 0.6 tau, faster than the tone, so overtones die first
        // and the tail is nearly a pure sine.
        const double depth = bell.index * std::exp(-t / (tau * 0.6));
        const double mod = depth * std::sin(kTwoPi * bell.freq * bell.ratio * t);
        return bell.level * env * std::sin(kTwoPi * bell.freq * t + mod);
    });
}

void AddMallet(Buffer& out, double start, double freq, double seconds, double level) {
    const double tau = seconds / 4;
    Mix(out, start, seconds, [&](double t) {
        const double env = Envelope(t, 0.003, tau, seconds);
        // A 20 ms strike time constant lets the partials at 4 and 10 times freq fade almost at
        // once.
        const double strike = std::exp(-t / 0.02);
        return level * env *
               (std::sin(kTwoPi * freq * t) + 0.35 * strike * std::sin(kTwoPi * freq * 4 * t) +
                0.15 * strike * std::sin(kTwoPi * freq * 10 * t));
    });
}

void AddBrass(Buffer& out, double start, double freq, double seconds, double level) {
    Mix(out, start, seconds, [&](double t) {
        const double swell = std::min(1.0, t / 0.04);
        const double release = std::clamp((seconds - t) / 0.12, 0.0, 1.0);
        // Vibrato of ±0.4% at 5.5 Hz, faded in over 0.2 s so the onset stays steady.
        const double vibrato = 1 + 0.004 * std::sin(kTwoPi * 5.5 * t) * std::min(1.0, t / 0.2);
        const double phase = kTwoPi * freq * vibrato * t;
        // The FM index grows from 0.8 to 2.4 as the 40 ms swell completes, brightening the note.
        const double mod = (0.8 + 1.6 * swell) * std::sin(phase);
        return level * swell * release * std::sin(phase + mod);
    });
}

void AddBuzz(Buffer& out, double start, double freq, double seconds, double level, double cutoff) {
    // Two identical low-passes in series give a steeper fourth-order roll-off; the lambda holds
    // them by reference, so their state persists across samples.
    Biquad filter = Biquad::LowPass(cutoff);
    Biquad again = Biquad::LowPass(cutoff);
    Mix(out, start, seconds, [&](double t) {
        // Odd harmonics up to the filter's reach make a square wave without aliasing.
        double square = 0;
        // For freq 155 and cutoff 900 the limit is 2700 Hz: h runs 1, 3, .., 17 (17 × 155 = 2635),
        // nine odd harmonics.
        for (int h = 1; h * freq < cutoff * 3; h += 2) {
            square += std::sin(kTwoPi * freq * h * t) / h;
        }
        const double env = std::min(1.0, t / 0.008) * std::clamp((seconds - t) / 0.02, 0.0, 1.0);
        return level * env * again.process(filter.process(square));
    });
}

void AddBurst(Buffer& out, double start, const Burst& burst, Noise& noise) {
    // A high-pass at low followed by a low-pass at high forms the band-pass. Noise comes from the
    // caller's generator, so the order of bursts sharing one Noise changes every later burst.
    Biquad high = Biquad::HighPass(burst.low);
    Biquad low = Biquad::LowPass(burst.high);
    Mix(out, start, burst.seconds, [&](double t) {
        const double env = Envelope(t, burst.attack, burst.decay, burst.seconds);
        return burst.level * env * low.process(high.process(noise.next()));
    });
}

void AddThump(Buffer& out, double start, double freq, double decay, double level) {
    // Six decay constants long, so the envelope ends near e^-6 ≈ 0.25% before the tail.
    const double seconds = decay * 6;
    double phase = 0;
    Mix(out, start, seconds, [&](double t) {
        // The pitch slides from freq toward 0.6 freq; phase is summed per sample rather than taken
        // as f·t, so the changing frequency never makes the phase jump.
        const double f = freq * (0.6 + 0.4 * std::exp(-t / (decay * 0.7)));
        phase += kTwoPi * f / kSampleRate;
        return level * Envelope(t, 0.0015, decay, seconds) * std::sin(phase);
    });
}

void SetPeak(Buffer& out, double dbfs) {
    double peak = 0;
    for (const double s : out) {
        peak = std::max(peak, std::abs(s));
    }
    // A silent buffer is left as it is, avoiding a division by zero.
    if (peak <= 0) {
        return;
    }
    // For -3 dBFS the target amplitude is 10^(-0.15) ≈ 0.708.
    const double gain = std::pow(10.0, dbfs / 20) / peak;
    for (double& s : out) {
        s *= gain;
    }
}

void SoftenEdges(Buffer& out, double fadeInMs, double fadeOutMs, int sampleRate) {
    const auto n = static_cast<long>(out.size());
    // Fades are capped at the buffer length; 1 ms is 44 samples and 12 ms is 529 at 44100 Hz.
    const long in = std::min(n, std::lround(fadeInMs * sampleRate / 1000));
    const long outLen = std::min(n, std::lround(fadeOutMs * sampleRate / 1000));
    for (long i = 0; i < in; ++i) {
        // The first sample becomes exactly zero; a fade length of zero skips the loop, so no
        // division by zero.
        out[static_cast<std::size_t>(i)] *= static_cast<double>(i) / in;
    }
    for (long i = 0; i < outLen; ++i) {
        // Mirrors the fade-in from the end, so the last sample becomes exactly zero.
        out[static_cast<std::size_t>(n - 1 - i)] *= static_cast<double>(i) / outLen;
    }
}

void TrimSilence(Buffer& out, double thresholdDb, double marginMs, int sampleRate) {
    double peak = 0;
    for (const double s : out) {
        peak = std::max(peak, std::abs(s));
    }
    // An all-silent buffer is emptied completely.
    if (peak <= 0) {
        out.clear();
        return;
    }
    // 1. The first and last samples loud enough to count.
    const double threshold = peak * std::pow(10.0, -thresholdDb / 20);
    const auto loud = [threshold](double s) { return std::abs(s) >= threshold; };
    const auto first = static_cast<long>(std::find_if(out.begin(), out.end(), loud) - out.begin());
    const auto last =
        static_cast<long>(out.rend() - std::find_if(out.rbegin(), out.rend(), loud)) - 1;
    // 2. Keep a margin around them, so that soft onsets and endings are not cut.
    const long margin = std::lround(marginMs * sampleRate / 1000);
    const long n = static_cast<long>(out.size());
    const long begin = std::max(0L, first - margin);
    const long end = std::min(n, last + 1 + margin);
    // The tail is erased first, so end still indexes the unshifted samples.
    out.erase(out.begin() + end, out.end());
    out.erase(out.begin(), out.begin() + begin);
}

void HighPass(Buffer& out, double cutoff) {
    // One filter runs across the whole buffer in order, carrying its state from sample to sample.
    Biquad filter = Biquad::HighPass(cutoff);
    for (double& s : out) {
        s = filter.process(s);
    }
}

}  // namespace falbrin::synth
