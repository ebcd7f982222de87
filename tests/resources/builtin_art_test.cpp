// The built-in container holds every picture, cursor and sound that the table asks for, under
// its name, with the right type and size; every sound is a sound the wave player can play.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QResource>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

// Bytes of a compiled Qt resource container linked into the test; SetUpTestSuite registers them so
// that every ':/type/name' path below resolves into this container.
extern const unsigned char* const falbrin_builtin_rcc;
extern const std::size_t falbrin_builtin_rcc_size;

namespace {

// One row of kPictures: the type and the name form the path ':/type/name', and the width and
// height are the exact pixel size the decoded image must have.
struct Picture {
    const char* type;
    const char* name;
    int width;
    int height;
};

// Pictures other than card faces, grouped by what draws them.
const Picture kPictures[] = {
    // Card backs, one per weekday, small upright and turned, large upright and turned.
    {"BITMAP", "Ob01Mo", 69, 94},
    {"BITMAP", "Ob01MoR", 94, 69},
    {"10", "Ob01MoB", 146, 198},
    {"10", "Ob01MoRB", 198, 146},
    {"BITMAP", "Ob02Tu", 69, 94},
    {"BITMAP", "Ob02TuR", 94, 69},
    {"10", "Ob02TuB", 146, 198},
    {"10", "Ob02TuRB", 198, 146},
    {"BITMAP", "Ob03We", 69, 94},
    {"BITMAP", "Ob03WeR", 94, 69},
    {"10", "Ob03WeB", 146, 198},
    {"10", "Ob03WeRB", 198, 146},
    {"BITMAP", "Ob04Th", 69, 94},
    {"BITMAP", "Ob04ThR", 94, 69},
    {"10", "Ob04ThB", 146, 198},
    {"10", "Ob04ThRB", 198, 146},
    {"BITMAP", "Ob05Fr", 69, 94},
    {"BITMAP", "Ob05FrR", 94, 69},
    {"10", "Ob05FrB", 146, 198},
    {"10", "Ob05FrRB", 198, 146},
    {"BITMAP", "Ob06Su", 69, 94},
    {"BITMAP", "Ob06SuR", 94, 69},
    {"10", "Ob06SuB", 146, 198},
    {"10", "Ob06SuRB", 198, 146},
    {"BITMAP", "Ob07Su", 69, 94},
    {"BITMAP", "Ob07SuR", 94, 69},
    {"10", "Ob07SuB", 146, 198},
    {"10", "Ob07SuRB", 198, 146},
    // Suit symbols.
    {"BITMAP", "Cher", 20, 20},
    {"BITMAP", "Bubi", 20, 20},
    {"BITMAP", "Kres", 20, 20},
    {"BITMAP", "Piki", 20, 20},
    {"10", "CherB", 40, 40},
    {"10", "BubiB", 40, 40},
    {"10", "KresB", 40, 40},
    {"10", "PikiB", 40, 40},
    // Stock and backgrounds.
    {"10", "GKolodaSmall", 58, 25},
    {"10", "GKolodaSmallB", 116, 50},
    {"10", "GKolodaLarge", 60, 60},
    {"10", "GKolodaLargeB", 120, 120},
    {"JPEG", "FonG", 760, 500},
    {"JPEG", "FonGB", 1920, 1264},
    {"10", "GIFBackGr", 760, 500},
    // Score boards, hand marks, name plates, move clocks, frames and the notice bar.
    {"10", "TabloSm", 155, 95},
    {"10", "TabloBg", 310, 190},
    {"10", "HandMark20x30", 20, 30},
    {"10", "HandMark30x20", 30, 20},
    {"10", "Hand_Right", 90, 60},
    {"10", "SPBlue", 160, 20},
    {"10", "SPGreen", 160, 20},
    {"10", "SPRed", 160, 20},
    {"10", "SPYellow", 160, 20},
    {"10", "SPFiolet", 160, 20},
    {"10", "SPBlueB", 320, 40},
    {"10", "SPGreenB", 320, 40},
    {"10", "SPRedB", 320, 40},
    {"10", "SPYellowB", 320, 40},
    {"10", "SPFioletB", 320, 40},
    {"10", "GTimerR", 40, 40},
    {"10", "GTimerY", 40, 40},
    {"10", "RamkaDBSm", 130, 70},
    {"10", "RamkaDBBg", 260, 140},
    {"10", "RamkaERSm", 130, 90},
    {"10", "RamkaERBg", 260, 180},
    {"10", "AdvBar3", 350, 80},
    // The intro.
    {"10", "Logo", 64, 64},
    {"10", "ImageList1_0", 64, 64},
    {"10", "ImageList1_1", 64, 64},
    {"10", "ImageList1_2", 64, 64},
    {"10", "ImageList1_3", 64, 64},
    // The menu screen's clock and counter display.
    {"10", "GClockBG", 115, 64},
    {"10", "GBClockP", 6, 18},
    {"10", "Windows", 32, 32},
    {"10", "Android", 48, 48},
    {"10", "Account48", 48, 48},
    {"10", "GZibs128", 128, 128},
};

// Digits of the clock, and of the counter display's sets with their minus.
const char* const kCounterDigitSets[] = {"GRClock", "GAClock", "GGClock", "GYClock",
                                         "GVClock", "GLClock", "GNClock"};

// Card faces of style 0: every suit part with every rank part, small and large.
const char* const kSuitParts[] = {"Ch", "Bu", "Kr", "Pi"};
// Each of the 4 suit parts is joined with each of these 9 rank parts, giving 36 face names, and
// each name is checked twice: as a small BITMAP and as a large '10' picture with a trailing B.
const char* const kRankParts[] = {"06", "07", "08", "09", "10", "2J", "3Q", "4K", "5A"};

// A cursor row; an animated cursor is one horizontal strip of 32-pixel frames, and the image's
// "frames" text key gives their count, while a still cursor is counted as a single frame without
// reading that key.
struct Cursor {
    const char* name;
    bool animated;
};
// One still cursor and three animated ones.
const Cursor kCursors[] = {
    {"CURARROW", false}, {"CURHAND", true}, {"CURWAIT", true}, {"CUREDIT", true}};
// Side of one cursor frame in pixels, and the exclusive upper bound for both hot spot coordinates.
constexpr int kCursorSize = 32;

// These names are read as raw bytes under ':/10/' rather than decoded as images;
// EverySoundIsAPlayablePcmWave parses their WAVE headers itself.
const char* const kSounds[] = {"WOpenFo", "WTasoKo", "WHodsDo", "WPlMore", "WKoloNo", "WKoBadX",
                               "WKoGutX", "WKoGood", "WKoBads", "WWrongs", "WToMenK", "WFiGood",
                               "WFiBest", "WFiBads", "STimerA", "STimerB"};

// Runs once per suite: one application object and one registration serve every test, so the tests
// share the registered container.
class BuiltinArt : public ::testing::Test {
  protected:
    // QImage plugins and QColor work need an application object; argc and argv are static because
    // QGuiApplication keeps references to them for its whole life, and locals would dangle once
    // this function returns.
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "test";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QGuiApplication>(argc, argv);
        // A failed ASSERT here returns only from SetUpTestSuite; each Load then yields a null
        // image, and every test fails on its own isNull check.
        ASSERT_TRUE(QResource::registerResource(falbrin_builtin_rcc));
    }
    // Unregisters the container before destroying the application, the reverse of the setup order.
    static void TearDownTestSuite() {
        QResource::unregisterResource(falbrin_builtin_rcc);
        app_.reset();
    }
    // Builds the path from its two parts: type "BITMAP" with name "Cher" gives ":/BITMAP/Cher". A
    // missing resource or undecodable data gives a null QImage, not an error.
    static QImage Load(const QString& type, const QString& name) {
        return QImage(QStringLiteral(":/%1/%2").arg(type, name));
    }
    // Created in SetUpTestSuite and destroyed in TearDownTestSuite; it lives only so that Qt has
    // an application object while the tests run.
    static std::unique_ptr<QGuiApplication> app_;
};
std::unique_ptr<QGuiApplication> BuiltinArt::app_;

