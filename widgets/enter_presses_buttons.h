// Enter presses the focused push button in every window of the program, as Space does: one
// application-wide event filter, so that no window needs code of its own for it. Dialogs already
// press their focused (auto-default) button on Enter; there the filter does the same press, once.
#pragma once

namespace falbrin::widgets {

/// Installs the filter on the application (once; later calls do nothing).
void InstallEnterPressesButtons();

}  // namespace falbrin::widgets
