/*
 * Keeps the connection to one game server for the lobby. Open resets state and connects; on
 * connect the framed join record goes out; each read appends to a bounded buffer and emits
 * dealArrived once a record at a record boundary starts with 'b'. A bad port, an overflow, or a
 * drop or error while open sets the failed flag. Leave sends the leave record only when joined and
 * still connected, then resets.
 */
#include "app/tournament_link.h"

#include "net/protocol_relay.h"

namespace falbrin::app {

TournamentLink::TournamentLink(QObject* parent) : QObject(parent) {
    connect(&socket_, &QTcpSocket::connected, this, &TournamentLink::OnConnected);
    connect(&socket_, &QTcpSocket::readyRead, this, &TournamentLink::OnReadyRead);
    connect(&socket_, &QTcpSocket::disconnected, this, &TournamentLink::OnGone);
    connect(&socket_, &QTcpSocket::errorOccurred, this, &TournamentLink::OnGone);
}

void TournamentLink::Open(const std::string& host, int port, int table, int seat) {
    // The flags are reset only after the abort, so a failure noted for the old connection does not
    // carry over.
    socket_.abort();
    received_.clear();
    table_ = table;
    seat_ = seat;
    joined_ = false;
    failed_ = false;
    open_ = true;
    if (port <= 0 || port > 65535) {
        failed_ = true;
        return;
    }
    socket_.connectToHost(QString::fromStdString(host), static_cast<quint16>(port));
}

void TournamentLink::Leave() {
    if (joined_ && socket_.state() == QAbstractSocket::ConnectedState) {
        const std::string record = net::FrameRelayRecord(net::kLeaveSeatMessage, seat_);
        socket_.write(record.data(), static_cast<qint64>(record.size()));
        socket_.flush();
    }
    // open_ is cleared before the abort, so the disconnect that abort may cause is not reported as
    // a failure.
    open_ = false;
    joined_ = false;
    failed_ = false;
    socket_.abort();
    received_.clear();
}

std::string TournamentLink::TakeReceived() {
    std::string taken;
    taken.swap(received_);
    return taken;
}

void TournamentLink::OnConnected() {
    const std::string record = net::FrameRelayRecord(net::JoinTableMessage(seat_), seat_);
    socket_.write(record.data(), static_cast<qint64>(record.size()));
    joined_ = true;
}

void TournamentLink::OnReadyRead() {
    const QByteArray bytes = socket_.readAll();
    // Checked before appending: with 65,530 bytes kept, 10 more bytes exceed the 65,536 limit and
    // the connection fails.
    if (static_cast<qint64>(received_.size()) + bytes.size() > kMaxKept) {
        // Nothing a real game server sends before the deal comes near this.
        received_.clear();
        failed_ = true;
        socket_.abort();
        return;
    }
    received_.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // Before the game only 20-character records (chat lines) can come ahead of the deal.
    for (std::size_t at = 0; at < received_.size(); at += net::kRelayRecordSize) {
        if (received_[at] == 'b') {
            emit dealArrived();
            return;
        }
    }
}

void TournamentLink::OnGone() {
    // Breaks after Leave are ignored.
    if (open_) {
        failed_ = true;
    }
}

}  // namespace falbrin::app
