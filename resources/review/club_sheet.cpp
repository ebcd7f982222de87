// Contact sheets of the club's windows for review: the welcome window (member and network game),
// the statistics and world statistics windows, the game information window and the history
// window, filled from the test fixture's club, statistics and history files, in the four looks,
// and in Russian. With "all", one sheet per interface language as well. Not part of the program.
// Usage: falbrin-club-sheet PROGRAM_FOLDER OUTPUT_FOLDER [all]
// (PROGRAM_FOLDER holds the delivered fonts; the graphics library is looked for beside it and in
// its parent.)
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "common/fonts.h"
#include "common/qt_path.h"
#include "common/resource_library.h"
#include "common/word_table.h"
#include "resources/review/window_shots.h"
#include "testing/club_fixture.h"
#include "windows/club/club_host.h"
#include "windows/club/game_info_window.h"
#include "windows/club/history_window.h"
#include "windows/club/statistics_window.h"
#include "windows/club/welcome_window.h"
#include "windows/club/world_stats_window.h"

namespace {

using namespace falbrin;
using namespace falbrin::records;
using falbrin::review::LookName;
using falbrin::review::Sheet;
using falbrin::widgets::Look;

constexpr char kLibraryName[] = "ZibCGraph1.dll";

/// A host over the fixture folder whose services answer with sample figures.
class SheetHost : public ClubHost {
  public:
    explicit SheetHost(QString folder) : ClubHost(settings_), folder_(std::move(folder)) {
        settings_.lastPlayerName = "Newcomer";
        settings_.likeSent = false;
    }
    Settings& settings() override { return settings_; }
    QCursor cursor(widgets::CursorRole) override { return QCursor(Qt::ArrowCursor); }
    void showNotice(const QString& first, const QString&, const QString&) override {
        std::fprintf(stderr, "notice: %s\n", qPrintable(first));
    }
    void playSound(const QString&) override {}
    QString programFolder() override { return folder_; }
    bool openUrl(const QUrl&) override { return true; }
    bool mayRewriteProfiles() override { return false; }
    RunningGame runningGame() override {
        RunningGame game;
        const auto& anna = fixture::ClubMembers().front();
        game.player.slot = 1;
        game.player.name = anna.name;
        game.player.games = anna.games + 1;
        game.player.rating = anna.rating;
        game.player.seriesScore = anna.series;
        game.account = AccountState::kSignedIn;
        return game;
    }
    void externalAddress(QObject*, std::function<void(const QString&)> done) override {
        done(QStringLiteral("203.0.113.7"));
    }
    void readUsageCounters(QObject*,
                           std::function<void(std::optional<UsageCounters>)> done) override {
        done(UsageCounters{"15230", "9211", "318", "Zibster", "120554", "4120", "1893377",
                           "2210460", "8032", "2290"});
    }

