// A small table for rules tests: hands, trump and stock set from ASCII card codes, with a
// recorder as presentation.
#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include "game/deal_setup.h"
#include "game/game_context.h"
#include "game/game_records.h"
#include "game/presentation_recorder.h"

namespace falbrin::game::testing {

/// Cards from ASCII codes ("Qs Th 7d") into a pile from slot 1.
template <int N>
Pile<N> CardsOf(std::string_view text) {
    Pile<N> pile;
    std::istringstream in{std::string(text)};
    std::string code;
    int p = 1;
    while (in >> code && p <= N) {
        pile[p++] = *FromAscii(code);
    }
    return pile;
}

inline CardCode C(std::string_view code) {
    return *FromAscii(code);
}

/// The ASCII codes of the first count slots of a pile.
template <int N>
std::string AsciiOf(const Pile<N>& pile, int count = N) {
    std::string out;
    for (int i = 1; i <= count; ++i) {
        out += (out.empty() ? "" : " ") + ToAscii(pile[i]);
    }
    return out;
}

struct Table {
    PresentationRecorder view;
    GameRecordsRecorder records;
    GameContext g{view};

    /// A deal in progress: the two hands (sorted), the trump suit and the next stock card. The
    /// pack is a fresh ordered pack with the trump card of the given suit at position 64.
    Table(std::string_view hand1, std::string_view hand2, Suit trump, int stockNext = 17,
          int turn = 2) {
        DealState& s = g.deal;
        for (int k = 1; k <= kCardsInPack; ++k) {
            s.PackOrder[k] = PackCard(k);
        }
        s.PackOrder[kTrumpCardNumber] = MakeCard(Rank::Ace, trump);
        s.TrumpSuit = trump;
        s.HandCards[1] = CardsOf<kHandSlots>(hand1);
        s.HandCards[2] = CardsOf<kHandSlots>(hand2);
        s.HandCount[1] = static_cast<std::uint8_t>(SortHand(s.HandCards[1], trump));
        s.HandCount[2] = static_cast<std::uint8_t>(SortHand(s.HandCards[2], trump));
        s.StockNext = static_cast<std::uint8_t>(stockNext);
        SetFirstLeader(s, turn);
        s.DealActive = true;
        g.names[1] = "PC";
        g.names[2] = "Ann";
    }

    DealState& deal() { return g.deal; }
    /// Position of a card in a player's hand.
    int Pos(int player, std::string_view code) {
        return PositionOf(g.deal.HandCards[player], C(code));
    }
};

}  // namespace falbrin::game::testing
