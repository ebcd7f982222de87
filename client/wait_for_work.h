// Running a blocking piece of work (web requests) off the window's thread: the waiting cursor is
// shown and the event loop keeps running without user input, so the windows keep painting but
// take no clicks or keys until the work is done.
#pragma once

#include <functional>

namespace falbrin::net {

/// Runs work on a thread of its own and returns when it is done.
void WaitForWork(const std::function<void()>& work);

}  // namespace falbrin::net
