// Flying cards. AnimateCard moves a card (a TSprite) in a straight line across the main window,
// one pixel per pass along the longer axis, over a snapshot of the window taken when the flight
// starts; each pass composes the card over the snapshot in a tile of the card's size and shows
// the small rectangle around the old and the new place at once. The only full-window picture is
// the snapshot: the window's picture with the card is the snapshot with the tile over it, so no
// second copy of the window is kept. The call returns when the card has arrived. The flight is
// shown by a layer over the whole window, visible only while a card flies.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

#include "game/card.h"
#include "table/card_images.h"
#include "table/flight.h"

namespace falbrin::table {

/// The code that flies the current card back instead of a face.
inline constexpr game::CardCode kBackCode{'0', '0'};

/// One flying card: its place and size, and its pictures (AND mask and OR picture at the small
/// size; a work tile and the transparent card picture otherwise).
class TSprite {
  public:
    /// A sprite from (x_, y_) to (z_, t_) exclusive showing the card CW: a face, the current
    /// back for "00", nothing for any other code.
    TSprite(int x_, int y_, int z_, int t_, game::CardCode CW, const CardImages& cards);

    int FWidth = 0;
    int FHeight = 0;
    int FLeft = 0;
    int FTop = 0;
    QImage FAndImage;
    QImage FOrImage;
    QImage ImBMP1;
    QImage ImBMP2;
    bool SmallClass = true;
    bool HasPicture = true;
};

class CardAnimation : public QWidget {
  public:
    /// A hidden layer over the whole client area of the window.
    explicit CardAnimation(QWidget* window);

    /// Flies a card from (fromX, fromY) to (toX, toY), client pixels, at speed 1..6; with
    /// removeAtEnd the card is wiped off at the end (the caller draws it at its place).
    void AnimateCard(int fromX, int fromY, int toX, int toY, game::CardCode cardCode,
                     bool removeAtEnd, const CardImages& cards, int speed);
    /// True while a flight holds its snapshot.
    bool SnapshotHeld() const { return sprite_ != nullptr; }
    /// What the passes show: the snapshot with the card over it at its place (for tools that
    /// look at flights; null when no flight runs).
    QImage Frame() const;
    /// Called after every pass with the sprite's rectangle (for tools that look at flights).
    void SetPassObserver(std::function<void(const QRect&)> observer) {
        observer_ = std::move(observer);
    }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void MoveSprite(int x, int y);
    void RemoveSprite();
    void Show(const QRect& rect);
    const QImage& Tile() const;

    QImage snapshot_;
    QImage smallTile_;  // the card over the snapshot at the small size (ImBMP1 otherwise)
    std::unique_ptr<TSprite> sprite_;
    FlightPace pace_;
    bool showWork_ = false;
    bool spriteDrawn_ = false;
    std::function<void(const QRect&)> observer_;
};

}  // namespace falbrin::table
