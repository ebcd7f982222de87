// The options window, offscreen: it opens in every look, switches its texts with the language,
// stores and applies the choices through the host, and falls back where a library is missing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "common/word_table.h"
#include "testing/accessible_walk.h"
#include "testing/options_host_recorder.h"
#include "widgets/font_roles.h"
#include "widgets/text_font.h"
#include "windows/options/library_download.h"
#include "windows/options/options_window.h"

namespace falbrin::records {
namespace {

class OptionsWindow : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "test_records_options";
        static char* argv[] = {name, nullptr};
        // Left alive to the end: Qt's own globals must not outlive a destroyed application.
        if (QApplication::instance() == nullptr) {
            new QApplication(argc, argv);
        }
    }

    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        ASSERT_TRUE(QDir(root_.path()).mkpath(QStringLiteral("Falbrin")));
        SetLanguageIndex(kEnglish);
    }
    void TearDown() override { SetLanguageIndex(kEnglish); }

    /// The program folder; its parent holds the libraries the test puts there.
    QString ProgramFolder() const { return root_.filePath(QStringLiteral("Falbrin")) + '/'; }
    /// Puts the build's graphics library beside the program folder.
    void ProvideGraphicsLibrary() const {
        ASSERT_TRUE(QFile::copy(QStringLiteral(FALBRIN_LIBRARY_DIR "/ZibCGraph1.dll"),
                                root_.filePath(QStringLiteral("ZibCGraph1.dll"))));
    }
    static void Show(TFormOptions& form) {
        form.show();
        QApplication::processEvents();
    }

    QTemporaryDir root_;
};

TEST_F(OptionsWindow, OpensInEveryLookWithAllPagesAndWholeTitles) {
    ProvideGraphicsLibrary();
    struct Case {
        bool purple;
        int design;
        widgets::Look look;
        int height;
    };
    const Case cases[] = {
        {false, 1, widgets::Look::Concise, 360},
        {false, 2, widgets::Look::Aristocratic, 375},
        {false, 3, widgets::Look::RedRibbons, 410},
        {true, 2, widgets::Look::Purple, 410},
    };
    for (const Case& c : cases) {
        for (int language : {kEnglish, kRussian, kGerman, kJapanese}) {
            OptionsHostRecorder host(ProgramFolder());
            host.settings().auxDesignPurple = c.purple;
            host.settings().auxDesign = c.design;
            host.settings().language = language;
            SetLanguageIndex(language);
            TFormOptions form(host);
            form.ApplyLanguage();
            Show(form);
            // A graphics library without the window's purple pictures turns every look into the
            // fallback look when the window is created.
            const bool pictures = form.HasPurplePictures();
            EXPECT_EQ(form.CurrentLook(), pictures ? c.look : widgets::Look::Aristocratic)
                << c.design << " " << language;
            EXPECT_EQ(form.height(), pictures ? c.height : 375);
            EXPECT_EQ(form.PageControl1->Count(), kOptionsPages);
            EXPECT_FALSE(form.PageControl1->TitlesClipped()) << language;
            EXPECT_EQ(form.PageControl1->PageTitle(0), QString::fromStdString(Text("General")));
            EXPECT_TRUE(host.notices.isEmpty()) << host.notices.join('|').toStdString();
        }
    }
}

TEST_F(OptionsWindow, LanguageSwitchesTheOpenWindowAndTheMainWindow) {
    OptionsHostRecorder host(ProgramFolder());
    TFormOptions form(host);
    Show(form);
    const QImage englishFlag = form.ImFlag->pixmap().toImage();
    EXPECT_EQ(form.CheckSound->text(), QStringLiteral("Sound"));

    form.ListLanguage->setCurrentIndex(kRussian);

    EXPECT_EQ(host.settings().language, kRussian);
    EXPECT_EQ(LanguageIndex(), kRussian);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Настройки"));
    EXPECT_EQ(form.PageControl1->PageTitle(0), QStringLiteral("Общие"));
    EXPECT_EQ(form.CheckSound->text(), QStringLiteral("Звуки"));
    EXPECT_EQ(form.ListWindowSize->itemText(0), QStringLiteral("Маленькое окно"));
    EXPECT_TRUE(host.calls.contains("ApplyMainWindowLanguage"));
    EXPECT_NE(form.ImFlag->pixmap().toImage(), englishFlag);
    // The language list keeps each language's own name.
    EXPECT_EQ(form.ListLanguage->itemText(kJapanese), QStringLiteral("日本"));
}

