/*
 * Feeds scripts to RunScript and checks what it writes: each recorded scenario against its golden
 * output, one error line with kScriptMalformed for a bad line, refusals that leave the game as it
 * was, and seeds that repeat their shuffles. RunText passes the exit code back only when asked.
 * ReadFile reads in binary mode, so line endings are compared byte for byte.
 */
#include "tools/cli/script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace falbrin::cli {
namespace {

std::string RunText(const std::string& script, int* code = nullptr) {
    std::istringstream in(script);
    std::ostringstream out;
    const int rc = RunScript(in, out);
    if (code) {
        *code = rc;
    }
    return out.str();
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// Every scenario NAME.in in tests/data/script prints exactly NAME.out.
TEST(ScriptGolden, ScenariosPrintTheirRecordedOutput) {
    namespace fs = std::filesystem;
    // Scenarios are found through FALBRIN_SOURCE_DIR, so the test does not depend on the working
    // directory.
    const fs::path dir = fs::path(FALBRIN_SOURCE_DIR) / "tests" / "data" / "script";
    int scenarios = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() != ".in") {
            continue;
        }
        ++scenarios;
        // The expected output is the file with the same stem and .out in place of .in.
        fs::path expected = entry.path();
        expected.replace_extension(".out");
        EXPECT_EQ(RunText(ReadFile(entry.path())), ReadFile(expected)) << entry.path();
    }
    // Without this check, an empty or misplaced folder would pass with no scenario run.
    EXPECT_GT(scenarios, 0);
}

TEST(Script, MalformedLinesStopWithTheirLineNumber) {
    struct Case {
        std::string script;
        std::string last;
    };
    const Case cases[] = {
        {"show\nfly 1\n", "error: line 2: unknown command \"fly\"\n"},
        {"play 1\n", "error: line 1: play takes 2 arguments\n"},
        {"play 3 1\n", "error: line 1: player must be a number from 1 to 2, not \"3\"\n"},
        {"play 1 10\n", "error: line 1: hand position must be a number from 1 to 9, not \"10\"\n"},
        {"play 1 x\n", "error: line 1: hand position must be a number from 1 to 9, not \"x\"\n"},
        {"pack 7h\n", "error: line 1: pack takes 64 arguments\n"},
        {"rule fast on\n", "error: line 1: unknown rule \"fast\"\n"},
        {"rule bonus maybe\n", "error: line 1: expected on or off, not \"maybe\"\n"},
        {"seed -1\n", "error: line 1: seed must be a non-negative number, not \"-1\"\n"},
        {"# comment\n\n   \nseed 1\ndeal\nshow 1\n", "error: line 6: show takes 0 arguments\n"},
    };
    for (const Case& c : cases) {
        int code = 0;
        const std::string out = RunText(c.script + "show\n", &code);
        EXPECT_EQ(code, kScriptMalformed) << c.script;
        ASSERT_GE(out.size(), c.last.size()) << c.script;
        EXPECT_EQ(out.substr(out.size() - c.last.size()), c.last) << c.script;
    }
}

TEST(Script, PackMustHoldEveryCardTwice) {
    std::string pack = "pack";
    // Sixty-four cards pass the argument count, so the refusal comes from the check on the pack's
    // contents.
    for (int i = 0; i < 64; ++i) {
        pack += " 7h";
    }
    int code = 0;
    EXPECT_EQ(RunText(pack + "\n", &code), "error: line 1: the pack holds 7h more than twice\n");
    EXPECT_EQ(code, kScriptMalformed);
}

TEST(Script, RefusedCommandsChangeNothing) {
    const std::string setup = "seed 3\ndeal\nfirst 2\n";
    const std::string before = RunText(setup + "show\n");
    for (const char* command : {"play 1 1", "collect", "lay 2 1", "declare 2", "cancel 1",
                                "exchange 1", "play 2 9", "computer"}) {
        // The output must be one refused line followed by exactly what show printed after the same
        // setup without the command.
        const std::string out = RunText(setup + command + "\nshow\n");
        EXPECT_TRUE(out.starts_with("refused: ")) << command << "\n" << out;
        EXPECT_EQ(out.substr(out.find('\n') + 1), before) << command;
    }
}

TEST(Script, SeedReproducesEveryLaterShuffle) {
    const std::string script = "seed 42\ndeal\nshow\ndeal\nshow\n";
    const std::string a = RunText(script);
    EXPECT_EQ(a, RunText(script));
    // The two halves of the output differ, so the second deal under one seed is not a repeat of
    // the first, while a second run repeats both deals.
    EXPECT_NE(a.substr(0, a.size() / 2), a.substr(a.size() / 2));
}

}  // namespace
}  // namespace falbrin::cli
