// The check that the window's thread never waits: in the folders whose code runs on it, no call
// that sleeps (msleep, sleep_for, ...), turns the event loop inside a handler (processEvents, a
// local QEventLoop), or blocks on another thread (a thread's or a condition's wait, a semaphore,
// a socket's waitFor...). Modal dialogs are not such calls: a question to the user may stay one.
// A call that must stay (a worker thread's own code, a thread joined at shutdown) is listed with
// its reason.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace falbrin::structure {

/// One call that waits, in a source file (path relative to the root, with '/').
struct BlockingCall {
    std::string file;
    int line = 0;
    std::string kind;  ///< what it is: "sleep", "processEvents", "QEventLoop", "blocking wait"
    std::string code;  ///< the line, trimmed
    friend bool operator==(const BlockingCall&, const BlockingCall&) = default;
};

/// A call that may stay: the file and a piece of its line, and why.
struct AllowedBlockingCall {
    std::string_view file;
    std::string_view code;
    std::string_view reason;
};

/// The kind of waiting call on a line of code ("" for none); comments do not count.
std::string BlockingKind(std::string_view line);

/// Every waiting call in the .h and .cpp files under the folders of root.
std::vector<BlockingCall> FindBlockingCalls(const std::filesystem::path& root,
                                            const std::vector<std::string>& folders);

/// True when an entry of the list allows the call.
bool IsAllowed(const BlockingCall& call, const std::vector<AllowedBlockingCall>& allowed);

}  // namespace falbrin::structure