  private:
    Settings settings_;
    QString folder_;
};

/// The deal record of the running game: 146 points ahead of the computer.
game::DealState SampleDeal() {
    game::DealState deal;
    const auto& anna = fixture::ClubMembers().front();
    deal.GameNumber = static_cast<std::int32_t>(anna.games + 1);
    deal.ScoreAtStart = static_cast<std::int32_t>(anna.series);
    deal.GameScore[game::kOpponent] = 560;
    deal.GameScore[game::kHuman] = 706;
    return deal;
}

using Window = std::unique_ptr<widgets::TDesignedForm>;

/// The windows of the sheets, each opened as the review shows it.
struct Opened {
    QString name;
    std::function<Window(SheetHost&)> open;
};

std::vector<Opened> Windows() {
    return {
        {QStringLiteral("welcome"),
         [](SheetHost& h) -> Window {
             h.settings().networkGame = false;
             auto w = std::make_unique<TFormPassword>(h, WelcomeMode::kMember, 1);
             w->Edit2->setText(QStringLiteral("ro"));
             return w;
         }},
        {QStringLiteral("welcome, network"),
         [](SheetHost& h) -> Window {
             h.settings().networkGame = true;
             auto w = std::make_unique<TFormPassword>(h, WelcomeMode::kNewPlayer, kNewPlayerSlot);
             h.settings().networkGame = false;
             w->Button3Click();
             return w;
         }},
        {QStringLiteral("statistics"),
         [](SheetHost& h) -> Window {
             static StatisticsMemory memory;
             return std::make_unique<TFormStat>(h, memory);
         }},
        {QStringLiteral("world statistics"),
         [](SheetHost& h) -> Window { return std::make_unique<TFStat>(h); }},
        {QStringLiteral("game information"),
         [](SheetHost& h) -> Window { return std::make_unique<TFormCount>(h, SampleDeal()); }},
        {QStringLiteral("history"),
         [](SheetHost& h) -> Window {
             static HistoryMemory memory;
             return std::make_unique<TFHistory>(h, memory);
         }},
    };
}

QImage Shot(SheetHost& host, const Opened& window, Look look) {
    return review::ShotInLook(
        host.settings(), [&] { return window.open(host); }, look);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER OUTPUT_FOLDER [all]\n", argv[0]);
        return 2;
    }
    const QDir program(QString::fromLocal8Bit(argv[1]));
    const QString out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out);
    RegisterBuiltinResources();
    RegisterBundledFonts(program.absoluteFilePath(kFontFolder));
    // The windows read the fixture's files from their program folder, and the graphics library
    // beside them.
    QTemporaryDir folder;
    fixture::WriteClubFixture(ToPath(folder.path()));
    for (const QString& place : {program.absolutePath(), program.absoluteFilePath("..")}) {
        QFile::copy(QDir(place).filePath(QLatin1String(kLibraryName)),
                    QDir(folder.path()).filePath(QLatin1String(kLibraryName)));
    }
    SheetHost host(folder.path() + QDir::separator());
    const std::vector<Opened> windows = Windows();
    const auto byName = [&](const QString& name) {
        return *std::find_if(windows.begin(), windows.end(),
                             [&](const Opened& w) { return w.name == name; });
    };
    const std::vector<Look> looks{Look::Purple, Look::Concise, Look::Aristocratic,
                                  Look::RedRibbons};
    const auto save = [&](const std::vector<std::pair<QString, QImage>>& shots,
                          const QString& name) {
        Sheet(shots).save(out + QStringLiteral("/") + name + QStringLiteral(".png"));
    };
    // 1. The welcome window of a member in the four looks, and of a network game.
    std::vector<std::pair<QString, QImage>> shots;
    for (Look look : looks) {
        shots.emplace_back(LookName(look), Shot(host, byName("welcome"), look));
    }
    for (Look look : {Look::Aristocratic, Look::Purple}) {
        shots.emplace_back("network, " + LookName(look),
                           Shot(host, byName("welcome, network"), look));
    }
    save(shots, "welcome");
    // 2. The game information window in the four looks.
    shots.clear();
    for (Look look : looks) {
        shots.emplace_back(LookName(look), Shot(host, byName("game information"), look));
    }
    save(shots, "gameinfo");
    // 3. The statistics windows and the history window, grey and purple.
    shots.clear();
    for (const char* name : {"statistics", "world statistics"}) {
        for (Look look : {Look::Aristocratic, Look::Purple}) {
            shots.emplace_back(name + QStringLiteral(", ") + LookName(look),
                               Shot(host, byName(name), look));
        }
    }
    save(shots, "statistics");
    shots.clear();
    for (Look look : {Look::Aristocratic, Look::Purple}) {
        shots.emplace_back(LookName(look), Shot(host, byName("history"), look));
    }
    save(shots, "history");
    // 4. The windows in Russian, one look each.
    SetLanguageIndex(kRussian);
    shots.clear();
    for (std::size_t i = 1; i < windows.size(); ++i) {
        const Look look = looks[i % looks.size()];
        shots.emplace_back(windows[i].name + QStringLiteral(", ") + LookName(look),
                           Shot(host, windows[i], look));
    }
    save(shots, "club-russian");
    // 5. On request, every window in every language in the aristocratic look.
    if (argc > 3 && QLatin1String(argv[3]) == QLatin1String("all")) {
        for (int language = 0; language < kLanguageCount; ++language) {
            SetLanguageIndex(language);
            shots.clear();
            for (const Opened& window : windows) {
                shots.emplace_back(window.name, Shot(host, window, Look::Aristocratic));
            }
            save(shots, QStringLiteral("language-") + QString::number(language));
        }
    }
    return 0;
}
