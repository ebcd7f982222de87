// Where the program keeps its data: the executable's own folder for a build tree or a portable
// copy, the per-user data folder for an installed copy, and seeding that folder from the
// delivered fresh files without ever overwriting the player's own.
#include "common/program_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace falbrin {
namespace {

// The delivered folder as reached from the executable's folder in an installed layout;
// DecideProgramFolders takes it as its second argument.
const QString kInstalledRelative = QStringLiteral("../share/falbrin/Falbrin");

// Cleans the path, turns it to native separators and adds a closing separator, the form in which
// both folders of ProgramFolders are compared.
QString Slashed(const QString& folder) {
    return QDir::toNativeSeparators(QDir::cleanPath(folder)) + QDir::separator();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A missing or unreadable file reads as empty bytes.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// No share/falbrin/Falbrin lies above the given executable folder, so delivered and player are
// both that folder itself and the data folder argument is not taken.
TEST(ProgramFolders, WritableOwnFolderKeepsEverythingBesideTheExecutable) {
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("Falbrin")));
    const QString exe = root.filePath(QStringLiteral("Falbrin"));
    const ProgramFolders folders =
        DecideProgramFolders(exe, kInstalledRelative, root.filePath(QStringLiteral("home")));
    EXPECT_EQ(folders.delivered, Slashed(exe));
    EXPECT_EQ(folders.player, Slashed(exe));
}

TEST(ProgramFolders, InstalledLayoutKeepsThePlayersFilesInTheDataFolder) {
    // Even a folder the user could write (root, a prefix in the home) is no place for them.
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("bin")));
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("share/falbrin/Falbrin")));
    const QString data = root.filePath(QStringLiteral("home/.local/share/Falbrin"));
    // Here share/falbrin/Falbrin exists relative to bin, so delivered points there and player
    // points at the data folder, which need not exist yet.
    const ProgramFolders folders =
        DecideProgramFolders(root.filePath(QStringLiteral("bin")), kInstalledRelative, data);
    EXPECT_EQ(folders.delivered, Slashed(root.filePath(QStringLiteral("share/falbrin/Falbrin"))));
    EXPECT_EQ(folders.player, Slashed(data));
}

// Each test gets a fresh temporary tree whose delivered folder holds three files, each with its
// own content so a copy can be matched to its source; the player folder is left uncreated.
class SeedPlayerFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(delivered_));
        for (const char* name : {"Falbrin.clb", "Falbrin.net", "Falbrin.sta"}) {
            WriteFile(Delivered(name), QByteArray("fresh ") + name);
        }
    }
    QString Delivered(const char* name) const { return delivered_ + '/' + name; }
    QString Player(const char* name) const { return player_ + '/' + name; }

    QTemporaryDir root_;
    // root_ is declared before these members, so it is constructed before they are initialised
    // from it; declaring it after them would build these paths from a directory not yet made.
    QString delivered_ = root_.filePath(QStringLiteral("share/falbrin/Falbrin"));
    QString player_ = root_.filePath(QStringLiteral("home/.local/share/Falbrin"));
};

TEST_F(SeedPlayerFolderTest, FirstStartCopiesTheFreshFilesIntoANewFolder) {
    // The player folder does not exist beforehand, so seeding must create it; Falbrin.ini, which
    // is never delivered, must not appear.
    ASSERT_TRUE(SeedPlayerFolder(delivered_, player_));
    for (const char* name : {"Falbrin.clb", "Falbrin.net", "Falbrin.sta"}) {
        EXPECT_EQ(ReadFile(Player(name)), ReadFile(Delivered(name))) << name;
    }
    EXPECT_FALSE(QFile::exists(Player("Falbrin.ini")));
}

TEST_F(SeedPlayerFolderTest, NeverOverwritesThePlayersFile) {
    ASSERT_TRUE(QDir().mkpath(player_));
    // The player's own file keeps its content, while the files still missing are copied in.
    WriteFile(Player("Falbrin.sta"), "the player's statistics");
    ASSERT_TRUE(SeedPlayerFolder(delivered_, player_));
    EXPECT_EQ(ReadFile(Player("Falbrin.sta")), "the player's statistics");
    EXPECT_EQ(ReadFile(Player("Falbrin.clb")), ReadFile(Delivered("Falbrin.clb")));
}

TEST_F(SeedPlayerFolderTest, CopyOfAReadOnlyDeliveredFileIsThePlayersToRewrite) {
    // The delivered file is made readable by its owner only; its copy must still carry owner write
    // permission.
    ASSERT_TRUE(QFile::setPermissions(Delivered("Falbrin.clb"), QFile::ReadOwner));
    ASSERT_TRUE(SeedPlayerFolder(delivered_, player_));
    EXPECT_TRUE(QFile::permissions(Player("Falbrin.clb")) & QFile::WriteOwner);
}

TEST_F(SeedPlayerFolderTest, MissingDeliveredFileIsLeftToTheStartUpCheck) {
    // An absent delivered file is skipped without failing the seeding, and the other files are
    // still copied.
    ASSERT_TRUE(QFile::remove(Delivered("Falbrin.net")));
    ASSERT_TRUE(SeedPlayerFolder(delivered_, player_));
    EXPECT_FALSE(QFile::exists(Player("Falbrin.net")));
    EXPECT_TRUE(QFile::exists(Player("Falbrin.clb")));
}

}  // namespace
}  // namespace falbrin
