// Contact sheets of the built-in artwork, for people to look at: reads a packed resource
// container and writes one PNG per group of pictures, each picture at its own size with its name
// under it, small cards framed as the table frames them, and a mock of the table at the design
// size built from the pictures at their places.
// Usage: falbrin-contact-sheet CONTAINER.rcc OUTPUT_FOLDER
#include "resources/review/framed_card.h"

#include <QDir>
#include <QDirIterator>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QResource>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace {

using falbrin::review::FramedSmallCard;

// Reads every picture that Qt can decode from a registered resource container and writes several
// labelled PNG sheets from them. ReadPictures builds one sorted list of entries, each tagged with
// its folder and file name. main filters that list with regular expressions through Select, which
// can frame BITMAP pictures, and Sheet packs each chosen list into wrapped rows. CursorSheet cuts
// cursor strips into enlarged frames, and TableMock paints named pictures onto the background at
// fixed coordinates. The container must be registered before ReadPictures walks the ":/" root.
// kSheetWidth is the fixed width of every Sheet result, and rows wrap before it.
constexpr int kSheetWidth = 1200;
constexpr int kGap = 10;
constexpr int kLabelHeight = 14;
const QColor kSheetGround(60, 60, 66);
const QColor kLabel(235, 235, 235);
const QString kRoot = QStringLiteral(":/");

// type is the folder directly above the file and name is the file name, so ":/BITMAP/Ch07" gives
// type "BITMAP" and name "Ch07".
struct Entry {
    QString type;
    QString name;
    QImage picture;
};

// Every picture of the container (WAVE and other data are skipped).
std::vector<Entry> ReadPictures(const QString& root) {
    std::vector<Entry> entries;
    // Walks every file in every subfolder below root. The order of the walk does not matter
    // because the list is sorted at the end.
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QImage picture(path);
        // Files that do not decode as an image come back as a null QImage and are dropped here.
        if (picture.isNull()) {
            continue;
        }
        // For a file lying directly under root, parts has one element, so value(-1) yields an
        // empty type instead of failing.
        const QStringList parts = path.mid(root.size()).split(QLatin1Char('/'));
        entries.push_back({parts.value(parts.size() - 2), parts.back(), picture});
    }
    // Sorting by the joined type and name keeps each sheet's pictures in a stable order from run
    // to run.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.type + a.name < b.type + b.name; });
    return entries;
}

// Linear search that returns the first match as a pointer into all, or nullptr when there is no
// match. The pointer stays valid only while all is unchanged.
const Entry* Find(const std::vector<Entry>& all, const QString& type, const QString& name) {
    for (const Entry& e : all) {
        if (e.type == type && e.name == name) {
            return &e;
        }
    }
    return nullptr;
}

// Lays pictures out in rows on a sheet, each with its name below.
QImage Sheet(const std::vector<std::pair<QString, QImage>>& items, const QColor& ground) {
    // First pass: computes a top-left place for each picture. Second pass: draws them once the
    // total height is known.
    int x = kGap;
    int y = kGap;
    int rowHeight = 0;
    std::vector<QPoint> places;
    for (const auto& [name, picture] : items) {
        // Each slot is at least 60 pixels wide, so a 16-pixel icon still takes a 60-pixel slot and
        // its name has room.
        const int w = std::max(picture.width(), 60);
        // Wraps when the slot would pass the right edge. For example, x=1000 and w=200 give 1210 >
        // 1200, so a new row starts. The x > kGap test keeps a picture wider than the sheet from
        // wrapping forever; it sits alone in its row.
        if (x + w + kGap > kSheetWidth && x > kGap) {
            x = kGap;
            // The next row starts below the tallest picture of this row, plus the label band and a
            // gap.
            y += rowHeight + kLabelHeight + kGap;
            rowHeight = 0;
        }
        places.emplace_back(x, y);
        x += w + kGap;
        rowHeight = std::max(rowHeight, picture.height());
    }
    // An empty list still gives a blank sheet 34 pixels high (10 + 0 + 14 + 10).
    QImage sheet(kSheetWidth, y + rowHeight + kLabelHeight + kGap, QImage::Format_RGB32);
    sheet.fill(ground);
    QPainter p(&sheet);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    p.setFont(font);
    p.setPen(kLabel);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& [name, picture] = items[i];
        p.drawImage(places[i], picture);
        // The label baseline sits 11 pixels below the picture, inside the 14-pixel label band.
        p.drawText(places[i].x(), places[i].y() + picture.height() + 11, name);
    }
    return sheet;
}

using Filter = std::function<bool(const Entry&)>;

// Keeps the order of all and labels each picture with its name only. Framing applies only to
// BITMAP entries, and only when frameSmallCards is set.
std::vector<std::pair<QString, QImage>> Select(const std::vector<Entry>& all, const Filter& keep,
                                               bool frameSmallCards = false) {
    std::vector<std::pair<QString, QImage>> items;
    for (const Entry& e : all) {
        if (keep(e)) {
            const bool frame = frameSmallCards && e.type == QLatin1String("BITMAP");
            items.emplace_back(e.name, frame ? FramedSmallCard(e.picture) : e.picture);
        }
    }
    return items;
}

