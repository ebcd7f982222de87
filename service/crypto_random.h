// The game server's source of chance for the shuffle: every number comes from the operating
// system's cryptographic generator (libsodium), so no deal can be foreseen from earlier ones.
#pragma once

#include "game/random_source.h"

namespace falbrin::service {

class CryptoRandom : public game::RandomSource {
  public:
    void BeginShuffle() override {}
    int Below(int bound) override;
};

}  // namespace falbrin::service
