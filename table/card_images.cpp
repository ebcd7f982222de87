/*
 * Loads the card pictures and serves them to the table's painters. LoadDeckStyle reads the faces
 * and suit symbols of a style, either from the style's library or, for style 0 or a missing
 * library, from the built-in resources. It fixes the face shape, card size and stock shift, then
 * hands over to LoadCardBacks, which fills the upright and turned backs. Pictures for the large
 * sizes are scaled on first use and kept in scaled_, keyed by a letter and a slot or back number;
 * both loaders empty that cache.
 */
#include "table/card_images.h"

#include <QStringList>
#include <memory>

#include "common/colour_value.h"
#include "common/picture_loading.h"
#include "common/qt_colour.h"
#include "common/qt_text.h"
#include "common/resource_library.h"
#include "table/deck_styles.h"
#include "table/face_inversion.h"
#include "table/panel_rules.h"
#include "table/picture_libraries.h"
#include "table/scaled_picture.h"
#include "table/surface_fill.h"

namespace falbrin::table {

namespace {

// Corner ellipse of large cards, in design pixels.
constexpr int kCornerDesign = 8;

// The suit's enum value is used directly as the index into the symbol arrays, so each value must
// stay below the number of suits in kSuitOrder.
std::size_t SuitIndex(game::Suit s) {
    return static_cast<std::size_t>(s);
}

// Reads pictures by name from an open library, or from the program's own resources.
class PictureSource {
  public:
    explicit PictureSource(const ResourceLibrary* library) : library_(library) {}
    QImage Png(const std::string& name) const { return Read(name, kTypeRawData); }
    QImage Bitmap(const std::string& name) const { return Read(name, kTypeBitmap); }

  private:
    QImage Read(const std::string& name, QLatin1String type) const {
        const QString n = QString::fromStdString(name);
        // With no library the built-in resources are read. A failed read gives no bytes, and the
        // picture stays null; later steps check isNull for that case.
        const auto bytes = library_ ? library_->read(n, type) : ReadBuiltinResource(n, type);
        QImage picture;
        if (bytes) {
            picture.loadFromData(*bytes);
        }
        return picture;
    }
    const ResourceLibrary* library_;
};

// A picture assigned to a bitmap of a fixed size: drawn at its top-left corner on black.
QImage Fitted(const QImage& picture, int w, int h) {
    // A smaller picture leaves black on its right and bottom. For example, a 60 x 90 picture in a
    // 69 x 94 bitmap leaves 9 black columns and 4 black rows. A larger picture is clipped.
    QImage bitmap(w, h, QImage::Format_RGB32);
    bitmap.fill(Qt::black);
    QPainter p(&bitmap);
    p.drawImage(0, 0, picture);
    return bitmap;
}

// Silver becomes transparent.
QImage SilverTransparent(const QImage& picture) {
    QImage keyed = picture.convertToFormat(QImage::Format_ARGB32);
    // The alpha byte is masked off on both sides, so only red, green and blue decide the match.
    const QRgb silver = ToQColor(kColourSilver).rgb() & RGB_MASK;
    for (int y = 0; y < keyed.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            if ((line[x] & RGB_MASK) == silver) {
                // Zero is fully transparent black.
                line[x] = 0;
            }
        }
    }
    return keyed;
}

// The 32-bit pixels of a picture, for the pure pixel rules.
std::uint32_t* Pixels(QImage& picture) {
    // Callers convert to a 32-bit format first, because the pixel rules read each pixel as one
    // 32-bit word.
    return reinterpret_cast<std::uint32_t*>(picture.bits());
}
int PixelsPerLine(const QImage& picture) {
    // Lines are walked by this count rather than by the width, so any padding at a line's end is
    // skipped correctly.
    return static_cast<int>(picture.bytesPerLine() / sizeof(std::uint32_t));
}

// The small card outline: a 71 x 96 (or turned 96 x 71) cell with cut corners.
void CellOutline(QPainter& canvas, int x, int y, int w, int h) {
    // Each edge is drawn 2 pixels short at both ends, which leaves the corners cut. At w = 71 the
    // top edge starts at x + 2 and is 67 pixels long. The painters then place the picture at (x +
    // 1, y + 1), inside the outline.
    const QColor black(Qt::black);
    canvas.fillRect(QRect(x + 2, y, w - 4, 1), black);
    canvas.fillRect(QRect(x + 2, y + h - 1, w - 4, 1), black);
    canvas.fillRect(QRect(x, y + 2, 1, h - 4), black);
    canvas.fillRect(QRect(x + w - 1, y + 2, 1, h - 4), black);
}

}  // namespace

