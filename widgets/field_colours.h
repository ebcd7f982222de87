// The colours of the input boxes of a designed window. A box that takes typing gets the design's
// field colours (or the system's); a box that is disabled or read-only gets the window's colour
// and, when disabled, greyed text, so that nobody types into it in vain. The colours follow the
// box when it is made read-only or editable later.
#pragma once

class QWidget;

namespace falbrin::widgets {

/// Gives a box its colours now and whenever its read-only state changes.
void ColourField(QWidget* field, bool purple);

}  // namespace falbrin::widgets
