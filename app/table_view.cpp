/*
 * Owns the table's widgets in the main window (the area images, the move clock images, the two
 * deal buttons, the chat entry and send button, the card flight and the game recording) and draws
 * the deal into the areas' pictures, refreshing each after painting. Beside the pictures it keeps
 * what it last showed: each hand's card x positions, count and face-up flag, the table slot and
 * trick cards, the stock state, the name plates and the chat lines. Flights, hit tests, the
 * keyboard hand and accessibility announcements read that state, so they follow the layout that
 * was drawn. LayoutTable sizes the areas, and PrepareTable runs it before a deal is drawn.
 */
#include "app/table_view.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QPainter>
#include <QThread>

#include "common/drawing.h"
#include "common/qt_colour.h"
#include "common/qt_rect.h"
#include "common/qt_text.h"
#include "common/rounding.h"
#include "common/sound.h"
#include "common/speak_card.h"
#include "table/deal_counter.h"
#include "table/name_plate.h"
#include "table/panel_pictures.h"
#include "table/panel_rules.h"
#include "table/score_board.h"
#include "table/stock_drawing.h"
#include "widgets/accessible_items.h"
#include "widgets/click_salute.h"
#include "widgets/font_roles.h"
#include "widgets/text_font.h"

namespace falbrin::app {

using table::TableArea;

namespace {

// How often a pause shows what the window has to paint.
constexpr int kPauseSliceMs = 10;
// The buttons' text: the large font at this nominal height.
constexpr int kButtonTextHeight = 18;
constexpr ColourValue kButtonText = kColourWhite;
constexpr ColourValue kButtonMouseOver = 65535;  // yellow
// Trick positions as places of the trick area's hit test.
constexpr int kFirstTrickPlace = game::kTableSlotCount + 1;
// The waiting text across player 1's hand.
constexpr ColourValue kWaitingColour = 65535;
constexpr int kWaitingTextHeight = 20;
// The chat group below the strip (design units): the send button's side, the gap above the
// group, the entry box's height and its text.
constexpr int kChatButtonSide = 35;
constexpr int kChatGap = 1;
constexpr int kChatEntryHeight = 20;
constexpr int kChatEntryTextHeight = 14;
// Characters the chat entry takes.
constexpr int kChatEntryLimit = 15;

}  // namespace

// Every area and move clock image starts hidden; PrepareTable and ShowTurnTimers show them. The
// hand keys' callbacks read this view's own state, so keyboard use sees the same hand as the
// picture.
TableView::TableView(QWidget* window, const Settings& settings, const table::TablePaint& paint,
                     table::ProgramCursors& cursors, TableHooks hooks)
    : window_(window),
      settings_(settings),
      paint_(paint),
      cursors_(cursors),
      hooks_(std::move(hooks)) {
    for (auto& area : areas_) {
        area = new widgets::TImage(window);
        area->hide();
    }
    for (auto& timer : timers_) {
        timer = new widgets::TImage(window);
        timer->hide();
    }
    // The four areas where a right click speaks a card keep the window's menu away.
    for (TableArea a : {TableArea::Cards1, TableArea::Cards2, TableArea::Stol, TableArea::Koloda}) {
        AreaOf(a)->setContextMenuPolicy(Qt::PreventContextMenu);
    }
    button7_ = new widgets::TZibCardsButton(window);
    button8_ = new widgets::TZibCardsButton(window);
    button7_->hide();
    button8_->hide();
    HandKeyHooks keys;
    // Without a current deal the hand takes no clicks.
    keys.takesClicks = [this] { return deal_ != nullptr && table::HandTakesClicks(*deal_); };
    keys.click = [this](int position, game::MouseButton button) {
        if (hooks_.clickOwnCard) {
            hooks_.clickOwnCard(position, button);
        }
    };
    keys.popupMenu = [this](QPoint at) {
        if (hooks_.popupMenu) {
            hooks_.popupMenu(at);
        }
    };
    keys.hint = [this] { return hooks_.hint ? hooks_.hint() : 0; };
    keys.cardRect = [this](int position) { return HandCardRect(position); };
    keys.drawCard = [this](QPainter& painter, int position) {
        // Positions beyond the count last drawn paint nothing, so a position left over from a
        // larger hand cannot reach a card that is no longer shown.
        if (position >= 1 && position <= handShown_[static_cast<std::size_t>(game::kHuman)]) {
            paint_.cards->DrawCard(painter, 0, 0, humanHand_[position]);
        }
    };
    keys_ = new HandKeys(AreaOf(TableArea::Cards2), {button7_, button8_, window}, button7_,
                         std::move(keys));
    flight_ = new table::CardAnimation(window);
    table::RecordingHost recording{window,
                                   &settings_,
                                   &paint_,
                                   hooks_.hideMenuAnimation,
                                   [this] { AreaOf(TableArea::Stol)->Refresh(); },
                                   hooks_.showNotice};
    // The recording gets a callback that refreshes the trick area's picture.
    recording_ = new table::GameRecording(std::move(recording), window);
    edit1_ = new QLineEdit(window);
    edit1_->setMaxLength(kChatEntryLimit);
    edit1_->hide();
    bitBtn1_ = new QPushButton(QStringLiteral("\u2709"), window);
    bitBtn1_->setToolTip(qText("Send"));
    bitBtn1_->hide();
    SetUpAccessibility();
}

widgets::TImage* TableView::AreaOf(TableArea area) const {
    return areas_[static_cast<std::size_t>(area)];
}

widgets::TImage* TableView::Area(TableArea area) const {
    return AreaOf(area);
}

// Right and bottom are one past the last pixel: an area at x 10 that is 80 wide ends at 90, where
// QRect::right() would give 89.
Rect TableView::AreaRect(TableArea area) const {
    const QRect g = AreaOf(area)->geometry();
    return {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

// Dispatches only the pending repaint requests, so the window is painted now without handling
// input or timers.
void TableView::FlushPaints() const {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

// Must run before the areas are drawn, since it sets their sizes from the current scaling and card
// height.
void TableView::LayoutTable() {
    const table::Scaling& s = *paint_.scaling;
    const int cardHeight = paint_.cards->Size().height;
    // The table buttons in the table design: red with white text, yellow under the mouse.
    for (widgets::TZibCardsButton* b : {button7_, button8_}) {
        b->SetColorSB(widgets::TColorSB::DRed);
        QPalette palette = b->palette();
        palette.setColor(QPalette::ButtonText, ToQColor(kButtonText));
        b->setPalette(palette);
        b->SetColorMouse(ToQColor(kButtonMouseOver));
        b->SetLightFont(true);
        b->SetGrayDis(true);
        b->setFont(widgets::FontOfHeight(
            QString::fromStdString(settings_.fontLarge),
            widgets::FontHeight(s.ScaledLength(kButtonTextHeight), settings_.scaleLarge), true));
    }
    // 1.-4. Every area in its order, its picture the size of the control.
    for (int a = 0; a < table::kTableAreaCount; ++a) {
        const auto area = static_cast<TableArea>(a);
        areas_[static_cast<std::size_t>(a)]->Place(ToQRect(table::PlaceArea(s, area, cardHeight)));
    }
    // The buttons of the deal.
    button7_->setGeometry(ToQRect(table::MainButtonRect(s)));
    button8_->setGeometry(ToQRect(table::SecondButtonRect(s)));
    // The chat group below the strip: the entry box, and the send button at its right end.
    const QRect memo = AreaOf(TableArea::Memo)->geometry();
    const int side = s.ScaledLength(kChatButtonSide);
    // QRect::bottom() is the strip's last row, so + 1 is the first row below it; the scaled gap
    // follows.
    const int groupTop = memo.bottom() + 1 + s.ScaledLength(kChatGap);
    // The entry is centred on the send button's height (half of 35 − 20, that is 7.5, when both
    // are unscaled, then rounded) and its width leaves room for the button plus one unit.
    edit1_->setGeometry(
        memo.left(), groupTop + Nearest((side - s.ScaledLength(kChatEntryHeight)) / 2.0),
        memo.width() - s.ScaledLength(kChatButtonSide + 1), s.ScaledLength(kChatEntryHeight));
    edit1_->setFont(widgets::FontOfHeight(QString::fromStdString(settings_.fontSmall),
                                          s.ScaledLength(kChatEntryTextHeight), false));
    // right() + 1 − side puts the button's right edge on the strip's right edge.
    bitBtn1_->setGeometry(memo.right() + 1 - side, groupTop, side, side);
}

void TableView::HideTable() {
    button7_->hide();
    button8_->hide();
    for (auto* timer : timers_) {
        timer->hide();
    }
    for (auto* area : areas_) {
        area->hide();
    }
    edit1_->hide();
    bitBtn1_->hide();
}

// The hook runs before LayoutTable so what it changes is in place when the areas are laid out; the
// final flush puts the empty table on screen before any step of the deal.
void TableView::PrepareTable() {
    // 2. The back of this deal; the window's game items.
    if (hooks_.tableShown) {
        hooks_.tableShown();
    }
    // 3. The layout; the move clocks are hidden.
    LayoutTable();
    for (auto* timer : timers_) {
        timer->hide();
    }
    // 4. The areas of players 1 and 2 are shown, those of 3 and 4 hidden.
    for (TableArea a :
         {TableArea::Cards1, TableArea::Cards2, TableArea::Tab1, TableArea::Tab2, TableArea::Say1,
          TableArea::Say2, TableArea::Koloda, TableArea::Stol, TableArea::Kon, TableArea::Help}) {
        AreaOf(a)->show();
    }
    for (TableArea a : {TableArea::Cards3, TableArea::Cards4, TableArea::Tab3, TableArea::Tab4,
                        TableArea::Say3, TableArea::Say4, TableArea::Memo}) {
        AreaOf(a)->hide();
    }
    cursors_.Apply(AreaOf(TableArea::Cards2), widgets::CursorRole::Arrow);
    // The trick area, the name plates and the stock are cleared; the background behind both
    // hands.
    EraseTrickArea(0);
    for (TableArea a : {TableArea::Say1, TableArea::Say2}) {
        table::DrawNamePlate(*AreaOf(a), paint_, QString(), 'y');
    }
    DrawStock(game::kNoCard, game::Suit::Hearts, table::kStockCleared);
    for (int p = 1; p <= 2; ++p) {
        widgets::TImage& hand = *AreaOf(p == 1 ? TableArea::Cards1 : TableArea::Cards2);
        paint_.Background(hand);
        hand.Refresh();
        // A shown count of zero makes hit tests, card rectangles and the keyboard hand treat both
        // hands as empty until DrawHand runs.
        handShown_[static_cast<std::size_t>(p)] = 0;
    }
    button7_->show();
    button8_->show();
    NameTablePlaces();
    FlushPaints();
}

void TableView::ShowNetworkChat() {
    AreaOf(TableArea::Memo)->show();
    edit1_->show();
    bitBtn1_->show();
    DrawChatStrip();
}

void TableView::DrawChatStrip() {
    // The frame picture, then the lines in their colours.
    widgets::TImage& memo = *AreaOf(TableArea::Memo);
    const table::Scaling& s = *paint_.scaling;
    paint_.Background(memo);
    QPainter painter(&memo.Picture());
    // The smallest window takes the small frame as it is; any other size stretches the large frame
    // to the strip.
    if (s.windowSize == kSmallestWindowSize) {
        painter.drawImage(0, 0, table::BuiltinPicture(QStringLiteral("RamkaERSm")));
    } else {
        painter.drawImage(0, 0, table::StretchedPicture(QStringLiteral("RamkaERBg"), memo.size()));
    }
    painter.setFont(widgets::FontOfHeight(QString::fromStdString(settings_.fontSmall),
                                          s.ScaledLength(table::kChatLineHeight), false));
    // Line i is drawn as line j = i + 1, so the first line sits one line height plus the offset
    // below the top; drawText takes a baseline, hence the ascent added below.
    for (std::size_t i = 0; i < chat_.size(); ++i) {
        const int j = static_cast<int>(i) + 1;
        painter.setPen(ToQColor(chat_[i].colour));
        const QFontMetrics metrics(painter.font());
        // y is the top of the line's text.
        painter.drawText(s.ScaledLength(table::kChatLineLeft),
                         s.ScaledLength(table::kChatLineHeight * j + table::kChatLineTopOffset) +
                             metrics.ascent(),
                         QString::fromStdString(chat_[i].text));
    }
    painter.end();
    memo.Refresh();
}

// The line is shortened to the strip's width measured with the same small font DrawChatStrip uses,
// takes its seat's colour, and the whole strip is redrawn.
void TableView::ShowTableChatLine(int seat, std::string_view text) {
    const table::Scaling& s = *paint_.scaling;
    const QFontMetrics metrics(widgets::FontOfHeight(QString::fromStdString(settings_.fontSmall),
                                                     s.ScaledLength(table::kChatLineHeight),
                                                     false));
    const auto width = [&metrics](std::string_view t) {
        return metrics.horizontalAdvance(
            QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())));
    };
    chat_.Add({table::ShortenChatLine(text, s.ScaledLength(table::kChatLineWidth), width),
               table::ChatSeatColour(seat)});
    DrawChatStrip();
}

void TableView::ClearChat() {
    // Only the stored lines are cleared; the strip keeps its picture until it is drawn again.
    chat_.Clear();
}

void TableView::EnableChatEntry(bool enabled) {
    edit1_->setEnabled(enabled);
    bitBtn1_->setEnabled(enabled);
}

void TableView::SetOpponentFaceUp(bool faceUp) {
    opponentFaceUp_ = faceUp;
    // The hand is redrawn only when the Cards1 area is visible and holds cards; passing faceUp
    // false leaves the choice to opponentFaceUp_.
    if (AreaOf(TableArea::Cards1)->isVisible() &&
        handShown_[static_cast<std::size_t>(game::kOpponent)] > 0) {
        DrawHand(game::kOpponent, opponentHand_, false);
    }
}

void TableView::DrawHand(int player, const game::Hand& hand, bool faceUp) {
    // Only players 1 and 2 have hand areas; other numbers are ignored.
    if (player < 1 || player > 2) {
        return;
    }
    widgets::TImage& image = *AreaOf(player == 1 ? TableArea::Cards1 : TableArea::Cards2);
    const table::CardImages& cards = *paint_.cards;
    // 1. The background behind the hand.
    paint_.Background(image);
    // 2.-3. The hand is in display order; its cards are spaced across the area.
    const int n = table::ShownCards(hand);
    const auto p = static_cast<std::size_t>(player);
    // The x positions are kept so flights, hit tests and the keyboard hand use the places just
    // drawn.
    handX_[p] = table::ComputeHandPositions(0, image.width(), n, cards.Size().width);
    handShown_[p] = n;
    // The human's hand is always face up; the other shows its faces when asked or while the
    // opponent's cards are turned up.
    handFaceUp_[p] = player == game::kHuman || faceUp || opponentFaceUp_;
    if (player == game::kOpponent) {
        // Kept so SetOpponentFaceUp can redraw it.
        opponentHand_ = hand;
    }
    // 4. Player 2 face up; player 1 face down unless asked.
    QPainter painter(&image.Picture());
    for (int i = 1; i <= n; ++i) {
        const int x = handX_[p][static_cast<std::size_t>(i - 1)];
        if (handFaceUp_[p]) {
            cards.DrawCard(painter, x, 0, hand[i]);
        } else {
            cards.DrawCardBack(painter, x, 0);
        }
    }
    painter.end();
    image.Refresh();
    if (player == game::kHuman) {
        humanHand_ = hand;
        // The hand keys and accessibility learn of the new hand; the opponent's hand exposes only
        // its card count.
        keys_->HandDrawn(hand);
        widgets::NotifyItemsChanged(&image);
    } else {
        image.setAccessibleName(qText("Opponent's hand") + QStringLiteral(": %1").arg(n));
    }
}

void TableView::DrawStock(game::CardCode trumpCard, game::Suit trumpSuit, int stockNext) {
    stockNext_ = stockNext;
    // A cleared stock, or one drawn without a trump card, leaves stockTrumpShown_ false, which
    // steers PlacePoint and OnTrumpCard.
    stockTrumpShown_ = !trumpCard.empty();
    table::DrawStock(*AreaOf(TableArea::Koloda), paint_, trumpCard, trumpSuit, stockNext);
}

// Slots are painted first and trick cards last, so a trick card covers any slot card it overlaps;
// TableCardAt searches in the reverse order.
void TableView::RedrawTrickArea() {
    widgets::TImage& stol = *AreaOf(TableArea::Stol);
    const table::Scaling& s = *paint_.scaling;
    paint_.Background(stol);
    QPainter painter(&stol.Picture());
    for (int slot = 1; slot <= game::kTableSlotCount; ++slot) {
        const Point at = table::TableSlotPosition(s, slot);
        paint_.cards->DrawCard(painter, at.x, at.y, tableCards_[static_cast<std::size_t>(slot)]);
    }
    for (int t = 1; t <= 2; ++t) {
        const Point at = table::TrickPosition(s, t, paint_.cards->StockShift());
        paint_.cards->DrawCard(painter, at.x, at.y, trickCards_[static_cast<std::size_t>(t)]);
    }
    painter.end();
    stol.Refresh();
}

void TableView::DrawTableCard(game::Place where, game::CardCode card) {
    // A place outside the trick's two positions or the table's slots changes nothing and is
    // neither redrawn nor announced.
    if (where.kind == game::Place::Kind::Trick && where.player >= 1 && where.player <= 2) {
        trickCards_[static_cast<std::size_t>(where.player)] = card;
    } else if (where.kind == game::Place::Kind::Table && where.index >= 1 &&
               where.index <= game::kTableSlotCount) {
        tableCards_[static_cast<std::size_t>(where.index)] = card;
    } else {
        return;
    }
    RedrawTrickArea();
    widgets::NotifyItemsChanged(AreaOf(TableArea::Stol));
    AnnounceTableCard(where, card);
    keys_->Refresh();
}

void TableView::EraseTrickArea(int position) {
    // Both cards of a trick leaving the table: it has been taken.
    if (!trickCards_[1].empty() && !trickCards_[2].empty() && position >= 0 && position <= 2) {
        AnnounceTrickTaken();
    }
    // 0 clears every slot and both trick cards; 1 or 2 clears that trick card; any other value
    // only redraws.
    if (position == 0) {
        tableCards_.fill(game::kNoCard);
        trickCards_.fill(game::kNoCard);
    } else if (position >= 1 && position <= 2) {
        trickCards_[static_cast<std::size_t>(position)] = game::kNoCard;
    }
    RedrawTrickArea();
    keys_->Refresh();
}

QPoint TableView::PlacePoint(game::Place place, QPoint from) const {
    const table::Scaling& s = *paint_.scaling;
    const table::CardImages& cards = *paint_.cards;
    const table::CardSize size = cards.Size();
    // Gives the window coordinates of a card's top-left corner at a place, from the area's
    // rectangle and the layout this view stored.
    switch (place.kind) {
        case game::Place::Kind::PlayerHand: {
            const int p = place.player;
            const Rect r = AreaRect(p == 1 ? TableArea::Cards1 : TableArea::Cards2);
            return {r.left + table::MovingCardX(r.width(), handShown_[static_cast<std::size_t>(p)],
                                                place.index, size.width),
                    r.top};
        }
        case game::Place::Kind::Stock: {
            const Rect r = AreaRect(TableArea::Koloda);
            const table::StockPlan plan = table::PlanStock(s, stockNext_, cards.StockShift());
            // The trump card's place for the trump itself (the last card drawn, or the card
            // taken in the exchange of the seven), else the top of the pile.
            const bool trump = stockNext_ >= table::kStockPastLast || !stockTrumpShown_;
            const Point at =
                table::StockCardPoint(plan, s, cards.StockShift(), size.width, size.height, trump);
            return {r.left + at.x, r.top + at.y};
        }
        case game::Place::Kind::Trick: {
            const Rect r = AreaRect(TableArea::Stol);
            const Point at = table::TrickPosition(s, place.player, cards.StockShift());
            return {r.left + at.x, r.top + at.y};
        }
        case game::Place::Kind::Table: {
            const Rect r = AreaRect(TableArea::Stol);
            const Point at = table::TableSlotPosition(s, place.index);
            return {r.left + at.x, r.top + at.y};
        }
        case game::Place::Kind::OffTop:
            // Off-screen places keep from's x and put the card one card height above the window,
            // or just below its client height.
            return {from.x(), -size.height};
        case game::Place::Kind::OffBottom:
            return {from.x(), s.clientHeight};
    }
    // A kind outside the switch returns from unchanged.
    return from;
}

void TableView::FlyCard(game::CardCode card, game::Place from, game::Place to) {
    // The start is computed with (0, 0) as from, so a flight from off the screen starts at x 0.
    const QPoint start = PlacePoint(from, {});
    // A card going to the stock lands on the trump card's place.
    const bool toStock = to.kind == game::Place::Kind::Stock;
    // Cleared before the end is computed, so PlacePoint aims at the trump card's place rather than
    // the top of the pile.
    if (toStock) {
        stockTrumpShown_ = false;
    }
    const QPoint end = PlacePoint(to, start);
    // A flight that would end where it starts draws nothing.
    if (start == end) {
        return;
    }
    // A card joining a hand shown face down flies face down.
    const bool hidden = to.kind == game::Place::Kind::PlayerHand &&
                        !handFaceUp_[static_cast<std::size_t>(to.player)];
    // Pending paints are shown first so the table behind the flight is current before the
    // animation draws over it.
    FlushPaints();
    flight_->AnimateCard(start.x(), start.y(), end.x(), end.y(), hidden ? table::kBackCode : card,
                         true, *paint_.cards, settings_.speed);
    // A card that joined a hand is drawn where it landed until the hand is drawn again.
    if (to.kind == game::Place::Kind::PlayerHand) {
        widgets::TImage& image = *AreaOf(to.player == 1 ? TableArea::Cards1 : TableArea::Cards2);
        QPainter painter(&image.Picture());
        // end is in window coordinates; subtracting the area's position gives the card's place
        // inside the hand picture.
        const QPoint at = end - image.pos();
        if (hidden) {
            paint_.cards->DrawCardBack(painter, at.x(), at.y());
        } else {
            paint_.cards->DrawCard(painter, at.x(), at.y(), card);
        }
        painter.end();
        image.Refresh();
    }
}

void TableView::DrawScoreBoard(int player, const game::ScoreBoard& board) {
    if (player < 1 || player > 2) {
        return;
    }
    table::DrawScoreBoard(*AreaOf(player == 1 ? TableArea::Tab1 : TableArea::Tab2), paint_, player,
                          board, deal_ != nullptr && deal_->finalResultHighlight);
    NameScoreBoard(player);
}

void TableView::DrawNamePlate(int player, game::WordKey word, std::string_view text, char colour) {
    if (player < 1 || player > 2) {
        return;
    }
    QString shown = word.english.empty() ? QString() : qText(word.english);
    shown += QString::fromUtf8(text.data(), static_cast<int>(text.size()));
    widgets::TImage& plate = *AreaOf(player == 1 ? TableArea::Say1 : TableArea::Say2);
    // The plate's current picture key is part of the comparison, so a plate redrawn by anything
    // else is drawn again even with the same text.
    PlateShown now{shown,
                   colour,
                   plate.Picture().cacheKey(),
                   paint_.background->Picture().cacheKey(),
                   paint_.windowColour.rgb(),
                   paint_.fonts};
    PlateShown& last = plates_[static_cast<std::size_t>(player)];
    // An identical call changes nothing, which also keeps announcements from repeating.
    if (now == last) {
        return;
    }
    // A names plate without a word stores the player's name for the score board's accessible name;
    // a combination plate with a word is announced with the player's name.
    if (colour == game::kPlateNames && word.english.empty()) {
        names_[static_cast<std::size_t>(player)] = shown;
        NameScoreBoard(player);
    } else if (colour == game::kPlateCombination && !word.english.empty()) {
        Announce(PlayerName(player) + QStringLiteral(": ") + shown);
    }
    plate.setAccessibleName(shown);
    table::DrawNamePlate(plate, paint_, shown, colour);
    // The key is taken again after drawing, since drawing changes the picture and the next
    // identical call must match it.
    now.picture = plate.Picture().cacheKey();
    last = std::move(now);
}

bool TableView::PlateShown::operator==(const PlateShown& o) const {
    return text == o.text && colour == o.colour && picture == o.picture &&
           background == o.background && windowColour == o.windowColour &&
           fonts.large == o.fonts.large && fonts.largeScale == o.fonts.largeScale &&
           fonts.small == o.fonts.small && fonts.smallScale == o.fonts.smallScale;
}

void TableView::DrawDealCounter(int dealNumber) {
    table::DrawDealCounter(*AreaOf(TableArea::Kon), paint_, dealNumber);
}

void TableView::SetDealCounterHint(int gameNumber, int gamesInSeries) {
    AreaOf(TableArea::Kon)
        ->setToolTip(qText("Game") +
                     QStringLiteral(": %1 / %2").arg(gameNumber).arg(gamesInSeries));
}

void TableView::ShowWaitingForServer() {
    widgets::TImage& hand = *AreaOf(TableArea::Cards1);
    paint_.Background(hand);
    QPainter painter(&hand.Picture());
    painter.setFont(widgets::FontOfHeight(QString::fromStdString(settings_.fontLarge),
                                          paint_.scaling->ScaledLength(kWaitingTextHeight), true));
    painter.setPen(ToQColor(kWaitingColour));
    DrawCentredText(painter, qText("Expectation of the server..."), 0, hand.width(),
                    (hand.height() - widgets::TextHeight(painter.font())) / 2);
    painter.end();
    hand.Refresh();
}

void TableView::ShowButton(game::TableButton button, const game::ButtonState& state) {
    widgets::TZibCardsButton* b = button == game::TableButton::Main ? button7_ : button8_;
    b->setText(qText(state.caption.english));
    b->setEnabled(state.enabled);
    // A hidden button is not repainted; it shows its new text once it is shown.
    if (b->isVisible()) {
        b->repaint();
    }
    if (button == game::TableButton::Main) {
        // Only the main button's state can announce the end of the deal.
        AnnounceDealOver(state);
    }
    keys_->Refresh();
}

void TableView::ShowCaption(const game::Caption& caption) {
    QString text = qText("Falbrin");
    switch (caption.kind) {
        case game::Caption::Kind::ProductName:
            break;
        case game::Caption::Kind::ForecastOn:
            text += QLatin1Char(' ') + qText("Forecast") + QStringLiteral("...");
            break;
        case game::Caption::Kind::ForecastScore:
            text += QLatin1Char(' ') + qText("Forecast") +
                    QStringLiteral(" %1:%2").arg(caption.player1Points).arg(caption.player2Points);
            break;
    }
    if (hooks_.setCaption) {
        hooks_.setCaption(text);
    }
}

game::ScreenSwitches TableView::Switches() const {
    // Read from the settings at each call, so a change in the options counts from the next call.
    return {settings_.soundOn, settings_.flyingCards, settings_.saluteButtons,
            settings_.saluteCards};
}

void TableView::PlaySound(std::string_view name, bool waitForEnd) {
    // Pending paints are shown first so the table is current while a sound is awaited.
    FlushPaints();
    PlayNamedSound(QString::fromLatin1(name.data(), static_cast<int>(name.size())), waitForEnd,
                   settings_.soundOn);
}

void TableView::PlayClickSalute() {
    widgets::PlayClickSalute();
}

void TableView::SpeakCard(game::CardCode card) {
    falbrin::SpeakCard(card, false);
}

void TableView::Pause(int milliseconds) {
    // The game waits; what the window has to paint is shown meanwhile, nothing else runs.
    milliseconds = std::min(milliseconds, pauseCapMs_);
    QElapsedTimer clock;
    clock.start();
    FlushPaints();
    // Sleeps in slices of at most 10 ms and flushes after each: a 25 ms pause sleeps about 10, 10
    // and 5 ms; zero or a negative length returns after one flush.
    while (clock.elapsed() < milliseconds) {
        const qint64 left = milliseconds - clock.elapsed();
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(left, kPauseSliceMs)));
        FlushPaints();
    }
}

