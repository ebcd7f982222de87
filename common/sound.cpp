#include "common/sound.h"

#include "common/resource_library.h"
#include "common/sound_player.h"

namespace falbrin {

void PlayNamedSound(const QString& name, bool wait, bool enabled) {
    if (!enabled) {
        return;
    }
    if (const auto wave = ReadBuiltinResource(name, kTypeRawData)) {
        PlayWaveSound(*wave, wait);
    }
}

void PlayNamedSound(const QString& name, std::function<void()> ended, bool enabled) {
    const auto wave = enabled ? ReadBuiltinResource(name, kTypeRawData) : std::nullopt;
    if (wave) {
        PlayWaveSound(*wave, std::move(ended));
    } else if (ended) {
        ended();
    }
}

}  // namespace falbrin
