#include "resources/generators/artlib/pip_cutout.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace falbrin::art {

namespace {

// A pixel is ink when one of its channels differs from the paper by more than this; it is
// fully opaque in the cut from kFullInkDistance on, and partly below.
constexpr int kInkDistance = 48;
constexpr int kFullInkDistance = 150;
// Where the paper is read: on a three between the pips, left of the middle one; for an index
// sign in the card's left margin, below the index.
constexpr QPointF kPaperBesidePips{0.3, 0.5};
constexpr QPointF kPaperBelowIndex{0.05, 0.4};
// How far from the centre the search for the pip's ink may go, and how far the pip may
// reach, as shares of the card's width and height.
constexpr double kSearchReach = 0.08;
constexpr double kPipReach = 0.22;
// The index corner, and the side (as a share of the card's width) of the square below whose
// area a patch there is a speck.
constexpr double kCornerIndexWidth = 0.22;
constexpr double kIndexHeight = 0.34;
constexpr double kSpeck = 0.02;
constexpr int kOpaque = 128;

int Distance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// The ink pixels of a card and the patches they form.
class InkMap {
  public:
    InkMap(const QImage& card, QPointF paperAt)
        : card_(card.convertToFormat(QImage::Format_ARGB32)),
          paper_(card_.pixel(static_cast<int>(card_.width() * paperAt.x()),
                             static_cast<int>(card_.height() * paperAt.y()))),
          patch_(static_cast<std::size_t>(card_.width() * card_.height()), 0) {}

    bool isInk(QPoint p) const {
        if (!card_.rect().contains(p)) {
            return false;
        }
        const QRgb c = card_.pixel(p);
        return qAlpha(c) >= kOpaque && Distance(c, paper_) > kInkDistance;
    }

    // Marks the patch of ink around start (eight neighbours) with the given number and
    // returns its bounds; stops early, with an empty result, when the patch leaves `allowed`.
    QRect grow(QPoint start, int number, const QRect& allowed) {
        std::vector<QPoint> pending{start};
        at(start) = number;
        QRect bounds(start, start);
        int pixels = 0;
        while (!pending.empty()) {
            const QPoint p = pending.back();
            pending.pop_back();
            if (!allowed.contains(p)) {
                return {};
            }
            bounds = bounds.united(QRect(p, p));
            ++pixels;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const QPoint n(p.x() + dx, p.y() + dy);
                    if (isInk(n) && at(n) == 0) {
                        at(n) = number;
                        pending.push_back(n);
                    }
                }
            }
        }
        sizes_.resize(std::max<std::size_t>(sizes_.size(), static_cast<std::size_t>(number) + 1));
        sizes_[static_cast<std::size_t>(number)] = pixels;
        return bounds;
    }

    int pixelsOf(int number) const { return sizes_[static_cast<std::size_t>(number)]; }
    int numberAt(QPoint p) const { return patch_[index(p)]; }

    // The patch on a transparent ground: its pixels unblended from the paper, with the alpha
    // that their distance from the paper gives, and a one-pixel rim of partly inked pixels.
    QImage cut(int number, const QRect& bounds) const {
        const QRect area = bounds.adjusted(-1, -1, 1, 1).intersected(card_.rect());
        QImage sign(area.size(), QImage::Format_ARGB32);
        sign.fill(Qt::transparent);
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QPoint p(x, y);
                if (!nearPatch(p, number)) {
                    continue;
                }
                const QRgb c = card_.pixel(p);
                const double alpha = std::clamp(
                    Distance(c, paper_) / static_cast<double>(kFullInkDistance), 0.0, 1.0);
                if (alpha <= 0) {
                    continue;
                }
                const auto unblend = [&](int ink, int paper) {
                    return std::clamp(static_cast<int>(paper + (ink - paper) / alpha), 0, 255);
                };
                sign.setPixel(
                    x - area.left(), y - area.top(),
                    qRgba(unblend(qRed(c), qRed(paper_)), unblend(qGreen(c), qGreen(paper_)),
                          unblend(qBlue(c), qBlue(paper_)),
                          static_cast<int>(alpha * 255 * qAlpha(c) / 255)));
            }
        }
        return sign;
    }

    const QImage& card() const { return card_; }

  private:
    std::size_t index(QPoint p) const {
        return static_cast<std::size_t>(p.y() * card_.width() + p.x());
    }
    int& at(QPoint p) { return patch_[index(p)]; }
    bool nearPatch(QPoint p, int number) const {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint n(p.x() + dx, p.y() + dy);
                if (card_.rect().contains(n) && patch_[index(n)] == number) {
                    return true;
                }
            }
        }
        return false;
    }

    QImage card_;
    QRgb paper_;
    std::vector<int> patch_;
    std::vector<int> sizes_;
};

}  // namespace

