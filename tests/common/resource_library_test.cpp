/*
 * Checks how pictures are read from resource libraries and from the built-in resources. Tree
 * builds a throwaway program folder and its parent in which a library file is placed. The fixture
 * packs two libraries once per suite, one red and one blue, so the colour of a loaded picture
 * shows which file it came from. The tests cover the search order of program folder, parent folder
 * and delivered folder, failed loads that leave their target unchanged, JPEG and GIF reading, the
 * release of a library after each load, and the built-in resources.
 */
#include "common/resource_library.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QMovie>
#include <QTemporaryDir>

#include "common/picture_loading.h"
#include "tests/common/library_builder.h"

namespace falbrin {
namespace {

// A three-by-two GIF of two frames, red then blue.
const unsigned char kTwoFrameGif[] = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x03, 0x00, 0x02, 0x00, 0xF1, 0x00, 0x00, 0xFF, 0x00, 0x00,
    0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0x21, 0xFF, 0x0B, 0x4E, 0x45, 0x54, 0x53,
    0x43, 0x41, 0x50, 0x45, 0x32, 0x2E, 0x30, 0x03, 0x01, 0x00, 0x00, 0x00, 0x21, 0xF9, 0x04, 0x00,
    0x0A, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x03, 0x00, 0x02, 0x00, 0x00, 0x02, 0x04,
    0x04, 0x08, 0x10, 0x28, 0x00, 0x21, 0xF9, 0x04, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00,
    0x00, 0x00, 0x03, 0x00, 0x02, 0x00, 0x00, 0x02, 0x04, 0x4C, 0x98, 0x30, 0x29, 0x00, 0x3B};

// A one-colour RGB32 picture; its size and first pixel show afterwards whether a load replaced it.
QImage Filled(int w, int h, Qt::GlobalColor colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Encodes the picture in the named format into memory, ready to become a library entry.
QByteArray Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The file name under which every placed library is searched for.
constexpr char kLibrary[] = "ZibTest01.dll";

// A folder tree to place libraries in: <root>/Program/ is the program folder, <root>/ its parent.
struct Tree {
    Tree() {
        EXPECT_TRUE(root.isValid());
        EXPECT_TRUE(QDir(root.path()).mkdir(QStringLiteral("Program")));
        // The program path ends in a separator so that a file name can be appended directly.
        program = root.filePath(QStringLiteral("Program")) + QDir::separator();
    }
    // Places library file `from` (or junk, for an empty name) as kLibrary.
    void place(const QString& from, bool inProgramFolder) const {
        // Either the program folder or the temporary root, which is the program folder's parent.
        const QString target = (inProgramFolder ? program : root.path() + QLatin1Char('/')) +
                               QString::fromLatin1(kLibrary);
        if (from.isEmpty()) {
            QFile junk(target);
            ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
            // Bytes that form no resource library, so a file of the right name but wrong content
            // must be passed over.
            junk.write("MZ this is no resource library");
            return;
        }
        ASSERT_TRUE(QFile::copy(from, target));
    }
    QTemporaryDir root;
    QString program;
};

// Two resource libraries that differ in their pictures.
class ResourceLibraryTest : public ::testing::Test {
  protected:
    // Built once for the whole suite and held through a pointer freed in TearDownTestSuite, so
    // both files last until the last test. Red holds a PNG, an entry that is no picture, a JPEG, a
    // two-frame GIF and a broken GIF; blue holds only its own PNG under the same name.
    static void SetUpTestSuite() {
        libraries_ = new QTemporaryDir;
        const QList<std::pair<QString, QByteArray>> red = {
            {"10/GPicture", Encoded(Filled(3, 2, Qt::red), "PNG")},
            {"10/GBroken", "not a picture"},
            {"JPEG/GBack", Encoded(Filled(16, 8, Qt::white), "JPEG")},
            {"GIF/GifAnim",
             QByteArray(reinterpret_cast<const char*>(kTwoFrameGif), sizeof kTwoFrameGif)},
            {"GIF/GifBroken", "GIF89a but not really"},
        };
        PackLibrary(libraries_->filePath("red"), red);
        PackLibrary(libraries_->filePath("blue"),
                    {{"10/GPicture", Encoded(Filled(3, 2, Qt::blue), "PNG")}});
    }
    static void TearDownTestSuite() { delete libraries_; }

    static QString Library(const char* colour) { return libraries_->filePath(colour); }

    static QTemporaryDir* libraries_;
};

QTemporaryDir* ResourceLibraryTest::libraries_ = nullptr;

TEST_F(ResourceLibraryTest, ProgramFolderThenParentFolder) {
    // kJunk places the unreadable file written by Tree::place.
    enum Placed { kNone, kRed, kBlue, kJunk };
    struct Case {
        std::string_view name;
        Placed inProgram;
        Placed inParent;
        bool loaded;
        Qt::GlobalColor colour;  // of the picture afterwards
    };
    // A green 5x5 picture that survives means no library gave a picture; a loaded one is the
    // library's 3x2 picture in its colour.
    const Case cases[] = {
        {"program folder", kRed, kNone, true, Qt::red},
        {"parent folder only", kNone, kRed, true, Qt::red},
        {"neither", kNone, kNone, false, Qt::green},
        {"program folder first", kBlue, kRed, true, Qt::blue},
        {"unreadable file in the program folder", kJunk, kRed, true, Qt::red},
        {"unreadable file alone", kJunk, kNone, false, Qt::green},
    };
    for (const Case& c : cases) {
        // A fresh Tree for each case, so no file from an earlier case can be found.
        const Tree tree;
        // Places the program folder's file first, then the parent's; kNone places nothing there.
        for (const auto& [placed, inProgram] :
             {std::pair{c.inProgram, true}, {c.inParent, false}}) {
            if (placed != kNone) {
                tree.place(placed == kJunk ? QString() : Library(placed == kRed ? "red" : "blue"),
                           inProgram);
            }
        }
        QImage picture = Filled(5, 5, Qt::green);
        EXPECT_EQ(LoadPngResource("GPicture", kLibrary, picture, tree.program), c.loaded) << c.name;
        EXPECT_EQ(picture.pixel(0, 0), QColor(c.colour).rgb()) << c.name;
        EXPECT_EQ(picture.size(), c.loaded ? QSize(3, 2) : QSize(5, 5)) << c.name;
    }
}

// An installed copy's program folder holds the player's files only; its libraries lie beside the
// delivered files, which for this test program is its own folder.
TEST_F(ResourceLibraryTest, DeliveredFolderAfterTheProgramFolder) {
    // DeliveredFolder ends with a separator, since the file name is appended to it directly.
    const QString delivered = DeliveredFolder() + QString::fromLatin1(kLibrary);
    // Refusing to start on an existing file means the guard below removes only the copy this test
    // made.
    ASSERT_FALSE(QFile::exists(delivered));
    ASSERT_TRUE(QFile::copy(Library("red"), delivered));
    // Removes the copied library when the test ends, including when an ASSERT returns early.
    struct Remove {
        QString path;
        ~Remove() { QFile::remove(path); }
    } remove{delivered};

    const Tree tree;
    // Nothing lies in the program folder or its parent yet, so Open reaches the delivered folder.
    const auto found = ResourceLibrary::Open(QString::fromLatin1(kLibrary), tree.program);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(QDir::toNativeSeparators(found->path()), delivered);

    // Blue in the parent folder must now win over red in the delivered folder.
    tree.place(Library("blue"), false);
    QImage picture = Filled(5, 5, Qt::green);
    EXPECT_TRUE(LoadPngResource("GPicture", kLibrary, picture, tree.program));
    EXPECT_EQ(picture.pixel(0, 0), QColor(Qt::blue).rgb()) << "the parent folder comes first";
}

TEST_F(ResourceLibraryTest, MissingOrBrokenResourcesLeaveThePictureUnchanged) {
    const Tree tree;
    tree.place(Library("red"), true);
    const QImage before = Filled(5, 5, Qt::green);
    // An absent entry, an entry that is not a picture, and a JPEG entry asked for as a PNG.
    for (const char* name : {"GNoSuchPicture", "GBroken", "GBack"}) {
        QImage picture = before;
        EXPECT_FALSE(LoadPngResource(name, kLibrary, picture, tree.program)) << name;
        EXPECT_EQ(picture, before) << name;
    }
    QImage picture = before;
    // The PNG entry is not found when it is asked for as a JPEG.
    EXPECT_FALSE(LoadJpegResource("GPicture", kLibrary, picture, tree.program));
    EXPECT_EQ(picture, before);
}

TEST_F(ResourceLibraryTest, JpegAndGifPictures) {
    const Tree tree;
    tree.place(Library("red"), false);
    QImage background;
    ASSERT_TRUE(LoadJpegResource("GBack", kLibrary, background, tree.program));
    EXPECT_EQ(background.size(), QSize(16, 8));
    // JPEG is lossy, so the white centre is checked as nearly white rather than exactly white.
    EXPECT_GT(qGray(background.pixel(8, 4)), 240);

    QMovie animator;
    ASSERT_TRUE(LoadGifResource("GifAnim", kLibrary, animator, tree.program));
    EXPECT_EQ(animator.frameCount(), 2);
    // The first frame is red and the next one blue, as the GIF was built.
    EXPECT_EQ(animator.currentImage().pixelColor(1, 1), QColor(Qt::red));
    ASSERT_TRUE(animator.jumpToNextFrame());
    EXPECT_EQ(animator.currentImage().pixelColor(1, 1), QColor(Qt::blue));

    // A failed load keeps the animation that was there; a second load replaces it.
    EXPECT_FALSE(LoadGifResource("GifBroken", kLibrary, animator, tree.program));
    // Neither a broken GIF nor a missing library touches the loaded animation: it keeps two frames
    // and a red first frame.
    EXPECT_FALSE(LoadGifResource("GifAnim", "ZibNoSuchLibrary.dll", animator, tree.program));
    EXPECT_EQ(animator.frameCount(), 2);
    ASSERT_TRUE(animator.jumpToFrame(0));
    EXPECT_EQ(animator.currentImage().pixelColor(1, 1), QColor(Qt::red));
    ASSERT_TRUE(LoadGifResource("GifAnim", kLibrary, animator, tree.program));
    EXPECT_EQ(animator.frameCount(), 2);
}

// Two loads in a row must both succeed, so the first must not leave the library held.
TEST_F(ResourceLibraryTest, LibraryIsClosedAfterEachLoad) {
    const Tree tree;
    tree.place(Library("red"), true);
    QImage picture;
    ASSERT_TRUE(LoadPngResource("GPicture", kLibrary, picture, tree.program));
    ASSERT_TRUE(LoadPngResource("GPicture", kLibrary, picture, tree.program));
    // Nothing but the built-in container stays in the resource tree.
    for (const QString& entry : QDir(QStringLiteral(":/")).entryList()) {
        // After the loads, no entry at the root of Qt's resource tree may start with "library".
        EXPECT_FALSE(entry.startsWith(QLatin1String("library"))) << entry.toStdString();
    }
    // An opened library reads until it is closed.
    auto library = ResourceLibrary::Open(kLibrary, tree.program);
    ASSERT_TRUE(library);
    EXPECT_EQ(library->path(), QDir::cleanPath(tree.program + kLibrary));
    // The entry packed under 10/ is read with kTypeRawData but not with kTypeJpeg.
    EXPECT_TRUE(library->read("GPicture", kTypeRawData));
    EXPECT_FALSE(library->read("GPicture", kTypeJpeg));
}

TEST(BuiltinResources, ReadByNameAndType) {
    // A second registration still returns true.
    ASSERT_TRUE(RegisterBuiltinResources());
    ASSERT_TRUE(RegisterBuiltinResources());  // a second call is harmless
    QImage blank;
    // An empty library name reads from the built-in resources.
    ASSERT_TRUE(LoadPngResource("GFree", "", blank));
    EXPECT_EQ(blank.size(), QSize(1, 1));
    QImage same;
    EXPECT_TRUE(LoadPngResource("gfree", "", same)) << "resource names ignore case";
    EXPECT_EQ(same, blank);
    EXPECT_FALSE(ReadBuiltinResource("GFree", kTypeJpeg));
    QImage unchanged = Filled(2, 2, Qt::green);
    // A missing built-in picture leaves the target as it was.
    EXPECT_FALSE(LoadPngResource("GNoSuchPicture", "", unchanged));
    EXPECT_EQ(unchanged, Filled(2, 2, Qt::green));
}

}  // namespace
}  // namespace falbrin
