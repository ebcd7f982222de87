// The two sockets of a local-network game: `ServerSocket1` listens when this copy hosts (only its
// first connection is ever used; later ones are closed at once) and `ClientSocket1` connects when
// it joins. Whichever role is set, the owner sees one connection: it is ready to write (the
// client's handshake goes out then), it read some bytes, it was closed by the other side, or the
// client could not connect. Every read hands over at most kMaxLanRead bytes, and the socket's own
// buffer is capped at that size, so a peer that sends without end cannot make the program grow;
// the pure stream (wire/protocol_stream.h) decides what the bytes mean.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <string_view>

#include "wire/protocol_roles.h"

namespace falbrin::net {

/// The largest read handed over, and the cap of the socket's read buffer.
inline constexpr qint64 kMaxLanRead = 64 * 1024;

class LanSockets : public QObject {
    Q_OBJECT
  public:
    explicit LanSockets(QObject* parent = nullptr);
    ~LanSockets() override;

    /// The server listens on the port, on `address` (every interface by default; tests use the
    /// loopback). False when the port cannot be opened.
    bool Listen(quint16 port, const QHostAddress& address = QHostAddress::Any);
    /// The client starts connecting; the outcome comes as ReadyToWrite or ConnectFailed.
    void Connect(const QString& address, quint16 port);
    /// Sends bytes in one write to the connection of the current role; nothing when there is
    /// none (sending is fire-and-forget).
    void Send(std::string_view bytes);
    /// Closes every socket: listening stops, the connection closes. No Disconnected follows.
    void Close();

    NetRole role() const { return role_; }
    /// True while the server listens.
    bool listening() const;
    /// True while a connection is open (the server's first client, or the client's socket).
    bool connected() const;
    /// The port the server listens on (0 when not listening).
    quint16 listeningPort() const;

    QTcpServer* ServerSocket1;
    QTcpSocket* ClientSocket1;

  signals:
    /// The server's first client came in.
    void ClientAccepted();
    /// The client is connected and may write its handshake.
    void ReadyToWrite();
    /// One read of the connection (at most kMaxLanRead bytes).
    void BytesRead(const QByteArray& bytes);
    /// The other side closed the connection.
    void Disconnected();
    /// The client's connection attempt or connection failed; the socket is closed.
    void ConnectFailed();

  private:
    void ServerSocket1ClientConnect();
    void ClientSocket1Connect();
    void ClientSocket1Error(QAbstractSocket::SocketError error);
    void ReadAll(QTcpSocket* socket);
    void PeerClosed();
    QTcpSocket* Connection() const;

    NetRole role_ = NetRole::None;
    QPointer<QTcpSocket> accepted_;  // the server's first connection
    bool closing_ = false;
};

}  // namespace falbrin::net
