// How the program's hints look and when they come: on a red background, shown a quarter of a
// second after the mouse comes to rest over a control.
#pragma once

class QApplication;

namespace falbrin::app {

/// Gives the application's hints their colour and delay. Call once, after the application
/// object exists.
void ApplyHintLook(QApplication& application);

}  // namespace falbrin::app
