/*
 * Implements the scramble and unscramble commands, each taking exactly one argument: scramble
 * turns the UTF-8 argument into Windows-1251 before scrambling it, and unscramble turns the
 * recovered text back and prints it escaped.
 */
#include "tools/cli/scramble_command.h"

#include <cstdio>
#include <string>

#include "common/cp1251.h"
#include "common/scrambler.h"
#include "tools/cli/print_line.h"

namespace falbrin::cli {

namespace {

// Exit 1 means a readable argument was refused; exit 2 means the argument count was wrong.
constexpr int kRefusedExit = 1;
constexpr int kUsageExit = 2;

int Usage(const char* usage) {
    std::fprintf(stderr, "error: expected one argument\nusage: %s\n", usage);
    return kUsageExit;
}

}  // namespace

int ScrambleCommand(Args args) {
    if (args.size() != 1) {
        return Usage("falbrin-cli scramble TEXT");
    }
    // The program keeps its texts in Windows-1251; the command line gives UTF-8.
    std::printf("%s\n", Scramble(ToCp1251(args[0])).c_str());
    return 0;
}

int UnscrambleCommand(Args args) {
    if (args.size() != 1) {
        return Usage("falbrin-cli unscramble STORED");
    }
    const auto plain = Unscramble(args[0]);
    if (!plain) {
        std::fputs("error: not a stored form\n", stderr);
        return kRefusedExit;
    }
    PrintValueLine(FromCp1251(*plain));
    return 0;
}

}  // namespace falbrin::cli
