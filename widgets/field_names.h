// Names for assistive technology of the input fields of a window that stand beside their labels
// without being tied to them: a field with no name of its own, and no label that names it as
// its buddy, takes the text of the nearest label on its left, or else of the nearest label above
// it, as a sighted reader would pair them.
#pragma once

class QWidget;

namespace falbrin::widgets {

/// Names the unnamed fields (line edits, spin boxes, combo boxes, sliders, text boxes) among the
/// window's descendants from their labels; run once the window has placed its controls.
void NameFieldsFromLabels(QWidget* window);

}  // namespace falbrin::widgets
