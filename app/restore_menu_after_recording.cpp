// The way back to the menu after a recorded deal: the deal was played on the recording felt,
// and the menu takes its own background and pictures again.
#include "app/form1.h"

namespace falbrin {

void TForm1::RestoreMenuAfterRecording() {
    // 1. The menu design's background (the built-in felt when it cannot be loaded), drawn on
    // the window at once.
    LoadDesignBackground(settings_.menuDesign == kPurpleDesign);
    repaint();
    // 2. The menu screen's pictures.
    ShowMenuScreen();
}

}  // namespace falbrin
