// Contact sheets of the card and background libraries for review, one PNG per library: for
// every deck style its ace of spades, queen of hearts and ten of diamonds, small (framed as the
// table frames them) and large, as they look after the loader's inversion, and its suit symbols
// small (silver made transparent) and large; every back of every back style small, large wide
// and large narrow, and the narrow built-in backs; every background as a thumbnail.
// Usage: falbrin-deck-sheet PROGRAM_FOLDER OUTPUT_FOLDER
#include "common/library_files.h"
#include "common/resource_library.h"
#include "resources/generators/artlib/back_catalogue.h"
#include "resources/generators/artlib/card_names.h"
#include "resources/generators/artlib/deck_catalogue.h"
#include "resources/generators/artlib/style_faces.h"
#include "resources/review/framed_card.h"
#include "table/deck_styles.h"
#include "table/picture_libraries.h"
#include "table/surface_fill.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

using namespace falbrin;
using falbrin::art::ResourceName;
using falbrin::review::FramedSmallCard;

// Writes one review sheet per card library and one for the backgrounds, all read from the program
// folder. For each library, main gathers the rows of the face styles stored in it, plus the back
// rows when it is the back library. StyleRow, BackRows and BackgroundRows build Row values from
// pictures fetched by Picture. OnSwatch packs several pictures onto one coloured strip, and Sheet
// stacks the rows under a title with a label column on the left. A missing picture becomes a
// magenta square, so the sheet is still written and the gap is visible.
constexpr int kGap = 8;
constexpr int kLabelWidth = 230;
constexpr int kLabelHeight = 16;
const QColor kGround(52, 56, 60);
const QColor kFelt(30, 110, 58);
// The pale plate of the empty stock, where the table shows the trump's suit symbol.
const QColor kPlate(246, 238, 214);
const QColor kLabel(235, 235, 235);
const QColor kMissing(255, 0, 255);

// Converts a library or resource name to a QString through ResourceName.
QString Q(std::string_view text) {
    return ResourceName(text);
}

// A picture of the library, or a magenta square where it is missing.
QImage Picture(const ResourceLibrary& library, const QString& name, QLatin1String type) {
    // Never returns a null image. A missing entry or undecodable bytes print a message and yield a
    // 20 x 20 square in kMissing.
    const auto bytes = library.read(name, type);
    QImage picture;
    if (!bytes || !picture.loadFromData(*bytes)) {
        std::fprintf(stderr, "missing %s\n", qPrintable(name));
        picture = QImage(20, 20, QImage::Format_RGB32);
        picture.fill(kMissing);
    }
    return picture;
}

// A row of the sheet: a label and pictures side by side.
struct Row {
    // Left empty for continuation rows that belong to the labelled row above them.
    QString label;
    std::vector<QImage> pictures;
};

// First pass: measures. The title band is 32 pixels (8 + 16 + 8), and each row is as tall as its
// tallest picture, but at least 16. The width is the widest row, counting 230 for the labels. For
// example, pictures 300 and 100 wide give 230 + 308 + 108 + 8 = 654.
QImage Sheet(const QString& title, const std::vector<Row>& rows) {
    int width = 0;
    int height = kGap + kLabelHeight + kGap;
    for (const Row& row : rows) {
        int w = kLabelWidth;
        int h = kLabelHeight;
        for (const QImage& p : row.pictures) {
            w += p.width() + kGap;
            h = std::max(h, p.height());
        }
        width = std::max(width, w + kGap);
        height += h + kGap;
    }
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(kGround);
    QPainter p(&sheet);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    p.setFont(font);
    p.setPen(kLabel);
    p.drawText(kGap, kGap + 12, title);
    int y = kGap + kLabelHeight + kGap;
    for (const Row& row : rows) {
        int h = kLabelHeight;
        int x = kLabelWidth;
        for (const QImage& picture : row.pictures) {
            p.drawImage(x, y, picture);
            x += picture.width() + kGap;
            h = std::max(h, picture.height());
        }
        // The label fills the left column minus the gaps and wraps. A "\n" in a label starts a
        // second line.
        p.drawText(QRect(kGap, y, kLabelWidth - 2 * kGap, h), Qt::AlignLeft | Qt::TextWordWrap,
                   row.label);
        y += h + kGap;
    }
    return sheet;
}

// Pictures shown on a swatch of the table's felt, or of the pale plate that suit symbols are
// drawn on.
QImage OnSwatch(const std::vector<QImage>& pictures, const QColor& swatchColour) {
    // The width is a gap plus each picture and its gap. The height is the tallest picture with a
    // gap above and below. All pictures are top-aligned at kGap.
    int w = kGap;
    int h = 0;
    for (const QImage& p : pictures) {
        w += p.width() + kGap;
        h = std::max(h, p.height());
    }
    QImage swatch(w, h + 2 * kGap, QImage::Format_RGB32);
    swatch.fill(swatchColour);
    QPainter painter(&swatch);
    int x = kGap;
    for (const QImage& p : pictures) {
        painter.drawImage(x, kGap, p);
        x += p.width() + kGap;
    }
    return swatch;
}