TEST_F(OptionsWindow, MissingFaceLibraryFallsBackToTheBuiltInDeckAndNamesTheFile) {
    OptionsHostRecorder host(ProgramFolder());
    TFormOptions form(host);
    Show(form);

    form.ListFaces->setCurrentRow(5);

    EXPECT_EQ(host.settings().faceStyle, 0);
    EXPECT_EQ(form.ListFaces->currentRow(), 0);
    ASSERT_EQ(host.notices.size(), 1);
    EXPECT_EQ(host.notices[0], QStringLiteral("Can`t find the file ZibCards06A.dll"));
    EXPECT_TRUE(host.calls.contains("ReloadDeckStyle"));
    // The built-in deck still has its preview.
    EXPECT_FALSE(form.ImPreview->pixmap().isNull());
}

TEST_F(OptionsWindow, BackStylesAndTheirModification) {
    OptionsHostRecorder host(ProgramFolder());
    host.settings().backStyle = 9;  // a random style, as a settings file may hold it
    TFormOptions form(host);
    Show(form);
    EXPECT_TRUE(form.RadioModification[2]->isChecked());
    EXPECT_FALSE(form.RadioModification[0]->isEnabled());
    EXPECT_FALSE(form.RadioModification[1]->isEnabled());

    // A back style whose library is missing falls back to the built-in backs, which offer the
    // two fixed choices.
    form.ListBacks->setCurrentRow(4);
    EXPECT_EQ(host.settings().backStyle, 0);
    EXPECT_EQ(form.ListBacks->currentRow(), 0);
    EXPECT_EQ(host.notices.value(0), QStringLiteral("Can`t find the file ZibCards06B.dll"));
    EXPECT_TRUE(form.RadioModification[0]->isChecked());
    EXPECT_TRUE(form.RadioModification[1]->isEnabled());
    EXPECT_FALSE(form.RadioModification[2]->isEnabled());

    form.RadioModification[1]->click();
    EXPECT_TRUE(host.settings().oneBack);
    EXPECT_TRUE(host.calls.contains("ReloadCardBacks"));
}

TEST_F(OptionsWindow, DesignsWithoutTheGraphicsLibraryReturnToTheirFirstEntries) {
    OptionsHostRecorder host(ProgramFolder());
    TFormOptions form(host);
    Show(form);
    form.RadioMenuDesign[1]->click();
    ASSERT_EQ(host.settings().menuDesign, 1);

    form.RadioAuxDesign[1]->click();  // "Gray concise" needs the library

    EXPECT_EQ(host.settings().menuDesign, 0);
    EXPECT_EQ(host.settings().tableDesign, 0);
    EXPECT_FALSE(host.settings().auxDesignPurple);
    EXPECT_EQ(host.settings().auxDesign, 2);
    EXPECT_TRUE(form.RadioMenuDesign[0]->isChecked());
    EXPECT_TRUE(form.RadioAuxDesign[0]->isChecked());
    EXPECT_EQ(host.notices, QStringList{QStringLiteral("Can`t find the file ZibCGraph1.dll")});
    EXPECT_EQ(host.calls.count("ReloadMenuDesign"), 2);  // the choice, and the way back
    EXPECT_EQ(form.CurrentLook(), widgets::Look::Aristocratic);

    // "Gray aristocratic" needs only the program's own pictures.
    host.notices.clear();
    form.RadioAuxDesign[0]->click();
    EXPECT_TRUE(host.notices.isEmpty());
}

TEST_F(OptionsWindow, DesignsWithTheGraphicsLibrary) {
    ProvideGraphicsLibrary();
    OptionsHostRecorder host(ProgramFolder());
    TFormOptions form(host);
    Show(form);
    form.RadioTableDesign[1]->click();
    form.RadioAuxDesign[2]->click();
    if (!host.notices.isEmpty()) {
        GTEST_SKIP() << "the build's graphics library has no \"GIcon48Opt\" yet";
    }
    EXPECT_EQ(host.settings().tableDesign, 1);
    EXPECT_EQ(host.settings().auxDesign, 3);
    EXPECT_EQ(form.CurrentLook(), widgets::Look::RedRibbons);
    EXPECT_EQ(form.height(), 410);
    // Both designs purple: the background lists are unavailable.
    form.RadioMenuDesign[1]->click();
    EXPECT_FALSE(form.ListBackground->isEnabled());
}