// The cursors: each frame enlarged three times on a light ground, the hot spot marked red.
QImage CursorSheet(const std::vector<Entry>& all) {
    // A cursor picture holds its frames side by side. The count comes from the "frames" text key;
    // an absent or non-numeric key gives 0, which is raised to 1. For example, a width of 96 with
    // 3 frames gives fw 32 and frames of 96 pixels by three times the height.
    constexpr int kZoom = 3;
    std::vector<std::pair<QString, QImage>> items;
    for (const Entry& e : all) {
        if (e.type != QLatin1String("CURSOR")) {
            continue;
        }
        const int frames = std::max(1, e.picture.text(QStringLiteral("frames")).toInt());
        const QStringList hot = e.picture.text(QStringLiteral("hotspot")).split(QLatin1Char(','));
        const int fw = e.picture.width() / frames;
        for (int f = 0; f < frames; ++f) {
            QImage frame(fw * kZoom, e.picture.height() * kZoom, QImage::Format_RGB32);
            // Alternating grounds make neighbouring frames easy to tell apart.
            frame.fill(f % 2 == 0 ? QColor(250, 250, 250) : QColor(200, 220, 200));
            QPainter p(&frame);
            // Drawing into a rectangle three times the frame's size enlarges the frame.
            p.drawImage(QRect(0, 0, frame.width(), frame.height()),
                        e.picture.copy(f * fw, 0, fw, e.picture.height()));
            // The hot spot is read as "x,y". Missing parts read as 0, which puts the red mark at
            // the top-left. The mark is one enlarged pixel.
            p.fillRect(hot.value(0).toInt() * kZoom, hot.value(1).toInt() * kZoom, kZoom, kZoom,
                       Qt::red);
            // The label shows the name, the frame number out of the count, and the stored delay
            // text, which is empty if the key is absent.
            items.emplace_back(QStringLiteral("%1 %2/%3 %4ms")
                                   .arg(e.name)
                                   .arg(f + 1)
                                   .arg(frames)
                                   .arg(e.picture.text(QStringLiteral("delay"))),
                               frame);
        }
    }
    return Sheet(items, kSheetGround);
}

