// Download of a resource library from the maker's web server into the parent of the program
// folder, where the program looks for the libraries after its own folder. The download holds the
// caller until it ends (user input is not handled meanwhile), as every web request of the
// program does; a file is stored only when the server answered with the whole of it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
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

/// Fetches url and returns its body; empty when the request failed, the server answered with
/// anything but success, or the body is empty.
QByteArray FetchBlocking(const QUrl& url, int timeoutMs = kDownloadTimeoutMs);

/// Downloads fileName into the parent of programFolder, replacing an older copy only when the
/// new one arrived whole. True on success.
bool DownloadLibrary(const QString& fileName, const QString& programFolder, const QUrl& url);

}  // namespace falbrin::records
