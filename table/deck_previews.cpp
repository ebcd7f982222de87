#include "table/deck_previews.h"

#include <QHash>
#include <array>
#include <span>

#include "common/resource_library.h"
#include "game/card.h"
#include "table/face_inversion.h"
#include "table/picture_libraries.h"
#include "table/picture_names.h"
#include "widgets/png_resource.h"

namespace falbrin::table {

namespace {

struct Pick {
    PictureRank rank;
    game::Suit suit;
};
/// The face that stands for a deck style in the list.
constexpr Pick kListFace{PictureRank::Queen, game::Suit::Hearts};
constexpr std::array<Pick, kPreviewCards> kPreviewFaces{{{PictureRank::Ace, game::Suit::Spades},
                                                         {PictureRank::King, game::Suit::Hearts},
                                                         {PictureRank::Queen, game::Suit::Diamonds},
                                                         {PictureRank::Jack, game::Suit::Clubs}}};
/// The back the preview shows: Monday's.
constexpr int kPreviewBack = 1;

QString Latin(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString FaceResource(int style, Pick pick) {
    return QString::fromStdString(FaceName(style, pick.rank, pick.suit, CardSizeClass::Small));
}

/// The face as the table shows it: library faces are inverted inside the small ellipse.
QImage AsOnTable(QImage face, int style, PictureRank rank) {
    if (face.isNull() || !InvertsFaces(style) || !IsInvertedRank(rank)) {
        return face;
    }
    face = face.convertToFormat(QImage::Format_ARGB32);
    InvertInsideEllipse(reinterpret_cast<std::uint32_t*>(face.bits()), face.width(), face.height(),
                        static_cast<int>(face.bytesPerLine() / 4), kSmallFaceEllipse);
    return face;
}

/// The faces `picks` of a style: one opening of its library, or the built-in bitmaps.
std::optional<std::vector<QImage>> Faces(int style, std::span<const Pick> picks,
                                         const QString& programFolder) {
    std::vector<QImage> faces;
    const std::string_view library = FaceLibrary(style);
    if (library.empty()) {
        for (const Pick& pick : picks) {
            faces.push_back(widgets::ReadBitmapResource(FaceResource(style, pick)));
        }
        return faces;
    }
    QStringList names;
    for (const Pick& pick : picks) {
        names << FaceResource(style, pick);
    }
    const auto pictures = widgets::ReadPngResources(names, Latin(library), programFolder);
    if (!pictures) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < picks.size(); ++i) {
        faces.push_back(
            AsOnTable(pictures->value(names[static_cast<qsizetype>(i)]), style, picks[i].rank));
    }
    return faces;
}

}  // namespace

std::vector<QImage> DeckListPictures(const QString& programFolder) {
    std::vector<QImage> pictures(kDeckStyleChoices);
    // 1. The names of every style's list face, grouped by the library that holds them.
    QHash<QString, QStringList> namesOfLibrary;
    for (int style = 1; style < kDeckStyleChoices; ++style) {
        namesOfLibrary[Latin(FaceLibrary(style))] << FaceResource(style, kListFace);
    }
    // 2. One opening per library.
    QHash<QString, QImage> found;
    for (auto it = namesOfLibrary.cbegin(); it != namesOfLibrary.cend(); ++it) {
        if (const auto read = widgets::ReadPngResources(it.value(), it.key(), programFolder)) {
            found.insert(*read);
        }
    }
    // 3. The built-in style from the program's own bitmaps, the others as the table shows them.
    pictures[0] = widgets::ReadBitmapResource(FaceResource(0, kListFace));
    for (int style = 1; style < kDeckStyleChoices; ++style) {
        pictures[static_cast<std::size_t>(style)] =
            AsOnTable(found.value(FaceResource(style, kListFace)), style, kListFace.rank);
    }
    return pictures;
}

std::optional<std::vector<QImage>> DeckPreview(int faceStyle, const QString& programFolder) {
    return Faces(faceStyle, kPreviewFaces, programFolder);
}

std::optional<QImage> BackPreview(int backStyle, const QString& programFolder) {
    const QString name = QString::fromStdString(
        BackName(kPreviewBack, false, backStyle, CardSizeClass::Small, true));
    if (backStyle == 0) {
        return widgets::ReadBitmapResource(name);
    }
    const auto pictures = widgets::ReadPngResources({name}, Latin(BackLibrary()), programFolder);
    if (!pictures) {
        return std::nullopt;
    }
    return pictures->value(name);
}

}  // namespace falbrin::table
