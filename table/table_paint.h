// What every painter of the table's areas needs: the scaling, the card pictures, the background
// with the window colour behind it, and the panel fonts. The main window owns these and hands
// them to the painters as one record.
#pragma once

#include <QColor>
#include <QString>

#include "table/card_images.h"
#include "table/scaling.h"
#include "table/table_background.h"
#include "widgets/image_control.h"

namespace falbrin::table {

/// The large and small text fonts of the panels with their size corrections in percent.
struct PanelFonts {
    QString large = QStringLiteral("Comic Sans MS");
    int largeScale = 100;
    QString small = QStringLiteral("Comic Sans MS");
    int smallScale = 100;
};

struct TablePaint {
    const Scaling* scaling = nullptr;
    const CardImages* cards = nullptr;
    const TableBackground* background = nullptr;
    QColor windowColour;
    PanelFonts fonts;

    /// Fills a control's picture with the background behind it.
    void Background(widgets::TImage& image) const {
        background->DrawBehind(image.Picture(), image.pos(), windowColour);
    }
};

}  // namespace falbrin::table