QImage OnFelt(const std::vector<QImage>& pictures) {
    return OnSwatch(pictures, kFelt);
}

// A small suit symbol as the table shows it: style 26's diamonds are first filled with silver
// from the top-left pixel, then silver is transparent.
QImage ShownSmallSymbol(QImage symbol, int style, game::Suit suit) {
    // Converting to ARGB32 gives 32-bit pixels for the fill routine and an alpha channel for the
    // transparency pass. bytesPerLine / 4 is the row stride in pixels.
    symbol = symbol.convertToFormat(QImage::Format_ARGB32);
    // The table's own fill routine starts at pixel (0, 0), so the region it reaches is silver
    // before the next loop turns silver transparent.
    if (style == table::kSurfaceFilledSymbolStyle && suit == game::Suit::Diamonds) {
        table::FloodFillSurface(reinterpret_cast<std::uint32_t*>(symbol.bits()), symbol.width(),
                                symbol.height(), static_cast<int>(symbol.bytesPerLine() / 4), 0, 0,
                                table::kSymbolSurfaceColour, kColourSilver);
    }
    for (int y = 0; y < symbol.height(); ++y) {
        for (int x = 0; x < symbol.width(); ++x) {
            // Only the RGB part is compared, whatever the alpha. Matching pixels become 0, fully
            // transparent.
            if ((symbol.pixel(x, y) & 0xFFFFFFu) == 0xC0C0C0u) {
                symbol.setPixel(x, y, 0);
            }
        }
    }
    return symbol;
}

// Shows the ace of spades, the queen of hearts and the ten of diamonds, each small (framed) and at
// the largest size. Each picture passes through the same inversion the loader applies. The label
// gives the style number, its name part, wide or narrow, and its title.
Row StyleRow(const ResourceLibrary& library, int style) {
    using table::CardSizeClass;
    using table::PictureRank;
    const bool wide = table::WideFaces(style);
    struct Card {
        PictureRank rank;
        game::Suit suit;
    };
    const Card cards[] = {{PictureRank::Ace, game::Suit::Spades},
                          {PictureRank::Queen, game::Suit::Hearts},
                          {PictureRank::Ten, game::Suit::Diamonds}};
    Row row;
    row.label = QStringLiteral("%1 %2 (%3)\n%4")
                    .arg(style)
                    .arg(Q(table::StylePart(style)))
                    .arg(wide ? QStringLiteral("wide") : QStringLiteral("narrow"))
                    .arg(QString::fromUtf8(art::StyleArtOf(style).title));
    std::vector<QImage> small;
    std::vector<QImage> large;
    for (const Card& c : cards) {
        for (const CardSizeClass size : {CardSizeClass::Small, CardSizeClass::Largest}) {
            const QImage stored =
                Picture(library, Q(table::FaceName(style, c.rank, c.suit, size)), kTypeRawData);
            // The inversion depends on rank, size and width class, so all three are passed.
            const QImage shown = art::InvertLikeTheLoader(stored, c.rank, size, wide);
            (size == CardSizeClass::Small ? small : large)
                .push_back(size == CardSizeClass::Small ? FramedSmallCard(shown) : shown);
        }
    }
    std::vector<QImage> symbols;
    // The four small symbols, in kSuitOrder, come first, followed by the four large ones. All
    // eight go on one plate strip.
    for (const bool largeSymbol : {false, true}) {
        for (const game::Suit suit : game::kSuitOrder) {
            const QImage s =
                Picture(library, Q(table::SuitSymbolName(style, suit, largeSymbol)), kTypeRawData);
            symbols.push_back(largeSymbol ? s : ShownSmallSymbol(s, style, suit));
        }
    }
    // The felt strip holds the three small cards followed by the three large ones.
    small.insert(small.end(), large.begin(), large.end());
    row.pictures = {OnFelt(small), OnSwatch(symbols, kPlate)};
    return row;
}

