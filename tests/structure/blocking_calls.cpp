/*
 * Scans source text line by line for calls that hold the calling thread. BlockingKind cuts a line
 * at its // comment, skips lines that look like the inside of a block comment, and tries four
 * regexes in a fixed order, reporting the kind of the first match. FindBlockingCalls walks the
 * given folders under a root, runs BlockingKind over every line of .h and .cpp files and returns
 * the hits sorted by file, then line. IsAllowed matches a hit against an exception list by exact
 * file and a piece of the line.
 */
#include "tests/structure/blocking_calls.h"

#include <algorithm>
#include <fstream>
#include <regex>

namespace falbrin::structure {

namespace {

// A regex and the kind name reported when it matches.
struct Pattern {
    std::regex code;
    const char* kind;
};

// Built once on first use, so the regexes are not compiled again for each line.
const std::vector<Pattern>& Patterns() {
    // "blocking wait" needs a member call through '.' or '->' with '(' after the name, so wait_ or
    // waitTimer_ do not match; QEventLoop needs a variable name and ';', '(' or '{', or new, so
    // QEventLoop::AllEvents does not count.
    static const std::vector<Pattern> patterns = {
        {std::regex(R"(\b(msleep|usleep|sleep_for|sleep_until)\s*\(|QThread::sleep\s*\()"),
         "sleep"},
        {std::regex(R"(\bprocessEvents\s*\()"), "processEvents"},
        {std::regex(R"(\bQEventLoop\s+[A-Za-z_]\w*\s*[;({]|\bnew\s+QEventLoop\b)"), "QEventLoop"},
        {std::regex(R"((\.|->)(wait|acquire|tryAcquire)\s*\(|\bwaitFor[A-Z]\w*\s*\()"),
         "blocking wait"},
    };
    return patterns;
}

// The line without its // comment (string literals are not looked into: none of the patterns
// appears in one).
std::string_view CodeOf(std::string_view line) {
    const std::size_t comment = line.find("//");
    return comment == std::string_view::npos ? line : line.substr(0, comment);
}

// '\r' is stripped at the end as well, so CRLF files give the same text; an all-blank line gives
// "".
std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    const std::size_t last = text.find_last_not_of(" \t\r");
    return first == std::string_view::npos ? std::string()
                                           : std::string(text.substr(first, last - first + 1));
}

}  // namespace

std::string BlockingKind(std::string_view line) {
    const std::string code(CodeOf(line));
    const std::string trimmed = Trimmed(code);
    if (trimmed.starts_with("*") || trimmed.starts_with("/*")) {
        return {};  // inside a block comment
    }
    for (const Pattern& p : Patterns()) {
        // The first matching pattern wins, so a line holding both a sleep and processEvents
        // reports "sleep".
        if (std::regex_search(code, p.code)) {
            return p.kind;
        }
    }
    return {};
}

std::vector<BlockingCall> FindBlockingCalls(const std::filesystem::path& root,
                                            const std::vector<std::string>& folders) {
    std::vector<BlockingCall> found;
    for (const std::string& folder : folders) {
        // Missing folders are skipped, so the folder list may name folders a tree lacks.
        if (!std::filesystem::is_directory(root / folder)) {
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) {
                continue;
            }
            std::ifstream in(entry.path());
            std::string line;
            // Counted from 1 and restarted for each file.
            int number = 0;
            while (std::getline(in, line)) {
                ++number;
                if (std::string kind = BlockingKind(line); !kind.empty()) {
                    // The path is relative to root with '/' separators, the form the allowed list
                    // uses; the stored code is the whole trimmed line, comment included.
                    found.push_back({entry.path().lexically_relative(root).generic_string(), number,
                                     std::move(kind), Trimmed(line)});
                }
            }
        }
    }
    // Directory iteration order is unspecified; sorting makes the result comparable.
    std::sort(found.begin(), found.end(), [](const BlockingCall& a, const BlockingCall& b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    });
    return found;
}

bool IsAllowed(const BlockingCall& call, const std::vector<AllowedBlockingCall>& allowed) {
    // The file must be equal, while the code only has to contain the allowed piece; an empty list
    // allows nothing.
    return std::any_of(allowed.begin(), allowed.end(), [&](const AllowedBlockingCall& a) {
        return a.file == call.file && call.code.find(a.code) != std::string::npos;
    });
}

}  // namespace falbrin::structure
