// falbrin-cli settings: prints the settings exactly as the program reads a settings file, or
// writes the default settings the way the program saves them.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "records/file_bytes.h"
#include "records/settings_file.h"
#include "tools/cli/print_line.h"
#include "tools/cli/records_commands.h"

namespace falbrin::cli {

namespace {

// Switches are written as the single digits 1 and 0.
std::string Flag(bool value) {
    return value ? "1" : "0";
}

/// The fields in the order of the settings record, with their names.
std::vector<std::pair<const char*, std::string>> Fields(const Settings& s) {
    using std::to_string;
    // The pairs are printed in this order, so the listing follows the settings record; numbers go
    // through std::to_string while the fields held as text, the fonts, server address and port,
    // player name and top-ten entries, go out unchanged.
    return {
        {"language", to_string(s.language)},
        {"soundOn", Flag(s.soundOn)},
        {"musicOn", Flag(s.musicOn)},
        {"gifAnimation", Flag(s.gifAnimation)},
        {"flyingCards", Flag(s.flyingCards)},
        {"clubView", to_string(s.clubView)},
        {"networkGame", Flag(s.networkGame)},
        {"ownCursor", Flag(s.ownCursor)},
        {"speed", to_string(s.speed)},
        {"windowSize", to_string(s.windowSize)},
        {"statsRegistered", Flag(s.statsRegistered)},
        {"likeSent", Flag(s.likeSent)},
        {"radioListFromServer", Flag(s.radioListFromServer)},
        {"titleColour", to_string(s.titleColour)},
        {"newButtons", Flag(s.newButtons)},
        {"auxDesignPurple", Flag(s.auxDesignPurple)},
        {"auxDesign", to_string(s.auxDesign)},
        {"menuDesign", to_string(s.menuDesign)},
        {"tableDesign", to_string(s.tableDesign)},
        {"saluteButtons", Flag(s.saluteButtons)},
        {"saluteCards", Flag(s.saluteCards)},
        {"faceStyle", to_string(s.faceStyle)},
        {"backStyle", to_string(s.backStyle)},
        {"oneBack", Flag(s.oneBack)},
        {"sevenExchangeBonus", Flag(s.sevenExchangeBonus)},
        {"shortGame", Flag(s.shortGame)},
        {"fontLarge", s.fontLarge},
        {"fontSmall", s.fontSmall},
        {"fontSpecial1", s.fontSpecial1},
        {"fontSpecial2", s.fontSpecial2},
        {"scaleLarge", to_string(s.scaleLarge)},
        {"scaleSmall", to_string(s.scaleSmall)},
        {"scaleSpecial1", to_string(s.scaleSpecial1)},
        {"scaleSpecial2", to_string(s.scaleSpecial2)},
        {"serverAddress", s.serverAddress},
        {"serverPort", s.serverPort},
        {"background", to_string(s.background)},
        {"backgroundColour", to_string(s.backgroundColour)},
        {"lastPlayerName", s.lastPlayerName},
        {"topTenAddress", s.topTenAddress},
        {"topTenNick", s.topTenNick},
        {"topTenCountry", s.topTenCountry},
        {"topTenCity", s.topTenCity},
        {"topTenSex", s.topTenSex},
        {"statsAddress", s.statsAddress},
        {"saveGamesAsGif", Flag(s.saveGamesAsGif)},
        {"gifCaptureArea", to_string(s.gifCaptureArea)},
        {"gifFrameDelay", to_string(s.gifFrameDelay)},
    };
}

// Exit code 2 marks wrong arguments, apart from 1 for a failed write.
int UsageError() {
    std::fputs("error: wrong arguments\nusage: falbrin-cli settings [--write] FILE\n", stderr);
    return 2;
}

}  // namespace

// Takes an optional "--write" first and then exactly one FILE: "--write a.ini" has two arguments
// and writes, "a.ini" has one and prints, while "--write" alone or two plain names fail the count
// and give the usage error. The path is always the last argument.
int RunSettings(Args args) {
    const bool write = !args.empty() && args.front() == "--write";
    if (args.size() != (write ? 2u : 1u)) {
        return UsageError();
    }
    const std::filesystem::path path(std::string(args.back()));
    if (write) {
        // Settings{} holds the defaults, saved through the same saver the program uses; on failure
        // the English message and the error detail are printed and the exit code is 1.
        const records::WriteResult result = records::SaveSettings(path, Settings{});
        if (!result.written) {
            PrintLine("error: " + std::string(result.message.english) + " " + result.error);
            return 1;
        }
        return 0;
    }
    // The program reads a file it cannot use as the defaults; say why on standard error.
    if (const records::DataFile file = records::ReadDataFile(path); !file.bytes) {
        std::fprintf(stderr, "note: %s: %s, the defaults follow\n", path.string().c_str(),
                     std::string(records::FileFaultReason(file.fault)).c_str());
    }
    for (const auto& [name, value] : Fields(records::LoadSettings(path))) {
        PrintField(name, value);
    }
    return 0;
}

}  // namespace falbrin::cli
