// Opens the real main window on a fresh program folder and saves what the screen shows once the
// menu is up: one window size, menu design and language per run, with the resource libraries of
// a given folder laid in (the calendar shows when its library is there). With a club of a few
// members when asked, so that the member buttons show their lines. For looking at the menu under
// Xvfb (QT_QPA_PLATFORM=xcb), not run by the tests.
// Usage: falbrin-menu-tour OUTPUT_FILE SIZE DESIGN LANGUAGE [LIBRARY_FOLDER]
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>

#include <cstdio>

#include "common/start_up.h"
#include "common/word_table.h"
#include "records/profile_check.h"
#include "records/profile_file.h"
#include "records/profile_lines.h"
#include "tests/app/program_folder.h"
#include "tests/app/table_driver.h"

namespace {

// Long enough for the GIF pictures and the flames to have moved.
constexpr int kMenuWaitMs = 700;

// A few members with games and series, and a top ten.
void LayInClub(const falbrin::test::FreshProgramFolder& folder) {
    using namespace falbrin::records;
    ProfileFile club = FreshProfile(kCountingDistribution);
    club.member(1) = FormatMemberLine({"Anna", 2.5, 12, 1840, EncodePassword("rose")});
    club.member(2) = FormatMemberLine({"Victor", 1.0, 3, -260, EncodePassword("oak")});
    club.member(3) = FormatMemberLine({"Marie", 4.0, 17, 3105, EncodePassword("lily")});
    club.topTen(1) = FormatTopTenLine("Marie", 4410);
    club.topTen(2) = FormatTopTenLine("Anna", 2980);
    RenewProfileChecksums(club);
    const std::string bytes = FormatProfile(club);
    folder.Write(QString::fromLatin1(kClubFileName.data(), kClubFileName.size()), bytes);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 5) {
        std::fprintf(stderr,
                     "usage: falbrin-menu-tour OUTPUT_FILE SIZE DESIGN LANGUAGE [LIBRARIES]\n");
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
            falbrin::records::Settings s = falbrin::test::QuietSettings(windowSize);
            s.menuDesign = design;
            s.language = language;
            return s;
        },
        folder.Path());
    form.SetNotice([](const QString& text) { std::printf("notice: %s\n", qPrintable(text)); });
    form.show();
    falbrin::test::TableDriver driver(form, 1);
    QTest::qWait(kMenuWaitMs);
    driver.EndIntro();
    QTest::qWait(kMenuWaitMs);
    const QRect area = form.geometry();
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(
        0, area.x(), area.y(), area.width(), area.height());
    if (!screen.save(args[1])) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    return form.MenuShown() ? 0 : 1;
}
