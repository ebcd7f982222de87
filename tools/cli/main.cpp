// falbrin-cli: the command-line companion of the game, for players and developers. Each command
// reads and writes plain text; docs/cli.md describes the formats.
#include <array>
#include <cstdio>
#include <string_view>
#include <vector>

#include "common/file_platform.h"
#include "tools/cli/calendar_command.h"
#include "tools/cli/commands.h"
#include "tools/cli/endgame_command.h"
#include "tools/cli/lan_command.h"
#include "tools/cli/records_commands.h"
#include "tools/cli/scramble_command.h"
#include "tools/cli/script.h"
#include "tools/cli/selfplay.h"
#ifdef FALBRIN_CLI_WEB
#include "tools/cli/tourney_command.h"
#include "tools/cli/web_command.h"
#endif

namespace falbrin::cli {
namespace {

// One line per command; a command lives in a file of its own.
constexpr std::array kCommands{
    Command{"calendar", "the holiday calendar of a date: YYYY-MM-DD [LANG]", CalendarCommand},
    Command{"endgame", "best play of final-phase positions read from standard input",
            EndgameCommand},
    Command{"scramble", "the stored form of a text: TEXT", ScrambleCommand},
    Command{"unscramble", "the text behind a stored form: STORED", UnscrambleCommand},
    Command{"script", "apply a script or game record from standard input", ScriptCommand},
    Command{"selfplay", "play whole games, computer players or random ones on each side: --games N",
            SelfPlayCommand},
    Command{"lan", "play a local-network game headless: host [--games N] | join [--address A]",
            LanCommand},
    Command{"settings", "print a settings file as read, or --write the defaults", RunSettings},
    Command{"profile", "check a profile file (Falbrin.clb, Falbrin.net) and show its club",
            RunProfile},
    Command{"stats", "check a statistics file (Falbrin.sta) and show its numbers", RunStats},
    Command{"history", "check a history file and show its records", RunHistory},
#ifdef FALBRIN_CLI_WEB
    Command{"web",
            "call an operation of the web service: [--service URL] [--raw] OPERATION "
            "[name=value ...]",
            WebCommand},
    Command{"tourney",
            "play at a table of the online tournament: --nick N --pw P --table T [--games K]",
            TourneyCommand},
#endif
};

void PrintUsage(std::FILE* to) {
    std::fputs("usage: falbrin-cli COMMAND [ARGS]\ncommands:\n", to);
    for (const Command& c : kCommands) {
        std::fprintf(to, "  %-10.*s %.*s\n", static_cast<int>(c.name.size()), c.name.data(),
                     static_cast<int>(c.summary.size()), c.summary.data());
    }
    std::fputs("docs/cli.md describes each command and its formats.\n", to);
}

}  // namespace
}  // namespace falbrin::cli

int main(int argc, char** argv) {
    using namespace falbrin::cli;
    // The same bytes on every system: a line ends in a line feed, also on Windows.
    falbrin::platform::UseBinaryStandardOutput();
    // Asking for the usage is not a fault: it goes to standard output with status 0.
    const std::string_view name = argc < 2 ? "--help" : argv[1];
    if (name == "--help" || name == "-h") {
        PrintUsage(stdout);
        return 0;
    }
    const std::vector<std::string_view> args(argv + 2, argv + argc);
    for (const Command& c : kCommands) {
        if (c.name == name) {
            return c.run(args);
        }
    }
    std::fprintf(stderr, "error: unknown command \"%.*s\"\n", static_cast<int>(name.size()),
                 name.data());
    PrintUsage(stderr);
    return 2;
}
