#include "table/score_board.h"

#include <QPainter>

#include "common/drawing.h"
#include "common/qt_colour.h"
#include "common/qt_rect.h"
#include "table/panel_layout.h"
#include "table/panel_pictures.h"
#include "table/panel_rules.h"
#include "widgets/font_roles.h"
#include "widgets/text_font.h"

namespace falbrin::table {

namespace {

constexpr ColourValue kMiddleColour = 8388608;  // navy
constexpr ColourValue kTopColour = 16711935;    // fuchsia
constexpr ColourValue kHighlightColour = 255;   // red
constexpr ColourValue kRightColour = 16711680;  // blue

// Puts a clean piece of the board back over its field.
void DrawPatch(QPainter& painter, const QImage& board, const Rect& patch) {
    const QRect r = ToQRect(patch);
    painter.drawImage(r.topLeft(), board, r);
}

// One number field: the clean piece, then the text unless the field is only cleared; a field
// left unchanged is not touched.
void DrawField(QPainter& painter, const QImage& board, const Rect& patch, const TextPlace& place,
               int value, const QString& text, ColourValue colour, const PanelFonts& fonts) {
    if (value == game::kFieldUnchanged) {
        return;
    }
    DrawPatch(painter, board, patch);
    if (value == game::kFieldCleared) {
        return;
    }
    painter.setFont(widgets::FontOfHeight(
        fonts.large, widgets::FontHeight(place.nominalHeight, fonts.largeScale)));
    painter.setPen(ToQColor(colour));
    DrawCentredText(painter, text, place.left, place.right, place.top);
}

}  // namespace

void DrawScoreBoard(widgets::TImage& image, const TablePaint& paint, int player,
                    const game::ScoreBoard& board, bool highlight) {
    const Scaling& s = *paint.scaling;
    const bool small = s.windowSize == kSmallestWindowSize;
    const QString name = small ? QStringLiteral("TabloSm") : QStringLiteral("TabloBg");
    const ScoreBoardLayout layout = BoardLayout(s);
    // 1. A full redraw puts the board picture over the background.
    if (board.full) {
        paint.Background(image);
    }
    QPainter painter(&image.Picture());
    // 2. The board stretched to the control, the source of the clean pieces.
    const QImage& clean = StretchedPicture(name, image.size());
    if (board.full) {
        painter.drawImage(0, 0, clean);
    }
    // 3. The mark of the player to lead, or its field cleared.
    if (board.mark == game::HandMark::Show) {
        if (small) {
            painter.drawImage(
                player == 1 ? QPoint(layout.smallMarkOfPlayer1.x, layout.smallMarkOfPlayer1.y)
                            : QPoint(layout.smallMarkOfPlayer2.x, layout.smallMarkOfPlayer2.y),
                BuiltinPicture(player == 1 ? QStringLiteral("HandMark20x30")
                                           : QStringLiteral("HandMark30x20")));
        } else {
            const QRect r = ToQRect(layout.largeMark);
            painter.drawImage(r.topLeft(),
                              StretchedPicture(QStringLiteral("Hand_Right"), r.size()));
        }
    } else if (board.mark == game::HandMark::Clear) {
        DrawPatch(painter, clean, layout.handPatch);
    }
    // 4.-7. The three numbers in the large font.
    DrawField(painter, clean, layout.middlePatch, layout.middle, board.middle,
              QString::number(board.middle), kMiddleColour, paint.fonts);
    DrawField(painter, clean, layout.topPatch, layout.top, board.top,
              QString::fromStdString(TopFieldText(board.top)),
              highlight ? kHighlightColour : kTopColour, paint.fonts);
    DrawField(painter, clean, layout.rightPatch, layout.right, board.right,
              QString::number(board.right), kRightColour, paint.fonts);
    painter.end();
    // 8. The control is refreshed.
    image.Refresh();
}

}  // namespace falbrin::table
