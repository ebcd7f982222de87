// The card pictures of the table: the face cache (40 slots, a 69 x 94 bitmap and a large picture
// each), the upright and turned backs (10 each), the small and large suit symbols, filled for the
// chosen deck style, back style and card size from the program's own resources or the card
// libraries beside it; the back of the current deal; and the painters of a face, a back and a
// turned back. A missing library is reported and the built-in design is used instead.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QString>
#include <array>
#include <functional>

#include "common/program_folder.h"
#include "game/card.h"
#include "table/face_slots.h"
#include "table/picture_names.h"
#include "table/scaling.h"

namespace falbrin::table {

/// The settings that choose the card pictures; the loaders reset a style whose library is
/// missing to 0.
struct DeckChoice {
    int faceStyle = 0;
    int backStyle = 0;
    bool oneBack = false;
};

/// Shows one line about a missing library (the notice window).
using MissingLibraryReport = std::function<void(const QString& line)>;

/// The line that reports a missing library: the missing-file text, a blank and the file name.
QString MissingFileLine(std::string_view library);

class CardImages {
  public:
    CardImages();

    /// Fills the faces and suit symbols of the chosen deck style at the card size of the
    /// scaling, sets the face shape, card size and stock shift, then loads the backs. False when
    /// the style's library was missing (the style is then 0).
    bool LoadDeckStyle(DeckChoice& choice, const Scaling& scaling,
                       const MissingLibraryReport& report,
                       const QString& programFolder = ProgramFolder());
    /// Fills the backs of the chosen back style. False when the back library was missing (the
    /// back style is then 0, and the deck style too when narrow built-in backs were wanted).
    bool LoadCardBacks(DeckChoice& choice, const Scaling& scaling,
                       const MissingLibraryReport& report,
                       const QString& programFolder = ProgramFolder());
    /// Chooses the back of a deal from the day of the clock (or at random, seeded by it).
    void ChooseCurrentBack(const DeckChoice& choice, const QDateTime& now);

    int CurrentBack() const { return currentBack_; }
    CardSize Size() const { return size_; }
    bool WideFaces() const { return wideFaces_; }
    int StockShift() const { return stockShift_; }

    /// Paints a face with its top-left corner at (x, y); "##" paints nothing.
    void DrawCard(QPainter& canvas, int x, int y, game::CardCode card) const;
    /// Paints the current back upright.
    void DrawCardBack(QPainter& canvas, int x, int y) const;
    /// Paints the current back turned by a quarter.
    void DrawRotatedCardBack(QPainter& canvas, int x, int y) const;
    /// A suit symbol: small (20 x 20, transparent where silver) or large.
    const QImage& SuitSymbol(game::Suit suit, bool large) const;

    /// The small 69 x 94 bitmap of a face, or of the current back for an empty code.
    const QImage& SmallPicture(game::CardCode card) const;
    /// The large picture of a face, or of the current back for an empty code.
    const QImage& LargePicture(game::CardCode card) const;
    /// A face (or the current back for an empty code) at the card size, rounded, transparent
    /// round its corners: what the painters draw outside the small size.
    QImage ScaledCard(game::CardCode card) const;

  private:
    struct Cached {
        QImage small;  // 69 x 94 (backs turned: 94 x 69)
        QImage large;
    };
    int Corner() const;
    const QImage& Scaled(const QString& key, const QImage& picture, int w, int h) const;

    std::array<Cached, kFaceSlotCount + 1> faces_;  // slots 1..40
    std::array<Cached, kBackCount + 1> backs_;      // backs 1..10
    std::array<Cached, kBackCount + 1> turnedBacks_;
    std::array<QImage, game::kSuitOrder.size()> smallSymbols_;
    std::array<QImage, game::kSuitOrder.size()> largeSymbols_;
    mutable QHash<QString, QImage> scaled_;
    Scaling scaling_;
    CardSize size_;
    bool wideFaces_ = true;
    int stockShift_ = 0;
    int currentBack_ = 1;
};

}  // namespace falbrin::table
