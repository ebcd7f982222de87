#include "widgets/click_salute.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QWidget>

namespace falbrin::widgets {

namespace {

const QString kGraphicsLibrary = QStringLiteral("ZibCGraph1.dll");
const QString kStripName = QStringLiteral("GTouch");

/// A small window over the pointer that shows the saved screen area with a frame over it. It
/// takes no focus and lets the mouse through.
class SaluteWindow : public QWidget {
  public:
    explicit SaluteWindow(const QPixmap& saved)
        : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                               Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput),
          saved_(saved) {
        setAttribute(Qt::WA_ShowWithoutActivating);
        // Where the screen could not be read, the window itself lets it show through.
        setAttribute(Qt::WA_TranslucentBackground, saved_.isNull());
        setFocusPolicy(Qt::NoFocus);
    }
    void SetFrame(const QImage& frame) { frame_ = frame; }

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
    QPixmap saved_;
    QImage frame_;
};

}  // namespace

QImage SaluteFrame(const QImage& strip, int i) {
    // The strip drawn at x = -100 * (i - 1): its part from there, transparent outside it.
    return strip.copy(kSaluteFrameSize * (i - 1), 0, kSaluteFrameSize, kSaluteFrameSize);
}

bool PlayClickSalute(const QString& programFolder) {
    // 1. The strip from the graphics library; without it nothing happens.
    const QImage strip = ReadPngResource(kStripName, kGraphicsLibrary, programFolder);
    if (strip.isNull()) {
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
    SaluteWindow window(saved.size() == area.size() ? saved : QPixmap());
    window.setGeometry(area);
    window.show();
    // 3. The frames, each over the saved area, one every 12 ms. Clicks, keys and socket events
    //    wait meanwhile, as during every pause of the game.
    for (int i = 1; i <= kSaluteFrames; ++i) {
        window.SetFrame(SaluteFrame(strip, i));
        window.repaint();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::ExcludeSocketNotifiers);
        QThread::msleep(kSaluteFrameMilliseconds);
    }
    // 4. The window goes, and the screen shows what it showed before.
    window.hide();
    return true;
}

}  // namespace falbrin::widgets
