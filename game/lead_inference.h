// What the other side's lead tells the strong computer player about its hand. A leader declares
// and exchanges the seven of trumps before its card while two stock cards are left; one that led
// without declaring anything it could (nothing it shows forms a combination still to declare)
// most likely held no such combination, and one that kept the seven under a trump card worth
// taking most likely held no seven of trumps. Worlds against that are drawn again, a few times
// at most, so that an opponent who plays otherwise only weakens the inference.
#pragma once

#include <random>

#include "game/player_knowledge.h"

namespace falbrin::game {

class LeadInference {
  public:
    static constexpr int kDraws = 24;  // draws of one world at most

    /// Infers nothing unless enabled, the other side has just led and the stock still allowed
    /// declaring.
    LeadInference(const PlayerKnowledge& k, bool exchangeBonus, bool enabled);

    /// A world, drawn again while it contradicts the inference (kDraws draws at most).
    HiddenDeal Draw(std::mt19937_64& engine) const;
    /// True when the other hand of the world, with the led card, agrees with the inference.
    bool Fits(const HiddenDeal& world) const;

  private:
    const PlayerKnowledge& k_;
    bool noCombination_ = false;
    bool noSeven_ = false;
};

}  // namespace falbrin::game
