// Every picture the table of window looks names exists where the windows look for it, at the
// size they draw it: the bands and ribbons among the program's own pictures, and in the graphics
// library the title pictures per language, the purple backgrounds at the purple window size, the
// overlays and the icon strips with the table's frame counts. The small windows' own pictures
// and animations are there too.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <memory>

#include "common/library_files.h"
#include "common/resource_library.h"
#include "common/word_table.h"
#include "records/end_game.h"
#include "widgets/window_designs.h"
#include "windows/about/about_window.h"
#include "windows/club/top_ten_window.h"

namespace falbrin {
namespace {

using widgets::DesignRows;
using widgets::WindowDesignRow;

// Checks that every picture named by the window design rows decodes at the size the windows draw
// it, from two sources: the built-in resources for bands, ribbons and the small windows' pictures,
// and the graphics library for titles, overlays, backgrounds and icon strips. Each test gets a
// freshly opened library from SetUp, while the application and the built-in resources are set up
// once for the whole suite. Pictures are loaded through two helpers, so a missing name and
// undecodable bytes both show up as a null or zero-size image.
constexpr int kSuffixLanguages = 8;

class WindowArt : public ::testing::Test {
  protected:
    // The application is created only if none exists yet, so a second suite in the same process
    // reuses it. argc and argv are static because Qt keeps using them for the application's
    // lifetime.
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "test_window_art";
        static char* argv[] = {name, nullptr};
        if (QGuiApplication::instance() == nullptr) {
            new QGuiApplication(argc, argv);
        }
        RegisterBuiltinResources();
    }
    void SetUp() override {
        // The library path ends in a slash, so it is passed as a folder rather than a file.
        library_ = ResourceLibrary::Open(QString::fromLatin1(kGraphicsLibrary.data()),
                                         QStringLiteral(FALBRIN_LIBRARY_DIR "/"));
        ASSERT_TRUE(library_);
    }
    // Returns a null QImage when the name is missing or the bytes do not decode, so a single
    // isNull or size check covers both failures.
    QImage FromLibrary(const std::string& name, QLatin1String type = kTypeRawData) const {
        const auto bytes = library_->read(QString::fromStdString(name), type);
        return bytes ? QImage::fromData(*bytes) : QImage();
    }
    static QImage Builtin(const std::string& name) {
        const auto bytes = ReadBuiltinResource(QString::fromStdString(name), kTypeRawData);
        return bytes ? QImage::fromData(*bytes) : QImage();
    }

    std::unique_ptr<ResourceLibrary> library_;
};

TEST_F(WindowArt, BandsAndRibbonsAreBuiltInAtTheSizesTheirNamesGive) {
    for (const WindowDesignRow& row : DesignRows()) {
        // Rows without bands have no band or ribbon picture to check.
        if (widgets::HasNoBands(row)) {
            continue;
        }
        for (std::string_view name : {row.band, row.ribbon}) {
            const QImage picture = Builtin(std::string(name));
            const auto size = widgets::BandSize(name);
            EXPECT_EQ(picture.size(), QSize(size.width, size.height)) << name;
        }
    }
}

TEST_F(WindowArt, TheGraphicsLibraryHoldsEveryTitleBackgroundOverlayAndIcon) {
    for (const WindowDesignRow& row : DesignRows()) {
        SCOPED_TRACE(std::string(row.className));
        // Every row is checked in all eight language suffixes, 0 through 7.
        for (int language = 0; language < kSuffixLanguages; ++language) {
            const std::string_view suffix = LanguageSuffix(language);
            if (!widgets::HasNoBands(row)) {
                const QImage concise = FromLibrary(widgets::PictureName(row.concise, suffix));
                EXPECT_EQ(concise.size(), QSize(row.clientWidth, widgets::kConciseBandHeight))
                    << suffix;
                EXPECT_FALSE(FromLibrary(widgets::PictureName(row.ribbonTitle, suffix)).isNull())
                    << suffix;
            }
            const std::string overlay = widgets::OverlayName(row, suffix);
            // An empty overlay name means the row has no overlay in that language.
            if (!overlay.empty()) {
                EXPECT_FALSE(FromLibrary(overlay).isNull()) << overlay;
            }
        }
        if (!row.purple.background.empty()) {
            // Backgrounds are stored under the JPEG type, not as raw data, so they are read with
            // kTypeJpeg.
            const QImage background = FromLibrary(std::string(row.purple.background), kTypeJpeg);
            EXPECT_EQ(background.size(), QSize(row.clientWidth, row.purpleHeight));
        }
        if (!row.purple.iconStrip.empty()) {
            const QImage strip = FromLibrary(std::string(row.purple.iconStrip));
            // Frames sit side by side in one square-height row: a strip with n frames is n times
            // kIconSize wide and kIconSize high.
            EXPECT_EQ(strip.size(),
                      QSize(widgets::kIconSize * row.purple.iconFrames, widgets::kIconSize));
        }
    }
    // The options window tests the library with this picture.
    EXPECT_FALSE(FromLibrary("GIcon48Opt").isNull());
}

TEST_F(WindowArt, TheSmallWindowsPicturesAndAnimations) {
    EXPECT_FALSE(Builtin(records::kMedalPicture).isNull());
    EXPECT_FALSE(Builtin(records::kCoinPicture).isNull());
    // The bound is inclusive, so kLastMedalPlace itself must have a picture.
    for (int place = 1; place <= records::kLastMedalPlace; ++place) {
        EXPECT_FALSE(Builtin(records::PlacePictureName(place)).isNull()) << place;
    }
    EXPECT_FALSE(Builtin(records::kClubPicturePc).isNull());
    EXPECT_FALSE(Builtin(records::kClubPictureNet).isNull());
    for (int language = 0; language < kSuffixLanguages; ++language) {
        EXPECT_FALSE(
            Builtin(records::kAboutTitlePicture + std::string(LanguageSuffix(language))).isNull())
            << language;
    }
    for (const char* name : {"GEndBest", "GEndGood", "GEndBads", records::kTopTenAnimation}) {
        const auto bytes = ReadBuiltinResource(QLatin1String(name), kTypeGif);
        ASSERT_TRUE(bytes) << name;
        QBuffer buffer;
        buffer.setData(*bytes);
        // The buffer must be open before the reader can count or decode frames.
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "GIF");
        // More than one frame means the picture really is animated, not a still GIF.
        EXPECT_GT(reader.imageCount(), 1) << name;
        EXPECT_EQ(reader.loopCount(), -1) << name;  // for ever
        // Decoding the first frame proves the data is usable, not just that its header parses.
        EXPECT_FALSE(reader.read().isNull()) << name;
    }
}

}  // namespace
}  // namespace falbrin
