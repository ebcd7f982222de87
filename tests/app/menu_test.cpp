// The menu screen in the real main window, offscreen: where its controls stand at the smallest
// window (and the ornaments with the calendar's library beside the program), and what its
// commands do: "Mode" and the heading, the caption picture's colours, "Top Ten" with the purple
// design (the world top ten on the club's view), the world statistics picture, the popup menu's
// items on the menu and at the table.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>

#include "common/picture_loading.h"
#include "common/qt_text.h"
#include "common/word_table.h"
#include "records/after_game.h"
#include "records/club_list.h"
#include "records/profile_check.h"
#include "records/profile_file.h"
#include "records/profile_lines.h"
#include "testing/program_folder.h"
#include "testing/table_driver.h"
#include "windows/club/top_ten_window.h"
#include "windows/club/world_stats_window.h"
#include "windows/online/top_ten_reader.h"
#include "windows/options/options_window.h"

namespace falbrin {
namespace {

// A window on a fresh program folder, past its intro, its notices collected.
struct MenuWindow {
    explicit MenuWindow(Settings settings = test::QuietSettings(), bool calendarLibrary = false)
        : form([this] { return settings_; }, PrepareFolder(calendarLibrary)),
          driver(form, 3),
          settings_(settings) {
        form.SetNotice([this](const QString& text) { notices << text; });
        form.SetConfirmation([](const QString&) { return true; });
        form.show();
        driver.EndIntro();
    }

    QString PrepareFolder(bool calendarLibrary) {
        if (calendarLibrary) {
            // The build puts the resource libraries two folders above the tests.
            const QDir build(QCoreApplication::applicationDirPath() + QStringLiteral("/../.."));
            const QString name = QStringLiteral("ZibCalendar01.dll");
            QFile::copy(build.filePath(name), folder.File(name));
        }
        return folder.Path();
    }
    QRect At(const Rect& r) const { return {r.left, r.top, r.width(), r.height()}; }
    QAction* Item(const char* english) {
        for (QAction* a : form.PopupMenu1().actions()) {
            if (a->text() == qText(english)) {
                return a;
            }
        }
        return nullptr;
    }

    test::FreshProgramFolder folder;
    TForm1 form;
    test::TableDriver driver;
    QStringList notices;

