// falbrin-cli's headless local-network peer run by a window test: `falbrin-cli lan host|join`
// started as a child process on the loopback, its output lines collected while the test's event
// loop runs, the totals it prints ("deal N: own=X other=Y", "game N: ...") read back, and the
// process killed at once when the test wants the peer gone (as a crash or a pulled cable would).
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTcpSocket>
#include <QTest>
#include <vector>

namespace falbrin::test {

/// Points of one deal or one game as a side prints them: its own and the other side's.
struct PeerTotals {
    int own = 0;
    int other = 0;
    bool operator==(const PeerTotals&) const = default;
};

class CliPeer {
  public:
    /// Starts `falbrin-cli ARGS`.
    explicit CliPeer(const QStringList& args) {
        process_.setProgram(QStringLiteral(FALBRIN_CLI_BINARY));
        process_.setArguments(args);
        QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] { TakeOutput(); });
        process_.start();
        process_.waitForStarted();
    }
    ~CliPeer() { Kill(); }
    CliPeer(const CliPeer&) = delete;
    CliPeer& operator=(const CliPeer&) = delete;

    /// `lan host` on the loopback at `port`, short games by the seed's shuffles.
    static QStringList Host(quint16 port, int seed) {
        return {QStringLiteral("lan"),       QStringLiteral("host"),   QStringLiteral("--address"),
                QStringLiteral("127.0.0.1"), QStringLiteral("--port"), QString::number(port),
                QStringLiteral("--name"),    QStringLiteral("Host"),   QStringLiteral("--seed"),
                QString::number(seed),       QStringLiteral("--short")};
    }
    /// `lan join` to the loopback at `port`.
    static QStringList Join(quint16 port, int seed) {
        return {QStringLiteral("lan"),    QStringLiteral("join"),   QStringLiteral("--port"),
                QString::number(port),    QStringLiteral("--name"), QStringLiteral("Guest"),
                QStringLiteral("--seed"), QString::number(seed)};
    }

    /// True once a host started this way accepts connections (a connection that leaves before
    /// its handshake leaves the host waiting for the next one).
    static bool WaitListening(quint16 port, int ms) {
        return QTest::qWaitFor(
            [port] {
                QTcpSocket probe;
                probe.connectToHost(QHostAddress::LocalHost, port);
                const bool up = probe.waitForConnected(100);
                probe.abort();
                return up;
            },
            ms);
    }

    /// Kills the process at once (no goodbye on the connection) and waits for its end.
    void Kill() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
    /// Waits for the process to end by itself.
    bool WaitFinished(int ms) {
        return QTest::qWaitFor([this] { return process_.state() == QProcess::NotRunning; }, ms);
    }
    int ExitCode() const { return process_.exitCode(); }
    QString Errors() { return QString::fromUtf8(process_.readAllStandardError()); }
    const QStringList& Lines() {
        TakeOutput();
        return lines_;
    }
    /// The "deal N:" lines, in order.
    std::vector<PeerTotals> Deals() { return Totals(QStringLiteral("deal")); }
    /// The "game N:" lines, in order.
    std::vector<PeerTotals> Games() { return Totals(QStringLiteral("game")); }

  private:
    void TakeOutput() {
        partial_ += QString::fromUtf8(process_.readAllStandardOutput());
        qsizetype end = 0;
        while ((end = partial_.indexOf(QLatin1Char('\n'))) >= 0) {
            lines_ << partial_.left(end);
            partial_.remove(0, end + 1);
        }
    }
    std::vector<PeerTotals> Totals(const QString& word) {
        const QRegularExpression line(
            QStringLiteral("^%1 \\d+: own=(-?\\d+) other=(-?\\d+)$").arg(word));
        std::vector<PeerTotals> totals;
        for (const QString& text : Lines()) {
            const QRegularExpressionMatch m = line.match(text);
            if (m.hasMatch()) {
                totals.push_back({m.captured(1).toInt(), m.captured(2).toInt()});
            }
        }
        return totals;
    }

    QProcess process_;
    QString partial_;
    QStringList lines_;
};

}  // namespace falbrin::test
