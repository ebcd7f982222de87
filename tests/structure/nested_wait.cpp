/*
 * Finds, in source files, calls that block the thread or turn a nested event loop. FindNestedWaits
 * walks each given folder, drops block-comment text that spans lines, and passes each remaining
 * line to WaitingCallOf. WaitingCallOf strips line comments and string literals with CodeOf and
 * returns the first name from NestedWaitCalls found there. Names match as whole names, except
 * "wait()", which matches only as a call on an object. A finding is dropped when an exception
 * names the same file and the same call.
 */
#include "tests/structure/nested_wait.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "tests/structure/source_files.h"

namespace falbrin::structure {

namespace {

bool IsNamePart(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

/// The code of a line: what follows "//" and what stands between quotes is left out (a block
/// comment's lines are left to the caller).
std::string CodeOf(std::string_view line) {
    // Quote characters and everything between them are left out; a backslash inside quotes skips
    // the next character, so an escaped quote does not end the literal. For example,
    // `label->setText("QEventLoop");` becomes `label->setText();`.
    std::string code;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                quoted = false;
            }
            continue;
        }
        if (c == '"') {
            quoted = true;
            continue;
        }
        // A "//" outside quotes ends the code of the line.
        if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') {
            break;
        }
        code += c;
    }
    return code;
}

/// Whether `name` stands in `code` as a whole name.
bool Names(const std::string& code, std::string_view name) {
    // Every occurrence is tried, so a first hit inside a longer name does not hide a later whole
    // one.
    for (std::size_t at = code.find(name); at != std::string::npos; at = code.find(name, at + 1)) {
        // A name that starts or ends with a character that cannot be part of a name needs no
        // boundary on that side. For example, "msleepCount" fails endsName because 'C' follows
        // "msleep", and "WaitForWorkers" fails the same way.
        const bool startsName = at == 0 || !IsNamePart(code[at - 1]) || name.front() == '.';
        const std::size_t after = at + name.size();
        const bool endsName =
            after >= code.size() || !IsNamePart(code[after]) || !IsNamePart(name.back());
        // A class's enumerator ("QEventLoop::ExcludeUserInputEvents") runs no loop of its own.
        const bool scope = code.compare(after, 2, "::") == 0;
        if (startsName && endsName && !scope) {
            return true;
        }
    }
    return false;
}

}  // namespace

const std::vector<std::string>& NestedWaitCalls() {
    // Order decides the answer when a line names several calls:
    // "processEvents(QEventLoop::AllEvents)" reports processEvents, which comes first.
    static const std::vector<std::string> calls = {
        "processEvents",    "QEventLoop",
        "sendPostedEvents", "msleep",
        "usleep",           "sleep_for",
        "sleep_until",      "WaitForWork",
        "waitForFinished",  "waitForReadyRead",
        "waitForConnected", "waitForBytesWritten",
        "waitForStarted",   "waitForNewConnection",
        "wait()",
    };
    return calls;
}

std::string_view WaitingCallOf(std::string_view line) {
    const std::string code = CodeOf(line);
    // "thread . wait ( )" is the same call as "thread.wait()".
    std::string packed = code;
    // Only spaces and tabs are removed, and only for the "wait()" test, so "thread_.wait ( )"
    // packs to "thread_.wait()".
    packed.erase(
        std::remove_if(packed.begin(), packed.end(), [](char c) { return c == ' ' || c == '\t'; }),
        packed.end());
    for (const std::string& call : NestedWaitCalls()) {
        if (call == "wait()") {
            // A call on an object, not a declaration or a definition of a wait() of one's own.
            if (packed.find(".wait()") != std::string::npos ||
                packed.find("->wait()") != std::string::npos) {
                // The view points into the static list, so it stays valid after this call returns.
                return call;
            }
            continue;
        }
        // Whole-name matching runs on the unpacked code, so spacing still separates names.
        if (Names(code, call)) {
            return call;
        }
    }
    return {};
}

std::vector<NestedWait> FindNestedWaits(const std::filesystem::path& root,
                                        const std::vector<std::string>& folders,
                                        const std::vector<WaitException>& exceptions) {
    std::vector<NestedWait> found;
    for (const std::string& folder : folders) {
        const std::filesystem::path dir = root / folder;
        if (!std::filesystem::is_directory(dir)) {
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
            if (!entry.is_regular_file() || !IsSourceFile(entry.path())) {
                continue;
            }
            // Made relative with '/' so it compares equal to the file strings of the exceptions.
            const std::string file = entry.path().lexically_relative(root).generic_string();
            std::ifstream in(entry.path());
            int number = 0;
            // Block-comment state starts fresh for each file.
            bool inBlockComment = false;
            for (std::string line; std::getline(in, line);) {
                ++number;
                if (inBlockComment) {
                    const auto end = line.find("*/");
                    if (end == std::string::npos) {
                        continue;
                    }
                    line.erase(0, end + 2);
                    inBlockComment = false;
                }
                if (const auto start = line.find("/*");
                    start != std::string::npos && line.find("*/", start) == std::string::npos) {
                    line.erase(start);
                    inBlockComment = true;
                }
                const std::string_view call = WaitingCallOf(line);
                if (call.empty()) {
                    continue;
                }
                // An exception must match both file and call; its reason is not used here.
                const bool excepted = std::any_of(
                    exceptions.begin(), exceptions.end(),
                    [&](const WaitException& e) { return e.file == file && e.call == call; });
                if (!excepted) {
                    // At most one finding per line, naming its first waiting call.
                    found.push_back({file, number, std::string(call)});
                }
            }
        }
    }
    return found;
}

}  // namespace falbrin::structure
