// The free projects the game is made with, as the thanks window names them: whose card decks,
// pictures, fonts, voices, sounds and libraries the program and its service use, what each gives,
// its licence and the Debian package it comes from. The same sources as docs/artwork.md and the
// packages of scripts/setup.sh.
#pragma once

#include <span>
#include <string_view>

namespace falbrin::records {

struct ThanksEntry {
    std::string_view project;  // who to thank
    std::string_view gives;    // English; the window shows the word table's text
    std::string_view licence;
    std::string_view package;  // the Debian package
};

/// Every entry, in the order the window shows them.
std::span<const ThanksEntry> ThanksList();

}  // namespace falbrin::records
