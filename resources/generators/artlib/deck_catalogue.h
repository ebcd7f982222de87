// The deck styles of the card libraries: which free SVG deck makes each of the styles 1..47,
// and how it is varied where the styles outnumber the decks (a look of artlib/card_looks.h, or
// the large-index layout of artlib/jumbo_cards.h). The decks are those of Debian's
// gnome-cards-data (aisleriot) and kdegames-card-data-kf5 (KDE) packages.
#pragma once

#include "resources/generators/artlib/card_looks.h"

#include <QRectF>
#include <QString>

#include <array>

namespace falbrin::art {

/// The folders the deck packages install their decks in.
enum class DeckFolder { Aisleriot, Kde };

struct DeckFile {
    DeckFolder folder;
    const char* path;  ///< inside the folder
};

/// The large-index layout of a style: where the deck's court pictures lie, and the inks.
struct JumboArt {
    QRectF courtCrop;
    Tone paper;
    std::array<Tone, 4> inks;  ///< hearts, diamonds, clubs, spades
};

struct StyleArt {
    int style = 0;
    const char* title = "";  ///< the style's name in the documentation and the contact sheets
    DeckFile deck{DeckFolder::Aisleriot, ""};
    CardLook look;
    bool jumbo = false;
    JumboArt jumboArt;
    /// The suit symbols are cut from the index of the deck's sevens instead of the middle pip
    /// of its threes (decks whose threes have no pip of their own in the middle).
    bool signFromIndex = false;
    /// The deck's card is drawn this share larger on every side, so that its own outline and
    /// rounded corners fall outside ours.
    double overscan = 0.012;
};

/// The art of deck style 1..47.
const StyleArt& StyleArtOf(int faceStyle);

/// The file of a deck, given the two deck folders.
QString DeckPath(const DeckFile& deck, const QString& aisleriotFolder, const QString& kdeFolder);

}  // namespace falbrin::art
