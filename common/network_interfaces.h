// The machine's network interfaces, listed for the local-network connection windows: a report
// line per IPv4 address, and the first six addresses kept for the windows to offer.
#pragma once

#include <QString>
#include <array>

#include "common/interface_report.h"

namespace falbrin {

/// Appends a report line for every IPv4 address of every interface, in the order the system
/// gives them, and keeps the first six addresses (the list is cleared first). Returns true only
/// on failure, which the interface list here cannot have, so it returns false.
bool ListNetworkInterfaces(QString& report);

/// The addresses kept by the last ListNetworkInterfaces; unused slots are empty.
const std::array<QString, kInterfaceAddressSlots>& InterfaceAddresses();

}  // namespace falbrin
