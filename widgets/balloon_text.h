// A balloon hint as the windows show it in a tool tip: its title in bold over its text.
#pragma once

#include <QString>

namespace falbrin::widgets {

inline QString BalloonText(const QString& title, const QString& text) {
    return QStringLiteral("<b>%1</b><br>%2").arg(title.toHtmlEscaped(), text.toHtmlEscaped());
}

}  // namespace falbrin::widgets
