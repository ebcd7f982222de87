// Names of texts that the rules hand to the screen (button captions, combination names).
// The rules stay free of any language: they pass the English key of a word-table row, and the
// presentation shows that row in the interface language.
#pragma once

#include <string_view>

namespace falbrin::game {

/// A word-table row, named by its English text.
struct WordKey {
    std::string_view english;
    friend constexpr bool operator==(WordKey, WordKey) = default;
};

/// Marks an English text as a word-table key (the tests check that every key has a row).
constexpr WordKey Word(std::string_view english) {
    return WordKey{english};
}

}  // namespace falbrin::game