QString MissingFileLine(std::string_view library) {
    return qText("Can`t find the file") + QLatin1Char(' ') +
           QString::fromLatin1(library.data(), static_cast<int>(library.size()));
}

CardImages::CardImages() = default;

int CardImages::Corner() const {
    // The corner ellipse follows the same scale as the card size.
    return scaling_.ScaledLength(kCornerDesign);
}

bool CardImages::LoadDeckStyle(DeckChoice& choice, const Scaling& scaling,
                               const MissingLibraryReport& report, const QString& programFolder) {
    scaling_ = scaling;
    // The cached scaled pictures belong to the old pictures and scale, so they are dropped.
    scaled_.clear();
    // The size class is first taken with wide faces, because the real face shape is known only
    // once the style is settled below. The class chooses the picture names.
    const CardSizeClass sizeClass = CardSizeFor(scaling.scale, true).sizeClass;
    bool found = true;
    // 1. The style's library, beside the program or in its parent folder.
    std::unique_ptr<ResourceLibrary> library;
    if (choice.faceStyle != 0) {
        const std::string_view file = FaceLibrary(choice.faceStyle);
        library =
            ResourceLibrary::Open(QString::fromLatin1(file.data(), file.size()), programFolder);
        if (!library) {
            report(MissingFileLine(file));
            // Resetting the style makes the built-in faces load below, and the caller sees the
            // fallback.
            choice.faceStyle = 0;
            found = false;
        }
    }
    const int style = choice.faceStyle;
    const PictureSource source(library.get());
    const PictureSize small = SmallCardPicture();
    const PictureSize smallSymbol = SmallSuitSymbolPicture();
    // 2.-3. The 36 faces, sixes to aces, suits in their order.
    for (PictureRank rank : kPictureRanks) {
        for (game::Suit suit : game::kSuitOrder) {
            Cached& slot = faces_[static_cast<std::size_t>(FaceSlot(rank, suit))];
            const std::string name = FaceName(style, rank, suit, sizeClass);
            // Only the current size class is filled. The other one is emptied so that no pictures
            // from an earlier size stay behind.
            if (sizeClass == CardSizeClass::Small) {
                slot.small = style == 0 ? source.Bitmap(name)
                                        : Fitted(source.Png(name), small.width, small.height);
                slot.large = QImage();
            } else {
                slot.large = source.Png(name);
                slot.small = QImage();
            }
        }
    }
    // 4. Suit symbols: small keyed on silver, large ones for every style.
    for (game::Suit suit : game::kSuitOrder) {
        const std::string name = SuitSymbolName(style, suit, false);
        QImage symbol =
            (style == 0 ? source.Bitmap(name)
                        : Fitted(source.Png(name), smallSymbol.width, smallSymbol.height))
                .convertToFormat(QImage::Format_RGB32);
        if (style == kSurfaceFilledSymbolStyle && suit == game::Suit::Diamonds &&
            !symbol.isNull()) {
            // This runs before silver is keyed out, so any silver in the filled symbol also turns
            // transparent.
            FloodFillSurface(Pixels(symbol), symbol.width(), symbol.height(), PixelsPerLine(symbol),
                             0, 0, kSymbolSurfaceColour, kColourSilver);
        }
        smallSymbols_[SuitIndex(suit)] = SilverTransparent(symbol);
        // Large symbols are always read as PNG pictures, whatever the style.
        largeSymbols_[SuitIndex(suit)] = source.Png(SuitSymbolName(style, suit, true));
    }
    // 5. The library is closed; the face shape follows the style.
    library.reset();
    wideFaces_ = table::WideFaces(style);
    // 6. Library faces are stored with an inverted ellipse, put right here (seven to ace).
    if (InvertsFaces(style)) {
        const Rect ellipse = InversionEllipse(sizeClass, wideFaces_);
        for (int slot = 1; slot <= kUsedFaceSlots; ++slot) {
            if (!IsInvertedSlot(slot)) {
                continue;
            }
            Cached& c = faces_[static_cast<std::size_t>(slot)];
            // Only the picture of the loaded size class exists, so only that one is inverted.
            QImage& face = sizeClass == CardSizeClass::Small ? c.small : c.large;
            if (face.isNull()) {
                continue;
            }
            // The alpha channel is kept when present. Either way, the inversion gets the 32-bit
            // pixels it works on.
            face = face.convertToFormat(face.hasAlphaChannel() ? QImage::Format_ARGB32
                                                               : QImage::Format_RGB32);
            InvertInsideEllipse(Pixels(face), face.width(), face.height(), PixelsPerLine(face),
                                ellipse);
        }
    }
    // 7. The card size and stock shift of this shape, then the backs.
    size_ = CardSizeFor(scaling.scale, wideFaces_);
    stockShift_ = StockShiftFor(wideFaces_, scaling.windowSize);
    const bool backs = LoadCardBacks(choice, scaling, report, programFolder);
    // The backs are loaded even when the face library was missing.
    return found && backs;
}