// The ASSERT returns only from this helper, so a missing picture is reported and the caller's loop
// goes on to the next one. Width and height are non-fatal checks, so a picture of the wrong size
// reports both dimensions.
void ExpectPicture(const QImage& picture, const QString& what, int width, int height) {
    ASSERT_FALSE(picture.isNull()) << what.toStdString() << " is missing";
    EXPECT_EQ(picture.width(), width) << what.toStdString();
    EXPECT_EQ(picture.height(), height) << what.toStdString();
}

// Each failure message carries the label "type/name", for example "10/TabloSm".
TEST_F(BuiltinArt, EveryTablePictureExistsAtItsSize) {
    for (const Picture& p : kPictures) {
        ExpectPicture(Load(QString::fromLatin1(p.type), QString::fromLatin1(p.name)),
                      QStringLiteral("%1/%2").arg(p.type, p.name), p.width, p.height);
    }
}

// Checks the 10 GBClock digits at 20×36, the digits 0 to 9 of each of the 7 counter sets at 20×40
// (70 pictures), and then each set's minus, the name with "M" appended, also at 20×40: 87 pictures
// in all.
TEST_F(BuiltinArt, EveryClockDigitExists) {
    for (int d = 0; d <= 9; ++d) {
        const QString digit = QString::number(d);
        ExpectPicture(Load(QStringLiteral("10"), QStringLiteral("GBClock") + digit),
                      QStringLiteral("GBClock") + digit, 20, 36);
        for (const char* set : kCounterDigitSets) {
            const QString name = QString::fromLatin1(set) + digit;
            ExpectPicture(Load(QStringLiteral("10"), name), name, 20, 40);
        }
    }
    for (const char* set : kCounterDigitSets) {
        const QString name = QString::fromLatin1(set) + QStringLiteral("M");
        ExpectPicture(Load(QStringLiteral("10"), name), name, 20, 40);
    }
}

