#include "widgets/click_salute.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace falbrin::widgets {

namespace {

const QString kGraphicsLibrary = QStringLiteral("ZibCGraph1.dll");
const QString kStripName = QStringLiteral("GTouch");

/// A small window over the pointer that shows the saved screen area with a frame over it, the
/// frames one every 12 ms on its timer; it goes when the last one has been shown. It takes no
/// focus and lets the mouse through.
class SaluteWindow : public QWidget {
  public:
    SaluteWindow(const QPixmap& saved, QImage strip, std::function<void()> ended)
        : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                               Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput),
          saved_(saved),
          strip_(std::move(strip)),
          ended_(std::move(ended)) {
        setAttribute(Qt::WA_ShowWithoutActivating);
        // Where the screen could not be read, the window itself lets it show through.
        setAttribute(Qt::WA_TranslucentBackground, saved_.isNull());
        setFocusPolicy(Qt::NoFocus);
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, [this] { NextFrame(); });
    }

    /// Shows the first frame; the others follow on the timer.
    void Start() {
        show();
        NextFrame();
        timer_.start(kSaluteFrameMilliseconds);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (saved_.isNull()) {
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.fillRect(rect(), Qt::transparent);
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        } else {
            p.drawPixmap(0, 0, saved_);
        }
        p.drawImage(0, 0, frame_);
    }

  private:
    void NextFrame() {
        // 4. After the last frame the window goes, and the screen shows what it showed before.
        if (next_ > kSaluteFrames) {
            timer_.stop();
            hide();
            deleteLater();
            if (ended_) {
                ended_();
            }
            return;
        }
        frame_ = SaluteFrame(strip_, next_++);
        repaint();
    }

    QPixmap saved_;
    QImage strip_;
    QImage frame_;
    QTimer timer_;
    int next_ = 1;
    std::function<void()> ended_;
};

}  // namespace

QImage SaluteFrame(const QImage& strip, int i) {
    // The strip drawn at x = -100 * (i - 1): its part from there, transparent outside it.
    return strip.copy(kSaluteFrameSize * (i - 1), 0, kSaluteFrameSize, kSaluteFrameSize);
}

bool PlayClickSalute(const QString& programFolder, std::function<void()> ended) {
    // 1. The strip from the graphics library; without it nothing happens.
    QImage strip = ReadPngResource(kStripName, kGraphicsLibrary, programFolder);
    if (strip.isNull()) {
        if (ended) {
            ended();
        }
        return false;
    }
    // 2. The screen area centred on the pointer is saved.
    const QPoint pointer = QCursor::pos();
    const QRect area(pointer - QPoint(kSaluteFrameSize / 2, kSaluteFrameSize / 2),
                     QSize(kSaluteFrameSize, kSaluteFrameSize));
    QScreen* screen = QGuiApplication::screenAt(pointer);
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    QPixmap saved;
    if (screen != nullptr) {
        const QPoint origin = area.topLeft() - screen->geometry().topLeft();
        saved = screen->grabWindow(0, origin.x(), origin.y(), area.width(), area.height());
    }
    // 3. The frames, each over the saved area, one every 12 ms; the window deletes itself.
    auto* window = new SaluteWindow(saved.size() == area.size() ? saved : QPixmap(),
                                    std::move(strip), std::move(ended));
    window->setGeometry(area);
    window->Start();
    return true;
}

}  // namespace falbrin::widgets
