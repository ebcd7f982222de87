#include "service/caller_address.h"

#include <gtest/gtest.h>

namespace falbrin::service {
namespace {

TEST(CallerAddress, OnlyTheTrustedProxyNamesTheCaller) {
    struct Case {
        const char *peer, *forwardedFor, *trustedProxy, *caller;
    };
    const Case cases[] = {
        {"10.0.0.5", "", "", "10.0.0.5"},
        {"10.0.0.5", "1.2.3.4", "", "10.0.0.5"},          // no proxy trusted
        {"10.0.0.5", "1.2.3.4", "10.0.0.1", "10.0.0.5"},  // not from the proxy
        {"10.0.0.1", "1.2.3.4", "10.0.0.1", "1.2.3.4"},   // from the proxy
        {"10.0.0.1", "6.6.6.6, 1.2.3.4", "10.0.0.1",
         "1.2.3.4"},  // the client's own entry is ignored
        {"10.0.0.1", "6.6.6.6,1.2.3.4 ", "10.0.0.1", "1.2.3.4"},
        {"10.0.0.1", "", "10.0.0.1", "10.0.0.1"},  // the proxy itself
        {"10.0.0.1", "1.2.3.4, ", "10.0.0.1", "10.0.0.1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CallerAddress(c.peer, c.forwardedFor, c.trustedProxy), c.caller)
            << c.peer << " / " << c.forwardedFor << " / " << c.trustedProxy;
    }
}

}  // namespace
}  // namespace falbrin::service
