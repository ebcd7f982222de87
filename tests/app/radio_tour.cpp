// Screenshots of the radio and the music player for the documentation
// (docs/screenshots/online/): the menu screen with the radio on and the music player's pictures,
// and the radio window in the four looks, in English and in Russian. Run under a real display
// (Xvfb) against a running companion service. Not part of the program.
// Usage: falbrin-radio-tour LIBRARY_FOLDER OUTPUT_FOLDER SERVICE_URL
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "app/form1.h"
#include "app/form1_radio.h"
#include "common/start_up.h"
#include "common/word_table.h"
#include "resources/review/window_shots.h"
#include "testing/program_folder.h"
#include "testing/table_driver.h"
#include "windows/radio/radio_window.h"

namespace {

using falbrin::widgets::Look;

// Upper limit for the radio and the music player to come up after the intro.
constexpr int kWaitMs = 15000;
// Pause that lets the window paint, both before the intro is ended and before the menu is
// captured.
constexpr int kSettleMs = 1500;

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Too few arguments print the usage line and end with 2, which keeps them apart from the exit
    // code 1 for a radio that did not come up.
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s LIBRARY_FOLDER OUTPUT_FOLDER SERVICE_URL\n", argv[0]);
        return 2;
    }
    const QDir libraries(QString::fromLocal8Bit(argv[1]));
    const QString out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out);
    // Set before the common services start and before the window is built, so the window is given
    // the service through FALBRIN_SERVICE.
    qputenv("FALBRIN_SERVICE", argv[3]);
    falbrin::StartCommonServices();

    // The program folder "Falbrin" inside a folder that holds the libraries.
    const falbrin::test::FreshProgramFolder fresh;
    // The fresh folder only supplies the three data files, which are copied into root/Falbrin/;
    // the *.dll files of LIBRARY_FOLDER are linked one level above it, into root.
    QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("Falbrin"));
    const QString program = root.path() + QStringLiteral("/Falbrin/");
    for (const char* name : {"Falbrin.clb", "Falbrin.net", "Falbrin.sta"}) {
        QFile::copy(fresh.File(QLatin1String(name)), program + QLatin1String(name));
    }
    for (const QString& name : libraries.entryList({QStringLiteral("*.dll")}, QDir::Files)) {
        QFile::link(libraries.absoluteFilePath(name), root.path() + QLatin1Char('/') + name);
    }

    falbrin::TForm1 form([] { return falbrin::test::QuietSettings(3); }, program);
    // Notices go to standard output instead of a box, so nothing modal stops the run.
    form.SetNotice([](const QString& text) { std::printf("notice: %s\n", qPrintable(text)); });
    form.show();
    falbrin::test::TableDriver driver(form, 1);
    QTest::qWait(kSettleMs);
    driver.EndIntro();
    auto& radio = form.RadioServices();
    // Both conditions must hold within kWaitMs: the internet radio prepared and the player's play
    // picture present. A timeout or a radio that is not usable prints all three flags and ends
    // with 1.
    if (!QTest::qWaitFor([&] { return radio.Internet().Prepared() && radio.Player().ImagePlay; },
                         kWaitMs) ||
        !radio.Internet().CanUse()) {
        std::fprintf(
            stderr, "the radio (prepared %d, usable %d) or the music player (%d) did not come up\n",
            radio.Internet().Prepared(), radio.Internet().CanUse(),
            radio.Player().ImagePlay != nullptr);
        return 1;
    }
    // Turns the radio on and presses the player's play picture, then waits so the captured menu
    // shows both.
    radio.ToggleRadio();
    radio.Player().ImagePlayMouseUp();
    QTest::qWait(kSettleMs);
    falbrin::test::SaveScreenArea(form.geometry(), out + QStringLiteral("/menu-radio-player.png"));

    falbrin::review::ReviewHost host(program);
    // Makes a new radio window for each shot, so every look starts from a window of its own.
    const auto window = [&] {
        return std::make_unique<falbrin::net::TFormRadio>(radio.Internet(), host);
    };
    // For each language, both the global language index and the host's settings are switched, then
    // the four looks go onto one sheet, radio-english.png or radio-russian.png: eight shots in
    // all.
    for (int language : {falbrin::kEnglish, falbrin::kRussian}) {
        falbrin::SetLanguageIndex(language);
        host.settings().language = language;
        std::vector<std::pair<QString, QImage>> shots;
        for (Look look : {Look::Purple, Look::Concise, Look::Aristocratic, Look::RedRibbons}) {
            shots.emplace_back(falbrin::review::LookName(look),
                               falbrin::review::ShotInLook(host.settings(), window, look));
        }
        falbrin::review::Sheet(shots).save(out + QStringLiteral("/radio-") +
                                           (language == falbrin::kEnglish
                                                ? QStringLiteral("english")
                                                : QStringLiteral("russian")) +
                                           QStringLiteral(".png"));
    }
    // Closes the radio before the run ends with 0.
    radio.Close();
    return 0;
}
