#include "records/file_messages.h"

#include "common/word_table.h"

namespace falbrin::records {

std::string PathText(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string FileMessage(game::WordKey message, const std::filesystem::path& path) {
    return Text(message.english) + " \"" + PathText(path) + "\"!";
}

}  // namespace falbrin::records
