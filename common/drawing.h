// Drawing helpers that every window uses: frame outlines and bevelled frames, text centred,
// right-aligned or with a shadow, and vertical colour gradients. They draw on a QPainter with its
// current pen and font; a rectangle's right and bottom coordinates are exclusive, as in the
// window rectangles of the layout, except for DrawFrameOutline, whose corners are all drawn.
#pragma once

#include <QPainter>
#include <QString>

#include "common/colour_value.h"

namespace falbrin {

/// A closed one-pixel outline through the corners (left, top) and (right, bottom), both
/// included, in the pen's colour.
void DrawFrameOutline(QPainter& canvas, int left, int top, int right, int bottom);

/// A silver panel with a raised double bevel and a sunken inner frame six pixels inside.
void DrawBevelFrame(QPainter& canvas, int left, int top, int right, int bottom);

/// Text centred between left and right (half the spare width, rounded), its top at y.
void DrawCentredText(QPainter& canvas, const QString& text, int left, int right, int y);

/// Text that ends at right, its top at y.
void DrawRightAlignedText(QPainter& canvas, const QString& text, int right, int y);

/// Text in colour over its shadow (one pixel right and down, each colour byte halved); mode 'l'
/// aligns it at left, 'c' centres it between left and right, 'r' aligns it at right; any other
/// mode draws nothing.
void DrawShadowText(QPainter& canvas, const QString& text, int left, int right, int y, char mode,
                    ColourValue colour);

/// Fills the rectangle line by line from topColour to bottomColour (each channel interpolated
/// linearly and rounded, the last line exactly bottomColour).
void DrawVerticalGradient(QPainter& canvas, int left, int top, int right, int bottom,
                          ColourValue topColour, ColourValue bottomColour);

/// The colour of a text's shadow: each colour byte halved and rounded (halves to even).
ColourValue ShadowColour(ColourValue colour);

}  // namespace falbrin
