// Draws a contact sheet of the owner-drawn button: every colour style in both looks at the three
// standard heights and two free ones, then pressed, disabled (silver text) and focused, and a
// lightened row. For looking at the artwork. Usage: falbrin-button-sheet OUTPUT.png
#include <QApplication>
#include <QImage>
#include <QPainter>

#include <array>

#include "widgets/zib_cards_button.h"

namespace {

using falbrin::widgets::TColorSB;
using falbrin::widgets::TZibCardsButton;

// The button is 10 pixels narrower than its cell, so each button sits 5 pixels in from both sides
// of the cell (see the place computed below). The tallest column, 60, leaves 3 pixels above and
// below in a 66-pixel cell.
constexpr int kCellWidth = 118;
constexpr int kCellHeight = 66;
constexpr int kButtonWidth = 108;
constexpr int kLabelWidth = 70;
constexpr int kHeaderHeight = 22;
const QColor kBackground(224, 222, 216);

// One column of the sheet: its header text, the button's height, the state handed to PaintButton
// and the lightening handed to SetKLightSB.
struct Column {
    const char* title;
    int height;
    int state;
    int lightening;
};
// The first five columns differ only in height, with state 0 and no lightening. The last four each
// change one thing at height 30 or 45.
const std::array<Column, 9> kColumns{{
    {"30", 30, 0, 0},
    {"45", 45, 0, 0},
    {"60", 60, 0, 0},
    {"38 (free)", 38, 0, 0},
    {"24 (free)", 24, 0, 0},
    {"30 pressed", 30, TZibCardsButton::Selected, 0},
    {"30 disabled", 30, TZibCardsButton::Disabled, 0},
    {"30 focused", 30, TZibCardsButton::Focused, 0},
    {"45 light 40", 45, TZibCardsButton::Focused, 40},
}};
// Indexed by the style's number, which is also the row number modulo the style count.
const std::array<const char*, falbrin::widgets::kColorSBCount> kStyleNames{
    "DRed", "DGreen", "DBlue", "DNavy", "DYellow", "DViolet", "DOrang", "DCards"};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        return 2;
    }
    // Each colour style takes two rows: first plain, then with Nata.
    const int rows = 2 * falbrin::widgets::kColorSBCount;
    QImage sheet(kLabelWidth + kCellWidth * static_cast<int>(kColumns.size()),
                 kHeaderHeight + kCellHeight * rows, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(kBackground);
    QPainter p(&sheet);
    p.setPen(Qt::black);
    for (std::size_t c = 0; c < kColumns.size(); ++c) {
        p.drawText(
            QRect(kLabelWidth + kCellWidth * static_cast<int>(c), 0, kCellWidth, kHeaderHeight),
            Qt::AlignCenter, QString::fromLatin1(kColumns[c].title));
    }
    // One button paints every cell without being shown. Its settings carry over from cell to cell,
    // so the lightening is set again for every column, zero included.
    TZibCardsButton button;
    button.setText(QStringLiteral("&Ok"));
    button.SetGrayDis(true);
    QFont font = button.font();
    font.setBold(true);
    button.setFont(font);
    for (int row = 0; row < rows; ++row) {
        // Rows from kColorSBCount on repeat the styles in the same order with Nata on.
        const bool nata = row >= falbrin::widgets::kColorSBCount;
        const auto style = static_cast<TColorSB>(row % falbrin::widgets::kColorSBCount);
        const int top = kHeaderHeight + kCellHeight * row;
        p.setPen(Qt::black);
        p.drawText(QRect(4, top, kLabelWidth, kCellHeight), Qt::AlignVCenter | Qt::AlignLeft,
                   QString::fromLatin1(kStyleNames[row % kStyleNames.size()]) +
                       (nata ? QStringLiteral("\nNata") : QString()));
        button.SetColorSB(style);
        button.SetNata(nata);
        QPalette palette = button.palette();
        palette.setColor(QPalette::ButtonText, style == TColorSB::DYellow ? Qt::black : Qt::white);
        button.setPalette(palette);
        for (std::size_t c = 0; c < kColumns.size(); ++c) {
            const Column& col = kColumns[c];
            button.SetKLightSB(col.lightening);
            // For column 0 (height 30) the place starts at x = 70 + 0 + 5 = 75 and y = top + 18.
            const QRect place(
                kLabelWidth + kCellWidth * static_cast<int>(c) + (kCellWidth - kButtonWidth) / 2,
                top + (kCellHeight - col.height) / 2, kButtonWidth, col.height);
            // PaintButton draws from the origin, so the painter is moved to the cell. Saving and
            // restoring keeps the move from adding up over later cells.
            p.save();
            p.translate(place.topLeft());
            button.PaintButton(p, QRect(0, 0, place.width(), place.height()), col.state);
            p.restore();
        }
    }
    p.end();
    // The exit code is 0 when the sheet is saved, 1 when saving fails and 2 when no output path
    // was given.
    return sheet.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