// Checks 36 names in two sizes, 72 pictures in all: for example "ChKr"-style joins such as "Pi07"
// at 69×94, and "Pi07B" at 146×198.
TEST_F(BuiltinArt, EveryCardFaceExistsSmallAndLarge) {
    for (const char* suit : kSuitParts) {
        for (const char* rank : kRankParts) {
            const QString name = QString::fromLatin1(suit) + QString::fromLatin1(rank);
            ExpectPicture(Load(QStringLiteral("BITMAP"), name), name, 69, 94);
            ExpectPicture(Load(QStringLiteral("10"), name + QStringLiteral("B")),
                          name + QStringLiteral("B"), 146, 198);
        }
    }
}

// The table keys small suit symbols on silver and draws large cards as they are at the largest
// size, so their corners must be silver, respectively transparent.
TEST_F(BuiltinArt, TransparentPartsAreWhereTheTableExpectsThem) {
    // The corner (0,0) of each small symbol must be exactly this colour, while (10,10), the middle
    // of a 20×20 symbol, must differ from it.
    const QColor silver(192, 192, 192);
    for (const char* name : {"Cher", "Bubi", "Kres", "Piki"}) {
        const QImage symbol = Load(QStringLiteral("BITMAP"), QString::fromLatin1(name));
        ASSERT_FALSE(symbol.isNull()) << name;
        EXPECT_EQ(symbol.pixelColor(0, 0), silver) << name;
        EXPECT_NE(symbol.pixelColor(10, 10), silver) << name << ": the symbol is missing";
    }
    // Two large faces and two large backs. Their corner must be fully transparent (alpha 0) and
    // their centre fully opaque; for Ob01MoB, which is 146×198, the centre is (73,99).
    for (const char* name : {"Ch3QB", "Pi07B", "Ob01MoB", "Ob01MoRB"}) {
        const QImage card = Load(QStringLiteral("10"), QString::fromLatin1(name));
        ASSERT_FALSE(card.isNull()) << name;
        EXPECT_EQ(card.pixelColor(0, 0).alpha(), 0) << name;
        EXPECT_EQ(card.pixelColor(card.width() / 2, card.height() / 2).alpha(), 255) << name;
    }
}

