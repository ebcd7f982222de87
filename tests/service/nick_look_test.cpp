/*
 * Checks that NickLook gives one key to nicks that would look alike when shown. Spaces and
 * underscores count the same, runs of them and any at the ends drop, case is ignored, and
 * look-alike letters and digits collapse. A gap that is there or not still tells nicks apart.
 */
#include "service/nick_look.h"

#include <gtest/gtest.h>

namespace falbrin::service {
namespace {

TEST(NickLook, NicksThatLookTheSameOnABoardHaveOneLook) {
    const std::pair<std::string, std::string> alike[] = {
        {"Ann Lee", "Ann_Lee"},
        {"Ann Lee", "ann  lee"},
        {"Ann Lee", " Ann Lee_"},
        {"Bob0", "BOBO"},
        {"Il1", "lil"},
        {"\xC0nn", "Ann"},             // Cyrillic А
        {"\xD0\xE5\xF2\xF0", "Petp"},  // Cyrillic Ретр
    };
    for (const auto& [one, two] : alike) {
        EXPECT_EQ(NickLook(one), NickLook(two)) << one << " / " << two;
    }
    const std::pair<std::string, std::string> different[] = {
        {"Ann Lee", "AnnLee"},
        {"Ann", "Anna"},
        {"\xC8\xE2\xE0\xED", "\xC8\xE2\xE0\xED\xE0"},  // Иван, Ивана
    };
    for (const auto& [one, two] : different) {
        EXPECT_NE(NickLook(one), NickLook(two)) << one << " / " << two;
    }
    // A nick made only of spaces and underscores has an empty look.
    EXPECT_EQ(NickLook("  _ "), "");
}

}  // namespace
}  // namespace falbrin::service