void TableView::SetComputerTimer(bool running) {
    if (hooks_.setComputerTimer) {
        hooks_.setComputerTimer(running);
    }
}

void TableView::DrawTurnTimer(int player, int seconds) {
    // Players 1 to 4 use timers 0 to 3; any other value falls back to the fourth timer.
    const int i = player >= 1 && player <= 4 ? player : 4;
    table::DrawTurnTimer(*timers_[static_cast<std::size_t>(i - 1)], paint_, seconds);
}

void TableView::ShowTurnTimers() {
    const table::Scaling& s = *paint_.scaling;
    constexpr int kTurnTimerGap = 10;
    const std::array<TableArea, 2> plates{TableArea::Say1, TableArea::Say2};
    for (std::size_t i = 0; i < plates.size(); ++i) {
        const QRect plate = AreaOf(plates[i])->geometry();
        widgets::TImage& timer = *timers_[i];
        // Each clock sits right of its plate after a scaled gap of 10, with the plate's top and
        // height and a width from TurnTimerWidth.
        timer.Place(QRect(plate.right() + 1 + s.ScaledLength(kTurnTimerGap), plate.top(),
                          table::TurnTimerWidth(paint_, plate.height()), plate.height()));
        timer.show();
        // Raised so it stays above any area it overlaps.
        timer.raise();
    }
}