TEST_F(OptionsWindow, WindowSizesOfTheScreenAndTheRecordingOfDeals) {
    OptionsHostRecorder host(ProgramFolder());
    host.settings().saveGamesAsGif = true;
    TFormOptions form(host);
    Show(form);
    EXPECT_TRUE(form.CheckSaveGif->isEnabled());
    EXPECT_TRUE(form.SpinDelay->isEnabled());
    EXPECT_EQ(form.ListWindowSize->toolTip(), QStringLiteral("760 x 500"));

    form.ListWindowSize->setCurrentIndex(1);  // full screen is always offered second

    EXPECT_EQ(host.settings().windowSize, 2);
    EXPECT_TRUE(host.calls.contains("ApplyWindowSize"));
    EXPECT_TRUE(form.ListWindowSize->toolTip().isEmpty());
    EXPECT_FALSE(host.settings().saveGamesAsGif);
    EXPECT_FALSE(form.CheckSaveGif->isChecked());
    EXPECT_FALSE(form.CheckSaveGif->isEnabled());
    EXPECT_FALSE(form.SpinDelay->isEnabled());
}

TEST_F(OptionsWindow, ChangesAreStoredAndAppliedAtOnce) {
    OptionsHostRecorder host(ProgramFolder());
    host.speedWindow = [](Settings& s) { s.speed = 6; };
    TFormOptions form(host);
    Show(form);
    EXPECT_EQ(form.ButtonSpeed->text(), QStringLiteral("Speed=4"));

    form.ButtonSpeed->click();
    EXPECT_EQ(form.ButtonSpeed->text(), QStringLiteral("Speed=6"));

    form.CheckMusic->click();
    EXPECT_FALSE(host.settings().musicOn);
    EXPECT_TRUE(host.calls.contains("MusicOff"));
    form.CheckMultiplayer->click();
    EXPECT_TRUE(host.settings().networkGame);
    EXPECT_TRUE(host.calls.contains("ReloadClubList"));
    form.ButtonPassport->click();
    EXPECT_EQ(host.sounds, QStringList{QStringLiteral("WOpenFo")});
    EXPECT_TRUE(host.calls.contains("OpenPassportWindow"));
    form.RadioFromDisk->click();
    EXPECT_FALSE(host.settings().radioListFromServer);
    EXPECT_TRUE(host.calls.contains("ReloadRadioList"));
    form.CheckShortGame->click();
    EXPECT_TRUE(host.settings().shortGame);

    // A background that cannot be loaded returns both lists to the built-in felt.
    host.backgroundLoads = false;
    form.ListBackground->setCurrentRow(6);
    EXPECT_EQ(host.settings().background, 2);
    EXPECT_EQ(form.ListBackground->currentRow(), 1);
    EXPECT_EQ(form.ListColour->currentRow(), 0);
}

// The opponent: the classic computer by default, the strong one when chosen, shown as stored.
TEST_F(OptionsWindow, TheOpponentIsClassicUnlessTheStrongOneIsChosen) {
    OptionsHostRecorder host(ProgramFolder());
    {
        TFormOptions form(host);
        Show(form);
        EXPECT_TRUE(form.RadioClassic->isChecked());
        EXPECT_FALSE(form.RadioStrong->isChecked());
        EXPECT_EQ(form.GroupOpponent->title(), QStringLiteral("Opponent"));
        form.RadioStrong->click();
        EXPECT_TRUE(host.settings().strongOpponent);
    }
    TFormOptions again(host);
    Show(again);
    EXPECT_TRUE(again.RadioStrong->isChecked());
    again.RadioClassic->click();
    EXPECT_FALSE(host.settings().strongOpponent);
}

TEST_F(OptionsWindow, GifAnimationIsTakenOverOnlyOnTheMenuScreen) {
    OptionsHostRecorder host(ProgramFolder());
    host.menuShowing = false;
    TFormOptions form(host);
    Show(form);
    form.CheckGifAnimation->click();
    EXPECT_TRUE(host.settings().gifAnimation);
    EXPECT_TRUE(form.CheckGifAnimation->isChecked());

    host.menuShowing = true;
    form.CheckGifAnimation->click();
    EXPECT_FALSE(host.settings().gifAnimation);
    EXPECT_TRUE(host.calls.contains("ApplyMenuAnimations"));
}

TEST_F(OptionsWindow, FontScaleReLaysOutTheOpenWindows) {
    OptionsHostRecorder host(ProgramFolder());
    TFormOptions form(host);
    Show(form);
    form.ListFontSlot->setCurrentIndex(1);  // the small font, which the windows' texts use
    form.SpinScale->setValue(150);

    EXPECT_EQ(host.settings().scaleSmall, 150);
    EXPECT_TRUE(host.calls.contains("ApplyFonts"));
    EXPECT_NEAR(widgets::TextHeight(form.font()),
                widgets::FontHeight(widgets::kWindowTextHeight, 150), 1);
    EXPECT_FALSE(form.PageControl1->TitlesClipped());

    form.ButtonDefaultFonts->click();
    EXPECT_EQ(host.settings().scaleSmall, 100);
    EXPECT_EQ(form.SpinScale->value(), 100);
    EXPECT_NEAR(widgets::TextHeight(form.font()), widgets::kWindowTextHeight, 1);
}

