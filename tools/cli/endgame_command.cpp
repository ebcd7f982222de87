/*
 * Answers endgame positions read one per line from input, writing one result line per position.
 * Blank lines and lines starting with '#' are skipped, and a line that fails to parse gets an
 * error line. Each position is searched from the root depth by either the literal or the regular
 * search, and the node count can be appended. The command checks its options first, and any
 * unknown one stops it with exit code 2.
 */
#include "tools/cli/endgame_command.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <variant>

#include "game/endgame_literal.h"
#include "game/endgame_position.h"
#include "game/endgame_search.h"

namespace falbrin::cli {

namespace {

constexpr int kExitMalformedLine = 1;
constexpr int kExitUsage = 2;
constexpr const char* kUsage = "usage: falbrin-cli endgame [--literal] [--nodes] < positions";

bool Blank(const std::string& line) {
    return line.find_first_not_of(" \t\r") == std::string::npos;
}

}  // namespace

int AnswerEndgameLines(std::istream& in, std::ostream& out, const EndgameOptions& options) {
    using namespace falbrin::game;
    int status = 0;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // Blank is checked first, which guarantees a non-space character exists, so the index
        // lookup always lands inside the line.
        if (Blank(line) || line[line.find_first_not_of(" \t")] == '#') {
            continue;
        }
        const auto parsed = ParseEndgameLine(line);
        if (const auto* error = std::get_if<std::string>(&parsed)) {
            out << "error: line " << number << ": " << *error << '\n';
            // A malformed line sets the exit status to 1 but does not stop the loop, so later
            // positions are still answered.
            status = kExitMalformedLine;
            continue;
        }
        const EndgamePosition& p = std::get<EndgameLine>(parsed).position;
        std::uint64_t nodes = 0;
        // The search counts its nodes into the local counter through the hooks, and the count is
        // printed only with --nodes.
        const EndgameHooks hooks{.nodes = &nodes};
        const auto search = options.literal ? LiteralEndgameSearch : EndgameSearch;
        const EndgameResult r = search(p.mover, p.other, p.led, p.moverTotal, p.otherTotal,
                                       kEndgameRootDepth, p.trump, hooks);
        out << r.position << ' ' << r.moverTotal << ' ' << r.otherTotal;
        if (options.nodes) {
            out << ' ' << nodes;
        }
        out << '\n';
    }
    return status;
}

int EndgameCommand(Args args) {
    EndgameOptions options;
    for (const std::string_view arg : args) {
        if (arg == "--literal") {
            options.literal = true;
        } else if (arg == "--nodes") {
            options.nodes = true;
        } else {
            std::fprintf(stderr, "error: unknown option \"%.*s\"\n%s\n",
                         static_cast<int>(arg.size()), arg.data(), kUsage);
            return kExitUsage;
        }
    }
    // This is called only after the options are accepted, so the error message above goes out
    // through the C stdio stream while the two are still in sync.
    std::ios::sync_with_stdio(false);
    return AnswerEndgameLines(std::cin, std::cout, options);
}

}  // namespace falbrin::cli
