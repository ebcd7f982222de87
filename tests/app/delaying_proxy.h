// A proxy on 127.0.0.1 in front of a real service that holds back the requests of chosen kinds
// before it passes them on, as a slow service does, and keeps count of the requests of each kind
// that are out at once. A request's kind is the first of the given markers its text contains;
// it counts as out from its last byte until the first byte of the service's answer.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace falbrin::test {

class DelayingProxy {
  public:
    /// `delays`: for a request marker (a field name of the form), how long it is held back.
    DelayingProxy(int servicePort, std::map<std::string, int> delaysMs,
                  std::vector<std::string> markers)
        : servicePort_(servicePort), delaysMs_(std::move(delaysMs)), markers_(std::move(markers)) {
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* in = server_.nextPendingConnection()) {
                Accept(in);
            }
        });
        server_.listen(QHostAddress::LocalHost, 0);
    }

    int Port() const { return server_.serverPort(); }
    /// How many requests of the kind came.
    int Seen(const std::string& marker) const { return Value(seen_, marker); }
    /// The most requests of the kind that were out at one time.
    int MostAtOnce(const std::string& marker) const { return Value(most_, marker); }
    /// The requests' texts in the order they came.
    const std::vector<QByteArray>& Requests() const { return requests_; }

  private:
    static int Value(const std::map<std::string, int>& counts, const std::string& marker) {
        const auto it = counts.find(marker);
        return it == counts.end() ? 0 : it->second;
    }

    std::string KindOf(const QByteArray& request) const {
        for (const std::string& marker : markers_) {
            if (request.contains(QByteArray::fromStdString(marker))) {
                return marker;
            }
        }
        return {};
    }

    /// Whether `buffer` holds a whole request: its head and as many bytes as the head says.
    static bool Complete(const QByteArray& buffer) {
        const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
        if (headEnd < 0) {
            return false;
        }
        const QByteArray head = buffer.left(headEnd).toLower();
        const qsizetype at = head.indexOf("content-length:");
        if (at < 0) {
            return true;
        }
        const qsizetype lineEnd = head.indexOf("\r\n", at);
        const qsizetype length =
            head.mid(at + 15, lineEnd < 0 ? -1 : lineEnd - at - 15).trimmed().toLongLong();
        return buffer.size() >= headEnd + 4 + length;
    }

    void Accept(QTcpSocket* in) {
        auto* buffer = new QByteArray;
        QObject::connect(in, &QObject::destroyed, [buffer] { delete buffer; });
        QObject::connect(in, &QTcpSocket::disconnected, in, &QObject::deleteLater);
        QObject::connect(in, &QTcpSocket::readyRead, [this, in, buffer] {
            if (in->property("passed").toBool()) {
                return;  // what follows the request goes straight to the service
            }
            buffer->append(in->readAll());
            if (!Complete(*buffer)) {
                return;
            }
            in->setProperty("passed", true);
            const std::string kind = KindOf(*buffer);
            requests_.push_back(*buffer);
            ++seen_[kind];
            most_[kind] = std::max(most_[kind], ++out_[kind]);
            const int delay = Value(delaysMs_, kind);
            QPointer<QTcpSocket> client(in);
            QTimer::singleShot(
                delay, [this, client, request = *buffer, kind] { PassOn(client, request, kind); });
        });
    }

    void PassOn(const QPointer<QTcpSocket>& client, const QByteArray& request,
                const std::string& kind) {
        if (!client) {
            --out_[kind];
            return;
        }
        auto* out = new QTcpSocket(client);
        auto answered = std::make_shared<bool>(false);
        QObject::connect(out, &QTcpSocket::connected, [out, request] { out->write(request); });
        QObject::connect(out, &QTcpSocket::readyRead, [this, out, client, answered, kind] {
            if (!*answered) {
                *answered = true;
                --out_[kind];
            }
            if (client) {
                client->write(out->readAll());
            }
        });
        QObject::connect(out, &QTcpSocket::disconnected, [this, client, answered, kind] {
            if (!*answered) {
                *answered = true;
                --out_[kind];
            }
            if (client) {
                client->disconnectFromHost();
            }
        });
        QObject::connect(client.data(), &QTcpSocket::readyRead, out,
                         [out, client] { out->write(client->readAll()); });
        out->connectToHost(QHostAddress::LocalHost, static_cast<quint16>(servicePort_));
    }

    QTcpServer server_;
    int servicePort_;
    std::map<std::string, int> delaysMs_;
    std::vector<std::string> markers_;
    std::map<std::string, int> seen_, most_, out_;
    std::vector<QByteArray> requests_;
};

}  // namespace falbrin::test
