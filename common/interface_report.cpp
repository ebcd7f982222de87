/*
 * Builds one report line from an address: each field but the interface kind ends in a comma, and
 * CR LF closes the line.
 */
#include "common/interface_report.h"

namespace falbrin {

std::string InterfaceReportLine(const InterfaceAddress& a) {
    std::string line;
    line += " IP=" + a.address + ",";
    line += " Mask=" + a.mask + ",";
    line += " Broadcast=" + a.broadcast + ",";
    line += a.up ? " Interface UP," : " Interface DOWN,";
    line += a.broadcasts ? " Broadcasts supported," : " Broadcasts NOT supported,";
    line += a.loopback ? " Loopback interface" : " Network interface";
    line += "\r\n";
    return line;
}

}  // namespace falbrin