bool CardImages::LoadCardBacks(DeckChoice& choice, const Scaling& scaling,
                               const MissingLibraryReport& report, const QString& programFolder) {
    // LoadCardBacks can also be called on its own, so it resets the scale and the cache itself.
    scaling_ = scaling;
    scaled_.clear();
    // This depends on size_ from an earlier LoadDeckStyle.
    const CardSizeClass sizeClass = size_.sizeClass;
    bool found = true;
    bool wide = wideFaces_;
    // 1. The back library, when a back style or the narrow built-in backs are wanted.
    std::unique_ptr<ResourceLibrary> library;
    if (NeedsBackLibrary(choice.backStyle, wideFaces_, sizeClass)) {
        library = ResourceLibrary::Open(
            QString::fromLatin1(BackLibrary().data(), BackLibrary().size()), programFolder);
        if (!library) {
            report(MissingFileLine(BackLibrary()));
            if (choice.backStyle == 0) {
                choice.faceStyle = 0;
                // With the back library missing and back style 0, the whole deck is reloaded with
                // the built-in style, and that reload loads the backs again.
                LoadDeckStyle(choice, scaling, report, programFolder);
                return false;
            }
            choice.backStyle = 0;
            found = false;
            // The built-in backs exist in the wide form only.
            wide = true;
        }
    }
    // 2. Ten backs for the random styles, else seven.
    const int count = BackCountOf(choice.backStyle);
    const PictureSource source(library.get());
    // 3. Upright and turned, as bitmaps at the small size, else as large pictures.
    const PictureSize small = SmallCardPicture();
    // Every slot is emptied, and slots above count stay empty.
    for (int back = 1; back <= kBackCount; ++back) {
        Cached& upright = backs_[static_cast<std::size_t>(back)];
        Cached& turned = turnedBacks_[static_cast<std::size_t>(back)];
        upright = {};
        turned = {};
        if (back > count) {
            continue;
        }
        const std::string name = BackName(back, false, choice.backStyle, sizeClass, wide);
        const std::string turnedName = BackName(back, true, choice.backStyle, sizeClass, wide);
        if (sizeClass == CardSizeClass::Small) {
            if (choice.backStyle == 0) {
                upright.small = source.Bitmap(name);
                turned.small = source.Bitmap(turnedName);
            } else {
                upright.small = Fitted(source.Png(name), small.width, small.height);
                // Turned backs are fitted with width and height swapped (94 x 69).
                turned.small = Fitted(source.Png(turnedName), small.height, small.width);
            }
        } else {
            upright.large = source.Png(name);
            turned.large = source.Png(turnedName);
        }
    }
    // 4. The library is closed when the loader ends.
    return found;
}

