/*
 * Paints the stock area in a fixed order. It clears the area with the table background, then asks
 * PlanStock where each part goes. It then draws either the counter plate, trump card, backs and
 * count, or the empty plate and suit symbol. Finally it refreshes the control.
 */
#include "table/stock_drawing.h"

#include <QPainter>

#include "common/drawing.h"
#include "common/qt_colour.h"
#include "common/qt_rect.h"
#include "table/panel_pictures.h"
#include "table/picture_names.h"
#include "table/stock_layout.h"
#include "widgets/text_font.h"

namespace falbrin::table {

namespace {

constexpr ColourValue kCounterColour = 16711680;  // blue
// Nominal height in design pixels, scaled with ScaledLength before the font is chosen.
constexpr int kCounterTextHeight = 20;
const QString kCounterFont = QStringLiteral("Comic Sans MS");

// A plate at its own size at the rectangle's corner, or stretched into the rectangle.
void DrawPlate(QPainter& painter, std::string_view name, const Rect& place, bool ownSize) {
    // The name is converted with its explicit length, since a string_view need not end in a null.
    const QRect r = ToQRect(place);
    const QString picture = QString::fromLatin1(name.data(), static_cast<int>(name.size()));
    if (ownSize) {
        painter.drawImage(r.topLeft(), BuiltinPicture(picture));
    } else {
        painter.drawImage(r.topLeft(), StretchedPicture(picture, r.size()));
    }
}

}  // namespace

void DrawStock(widgets::TImage& image, const TablePaint& paint, game::CardCode trumpCard,
               game::Suit trumpSuit, int position) {
    const Scaling& s = *paint.scaling;
    const CardImages& cards = *paint.cards;
    // 1. The background behind the whole area; position 100 stops here.
    paint.Background(image);
    // The shift comes from the card set, so narrow faces move the trump card's place.
    const StockPlan plan = PlanStock(s, position, cards.StockShift());
    if (!plan.clearOnly) {
        // The painter lives only inside this block, so it has finished painting before Refresh
        // runs.
        QPainter painter(&image.Picture());
        if (plan.remaining > 0) {
            // 3. Counter plate, trump card, the pile of backs and the count.
            DrawPlate(painter, StockCounterPlateName(s.windowSize), plan.counterPlate,
                      plan.platesAtOwnSize);
            // Skipped when the plan has no trump place or the card code is empty.
            if (plan.trumpCard && !trumpCard.empty()) {
                cards.DrawCard(painter, plan.trumpCard->x, plan.trumpCard->y, trumpCard);
            }
            // The backs are drawn after the trump card so that they lie over it, bottom back
            // first.
            for (int top : plan.backTops) {
                cards.DrawRotatedCardBack(painter, 0, top);
            }
            // The font is set before StockCounterTop because that function needs the height of
            // this font's text.
            painter.setFont(
                widgets::FontOfHeight(kCounterFont, s.ScaledLength(kCounterTextHeight), true));
            painter.setPen(ToQColor(kCounterColour));
            DrawCentredText(painter, QString::number(plan.remaining), plan.counterLeft,
                            plan.counterRight,
                            StockCounterTop(s, widgets::TextHeight(painter.font())));
        } else {
            // 4. The empty stock and the trump suit's symbol.
            DrawPlate(painter, EmptyStockPlateName(s.windowSize), plan.emptyPlate,
                      plan.platesAtOwnSize);
            painter.drawImage(plan.suitSymbol.x, plan.suitSymbol.y,
                              cards.SuitSymbol(trumpSuit, plan.largeSymbol));
        }
    }
    image.Refresh();
}

}  // namespace falbrin::table
