// The report of the machine's network interfaces that the connection windows show: one line per
// IPv4 address with its mask, broadcast address and the interface's flags.
#pragma once

#include <string>

namespace falbrin {

/// Number of interface addresses kept for the connection windows.
inline constexpr int kInterfaceAddressSlots = 6;

/// One IPv4 address of an interface, dotted, with the interface's flags.
struct InterfaceAddress {
    std::string address;
    std::string mask;
    std::string broadcast;
    bool up = false;
    bool broadcasts = false;
    bool loopback = false;
};

/// The report line of one address, ending in a carriage return and line feed:
/// " IP=a, Mask=m, Broadcast=b, Interface UP, Broadcasts supported, Network interface".
std::string InterfaceReportLine(const InterfaceAddress& a);

}  // namespace falbrin