TEST_F(OptionsWindow, EscapeClosesAndTheOpenPageIsRemembered) {
    OptionsHostRecorder host(ProgramFolder());
    {
        TFormOptions form(host);
        Show(form);
        form.PageControl1->SetCurrentIndex(static_cast<int>(OptionsPage::Fonts));
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&form, &escape);
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.result(), QDialog::Accepted);
    }
    TFormOptions again(host);
    Show(again);
    EXPECT_EQ(again.PageControl1->CurrentIndex(), static_cast<int>(OptionsPage::Fonts));
    // Opening asks the music to play again (not the first opening of this run).
    EXPECT_TRUE(host.calls.contains("MusicOn"));
    // Nothing was written: the window has no file of its own.
    EXPECT_TRUE(QDir(ProgramFolder()).isEmpty());
}

TEST_F(OptionsWindow, EveryPageIsReachedByKeysAndEveryControlHasANameAndARole) {
    for (int language : {kEnglish, kRussian}) {
        OptionsHostRecorder host(ProgramFolder());
        host.settings().language = language;
        SetLanguageIndex(language);
        TFormOptions form(host);
        form.ApplyLanguage();
        Show(form);
        QApplication::setActiveWindow(&form);
        widgets::PageControl& pages = *form.PageControl1;
        // The tab row is a tab list of the pages' titles.
        QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(&pages);
        EXPECT_EQ(tabs->role(), QAccessible::PageTabList);
        // The tabs, then the area of the open page with its controls.
        ASSERT_EQ(tabs->childCount(), pages.Count() + 1);
        for (int i = 0; i < pages.Count(); ++i) {
            EXPECT_EQ(tabs->child(i)->text(QAccessible::Name), pages.PageTitle(i));
            EXPECT_EQ(tabs->child(i)->role(), QAccessible::PageTab);
        }
        EXPECT_NE(tabs->child(pages.Count())->role(), QAccessible::PageTab);
        // Home, then Right through the pages; each page's controls have names.
        pages.setFocus();
        QTest::keyClick(&pages, Qt::Key_Home);
        for (int i = 0; i < pages.Count(); ++i) {
            ASSERT_EQ(pages.CurrentIndex(), i);
            EXPECT_TRUE(tabs->child(i)->state().selected);
            test::ExpectEveryControlNamed(&form);
            QTest::keyClick(&pages, Qt::Key_Right);
        }
        EXPECT_EQ(pages.CurrentIndex(), pages.Count() - 1);  // the last page stays
        // Ctrl+Tab from a control of the page goes round to the first page.
        QWidget* inside = nullptr;
        for (QWidget* w : pages.Page(pages.CurrentIndex())->findChildren<QWidget*>()) {
            if (inside == nullptr && w->isVisible() && (w->focusPolicy() & Qt::TabFocus) != 0) {
                inside = w;
            }
        }
        ASSERT_NE(inside, nullptr);
        inside->setFocus();
        QTest::keyClick(inside, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(pages.CurrentIndex(), 0);
    }
}

// A library download ends as an event after the call has returned; it is stored beside the
// program folder only when the whole of it came, and an older copy stays when nothing came.
TEST_F(OptionsWindow, ALibraryIsStoredBesideTheProgramFolderOnlyWhenItCame) {
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("Program")));
    const QString program = root.filePath(QStringLiteral("Program"));
    QFile source(root.filePath(QStringLiteral("served.dll")));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write("library bytes");
    source.close();
    struct Case {
        const char* name;
        QUrl url;
        bool stored;
        QByteArray after;  // what the file beside the program folder holds then
    };
    const Case cases[] = {
        {"served", QUrl::fromLocalFile(source.fileName()), true, "library bytes"},
        {"missing", QUrl::fromLocalFile(root.filePath(QStringLiteral("none.dll"))), false,
         "library bytes"},
    };
    for (const Case& c : cases) {
        std::optional<bool> stored;
        QObject asker;
        records::DownloadLibrary(QStringLiteral("Zib.dll"), program, c.url, &asker,
                                 [&stored](bool s) { stored = s; });
        EXPECT_FALSE(stored.has_value()) << c.name;  // the answer comes as an event
        ASSERT_TRUE(QTest::qWaitFor([&] { return stored.has_value(); }, 5000)) << c.name;
        EXPECT_EQ(*stored, c.stored) << c.name;
        QFile kept(root.filePath(QStringLiteral("Zib.dll")));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << c.name;
        EXPECT_EQ(kept.readAll(), c.after) << c.name;
    }
}

}  // namespace
}  // namespace falbrin::records