// For an animated cursor the strip width must equal frames × 32, so 3 frames need a width of 96.
// The "hotspot" text must split on its comma into exactly two numbers, each from 0 to 31.
TEST_F(BuiltinArt, CursorsCarryHotSpotsAndFrames) {
    for (const Cursor& c : kCursors) {
        const QImage cursor = Load(QStringLiteral("CURSOR"), QString::fromLatin1(c.name));
        ASSERT_FALSE(cursor.isNull()) << c.name;
        // A still cursor's frame count is fixed at 1 rather than read, so the width check becomes
        // exactly 32 for it.
        const int frames = c.animated ? cursor.text(QStringLiteral("frames")).toInt() : 1;
        ASSERT_GE(frames, c.animated ? 2 : 1) << c.name;
        EXPECT_EQ(cursor.width(), frames * kCursorSize) << c.name;
        EXPECT_EQ(cursor.height(), kCursorSize) << c.name;
        if (c.animated) {
            EXPECT_GT(cursor.text(QStringLiteral("delay")).toInt(), 0) << c.name;
        }
        const QStringList hot = cursor.text(QStringLiteral("hotspot")).split(QLatin1Char(','));
        ASSERT_EQ(hot.size(), 2) << c.name;
        EXPECT_TRUE(hot[0].toInt() >= 0 && hot[0].toInt() < kCursorSize) << c.name;
        EXPECT_TRUE(hot[1].toInt() >= 0 && hot[1].toInt() < kCursorSize) << c.name;
    }
}

// Reads a little-endian number of 1 to 4 bytes. It walks from the last byte to the first, so p[0]
// ends up lowest: the bytes 0x44 0xAC 0x00 0x00 read with bytes = 4 give 0xAC44, which is 44100.
std::uint32_t Little(const unsigned char* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = (v << 8) | p[i];
    }
    return v;
}

// Every sound is a RIFF WAVE file of 16-bit mono PCM, not empty, short, not silent and peaking
// below full scale (no clipping).
TEST_F(BuiltinArt, EverySoundIsAPlayablePcmWave) {
    // Upper bound on a sound's length, computed from its data size and sample rate.
    constexpr double kLongestSeconds = 3.0;
    constexpr int kFullScale = 32767;
    for (const char* name : kSounds) {
        SCOPED_TRACE(name);
        QResource resource(QStringLiteral(":/10/") + QString::fromLatin1(name));
        ASSERT_TRUE(resource.isValid());
        const QByteArray bytes = resource.uncompressedData();
        // The checks below assume the canonical 44-byte header, with "fmt " at offset 12 holding
        // 16 bytes and "data" directly after it at 36; any extra chunk moves these offsets and
        // fails the checks.
        ASSERT_GE(bytes.size(), 44);
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
        EXPECT_EQ(std::memcmp(p, "RIFF", 4), 0);
        // The RIFF size counts everything after the first 8 bytes, so a 1044-byte file must store
        // 1036.
        EXPECT_EQ(Little(p + 4, 4), static_cast<std::uint32_t>(bytes.size() - 8));
        EXPECT_EQ(std::memcmp(p + 8, "WAVEfmt ", 8), 0);
        EXPECT_EQ(Little(p + 20, 2), 1u);   // PCM
        EXPECT_EQ(Little(p + 22, 2), 1u);   // mono
        EXPECT_EQ(Little(p + 34, 2), 16u);  // bits per sample
        const std::uint32_t rate = Little(p + 24, 4);
        EXPECT_TRUE(rate == 22050 || rate == 44100) << rate;
        ASSERT_EQ(std::memcmp(p + 36, "data", 4), 0);
        const std::uint32_t dataBytes = Little(p + 40, 4);
        // The data chunk must run exactly to the end of the file, so no chunk or padding may
        // follow it.
        ASSERT_EQ(dataBytes, static_cast<std::uint32_t>(bytes.size() - 44));
        ASSERT_GT(dataBytes, 0u);
        // Each 16-bit mono sample takes 2 bytes, so for example 88200 data bytes at 22050 Hz last
        // 2.0 seconds.
        EXPECT_LE(dataBytes / 2.0 / rate, kLongestSeconds);
        int peak = 0;
        // The condition i + 1 < dataBytes stops before a lone trailing byte, so each read takes a
        // whole sample.
        for (std::uint32_t i = 0; i + 1 < dataBytes; i += 2) {
            // The cast reinterprets the unsigned 16-bit value as signed, so 0xFFFF becomes -1 and
            // 0x8000 becomes -32768; the absolute value is taken in int, where 32768 fits.
            const auto s = static_cast<std::int16_t>(Little(p + 44 + i, 2));
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        }
        // The peak must stay strictly below 32767, so a single sample at ±32767 or at -32768 fails
        // the check.
        EXPECT_LT(peak, kFullScale);
        // kFullScale / 8 is integer division and gives 4095, so the loudest sample must exceed
        // that.
        EXPECT_GT(peak, kFullScale / 8) << "too quiet";
    }
}

}  // namespace
