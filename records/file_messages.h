// The texts of the messages about data files, in the interface language: a word-table message
// followed by the file's path in double quotes, the way every file message of the program reads
// ("The incorrect file "…/Falbrin.clb"!").
#pragma once

#include <filesystem>
#include <string>

#include "game/word.h"

namespace falbrin::records {

/// The path as UTF-8 text.
std::string PathText(const std::filesystem::path& path);
/// The message, a blank, the quoted path and "!".
std::string FileMessage(game::WordKey message, const std::filesystem::path& path);

}  // namespace falbrin::records
