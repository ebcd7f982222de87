#include "game/strong_policy.h"

#include <array>
#include <thread>

#include "game/lead_inference.h"

namespace falbrin::game {

namespace {

// Mixes the seed with the knowledge's hash (splitmix64's finaliser).
std::uint64_t Mix(std::uint64_t seed, std::uint64_t fingerprint) {
    std::uint64_t z = seed ^ (fingerprint + 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The first position of every different card of the hand, in hand order.
std::vector<int> DifferentCards(const Hand& hand) {
    std::vector<int> positions;
    for (int pos = 1; pos <= kHandSlots; ++pos) {
        if (IsCard(hand[pos]) && (pos == 1 || hand[pos - 1] != hand[pos])) {
            positions.push_back(pos);
        }
    }
    return positions;
}

// A hand of the cards of a set, sorted for the trump.
Hand HandOf(CardSet cards, Suit trump) {
    Hand hand;
    int slot = 1;
    for (int c = 0; c < kDistinctCards; ++c) {
        for (int n = 0; n < cards.count(c) && slot <= kHandSlots; ++n) {
            hand[slot++] = CardOfIndex(c);
        }
    }
    SortHand(hand, trump);
    return hand;
}

}  // namespace

int StrongChooser::ChooseCard(const PlayerKnowledge& k, bool exchangeBonus) {
    if (k.trumpCard < 0) {
        return FinalPhaseCard(k);
    }
    return StockPhaseCard(k, exchangeBonus);
}

int StrongChooser::FinalPhaseCard(const PlayerKnowledge& k) {
    // Every card is known: the other hand is what is left of the pack.
    CardSet other = k.otherKnown;
    for (int c = 0; c < kDistinctCards; ++c) {
        for (int n = 0; n < k.unseen.count(c); ++n) {
            other.add(c);
        }
    }
    const CardCode led = k.led >= 0 ? CardOfIndex(k.led) : kNoCard;
    return searcher_
        .Search(k.hand, HandOf(other, k.trump), led, k.ownPoints, k.otherPoints, kEndgameRootDepth,
                k.trump)
        .position;
}

int StrongChooser::StockPhaseCard(const PlayerKnowledge& k, bool exchangeBonus) {
    const std::vector<int> candidates = DifferentCards(k.hand);
    if (candidates.size() <= 1) {
        return candidates.empty() ? 0 : candidates.front();
    }
    std::mt19937_64 engine(Mix(seed_, k.fingerprint));
    const int leader = k.led >= 0 ? 1 : 0;
    const bool exact = k.stockHidden + 1 <= budget_.exactStock;
    const int count = exact ? budget_.exactWorlds : budget_.worlds;
    // The worlds are drawn first, in order, so that how they are shared out over threads cannot
    // change them; each thread plays its share with its own endgame searcher.
    const LeadInference inference(k, exchangeBonus, budget_.inferFromLead);
    std::vector<HiddenDeal> worlds;
    worlds.reserve(static_cast<std::size_t>(count));
    for (int w = 0; w < count; ++w) {
        worlds.push_back(inference.Draw(engine));
    }
    const auto play = [&](std::size_t from, std::size_t to, EndgameSearcher& searcher) {
        std::vector<long> totals(candidates.size(), 0);
        for (std::size_t w = from; w < to; ++w) {
            for (std::size_t i = 0; i < candidates.size(); ++i) {
                Playout playout(k.trump, k.own, worlds[w].other, worlds[w].stock, leader,
                                k.ownDeclared, k.otherDeclared, exchangeBonus);
                if (k.led >= 0) {
                    playout.SetLed(k.led);
                }
                playout.Play(CardIndexOf(k.hand[candidates[i]]));
                totals[i] += playout.Finish(exact ? &searcher : nullptr, weights_);
            }
        }
        return totals;
    };
    std::vector<long> totals;
    if (budget_.threads > 1 && worlds.size() > 1) {
        if (!helperSearcher_) {
            helperSearcher_ = std::make_unique<EndgameSearcher>(budget_.tableBits);
        }
        const std::size_t half = worlds.size() / 2;
        std::vector<long> helperTotals;
        std::thread helper([&] { helperTotals = play(half, worlds.size(), *helperSearcher_); });
        totals = play(0, half, searcher_);
        helper.join();
        for (std::size_t i = 0; i < totals.size(); ++i) {
            totals[i] += helperTotals[i];
        }
    } else {
        totals = play(0, worlds.size(), searcher_);
    }
    // The best total; of equal ones the first in hand order.
    std::size_t best = 0;
    for (std::size_t i = 1; i < candidates.size(); ++i) {
        if (totals[i] > totals[best]) {
            best = i;
        }
    }
    return candidates[best];
}

int StrongHint(StrongChooser& chooser, const DealState& s, int player,
               const Pile<kRevealedSlots>& shownByOther, bool exchangeBonus) {
    const TurnState toPlay = player == kOpponent ? TurnState::OpponentToMove : TurnState::OwnMove;
    if (!s.DealActive || s.PlayStarted != 2 || s.TurnState != toPlay ||
        s.TableSlots.filled() != 0 || s.HandCount[player] == 0) {
        return 0;
    }
    return chooser.ChooseCard(KnowledgeOf(s, player, shownByOther), exchangeBonus);
}

PlayerAction StrongPolicy::NextAction(const GameContext& g, int player, int step) {
    const DealState& s = g.deal;
    static const Pile<kRevealedSlots> kNothingShown;
    const Pile<kRevealedSlots>* shown = &kNothingShown;
    if (player == kOpponent) {
        shown = &s.RevealedCards;
    } else if (player1Shown_ != nullptr) {
        if (step == 0) {
            player1Shown_->Sync(s);
        }
        shown = &player1Shown_->cards();
    }
    // Before a lead in the stock phase the described computer's declaration and exchange
    // steps; the card itself is the search's.
    if (StockPhase(s) && s.TrickSlotNext == 1) {
        const PlayerAction classic =
            classic_.Next(g, ComputerSide{s, player, {s.PlayedPile, *shown}}, step);
        if (classic.kind != PlayerAction::Kind::Play) {
            return classic;
        }
    }
    const double start = durations_ != nullptr ? nowMs_() : 0.0;
    const int position =
        chooser_.ChooseCard(KnowledgeOf(s, player, *shown), g.settings.sevenExchangeBonus);
    if (durations_ != nullptr) {
        durations_->push_back(nowMs_() - start);
    }
    return PlayerAction::Play(position);
}

}  // namespace falbrin::game
