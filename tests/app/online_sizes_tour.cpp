// Screenshots of the online parts of the program in real windows, for the documentation
// (docs/screenshots/online/): the menu screen with the radio, the music player, the news and chat
// notices and the calendar at window sizes 1 and 5, and every online window opened through the
// program's own commands (world top ten, games chat, account, passport, world statistics,
// advertising, radio, tournament lobby, the sign-in window's network part), in English, German
// and Russian, or the languages named in FALBRIN_SHOTS_LANGUAGES ("french,czech", ...). The
// account "Anna" (made when missing) is signed in. Run under Xvfb against a running service
// (docs/online.md). Not part of the program. Usage: falbrin-online-sizes-tour PROGRAM_FOLDER
// OUTPUT_FOLDER SERVICE_URL
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <array>
#include <functional>
#include <vector>

#include "app/form1.h"
#include "app/form1_online.h"
#include "app/form1_radio.h"
#include "app/menu_screen.h"
#include "client/service_client.h"
#include "common/cp1251.h"
#include "common/fonts.h"
#include "common/resource_library.h"
#include "common/word_table.h"
#include "records/user_file.h"
#include "resources/review/window_shots.h"
#include "testing/table_driver.h"
#include "tests/app/nested_program_folder.h"
#include "tests/app/online_tour.h"
#include "tests/service/account_fixture.h"
#include "windows/club/welcome_window.h"

namespace {

using namespace falbrin;
using test::Wait;

constexpr int kSettleMs = 900;
constexpr char kNick[] = "Anna";
constexpr char kPassword[] = "secret1";

// Runs `open`, which shows a modal window; once it is up and has settled, grabs it and closes it.
QImage ShotOfModal(const std::function<void()>& open,
                   const std::function<void(QWidget&)>& prepare = {}) {
    QImage shot;
    auto* poll = new QTimer;
    poll->setInterval(50);
    QObject::connect(poll, &QTimer::timeout, [poll, &shot, prepare] {
        QWidget* window = QApplication::activeModalWidget();
        if (window == nullptr) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        if (prepare) {
            prepare(*window);
        }
        Wait([] { return false; }, kSettleMs);
        shot = window->grab().toImage();
        window->close();
    });
    poll->start();
    open();
    return shot;
}

// Anna's account on the service, made when missing.
void PrepareAccount(const std::string& base) {
    Settings settings;
    net::ServiceClient online(base, settings);
    net::Account& account = online.Account();
    if (account.SignIn(kNick, kPassword)) {
        return;
    }
    net::TZibUser anna = service::SampleAccount(kNick);
    anna.City = ToCp1251("Тверь");
    account.Register(anna);
}

struct Program {
    Program(const QString& programFolder, int language, int windowSize)
        : folder(programFolder + QStringLiteral("../ZibCalendar01.dll")) {
        // The radio library beside the program folder; the account signed in by its user file.
        QFile::link(programFolder + QStringLiteral("../ZibRadio02.dll"),
                    folder.Shared(QStringLiteral("ZibRadio02.dll")));
        const std::string user = records::FormatUserFile({kNick, kPassword});
        QFile file(folder.Shared(QStringLiteral("ZibUser.zib")));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(user.data(), static_cast<qint64>(user.size()));
        }
        Settings settings = test::QuietSettings(windowSize);
        settings.language = language;
        settings.topTenNick = kNick;
        settings.topTenCity = "Тверь";
        form = std::make_unique<TForm1>([settings] { return settings; }, folder.Program());
        form->SetNotice(
            [](const QString& text) { std::fprintf(stderr, "notice: %s\n", qPrintable(text)); });
        form->SetConfirmation([](const QString&) { return true; });
        form->SetUrlOpener([](const QUrl&) { return true; });
        form->Calendar().SetTurnInterval(200);
        form->RadioServices().Internet().SetOutputCheck([] { return true; });
        form->move(0, 0);
        form->show();
        driver = std::make_unique<test::TableDriver>(*form, 3);
        driver->EndIntro();
        Wait([this] { return form->Service() && form->Service()->StatusApplied(); }, 10000);
        net::Account& account = form->Service()->Account();
        if (account.Status() == net::AccountStatus::SignedOut) {
            account.SignIn(kNick, kPassword);
        }
    }

