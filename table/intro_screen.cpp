/*
 * Paints the intro into a single off-screen RGB32 image that is never cleared. The constructor
 * draws the fixed parts once and sets up the four pictures, the start palette and the x of every
 * letter. Each Tick paints over that same image: every letter again in its current palette colour,
 * a palette rotation on every tenth tick, and each picture on a square of background colour before
 * it steps one pixel clockwise.
 */
#include "table/intro_screen.h"

#include <QPainter>

#include "common/drawing.h"
#include "common/qt_colour.h"
#include "common/qt_text.h"
#include "table/panel_pictures.h"
#include "widgets/text_font.h"

namespace falbrin::table {

namespace {

constexpr QRect kOuterFrame{QPoint(130, 50), QPoint(629, 449)};
constexpr QRect kInnerFrame{QPoint(230, 150), QPoint(529, 349)};
constexpr int kTextLeft = 230;
constexpr int kTextRight = 530;
constexpr int kTextHeight = 24;
constexpr int kDateTop = 240;
constexpr int kCreditTop = 265;
constexpr int kVersionTop = 315;
constexpr ColourValue kDateColour = 255;
constexpr ColourValue kCreditColour = 16711680;
constexpr ColourValue kVersionColour = 6579200;
constexpr QPoint kLogos[] = {{250, 270}, {445, 270}};
constexpr int kLetterHeight = 44;
constexpr ColourValue kPictureBackground = 12632256;
constexpr int kPictureSize = 64;
const QString kTextFont = QStringLiteral("Comic Sans MS");
const QString kLetterFont = QStringLiteral("Arial");
const QString kVersion = QStringLiteral("V 5.7f");

// A font without smoothing, so that letters drawn again in another colour leave no halo.
QFont Crisp(QFont font) {
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

}  // namespace

IntroScreen::IntroScreen(QSize size) : picture_(size, QImage::Format_RGB32) {
    // 1. Black, two bevelled frames, three centred lines, the logo twice.
    picture_.fill(Qt::black);
    QPainter painter(&picture_);
    // right() and bottom() of a QRect are inclusive, so adding 1 passes the coordinate one past
    // the last pixel, 630 and 450 for the outer frame.
    DrawBevelFrame(painter, kOuterFrame.left(), kOuterFrame.top(), kOuterFrame.right() + 1,
                   kOuterFrame.bottom() + 1);
    DrawBevelFrame(painter, kInnerFrame.left(), kInnerFrame.top(), kInnerFrame.right() + 1,
                   kInnerFrame.bottom() + 1);
    painter.setFont(widgets::FontOfHeight(kTextFont, kTextHeight));
    painter.setPen(ToQColor(kDateColour));
    DrawCentredText(painter, qText("October 18, 2022"), kTextLeft, kTextRight, kDateTop);
    painter.setPen(ToQColor(kCreditColour));
    DrawCentredText(painter, qText("Falbrin team"), kTextLeft, kTextRight, kCreditTop);
    painter.setPen(ToQColor(kVersionColour));
    DrawCentredText(painter, kVersion, kTextLeft, kTextRight, kVersionTop);
    for (const QPoint& at : kLogos) {
        painter.drawImage(at, BuiltinPicture(QStringLiteral("Logo")));
    }
    // The four travelling pictures, the letter palette, the product name's letters.
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        // The picture names are numbered 0 to 3, the same index as the starting corner in
        // kIntroPictureStarts.
        pictures_[i] = BuiltinPicture(QStringLiteral("ImageList1_%1").arg(i));
        places_[i] = kIntroPictureStarts[i];
    }
    palette_ = StartIntroPalette();
    name_ = qText("FALBRIN");
    const QList<uint> letters = name_.toUcs4();
    // Splitting into code points gives one x per code point, so ShiftOf can match letters outside
    // the basic range and Tick's loop over toUcs4 finds an x for every letter.
    letterXs_ = IntroLetterXs(std::u32string(letters.begin(), letters.end()));
}

void IntroScreen::Tick() {
    ++frames_;
    QPainter painter(&picture_);
    // 2. The product name, letter by letter in the palette's colours.
    painter.setFont(Crisp(widgets::FontOfHeight(kLetterFont, kLetterHeight, true)));
    const QList<uint> letters = name_.toUcs4();
    // drawText takes the baseline, so adding the ascent puts the top of the letters at
    // kIntroLetterTop.
    const int ascent = painter.fontMetrics().ascent();
    for (int k = 1; k <= static_cast<int>(letters.size()); ++k) {
        const char32_t letter = letters[k - 1];
        // The entry is 1 to 10 and the array is 0-based: letter 1 has entry 9, which is
        // palette_[8], and letter 7 has entry 3, which is palette_[2].
        painter.setPen(ToQColor(palette_[static_cast<std::size_t>(IntroLetterEntry(k) - 1)]));
        painter.drawText(letterXs_[static_cast<std::size_t>(k - 1)], kIntroLetterTop + ascent,
                         QString::fromUcs4(&letter, 1));
    }
    // 3. Every tenth tick the palette turns by one.
    if (frames_ % kIntroTicksPerRotation == 0) {
        RotateIntroPalette(palette_);
    }
    // 4. The pictures on the image list's background colour, then one pixel clockwise.
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        const QPoint at(places_[i].x, places_[i].y);
        // The square of background colour is filled under each picture before it is drawn, so the
        // picture's own transparent parts show that colour.
        painter.fillRect(QRect(at, QSize(kPictureSize, kPictureSize)),
                         ToQColor(kPictureBackground));
        painter.drawImage(at, pictures_[i]);
        // With the default track, the picture starting at (155, 68) moves to (156, 68), right
        // along the top edge.
        places_[i] = NextClockwise(places_[i]);
    }
}

}  // namespace falbrin::table
