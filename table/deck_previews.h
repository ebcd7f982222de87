// Small pictures of the deck styles and back styles for the options window: one face of every
// deck style for the face list, four faces of one style for the preview, and a back of a back
// style. They are read at the small card size from the program's own resources (style 0) or from
// the style's library, with the faces inverted as the table inverts them after loading, so that
// the pictures look as the cards will on the table.
#pragma once

#include <QImage>
#include <QString>
#include <optional>
#include <vector>

#include "common/program_folder.h"

namespace falbrin::table {

/// Number of deck styles in the face list: the built-in one and 47 from the libraries.
inline constexpr int kDeckStyleChoices = 48;
/// Number of back styles in the back list.
inline constexpr int kBackStyleChoices = 13;
/// Faces shown by the preview.
inline constexpr int kPreviewCards = 4;

/// The face-list picture of every deck style (index = style); a null image where the style's
/// library is missing. Each library is opened once.
std::vector<QImage> DeckListPictures(const QString& programFolder = ProgramFolder());

/// The preview faces of a deck style at the small size (ace of spades, king of hearts, queen of
/// diamonds, jack of clubs); nothing when the style's library is missing.
std::optional<std::vector<QImage>> DeckPreview(int faceStyle,
                                               const QString& programFolder = ProgramFolder());

/// The Monday back of a back style at the small size; nothing when its library is missing.
std::optional<QImage> BackPreview(int backStyle, const QString& programFolder = ProgramFolder());

}  // namespace falbrin::table
