#include "game/lead_inference.h"

#include "game/playout.h"

namespace falbrin::game {

LeadInference::LeadInference(const PlayerKnowledge& k, bool exchangeBonus, bool enabled) : k_(k) {
    if (!enabled || k.led < 0 || k.stockHidden < 1) {
        return;
    }
    CardSet shown = k.otherKnown;
    shown.add(k.led);
    // Shown cards that still form a combination mean it declared another one with this lead.
    noCombination_ = FindBestCombination(shown, k.otherDeclared, k.trump).points == 0;
    const int seven = CardIndex(Rank::Seven, k.trump);
    const auto turned = static_cast<Rank>(RankValueOfIndex(k.trumpCard));
    const bool lowCard = turned == Rank::Eight || turned == Rank::Nine;
    noSeven_ = k.trumpCard != seven && (exchangeBonus || !lowCard) && k.led != seven;
}

HiddenDeal LeadInference::Draw(std::mt19937_64& engine) const {
    HiddenDeal world = DrawHiddenDeal(k_, engine);
    for (int n = 1; n < kDraws && (noCombination_ || noSeven_) && !Fits(world); ++n) {
        world = DrawHiddenDeal(k_, engine);
    }
    return world;
}

bool LeadInference::Fits(const HiddenDeal& world) const {
    // Nothing is inferred without a lead to this player (or with the inference off): every world
    // fits, and there is no led card to put back into the other hand.
    if (!noCombination_ && !noSeven_) {
        return true;
    }
    CardSet atLead = world.other;
    atLead.add(k_.led);
    if (noSeven_ && atLead.count(CardIndex(Rank::Seven, k_.trump)) > 0) {
        return false;
    }
    return !noCombination_ || FindBestCombination(atLead, k_.otherDeclared, k_.trump).points == 0;
}

}  // namespace falbrin::game
