#include "app/hand_keys.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include "widgets/accessible_items.h"

namespace falbrin::app {

namespace {

// The frame: a yellow band between two black lines, so that it stands out on light and dark
// card faces and on every felt; its width grows with the card.
constexpr QRgb kFrameColour = 0xFFFFD700;
constexpr QRgb kFrameEdge = 0xFF000000;
constexpr int kFrameWidthDivisor = 16;
constexpr int kSmallestFrameWidth = 3;
// How often the highlight looks whether the hand may be clicked.
constexpr int kWatchMs = 100;

std::optional<table::CursorMove> MoveOf(int key) {
    switch (key) {
        case Qt::Key_Left:
            return table::CursorMove::Left;
        case Qt::Key_Right:
            return table::CursorMove::Right;
        case Qt::Key_Home:
            return table::CursorMove::First;
        case Qt::Key_End:
            return table::CursorMove::Last;
        default:
            return std::nullopt;
    }
}

bool IsShiftF10(const QKeyEvent& key) {
    return key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier;
}

}  // namespace

// The card under the cursor drawn whole over its neighbours, the frame round it (outside the
// card, so that it covers nothing of its face). It lies on the window, over the hand's area.
class HandKeys::Highlight : public QWidget {
  public:
    Highlight(QWidget* parent, const HandKeyHooks& hooks) : QWidget(parent), hooks_(hooks) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }
    /// Shows the card of a hand position at its place (in the window's coordinates); drawn
    /// again when it moved or when asked (the hand's cards changed).
    void Place(int position, const QRect& card, bool redraw) {
        const int band = std::max(kSmallestFrameWidth, card.width() / kFrameWidthDivisor);
        const QRect place = card.adjusted(-band, -band, band, band);
        if (!redraw && position == position_ && place == geometry()) {
            return;
        }
        position_ = position;
        band_ = band;
        setGeometry(place);
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (hooks_.drawCard) {
            painter.save();
            painter.translate(band_, band_);
            hooks_.drawCard(painter, position_);
            painter.restore();
        }
        const QRect outer = rect();
        const QRect inner = outer.adjusted(band_, band_, -band_, -band_);
        painter.setClipRegion(QRegion(outer).subtracted(QRegion(inner)));
        painter.fillRect(outer, QColor::fromRgba(kFrameColour));
        painter.setClipping(false);
        painter.setPen(QColor::fromRgba(kFrameEdge));
        painter.drawRect(outer.adjusted(0, 0, -1, -1));
        painter.drawRect(inner.adjusted(-1, -1, 0, 0));
    }

  private:
    const HandKeyHooks& hooks_;
    int position_ = 0;
    int band_ = kSmallestFrameWidth;
};

HandKeys::HandKeys(QWidget* hand, std::initializer_list<QWidget*> others, QWidget* forecastButton,
                   HandKeyHooks hooks)
    : QObject(hand), hand_(hand), forecastButton_(forecastButton), hooks_(std::move(hooks)) {
    frame_ = new Highlight(hand->parentWidget(), hooks_);
    // The turn can pass to the human without the hand being drawn (the computer's answer on the
    // main timer): the highlight looks at the deal now and then while the hand has the focus.
    auto* watch = new QTimer(this);
    connect(watch, &QTimer::timeout, this, [this] {
        if (hand_->hasFocus() || frame_->isVisible()) {
            Refresh();
        }
    });
    watch->start(kWatchMs);
    hand_->setFocusPolicy(Qt::TabFocus);
    hand_->installEventFilter(this);
    for (QWidget* other : others) {
        other->installEventFilter(this);
    }
}

void HandKeys::HandDrawn(const game::Hand& hand) {
    cursor_.Follow(hand);
    Refresh(true);
}

int HandKeys::ShowHint() {
    const int position = hooks_.hint ? hooks_.hint() : 0;
    if (position < 1 || !hand_->isVisible()) {
        return 0;
    }
    cursor_.MoveTo(position);
    hand_->setFocus(Qt::OtherFocusReason);
    Refresh(true);
    widgets::NotifyCurrentItem(hand_, cursor_.Position() - 1);
    return position;
}

bool HandKeys::HighlightShown() const {
    return frame_->isVisible();
}

QRect HandKeys::HighlightRect() const {
    return frame_->geometry();
}

void HandKeys::Refresh(bool redraw) {
    const bool shown = hand_->isVisible() && hand_->hasFocus() && cursor_.Position() > 0 &&
                       hooks_.takesClicks && hooks_.takesClicks();
    if (shown) {
        const QRect card = hooks_.cardRect(cursor_.Position()).intersected(hand_->rect());
        frame_->Place(cursor_.Position(), card.translated(hand_->pos()), redraw);
        frame_->raise();
        frame_->show();
    } else {
        frame_->hide();
    }
}

bool HandKeys::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            const auto& key = *static_cast<QKeyEvent*>(event);
            return watched == hand_ ? HandKey(key) : OtherKey(watched, key);
        }
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Resize:
        case QEvent::Move:
            if (watched == hand_) {
                Refresh();
            }
            return false;
        default:
            return false;
    }
}

bool HandKeys::HandKey(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (IsShiftF10(key) || (key.key() == Qt::Key_Menu && modifiers == Qt::NoModifier)) {
        OpenMenu();
        return true;
    }
    if (modifiers != Qt::NoModifier) {
        return false;
    }
    if (const auto move = MoveOf(key.key())) {
        cursor_.Move(*move);
        Refresh();
        widgets::NotifyCurrentItem(hand_, cursor_.Position() - 1);
        return true;
    }
    const int position = cursor_.Position();
    switch (key.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (!key.isAutoRepeat() && position > 0) {
                // The card may fly off: the highlight comes back where the cursor goes.
                frame_->hide();
                hooks_.click(position, game::MouseButton::Left);
                Refresh();
            }
            return true;
        case Qt::Key_S:
            if (!key.isAutoRepeat() && position > 0) {
                hooks_.click(position, game::MouseButton::Right);
            }
            return true;
        case Qt::Key_H:
            if (!key.isAutoRepeat()) {
                ShowHint();
            }
            return true;
        default:
            return false;
    }
}

bool HandKeys::OtherKey(QObject* watched, const QKeyEvent& key) {
    if (!hand_->isVisible()) {
        return false;
    }
    // A key the focused button leaves comes on to the window: F10 on the main button keeps its
    // meaning there too.
    if (IsShiftF10(key) && watched != forecastButton_ && !forecastButton_->hasFocus()) {
        OpenMenu();
        return true;
    }
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (key.key() == Qt::Key_H && modifiers == Qt::NoModifier && !key.isAutoRepeat()) {
        return ShowHint() > 0;
    }
    const auto move = MoveOf(key.key());
    if (!move || modifiers != Qt::NoModifier) {
        return false;
    }
    // The first arrow only brings the focus to the hand, where the cursor stands.
    hand_->setFocus(Qt::OtherFocusReason);
    Refresh();
    widgets::NotifyCurrentItem(hand_, cursor_.Position() - 1);
    return true;
}

void HandKeys::OpenMenu() {
    const int position = cursor_.Position();
    const QRect card = position > 0 ? hooks_.cardRect(position) : hand_->rect();
    hooks_.popupMenu(hand_->mapToGlobal(card.center()));
}

}  // namespace falbrin::app
