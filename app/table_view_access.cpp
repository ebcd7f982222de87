// The table as assistive technology sees it: each area has a name and a role, the hands, the
// trick area and the stock are groups whose children are the cards they show (named as the
// interface language names them), and the opponent's card, a taken trick, a declaration and the
// end of a deal are read out on the trick area.
#include <QString>

#include "app/table_view.h"
#include "common/card_names.h"
#include "common/qt_text.h"
#include "common/word_table.h"
#include "table/scaling.h"
#include "table/stock_layout.h"
#include "widgets/accessible_items.h"

namespace falbrin::app {

using table::TableArea;

namespace {

// Looks the card's name up in the current interface language, so spoken names follow the language
// the window shows.
QString NameOf(game::CardCode card) {
    return QString::fromStdString(CardName(card, LanguageIndex()));
}

// Cards left in the stock, the turned-up trump card among them.
int StockCount(int stockNext) {
    // Counts from the next card to be drawn up to the turned-up trump card, both included, and
    // clamps at zero; when stockNext equals kTrumpCardNumber the count is 1, the trump card alone,
    // and from kStockCleared on the stock reads as empty.
    return stockNext >= table::kStockCleared ? 0
                                             : std::max(0, game::kTrumpCardNumber - stockNext + 1);
}

}  // namespace

// Each source is a set of lambdas capturing this, so assistive technology gets the hands, table
// and stock as they are when it asks, not as they were at setup.
void TableView::SetUpAccessibility() {
    widgets::AccessibleItemSource hand;
    hand.items = [this] {
        std::vector<widgets::AccessibleItem> items;
        // Hand positions run 1..n, the same numbering HandCardRect takes, while the item list
        // itself is 0-based.
        const int n = handShown_[static_cast<std::size_t>(game::kHuman)];
        for (int p = 1; p <= n; ++p) {
            items.push_back({NameOf(humanHand_[p]), HandCardRect(p)});
        }
        return items;
    };
    // The keyboard position is 1-based and the item list 0-based, hence the minus one.
    hand.current = [this] { return keys_->Position() - 1; };
    widgets::SetAccessibleItems(AreaOf(TableArea::Cards2), QAccessible::List, std::move(hand));

    widgets::AccessibleItemSource trick;
    trick.items = [this] {
        const table::Scaling& s = *paint_.scaling;
        const table::CardSize size = paint_.cards->Size();
        std::vector<widgets::AccessibleItem> items;
        // Table slots come first, then trick positions 1 and 2, the order TableCardAt numbers them
        // in; empty places are skipped, so an item's index is not its slot number.
        for (int slot = 1; slot <= game::kTableSlotCount; ++slot) {
            const game::CardCode card = tableCards_[static_cast<std::size_t>(slot)];
            if (!card.empty()) {
                const Point at = table::TableSlotPosition(s, slot);
                items.push_back({NameOf(card), QRect(at.x, at.y, size.width, size.height)});
            }
        }
        for (int t = 1; t <= 2; ++t) {
            const game::CardCode card = trickCards_[static_cast<std::size_t>(t)];
            if (!card.empty()) {
                // The trick positions depend on the card set's stock shift, so the rectangle is
                // computed the same way TrickPosition places the card.
                const Point at = table::TrickPosition(s, t, paint_.cards->StockShift());
                items.push_back({NameOf(card), QRect(at.x, at.y, size.width, size.height)});
            }
        }
        return items;
    };
    widgets::SetAccessibleItems(AreaOf(TableArea::Stol), QAccessible::List, std::move(trick));

    widgets::AccessibleItemSource stock;
    stock.itemRole = QAccessible::StaticText;
    stock.items = [this] {
        std::vector<widgets::AccessibleItem> items;
        const QRect all = AreaOf(TableArea::Koloda)->rect();
        const table::StockPlan plan =
            table::PlanStock(*paint_.scaling, stockNext_, paint_.cards->StockShift());
        // The trump card item appears only in an active deal, while the trump is shown and the
        // stock plan still has a place for it; the count item that follows is always there and
        // covers the whole area.
        if (deal_ != nullptr && deal_->DealActive && stockTrumpShown_ && plan.trumpCard) {
            const table::CardSize size = paint_.cards->Size();
            items.push_back(
                {qText("Trump card") + QStringLiteral(": ") + NameOf(game::TrumpCard(*deal_)),
                 QRect(plan.trumpCard->x, plan.trumpCard->y, size.width, size.height)});
        }
        items.push_back(
            {qText("Cards in the stock") + QStringLiteral(": %1").arg(StockCount(stockNext_)),
             all});
        return items;
    };
    widgets::SetAccessibleItems(AreaOf(TableArea::Koloda), QAccessible::List, std::move(stock));

    // The places that show one thing: their text is their name.
    for (TableArea a : {TableArea::Cards1, TableArea::Tab1, TableArea::Tab2, TableArea::Say1,
                        TableArea::Say2, TableArea::Kon}) {
        widgets::SetAccessibleItems(AreaOf(a), QAccessible::StaticText, {});
    }
    // Names are set after the item sources so every area already has its role when it gets its
    // name.
    NameTablePlaces();
}

void TableView::NameTablePlaces() {
    AreaOf(TableArea::Cards2)->setAccessibleName(qText("Your hand"));
    AreaOf(TableArea::Cards1)->setAccessibleName(qText("Opponent's hand"));
    AreaOf(TableArea::Stol)->setAccessibleName(qText("Cards on the table"));
    AreaOf(TableArea::Koloda)->setAccessibleName(qText("Stock"));
    AreaOf(TableArea::Kon)->setAccessibleName(qText("Game"));
    for (int player = 1; player <= 2; ++player) {
        NameScoreBoard(player);
        AreaOf(player == 1 ? TableArea::Say1 : TableArea::Say2)
            ->setAccessibleDescription(qText("Name plate"));
    }
}

void TableView::NameScoreBoard(int player) {
    QString name = qText("Score board");
    // A blank name leaves just "Score board"; in an active deal the game score and deal points
    // follow, e.g. "Score board, 3, 42".
    if (!PlayerName(player).isEmpty()) {
        name += QStringLiteral(": ") + PlayerName(player);
    }
    if (deal_ != nullptr && deal_->DealActive) {
        name +=
            QStringLiteral(", %1, %2").arg(deal_->GameScore[player]).arg(deal_->DealPoints[player]);
    }
    AreaOf(player == 1 ? TableArea::Tab1 : TableArea::Tab2)->setAccessibleName(name);
}

QString TableView::PlayerName(int player) const {
    // names_ is indexed by player number directly, so entry 0 is unused; trimming drops any
    // padding the plate text carried.
    return names_[static_cast<std::size_t>(player)].trimmed();
}

void TableView::Announce(const QString& text) {
    widgets::Announce(AreaOf(TableArea::Stol), text);
}

void TableView::AnnounceTableCard(game::Place where, game::CardCode card) {
    // Only the opponent's card arriving in the trick is read out; the human's own plays and the
    // table slots stay silent.
    if (where.kind == game::Place::Kind::Trick && where.player == game::kOpponent &&
        !card.empty()) {
        Announce(PlayerName(game::kOpponent) + QStringLiteral(": ") + NameOf(card));
    }
}

void TableView::AnnounceTrickTaken() {
    if (deal_ != nullptr && deal_->DealActive) {
        // The taker is whoever the deal state holds as trick leader at the moment of the call.
        Announce(qText("Trick taken by") + QLatin1Char(' ') + PlayerName(deal_->TrickLeader));
    }
}

void TableView::AnnounceDealOver(const game::ButtonState& main) {
    // The end of a deal is recognised only by the main button taking one of these two captions.
    const bool over =
        main.caption == game::Word("Next Round") || main.caption == game::Word("To sum up of game");
    // Comparing with the previous caption keeps a repeated ShowButton with the same caption from
    // reading the result twice.
    if (over && main.caption != mainCaption_ && deal_ != nullptr) {
        // The opponent's game score is read before the human's.
        Announce(qText("Deal over") + QStringLiteral(". %1 %2, %3 %4")
                                          .arg(PlayerName(game::kOpponent))
                                          .arg(deal_->GameScore[game::kOpponent])
                                          .arg(PlayerName(game::kHuman))
                                          .arg(deal_->GameScore[game::kHuman]));
    }
    // The caption is stored on every call, even when nothing is announced or no deal is set, so
    // the next comparison sees the latest one.
    mainCaption_ = main.caption;
}

}  // namespace falbrin::app
