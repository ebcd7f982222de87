#include "common/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <mutex>

// Where the installed copy's delivered folder lies, relative to the installed executable's
// folder; the install rules (cmake/FalbrinInstall.cmake) pass their own layout.
#ifndef FALBRIN_INSTALLED_DATA_FOLDER
#define FALBRIN_INSTALLED_DATA_FOLDER "../share/falbrin/Falbrin"
#endif

namespace falbrin {

namespace {

// The fresh files tools/fresh_files makes and the build delivers; the settings file and the
// history folder are made by the program when absent.
constexpr const char* kFreshDataFiles[] = {"Falbrin.clb", "Falbrin.net", "Falbrin.sta"};

QString WithSeparator(const QString& folder) {
    QString native = QDir::toNativeSeparators(QDir::cleanPath(folder));
    if (!native.endsWith(QDir::separator())) {
        native += QDir::separator();
    }
    return native;
}

ProgramFolders ApplicationFolders() {
    return DecideProgramFolders(QCoreApplication::applicationDirPath(),
                                QStringLiteral(FALBRIN_INSTALLED_DATA_FOLDER),
                                QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

}  // namespace

ProgramFolders DecideProgramFolders(const QString& executableFolder,
                                    const QString& installedRelative,
                                    const QString& playerDataFolder) {
    const QDir executable(executableFolder);
    const QString installed = QDir::cleanPath(executable.filePath(installedRelative));
    if (QFileInfo(installed).isDir()) {
        // An installed copy never writes beside what it delivers, even when it could (root).
        return {WithSeparator(installed), WithSeparator(playerDataFolder)};
    }
    const QString own = WithSeparator(executable.absolutePath());
    if (QFileInfo(executableFolder).isWritable() || playerDataFolder.isEmpty()) {
        return {own, own};
    }
    return {own, WithSeparator(playerDataFolder)};
}

bool SeedPlayerFolder(const QString& delivered, const QString& player) {
    if (!QDir().mkpath(player)) {
        return false;
    }
    bool ok = true;
    for (const char* name : kFreshDataFiles) {
        const QString target = QDir(player).filePath(QLatin1String(name));
        const QString source = QDir(delivered).filePath(QLatin1String(name));
        if (QFileInfo::exists(target) || !QFileInfo(source).isFile()) {
            continue;
        }
        // The delivered copy may be read-only; the player's copy is the player's to rewrite.
        ok = QFile::copy(source, target) &&
             QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                               QFile::ReadOther) &&
             ok;
    }
    return ok;
}

QString ProgramFolder() {
    const ProgramFolders folders = ApplicationFolders();
    if (folders.player != folders.delivered) {
        // Seeded once per folder and run; a failed copy shows up as the missing file the
        // start-up check reports.
        static std::mutex mutex;
        static QString seeded;
        const std::lock_guard lock(mutex);
        if (seeded != folders.player) {
            SeedPlayerFolder(folders.delivered, folders.player);
            seeded = folders.player;
        }
    }
    return folders.player;
}

QString DeliveredFolder() {
    return ApplicationFolders().delivered;
}

}  // namespace falbrin