  private:
    Settings settings_;
};

TEST(MenuScreen, ControlsStandByTheDesignAtTheSmallestWindow) {
    SetLanguageIndex(kEnglish);
    MenuWindow w;
    app::MenuScreen& m = w.form.Menu();
    ASSERT_TRUE(w.form.MenuShown());
    EXPECT_EQ(w.form.size(), QSize(760, 500));
    EXPECT_EQ(m.ClubButtons[0]->geometry(), QRect(180, 265, 400, 30));
    EXPECT_EQ(m.ClubButtons[4]->geometry(), QRect(180, 385, 400, 30));
    EXPECT_EQ(m.ClubButtons[5]->geometry(), QRect(280, 425, 200, 30));
    EXPECT_EQ(m.Panels[3]->geometry(), QRect(180, 225, 400, 30));
    EXPECT_EQ(m.Button9->geometry(), QRect(40, 225, 100, 30));
    EXPECT_EQ(m.Button10->geometry(), QRect(620, 225, 100, 30));
    EXPECT_EQ(m.Button11->geometry(), QRect(330, 465, 100, 30));
    EXPECT_EQ(m.BMode->geometry(), QRect(620, 255, 100, 30));
    EXPECT_EQ(m.BHistory->geometry(), QRect(40, 255, 100, 30));
    EXPECT_EQ(m.ImTitle->geometry(), QRect(230, 85, 300, 90));
    // No calendar library in the folder: the ornaments stand at 60 and 600; no clocks.
    EXPECT_EQ(m.ImageSvLeft->geometry(), QRect(60, 30, 100, 200));
    EXPECT_EQ(m.ImageSvRight->geometry(), QRect(600, 30, 100, 200));
    EXPECT_FALSE(m.ImClock1->isVisible());
    EXPECT_FALSE(m.ImClock2->isVisible());
    // The top-three panels are hidden on this screen; the rest is shown.
    for (int p = 0; p < 3; ++p) {
        EXPECT_FALSE(m.Panels[static_cast<std::size_t>(p)]->isVisible()) << p;
    }
    for (QWidget* shown : {static_cast<QWidget*>(m.Panels[3]), static_cast<QWidget*>(m.Button9),
                           static_cast<QWidget*>(m.ImCaption), static_cast<QWidget*>(m.ImElite),
                           static_cast<QWidget*>(m.RxGIFAn1), static_cast<QWidget*>(m.RxGIFAn2)}) {
        EXPECT_TRUE(shown->isVisible()) << shown->objectName().toStdString();
    }
    EXPECT_EQ(m.Button9->text(), qText("Top Ten"));
    EXPECT_EQ(m.ClubButtons[5]->text(), qText("New Player"));
}

TEST(MenuScreen, CalendarLibraryPushesTheOrnamentsOutwards) {
    MenuWindow w(test::QuietSettings(), true);
    app::MenuScreen& m = w.form.Menu();
    EXPECT_EQ(m.ImageSvLeft->geometry(), QRect(40, 30, 100, 200));
    EXPECT_EQ(m.ImageSvRight->geometry(), QRect(620, 30, 100, 200));
}

TEST(MenuScreen, ModeAndCaptionPicture) {
    SetLanguageIndex(kEnglish);
    Settings settings = test::QuietSettings();
    settings.clubView = records::kSeriesView;
    settings.titleColour = 6;
    settings.auxDesignPurple = true;
    MenuWindow w(settings);
    app::MenuScreen& m = w.form.Menu();
    // "Mode": the other view and its heading, and back.
    EXPECT_EQ(m.Panels[3]->text().toStdString(), records::ClubHeading(records::kSeriesView));
    test::TableDriver::Press(m.BMode);
    EXPECT_EQ(w.form.CurrentSettings().clubView, records::kRatingView);
    EXPECT_EQ(m.Panels[3]->text().toStdString(), records::ClubHeading(records::kRatingView));
    test::TableDriver::Press(m.BMode);
    EXPECT_EQ(w.form.CurrentSettings().clubView, records::kSeriesView);
    // The caption picture steps the title colour, 7 back to 1, and redraws the caption.
    const QImage before = m.ImCaption->Picture();
    m.ImCaption->Clicked();
    EXPECT_EQ(w.form.CurrentSettings().titleColour, 7);
    EXPECT_NE(m.ImCaption->Picture(), before);
    m.ImCaption->Clicked();
    EXPECT_EQ(w.form.CurrentSettings().titleColour, 1);
}

// With the purple design "Top Ten" opens the world top-ten window on the club's view: local
// games, or network games while network play is chosen.
TEST(MenuScreen, TopTenWithThePurpleDesignOpensTheWorldTopTenOnTheClubView) {
    SetLanguageIndex(kEnglish);
    for (const bool network : {false, true}) {
        Settings settings = test::QuietSettings();
        settings.auxDesignPurple = true;
        settings.networkGame = network;
        MenuWindow w(settings);
        int view = 0;
        QString title;
        QStringList rows;
        test::WhenModal<net::TFormServerRead>([&](net::TFormServerRead& window) {
            view = window.View();
            title = window.windowTitle();
            rows = window.MainRows();
            window.close();
        });
        test::TableDriver::Press(w.form.Menu().Button9);
        EXPECT_EQ(view, network ? 7 : 6) << network;
        EXPECT_EQ(title, qText("World Top Ten"));
        // A fresh club's top ten has nobody in it yet: no "#" rows, a line that says so.
        EXPECT_EQ(rows, QStringList{qText("No entries yet")});
        EXPECT_TRUE(w.notices.isEmpty()) << w.notices.join('|').toStdString();
    }
}

TEST(MenuScreen, TopTenAndWorldStatisticsOpenTheirWindows) {
    MenuWindow w;
    bool topTen = false;
    test::WhenModal<records::TFormTopTen>([&](records::TFormTopTen& window) {
        topTen = true;
        window.close();
    });
    test::TableDriver::Press(w.form.Menu().Button9);
    EXPECT_TRUE(topTen);
    bool stats = false;
    test::WhenModal<records::TFStat>([&](records::TFStat& window) {
        stats = true;
        window.close();
    });
    w.form.Menu().SideIconControl(table::SideIcon::AdvR3)->Clicked();
    EXPECT_TRUE(stats);
    EXPECT_TRUE(w.notices.isEmpty()) << w.notices.join('|').toStdString();
}

// The side icons are pictures: a screen reader names each by its balloon's title (the account
// picture by what it is and its state) and reads the balloon's text, without the balloon's markup,
// as its description. The balloons themselves stay as they were.
TEST(MenuScreen, SideIconsAreNamedForAScreenReader) {
    SetLanguageIndex(kEnglish);
    MenuWindow w;
    QSet<QString> names;
    for (int i = 0; i < table::kSideIcons; ++i) {
        QWidget* icon = w.form.Menu().SideIconControl(static_cast<table::SideIcon>(i));
        if (!icon->isVisible()) {
            continue;
        }
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(icon);
        ASSERT_NE(access, nullptr) << i;
        const QString name = access->text(QAccessible::Name);
        EXPECT_FALSE(name.isEmpty()) << i;
        EXPECT_FALSE(name.contains(u'<') || access->text(QAccessible::Description).contains(u'<'))
            << i << ": " << name.toStdString();
        EXPECT_FALSE(names.contains(name)) << name.toStdString();
        names.insert(name);
    }
    EXPECT_GE(names.size(), 8);
    const auto access = [&w](table::SideIcon icon) {
        return QAccessible::queryAccessibleInterface(w.form.Menu().SideIconControl(icon));
    };
    EXPECT_EQ(access(table::SideIcon::Tournament)->text(QAccessible::Name),
              QStringLiteral("Online-Tournament"));
    EXPECT_EQ(access(table::SideIcon::Help)->text(QAccessible::Name), QStringLiteral("Help"));
    EXPECT_EQ(access(table::SideIcon::Help)->text(QAccessible::Description),
              QStringLiteral("Online-Help"));
    EXPECT_EQ(w.form.Menu().SideIconControl(table::SideIcon::Help)->toolTip(),
              QStringLiteral("<b>Help</b><br>Online-Help"));
    EXPECT_EQ(access(table::SideIcon::Account)->text(QAccessible::Name),
              QStringLiteral("Account: You are not logged in to your account!"));
    EXPECT_EQ(access(table::SideIcon::Account)->text(QAccessible::Description),
              QStringLiteral("Login to account / Create an account"));
}

TEST(MenuScreen, OptionsActOnTheMenuAtOnce) {
    SetLanguageIndex(kEnglish);
    MenuWindow w;
    app::MenuScreen& m = w.form.Menu();
    // A new window size: the window and the menu at the new scale.
    w.form.Options().settings().windowSize = 5;
    w.form.Options().ApplyWindowSize();
    EXPECT_EQ(w.form.size(), QSize(1520, 1000));
    EXPECT_EQ(m.ClubButtons[0]->geometry(), QRect(360, 530, 800, 60));
    EXPECT_TRUE(m.ImClock1->isVisible());
    EXPECT_TRUE(m.ClubButtons[5]->isVisible());
    // A new language: the window's title, the buttons, the heading and the popup menu.
    w.form.Options().settings().language = kRussian;
    records::ApplyLanguage(w.form.Options(), nullptr);
    EXPECT_EQ(w.form.windowTitle(), qText("Falbrin"));
    EXPECT_EQ(m.Button10->text(), QString::fromStdString(Text("Options")));
    EXPECT_EQ(m.Panels[3]->text().toStdString(), records::ClubHeading(records::kSeriesView));
    EXPECT_NE(w.Item("Speed"), nullptr);
    EXPECT_NE(m.Button10->text(), QStringLiteral("Options"));
    SetLanguageIndex(kEnglish);
}

TEST(MenuScreen, RecordedDealIsPlayedOnTheRecordingFeltWhateverTheTableDesign) {
    Settings settings = test::QuietSettings();
    settings.flyingCards = false;
    settings.saveGamesAsGif = true;
    settings.menuDesign = 0;
    settings.tableDesign = 1;
    MenuWindow w(settings);
    w.form.View().Recording().SetProgramFolder(w.folder.Path());
    QImage felt;
    ASSERT_TRUE(LoadPngResource(QStringLiteral("GIFBackGr"), QString(), felt));
    const QPoint middle(380, 250);
    w.driver.StartGame();
    ASSERT_TRUE(w.form.DealActive());
    EXPECT_EQ(w.form.Background().Picture().pixel(middle), felt.pixel(middle));
    // Back on the menu, the menu's own background again.
    w.form.QuitClick();
    ASSERT_TRUE(w.form.MenuShown());
    EXPECT_NE(w.form.Background().Picture().pixel(middle), felt.pixel(middle));
}

TEST(MenuScreen, ChangingTheNameDuringAMembersGame) {
    SetLanguageIndex(kEnglish);
    MenuWindow w;
    // Anna and Boris, equal ratings: Boris renamed is filed above Anna, and his game keeps
    // his new slot, so that leaving it removes him and not her.
    records::ProfileFile club = records::FreshProfile(records::kCountingDistribution);
    club.member(1) =
        records::FormatMemberLine({"Anna", 1.5, 4, 80, records::EncodePassword("rose")});
    club.member(2) =
        records::FormatMemberLine({"Boris", 1.5, 6, 40, records::EncodePassword("oak")});
    records::RenewProfileChecksums(club);
    w.folder.Write(QStringLiteral("Falbrin.clb"), records::FormatProfile(club));
    w.form.LoadClubList();
    w.driver.StartMemberGame(2, QStringLiteral("oak"));
    ASSERT_TRUE(w.form.DealActive());
    ASSERT_TRUE(w.Item("To change a name")->isEnabled());
    test::AnswerWelcome(QStringLiteral("Boris K"), QStringLiteral("fir"));
    w.Item("To change a name")->trigger();
    // The table and the record carry the new name; the club file has him in his new place.
    EXPECT_EQ(w.form.Flow().table().names[game::kHuman], "Boris K");
    EXPECT_EQ(w.form.Player().slot, 1);
    const auto clubNow = [&] {
        return records::ParseProfile(w.folder.Read(QStringLiteral("Falbrin.clb")));
    };
    EXPECT_EQ(clubNow().member(1).substr(0, 20), "Boris K             ");
    EXPECT_EQ(clubNow().member(2).substr(0, 20), "Anna                ");
    ASSERT_FALSE(w.notices.isEmpty());
    EXPECT_EQ(w.notices.back().toStdString(), records::NameChangedMessage("Boris K"));
    // Leaving the game: Boris leaves the club, Anna stays.
    w.form.QuitClick();
    EXPECT_EQ(clubNow().member(1).substr(0, 4), "Anna");
    EXPECT_TRUE(records::IsEmptyMemberLine(clubNow().member(2)));
}

TEST(MenuScreen, PopupItemsOfTheGameOnlyDuringAGame) {
    SetLanguageIndex(kEnglish);
    MenuWindow w;
    const char* gameItems[] = {"General score", "Exit to menu", "To change a name"};
    for (const char* item : gameItems) {
        ASSERT_NE(w.Item(item), nullptr) << item;
        EXPECT_FALSE(w.Item(item)->isEnabled()) << item;
    }
    for (const char* item : {"Speed", "About", "Comment", "Radio", "Chat"}) {
        EXPECT_TRUE(w.Item(item)->isEnabled()) << item;
    }
    w.driver.StartGame();
    ASSERT_TRUE(w.form.DealActive());
    for (const char* item : gameItems) {
        EXPECT_TRUE(w.Item(item)->isEnabled()) << item;
    }
    w.form.QuitClick();
    ASSERT_TRUE(w.form.MenuShown());
    for (const char* item : gameItems) {
        EXPECT_FALSE(w.Item(item)->isEnabled()) << item;
    }
}

}  // namespace
}  // namespace falbrin
