// The road through the whole program, run offscreen in the real main window: the intro, the
// menu, "New Player" and the welcome window, a whole short game by clicks, leaving it, the club
// and the records it leaves behind, and the window opened again on the same program folder.
// Also the 20th game of a member, which enters the top ten and opens the end-of-game window, and
// what the start-up check of the data files does with missing and damaged files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QSignalSpy>

#include "common/cp1251.h"
#include "common/qt_path.h"
#include "common/qt_text.h"
#include "common/word_table.h"
#include "records/club.h"
#include "records/club_list.h"
#include "records/file_messages.h"
#include "records/history_files.h"
#include "records/history_view.h"
#include "records/profile_file.h"
#include "records/profile_lines.h"
#include "records/settings_file.h"
#include "records/statistics.h"
#include "testing/program_folder.h"
#include "testing/table_driver.h"
#include "windows/club/end_game_window.h"
#include "windows/online/passport_window.h"
#include "windows/online/top_ten_writer.h"
#include "windows/options/options_window.h"

namespace falbrin {
namespace {

using test::QuietSettings;

constexpr int kStepLimit = 20000;

// Quick games: no flights, the short target.
Settings QuickSettings() {
    Settings s = QuietSettings();
    s.flyingCards = false;
    s.shortGame = true;
    return s;
}

// A window on a program folder, past its intro, with notices and confirmations answered here.
struct Window {
    Window(const test::FreshProgramFolder& folder, Settings settings = QuickSettings())
        : form([settings] { return settings; }, folder.Path()), driver(form, 11) {
        form.SetNotice([this](const QString& text) { notices << text; });
        form.SetConfirmation([](const QString&) { return true; });
        form.show();
        driver.EndIntro();
    }
    const game::DealState& deal() { return form.Flow().deal(); }

