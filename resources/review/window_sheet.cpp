// Opens each small secondary window in each of the four looks and writes contact sheets of
// them, for looking at the looks: one sheet per window (the four looks side by side), the
// end-of-game window's cases, and the windows in Russian. Not part of the program.
// Usage: falbrin-window-sheet PROGRAM_FOLDER OUTPUT_FOLDER
// (PROGRAM_FOLDER holds the delivered fonts; the graphics library is looked for there and in its
// parent.)
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "common/cp1251.h"
#include "common/fonts.h"
#include "common/resource_library.h"
#include "common/word_table.h"
#include "records/club.h"
#include "records/profile_lines.h"
#include "resources/review/window_shots.h"
#include "windows/about/about_window.h"
#include "windows/club/end_game_window.h"
#include "windows/club/top_ten_window.h"
#include "windows/options/speed_window.h"
#include "windows/shared/notice_window.h"

namespace {

using falbrin::widgets::Look;

/// The windows are opened with a host of their own.
using SheetHost = falbrin::review::ReviewHost;

using Opener = std::function<std::unique_ptr<falbrin::widgets::TDesignedForm>(SheetHost&)>;
using falbrin::review::LookName;
using falbrin::review::Sheet;

/// The window in a look, grabbed once it has played its first frames.
QImage Shot(SheetHost& host, const Opener& open, Look look) {
    return falbrin::review::ShotInLook(
        host.settings(), [&] { return open(host); }, look);
}

/// A profile file whose top ten holds a few players, for the top-ten window.
std::filesystem::path TopTenFixture(const QString& folder) {
    auto file = falbrin::records::FreshProfile("idd");
    const char* names[] = {"Anna",  "Борис",  "Claire", "Dmitri", "Eva",
                           "Frank", "Галина", "Hugo",   "Ines",   "Jan"};
    const long long scores[] = {2450, 1980, 1735, 1210, 990, 640, 415, 120, -85, -730};
    for (int place = 1; place <= falbrin::records::kTopTenPlaces; ++place) {
        file.topTen(place) = falbrin::records::FormatTopTenLine(falbrin::ToCp1251(names[place - 1]),
                                                                scores[place - 1]);
    }
    const std::filesystem::path path = (folder + QStringLiteral("/Falbrin.clb")).toStdString();
    falbrin::records::WriteProfile(path, file);
    return path;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QString programFolder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + '/';
    const QString out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out);
    falbrin::RegisterBuiltinResources();
    falbrin::RegisterBundledFonts(programFolder + falbrin::kFontFolder);
    QTemporaryDir temp;
    const auto profile = TopTenFixture(temp.path());
    SheetHost host(programFolder);

    using namespace falbrin::records;
    using Window = std::unique_ptr<falbrin::widgets::TDesignedForm>;
    const std::vector<std::pair<QString, Opener>> windows{
        {QStringLiteral("notice"),
         [](SheetHost& h) -> Window {
             return std::make_unique<TFormNotice>(
                 h, QString::fromStdString(falbrin::Text("Can`t find the file")) +
                        QStringLiteral(" ZibCGraph1.dll"));
         }},
        {QStringLiteral("notice-link"),
         [](SheetHost& h) -> Window {
             return std::make_unique<TFormNotice>(
                 h, QStringLiteral("World Top Ten Tournament is temporarily unavailable!"),
                 QStringLiteral("Please try again later."), QLatin1String(kSiteAddress));
         }},
        {QStringLiteral("about"),
         [](SheetHost& h) -> Window { return std::make_unique<TFormAbout>(h); }},
        {QStringLiteral("speed"),
         [](SheetHost& h) -> Window { return std::make_unique<TFormSpeed>(h); }},
        {QStringLiteral("top-ten"),
         [&profile](SheetHost& h) -> Window {
             return std::make_unique<TFormTopTen>(h, profile, false);
         }},
        {QStringLiteral("end-game"),
         [](SheetHost& h) -> Window {
             return std::make_unique<TFormEndGame>(h, SeriesEnd{4, 1210, 0}, false);
         }},
    };
    const std::vector<Look> looks{Look::Purple, Look::Concise, Look::Aristocratic,
                                  Look::RedRibbons};
    // 1. Every window in the four looks, in English.
    for (const auto& [name, open] : windows) {
        std::vector<std::pair<QString, QImage>> shots;
        for (Look look : looks) {
            shots.emplace_back(LookName(look), Shot(host, open, look));
        }
        Sheet(shots).save(out + QStringLiteral("/") + name + QStringLiteral(".png"));
    }
    // 2. The end of the game in its cases, in the aristocratic look and the purple one.
    struct Case {
        QString caption;
        SeriesEnd end;
        bool account;
    };
    const std::vector<Case> cases{
        {QStringLiteral("place 1"), {1, 2450, 0}, false},
        {QStringLiteral("place 4"), {4, 1210, 0}, false},
        {QStringLiteral("missed"), {0, -150, 0}, false},
        {QStringLiteral("account, place 3, bonus"), {3, 1600, 10}, true},
        {QStringLiteral("account, place 27"), {27, 310, 0}, true},
    };
    for (Look look : {Look::Aristocratic, Look::Purple}) {
        std::vector<std::pair<QString, QImage>> shots;
        for (const Case& c : cases) {
            shots.emplace_back(c.caption, Shot(
                                              host,
                                              [&c](SheetHost& h) -> Window {
                                                  return std::make_unique<TFormEndGame>(h, c.end,
                                                                                        c.account);
                                              },
                                              look));
        }
        Sheet(shots).save(
            out + QStringLiteral("/end-game-cases-") +
            (look == Look::Purple ? QStringLiteral("purple") : QStringLiteral("grey")) +
            QStringLiteral(".png"));
    }
    // 3. The windows in Russian, one look each.
    falbrin::SetLanguageIndex(falbrin::kRussian);
    host.settings().language = falbrin::kRussian;
    std::vector<std::pair<QString, QImage>> russian;
    for (std::size_t i = 2; i < windows.size(); ++i) {
        const Look look = looks[i % looks.size()];
        russian.emplace_back(windows[i].first + QStringLiteral(", ") + LookName(look),
                             Shot(host, windows[i].second, look));
    }
    Sheet(russian).save(out + QStringLiteral("/russian.png"));
    return 0;
}
