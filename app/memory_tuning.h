// How the program asks the C library to manage its memory. The table handles large pictures for
// a moment (a decoded background before it is stretched, the window's snapshot during a card's
// flight); they go back to the system when freed instead of staying in the heap.
#pragma once

namespace falbrin::app {

/// Makes freed large buffers go back to the system at once. Call first thing in main().
void ReturnLargeBuffersToTheSystem();

}  // namespace falbrin::app
