/*
 * Checks that InterfaceReportLine writes one address as a single line ending in CR LF, with its
 * three flags read as up or down, broadcasts supported or not, and loopback or network.
 */
#include "common/interface_report.h"

#include <gtest/gtest.h>

namespace falbrin {
namespace {

TEST(InterfaceReport, LineForEachCombinationOfFlags) {
    struct Case {
        InterfaceAddress address;
        std::string_view line;
    };
    // The three cases between them give each flag both of its values.
    const Case cases[] = {
        {{"192.168.1.20", "255.255.255.0", "192.168.1.255", true, true, false},
         " IP=192.168.1.20, Mask=255.255.255.0, Broadcast=192.168.1.255, Interface UP,"
         " Broadcasts supported, Network interface\r\n"},
        {{"127.0.0.1", "255.0.0.0", "0.0.0.0", true, false, true},
         " IP=127.0.0.1, Mask=255.0.0.0, Broadcast=0.0.0.0, Interface UP,"
         " Broadcasts NOT supported, Loopback interface\r\n"},
        {{"10.0.0.2", "255.0.0.0", "10.255.255.255", false, true, false},
         " IP=10.0.0.2, Mask=255.0.0.0, Broadcast=10.255.255.255, Interface DOWN,"
         " Broadcasts supported, Network interface\r\n"},
    };
    for (const Case& c : cases) {
        // The whole line is compared, leading space and line end included.
        EXPECT_EQ(InterfaceReportLine(c.address), c.line);
    }
}

}  // namespace
}  // namespace falbrin
