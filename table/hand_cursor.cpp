/*
 * Keeps the keyboard highlight on the human's hand. Follow takes each newly shown hand, stores it
 * with its card count and picks the new position; Move and MoveTo then only step within that
 * stored count, so before the first Follow they do nothing and Position stays 0.
 */
#include "table/hand_cursor.h"

#include <algorithm>
#include <cstdlib>

namespace falbrin::table {

int ShownCards(const game::Hand& hand) {
    int n = 0;
    // Hand slots are 1-based, so hand[n + 1] is slot n + 1; with cards in slots 1 to 3 and slot 4
    // empty the count is 3.
    while (n < game::kHandSlots && game::IsCard(hand[n + 1])) {
        ++n;
    }
    return n;
}

bool HandTakesClicks(const game::DealState& deal) {
    return deal.DealActive && deal.PlayStarted == 2 &&
           (deal.TurnState == game::TurnState::OwnMove ||
            deal.TurnState == game::TurnState::Declaring);
}

void HandCursor::Follow(const game::Hand& hand) {
    const int count = ShownCards(hand);
    // Position 0 means there was no card under the cursor, so the search is skipped.
    const game::CardCode card = position_ >= 1 ? hand_[position_] : game::kNoCard;
    int next = 0;
    if (!card.empty()) {
        // The same card (of the two copies of the double pack, the one nearest the old place).
        for (int p = 1; p <= count; ++p) {
            if (hand[p] == card &&
                (next == 0 || std::abs(p - position_) < std::abs(next - position_))) {
                next = p;
            }
        }
    }
    if (next == 0) {
        // The lower bound min(1, count) lets an empty hand give 0; old place 5 in a hand now of 4
        // cards gives 4.
        next = std::clamp(position_, std::min(1, count), count);
    }
    // hand_ is replaced only after the search, which reads the old hand through hand_[position_].
    hand_ = hand;
    count_ = count;
    position_ = next;
}

void HandCursor::MoveTo(int position) {
    if (position >= 1 && position <= count_) {
        position_ = position;
    }
}

void HandCursor::Move(CursorMove move) {
    // Without this guard, Left on an empty hand would set the position to 1.
    if (count_ == 0) {
        return;
    }
    switch (move) {
        case CursorMove::Left:
            position_ = std::max(1, position_ - 1);
            break;
        case CursorMove::Right:
            position_ = std::min(count_, position_ + 1);
            break;
        case CursorMove::First:
            position_ = 1;
            break;
        case CursorMove::Last:
            position_ = count_;
            break;
    }
}

}  // namespace falbrin::table
