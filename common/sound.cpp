/*
 * When enabled, reads the named built-in raw-data resource and passes it to the sound channel to
 * play.
 */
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

}  // namespace falbrin