    // The menu with the radio playing, the music player and both notices.
    QImage Menu() {
        net::InternetRadio& radio = form->RadioServices().Internet();
        Wait([&radio] { return radio.Prepared(); }, 10000);
        if (!radio.state().Enabled) {
            radio.ToggleRadio();
        }
        Wait([this] { return form->News().newNews; }, 4000);
        form->OnlineServices().Chat().newChat = true;
        form->ShowNotices();
        Wait([] { return false; }, 1500);
        return form->grab().toImage();
    }

    test::NestedProgramFolder folder;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<test::TableDriver> driver;
};

// The languages by the names the pictures carry, in the order of the interface's list.
constexpr std::array<const char*, kLanguageCount> kLanguageNames{
    "english", "russian", "german", "french",   "spanish",
    "chinese", "italian", "czech",  "japanese", "korean"};

QString LanguageName(int language) {
    return QString::fromLatin1(kLanguageNames[static_cast<std::size_t>(language)]);
}

// The languages asked for in FALBRIN_SHOTS_LANGUAGES (their picture names, comma-separated);
// English, German and Russian without it.
std::vector<int> WantedLanguages() {
    const QStringList asked =
        qEnvironmentVariable("FALBRIN_SHOTS_LANGUAGES").split(',', Qt::SkipEmptyParts);
    if (asked.isEmpty()) {
        return {kEnglish, kGerman, kRussian};
    }
    std::vector<int> languages;
    for (int language = 0; language < kLanguageCount; ++language) {
        if (asked.contains(LanguageName(language))) {
            languages.push_back(language);
        }
    }
    return languages;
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
    PrepareAccount(base);
    const QStringList only =
        qEnvironmentVariable("FALBRIN_SHOTS_ONLY").split(',', Qt::SkipEmptyParts);
    const auto wanted = [&only](const QString& name) {
        return only.isEmpty() || only.contains(name);
    };
    for (int language : WantedLanguages()) {
        SetLanguageIndex(language);
        const QString suffix = QLatin1Char('-') + LanguageName(language) + QStringLiteral(".png");
        for (int size : {1, 5}) {
            Program program(programFolder, language, size);
            if (wanted(QStringLiteral("menu"))) {
                program.Menu().save(out + QStringLiteral("/menu-size") + QString::number(size) +
                                    suffix);
            }
            if (size != 1) {
                continue;
            }
            // The secondary windows keep their size whatever the main window's: once each.
            TForm1& form = *program.form;
            app::MenuScreen& menu = form.Menu();
            const std::vector<std::pair<QString, std::function<void()>>> windows{
                {QStringLiteral("top-ten"),
                 [&] { menu.SideIconControl(table::SideIcon::AdvR2)->Clicked(); }},
                {QStringLiteral("chat"), [&] { form.OnlineServices().OpenChat(); }},
                {QStringLiteral("account"),
                 [&] { menu.SideIconControl(table::SideIcon::Account)->Clicked(); }},
                {QStringLiteral("passport"), [&] { form.Options().OpenPassportWindow(&form); }},
                {QStringLiteral("world-stats"),
                 [&] { menu.SideIconControl(table::SideIcon::AdvR3)->Clicked(); }},
                {QStringLiteral("advertising"),
                 [&] { menu.SideIconControl(table::SideIcon::AdvL1)->Clicked(); }},
                {QStringLiteral("radio"), [&] { form.RadioServices().OpenWindow(); }},
                {QStringLiteral("tournament"),
                 [&] { menu.SideIconControl(table::SideIcon::Tournament)->Clicked(); }},
            };
            for (const auto& [name, open] : windows) {
                if (wanted(name)) {
                    ShotOfModal(open).save(out + QStringLiteral("/window-") + name + suffix);
                }
            }
            // The sign-in window of a network game with the machine's addresses listed.
            if (wanted(QStringLiteral("sign-in"))) {
                form.Options().settings().networkGame = true;
                ShotOfModal(
                    [&] { test::TableDriver::Press(menu.ClubButtons[table::kClubButtons - 1]); },
                    [](QWidget& window) {
                        if (auto* signIn = qobject_cast<records::TFormPassword*>(&window)) {
                            signIn->RadioClient->click();
                            signIn->Button3->click();
                        }
                    })
                    .save(out + QStringLiteral("/window-sign-in-network") + suffix);
                form.Options().settings().networkGame = false;
            }
        }
    }
    return 0;
}