QRect TableView::HandCardRect(int position) const {
    const auto p = static_cast<std::size_t>(game::kHuman);
    // Outside the shown range the rectangle is empty; otherwise it is in the hand area's own
    // coordinates, with top 0.
    if (position < 1 || position > handShown_[p]) {
        return {};
    }
    const table::CardSize size = paint_.cards->Size();
    return QRect(handX_[p][static_cast<std::size_t>(position - 1)], 0, size.width, size.height);
}

int TableView::HandPositionAt(int player, int x) const {
    // 0 means no card, also for a player without a hand area.
    if (player < 1 || player > 2) {
        return 0;
    }
    const auto p = static_cast<std::size_t>(player);
    return table::HandPositionAt(handX_[p], handShown_[p], paint_.cards->Size().width, x);
}

int TableView::TableCardAt(QPoint at) const {
    const table::Scaling& s = *paint_.scaling;
    const table::CardSize size = paint_.cards->Size();
    // Searches topmost first, trick cards and then slots from the highest, skipping empty places;
    // slots answer 1 to kTableSlotCount, trick cards kFirstTrickPlace and the number after it.
    for (int t = 2; t >= 1; --t) {
        const Point p = table::TrickPosition(s, t, paint_.cards->StockShift());
        if (!trickCards_[static_cast<std::size_t>(t)].empty() &&
            QRect(p.x, p.y, size.width, size.height).contains(at)) {
            return kFirstTrickPlace + t - 1;
        }
    }
    for (int slot = game::kTableSlotCount; slot >= 1; --slot) {
        const Point p = table::TableSlotPosition(s, slot);
        if (!tableCards_[static_cast<std::size_t>(slot)].empty() &&
            QRect(p.x, p.y, size.width, size.height).contains(at)) {
            return slot;
        }
    }
    return 0;
}

game::CardCode TableView::TableCard(int place) const {
    // Reverses TableCardAt's numbering: kFirstTrickPlace is trick card 1 and the next number trick
    // card 2; unknown places give no card.
    if (place >= kFirstTrickPlace && place <= kFirstTrickPlace + 1) {
        return trickCards_[static_cast<std::size_t>(place - kFirstTrickPlace + 1)];
    }
    if (place >= 1 && place <= game::kTableSlotCount) {
        return tableCards_[static_cast<std::size_t>(place)];
    }
    return game::kNoCard;
}

bool TableView::OnTrumpCard(QPoint at) const {
    const table::Scaling& s = *paint_.scaling;
    const table::CardSize size = paint_.cards->Size();
    const table::StockPlan plan = table::PlanStock(s, stockNext_, paint_.cards->StockShift());
    // True only while a trump card is shown, the stock plan has a place for it, and the point lies
    // within a card at that place.
    return stockTrumpShown_ && plan.trumpCard &&
           QRect(plan.trumpCard->x, plan.trumpCard->y, size.width, size.height).contains(at);
}

}  // namespace falbrin::app
