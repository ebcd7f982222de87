// Generator of the account windows' own pictures: the gilded frame "GAcFrame" (220 x 270, open
// in the middle for the 200 x 250 photo) and the small pictures of the fourteen fields of the
// personal details (16 x 16): round badges in a colour of their own, each with a sign or letters.
// Usage: falbrin-gen-account-pictures OUTPUT_FOLDER
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "resources/generators/artlib/fitted.h"
#include "resources/generators/artlib/resource_folder.h"
#include "windows/online/account_pictures.h"

using namespace falbrin::art;
using namespace falbrin::records;

namespace {

constexpr int kOversample = 4;

// Converts a name constant byte for byte through Latin-1; each byte becomes the character with the
// same code.
QString NameOf(std::string_view name) {
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QImage Frame() {
    // The frame is the photo size plus one border on each side, so the opening sits exactly
    // kAccountFrameBorder in from every edge.
    const int w = kAccountPhotoWidth + 2 * kAccountFrameBorder;
    const int h = kAccountPhotoHeight + 2 * kAccountFrameBorder;
    return DrawOversampled(w, h, kOversample, [w, h](QPainter& p) {
        QLinearGradient gold(0, 0, w, h);
        gold.setColorAt(0, QColor(250, 226, 140));
        gold.setColorAt(0.45, QColor(186, 138, 40));
        gold.setColorAt(0.55, QColor(226, 184, 86));
        gold.setColorAt(1, QColor(130, 88, 20));
        QPainterPath outline;
        // The outline is inset by half a unit so the 1-wide stroke drawn below spans 0 to w and
        // stays inside the picture.
        outline.addRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 6, 6);
        QPainterPath opening;
        opening.addRect(QRectF(kAccountFrameBorder, kAccountFrameBorder, kAccountPhotoWidth,
                               kAccountPhotoHeight));
        // Subtracting the opening means only the ring gets the gold; the photo area is never
        // filled.
        p.fillPath(outline.subtracted(opening), gold);
        p.setPen(QPen(QColor(90, 60, 10), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(outline);
        // The rectangle grows by half a unit on each side, so the 1-wide line lies just outside
        // the opening, on the gold. It does not cover the photo's edge.
        p.drawRect(QRectF(kAccountFrameBorder - 0.5, kAccountFrameBorder - 0.5,
                          kAccountPhotoWidth + 1, kAccountPhotoHeight + 1));
        p.setPen(QPen(QColor(255, 244, 200, 160), 1));
        p.drawRect(QRectF(3.5, 3.5, w - 7, h - 7));
    });
}

struct Badge {
    QColor colour;
    QString sign;
};

QImage BadgePicture(const Badge& badge) {
    const int side = kInfoPictureSide;
    return DrawOversampled(side, side, kOversample, [&badge, side](QPainter& p) {
        p.setPen(QPen(badge.colour.darker(160), 0.8));
        p.setBrush(badge.colour);
        // The circle is inset by 0.6 so the 0.8-wide pen, which reaches 0.4 on each side of the
        // path, stays within the picture's side.
        p.drawEllipse(QRectF(0.6, 0.6, side - 1.2, side - 1.2));
        QFont font("DejaVu Sans");
        font.setBold(true);
        // Signs of two or more characters, such as "www" or "ok", get the 7-pixel size so they fit
        // inside the disc. Single characters get 10 pixels.
        font.setPixelSize(badge.sign.size() > 1 ? 7 : 10);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, badge.sign);
    });
}

}  // namespace

int main(int argc, char** argv) {
    return RunGenerator(argc, argv, [](ResourceFolder& out, const QStringList&) {
        out.savePng(kTypeRaw, NameOf(kAccountFramePicture), Frame());
        // The position in this array is the index into kInfoPictures: badge i is saved under
        // kInfoPictures[i]. Adding, removing or moving a badge must therefore match that list,
        // which needs at least 14 names.
        const std::array<Badge, 14> badges{{
            {QColor(70, 110, 170), QStringLiteral("1")},
            {QColor(70, 110, 170), QStringLiteral("2")},
            {QColor(120, 90, 160), QStringLiteral("i")},
            {QColor(40, 140, 80), QStringLiteral("\u260E")},
            {QColor(200, 120, 30), QStringLiteral("@")},
            {QColor(30, 130, 160), QStringLiteral("www")},
            {QColor(0, 160, 230), QStringLiteral("S")},
            {QColor(240, 130, 0), QStringLiteral("ok")},
            {QColor(70, 120, 180), QStringLiteral("vk")},
            {QColor(40, 160, 220), QStringLiteral("\u27A4")},
            {QColor(60, 90, 150), QStringLiteral("f")},
            {QColor(30, 30, 30), QStringLiteral("X")},
            {QColor(200, 50, 120), QStringLiteral("\u25CE")},
            {QColor(220, 30, 30), QStringLiteral("\u25B6")},
        }};
        for (std::size_t i = 0; i < badges.size(); ++i) {
            // Each badge is drawn separately and saved as its own raw PNG resource.
            out.savePng(kTypeRaw, NameOf(kInfoPictures[i]), BadgePicture(badges[i]));
        }
    });
}
