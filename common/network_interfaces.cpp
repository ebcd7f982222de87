/*
 * Walks every system interface, appending one report line per IPv4 address and filling a
 * process-wide fixed array with the first addresses found. ListNetworkInterfaces clears and
 * refills that array, so InterfaceAddresses reflects only the most recent listing and should be
 * read after it.
 */
#include "common/network_interfaces.h"

#include <QNetworkInterface>

namespace falbrin {

namespace {

// What the system gives for an address with no broadcast address (a loopback, a point-to-point
// link).
constexpr char kNoAddress[] = "0.0.0.0";

std::array<QString, kInterfaceAddressSlots>& Addresses() {
    // A function-local static, built on first use and shared by both public functions.
    static std::array<QString, kInterfaceAddressSlots> addresses;
    return addresses;
}

std::string Dotted(const QHostAddress& a) {
    // A null address, such as a missing broadcast address, is written as kNoAddress so every
    // report field gets a dotted value.
    return a.isNull() ? std::string(kNoAddress) : a.toString().toStdString();
}

}  // namespace

bool ListNetworkInterfaces(QString& report) {
    auto& addresses = Addresses();
    addresses.fill(QString());
    std::size_t kept = 0;
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        const auto flags = i.flags();
        for (const QNetworkAddressEntry& entry : i.addressEntries()) {
            if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol) {
                continue;
            }
            InterfaceAddress a;
            a.address = Dotted(entry.ip());
            a.mask = Dotted(entry.netmask());
            a.broadcast = Dotted(entry.broadcast());
            a.up = flags.testFlag(QNetworkInterface::IsUp);
            a.broadcasts = flags.testFlag(QNetworkInterface::CanBroadcast);
            a.loopback = flags.testFlag(QNetworkInterface::IsLoopBack);
            report += QString::fromStdString(InterfaceReportLine(a));
            // Addresses past the array's size still get report lines but are not kept.
            if (kept < addresses.size()) {
                addresses[kept++] = QString::fromStdString(a.address);
            }
        }
    }
    return false;
}

const std::array<QString, kInterfaceAddressSlots>& InterfaceAddresses() {
    return Addresses();
}

}  // namespace falbrin