QImage CutOutMiddlePip(const QImage& source) {
    InkMap ink(source, kPaperBesidePips);
    const int w = source.width();
    const int h = source.height();
    // 1. Find ink at the centre, or nearest to it within a small square.
    const int reach = static_cast<int>(w * kSearchReach);
    for (int r = 0; r <= reach; ++r) {
        for (int dy = -r; dy <= r; ++dy) {
            for (int dx = -r; dx <= r; ++dx) {
                const QPoint start(w / 2 + dx, h / 2 + dy);
                if (!ink.isInk(start)) {
                    continue;
                }
                // 2. The patch around it, which must stay in the middle of the card.
                const QRect allowed(static_cast<int>(w * (0.5 - kPipReach)),
                                    static_cast<int>(h * (0.5 - kPipReach)),
                                    static_cast<int>(w * 2 * kPipReach),
                                    static_cast<int>(h * 2 * kPipReach));
                const QRect bounds = ink.grow(start, 1, allowed);
                return bounds.isEmpty() ? QImage() : ink.cut(1, bounds);
            }
        }
    }
    return {};
}

QImage CutOutIndexSign(const QImage& source) {
    InkMap ink(source, kPaperBelowIndex);
    const QRect corner(0, 0, static_cast<int>(source.width() * kCornerIndexWidth),
                       static_cast<int>(source.height() * kIndexHeight));
    // 1. Every patch of ink that lies wholly in the index corner.
    struct Patch {
        int number;
        QRect bounds;
    };
    std::vector<Patch> patches;
    int next = 1;
    for (int y = corner.top(); y <= corner.bottom(); ++y) {
        for (int x = corner.left(); x <= corner.right(); ++x) {
            const QPoint p(x, y);
            if (!ink.isInk(p) || ink.numberAt(p) != 0) {
                continue;
            }
            const QRect bounds = ink.grow(p, next, corner);
            if (!bounds.isEmpty()) {
                patches.push_back({next, bounds});
            }
            ++next;
        }
    }
    if (patches.empty()) {
        return {};
    }
    // 2. Leave out specks. The highest patch is the rank; the sign is the next patch below it
    //    that stands under the rank (their columns overlap).
    const int speck = static_cast<int>(std::pow(source.width() * kSpeck, 2));
    std::erase_if(patches, [&](const Patch& p) { return ink.pixelsOf(p.number) < speck; });
    const auto byTop = [](const Patch& a, const Patch& b) {
        return a.bounds.top() < b.bounds.top();
    };
    std::sort(patches.begin(), patches.end(), byTop);
    if (patches.size() < 2) {
        return {};
    }
    const QRect rank = patches.front().bounds;
    for (std::size_t i = 1; i < patches.size(); ++i) {
        const QRect& b = patches[i].bounds;
        if (b.top() > rank.bottom() && b.left() <= rank.right() && b.right() >= rank.left()) {
            return ink.cut(patches[i].number, b);
        }
    }
    return {};
}

QImage FittedSquare(const QImage& picture, int size, double margin) {
    QImage square(size, size, QImage::Format_ARGB32_Premultiplied);
    square.fill(Qt::transparent);
    if (picture.isNull()) {
        return square;
    }
    // Scale first with the image scaler, which averages when it shrinks, then place.
    const int room = static_cast<int>(size - 2 * margin);
    const QImage fitted = picture.scaled(room, room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter p(&square);
    p.drawImage((size - fitted.width()) / 2, (size - fitted.height()) / 2, fitted);
    return square;
}

}  // namespace falbrin::art
