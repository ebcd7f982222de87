/*
 * Hashes and verifies passwords with libsodium's Argon2id. PasswordChecker keeps a memory in front
 * of the slow verification: for each nick it stores a keyed BLAKE2b digest of nick and password,
 * the stored hash it was checked against, and an expiry. Check looks for a fresh matching memory
 * under the mutex. Otherwise it verifies outside the lock and records the success.
 */
#include "service/password.h"

#include <sodium.h>

#include <stdexcept>

#include "service/no_waiting.h"

namespace falbrin::service {

namespace {

// Two passes over 19 MiB: the lower bound of the current recommendations for Argon2id, which
// keeps a check near 30 ms and the memory of a few concurrent checks small.
constexpr unsigned long long kOpsLimit = 2;
constexpr std::size_t kMemLimit = 19u * 1024 * 1024;

}  // namespace

bool InitCrypto() {
    return sodium_init() >= 0;
}

std::string HashPassword(std::string_view password) {
    MayWait();  // slow on purpose
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, password.data(), password.size(), kOpsLimit, kMemLimit,
                              crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("out of memory while hashing a password");
    }
    return out;
}

bool PasswordMatches(std::string_view hash, std::string_view password) {
    MayWait();
    // The verifier needs a NUL-terminated string, and a string_view need not end in one.
    const std::string terminated(hash);
    return crypto_pwhash_str_verify(terminated.c_str(), password.data(), password.size()) == 0;
}

void RandomBytes(void* buffer, std::size_t size) {
    randombytes_buf(buffer, size);
}

PasswordChecker::PasswordChecker(std::chrono::seconds remember, std::size_t maxRemembered)
    : remember_(remember), maxRemembered_(maxRemembered) {
    // A new random key for each checker, held only in memory, so its digests mean nothing to
    // another process.
    crypto_generichash_keygen(key_);
}

std::string PasswordChecker::Digest(std::string_view nick, std::string_view password) const {
    unsigned char out[crypto_generichash_BYTES];
    crypto_generichash_state state;
    crypto_generichash_init(&state, key_, sizeof key_, sizeof out);
    // The length prefix keeps nick and password from trading bytes: nick "ab" with password "c"
    // hashes "2:abc", while nick "a" with "bc" hashes "1:abc".
    const std::string length = std::to_string(nick.size()) + ":";
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(length.data()),
                              length.size());
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(nick.data()),
                              nick.size());
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(password.data()),
                              password.size());
    crypto_generichash_final(&state, out, sizeof out);
    return std::string(reinterpret_cast<const char*>(out), sizeof out);
}

bool PasswordChecker::Check(std::string_view nick, std::string_view storedHash,
                            std::string_view password) {
    const std::string digest = Digest(nick, password);
    const auto now = std::chrono::steady_clock::now();
    {
        std::lock_guard lock(mutex_);
        auto it = remembered_.find(std::string(nick));
        if (it != remembered_.end() && it->second.until > now &&
            it->second.storedHash == storedHash &&
            sodium_memcmp(it->second.passwordDigest.data(), digest.data(), digest.size()) == 0) {
            return true;
        }
    }
    // Runs without the mutex, so one slow Argon2id check does not hold up the others.
    if (!PasswordMatches(storedHash, password)) {
        return false;
    }
    std::lock_guard lock(mutex_);
    // When the map is full, all memories are dropped at once.
    if (remembered_.size() >= maxRemembered_) {
        remembered_.clear();
    }
    remembered_[std::string(nick)] = {std::string(storedHash), digest, now + remember_};
    return true;
}

void PasswordChecker::Forget(std::string_view nick) {
    std::lock_guard lock(mutex_);
    remembered_.erase(std::string(nick));
}

}  // namespace falbrin::service
