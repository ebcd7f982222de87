#include "common/midi_synth.h"

#include <fluidsynth.h>

namespace falbrin {

namespace {

constexpr const char* kFileDriver = "file";
constexpr int kAllChannels = -1;
// Background music can start late but must not stutter: a buffer of 8 periods of 1024 frames
// (about 0.2 s at 44100 Hz) rides out a busy moment of the machine.
constexpr int kPeriodFrames = 1024;
constexpr int kPeriods = 8;

// FluidSynth reports failures on the console; the program has none, a failure is its result.
void Quiet(int /*level*/, const char* /*message*/, void* /*data*/) {}

void SilenceLog() {
    for (const int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
        fluid_set_log_function(level, Quiet, nullptr);
    }
}

}  // namespace

struct MidiSynth::Parts {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_audio_driver_t* driver = nullptr;
    fluid_player_t* player = nullptr;

    ~Parts() {
        // The driver first, so that nothing renders while the rest goes.
        if (driver != nullptr) {
            delete_fluid_audio_driver(driver);
        }
        if (player != nullptr) {
            delete_fluid_player(player);
        }
        if (synth != nullptr) {
            delete_fluid_synth(synth);
        }
        if (settings != nullptr) {
            delete_fluid_settings(settings);
        }
    }
};

std::vector<std::string> MidiOutput::DefaultDrivers() {
#ifdef _WIN32
    return {"wasapi", "dsound"};
#else
    return {"pulseaudio", "alsa"};
#endif
}

MidiSynth::MidiSynth(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

MidiSynth::~MidiSynth() {
    stop();
}

std::unique_ptr<MidiSynth> MidiSynth::Open(const MidiOutput& output) {
    SilenceLog();
    auto parts = std::make_unique<Parts>();
    // 1. The synthesiser with its soundfont.
    parts->settings = new_fluid_settings();
    if (parts->settings == nullptr) {
        return nullptr;
    }
    fluid_settings_setnum(parts->settings, "synth.gain", output.gain);
    // A new start lets the notes of the last one die away instead of cutting them off; the
    // tune sets its instruments itself.
    fluid_settings_setint(parts->settings, "player.reset-synth", 0);
    fluid_settings_setint(parts->settings, "audio.period-size", kPeriodFrames);
    fluid_settings_setint(parts->settings, "audio.periods", kPeriods);
    if (!output.renderFile.empty()) {
        fluid_settings_setstr(parts->settings, "audio.file.name", output.renderFile.c_str());
    }
    parts->synth = new_fluid_synth(parts->settings);
    if (parts->synth == nullptr || fluid_is_soundfont(output.soundFont.c_str()) == 0 ||
        fluid_synth_sfload(parts->synth, output.soundFont.c_str(), 1) == FLUID_FAILED) {
        return nullptr;
    }
    // 2. The first audio driver that opens: a sound server when one runs, else the device.
    for (const std::string& driver : output.drivers) {
        if (driver == kFileDriver && output.renderFile.empty()) {
            continue;  // it would write into the working folder
        }
        if (fluid_settings_setstr(parts->settings, "audio.driver", driver.c_str()) != FLUID_OK) {
            continue;
        }
        parts->driver = new_fluid_audio_driver(parts->settings, parts->synth);
        if (parts->driver != nullptr) {
            return std::unique_ptr<MidiSynth>(new MidiSynth(std::move(parts)));
        }
    }
    return nullptr;
}

bool MidiSynth::play(const std::string& midiFile) {
    stop();
    if (fluid_is_midifile(midiFile.c_str()) == 0) {
        return false;
    }
    parts_->player = new_fluid_player(parts_->synth);
    if (parts_->player == nullptr) {
        return false;
    }
    if (fluid_player_add(parts_->player, midiFile.c_str()) != FLUID_OK ||
        fluid_player_play(parts_->player) != FLUID_OK) {
        stop();
        return false;
    }
    return true;
}

void MidiSynth::stop() {
    if (parts_->player == nullptr) {
        return;
    }
    fluid_player_stop(parts_->player);
    delete_fluid_player(parts_->player);
    parts_->player = nullptr;
    fluid_synth_all_notes_off(parts_->synth, kAllChannels);
}

bool MidiSynth::playing() const {
    // FluidSynth keeps a player "playing" for a few seconds past the last event, to let notes
    // ring; a tune has ended for us once its last tick has been played, so that it can start
    // again while its last chord dies away.
    if (parts_->player == nullptr ||
        fluid_player_get_status(parts_->player) != FLUID_PLAYER_PLAYING) {
        return false;
    }
    const int total = fluid_player_get_total_ticks(parts_->player);
    return total <= 0 || fluid_player_get_current_tick(parts_->player) < total;  // 0: loading
}

}  // namespace falbrin
