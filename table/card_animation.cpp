#include "table/card_animation.h"

#include <QPaintEvent>
#include <QPainter>
#include <QThread>
#include <array>

#include "common/qt_colour.h"
#include "table/scaled_picture.h"

namespace falbrin::table {

namespace {

// The pixels a 3 x 3 corner ellipse cuts off a w x h card: three at each corner.
std::array<QPoint, 12> CutCorners(int w, int h) {
    return {{{0, 0},
             {1, 0},
             {0, 1},
             {w - 2, 0},
             {w - 1, 0},
             {w - 1, 1},
             {0, h - 1},
             {1, h - 1},
             {0, h - 2},
             {w - 2, h - 1},
             {w - 1, h - 1},
             {w - 1, h - 2}}};
}
// The rectangle shown around a moved sprite reaches this far beyond it.
constexpr int kShownMargin = 2;

bool IsBack(game::CardCode c) {
    return c == kBackCode;
}

}  // namespace

TSprite::TSprite(int x_, int y_, int z_, int t_, game::CardCode CW, const CardImages& cards) {
    const int w = z_ - x_;
    const int h = t_ - y_;
    SmallClass = cards.Size().sizeClass == CardSizeClass::Small;
    HasPicture = IsBack(CW) || game::IsCard(CW);
    const game::CardCode shown = IsBack(CW) ? game::kNoCard : CW;
    if (SmallClass) {
        // 1. The AND mask: black where the card is opaque, a rectangle with 3 x 3 rounded
        //    corners on white.
        FAndImage = QImage(w, h, QImage::Format_RGB32);
        FAndImage.fill(HasPicture ? Qt::black : Qt::white);
        // The OR picture: the card on black, with black corner pixels.
        FOrImage = QImage(w, h, QImage::Format_RGB32);
        FOrImage.fill(Qt::black);
        if (HasPicture) {
            QPainter p(&FOrImage);
            p.drawImage(1, 1, cards.SmallPicture(shown));
        }
        for (const QPoint& c : CutCorners(w, h)) {
            if (FOrImage.rect().contains(c)) {
                FAndImage.setPixel(c, qRgb(255, 255, 255));
                FOrImage.setPixel(c, qRgb(0, 0, 0));
            }
        }
    } else {
        // 2. The work tile and the transparent card picture.
        const CardSize size = cards.Size();
        ImBMP1 = QImage(size.width, size.height, QImage::Format_RGB32);
        ImBMP1.fill(ToQColor(kCornerColourValue));
        ImBMP2 = QImage(size.width, size.height, QImage::Format_ARGB32_Premultiplied);
        ImBMP2.fill(Qt::transparent);
        if (HasPicture) {
            QPainter p(&ImBMP2);
            p.drawImage(0, 0, cards.ScaledCard(shown));
        }
    }
    // 3. Place and size.
    FLeft = x_;
    FTop = y_;
    FWidth = w;
    FHeight = h;
}

CardAnimation::CardAnimation(QWidget* window) : QWidget(window) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
}

void CardAnimation::AnimateCard(int fromX, int fromY, int toX, int toY, game::CardCode cardCode,
                                bool removeAtEnd, const CardImages& cards, int speed) {
    QWidget* window = parentWidget();
    // 1. The snapshot of the whole client area.
    snapshot_ = QImage(window->size(), QImage::Format_RGB32);
    window->render(&snapshot_);
    setGeometry(window->rect());
    showWork_ = false;
    spriteDrawn_ = false;
    raise();
    show();
    // 2. The sprite at its start, and the tile it is composed in at the small size.
    const CardSize size = cards.Size();
    sprite_ = std::make_unique<TSprite>(fromX, fromY, fromX + size.width, fromY + size.height,
                                        cardCode, cards);
    if (sprite_->SmallClass) {
        smallTile_ = QImage(sprite_->FWidth, sprite_->FHeight, QImage::Format_RGB32);
    }
    MoveSprite(fromX, fromY);
    // 3. Pixel by pixel along the path, sleeping as the speed asks.
    for (const Point& p : FlightPath({fromX, fromY}, {toX, toY}, speed)) {
        MoveSprite(p.x, p.y);
        if (observer_) {
            observer_(QRect(p.x, p.y, size.width, size.height));
        }
        if (const int ms = pace_.SleepAfterPass(speed); ms > 0) {
            QThread::msleep(static_cast<unsigned long>(ms));
        }
    }
    // 4. Arrived: wiped off when asked, and the snapshot goes.
    if (removeAtEnd) {
        RemoveSprite();
    }
    sprite_.reset();
    spriteDrawn_ = false;
    hide();
    snapshot_ = QImage();
    smallTile_ = QImage();
}

QImage CardAnimation::Frame() const {
    QImage frame = snapshot_.copy();
    if (spriteDrawn_ && !frame.isNull()) {
        QPainter p(&frame);
        p.drawImage(sprite_->FLeft, sprite_->FTop, Tile());
    }
    return frame;
}

const QImage& CardAnimation::Tile() const {
    return sprite_->SmallClass ? smallTile_ : sprite_->ImBMP1;
}

void CardAnimation::MoveSprite(int x, int y) {
    TSprite& s = *sprite_;
    // 1. The old place shows the snapshot again once the card has left it: the card is only
    //    ever drawn over the snapshot at its current place.
    const QRect old(s.FLeft, s.FTop, s.FWidth, s.FHeight);
    // 2. The new place.
    s.FLeft = x;
    s.FTop = y;
    const QRect now(x, y, s.FWidth, s.FHeight);
    // 3. The card over the snapshot's piece at the new place, in the tile: through its masks at
    //    the small size, else the work tile under the transparent card picture.
    spriteDrawn_ = s.HasPicture;
    if (s.HasPicture) {
        QImage& tile = s.SmallClass ? smallTile_ : s.ImBMP1;
        QPainter p(&tile);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QPoint(0, 0), snapshot_, now);
        if (s.SmallClass) {
            p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
            p.drawImage(0, 0, s.FAndImage);
            p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
            p.drawImage(0, 0, s.FOrImage);
        } else {
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            p.drawImage(0, 0, s.ImBMP2);
        }
    }
    // 4. The rectangle round the old and the new place is shown at once.
    Show(old.united(now).adjusted(-kShownMargin, -kShownMargin, kShownMargin, kShownMargin));
}

void CardAnimation::RemoveSprite() {
    const TSprite& s = *sprite_;
    const QRect place(s.FLeft, s.FTop, s.FWidth, s.FHeight);
    spriteDrawn_ = false;
    Show(place.adjusted(-kShownMargin, -kShownMargin, kShownMargin, kShownMargin));
}

void CardAnimation::Show(const QRect& rect) {
    showWork_ = true;
    repaint(rect.intersected(this->rect()));
    showWork_ = false;
}

void CardAnimation::paintEvent(QPaintEvent* event) {
    // A repaint of the window during a flight shows the clean snapshot; the passes show the card
    // over it at its place.
    QPainter painter(this);
    const QRect r = event->rect();
    painter.drawImage(r.topLeft(), snapshot_, r);
    if (showWork_ && spriteDrawn_) {
        painter.drawImage(sprite_->FLeft, sprite_->FTop, Tile());
    }
}

}  // namespace falbrin::table
