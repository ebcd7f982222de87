/*
 * Asks for the external address with Qt's network classes on the asking object's thread and hands
 * the trimmed body to done. Two limits can end a request early, a byte cap while downloading and a
 * timer, and both end in the same finished handler.
 */
#include "client/external_address.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include "client/web_call.h"
#include "client/web_client.h"

namespace falbrin::net {

void FetchExternalAddress(QObject* context, const QString& base,
                          std::function<void(const QString& address)> done,
                          std::chrono::milliseconds timeout) {
    const QUrl url(base + QLatin1String(kExternalAddressPath));
    if (!url.isValid() ||
        (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        // Queued with a zero delay, so done never runs inside this call, just as with a real
        // request.
        QTimer::singleShot(0, context, [done = std::move(done)] { done(QString()); });
        return;
    }
    // The manager belongs to the asker: when the asker goes, the request goes with it.
    auto* manager = new QNetworkAccessManager(context);
    QNetworkRequest request(url);
    request.setHeader(
        QNetworkRequest::UserAgentHeader,
        QString::fromLatin1(kWebUserAgent.data(), static_cast<qsizetype>(kWebUserAgent.size())));
    const std::chrono::milliseconds limit = LimitedTimeout(timeout);
    request.setTransferTimeout(static_cast<int>(limit.count()));
    QNetworkReply* reply = manager->get(request);
    // A reply longer than an address is not one: it is dropped as it comes.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [reply](qint64 received, qint64) {
                         if (received > kMaxExternalAddressReply) {
                             reply->abort();
                         }
                     });
    // A second stop besides the transfer time-out; the timer belongs to the reply, so it cannot
    // fire after the reply is destroyed.
    QTimer::singleShot(limit, reply, [reply] { reply->abort(); });
    QObject::connect(reply, &QNetworkReply::finished, context,
                     [reply, manager, done = std::move(done)] {
                         QString address;
                         if (reply->error() == QNetworkReply::NoError) {
                             // Reading one byte past the cap tells a 65-byte body, too long, from
                             // a 64-byte one, which is taken.
                             const QByteArray body = reply->read(kMaxExternalAddressReply + 1);
                             if (body.size() <= kMaxExternalAddressReply) {
                                 address = QString::fromUtf8(body).trimmed();
                             }
                         }
                         // deleteLater keeps the manager alive until this handler has returned.
                         manager->deleteLater();
                         done(address);
                     });
}

}  // namespace falbrin::net
