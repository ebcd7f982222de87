/*
 * Checks the text that ListNetworkInterfaces appends to a string against the system's own IPv4
 * address list, and the addresses it keeps for InterfaceAddresses. The report is compared line by
 * line with QNetworkInterface, and the loopback line is checked field by field. A second call then
 * shows that the text and the kept addresses come out the same each time.
 */
#include "common/network_interfaces.h"

#include <gtest/gtest.h>
#include <QNetworkInterface>

#include <algorithm>

namespace falbrin {
namespace {

TEST(ListNetworkInterfaces, OneLinePerAddressAndTheFirstSixKept) {
    QString report = QStringLiteral("before\r\n");
    EXPECT_FALSE(ListNetworkInterfaces(report));
    ASSERT_TRUE(report.startsWith(QLatin1String("before\r\n")));
    // mid(8) drops the eight characters of the leading "before\r\n", so only the appended lines
    // remain.
    const QStringList lines = report.mid(8).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);

    int ipv4 = 0;
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
        ipv4 += a.protocol() == QAbstractSocket::IPv4Protocol ? 1 : 0;
    }
    ASSERT_EQ(lines.size(), ipv4);
    // A report with at least one line ends in CRLF; with no IPv4 address nothing is appended at
    // all.
    EXPECT_TRUE(report.endsWith(QLatin1String("\r\n")) || ipv4 == 0);
    // The loopback address (its broadcast address is the system's to give).
    const auto loopback = std::find_if(lines.begin(), lines.end(), [](const QString& line) {
        return line.startsWith(QLatin1String(" IP=127.0.0.1, Mask=255.0.0.0, Broadcast="));
    });
    ASSERT_NE(loopback, lines.end()) << report.toStdString();
    EXPECT_TRUE(loopback->endsWith(
        QLatin1String(", Interface UP, Broadcasts NOT supported, Loopback interface")))
        << loopback->toStdString();

    const auto& kept = InterfaceAddresses();
    for (int i = 0; i < kInterfaceAddressSlots; ++i) {
        // Each line begins " IP=", so the text before the first comma, less its first four
        // characters, is the address; slots beyond the listed lines must hold an empty string.
        const QString expected =
            i < lines.size() ? lines[i].section(QLatin1Char(','), 0, 0).mid(4) : QString();
        EXPECT_EQ(kept[i], expected) << i;
    }
    // A second listing starts the kept addresses afresh.
    QString again;
    ListNetworkInterfaces(again);
    // again starts empty, so its whole content must equal exactly what the first call appended to
    // report.
    EXPECT_EQ(again, report.mid(8));
    EXPECT_EQ(InterfaceAddresses(), kept);
}

}  // namespace
}  // namespace falbrin
