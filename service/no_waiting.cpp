/*
 * Keeps a per-thread NoWaiting flag that nested scopes restore on exit.
 */
#include "service/no_waiting.h"

namespace falbrin::service {

namespace {
thread_local bool tMustNotWait = false;
}

// Saves the enclosing scope's flag so nesting works.
NoWaiting::NoWaiting() : outer_(tMustNotWait) {
    tMustNotWait = true;
}

NoWaiting::~NoWaiting() {
    tMustNotWait = outer_;
}

bool NoWaiting::Active() {
    return tMustNotWait;
}

void MayWait() {
    if (tMustNotWait) {
        throw WouldWait{};
    }
}

}  // namespace falbrin::service
