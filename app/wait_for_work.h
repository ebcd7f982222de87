// The window's way of running blocking work (web requests) off its thread is the online
// windows' one (net/wait_for_work.h).
#pragma once

#include "net/wait_for_work.h"

namespace falbrin::app {

using net::WaitForWork;

}  // namespace falbrin::app
