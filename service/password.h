// Passwords of the accounts: stored only as Argon2id hashes (libsodium), checked against the hash.
// Argon2id is slow on purpose; a client sends its password with every sign-in and game-record
// request, so a password checked once is remembered for a while as a keyed hash (BLAKE2b under a
// key made at start-up, never stored), which makes the repeats cheap without keeping the password.
#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace falbrin::service {

/// Initialises libsodium; false when the machine gives it no randomness.
bool InitCrypto();

/// The Argon2id hash of a password in libsodium's text form (it carries salt and parameters).
std::string HashPassword(std::string_view password);
bool PasswordMatches(std::string_view hash, std::string_view password);

/// Fills a buffer from the operating system's cryptographic random source.
void RandomBytes(void* buffer, std::size_t size);

class PasswordChecker {
  public:
    explicit PasswordChecker(std::chrono::seconds remember = std::chrono::minutes(10),
                             std::size_t maxRemembered = 100000);
    /// Whether the password matches the account's stored hash.
    bool Check(std::string_view nick, std::string_view storedHash, std::string_view password);
    /// Forgets an account (its password changed).
    void Forget(std::string_view nick);

  private:
    struct Remembered {
        std::string storedHash;
        std::string passwordDigest;
        std::chrono::steady_clock::time_point until;
    };
    std::string Digest(std::string_view nick, std::string_view password) const;

    std::chrono::seconds remember_;
    std::size_t maxRemembered_;
    unsigned char key_[32];
    std::mutex mutex_;
    std::unordered_map<std::string, Remembered> remembered_;
};

}  // namespace falbrin::service