    TForm1 form;
    test::TableDriver driver;
    QStringList notices;
};

// What a finished game handed over, caught just before its result was shown.
struct FinishedGame {
    game::Numbered<std::int32_t, 2> score{};
    game::Numbered<game::DeclarationCounterRow, 2> counters{};
    int result = 0;
    bool seen = false;
};

// Plays the game on the table to its end and leaves it; returns what it handed over.
FinishedGame PlayToTheEnd(Window& w) {
    FinishedGame game;
    for (int step = 0; step < kStepLimit && w.driver.Step(); ++step) {
        const game::DealState& s = w.deal();
        if (s.TurnState == game::TurnState::GameOver && !s.finalResultHighlight) {
            game.score = s.GameScore;
            game.counters = s.DeclarationCounters;
            game.seen = true;
        }
        if (s.finalResultHighlight) {
            game.result = s.GameScore[2];
        }
    }
    return game;
}

records::ProfileFile ClubFile(const test::FreshProgramFolder& folder) {
    return records::ParseProfile(folder.Read(QStringLiteral("Falbrin.clb")));
}

TEST(Road, NewPlayerPlaysAGameAndStaysInTheClub) {
    SetLanguageIndex(kEnglish);
    test::FreshProgramFolder folder;
    FinishedGame game;
    {
        Window w(folder);
        ASSERT_TRUE(w.form.MenuShown());
        app::MenuScreen& menu = w.form.Menu();
        EXPECT_EQ(menu.ClubButtons[5]->text(), qText("New Player"));
        EXPECT_EQ(menu.ClubButtons[0]->text().toStdString(),
                  "####################    ###    ######");
        // A member button without a member opens nothing.
        test::TableDriver::Press(menu.ClubButtons[0]);
        EXPECT_FALSE(w.form.DealActive());
        // "New Player", the welcome window with a name and a password, and the game starts.
        w.driver.StartGame(QStringLiteral("Vera"), QStringLiteral("abc"));
        ASSERT_TRUE(w.form.DealActive());
        EXPECT_FALSE(w.form.MenuShown());
        EXPECT_FALSE(menu.ClubButtons[5]->isVisible());
        EXPECT_EQ(w.form.Player().slot, records::kNewPlayerSlot);
        EXPECT_EQ(w.form.Flow().table().names[game::kHuman], "Vera");
        EXPECT_EQ(w.deal().GameNumber, 1);
        EXPECT_EQ(w.deal().ScoreAtStart, 0);
        // A whole game, then "Exit to menu" files it.
        game = PlayToTheEnd(w);
        ASSERT_TRUE(game.seen);
        EXPECT_EQ(game.result, game.score[2] - game.score[1]);
        ASSERT_TRUE(w.form.MenuShown());
        EXPECT_FALSE(w.form.DealActive());
        EXPECT_TRUE(w.notices.isEmpty()) << w.notices.join('|').toStdString();
        // The club shows the new member with one game of the series and its score.
        const std::string shown = menu.ClubButtons[0]->text().toStdString();
        EXPECT_EQ(shown.substr(0, 24), "Vera                    ");
        EXPECT_EQ(shown.substr(24, 3), "  1");
        EXPECT_EQ(std::stoll(shown.substr(31)), game.result);
        EXPECT_TRUE(w.form.close());
    }
    // The club file: the member line of the new member, games 1, the series score the result.
    const records::ProfileFile club = ClubFile(folder);
    EXPECT_EQ(records::CheckProfileContent(club), records::ProfileFault::kNone);
    const std::string& line = club.member(1);
    EXPECT_EQ(line.substr(0, 20), "Vera                ");
    EXPECT_EQ(records::NumberAt(line, records::kGamesColumn, records::kGamesWidth), 1);
    EXPECT_EQ(records::NumberAt(line, records::kSeriesColumn, records::kSeriesWidth), game.result);
    EXPECT_TRUE(records::PasswordMatches("abc", line.substr(records::kPasswordColumn - 1)));
    // The statistics file counts the game, its declarations and its points.
    EXPECT_EQ(records::VerifyStatistics(ToPath(folder.File(QStringLiteral("Falbrin.sta")))),
              records::StatisticsFault::kNone);
    const auto figures = records::ParseStatistics(folder.Read(QStringLiteral("Falbrin.sta")));
    ASSERT_TRUE(figures);
    const auto line_of = [&](std::size_t n) { return (*figures)[n - 1]; };
    EXPECT_EQ(line_of(records::kGamesLine), 1);
    for (int kind = 1; kind <= records::kDeclarationKinds; ++kind) {
        EXPECT_EQ(line_of(static_cast<std::size_t>(kind)), game.counters[1][kind]) << kind;
        EXPECT_EQ(line_of(static_cast<std::size_t>(records::kDeclarationKinds + kind)),
                  game.counters[2][kind])
            << kind;
    }
    const int points = records::kDeclarationKinds + 1;
    EXPECT_EQ(line_of(records::kComputerDeclarationPointsLine), game.counters[1][points]);
    EXPECT_EQ(line_of(records::kHumanDeclarationPointsLine), game.counters[2][points]);
    EXPECT_EQ(line_of(records::kComputerTrickPointsLine), game.score[1] - game.counters[1][points]);
    EXPECT_EQ(line_of(records::kHumanTrickPointsLine), game.score[2] - game.counters[2][points]);
    // The history has the game: the player, one game, the result, a game against the computer.
    const auto history = records::ReadHistoryRecords(ToPath(folder.Path()), 1);
    ASSERT_TRUE(history);
    ASSERT_EQ(history->size(), 1u);
    const records::HistoryRecord record = records::SplitRecordLine(history->front());
    EXPECT_EQ(record.players, "Vera");
    EXPECT_EQ(record.games, "1");
    EXPECT_EQ(std::stoll(record.result), game.result);
    EXPECT_EQ(record.kind, "L");
    // The window opened again on the same folder: the member is still there, and signs in with
    // the password for the second game of the series.
    {
        Window again(folder);
        EXPECT_EQ(again.form.Menu().ClubButtons[0]->text().toStdString().substr(0, 4), "Vera");
        again.driver.StartMemberGame(1, QStringLiteral("abc"));
        ASSERT_TRUE(again.form.DealActive());
        EXPECT_EQ(again.form.Player().slot, 1);
        EXPECT_EQ(again.deal().GameNumber, 2);
        EXPECT_EQ(again.deal().ScoreAtStart, game.result);
        // Leaving the game unfinished: the member abandons it and leaves the club.
        again.form.QuitClick();
        EXPECT_TRUE(again.form.MenuShown());
        EXPECT_TRUE(records::IsEmptyMemberLine(ClubFile(folder).member(1)));
        EXPECT_EQ(again.form.Menu().ClubButtons[0]->text().toStdString().substr(0, 4), "####");
    }
}

TEST(Road, TwentiethGameEntersTheTopTenAndOpensTheEndOfGameWindow) {
    SetLanguageIndex(kEnglish);
    test::FreshProgramFolder folder;
    // Anna has played 19 games of the series for 300 points; the best of the top ten has far
    // more than any short game brings, the others far less.
    constexpr long long kSeriesBefore = 300;
    records::ProfileFile club = records::FreshProfile(records::kCountingDistribution);
    club.member(1) = records::FormatMemberLine(
        {"Anna", 2.5, 19, kSeriesBefore, records::EncodePassword("rose")});
    club.topTen(1) = records::FormatTopTenLine("Victor", 50000);
    for (int place = 2; place <= records::kTopTenPlaces; ++place) {
        club.topTen(place) = records::FormatTopTenLine("Ivan", -50000);
    }
    records::RenewProfileChecksums(club);
    folder.Write(QStringLiteral("Falbrin.clb"), records::FormatProfile(club));

    Window w(folder);
    w.driver.StartMemberGame(1, QStringLiteral("rose"));
    ASSERT_TRUE(w.form.DealActive());
    EXPECT_EQ(w.deal().GameNumber, 20);
    records::EndGameView shown;
    bool opened = false;
    test::WhenModal<records::TFormEndGame>([&](records::TFormEndGame& window) {
        shown = window.View();
        opened = true;
        window.accept();
    });
    // Then the world top ten's writer offers the series (the service is not running here),
    // asking first for the passport, which was never filled in.
    bool passportAsked = false;
    test::WhenModal<records::TFormServerInfo>([&](records::TFormServerInfo& window) {
        passportAsked = true;
        window.accept();
    });
    long long offered = -1;
    test::WhenModal<net::TFormServerWrite>([&](net::TFormServerWrite& window) {
        offered = window.Score();
        window.accept();
    });
    const FinishedGame game = PlayToTheEnd(w);
    ASSERT_TRUE(w.form.MenuShown());
    ASSERT_TRUE(opened);
    const long long series = kSeriesBefore + game.result;
    EXPECT_EQ(offered, series);
    EXPECT_TRUE(passportAsked);
    EXPECT_EQ(shown.kind, records::EndGameCase::kGood);
    EXPECT_EQ(shown.medalPlace, 2);
    EXPECT_EQ(shown.sound, "WFiGood");
    EXPECT_NE(std::find(shown.lines.begin(), shown.lines.end(),
                        Text("Result:") + " " + std::to_string(series)),
              shown.lines.end());
    // The top ten: second place for Anna's series; her line starts a new series.
    const records::ProfileFile after = ClubFile(folder);
    EXPECT_EQ(after.topTen(1), records::FormatTopTenLine("Victor", 50000));
    EXPECT_EQ(after.topTen(2), records::FormatTopTenLine("Anna", series));
    EXPECT_EQ(after.topTen(3), records::FormatTopTenLine("Ivan", -50000));
    EXPECT_EQ(records::NumberAt(after.member(1), records::kGamesColumn, records::kGamesWidth), 20);
    EXPECT_EQ(records::NumberAt(after.member(1), records::kSeriesColumn, records::kSeriesWidth), 0);
}

TEST(Road, StartUpCheckOfTheDataFiles) {
    SetLanguageIndex(kEnglish);
    // A missing club file: the message, and the program ends without writing its settings.
    {
        test::FreshProgramFolder folder;
        QFile::remove(folder.File(QStringLiteral("Falbrin.clb")));
        QStringList notices;
        TForm1 form({}, folder.Path());
        form.SetNotice([&](const QString& text) { notices << text; });
        form.show();
        QTRY_VERIFY_WITH_TIMEOUT(!form.isVisible(), 2000);
        ASSERT_EQ(notices.size(), 1);
        EXPECT_TRUE(notices[0].startsWith(qText("Can`t find the file") + QStringLiteral(" \"")));
        EXPECT_TRUE(notices[0].endsWith(QStringLiteral("Falbrin.clb\"!")));
        EXPECT_FALSE(QFile::exists(folder.File(QStringLiteral("Falbrin.ini"))));
    }
    // A club file that asks for Russian switches the interface; a damaged statistics file is
    // reported once, however often the window paints.
    {
        test::FreshProgramFolder folder;
        records::ProfileFile club = records::FreshProfile(records::kCountingDistribution);
        club.line(records::kControlLine)[0] = '1';
        records::RenewProfileChecksums(club);
        folder.Write(QStringLiteral("Falbrin.clb"), records::FormatProfile(club));
        folder.Write(QStringLiteral("Falbrin.sta"), "1\r\n2\r\n");
        Window w(folder);
        EXPECT_EQ(w.form.CurrentSettings().language, 1);
        EXPECT_EQ(w.form.Menu().ClubButtons[5]->text(), QStringLiteral("Новый игрок"));
        for (int paint = 0; paint < 5; ++paint) {
            w.form.repaint();
            QApplication::processEvents();
        }
        const QString message = QString::fromStdString(
            records::StatisticsMessage(ToPath(folder.Path()) / "Falbrin.sta"));
        EXPECT_EQ(w.notices.count(message), 1) << w.notices.join('|').toStdString();
        EXPECT_TRUE(message.endsWith(QStringLiteral("Falbrin.sta")));
        SetLanguageIndex(kEnglish);
    }
}

// The settings file is written when the options window and the sign-in window close with OK,
// not only at the normal end: a program that is killed afterwards keeps what was chosen.
TEST(Road, OkInTheOptionsAndTheSignInWritesTheSettingsFileAtOnce) {
    SetLanguageIndex(kEnglish);
    test::FreshProgramFolder folder;
    const QString file = folder.File(QStringLiteral("Falbrin.ini"));
    const Settings stored = QuickSettings();
    ASSERT_TRUE(records::SaveSettings(file.toStdString(), stored).written);
    const auto onDisk = [&] { return records::LoadSettings(file.toStdString()); };
    TForm1 form({}, folder.Path());
    form.SetConfirmation([](const QString&) { return true; });
    form.SetNotice([](const QString&) {});
    form.show();
    test::TableDriver driver(form, 5);
    driver.EndIntro();
    // "Options": Multiplayer on, then OK.
    test::WhenModal<records::TFormOptions>([](records::TFormOptions& window) {
        window.CheckMultiplayer->click();
        window.ButtonOk->click();
    });
    test::TableDriver::Press(form.Menu().Button10);
    ASSERT_TRUE(form.CurrentSettings().networkGame);
    EXPECT_TRUE(onDisk().networkGame);
    // Off again, and a new player signs in: the name typed is in the file before the game ends.
    test::WhenModal<records::TFormOptions>([](records::TFormOptions& window) {
        window.CheckMultiplayer->click();
        window.ButtonOk->click();
    });
    test::TableDriver::Press(form.Menu().Button10);
    EXPECT_FALSE(onDisk().networkGame);
    driver.StartGame(QStringLiteral("Quirin"));
    ASSERT_TRUE(form.DealActive());
    EXPECT_EQ(onDisk().lastPlayerName, "Quirin");
    form.close();
}

TEST(Road, ClosingDuringAGameAndAWronglyShapedClubFile) {
    SetLanguageIndex(kEnglish);
    Settings stored = QuickSettings();
    stored.clubView = records::kSeriesView;
    records::ProfileFile club = records::FreshProfile(records::kCountingDistribution);
    club.member(1) =
        records::FormatMemberLine({"Anna", 2.5, 7, 120, records::EncodePassword("rose")});
    records::RenewProfileChecksums(club);
    const std::string clubBytes = records::FormatProfile(club);
    // The window on a program folder with the settings file and a club file; "Mode" changes the
    // settings, Anna signs in, and the window is closed during her game (answered Yes).
    const auto closeDuringAnnasGame = [&](const test::FreshProgramFolder& folder,
                                          QStringList& notices) {
        ASSERT_TRUE(
            records::SaveSettings(folder.File(QStringLiteral("Falbrin.ini")).toStdString(), stored)
                .written);
        TForm1 form({}, folder.Path());
        form.SetConfirmation([](const QString&) { return true; });
        form.SetNotice([&](const QString& text) { notices << text; });
        form.show();
        test::TableDriver driver(form, 5);
        driver.EndIntro();
        ASSERT_TRUE(form.MenuShown());
        test::TableDriver::Press(form.Menu().BMode);
        driver.StartMemberGame(1, QStringLiteral("rose"));
        ASSERT_TRUE(form.DealActive());
        EXPECT_TRUE(form.close());
    };
    const auto settingsOf = [](const test::FreshProgramFolder& folder) {
        return records::LoadSettings(folder.File(QStringLiteral("Falbrin.ini")).toStdString());
    };
    // A sound club file: Anna abandons the game and leaves the club; the settings are written.
    {
        test::FreshProgramFolder folder;
        folder.Write(QStringLiteral("Falbrin.clb"), clubBytes);
        QStringList notices;
        closeDuringAnnasGame(folder, notices);
        EXPECT_TRUE(notices.isEmpty()) << notices.join('|').toStdString();
        EXPECT_TRUE(records::IsEmptyMemberLine(ClubFile(folder).member(1)));
        EXPECT_EQ(settingsOf(folder).clubView, records::kRatingView);
    }
    // A club file of the wrong shape (a line too many): one notice at start-up names it, and
    // neither it nor the settings file is rewritten during the run.
    {
        test::FreshProgramFolder folder;
        const std::string wrongShape = clubBytes + "extra\r\n";
        folder.Write(QStringLiteral("Falbrin.clb"), wrongShape);
        QStringList notices;
        closeDuringAnnasGame(folder, notices);
        ASSERT_FALSE(notices.isEmpty());
        EXPECT_EQ(notices.first(), QString::fromStdString(records::DamagedClubNotice(
                                       ToPath(folder.Path()) / "Falbrin.clb")));
        EXPECT_EQ(folder.Read(QStringLiteral("Falbrin.clb")), wrongShape);
        EXPECT_EQ(settingsOf(folder), stored);
    }
}

}  // namespace
}  // namespace falbrin
