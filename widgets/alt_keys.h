// Alt+letter presses a button of the active window, as in most desktop programs: each visible
// owner-drawn button of a window takes the first letter of its caption that no button before it
// (in creation order) has taken, and while Alt is held down the buttons underline their letters.
// The captions' texts stay as they are; the letter follows the caption when it changes.
#pragma once

class QAbstractButton;

namespace falbrin::widgets {

/// Installs the application-wide filter of Alt and Alt+letter (once; later calls do nothing).
void InstallAltKeys();

/// The index in the button's caption of its Alt letter; -1 when it has none.
int AltKeyIndex(const QAbstractButton* button);

/// True while Alt is held down: the buttons underline their letters.
bool AltKeysShown();

}  // namespace falbrin::widgets
