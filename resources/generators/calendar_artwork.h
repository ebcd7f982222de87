// Drawing of the calendar library's pictures: the blank tear-off page, the zodiac medallions,
// the eastern year discs, emoji of the Noto Color Emoji font cut to their ink and fitted into
// a square, country flag badges, and the few pictures drawn here from scratch (the red Easter
// egg, the red star, the waving Russian flag, an onion-domed church, a terminal, the letter pi,
// a wooden and an Orthodox cross).
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace falbrin::artwork {

/// The blank 60 x 100 calendar page with its rings, transparent around it.
QImage CalendarPageBase();

/// A round medallion of size x size with the zodiac sign 0 (Aries) .. 11 (Pisces).
QImage ZodiacMedallion(int sign, int size);

/// A red disc with a golden rim and the emoji on it, size x size.
QImage EasternYearDisc(const QString& emoji, int size);

/// The emoji (a grapheme of Noto Color Emoji) cut to its ink and fitted into size x size;
/// an accent emoji, when given, stands smaller at the top right.
QImage EmojiPicture(const QString& emoji, int size, const QString& accent = {});

/// Puts a country flag (a small PNG) with a thin frame into the bottom right corner.
void AddFlagBadge(QImage& picture, const QImage& flag);

/// Pictures drawn from scratch, size x size.
QImage RedEasterEgg(int size);
QImage RedStar(int size);
QImage WavingTricolour(int size);
QImage OnionDomeChurch(int size, const QColor& domes);
QImage Terminal256(int size);
QImage PiDisc(int size);
QImage WoodenCross(int size);
QImage OrthodoxCross(int size);

}  // namespace falbrin::artwork
