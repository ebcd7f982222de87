#include "client/external_address.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include "client/web_client.h"

namespace falbrin::net {

QString FetchExternalAddress(const QString& base, std::chrono::milliseconds timeout) {
    const QUrl url(base + QLatin1String(kExternalAddressPath));
    if (!url.isValid() ||
        (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        return {};
    }
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setHeader(
        QNetworkRequest::UserAgentHeader,
        QString::fromLatin1(kWebUserAgent.data(), static_cast<qsizetype>(kWebUserAgent.size())));
    request.setTransferTimeout(static_cast<int>(timeout.count()));
    QNetworkReply* reply = manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply longer than an address is not one: it is dropped as it comes.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [reply](qint64 received, qint64) {
                         if (received > kMaxExternalAddressReply) {
                             reply->abort();
                         }
                     });
    QTimer::singleShot(timeout, &loop, [reply] { reply->abort(); });
    if (!reply->isFinished()) {
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    QString address;
    if (reply->error() == QNetworkReply::NoError) {
        const QByteArray body = reply->read(kMaxExternalAddressReply + 1);
        if (body.size() <= kMaxExternalAddressReply) {
            address = QString::fromUtf8(body).trimmed();
        }
    }
    reply->deleteLater();
    return address;
}

}  // namespace falbrin::net
