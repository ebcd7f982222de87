// The menu after a deal recorded as GIF pictures: the recording draws the table on a background
// of its own, so going back builds the menu screen again with the chosen background and its
// pictures.
#include "app/form1.h"

namespace falbrin {

void TForm1::RestoreMenuAfterRecording() {
    ShowMenuScreen();
}

}  // namespace falbrin
