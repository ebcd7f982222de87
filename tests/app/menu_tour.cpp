// Opens the real main window on a fresh program folder and saves what the screen shows once the
// menu is up: one window size, menu design and language per run, with the resource libraries of
// a given folder laid in (the calendar shows when its library is there). With a club of a few
// members when asked, so that the member buttons show their lines. For looking at the menu under
// Xvfb (QT_QPA_PLATFORM=xcb), not run by the tests. With "windows" in place of the output file
// and an output folder after it, it goes on through the program's windows instead: the welcome
// window of "New Player", the history, the statistics ("Comment"), the top ten, and Anna's 20th
// game to its end-of-game window.
// Usage: falbrin-menu-tour OUTPUT_FILE SIZE DESIGN LANGUAGE [LIBRARY_FOLDER]
//        falbrin-menu-tour windows OUTPUT_FOLDER SIZE DESIGN LANGUAGE [LIBRARY_FOLDER]
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>

#include <cstdio>

#include "common/qt_text.h"
#include "common/start_up.h"
#include "common/word_table.h"
#include "records/profile_check.h"
#include "records/profile_file.h"
#include "records/profile_lines.h"
#include "testing/program_folder.h"
#include "testing/table_driver.h"
#include "windows/club/end_game_window.h"
#include "windows/club/history_window.h"
#include "windows/club/statistics_window.h"
#include "windows/club/top_ten_window.h"
#include "windows/club/welcome_window.h"

namespace {

// Long enough for the GIF pictures and the flames to have moved.
constexpr int kMenuWaitMs = 700;
// Long enough for a window's animations to have started.
constexpr int kWindowWaitMs = 500;
constexpr int kStepLimit = 20000;

// A few members, best rating first, with games and series, and a top ten; Anna's next game is
// her 20th.
void LayInClub(const falbrin::test::FreshProgramFolder& folder) {
    using namespace falbrin::records;
    ProfileFile club = FreshProfile(kCountingDistribution);
    club.member(2) = FormatMemberLine({"Anna", 2.5, 19, 1840, EncodePassword("rose")});
    club.member(3) = FormatMemberLine({"Victor", 1.0, 3, -260, EncodePassword("oak")});
    club.member(1) = FormatMemberLine({"Marie", 4.0, 17, 3105, EncodePassword("lily")});
    club.topTen(1) = FormatTopTenLine("Marie", 4410);
    club.topTen(2) = FormatTopTenLine("Anna", 2980);
    RenewProfileChecksums(club);
    const std::string bytes = FormatProfile(club);
    folder.Write(QString::fromLatin1(kClubFileName.data(), kClubFileName.size()), bytes);
}

// What the screen shows over a window.
void Shot(const QWidget& window, const QString& file) {
    falbrin::test::SaveScreenArea(window.geometry(), file);
}

// Takes a shot of the next modal window of type W once it has settled, then closes it.
template <typename W>
void ShotOfNext(const QString& file, std::function<void(W&)> before = {}) {
    falbrin::test::WhenModal<W>([file, before](W& window) {
        if (before) {
            before(window);
        }
        QTest::qWait(kWindowWaitMs);
        Shot(window, file);
        window.reject();
    });
}

// The program's windows, reached through the menu and a game.
int WindowsTour(falbrin::TForm1& form, falbrin::test::TableDriver& driver, const QDir& out) {
    using namespace falbrin;
    // "New Player": the welcome window with a name and a password typed in.
    ShotOfNext<records::TFormPassword>(out.filePath(QStringLiteral("welcome-from-menu.png")),
                                       [](records::TFormPassword& w) {
                                           w.Edit1->setText(QStringLiteral("Vera"));
                                           w.Edit2->setText(QStringLiteral("abc"));
                                           w.Edit3->setText(QStringLiteral("abc"));
                                       });
    test::TableDriver::Press(form.Menu().ClubButtons[5]);
    // Anna's 20th game, played to its end: the end-of-game window.
    ShotOfNext<records::TFormEndGame>(out.filePath(QStringLiteral("end-game-from-menu.png")));
    driver.StartMemberGame(2, QStringLiteral("rose"));
    for (int step = 0; step < kStepLimit && driver.Step(); ++step) {
    }
    if (!form.MenuShown()) {
        std::fprintf(stderr, "the game did not come back to the menu\n");
        return 1;
    }
    // The history, the statistics and the top ten with the game in them.
    ShotOfNext<records::TFHistory>(out.filePath(QStringLiteral("history-from-menu.png")));
    test::TableDriver::Press(form.Menu().BHistory);
    ShotOfNext<records::TFormStat>(out.filePath(QStringLiteral("statistics-from-menu.png")));
    for (QAction* item : form.PopupMenu1().actions()) {
        if (item->text() == qText("Comment")) {
            item->trigger();
        }
    }
    ShotOfNext<records::TFormTopTen>(out.filePath(QStringLiteral("top-ten-from-menu.png")));
    test::TableDriver::Press(form.Menu().Button9);
    QTest::qWait(kMenuWaitMs);
    Shot(form, out.filePath(QStringLiteral("menu-after-game.png")));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    const bool windows = args.size() > 1 && args[1] == QStringLiteral("windows");
    if (windows) {
        args.removeAt(1);
    }
    if (args.size() < 5) {
        std::fprintf(
            stderr, "usage: falbrin-menu-tour [windows] OUTPUT SIZE DESIGN LANGUAGE [LIBRARIES]\n");
        return 2;
    }
    const int windowSize = args[2].toInt();
    const int design = args[3].toInt();
    const int language = args[4].toInt();
    falbrin::StartCommonServices();
    const falbrin::test::FreshProgramFolder folder;
    LayInClub(folder);
    if (args.size() > 5) {
        const QDir libraries(args[5]);
        for (const QString& name : libraries.entryList({QStringLiteral("*.dll")}, QDir::Files)) {
            QFile::copy(libraries.filePath(name), folder.File(name));
        }
    }
    falbrin::TForm1 form(
        [&] {
            falbrin::Settings s = falbrin::test::QuietSettings(windowSize);
            s.menuDesign = design;
            s.language = language;
            // Quick games for the windows tour: no flights, the short target.
            s.flyingCards = !windows;
            s.shortGame = windows;
            return s;
        },
        folder.Path());
    form.SetNotice([](const QString& text) { std::printf("notice: %s\n", qPrintable(text)); });
    form.show();
    falbrin::test::TableDriver driver(form, 1);
    QTest::qWait(kMenuWaitMs);
    driver.EndIntro();
    QTest::qWait(kMenuWaitMs);
    if (windows) {
        return WindowsTour(form, driver, QDir(args[1]));
    }
    Shot(form, args[1]);
    return form.MenuShown() ? 0 : 1;
}
