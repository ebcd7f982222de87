// The program folder: where the program keeps its data files, and where it finds the files it
// delivers. A copy in a writable folder of its own (the build tree, a portable folder) keeps both
// in the executable's folder, with the resource libraries in its parent, as it always did. An
// installed copy (the executable in <prefix>/bin) finds what it delivers in
// <prefix>/share/falbrin/Falbrin, with the resource libraries in <prefix>/share/falbrin, and
// keeps the player's files in the per-user data folder (~/.local/share/Falbrin), which is seeded
// from the delivered fresh copies when they are absent; so does a copy whose folder is not
// writable. docs/files.md lists where every file lives.
#pragma once

#include <QString>

namespace falbrin {

/// The folder of the player's data files (settings, clubs, statistics, history, recordings),
/// ending with the platform's separator; seeded from the delivered copies on first use.
QString ProgramFolder();

/// The folder of the files delivered with the program (fresh data files, fonts, help book),
/// ending with the platform's separator; the resource libraries lie here or in its parent.
QString DeliveredFolder();

/// The two folders as decided for an executable in executableFolder.
struct ProgramFolders {
    QString delivered;
    QString player;
};

/// Decides the folders: an installed layout (installedRelative, a path relative to the
/// executable's folder, names an existing folder) or an executable folder that is not writable
/// gives playerDataFolder for the player's files; otherwise the executable's folder serves both.
ProgramFolders DecideProgramFolders(const QString& executableFolder,
                                    const QString& installedRelative,
                                    const QString& playerDataFolder);

/// Copies each fresh data file delivered with the program (the clubs and the statistics) from
/// delivered into player where player lacks it; a player's file is never overwritten. False when
/// the player folder cannot be made or a copy fails.
bool SeedPlayerFolder(const QString& delivered, const QString& player);

}  // namespace falbrin
