/*
 * Drawing helpers shared by the online boards: player marks (flag and sex picture), the hidden
 * refresh button and the red "No Connect" text.
 */
#include "windows/online/board_pictures.h"

#include "common/qt_text.h"
#include "widgets/png_resource.h"

namespace falbrin::net {

void DrawPlayerMarks(QPainter& painter, const OnlineContext& context, std::string_view country,
                     std::string_view sex, QPoint flagAt, QPoint sexAt) {
    // The flag lookup is optional; without it, or when it gives a null image, no flag is drawn.
    if (context.countryFlag) {
        const QImage flag = context.countryFlag(country);
        if (!flag.isNull()) {
            painter.drawImage(flagAt, flag);
        }
    }
    // The two sex pictures are read once, on the first call.
    static const QImage man = widgets::ReadPngResource(QStringLiteral("FaceMan16"));
    static const QImage woman = widgets::ReadPngResource(QStringLiteral("FaceWoman16"));
    // Any value other than "W" gets the man picture.
    painter.drawImage(sexAt, sex == "W" ? woman : man);
}

QToolButton* MakeRefreshButton(QWidget* parent) {
    constexpr int kIconSide = 32;
    auto* button = new QToolButton(parent);
    button->setIcon(QPixmap::fromImage(widgets::ReadPngResource(QStringLiteral("AdvButR"))));
    button->setIconSize(QSize(kIconSide, kIconSide));
    button->setAutoRaise(true);
    button->setToolTip(qText("Refresh"));
    // The caller shows it, for example from a timer.
    button->hide();
    return button;
}

void DrawNoConnect(QPainter& painter, const QRect& area) {
    // Saving and restoring keeps the red pen and bold font out of the caller's later painting.
    painter.save();
    painter.setPen(Qt::red);
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(area, Qt::AlignCenter, qText("No Connect"));
    painter.restore();
}

}  // namespace falbrin::net
