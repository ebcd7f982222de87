// Playing the program's named sounds: WAVE files among its own resources, such as "WOpenFo".
#pragma once

#include <QString>

namespace falbrin {

/// Plays the built-in WAVE sound of this name (raw-data type) when enabled is true; with wait
/// the call returns when it has finished. A missing sound plays nothing.
void PlayNamedSound(const QString& name, bool wait, bool enabled);

}  // namespace falbrin
