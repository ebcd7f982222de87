// Playing the program's named sounds: WAVE files among its own resources, such as "WOpenFo".
#pragma once

#include <QString>
#include <string_view>

namespace falbrin {

/// Plays the built-in WAVE sound of this name (raw-data type) when enabled is true; with wait
/// the call returns when it has finished. A missing sound plays nothing.
void PlayNamedSound(const QString& name, bool wait, bool enabled);
/// A name of the sound catalogue (game/sound_names.h) as the players take it.
inline QString SoundName(std::string_view name) {
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}
/// The same for a name of the sound catalogue.
inline void PlayNamedSound(std::string_view name, bool wait, bool enabled) {
    PlayNamedSound(SoundName(name), wait, enabled);
}

}  // namespace falbrin
