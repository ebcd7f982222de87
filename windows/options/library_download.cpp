#include "windows/options/library_download.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "common/atomic_file.h"
#include "common/qt_path.h"

namespace falbrin::records {

namespace {

constexpr int kHttpOk = 200;

QString Latin(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

/// Writes a fetched library beside the program folder; false when nothing came or the write
/// failed.
bool StoreLibrary(const QString& fileName, const QString& programFolder, const QByteArray& body) {
    if (body.isEmpty()) {
        return false;
    }
    QDir parent(programFolder);
    if (!parent.cdUp()) {
        return false;
    }
    return WriteFileAtomically(
        ToPath(parent.filePath(fileName)),
        std::string_view(body.constData(), static_cast<std::size_t>(body.size())));
}

}  // namespace

QUrl LibraryDownloadUrl(const QString& fileName) {
    return QUrl(Latin(kDownloadServer) + Latin(kDownloadPath) + fileName);
}

void DownloadLibrary(const QString& fileName, const QString& programFolder, const QUrl& url,
                     QObject* context, std::function<void(bool stored)> done, int timeoutMs) {
    // 1. Fetch the whole file; 2. write it beside the program folder in one step, so that a
    //    failed write leaves an older copy as it was. The answer comes as an event: the window
    //    that asked stays responsive, and an answer after it has gone is dropped with it.
    auto* manager = new QNetworkAccessManager(context);
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = manager->get(request);
    QObject::connect(reply, &QNetworkReply::finished, manager,
                     [manager, reply, fileName, programFolder, done = std::move(done)] {
                         const QVariant status =
                             reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
                         const bool schemeWithoutStatus = !status.isValid();  // file:, data:
                         QByteArray body;
                         if (reply->error() == QNetworkReply::NoError &&
                             (schemeWithoutStatus || status.toInt() == kHttpOk)) {
                             body = reply->readAll();
                         }
                         reply->deleteLater();
                         manager->deleteLater();
                         done(StoreLibrary(fileName, programFolder, body));
                     });
}

}  // namespace falbrin::records