// A mock of the table at the design size: background, boards, plates, stock and hands at the
// places the table gives them.
QImage TableMock(const std::vector<Entry>& all) {
    // Gives a null QImage when the type and name are not in the container.
    const auto pic = [&](const char* type, const QString& name) {
        const Entry* e = Find(all, QString::fromLatin1(type), name);
        return e ? e->picture : QImage();
    };
    // The background picture sets the mock's size. Without it the function returns a null image
    // and nothing else is drawn.
    QImage table = pic("JPEG", QStringLiteral("FonG")).convertToFormat(QImage::Format_RGB32);
    if (table.isNull()) {
        return table;
    }
    QPainter p(&table);
    const auto small = [&](const QString& name) { return FramedSmallCard(pic("BITMAP", name)); };
    // 1. Hands: the opponent's backs at the top, the own cards at the bottom.
    const QStringList own{QStringLiteral("Ch07"), QStringLiteral("Ch3Q"), QStringLiteral("Bu2J"),
                          QStringLiteral("Bu10"), QStringLiteral("Kr4K"), QStringLiteral("Kr5A"),
                          QStringLiteral("Pi09"), QStringLiteral("Pi3Q")};
    // Eight slots 52 pixels apart starting at x=174. The same back goes at y=15 and the own cards
    // at y=385.
    for (int i = 0; i < own.size(); ++i) {
        p.drawImage(174 + i * 52, 15, small(QStringLiteral("Ob03We")));
        p.drawImage(174 + i * 52, 385, small(own[i]));
    }
    // 2. Score boards with the hand mark, name plates, deal counter.
    p.drawImage(23, 115, pic("10", QStringLiteral("TabloSm")));
    // The hand mark sits at offset (22, 49) inside the first score board.
    p.drawImage(23 + 22, 115 + 49, pic("10", QStringLiteral("HandMark20x30")));
    p.drawImage(23, 286, pic("10", QStringLiteral("TabloSm")));
    p.drawImage(300, 120, pic("10", QStringLiteral("SPYellow")));
    p.drawImage(300, 355, pic("10", QStringLiteral("SPBlue")));
    p.drawImage(35, 213, pic("10", QStringLiteral("RamkaDBSm")));
    p.drawImage(595, 365, pic("10", QStringLiteral("RamkaERSm")));
    // 3. The stock: counter plate, turned backs, trump card; the trick in the middle.
    p.drawImage(630, 129, pic("10", QStringLiteral("GKolodaSmall")));
    // y runs 45, 42, ..., 30, drawing six backs. Each one lies 3 pixels higher than the one before
    // and over it, which gives a stepped pile.
    for (int y = 45; y >= 30; y -= 3) {
        p.drawImage(610, 128 + y, FramedSmallCard(pic("BITMAP", QStringLiteral("Ob03WeR"))));
    }
    p.drawImage(622, 198, small(QStringLiteral("Pi10")));
    // The trick positions are offsets from (200, 140).
    p.drawImage(200 + 187, 140 + 10, small(QStringLiteral("Ch5A")));
    p.drawImage(200 + 102, 140 + 84, small(QStringLiteral("Ch4K")));
    // 4. Numbers in the fields, roughly as the table writes them.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(20);
    p.setFont(font);
    p.setPen(QColor(255, 0, 255));
    // The rectangles are given relative to the board origins drawn above, such as (23, 115), so
    // the numbers land inside those fields.
    p.drawText(QRect(23, 115 + 16, 155, 30), Qt::AlignHCenter, QStringLiteral("+120"));
    p.setPen(QColor(0, 0, 128));
    p.drawText(QRect(23 + 55, 115 + 54, 46, 25), Qt::AlignHCenter, QStringLiteral("34"));
    p.setPen(Qt::blue);
    p.drawText(QRect(630, 130, 58, 25), Qt::AlignHCenter, QStringLiteral("37"));
    p.setPen(Qt::red);
    p.drawText(QRect(35, 213 + 23, 130, 30), Qt::AlignHCenter, QStringLiteral("3"));
    p.setPen(Qt::white);
    // The smaller font is used for the name plates. Each name is centred both ways in the plate's
    // own rectangle.
    font.setPixelSize(14);
    p.setFont(font);
    p.drawText(QRect(300, 120, 160, 20), Qt::AlignCenter, QStringLiteral("Computer"));
    p.drawText(QRect(300, 355, 160, 20), Qt::AlignCenter, QStringLiteral("Player"));
    return table;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // A usage error exits with 2. A container that cannot be registered exits with 1.
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s CONTAINER.rcc OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    // Registering makes the container's contents visible under ":/", which ReadPictures relies on.
    if (!QResource::registerResource(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot open %s\n", argv[1]);
        return 1;
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out);
    const std::vector<Entry> all = ReadPictures(kRoot);
    // Matches a suit prefix, one of six rank codes, and an optional trailing B. For example,
    // "Ch07" and "Pi3QB" match.
    const QRegularExpression face(QStringLiteral("^(Ch|Bu|Kr|Pi)(0[6-9]|10|2J|3Q|4K|5A)B?$"));
    const QRegularExpression back(QStringLiteral("^Ob0[1-7]"));
    const QRegularExpression suit(QStringLiteral("^(Cher|Bubi|Kres|Piki)B?$"));
    const QRegularExpression intro(QStringLiteral("^(Logo|ImageList1_)"));
    const QColor felt(24, 100, 52);
    const auto isType = [](const Entry& e, const char* t) { return e.type == QLatin1String(t); };
    // Every sheet is built while the map is constructed. The map's key order sets the order of
    // writing, and each key plus ".png" is the file name.
    const std::map<QString, QImage> sheets{
        {QStringLiteral("faces-small"), Sheet(Select(
                                                  all,
                                                  [&](const Entry& e) {
                                                      return isType(e, "BITMAP") &&
                                                             face.match(e.name).hasMatch();
                                                  },
                                                  true),
                                              felt)},
        {QStringLiteral("faces-large"), Sheet(Select(all,
                                                     [&](const Entry& e) {
                                                         return isType(e, "10") &&
                                                                face.match(e.name).hasMatch();
                                                     }),
                                              felt)},
        {QStringLiteral("backs"),
         Sheet(Select(
                   all, [&](const Entry& e) { return back.match(e.name).hasMatch(); }, true),
               felt)},
        {QStringLiteral("suits-and-table"),
         Sheet(Select(all,
                      [&](const Entry& e) {
                          // "suits-and-table" takes the type "10" pictures that none of the face,
                          // back or intro patterns claim, and only those under 700 pixels wide.
                          return isType(e, "10") && !face.match(e.name).hasMatch() &&
                                 !back.match(e.name).hasMatch() &&
                                 !intro.match(e.name).hasMatch() && e.picture.width() < 700;
                      }),
               felt)},
        {QStringLiteral("suits-small"), Sheet(Select(all,
                                                     [&](const Entry& e) {
                                                         return isType(e, "BITMAP") &&
                                                                suit.match(e.name).hasMatch();
                                                     }),
                                              felt)},
        {QStringLiteral("intro"),
         Sheet(Select(all, [&](const Entry& e) { return intro.match(e.name).hasMatch(); }),
               QColor(192, 192, 192))},
        {QStringLiteral("cursors"), CursorSheet(all)},
        {QStringLiteral("table-mock"), TableMock(all)},
    };
    // Every sheet is still attempted after a failed save. Any failure makes the exit code 1.
    int failures = 0;
    for (const auto& [name, sheet] : sheets) {
        if (!sheet.save(out + QLatin1Char('/') + name + QStringLiteral(".png"))) {
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
