/*
 * Tests the painted output of TZibCardsButton pixel by pixel. Each test renders the button in one
 * of two ways: through grab(), which is what the screen shows, or through PaintButton onto a black
 * image for a chosen state flag set. The pixels are compared with colours built from the helpers
 * the button draws with, such as MiddleGradient, Recolour and the focus colours. One QApplication
 * is made for the whole suite and kept by every test. Other tests drive the button with sent
 * events and signals, and check the picture resources and the salute strip read from the graphics
 * library.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>

#include "widgets/button_colours.h"
#include "widgets/button_geometry.h"
#include "widgets/click_salute.h"
#include "widgets/png_resource.h"
#include "widgets/zib_cards_button.h"

namespace falbrin::widgets {
namespace {

class ButtonUi : public ::testing::Test {
  protected:
    // argc and argv are static because QApplication keeps referring to them for its whole life,
    // and locals would dangle once this function returns.
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "test_table_button_ui";
        static char* argv[] = {name, nullptr};
        // Left alive to the end: Qt's own globals must not outlive a destroyed application.
        if (QApplication::instance() == nullptr) {
            new QApplication(argc, argv);
        }
    }

    /// The button as the screen shows it.
    static QImage Shot(TZibCardsButton& b) {
        // Converting to RGB32 makes every pixel opaque, so pixelColor compares equal to the opaque
        // QColors the tests build.
        return b.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    /// The button painted for a given drawing state, over black.
    static QImage Painted(TZibCardsButton& b, int state) {
        // Calling PaintButton directly lets a test pick state flags such as Selected or Focused
        // without real focus or a mouse. The black fill stays wherever the button paints nothing.
        QImage image(b.size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter p(&image);
        b.PaintButton(p, QRect(QPoint(0, 0), b.size()), state);
        return image;
    }

    // Splits a Colour into an opaque QColor, the form pixelColor returns for RGB32 images.
    static QColor Qc(Colour c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

    // Counts exact matches only, so any blended pixel is missed; SharpFont keeps text pixels
    // unblended for this.
    static int CountPixels(const QImage& image, const QColor& colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                n += image.pixelColor(x, y) == colour ? 1 : 0;
            }
        }
        return n;
    }

    /// A font without smoothing, so that text pixels carry the text colour exactly.
    static QFont SharpFont() {
        QFont f;
        f.setPixelSize(18);
        f.setBold(true);
        f.setStyleStrategy(QFont::NoAntialias);
        return f;
    }
};

TEST_F(ButtonUi, EveryPictureExistsAndTheMiddlesAreTheGradient) {
    for (int group = 1; group <= 3; ++group) {
        // Group numbers start at 1 while THeightSB starts at 0, hence group - 1; every picture is
        // expected to be one pixel shorter than HeightOf gives.
        const int height = HeightOf(static_cast<THeightSB>(group - 1)) - 1;
        for (bool nata : {false, true}) {
            for (ButtonPart part :
                 {ButtonPart::LeftCap, ButtonPart::RightCap, ButtonPart::Middle}) {
                const QString name = QString::fromStdString(ButtonPictureName(group, nata, part));
                const QImage picture = ReadPngResource(name);
                ASSERT_FALSE(picture.isNull()) << name.toStdString();
                EXPECT_EQ(picture.height(), height) << name.toStdString();
                // Only the caps have a fixed width per group, taken from GroupCapWidth, so the
                // middle's width is not checked.
                if (part != ButtonPart::Middle) {
                    EXPECT_EQ(picture.width(), GroupCapWidth(group)) << name.toStdString();
                }
            }
        }
        // The usual look's middle picture is the gradient table, so that the card style (which
        // stretches the picture) looks like the others.
        const QImage middle = ReadPngResource(
            QString::fromStdString(ButtonPictureName(group, false, ButtonPart::Middle)));
        const auto lines = MiddleGradient(group);
        // Only column 0 is checked: its row y must equal entry y of MiddleGradient for the same
        // group.
        for (int y = 0; y < height; ++y) {
            EXPECT_EQ(middle.pixelColor(0, y), Qc(lines[y])) << "group " << group << " line " << y;
        }
    }
    // An unknown name yields a null image rather than an error, which is what the ASSERT above
    // relies on to report a picture that cannot be read.
    EXPECT_TRUE(ReadPngResource(QStringLiteral("NoSuchPicture")).isNull());
}

TEST_F(ButtonUi, NavyThirtyPixelButtonDrawsTheExchangedGradient) {
    TZibCardsButton b;
    b.SetColorSB(TColorSB::DNavy);
    const QImage shot = Shot(b);
    ASSERT_EQ(shot.size(), QSize(kDefaultButtonWidth, kDefaultButtonHeight));
    // Row 0 at the centre is compared with a fixed colour value.
    EXPECT_EQ(shot.pixelColor(50, 0), Qc(8388608));
    const auto lines = MiddleGradient(1);
    // Rows 0 to 28 are checked at x = 8 and x = 90, and each must be gradient line y run through
    // Recolour as a GradientLine for DNavy; the bottom row of the 30-high shot is left out.
    for (int y = 0; y < 29; ++y) {
        const Colour c =
            Recolour(lines[y], TColorSB::DNavy, false, 0, RecolourTarget::GradientLine);
        EXPECT_EQ(shot.pixelColor(8, y), Qc(c)) << y;
        EXPECT_EQ(shot.pixelColor(90, y), Qc(c)) << y;
    }
}

TEST_F(ButtonUi, FullLighteningTurnsTheBarWhite) {
    TZibCardsButton b;
    b.SetColorSB(TColorSB::DGreen);
    // Lightening at 100 is expected to drive every checked pixel to pure white. The centre is
    // checked over rows 0 to 28, and both caps only over rows 7 to 21.
    b.SetKLightSB(100);
    const QImage shot = Shot(b);
    for (int y = 0; y < 29; ++y) {
        EXPECT_EQ(shot.pixelColor(50, y), QColor(Qt::white)) << y;
    }
    for (int y = 7; y < 22; ++y) {
        EXPECT_EQ(shot.pixelColor(3, y), QColor(Qt::white)) << y;  // the left cap's flat part
        EXPECT_EQ(shot.pixelColor(95, y), QColor(Qt::white)) << y;
    }
}

TEST_F(ButtonUi, PressedButtonMovesPictureAndTextOnePixel) {
    // For both Nata settings, the Selected paint must equal the unpressed paint shifted by (1, 1).
    // Pixel (x+1, y+1) of down must equal (x, y) of up over the whole image except the last row
    // and column, which the shift pushes out. ASSERT stops at the first mismatch.
    for (bool nata : {false, true}) {
        TZibCardsButton b(QStringLiteral("Wq"));
        b.setFont(SharpFont());
        b.SetNata(nata);
        const QImage up = Painted(b, 0);
        const QImage down = Painted(b, TZibCardsButton::Selected);
        for (int y = 0; y + 1 < b.height(); ++y) {
            for (int x = 0; x + 1 < b.width(); ++x) {
                ASSERT_EQ(down.pixel(x + 1, y + 1), up.pixel(x, y))
                    << x << "," << y << " nata " << nata;
            }
        }
    }
}

TEST_F(ButtonUi, DisabledTextIsSilverOnlyWithGrayDis) {
    TZibCardsButton b(QStringLiteral("WWW"));
    b.setFont(SharpFont());
    // Black text is set through the palette so that it can be told apart from kSilver.
    QPalette palette = b.palette();
    palette.setColor(QPalette::ButtonText, Qt::black);
    b.setPalette(palette);
    b.setEnabled(false);
    const QColor silver = Qc(kSilver);
    // Disabled alone keeps the palette colour. Only with SetGrayDis(true) does disabled text turn
    // silver, and enabling again drops the silver even though GrayDis stays set.
    EXPECT_EQ(CountPixels(Shot(b), silver), 0);
    EXPECT_GT(CountPixels(Shot(b), Qt::black), 0);
    b.SetGrayDis(true);
    EXPECT_GT(CountPixels(Shot(b), silver), 0);
    EXPECT_EQ(CountPixels(Shot(b), Qt::black), 0);
    b.setEnabled(true);
    EXPECT_EQ(CountPixels(Shot(b), silver), 0);
}

TEST_F(ButtonUi, MouseOverUsesColorMouseWithLightFont) {
    TZibCardsButton b(QStringLiteral("WWW"));
    b.setFont(SharpFont());
    const QColor mouse(0, 255, 0);
    b.SetColorMouse(mouse);
    int entered = 0;
    int left = 0;
    // MouseOver() must already be true while the OnMouseEnter slot runs.
    QObject::connect(&b, &TZibCardsButton::OnMouseEnter, [&] {
        EXPECT_TRUE(b.MouseOver());
        ++entered;
    });
    QObject::connect(&b, &TZibCardsButton::OnMouseLeave, [&] { ++left; });
    // The enter event is sent straight to the button, so no real cursor is needed.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&b, &enter);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(CountPixels(Shot(b), mouse), 0);  // LightFont is off
    b.SetLightFont(true);
    // The pure green from SetColorMouse appears only while the mouse is over and LightFont is on;
    // after the leave event it is gone again.
    EXPECT_GT(CountPixels(Shot(b), mouse), 0);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&b, &leave);
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(b.MouseOver());
    EXPECT_EQ(CountPixels(Shot(b), mouse), 0);
}

TEST_F(ButtonUi, FocusContourAndDotsFollowThePress) {
    // Each case names a pixel expected in the focus colour: the contour's top edge without Nata,
    // or the left dot's centre with Nata. When pressed, each pixel moves down one (and, for the
    // dot, right one), following the press shift.
    struct Case {
        bool nata;
        bool pressed;
        QPoint at;  // a pixel on the contour's top edge, or the centre of the left dot
        Colour colour;
    };
    const Colour contour = FocusContourColour(TColorSB::DRed);
    const Colour dot = FocusDotColour(TColorSB::DRed);
    for (const Case& c :
         {Case{false, false, QPoint(50, 4), contour}, Case{false, true, QPoint(50, 5), contour},
          Case{true, false, QPoint(12, 15), dot}, Case{true, true, QPoint(13, 16), dot}}) {
        TZibCardsButton b;
        b.SetNata(c.nata);
        // State is a bit set, so Focused and Selected are joined with OR.
        const int state = TZibCardsButton::Focused | (c.pressed ? TZibCardsButton::Selected : 0);
        EXPECT_EQ(Painted(b, state).pixelColor(c.at), Qc(c.colour)) << c.nata << c.pressed;
        // The same pixel must differ without Focused, and again after SetKontur(false), so the
        // mark needs both.
        EXPECT_NE(Painted(b, c.pressed ? TZibCardsButton::Selected : 0).pixelColor(c.at),
                  Qc(c.colour));
        b.SetKontur(false);
        EXPECT_NE(Painted(b, state).pixelColor(c.at), Qc(c.colour)) << "without Kontur";
    }
}

TEST_F(ButtonUi, GlyphIsTransparentInTheColourOfItsBottomLeftPixel) {
    // The glyph's bottom-left pixel is magenta, so every magenta pixel is expected to be
    // transparent and only the blue 8x8 square inside should show.
    QImage glyph(16, 16, QImage::Format_RGB32);
    glyph.fill(Qt::magenta);
    QPainter(&glyph).fillRect(4, 4, 8, 8, Qt::blue);
    TZibCardsButton b;
    b.SetGlyph(QPixmap::fromImage(glyph));
    // Taken before SetLayout, so the border check compares against the button as first laid out.
    const QImage plain = Shot(b);
    struct Case {
        GlyphLayout layout;
        QPoint at;  // the glyph's top-left corner
    };
    // The glyph corners are fixed expectations for the default 100x30 button. The square's first
    // and last pixels must be blue, a border pixel must match the plain shot at that point, and no
    // magenta may remain anywhere.
    for (const Case& c :
         {Case{GlyphLayout::Left, QPoint(15, 6)}, Case{GlyphLayout::Right, QPoint(69, 6)}}) {
        b.SetLayout(c.layout);
        const QImage shot = Shot(b);
        EXPECT_EQ(shot.pixelColor(c.at + QPoint(4, 4)), QColor(Qt::blue));
        EXPECT_EQ(shot.pixelColor(c.at + QPoint(11, 11)), QColor(Qt::blue));
        EXPECT_EQ(shot.pixelColor(c.at + QPoint(3, 3)), plain.pixelColor(c.at + QPoint(3, 3)));
        EXPECT_EQ(CountPixels(shot, Qt::magenta), 0);
    }
}

TEST_F(ButtonUi, HeightSBResizesAndDrawHandlerRuns) {
    TZibCardsButton b;
    EXPECT_EQ(b.size(), QSize(100, 30));
    // D60 keeps the width of 100 and sets the height to 60, and sizeHint follows the new size.
    b.SetHeightSB(THeightSB::D60);
    EXPECT_EQ(b.size(), QSize(100, 60));
    EXPECT_EQ(b.sizeHint(), b.size());
    int drawn = 0;
    // PaintButton must emit OnDrawButton exactly once, with the button itself, a live painter, the
    // full rect and the state it was given.
    QObject::connect(
        &b, &TZibCardsButton::OnDrawButton,
        [&](TZibCardsButton* control, QPainter* painter, const QRect& rect, int state) {
            EXPECT_EQ(control, &b);
            EXPECT_NE(painter, nullptr);
            EXPECT_EQ(rect, QRect(0, 0, 100, 60));
            EXPECT_EQ(state, TZibCardsButton::Selected);
            ++drawn;
        });
    Painted(b, TZibCardsButton::Selected);
    EXPECT_EQ(drawn, 1);
}

TEST_F(ButtonUi, DoubleClickCountsAsASecondClick) {
    TZibCardsButton b;
    int clicks = 0;
    QObject::connect(&b, &QPushButton::clicked, [&] { ++clicks; });
    const QPointF at(50, 15);
    // A release carries NoButton as its buttons() because no button is held any more.
    const auto send = [&](QEvent::Type type) {
        QMouseEvent e(type, at, b.mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(&b, &e);
    };
    // Press, release, double-click, release: the double-click is expected to act as a second
    // press, so its release completes a second click.
    send(QEvent::MouseButtonPress);
    send(QEvent::MouseButtonRelease);
    send(QEvent::MouseButtonDblClick);
    send(QEvent::MouseButtonRelease);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonUi, SaluteFramesAndTheLibraryInTheParentFolder) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // A program folder inside a temporary root, so that the root plays the program folder's
    // parent.
    const QString program = root.filePath(QStringLiteral("Falbrin"));
    ASSERT_TRUE(QDir().mkpath(program));
    // Without the graphics library nothing happens.
    EXPECT_FALSE(PlayClickSalute(program));
    // A library beside the program folder (in its parent) is found.
    ASSERT_TRUE(QFile::copy(QStringLiteral(FALBRIN_LIBRARY_DIR "/ZibCGraph1.dll"),
                            root.filePath(QStringLiteral("ZibCGraph1.dll"))));
    const QImage strip =
        ReadPngResource(QStringLiteral("GTouch"), QStringLiteral("ZibCGraph1.dll"), program);
    // The strip holds kSaluteFrames squares of kSaluteFrameSize side by side.
    ASSERT_EQ(strip.size(), QSize(kSaluteFrameSize * kSaluteFrames, kSaluteFrameSize));
    for (int i : {1, 2, 30}) {
        // SaluteFrame counts from 1, so frame i starts at x = kSaluteFrameSize * (i - 1); frame 2,
        // for example, starts at kSaluteFrameSize.
        const QImage frame = SaluteFrame(strip, i);
        ASSERT_EQ(frame.size(), QSize(kSaluteFrameSize, kSaluteFrameSize));
        for (const QPoint p : {QPoint(50, 50), QPoint(20, 70), QPoint(99, 0)}) {
            EXPECT_EQ(frame.pixelColor(p),
                      strip.pixelColor(p + QPoint(kSaluteFrameSize * (i - 1), 0)))
                << i;
        }
    }
    // Beyond the strip a frame is transparent.
    EXPECT_EQ(SaluteFrame(strip, 31).pixelColor(50, 50).alpha(), 0);
    // After a successful play no top-level widget is left open.
    EXPECT_TRUE(PlayClickSalute(program));
    EXPECT_EQ(QApplication::topLevelWidgets().size(), 0);
}

}  // namespace
}  // namespace falbrin::widgets
