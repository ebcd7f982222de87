// Download of a resource library from the maker's web server into the parent of the program
// folder, where the program looks for the libraries after its own folder. The download runs while
// the window goes on, and its end comes as an event; a file is stored only when the server
// answered with the whole of it.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <string_view>

namespace falbrin::records {

/// The maker's download server.
inline constexpr std::string_view kDownloadServer = "http://games.falbrin.example";
/// The folder of the libraries on the server.
inline constexpr std::string_view kDownloadPath = "/downloads/cards/";
/// How long a download may take before it counts as failed.
inline constexpr int kDownloadTimeoutMs = 120000;

/// The address of a library file on the download server.
QUrl LibraryDownloadUrl(const QString& fileName);

/// Downloads fileName into the parent of programFolder, replacing an older copy only when the
/// new one arrived whole (a failed request, an answer other than success, an empty body or a
/// failed write store nothing). `done` gets whether it was stored, on the thread of `context`
/// while it lives.
void DownloadLibrary(const QString& fileName, const QString& programFolder, const QUrl& url,
                     QObject* context, std::function<void(bool stored)> done,
                     int timeoutMs = kDownloadTimeoutMs);

}  // namespace falbrin::records
