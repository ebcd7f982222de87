/*
 * Sets a look in the settings, opens a window through the caller's opener, lets its first frames
 * play and grabs it; Sheet then lays such grabs in one row under captions. The look must be in the
 * settings before the opener runs, since the window is built after it.
 */
#include "resources/review/window_shots.h"

#include <QApplication>
#include <QPainter>
#include <QThread>

namespace falbrin::review {

namespace {

using widgets::Look;

constexpr int kGap = 16;
constexpr int kLabelHeight = 24;
// 20 steps of 40 ms: about 800 ms of event processing before the grab.
constexpr int kSettleSteps = 20;
constexpr int kSettleStepMs = 40;
const QColor kSheetColour(90, 96, 104);

}  // namespace

QImage ShotInLook(Settings& settings, const WindowOpener& open, Look look) {
    settings.auxDesignPurple = look == Look::Purple;
    // Purple has no design number of its own: it sets the purple flag and takes the fallback
    // design; every other look passes its enum value.
    settings.auxDesign = look == Look::Purple ? widgets::kFallbackDesign : static_cast<int>(look);
    auto window = open();
    window->show();
    for (int i = 0; i < kSettleSteps; ++i) {
        QApplication::processEvents();
        QThread::msleep(kSettleStepMs);
    }
    QImage shot = window->grab().toImage();
    window->close();
    return shot;
}

QString LookName(Look look) {
    switch (look) {
        case Look::Purple:
            return QStringLiteral("purple");
        case Look::Concise:
            return QStringLiteral("1 concise");
        case Look::Aristocratic:
            return QStringLiteral("2 aristocratic");
        case Look::RedRibbons:
            return QStringLiteral("3 red ribbons");
    }
    return {};
}

QImage Sheet(const std::vector<std::pair<QString, QImage>>& shots) {
    // Shots of 300×100 and 200×150 give 16+316+216 = 548 by 150+24+32 = 206 pixels.
    int width = kGap;
    int height = 0;
    for (const auto& [caption, shot] : shots) {
        width += shot.width() + kGap;
        height = std::max(height, shot.height());
    }
    QImage sheet(width, height + kLabelHeight + 2 * kGap, QImage::Format_RGB32);
    sheet.fill(kSheetColour);
    QPainter p(&sheet);
    p.setPen(Qt::white);
    int x = kGap;
    for (const auto& [caption, shot] : shots) {
        p.drawText(QRect(x, kGap / 2, shot.width(), kLabelHeight), Qt::AlignCenter, caption);
        p.drawImage(x, kGap / 2 + kLabelHeight, shot);
        x += shot.width() + kGap;
    }
    return sheet;
}

}  // namespace falbrin::review
