// Opening a secondary window, the one way every window is opened: the window-opening sound
// through the host (unless the opener has sounded already or the window is a notice), the window
// built, shown modally, and read once it has closed.
#pragma once

#include <utility>

#include "common/sound.h"
#include "game/sound_names.h"
#include "widgets/design_host.h"

namespace falbrin::records {

/// Whether a window sounds as it opens.
enum class OpeningSound { WindowOpens, Silent };

/// Plays the opening sound, builds the window from the arguments, shows it modally and returns
/// what `closed` makes of the closed window.
template <typename Window, typename Closed, typename... Args>
auto OpenModalThen(widgets::DesignHost& host, OpeningSound sound, Closed closed, Args&&... args) {
    if (sound == OpeningSound::WindowOpens) {
        host.playSound(SoundName(game::sound::kWindowOpens));
    }
    Window window(std::forward<Args>(args)...);
    window.exec();
    return closed(window);
}

/// The same for a window whose caller needs nothing from it once it has closed.
template <typename Window, typename... Args>
void OpenModal(widgets::DesignHost& host, OpeningSound sound, Args&&... args) {
    OpenModalThen<Window>(
        host, sound, [](Window&) {}, std::forward<Args>(args)...);
}

}  // namespace falbrin::records
