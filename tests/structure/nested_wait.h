// The window's thread never waits inside itself: no nested event loop (QEventLoop,
// processEvents), no sleep (msleep, usleep, sleep_for), no runner that turns the event loop while
// work runs (WaitForWork), no blocking wait on a thread or a socket. The check reads the C++
// files of the given folders, comments left out, and names every use of such a call that a
// written exception does not cover.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace falbrin::structure {

/// A file that may use one of the waiting calls, and why.
struct WaitException {
    std::string file;  ///< relative to the root, with '/'
    std::string call;  ///< one of the names of NestedWaitCalls()
    std::string why;
};

/// One use of a waiting call that no exception covers.
struct NestedWait {
    std::string file;
    int line = 0;
    std::string call;
    friend bool operator==(const NestedWait&, const NestedWait&) = default;
    /// "file:line: call", as a failure names it.
    friend std::ostream& operator<<(std::ostream& out, const NestedWait& wait) {
        return out << wait.file << ":" << wait.line << ": " << wait.call;
    }
};

/// The names the check looks for ("wait()" is a blocking wait with no time limit on an object:
/// `thread.wait()`, `reader->wait()`).
const std::vector<std::string>& NestedWaitCalls();

/// The first waiting call named on a line of C++ (comments and string literals left out), or
/// an empty view.
std::string_view WaitingCallOf(std::string_view line);

/// Every use of a waiting call in the C++ files under `folders` of `root` that `exceptions` do
/// not cover.
std::vector<NestedWait> FindNestedWaits(const std::filesystem::path& root,
                                        const std::vector<std::string>& folders,
                                        const std::vector<WaitException>& exceptions);

}  // namespace falbrin::structure
