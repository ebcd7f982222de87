// The connection to a tournament table's game server (`CS`): opened by the lobby when the user
// takes a seat, it sends the join record ("connect" and the seat digit, as a 20-character record)
// once the connection is made, keeps what the game server sends (bounded: a game server that
// floods is dropped as a failed connection) and tells when the first deal record has come, which
// starts the game. Leaving sends "disA" and closes. A connection that cannot be made, breaks or
// floods is "failed", which the lobby's one-second check reads.
#pragma once

#include <QObject>
#include <QTcpSocket>
#include <string>

#include "net/tournament_window.h"

namespace falbrin::app {

class TournamentLink : public QObject, public net::TournamentLink {
    Q_OBJECT
  public:
    /// The most bytes kept before the game takes them over.
    static constexpr qint64 kMaxKept = 64 * 1024;

    explicit TournamentLink(QObject* parent = nullptr);

    void Open(const std::string& host, int port, int table, int seat) override;
    void Leave() override;
    bool Failed() const override { return failed_; }

    int Table() const { return table_; }
    int Seat() const { return seat_; }
    /// True once the join record went out.
    bool Joined() const { return joined_; }
    /// The socket, for the game to take over once the deal has come.
    QTcpSocket& Socket() { return socket_; }
    /// What arrived and was not taken yet; emptied by the call.
    std::string TakeReceived();

  signals:
    /// The game server's first deal record is among the bytes kept.
    void dealArrived();

  private:
    void OnConnected();
    void OnReadyRead();
    void OnGone();

    QTcpSocket socket_;
    std::string received_;
    int table_ = 0;
    int seat_ = 0;
    bool joined_ = false;
    bool failed_ = false;
    bool open_ = false;
};

}  // namespace falbrin::app
