/*
 * Wraps the system style so that only the tooltip wake-up delay changes, then copies the tooltip
 * palette and sets its background to red and its text to white.
 */
#include "app/hint_look.h"

#include <QApplication>
#include <QPalette>
#include <QProxyStyle>
#include <QToolTip>

#include "common/colour_value.h"
#include "common/qt_colour.h"

namespace falbrin::app {

namespace {

constexpr ColourValue kHintColour = kColourRed;
constexpr int kHintDelayMs = 250;

// The system's style, with the hint's delay of the program.
class HintStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        // Every other style hint goes on to the wrapped system style unchanged.
        if (hint == QStyle::SH_ToolTip_WakeUpDelay) {
            return kHintDelayMs;
        }
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

}  // namespace

void ApplyHintLook(QApplication& application) {
    // The application takes ownership of the style object.
    application.setStyle(new HintStyle);
    // Starting from the current tooltip palette keeps all other roles as they are.
    QPalette palette = QToolTip::palette();
    palette.setColor(QPalette::ToolTipBase, ToQColor(kHintColour));
    palette.setColor(QPalette::ToolTipText, Qt::white);
    QToolTip::setPalette(palette);
}

}  // namespace falbrin::app
