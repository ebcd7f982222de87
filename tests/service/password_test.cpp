/*
 * Checks the password helpers. HashPassword gives a salted argon2id string that does not hold the
 * password, and PasswordMatches accepts only the exact password and rejects a malformed hash.
 * PasswordChecker answers by user and hash. InitCrypto must succeed before any of them is used.
 */
#include "service/password.h"

#include <gtest/gtest.h>

namespace falbrin::service {
namespace {

TEST(Password, StoredAsArgon2idHashOnly) {
    ASSERT_TRUE(InitCrypto());
    const std::string hash = HashPassword("s3cret");
    EXPECT_EQ(hash.rfind("$argon2id$", 0), 0u) << hash;
    EXPECT_EQ(hash.find("s3cret"), std::string::npos);
    EXPECT_NE(HashPassword("s3cret"), hash);  // salted
    EXPECT_TRUE(PasswordMatches(hash, "s3cret"));
    EXPECT_FALSE(PasswordMatches(hash, "s3cret "));
    EXPECT_FALSE(PasswordMatches("not a hash", "s3cret"));
}

TEST(Password, CheckerRemembersOnlyTheRightPasswordOfTheCurrentHash) {
    ASSERT_TRUE(InitCrypto());
    PasswordChecker checker;
    const std::string hash = HashPassword("one");
    EXPECT_FALSE(checker.Check("ann", hash, "two"));
    EXPECT_TRUE(checker.Check("ann", hash, "one"));
    // A right password checked again for the same user and hash stays true, and a wrong one after
    // it still fails.
    EXPECT_TRUE(checker.Check("ann", hash, "one"));
    EXPECT_FALSE(checker.Check("ann", hash, "two"));
    // Another user with an altered hash string is refused even with the right password.
    EXPECT_FALSE(checker.Check("bob", hash + "x", "one"));
    // A new password (a new hash) is checked against the new hash, not the remembered one.
    const std::string reset = HashPassword("three");
    EXPECT_FALSE(checker.Check("ann", reset, "one"));
    EXPECT_TRUE(checker.Check("ann", reset, "three"));
}

}  // namespace
}  // namespace falbrin::service
