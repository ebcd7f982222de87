/*
 * Builds the file messages from word-table keys. Text turns each English key into the interface
 * language, and the path is added as UTF-8 text.
 */
#include "records/file_messages.h"

#include "common/word_table.h"

namespace falbrin::records {

std::string PathText(const std::filesystem::path& path) {
    // u8string gives char8_t units, and copying them one by one into a std::string keeps the same
    // UTF-8 bytes.
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string FileMessage(game::WordKey message, const std::filesystem::path& path) {
    return Text(message.english) + " \"" + PathText(path) + "\"!";
}

std::string WriteMessage(const WriteResult& result) {
    if (result.file.empty()) {
        return Text(result.message.english);
    }
    // A key ending in '!' is already a whole sentence, so the path goes on a line of its own
    // instead of being quoted after it.
    if (result.message.english.ends_with('!')) {
        return Text(result.message.english) + "\n" + PathText(result.file);
    }
    return FileMessage(result.message, result.file);
}

std::string DamagedClubNotice(const std::filesystem::path& path) {
    return FileMessage(game::Word("The incorrect file"), path) + "\n" +
           Text("Results of games cannot be added to it in this run.");
}

}  // namespace falbrin::records
