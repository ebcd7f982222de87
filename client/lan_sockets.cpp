#include "client/lan_sockets.h"

namespace falbrin::net {

LanSockets::LanSockets(QObject* parent)
    : QObject(parent), ServerSocket1(new QTcpServer(this)), ClientSocket1(new QTcpSocket(this)) {
    ClientSocket1->setReadBufferSize(kMaxLanRead);
    connect(ServerSocket1, &QTcpServer::newConnection, this,
            &LanSockets::ServerSocket1ClientConnect);
    connect(ClientSocket1, &QTcpSocket::connected, this, &LanSockets::ClientSocket1Connect);
    connect(ClientSocket1, &QTcpSocket::readyRead, this, [this] { ReadAll(ClientSocket1); });
    connect(ClientSocket1, &QTcpSocket::errorOccurred, this, &LanSockets::ClientSocket1Error);
    connect(ClientSocket1, &QTcpSocket::disconnected, this, &LanSockets::PeerClosed);
}

LanSockets::~LanSockets() {
    Close();
}

bool LanSockets::Listen(quint16 port, const QHostAddress& address) {
    Close();
    role_ = NetRole::Server;
    return ServerSocket1->listen(address, port);
}

void LanSockets::Connect(const QString& address, quint16 port) {
    Close();
    role_ = NetRole::Client;
    ClientSocket1->connectToHost(address, port);
}

void LanSockets::Send(std::string_view bytes) {
    QTcpSocket* socket = Connection();
    if (socket == nullptr || socket->state() != QAbstractSocket::ConnectedState) {
        return;
    }
    socket->write(bytes.data(), static_cast<qint64>(bytes.size()));
    socket->flush();
}

void LanSockets::Close() {
    // Closing makes the sockets report their own disconnect; that is not the peer leaving.
    closing_ = true;
    ServerSocket1->close();
    if (accepted_ != nullptr) {
        accepted_->disconnect(this);
        accepted_->abort();
        accepted_->deleteLater();
        accepted_ = nullptr;
    }
    ClientSocket1->abort();
    closing_ = false;
    role_ = NetRole::None;
}

bool LanSockets::listening() const {
    return ServerSocket1->isListening();
}

bool LanSockets::connected() const {
    const QTcpSocket* socket = Connection();
    return socket != nullptr && socket->state() == QAbstractSocket::ConnectedState;
}

quint16 LanSockets::listeningPort() const {
    return ServerSocket1->isListening() ? ServerSocket1->serverPort() : 0;
}

QTcpSocket* LanSockets::Connection() const {
    switch (role_) {
        case NetRole::Server:
            return accepted_;
        case NetRole::Client:
            return ClientSocket1;
        case NetRole::None:
            break;
    }
    return nullptr;
}

void LanSockets::ServerSocket1ClientConnect() {
    while (QTcpSocket* socket = ServerSocket1->nextPendingConnection()) {
        // Only the first connection is used; any later one is closed at once.
        if (accepted_ != nullptr) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        accepted_ = socket;
        socket->setReadBufferSize(kMaxLanRead);
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { ReadAll(socket); });
        connect(socket, &QTcpSocket::disconnected, this, &LanSockets::PeerClosed);
        emit ClientAccepted();
        // Bytes that came with the connection are read now.
        if (socket->bytesAvailable() > 0) {
            ReadAll(socket);
        }
    }
}

void LanSockets::ClientSocket1Connect() {
    // Each message goes out as soon as it is written, not gathered with the next one: the
    // receiver reads a message by what one read returns.
    ClientSocket1->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    emit ReadyToWrite();
}

void LanSockets::ClientSocket1Error(QAbstractSocket::SocketError error) {
    // The client absorbs every error: the attempt failed (or the link broke), the socket is
    // closed. A closed connection is reported by its disconnect instead.
    if (closing_ || role_ != NetRole::Client) {
        return;
    }
    if (error == QAbstractSocket::RemoteHostClosedError) {
        return;
    }
    const bool wasConnected = ClientSocket1->state() == QAbstractSocket::ConnectedState;
    if (!wasConnected) {
        ClientSocket1->abort();
        emit ConnectFailed();
    }
}

void LanSockets::ReadAll(QTcpSocket* socket) {
    // Each piece is one read for the reader; the loop is bounded by what the buffer holds.
    while (socket->bytesAvailable() > 0 && socket == Connection()) {
        const QByteArray bytes = socket->read(kMaxLanRead);
        if (bytes.isEmpty()) {
            break;
        }
        emit BytesRead(bytes);
    }
}

void LanSockets::PeerClosed() {
    if (closing_) {
        return;
    }
    if (sender() != Connection()) {
        return;
    }
    emit Disconnected();
}

}  // namespace falbrin::net
