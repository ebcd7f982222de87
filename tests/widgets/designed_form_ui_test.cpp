/*
 * Tests TDesignedForm, a dialog that decorates itself by look (Purple, Concise, Aristocratic,
 * RedRibbons) from a design row and from the settings of a TestHost. Each test builds a Window,
 * which is the form with a TZibCardsButton and a QLineEdit in its Content area, shows it, and
 * checks size, palettes, cursors, fonts and pictures. The expected values come from GeometryFor,
 * from resources in the graphics library and from built-in PNGs. Because the host records notices,
 * a test can tell when a library that cannot be found is reported and when the form falls back
 * silently to the Aristocratic look and rewrites the settings. DecorateWindow is called again
 * after a settings change to apply the new look in place.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include "common/fonts.h"
#include "common/qt_colour.h"
#include "common/resource_library.h"
#include "common/word_table.h"
#include "tests/widgets/design_test_host.h"
#include "widgets/band_title.h"
#include "widgets/designed_form.h"
#include "widgets/png_resource.h"
#include "widgets/settings_fonts.h"
#include "widgets/text_font.h"
#include "widgets/zib_cards_button.h"

namespace falbrin::widgets {
namespace {

// File name of the graphics library, looked up relative to a program folder.
constexpr char kGraphics[] = "ZibCGraph1.dll";

/// A window of a row with a button and an input box, as every window has them.
struct Window {
    TDesignedForm form;
    TZibCardsButton* button;
    QLineEdit* field;
    // form is declared first, so it exists before the button and field are made as children of its
    // Content(); as Qt children they are deleted by the form.
    Window(DesignedWindow row, TestHost& host) : form(row, host) {
        button = new TZibCardsButton(QStringLiteral("Ok"), form.Content());
        field = new QLineEdit(form.Content());
        field->setGeometry(150, 10, 100, 24);
    }
};

class DesignedFormUi : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { StartTestApplication("test_table_designs_ui"); }
    // Every test starts in English with the built-in resources registered, because some tests
    // switch language and others read built-in PNGs such as GCap300.
    void SetUp() override {
        SetLanguageIndex(kEnglish);
        RegisterBuiltinResources();
    }

    static void Show(TDesignedForm& form) {
        form.show();
        // Lets the pending show, layout and paint events run before pixels are read.
        QApplication::processEvents();
    }
    static void SetLook(TestHost& host, Look look) {
        // Purple is a separate flag; with it set, auxDesign is written as 3, otherwise as the
        // Look's integer value.
        host.settings().auxDesignPurple = look == Look::Purple;
        host.settings().auxDesign = look == Look::Purple ? 3 : static_cast<int>(look);
    }
    // Image0 holds the title band as a pixmap, so the band is compared by its pixels.
    static QImage Band(const TDesignedForm& form) { return form.Image0->pixmap().toImage(); }
    static int CountColour(const QImage& image, const QColor& colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                n += image.pixelColor(x, y) == colour ? 1 : 0;
            }
        }
        return n;
    }
    static QImage Library(const QString& name) {
        return ReadPngResource(name, QLatin1String(kGraphics), LibraryFolder());
    }
    // The application's button face colour, which the grey looks are expected to use for the
    // window and for bare parts of the band.
    static QColor Face() { return QApplication::palette().color(QPalette::Button); }

    QTemporaryDir temp_;
};

TEST_F(DesignedFormUi, EachLookSizesPaintsAndColoursTheWindow) {
    // For each look, with the library present, the form must take GeometryFor's client size and
    // content top, raise no notice, colour the button, the field and the text for that look, and
    // draw that look's own pictures.
    const WindowDesignRow& row = DesignRow(DesignedWindow::TFormSpeed);
    for (Look look : {Look::Purple, Look::Concise, Look::Aristocratic, Look::RedRibbons}) {
        SCOPED_TRACE(static_cast<int>(look));
        TestHost host(LibraryFolder());
        SetLook(host, look);
        Window w(DesignedWindow::TFormSpeed, host);
        // True for every look here, because the library is found.
        ASSERT_TRUE(w.form.HasPurplePictures());
        Show(w.form);
        const DesignGeometry g = GeometryFor(row, look);
        EXPECT_EQ(w.form.CurrentLook(), look);
        EXPECT_EQ(w.form.size(), QSize(g.clientWidth, g.clientHeight));
        EXPECT_EQ(w.form.Content()->geometry().top(), g.contentTop);
        EXPECT_TRUE(host.notices.empty());
        const bool purple = look == Look::Purple;
        // The band, Panel1 and Image1 are hidden only in the purple look, which paints a
        // background over the whole window instead.
        EXPECT_EQ(w.form.Image0->isVisible(), !purple);
        EXPECT_EQ(w.form.Panel1->isVisible(), !purple);
        EXPECT_EQ(w.form.Image1->isVisible(), !purple);
        EXPECT_EQ(w.button->ColorSB(), purple ? TColorSB::DCards : TColorSB::DRed);
        EXPECT_EQ(w.button->palette().color(QPalette::ButtonText),
                  ToQColor(purple ? kPurpleTextColour : kGreyButtonText));
        EXPECT_TRUE(w.button->LightFont());
        EXPECT_EQ(
            w.field->palette().color(QPalette::Base),
            purple ? ToQColor(kPurpleFieldColour) : QApplication::palette().color(QPalette::Base));
        EXPECT_EQ(w.form.Content()->palette().color(QPalette::WindowText),
                  purple ? ToQColor(kPurpleTextColour) : QColor(Qt::black));
        if (purple) {
            // The background picture fills the window; the button hides nothing at (2, 2).
            const auto jpeg = ReadResource(QStringLiteral("GFormSpeed"), kTypeJpeg,
                                           QLatin1String(kGraphics), LibraryFolder());
            ASSERT_TRUE(jpeg);
            const QImage background = QImage::fromData(*jpeg, "JPEG");
            const QImage shot = w.form.grab().toImage();
            // Both points must equal the decoded JPEG at the same coordinates, so the background
            // is drawn from the origin at its own pixel positions.
            EXPECT_EQ(shot.pixelColor(2, 2), background.pixelColor(2, 2));
            EXPECT_EQ(shot.pixelColor(150, 250), background.pixelColor(150, 250));
            // The checks below concern the grey band, which the purple look does not show.
            continue;
        }
        EXPECT_EQ(w.form.palette().color(QPalette::Window), Face());
        const QImage band = Band(w.form);
        ASSERT_EQ(band.size(), QSize(g.clientWidth, g.bandHeight));
        if (look == Look::Concise) {
            // Concise copies the library's title picture for the current language, SpeedEng in
            // English.
            const QImage title = Library(QStringLiteral("SpeedEng"));
            EXPECT_EQ(band.pixelColor(150, 4), title.pixelColor(150, 4));
            EXPECT_EQ(band.pixelColor(20, 20), title.pixelColor(20, 20));
        } else if (look == Look::Aristocratic) {
            // Aristocratic draws the built-in cap at the band's corner, with more than 200
            // kTitleYellow pixels for the title text.
            const QImage cap = ReadPngResource(QStringLiteral("GCap300"));
            EXPECT_EQ(band.pixelColor(3, 3), cap.pixelColor(3, 3));
            EXPECT_GT(CountColour(band, ToQColor(kTitleYellow)), 200);  // the title
        } else {
            // The ribbon lies at its offset; where neither ribbon nor title lies the face shows.
            const QImage ribbon = ReadPngResource(QStringLiteral("GLenta280x090"));
            ASSERT_FALSE(ribbon.isNull());
            // A point 288 pixels to the right of the ribbon's offset must be bare face, while a
            // point inside the ribbon must be clearly red, with red more than twice green.
            EXPECT_EQ(band.pixelColor(row.ribbonAt.x + 288, 5), Face());
            const QColor red = band.pixelColor(row.ribbonAt.x + 40, 45);
            EXPECT_GT(red.red(), 2 * red.green());
            EXPECT_GT(CountColour(band, Face()), 1000);
        }
    }
}

// A box nobody can type into must not look like one that takes typing: a disabled box, and a
// box made read-only (also after the window was decorated), are drawn in another colour.
TEST_F(DesignedFormUi, DisabledAndReadOnlyFieldsDoNotLookEditable) {
    // The centre pixel of each box's grab stands for its background. read_only is still editable
    // when the form is shown, so its later change tests that the colour follows a read-only switch
    // made after decoration, and that it returns when the switch is cleared.
    for (Look look : {Look::Purple, Look::Concise}) {
        SCOPED_TRACE(static_cast<int>(look));
        TestHost host(LibraryFolder());
        SetLook(host, look);
        Window w(DesignedWindow::TFormSpeed, host);
        auto* disabled = new QLineEdit(w.form.Content());
        disabled->setGeometry(150, 40, 100, 24);
        disabled->setEnabled(false);
        auto* read_only = new QLineEdit(w.form.Content());
        read_only->setGeometry(150, 70, 100, 24);
        Show(w.form);
        const auto inside = [](QLineEdit* field) {
            return field->grab().toImage().pixelColor(field->width() / 2, field->height() / 2);
        };
        const QColor editable = inside(w.field);
        EXPECT_EQ(inside(read_only), editable);
        read_only->setReadOnly(true);
        // Lets the read-only change be handled before the next grab.
        QApplication::processEvents();
        EXPECT_NE(inside(disabled), editable);
        EXPECT_NE(inside(read_only), editable);
        read_only->setReadOnly(false);
        QApplication::processEvents();
        EXPECT_EQ(inside(read_only), editable);
    }
}

TEST_F(DesignedFormUi, WithoutTheLibraryPurpleFallsBackToTheAristocraticLookSilently) {
    // With an empty program folder the purple pictures cannot be read. The form must rewrite the
    // settings to non-purple design 2 and show Aristocratic without any notice, drawing the same
    // cap and yellow title as with the library.
    TestHost host(EmptyFolder(temp_));
    SetLook(host, Look::Purple);
    Window w(DesignedWindow::TFormSpeed, host);
    EXPECT_FALSE(w.form.HasPurplePictures());
    EXPECT_FALSE(host.settings().auxDesignPurple);
    EXPECT_EQ(host.settings().auxDesign, 2);
    Show(w.form);
    EXPECT_EQ(w.form.CurrentLook(), Look::Aristocratic);
    EXPECT_TRUE(host.notices.empty());
    const QImage band = Band(w.form);
    EXPECT_EQ(band.pixelColor(3, 3), ReadPngResource(QStringLiteral("GCap300")).pixelColor(3, 3));
    EXPECT_GT(CountColour(band, ToQColor(kTitleYellow)), 200);
}

TEST_F(DesignedFormUi, GreyLooksWithoutTheLibrary) {
    struct Case {
        DesignedWindow row;
        int design;
        int notices;  // the missing-file message of the title pictures
    };
    // A window with a purple set already fell back when it was made; one without meets the
    // missing library when it draws its title picture.
    const Case cases[] = {
        {DesignedWindow::TFormSpeed, 1, 0},  {DesignedWindow::TFormSpeed, 3, 0},
        {DesignedWindow::TFormTopTen, 1, 1}, {DesignedWindow::TFormTopTen, 3, 1},
        {DesignedWindow::TFormTopTen, 2, 0}, {DesignedWindow::TFormTourTop10, 3, 1},
    };
    // Every case must end on design 2 and the Aristocratic look with that look's client height.
    // The notice count tells whether the library-not-found message was raised, and the message is
    // the notice's first string.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << DesignRow(c.row).className << " " << c.design);
        TestHost host(EmptyFolder(temp_));
        host.settings().auxDesign = c.design;
        Window w(c.row, host);
        Show(w.form);
        ASSERT_EQ(static_cast<int>(host.notices.size()), c.notices);
        if (c.notices > 0) {
            EXPECT_EQ(host.notices[0][0], QStringLiteral("Can`t find the file ZibCGraph1.dll"));
        }
        EXPECT_EQ(host.settings().auxDesign, 2);
        EXPECT_EQ(w.form.CurrentLook(), Look::Aristocratic);
        EXPECT_EQ(w.form.height(), GeometryFor(DesignRow(c.row), Look::Aristocratic).clientHeight);
    }
}

TEST_F(DesignedFormUi, TheIconShowsItsFramesInTurnAndOnlyInThePurpleLook) {
    TestHost host(LibraryFolder());
    SetLook(host, Look::Purple);
    Window w(DesignedWindow::TFormSpeed, host);
    Show(w.form);
    // Timer48 ticks every 100 ms. It is stopped here so that AnimateDesignIcon can be driven by
    // hand and the frames counted without timing.
    EXPECT_TRUE(w.form.Timer48->isActive());
    EXPECT_EQ(w.form.Timer48->interval(), 100);
    w.form.Timer48->stop();
    const auto jpeg = ReadResource(QStringLiteral("GFormSpeed"), kTypeJpeg,
                                   QLatin1String(kGraphics), LibraryFolder());
    const QImage background = QImage::fromData(*jpeg, "JPEG");
    const QImage strip = Library(QStringLiteral("GIcon48Speed"));
    ASSERT_EQ(strip.width(), 10 * kIconSize);
    std::vector<int> frames;
    for (int tick = 0; tick < 11; ++tick) {
        w.form.AnimateDesignIcon();
        frames.push_back(w.form.IconFrame());
    }
    // Frames run 1 to 10 and wrap back to 1 on the eleventh tick, matching the strip's ten
    // kIconSize-wide frames.
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1}));
    // Frame 1 over the background's piece at the icon's place (55, 138).
    QImage expected = background.copy(55, 138, kIconSize, kIconSize)
                          .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&expected);
    p.drawImage(0, 0, strip);
    p.end();
    const QImage shot = w.form.grab(QRect(55, 138, kIconSize, kIconSize)).toImage();
    EXPECT_EQ(shot.convertToFormat(QImage::Format_RGB32),
              expected.convertToFormat(QImage::Format_RGB32));

    // After a switch away from purple, DecorateWindow leaves frame 0, and the next tick keeps it
    // at 0 while the timer still runs.
    host.settings().auxDesignPurple = false;
    w.form.DecorateWindow();
    w.form.AnimateDesignIcon();
    EXPECT_EQ(w.form.IconFrame(), 0);
    EXPECT_TRUE(w.form.Timer48->isActive());  // it ticks in every look
}

TEST_F(DesignedFormUi, ButtonsFontsAndCursorsFollowTheSettings) {
    TestHost host(LibraryFolder());
    // newButtons turns on Nata. scaleSmall 150 scales the button and window text heights through
    // FontHeight, checked to within one pixel.
    host.settings().newButtons = true;
    host.settings().scaleSmall = 150;
    host.settings().fontSmall = "Courier New";
    Window w(DesignedWindow::TFormSpeed, host);
    Show(w.form);
    EXPECT_TRUE(w.button->Nata());
    // Heights are line heights, as the table's panels read them.
    EXPECT_NEAR(TextHeight(w.button->font()), FontHeight(kButtonTextHeight, 150), 1);
    EXPECT_NEAR(TextHeight(w.form.font()), FontHeight(kWindowTextHeight, 150), 1);
    EXPECT_EQ(w.form.font().family(), QStringLiteral("Courier New"));
    // TestHost's own cursor table gives the button, the field and the form different shapes, so
    // each widget's role can be seen. Switching to system cursors and decorating again must
    // replace them.
    EXPECT_EQ(w.button->cursor().shape(), Qt::OpenHandCursor);  // own cursors (default)
    EXPECT_EQ(w.field->cursor().shape(), Qt::SizeAllCursor);
    EXPECT_EQ(w.form.cursor().shape(), Qt::CrossCursor);
    host.settings().ownCursor = false;
    host.settings().newButtons = false;
    w.form.DecorateWindow();
    EXPECT_FALSE(w.button->Nata());
    EXPECT_EQ(w.button->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(w.form.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(DesignedFormUi, ADesignChangeRedecoratesAtOnce) {
    TestHost host(LibraryFolder());
    Window w(DesignedWindow::TFormOptions, host);
    Show(w.form);
    // TFormOptions opens 375 high with default settings, and each redecoration must resize it at
    // once to the new look's height; the last step leaves the purple look on.
    EXPECT_EQ(w.form.height(), 375);
    for (const auto& [purple, design, height] :
         {std::tuple{false, 3, 410}, {false, 1, 360}, {true, 1, 410}}) {
        host.settings().auxDesignPurple = purple;
        host.settings().auxDesign = design;
        w.form.DecorateWindow();
        EXPECT_EQ(w.form.height(), height) << design;
    }
    EXPECT_EQ(w.form.CurrentLook(), Look::Purple);
}

TEST_F(DesignedFormUi, TitlePicturesFollowTheLanguageAtTheNextOpening) {
    TestHost host(LibraryFolder());
    for (int design : {1, 3}) {
        host.settings().auxDesign = design;
        // A form built in English and one built after switching to Russian must differ in the
        // band, so the title picture is picked when a form is made. The Russian picture name for
        // each design must exist in the library.
        SetLanguageIndex(kEnglish);
        Window english(DesignedWindow::TFormSpeed, host);
        Show(english.form);
        SetLanguageIndex(kRussian);
        Window russian(DesignedWindow::TFormSpeed, host);
        Show(russian.form);
        EXPECT_NE(Band(english.form), Band(russian.form)) << design;
        const QString name =
            design == 1 ? QStringLiteral("SpeedRus") : QStringLiteral("GFormSpeedRus");
        EXPECT_FALSE(Library(name).isNull());
    }
    // Restores English so that later tests start from it.
    SetLanguageIndex(kEnglish);
}

// The aristocratic title keeps the row's height where it fits its band and is made just small
// enough where it does not (long words, large font scales); the band's own font keeps its size.
TEST_F(DesignedFormUi, BandTitlesFitTheirBands) {
    // Registers the fonts from the build's font folder, so metrics come from them and not from
    // whatever the system supplies.
    RegisterBundledFonts(QStringLiteral(FALBRIN_FONT_DIR));
    Settings settings;
    // For every row with bands, the fitted title must fit the band's width in every language. In
    // English, rows with a fixed title height keep that height, a matching font and the row's top.
    for (const WindowDesignRow& row : DesignRows()) {
        if (HasNoBands(row)) {
            continue;
        }
        SCOPED_TRACE(std::string(row.className));
        const int width = BandSize(row.band).width;
        for (int language = 0; language < kLanguageCount; ++language) {
            SetLanguageIndex(language);
            const BandTitle title = FitBandTitle(row, settings);
            EXPECT_LE(QFontMetrics(title.font).horizontalAdvance(title.text), width)
                << title.text.toStdString();
        }
        SetLanguageIndex(kEnglish);
        const BandTitle english = FitBandTitle(row, settings);
        // Rows marked kBandOwnFont keep the band's own font size, so their height is not checked.
        if (row.titleHeight != kBandOwnFont) {
            EXPECT_EQ(english.height, row.titleHeight);
            EXPECT_NEAR(TextHeight(english.font), row.titleHeight, 1);
            EXPECT_EQ(english.top, row.titleTop);
        }
    }
    const WindowDesignRow& speed = DesignRow(DesignedWindow::TFormSpeed);
    // Thirty W's cannot fit, so the height shrinks below kTitleHeightLarge and the top moves down
    // by half the lost height to keep the title centred. For example, losing 6 pixels moves the
    // top down by 3.
    const BandTitle wide = FitBandTitle(speed, settings, QString(30, QLatin1Char('W')));
    EXPECT_LT(wide.height, kTitleHeightLarge);
    EXPECT_NEAR(TextHeight(wide.font), wide.height, 1);
    EXPECT_EQ(wide.top, speed.titleTop + (kTitleHeightLarge - wide.height) / 2);
    // At scale 150 the fitted height is exactly the scaled large height.
    settings.scaleSmall = 150;
    EXPECT_EQ(FitBandTitle(speed, settings).height, FontHeight(kTitleHeightLarge, 150));
}

TEST_F(DesignedFormUi, EscapeCloses) {
    TestHost host(LibraryFolder());
    Window w(DesignedWindow::TFormSpeed, host);
    Show(w.form);
    ASSERT_TRUE(w.form.isVisible());
    // Escape must hide the form, leave the dialog result at Rejected and stop the icon timer.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&w.form, &escape);
    EXPECT_FALSE(w.form.isVisible());
    EXPECT_EQ(w.form.result(), QDialog::Rejected);
    EXPECT_FALSE(w.form.Timer48->isActive());
}

}  // namespace
}  // namespace falbrin::widgets
