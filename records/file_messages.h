// The texts of the messages about data files, in the interface language: a word-table message
// followed by the file's path in double quotes, the way every file message of the program reads
// ("The incorrect file "…/Falbrin.clb"!").
#pragma once

#include <filesystem>
#include <string>

#include "game/word.h"
#include "records/write_result.h"

namespace falbrin::records {

/// The path as UTF-8 text.
std::string PathText(const std::filesystem::path& path);
/// The message, a blank, the quoted path and "!".
std::string FileMessage(game::WordKey message, const std::filesystem::path& path);
/// The message of a failed write in the interface language, with its file when it names one:
/// a message that is a whole sentence ("Statistics file is invalid!") gets the path on a line of
/// its own, one that names the file ("The incorrect file") the quoted path and "!".
std::string WriteMessage(const WriteResult& result);
/// The start-up notice for a club file of the wrong shape: it is damaged and kept as it is.
std::string DamagedClubNotice(const std::filesystem::path& path);

}  // namespace falbrin::records
