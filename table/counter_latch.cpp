/*
 * Reports true on the first tick of second 01 only; any other second reopens the latch.
 */
#include "table/counter_latch.h"

namespace falbrin::table {

bool CounterLatch::Tick(int second) {
    if (second != kCounterChangeSecond) {
        closed_ = false;
        return false;
    }
    if (closed_) {
        return false;
    }
    closed_ = true;
    return true;
}

}  // namespace falbrin::table
