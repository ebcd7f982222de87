// What a write of a data file reports to its caller: whether the file was replaced and, when it
// was not, the word-table message the window shows (the windows decide how; the codecs only
// name it), with the system's own description of the failure for diagnostics.
#pragma once

#include <filesystem>
#include <string>

#include "game/word.h"

namespace falbrin::records {

struct WriteResult {
    bool written = false;
    /// The message to show, or an empty key when nothing is to be shown.
    game::WordKey message{};
    /// What failed, in the system's words (empty when nothing failed).
    std::string error;
    /// The file the message is about, shown with it (see WriteMessage); empty for none.
    std::filesystem::path file;

    bool hasMessage() const { return !message.english.empty(); }
};

}  // namespace falbrin::records
