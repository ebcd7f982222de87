// Fonts as the program asks for them: by a Windows font height (the height of a text line in
// pixels, as the panels, the intro and the secondary windows give it; FontOfHeight is the one
// reading of such a height) or by a size in points, and a text's width and height in such a
// font. Windows names are served by the stand-ins of common/fonts.h.
#pragma once

#include <QFont>
#include <QString>

namespace falbrin::widgets {

/// A font whose lines (ascent plus descent) are `height` pixels high.
QFont FontOfHeight(const QString& family, int height, bool bold = false);

/// A font of a size in points on a 96-dpi screen.
QFont FontOfPoints(const QString& family, int points, bool bold = false);

/// The width of a text in a font.
int TextWidth(const QFont& font, const QString& text);

/// The height of a line of text in a font.
int TextHeight(const QFont& font);

}  // namespace falbrin::widgets
