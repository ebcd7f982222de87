#include "table/game_recording.h"

#include <QDateTime>
#include <QDir>
#include <QPainter>
#include <QScreen>

#include "common/atomic_file.h"
#include "common/colour_value.h"
#include "common/drawing.h"
#include "common/picture_loading.h"
#include "common/qt_colour.h"
#include "common/qt_path.h"
#include "common/qt_text.h"
#include "common/scale_png.h"
#include "table/recording_rules.h"
#include "widgets/font_roles.h"
#include "widgets/image_control.h"
#include "widgets/text_font.h"

namespace falbrin::table {

namespace {

constexpr char kRecordingBackground[] = "GIFBackGr";
constexpr char kNoticeBar[] = "AdvBar3";
// The area setting that records the whole window with its frame from the screen.
constexpr int kCaptureScreenArea = 2;

// The notice "Creating a GIF...": the background behind it, the bar scaled to the notice and
// the words in red.
QImage NoticePicture(const TablePaint& paint, QPoint at) {
    QImage picture(kRecordingNoticeWidth, kRecordingNoticeHeight, QImage::Format_RGB32);
    paint.background->DrawBehind(picture, at, paint.windowColour);
    QImage bar;
    if (LoadPngResource(QLatin1String(kNoticeBar), QString(), bar)) {
        bar = bar.convertToFormat(bar.hasAlphaChannel() ? QImage::Format_ARGB32
                                                        : QImage::Format_RGB32);
        ScalePng(bar, kRecordingNoticeWidth, kRecordingNoticeHeight);
    }
    QPainter painter(&picture);
    painter.drawImage(0, 0, bar);
    painter.setFont(widgets::FontOfHeight(
        paint.fonts.large, widgets::FontHeight(kRecordingNoticeTextHeight, paint.fonts.smallScale),
        false));
    painter.setPen(ToQColor(kColourRed));
    DrawCentredText(painter, qText("Creating a GIF..."), 0, kRecordingNoticeWidth,
                    kRecordingNoticeTextTop);
    return picture;
}

RecordingTime TimeOf(const QDateTime& now) {
    const QDate d = now.date();
    const QTime t = now.time();
    return {{d.year(), d.month(), d.day()}, t.hour(), t.minute(), t.second()};
}

}  // namespace

void PrepareRecordingBackground(TableBackground& background, const Scaling& scaling) {
    QImage felt;
    if (LoadPngResource(QLatin1String(kRecordingBackground), QString(), felt)) {
        background.SetPicture(felt, scaling);
    }
}

GameRecording::GameRecording(RecordingHost host, QObject* parent)
    : QObject(parent), host_(std::move(host)) {
    timerGif_.setInterval(kRecordingIntervalMs);
    connect(&timerGif_, &QTimer::timeout, this, &GameRecording::CaptureRecordingFrame);
}

void GameRecording::StartGameRecording() {
    // A recording still running (never expected) is saved rather than lost.
    FinishGameRecording();
    // 1. The GIF image cleared, TimerGIF at 100 ms, no frames yet.
    frames_.Clear();
    timerGif_.start(kRecordingIntervalMs);
    running_ = true;
    // 2.-3. The first frame at once (the recording keeps the last frame itself).
    CaptureRecordingFrame();
}

QImage GameRecording::Capture() const {
    QWidget* window = host_.window;
    // 1. The whole window with its frame and caption, as the screen shows it; else the client
    // area as the window draws it.
    QPixmap picture;
    QSize size = window->size();
    if (host_.settings->gifCaptureArea == kCaptureScreenArea && window->screen() != nullptr) {
        const QRect outer = window->frameGeometry();
        picture =
            window->screen()->grabWindow(0, outer.x(), outer.y(), outer.width(), outer.height());
        size = outer.size();
    }
    if (picture.isNull()) {
        picture = window->grab();
        size = window->size();
    }
    // 2. On a scaled screen the grab holds more pixels than the window has; the recording keeps
    // the window's own size.
    QImage image = picture.toImage();
    if (image.size() != size && picture.devicePixelRatio() != 1.0) {
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

void GameRecording::CaptureRecordingFrame() {
    // 1. Nothing when recording is off, or when the deal holds its 250 frames.
    if (!running_ || !host_.settings->saveGamesAsGif || frames_.Count() >= kMaxRecordedFrames) {
        return;
    }
    // 2. The picture of the capture area.
    const QImage picture = Capture();
    if (picture.isNull()) {
        return;
    }
    // 3.-4. Dropped when equal to the last frame; otherwise a new frame with the frame delay.
    const PixelBlock block{reinterpret_cast<const PixelColour*>(picture.constBits()),
                           picture.width(), picture.height(),
                           static_cast<int>(picture.bytesPerLine() / sizeof(PixelColour))};
    frames_.Offer(block, host_.settings->gifFrameDelay);
}

void GameRecording::FinishGameRecording() {
    if (!running_) {
        return;
    }
    running_ = false;
    // A file is written only while the setting asks for recordings (a player who switched it
    // off during the deal wants none) and when a frame exists.
    if (host_.settings->saveGamesAsGif && frames_.Count() > 0) {
        Save();
    }
    // 6. Cleared; TimerGIF off; the trick area repainted.
    frames_.Clear();
    timerGif_.stop();
    if (host_.repaintTrickArea) {
        host_.repaintTrickArea();
    }
}

void GameRecording::Save() {
    QWidget* window = host_.window;
    // 1. The menu screen's left animation is hidden.
    if (host_.hideMenuAnimation) {
        host_.hideMenuAnimation();
    }
    // 2. The notice, centred in the client area, shown and painted at once.
    const Rect place = RecordingNoticeRect(window->width(), window->height());
    widgets::TImage notice(window);
    notice.Place(QRect(place.left, place.top, place.width(), place.height()));
    notice.Picture() = NoticePicture(*host_.paint, notice.pos());
    notice.show();
    notice.raise();
    notice.repaint();
    // 3. The folder "GIFGame" in the program folder.
    const QDir folder(programFolder_ + QLatin1String(kRecordingFolder));
    folder.mkpath(QStringLiteral("."));
    // 4. The name from the date and time; a recording of the same second gets a number.
    const RecordingTime now = TimeOf(QDateTime::currentDateTime());
    QString path;
    for (int copy = 1; path.isEmpty() || QFile::exists(path); ++copy) {
        path = folder.filePath(QString::fromStdString(RecordingFileName(now, copy)));
    }
    // 5. The final table stays for five seconds; 6. the file is written.
    const std::vector<std::uint8_t> bytes = frames_.Finish(kLastFrameDelayMs);
    const bool written =
        !bytes.empty() &&
        WriteFileAtomically(
            ToPath(path),
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (written) {
        lastFile_ = path;
    } else if (host_.report) {
        host_.report(qText("Can`t write the file") + QLatin1Char(' ') + path);
    }
}

}  // namespace falbrin::table
