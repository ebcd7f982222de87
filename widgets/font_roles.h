// The four text fonts of the program and their size correction: the large font, the small font
// and the two special fonts (one for the smallest window size, one for the others). Each has a
// scale of 50..150 percent, and a text of nominal height v is drawn at Nearest(v * scale / 100)
// pixels. Pure arithmetic; the names and scales themselves are fields of the settings record.
#pragma once

namespace falbrin::widgets {

/// The font roles of the settings record.
enum class FontRole : int { Large, Small, Special1, Special2 };

/// The scale that leaves a font at its nominal height.
inline constexpr int kFullFontScale = 100;

/// The pixel height of a text of nominal height `nominal` in a font of `scalePercent`.
int FontHeight(int nominal, int scalePercent);

}  // namespace falbrin::widgets
