#include "windows/options/library_download.h"

#include <QDir>
#include <QEventLoop>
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

}  // namespace

QUrl LibraryDownloadUrl(const QString& fileName) {
    return QUrl(Latin(kDownloadServer) + Latin(kDownloadPath) + fileName);
}

QByteArray FetchBlocking(const QUrl& url, int timeoutMs) {
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = manager.get(request);
    QEventLoop wait;
    QObject::connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
    if (!reply->isFinished()) {
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    }
    QByteArray body;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const bool schemeWithoutStatus = !status.isValid();  // file: and data: addresses
    if (reply->error() == QNetworkReply::NoError &&
        (schemeWithoutStatus || status.toInt() == kHttpOk)) {
        body = reply->readAll();
    }
    reply->deleteLater();
    return body;
}

bool DownloadLibrary(const QString& fileName, const QString& programFolder, const QUrl& url) {
    // 1. Fetch the whole file; 2. write it beside the program folder in one step, so that a
    //    failed write leaves an older copy as it was.
    const QByteArray body = FetchBlocking(url);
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

}  // namespace falbrin::records
