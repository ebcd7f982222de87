// Opens the real main window under an X server (QT_QPA_PLATFORM=xcb) and saves what the screen
// shows of the program's own questions and notices, as a player meets them: the welcome window of
// a club member, the two questions on leaving a game ("Exit to menu" and closing the window,
// both answered No), the start-up notice of a damaged club file, and the options' Decks page
// with each back style chosen in turn. For looking at them, not run by the tests; the library
// folder must hold the card libraries for the back styles.
// Usage: falbrin-notice-tour OUTPUT_FOLDER LIBRARY_FOLDER
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>

#include <cstdio>

#include "common/start_up.h"
#include "records/profile_check.h"
#include "records/profile_file.h"
#include "records/profile_lines.h"
#include "testing/program_folder.h"
#include "testing/table_driver.h"
#include "windows/club/welcome_window.h"
#include "windows/options/options_window.h"

namespace {

using namespace falbrin;

constexpr int kSettleMs = 600;
constexpr int kGameSteps = 40;

void Shot(const QWidget& window, const QString& file) {
    test::SaveScreenArea(window.frameGeometry(), file);
}

// A club of two members; Anna's password is "rose".
void LayInClub(const test::FreshProgramFolder& folder) {
    using namespace records;
    ProfileFile club = FreshProfile(kCountingDistribution);
    club.member(1) = FormatMemberLine({"Marie", 4.0, 17, 3105, EncodePassword("lily")});
    club.member(2) = FormatMemberLine({"Anna", 2.5, 7, 840, EncodePassword("rose")});
    RenewProfileChecksums(club);
    folder.Write(QString::fromLatin1(kClubFileName.data(), kClubFileName.size()),
                 FormatProfile(club));
}

void CopyLibraries(const QString& from, const test::FreshProgramFolder& folder) {
    const QDir libraries(from);
    for (const QString& name : libraries.entryList({QStringLiteral("*.dll")}, QDir::Files)) {
        QFile::copy(libraries.filePath(name), folder.File(name));
    }
}

Settings TourSettings() {
    Settings s = test::QuietSettings(3);
    s.flyingCards = false;
    return s;
}

// Answers the next question box after a shot of it with Escape, which means No.
void ShotOfQuestion(const QString& file) {
    test::WhenModal<QMessageBox>([file](QMessageBox& box) {
        QTest::qWait(kSettleMs);
        Shot(box, file);
        QTest::keyClick(&box, Qt::Key_Escape);
    });
}

// The main window on a program folder with the club and the libraries, past its intro.
struct MenuWindow {
    explicit MenuWindow(const QString& libraries)
        : form(TourSettings, Prepared(folder, libraries)), driver(form, 3) {
        form.show();
        QTest::qWait(kSettleMs);
        driver.EndIntro();
        QTest::qWait(kSettleMs);
    }

    static QString Prepared(const test::FreshProgramFolder& folder, const QString& libraries) {
        LayInClub(folder);
        CopyLibraries(libraries, folder);
        return folder.Path();
    }

    const test::FreshProgramFolder folder;
    TForm1 form;
    test::TableDriver driver;
};

int Questions(const QDir& out, const QString& libraries) {
    MenuWindow window(libraries);
    TForm1& form = window.form;
    test::TableDriver& driver = window.driver;
    // Anna's welcome window: her name stands fixed, the confirmation is not asked.
    test::WhenModal<records::TFormPassword>([&out](records::TFormPassword& w) {
        w.Edit2->setText(QStringLiteral("rose"));
        QTest::qWait(kSettleMs);
        Shot(w, out.filePath(QStringLiteral("welcome-member.png")));
        w.Button1Click();
    });
    test::TableDriver::Press(form.Menu().ClubButtons[1]);
    for (int step = 0; step < kGameSteps && driver.Step(); ++step) {
    }
    QTest::qWait(kSettleMs);
    ShotOfQuestion(out.filePath(QStringLiteral("question-exit-to-menu.png")));
    form.QuitClick();
    ShotOfQuestion(out.filePath(QStringLiteral("question-close-window.png")));
    form.close();
    const bool kept = !form.MenuShown() && form.isVisible();
    form.SetConfirmation([](const QString&) { return true; });
    form.close();
    return kept ? 0 : 1;
}

int DamagedClub(const QDir& out) {
    const test::FreshProgramFolder folder;
    LayInClub(folder);
    // The club file cut to half its length, as a crash or a careless copy leaves it.
    const QString club = folder.File(QStringLiteral("Falbrin.clb"));
    QFile file(club);
    file.open(QIODevice::ReadWrite);
    file.resize(file.size() / 2);
    file.close();
    test::WhenModal<QMessageBox>([&out](QMessageBox& box) {
        QTest::qWait(kSettleMs);
        Shot(box, out.filePath(QStringLiteral("notice-damaged-club.png")));
        box.accept();
    });
    TForm1 form(TourSettings, folder.Path());
    form.show();
    QTest::qWait(2 * kSettleMs);
    form.close();
    return 0;
}

int Backs(const QDir& out, const QString& libraries) {
    MenuWindow window(libraries);
    TForm1& form = window.form;
    test::WhenModal<records::TFormOptions>([&out](records::TFormOptions& w) {
        w.PageControl1->SetCurrentIndex(2);
        for (int style = 1; style < w.ListBacks->count(); ++style) {
            w.ListBacks->setCurrentRow(style);
            QTest::qWait(kSettleMs / 2);
            Shot(w,
                 out.filePath(QStringLiteral("backs-%1.png").arg(style, 2, 10, QLatin1Char('0'))));
        }
        w.reject();
    });
    test::TableDriver::Press(form.Menu().Button10);
    form.close();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: falbrin-notice-tour OUTPUT_FOLDER LIBRARY_FOLDER\n");
        return 2;
    }
    StartCommonServices();
    const QDir out(args[1]);
    int failures = Questions(out, args[2]);
    failures += DamagedClub(out);
    failures += Backs(out, args[2]);
    return failures == 0 ? 0 : 1;
}