std::vector<Row> BackRows(const ResourceLibrary& library) {
    using table::CardSizeClass;
    std::vector<Row> rows;
    const auto back = [&](int number, bool rotated, int style, CardSizeClass size, bool wide) {
        return Picture(library, Q(table::BackName(number, rotated, style, size, wide)),
                       kTypeRawData);
    };
    // 1. The narrow twins of the built-in backs.
    std::vector<QImage> narrow;
    // Style 0 is the built-in back style. Its backs are taken unturned at the largest size and
    // narrow, then its first back is added turned.
    for (int number = 1; number <= table::BackCountOf(0); ++number) {
        narrow.push_back(back(number, false, 0, CardSizeClass::Largest, false));
    }
    narrow.push_back(back(1, true, 0, CardSizeClass::Largest, false));
    rows.push_back({QStringLiteral("built-in back style, narrow (U)"), {OnFelt(narrow)}});
    // 2. Every back style: all its backs small, then large and wide; the first one turned, and
    //    large and narrow.
    for (int style = 1; style <= table::kBackStyleCount; ++style) {
        std::vector<QImage> small;
        std::vector<QImage> large;
        for (int number = 1; number <= table::BackCountOf(style); ++number) {
            small.push_back(
                FramedSmallCard(back(number, false, style, CardSizeClass::Small, true)));
            large.push_back(back(number, false, style, CardSizeClass::Largest, true));
        }
        // The first back turned, small and wide, ends the small strip.
        small.push_back(FramedSmallCard(back(1, true, style, CardSizeClass::Small, true)));
        // After the wide large backs come the first back's narrow large forms, unturned and then
        // turned.
        large.push_back(back(1, false, style, CardSizeClass::Largest, false));
        large.push_back(back(1, true, style, CardSizeClass::Largest, false));
        rows.push_back({QStringLiteral("back style %1 %2\n%3")
                            .arg(style)
                            .arg(Q(table::BackStylePart(style)))
                            .arg(QString::fromUtf8(art::BackStyleArtOf(style).title)),
                        {OnFelt(small)}});
        rows.push_back({QString(), {OnFelt(large)}});
    }
    return rows;
}

// graphics may be null when its library did not open. In that case the design row is left out.
std::vector<Row> BackgroundRows(const ResourceLibrary& backgrounds,
                                const ResourceLibrary* graphics) {
    constexpr int kThumbWidth = 190;
    const auto thumb = [](const QImage& p) {
        // Scales to 190 pixels wide while keeping the aspect ratio.
        return p.scaledToWidth(kThumbWidth, Qt::SmoothTransformation);
    };
    std::vector<Row> rows;
    for (int index = 1; index <= table::kBackgroundCount; ++index) {
        Row row;
        row.label = QStringLiteral("background %1").arg(index);
        // Only the colours served by the background library are read. A row may therefore hold
        // fewer thumbnails, or only its label.
        for (int colour = 0; colour < table::kBackgroundColourCount; ++colour) {
            if (table::BackgroundSourceFor(false, index, colour) !=
                table::BackgroundSource::BackgroundLibrary) {
                continue;
            }
            row.pictures.push_back(
                thumb(Picture(backgrounds, Q(table::BackgroundName(index, colour, 1)), kTypeJpeg)));
        }
        rows.push_back(row);
    }
    if (graphics != nullptr) {
        // Shown at full size, not as a thumbnail.
        const QImage lilac = Picture(*graphics, Q(table::kDesignOneBackgroundName), kTypeJpeg);
        rows.push_back({QStringLiteral("design 1 (ZibCGraph1.dll)"), {lilac}});
    }
    return rows;
}

bool Save(const QImage& sheet, const QString& path) {
    if (!sheet.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fputs("usage: falbrin-deck-sheet PROGRAM_FOLDER OUTPUT_FOLDER\n", stderr);
        return 2;
    }
    const QString programFolder = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out);
    bool ok = true;
    // A library that fails to open marks the run as failed, and the remaining libraries are still
    // processed.
    for (const std::string_view file : {kCardsLibraryA, kCardsLibraryB, kCardsLibraryC}) {
        const auto library = ResourceLibrary::Open(Q(file), programFolder);
        if (!library) {
            std::fprintf(stderr, "cannot open %s\n", file.data());
            ok = false;
            continue;
        }
        std::vector<Row> rows;
        for (int style = 1; style <= table::kFaceStyleCount; ++style) {
            // A face style appears on the sheet of the library that holds its faces.
            if (table::FaceLibrary(style) == file) {
                rows.push_back(StyleRow(*library, style));
            }
        }
        if (file == table::BackLibrary()) {
            const std::vector<Row> backs = BackRows(*library);
            rows.insert(rows.end(), backs.begin(), backs.end());
        }
        // Save runs before ok is checked, so every sheet is written even after an earlier failure.
        // The file name is the library name up to its first dot.
        ok = Save(Sheet(Q(file), rows),
                  out + QLatin1Char('/') + Q(file).section('.', 0, 0) + QStringLiteral(".png")) &&
             ok;
    }
    const auto backgrounds = ResourceLibrary::Open(Q(kBackgroundLibrary), programFolder);
    // Opened unconditionally. Failure only drops the design row from the background sheet.
    const auto graphics = ResourceLibrary::Open(Q(kGraphicsLibrary), programFolder);
    if (backgrounds) {
        ok = Save(Sheet(Q(kBackgroundLibrary), BackgroundRows(*backgrounds, graphics.get())),
                  out + QStringLiteral("/ZibBackG03.png")) &&
             ok;
    } else {
        std::fprintf(stderr, "cannot open %s\n", kBackgroundLibrary.data());
        ok = false;
    }
    return ok ? 0 : 1;
}
