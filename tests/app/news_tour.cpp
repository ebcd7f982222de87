// Screenshots of the news and chat notices on the menu screen (the sirens of the small window and
// the panel of the large one), the advertising window against a service and the thanks window,
// for the documentation (docs/screenshots/online/). Run under Xvfb with a service that has a
// news item published (docs/online.md). Not part of the program.
// Usage: falbrin-news-tour PROGRAM_FOLDER OUTPUT_FOLDER SERVICE_URL
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>

#include "app/form1.h"
#include "app/form1_online.h"
#include "common/fonts.h"
#include "common/resource_library.h"
#include "common/word_table.h"
#include "resources/review/window_shots.h"
#include "testing/table_driver.h"
#include "tests/app/nested_program_folder.h"
#include "tests/app/online_tour.h"
#include "windows/about/thanks_window.h"
#include "windows/online/advertising_window.h"

namespace {

using namespace falbrin;
using test::Wait;

// The menu with both notices at a window size, grabbed.
QImage MenuWithNotices(const QString& programFolder, int windowSize) {
    const test::NestedProgramFolder folder(programFolder + QStringLiteral("../ZibCalendar01.dll"));
    Settings settings = test::QuietSettings(windowSize);
    TForm1 form([settings] { return settings; }, folder.Program());
    form.SetNotice([](const QString&) {});
    form.SetUrlOpener([](const QUrl&) { return true; });
    form.Calendar().SetTurnInterval(200);
    form.show();
    test::TableDriver(form, 3).EndIntro();
    Wait([&form] { return form.News().newNews; }, 8000);
    form.OnlineServices().Chat().newChat = true;
    form.ShowNotices();
    Wait([] { return false; }, 700);
    return form.grab().toImage();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::optional<test::OnlineTour> tour = test::StartOnlineTour(argc, argv);
    if (!tour) {
        return 2;
    }
    const QString& programFolder = tour->programFolder;
    const QString& out = tour->out;
    const std::string& base = tour->base;
    SetLanguageIndex(kEnglish);
    MenuWithNotices(programFolder, 1).save(out + QStringLiteral("/menu-notices-small.png"));
    MenuWithNotices(programFolder, 5).save(out + QStringLiteral("/menu-notices-large.png"));
    review::ReviewHost host(programFolder);
    for (int language : {kEnglish, kRussian}) {
        SetLanguageIndex(language);
        host.settings().language = language;
        const QString suffix =
            language == kEnglish ? QStringLiteral("english") : QStringLiteral("russian");
        game::SeededRandom random(5);
        const net::AdvShowing showing = net::LoadAdvertising(base, random);
        std::vector<std::pair<QString, QImage>> adv;
        std::vector<std::pair<QString, QImage>> thanks;
        for (widgets::Look look : {widgets::Look::Purple, widgets::Look::Aristocratic}) {
            adv.emplace_back(
                review::LookName(look),
                review::ShotInLook(
                    host.settings(), [&] { return std::make_unique<net::TFormAdv>(host, showing); },
                    look));
            thanks.emplace_back(
                review::LookName(look),
                review::ShotInLook(
                    host.settings(), [&] { return std::make_unique<records::TFormThank>(host); },
                    look));
        }
        review::Sheet(adv).save(out + QStringLiteral("/advertising-") + suffix +
                                QStringLiteral(".png"));
        review::Sheet(thanks).save(out + QStringLiteral("/thanks-") + suffix +
                                   QStringLiteral(".png"));
    }
    return 0;
}
