// Lettering of the window titles and captions drawn into pictures: the bundled fonts that cover
// each interface language (Liberation Sans for Latin and Cyrillic, WenQuanYi Micro Hei for
// Chinese, Japanese and Korean), and three looks of a title fitted into a box: gold with a dark
// outline and a soft glow (purple overlays, ribbons), engraved (light bands) and plain.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace falbrin::art {

/// Registers the font files a generator was given; a file that cannot be read ends the
/// generator with a failure.
void RegisterFontFiles(const QStringList& files);

/// A bold font for text of a language (LanguageIndex order) at a pixel size.
QFont LetteringFont(int language, int pixelSize, bool italic = false);

/// Gold letters with a dark outline over a soft shadow glow, fitted into the box.
void DrawGoldLettering(QPainter& painter, const QString& text, const QRectF& box, int language);

/// Letters of one colour with a one-pixel light edge below (pressed into a light surface).
void DrawEngravedLettering(QPainter& painter, const QString& text, const QRectF& box, int language,
                           const QColor& colour);

}  // namespace falbrin::art
