// The card and background libraries that the build lays beside the program folder hold every
// picture the table's naming rules ask for (every deck style at both size parts, every back of
// every back style, every background), with the right type, format and size, and nothing else;
// the faces come out as their decks draw them once the loader has inverted them, and the one
// suit symbol that the loader flood-fills turns transparent where it should.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QImageReader>
#include <QResource>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "common/library_files.h"
#include "common/resource_library.h"
#include "resources/generators/artlib/card_names.h"
#include "resources/generators/artlib/style_faces.h"
#include "table/deck_styles.h"
#include "table/face_inversion.h"
#include "table/picture_libraries.h"
#include "table/picture_names.h"
#include "table/surface_fill.h"

namespace falbrin {
namespace {

using art::ResourceName;
using table::CardSizeClass;
using table::PictureRank;

const QString kProgramFolder = QStringLiteral(FALBRIN_PROGRAM_DIR);
const QString kAisleriotDecks = QStringLiteral(FALBRIN_AISLERIOT_DECKS);
const QString kKdeDecks = QStringLiteral(FALBRIN_KDE_DECKS);

QString Name(std::string_view name) {
    return ResourceName(name);
}

// What a picture must be: its library, resource type, format and size.
struct Expected {
    QLatin1String type;
    QByteArray format;
    QSize size;
};

// Every picture that the naming rules ask the libraries for, by library, type and name.
std::map<QString, std::map<QString, Expected>> ExpectedPictures() {
    std::map<QString, std::map<QString, Expected>> all;
    const auto add = [&](std::string_view library, QLatin1String type, const QString& name,
                         const char* format, table::PictureSize size) {
        const QString key = QString(type) + QLatin1Char('/') + name;
        all[Name(library)].insert_or_assign(key,
                                            Expected{type, format, QSize(size.width, size.height)});
    };
    const QLatin1String png = kTypeRawData;
    const QLatin1String jpeg = kTypeJpeg;
    // 1. Faces and suit symbols of every deck style, small and large.
    for (int style = 1; style <= table::kFaceStyleCount; ++style) {
        const std::string_view library = table::FaceLibrary(style);
        const bool wide = table::WideFaces(style);
        for (const game::Suit suit : game::kSuitOrder) {
            for (const PictureRank rank : table::kPictureRanks) {
                add(library, png, Name(table::FaceName(style, rank, suit, CardSizeClass::Small)),
                    "png", table::SmallCardPicture());
                for (const CardSizeClass large : {CardSizeClass::Scaled, CardSizeClass::Largest}) {
                    add(library, png, Name(table::FaceName(style, rank, suit, large)), "png",
                        table::LargeCardPicture(wide));
                }
            }
            add(library, png, Name(table::SuitSymbolName(style, suit, false)), "png",
                table::SmallSuitSymbolPicture());
            add(library, png, Name(table::SuitSymbolName(style, suit, true)), "png",
                table::LargeSuitSymbolPicture());
        }
    }
    // 2. Every back of every back style, and the narrow built-in backs, upright and turned.
    for (int style = 0; style <= table::kBackStyleCount; ++style) {
        const int backs = table::BackCountOf(style);
        for (int back = 1; back <= backs; ++back) {
            for (const bool rotated : {false, true}) {
                const auto size = [&](table::PictureSize upright) {
                    return rotated ? table::Turned(upright) : upright;
                };
                for (const CardSizeClass sizeClass :
                     {CardSizeClass::Small, CardSizeClass::Scaled, CardSizeClass::Largest}) {
                    for (const bool wide : {true, false}) {
                        if (!table::NeedsBackLibrary(style, wide, sizeClass)) {
                            continue;
                        }
                        const table::PictureSize upright = sizeClass == CardSizeClass::Small
                                                               ? table::SmallCardPicture()
                                                               : table::LargeCardPicture(wide);
                        add(table::BackLibrary(), png,
                            Name(table::BackName(back, rotated, style, sizeClass, wide)), "png",
                            size(upright));
                    }
                }
            }
        }
    }
    // 3. Every background at both window-size parts, and the second design's background.
    constexpr table::PictureSize kDesign{table::kDesignWidth, table::kDesignHeight};
    constexpr table::PictureSize kLarge{1520, 1000};
    for (int index = 1; index <= table::kBackgroundCount; ++index) {
        for (int colour = 0; colour < table::kBackgroundColourCount; ++colour) {
            const auto source = table::BackgroundSourceFor(false, index, colour);
            if (source == table::BackgroundSource::Builtin) {
                continue;
            }
            for (const int windowSize : {1, 5}) {
                add(table::BackgroundLibrary(source), jpeg,
                    Name(table::BackgroundName(index, colour, windowSize)), "jpeg",
                    windowSize == kSmallestWindowSize ? kDesign : kLarge);
            }
        }
    }
    add(table::BackgroundLibrary(table::BackgroundSource::GraphicsLibrary), jpeg,
        Name(table::kDesignOneBackgroundName), "jpeg", kDesign);
    return all;
}

// The type/name of every resource in a library file, exactly as stored.
std::set<QString> StoredNames(const QString& libraryPath) {
    static int registrations = 0;
    const QString root = QStringLiteral("/cardcheck%1").arg(++registrations);
    std::set<QString> names;
    if (!QResource::registerResource(libraryPath, root)) {
        return names;
    }
    const QString base = QLatin1Char(':') + root + QLatin1Char('/');
    QDirIterator it(base, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        names.insert(it.next().mid(base.size()));
    }
    QResource::unregisterResource(libraryPath, root);
    return names;
}

QImage Read(const ResourceLibrary& library, const QString& name) {
    const auto bytes = library.read(name, kTypeRawData);
    QImage picture;
    if (bytes) {
        picture.loadFromData(*bytes, "PNG");
    }
    return picture;
}

class CardLibraries : public ::testing::Test {
  protected:
    static std::unique_ptr<ResourceLibrary> Open(std::string_view file) {
        return ResourceLibrary::Open(Name(file), kProgramFolder);
    }
};

TEST_F(CardLibraries, HoldEveryNamedPictureAtItsTypeFormatAndSize) {
    for (const auto& [file, pictures] : ExpectedPictures()) {
        SCOPED_TRACE(file.toStdString());
        const auto library = Open(file.toStdString());
        ASSERT_TRUE(library) << "cannot open " << file.toStdString();
        for (const auto& [key, expected] : pictures) {
            const QString name = key.section(QLatin1Char('/'), 1);
            const auto bytes = library->read(name, expected.type);
            ASSERT_TRUE(bytes) << key.toStdString() << " is missing";
            QBuffer buffer;
            buffer.setData(*bytes);
            QImageReader reader(&buffer);
            EXPECT_EQ(reader.format(), expected.format) << key.toStdString();
            EXPECT_EQ(reader.size(), expected.size) << key.toStdString();
        }
    }
}

// The card libraries hold exactly the named pictures (a name in another case, or a picture the
// rules never ask for, shows up here); the graphics library is shared with other pictures.
TEST_F(CardLibraries, CardAndBackgroundLibrariesHoldNothingElse) {
    const auto expected = ExpectedPictures();
    for (const std::string_view file :
         {kCardsLibraryA, kCardsLibraryB, kCardsLibraryC, kBackgroundLibrary}) {
        const auto library = Open(file);
        ASSERT_TRUE(library) << file;
        std::set<QString> wanted;
        for (const auto& [key, e] : expected.at(Name(file))) {
            wanted.insert(key);
        }
        EXPECT_EQ(StoredNames(library->path()), wanted) << file;
    }
}

// Applying the loader's inversion to the stored faces gives the faces as the decks draw them:
// sevens to aces were stored inverted inside the ellipse, sixes as they are.
TEST_F(CardLibraries, StoredFacesLookRightAfterTheLoadersInversion) {
    struct Case {
        int style;
        PictureRank rank;
        game::Suit suit;
    };
    const Case kCases[] = {
        {2, PictureRank::Ace, game::Suit::Spades},     // library A, wide
        {16, PictureRank::Ten, game::Suit::Diamonds},  // large-index layout
        {29, PictureRank::Queen, game::Suit::Hearts},  // library A, narrow
        {12, PictureRank::Seven, game::Suit::Clubs},   // antique look
        {37, PictureRank::King, game::Suit::Clubs},    // library B
        {45, PictureRank::Six, game::Suit::Hearts},    // library C, a six: not inverted
        {47, PictureRank::Jack, game::Suit::Diamonds},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.style);
        const art::StyleFaces faces(c.style, kAisleriotDecks, kKdeDecks);
        ASSERT_TRUE(faces.isValid());
        const auto library = Open(table::FaceLibrary(c.style));
        ASSERT_TRUE(library);
        const bool wide = table::WideFaces(c.style);
        for (const CardSizeClass size : {CardSizeClass::Small, CardSizeClass::Largest}) {
            const bool large = size != CardSizeClass::Small;
            const QImage drawn =
                faces.face(c.rank, c.suit, large)
                    .convertToFormat(large ? QImage::Format_ARGB32 : QImage::Format_RGB32);
            const QImage stored =
                Read(*library, Name(table::FaceName(c.style, c.rank, c.suit, size)));
            ASSERT_FALSE(stored.isNull());
            EXPECT_EQ(art::InvertLikeTheLoader(stored, c.rank, size, wide), drawn) << large;
            // A picture stored as drawn would differ in the ellipse (unless it is a six).
            const QImage convertedStored = stored.convertToFormat(drawn.format());
            EXPECT_EQ(convertedStored == drawn, !table::IsInvertedRank(c.rank)) << large;
        }
    }
}

TEST_F(CardLibraries, SmallSuitSymbolsAreInkOnTheirTransparentColour) {
    constexpr QRgb kSilver = 0xFFC0C0C0u;
    for (int style = 1; style <= table::kFaceStyleCount; ++style) {
        const auto library = Open(table::FaceLibrary(style));
        ASSERT_TRUE(library);
        for (const game::Suit suit : game::kSuitOrder) {
            SCOPED_TRACE(style);
            QImage symbol = Read(*library, Name(table::SuitSymbolName(style, suit, false)))
                                .convertToFormat(QImage::Format_ARGB32);
            ASSERT_FALSE(symbol.isNull());
            const bool filled =
                style == table::kSurfaceFilledSymbolStyle && suit == game::Suit::Diamonds;
            if (filled) {
                // Its surround is the grey the loader fills with silver from the top left.
                const int count = table::FloodFillSurface(
                    reinterpret_cast<std::uint32_t*>(symbol.bits()), symbol.width(),
                    symbol.height(), static_cast<int>(symbol.bytesPerLine() / 4), 0, 0,
                    table::kSymbolSurfaceColour, kColourSilver);
                EXPECT_GT(count, symbol.width() * 2);
            }
            int ink = 0;
            for (int y = 0; y < symbol.height(); ++y) {
                for (int x = 0; x < symbol.width(); ++x) {
                    const bool border =
                        x == 0 || y == 0 || x == symbol.width() - 1 || y == symbol.height() - 1;
                    if (border) {
                        EXPECT_EQ(symbol.pixel(x, y), kSilver) << x << "," << y;
                    }
                    ink += symbol.pixel(x, y) != kSilver;
                }
            }
            EXPECT_GT(ink, 30) << "the symbol is missing";
        }
    }
}

}  // namespace
}  // namespace falbrin