void CardImages::ChooseCurrentBack(const DeckChoice& choice, const QDateTime& now) {
    // The seed is the clock in milliseconds. The scaled cache needs no clearing, since every back
    // has its own key.
    currentBack_ =
        ChooseBack(WeekdayOfIsoDay(now.date().dayOfWeek()), choice.oneBack, choice.backStyle,
                   static_cast<std::uint64_t>(now.toMSecsSinceEpoch()));
}

const QImage& CardImages::Scaled(const QString& key, const QImage& picture, int w, int h) const {
    auto it = scaled_.find(key);
    if (it == scaled_.end()) {
        // The cache key does not hold the size. It stays right only because both loaders clear the
        // cache when the scaling changes. Height is passed before width.
        it = scaled_.insert(key, ScaledPicture(picture, true, h, w, Corner()));
    }
    return *it;
}

QImage CardImages::ScaledCard(game::CardCode card) const {
    const int slot = FaceSlot(card);
    if (slot == 0) {
        // Slot 0 means the current back. For back 3 the key is "b3", so each back is scaled only
        // once.
        return Scaled(QStringLiteral("b%1").arg(currentBack_), LargePicture(card), size_.width,
                      size_.height);
    }
    return Scaled(QStringLiteral("f%1").arg(slot), LargePicture(card), size_.width, size_.height);
}

const QImage& CardImages::SmallPicture(game::CardCode card) const {
    const int slot = FaceSlot(card);
    return slot == 0 ? backs_[static_cast<std::size_t>(currentBack_)].small
                     : faces_[static_cast<std::size_t>(slot)].small;
}

const QImage& CardImages::LargePicture(game::CardCode card) const {
    const int slot = FaceSlot(card);
    return slot == 0 ? backs_[static_cast<std::size_t>(currentBack_)].large
                     : faces_[static_cast<std::size_t>(slot)].large;
}

void CardImages::DrawCard(QPainter& canvas, int x, int y, game::CardCode card) const {
    // Slot 0 paints nothing here; backs are painted by DrawCardBack.
    if (FaceSlot(card) == 0) {
        return;
    }
    if (size_.sizeClass == CardSizeClass::Small) {
        // The outline takes the full card size, with the 69 x 94 picture inside it.
        CellOutline(canvas, x, y, size_.width, size_.height);
        canvas.drawImage(x + 1, y + 1, SmallPicture(card));
        return;
    }
    canvas.drawImage(x, y, ScaledCard(card));
}

void CardImages::DrawCardBack(QPainter& canvas, int x, int y) const {
    if (size_.sizeClass == CardSizeClass::Small) {
        CellOutline(canvas, x, y, size_.width, size_.height);
        canvas.drawImage(x + 1, y + 1, backs_[static_cast<std::size_t>(currentBack_)].small);
        return;
    }
    // kNoCard is passed so that ScaledCard takes its back branch.
    canvas.drawImage(x, y, ScaledCard(game::kNoCard));
}

void CardImages::DrawRotatedCardBack(QPainter& canvas, int x, int y) const {
    const Cached& turned = turnedBacks_[static_cast<std::size_t>(currentBack_)];
    if (size_.sizeClass == CardSizeClass::Small) {
        // The outline is drawn turned, height by width.
        CellOutline(canvas, x, y, size_.height, size_.width);
        canvas.drawImage(x + 1, y + 1, turned.small);
        return;
    }
    // The turned back is scaled height by width under its own "t" key, so it never shares an entry
    // with the upright back.
    canvas.drawImage(
        x, y,
        Scaled(QStringLiteral("t%1").arg(currentBack_), turned.large, size_.height, size_.width));
}

const QImage& CardImages::SuitSymbol(game::Suit suit, bool large) const {
    const auto i = SuitIndex(suit);
    return large ? largeSymbols_[i] : smallSymbols_[i];
}

}  // namespace falbrin::table
