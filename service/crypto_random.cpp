/*
 * Uniform draws below a bound from libsodium; a bound of 1 or less gives 0 without a call.
 */
#include "service/crypto_random.h"

#include <sodium.h>

namespace falbrin::service {

int CryptoRandom::Below(int bound) {
    if (bound <= 1) {
        return 0;
    }
    return static_cast<int>(randombytes_uniform(static_cast<std::uint32_t>(bound)));
}

}  // namespace falbrin::service
