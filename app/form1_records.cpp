// The player's records as the main window keeps them: who is playing (the deal flow asks at the
// start of a game), the statistics file after a game against the computer and its check at
// every paint, and the filing of a finished game in the club, the history and the top ten.
#include "app/form1_records.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <chrono>
#include <thread>
#include "app/busy.h"
#include "app/form1.h"
#include "app/form1_club.h"
#include "app/form1_online.h"
#include "client/account_game.h"
#include "client/wait_for_work.h"
#include "client/world_top_ten.h"
#include "common/cp1251.h"
#include "common/file_stamp.h"
#include "common/qt_path.h"
#include "common/qt_text.h"
#include "common/sound.h"
#include "records/file_messages.h"
#include "records/fixed_fields.h"
#include "records/history_files.h"
#include "records/history_lines.h"
#include "records/statistics.h"
#include "table/wait_plate.h"
#include "windows/club/end_game_window.h"

namespace falbrin {

namespace {

// How often, and how far apart, the tournament score is read after a game until it is booked.
constexpr int kBookingReads = 10;
constexpr auto kBookingReadPause = std::chrono::milliseconds(300);

}  // namespace

/// The kind of game as the usage counters tell them apart.
net::CountedGame CountedKind(records::GameKind kind) {
    switch (kind) {
        case records::GameKind::kAccount:
            return net::CountedGame::Account;
        case records::GameKind::kOnlineServer:
            return net::CountedGame::OnlineTable;
        case records::GameKind::kNetwork:
            return net::CountedGame::Network;
        case records::GameKind::kComputer:
            break;
    }
    return net::CountedGame::Computer;
}

/// The steps of filing a finished game that belong to the screen and the speakers.
class TForm1::AfterGame : public records::AfterGameHooks {
  public:
    /// `result`: the human's result; `account`: the game was played for the account.
    AfterGame(TForm1& form, long long result, bool account)
        : form_(form), result_(result), account_(account) {}

    void RestoreMenuAfterRecording() override { form_.RestoreMenuAfterRecording(); }
    void HideTable() override { form_.view_->HideTable(); }
    void ShowWaitPlate(bool shown) override { form_.ShowWaitPlate(shown); }
    void PlaySound(std::string_view name) override {
        PlayNamedSound(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())), false,
                       form_.settings_.soundOn);
    }
    void ShowError(const std::string& text) override {
        form_.ShowMessage(QMessageBox::Critical, QString::fromStdString(text));
    }
    void ShowEndOfGame(const records::SeriesEnd& end) override {
        records::ShowEndOfGameWindow(*form_.host_, end, account_, &form_);
    }
    void ReturnToMenu() override { form_.ReturnToMenu(); }
    void CloseNetworkConnection() override {
        form_.lan_->Close();
        form_.tournamentSeat_->Close();
        form_.onlineTable_ = false;
    }
    void PostGameCounters(records::GameKind kind, long long result) override {
        net::FinishedGame game;
        game.kind = CountedKind(kind);
        game.gameNumber = form_.player_.games;
        game.result = result;
        // Network and online-table games count only on the server and on seat 1 (the
        // connection is still open: it closes after the counters).
        game.networkServer =
            kind == records::GameKind::kNetwork && form_.lan_->Role() == net::NetRole::Server;
        game.onlineSeat =
            kind == records::GameKind::kOnlineServer ? form_.tournamentSeat_->Seat() : 0;
        form_.online_->PostGameCounters(game);
    }
    void ShowWorldTopTenWriter(long long score) override { form_.online_->OpenWriter(score); }
    // The tournament score and rating after a game at the online table, once the game server
    // has booked the game (the player's games count includes it): a few reads a moment apart
    // cover the time between the end on the table and the booking. Nothing when the service
    // does not answer or has not booked the game: the history then says the rating is unknown.
    std::optional<std::pair<long long, double>> OnlineServerScore() override {
        const net::WebCallInput input{
            net::WebOperation::ReadTourRating,
            {{"nick", std::string(records::TrimRight(form_.player_.name))}}};
        for (int read = 0; read < kBookingReads; ++read) {
            if (read > 0) {
                net::WaitForWork([] { std::this_thread::sleep_for(kBookingReadPause); });
            }
            const net::WebCallResult got = form_.online_->Service().Result(input);
            // A lost game leaves a negative score: it is as much the service's as a positive one.
            const auto score = net::NumberField(got, "score");
            if (!got.success || !score) {
                return std::nullopt;
            }
            if (net::NumberField(got, "kon").value_or(0) >= form_.player_.games) {
                return std::pair{*score,
                                 static_cast<double>(net::NumberField(got, "rating").value_or(0))};
            }
        }
        return std::nullopt;
    }

    // The account game's steps on the web service, each off the window's thread.
    void PostAccountGameEnd() override {
        net::Account& account = form_.serviceClient_->Account();
        const long long seriesScore = form_.player_.seriesScore + result_;
        while (true) {
            net::WaitForWork([&] {
                finish_ = net::FinishAccountGame(account, static_cast<int>(result_),
                                                 static_cast<int>(seriesScore));
            });
            if (finish_.posted ||
                !AskYesNo(Text("Could not connect to server!") + "\n\r" + Text("Repeat?"))) {
                return;
            }
        }
    }
    std::optional<double> AccountRating() override {
        if (!finish_.posted) {
            return std::nullopt;
        }
        return form_.serviceClient_->Account().Game().Rating;
    }
    bool AccountSeriesComplete() override { return finish_.seriesComplete; }
    long long AccountSeriesScore() override { return form_.player_.seriesScore + result_; }
    std::optional<int> PostBoardRecord(long long score) override {
        std::optional<int> place;
        net::Account& account = form_.serviceClient_->Account();
        net::WaitForWork([&] { place = net::PostSeriesToBoard(account, score); });
        return place;
    }
    bool AddZibs(int zibs) override {
        bool claimed = false;
        net::Account& account = form_.serviceClient_->Account();
        net::WaitForWork([&] { claimed = net::ClaimSeriesBonus(account, zibs); });
        return claimed;
    }
    void ReadZibs() override {
        net::Account& account = form_.serviceClient_->Account();
        net::WaitForWork([&] { account.ReadZibs(); });
    }
    bool AskYesNo(const std::string& text) override {
        return QMessageBox::question(&form_, QApplication::applicationDisplayName(),
                                     QString::fromStdString(text)) == QMessageBox::Yes;
    }
    void EndAccountPlay() override {
        if (account_) {
            form_.serviceClient_->Account().SetPlaying(false);
            form_.LoadClubList();  // the fifth member button shows the record after the game
        }
    }

  private:
    TForm1& form_;
    long long result_;
    bool account_;
    net::FinishOutcome finish_;
};

std::string TForm1::PlayerShownName() const {
    return std::string(records::TrimRight(FromCp1251(player_.name)));
}

game::PlayerStanding TForm1::WindowRecords::CurrentPlayer() {
    const std::string name = form_.PlayerShownName();
    const records::CurrentPlayer& player_ = form_.player_;
    // The record counts the running game already; the deal flow numbers it from the games
    // before it.
    return {name, static_cast<int>(player_.games - 1), static_cast<int>(player_.seriesScore)};
}

void TForm1::WindowRecords::AddGameToStatistics(const game::FinishedGame& game) {
    const std::filesystem::path file =
        ToPath(form_.programFolder_) / std::string(records::kStatisticsFileName);
    const records::WriteResult added = records::AddGameToStatistics(
        file, game.counters, game.gameScore, form_.settings_.strongOpponent);
    // A damaged file is reported once a run (the start-up check may have done so already).
    const bool damaged = added.message == game::Word("Statistics file is invalid!");
    if (added.hasMessage() && !(damaged && form_.statisticsReported_)) {
        form_.statisticsReported_ = form_.statisticsReported_ || damaged;
        form_.ShowMessage(QMessageBox::Warning,
                          QString::fromStdString(records::WriteMessage(added)));
    }
    // The world-wide sums get this game alone, once the file has taken it.
    if (!added.hasMessage()) {
        form_.online_->PostDealCounters(records::GameStatistics(game.counters, game.gameScore));
    }
}

void TForm1::WindowRecords::UpdateAfterGame(int result) {
    const app::Busy busy(form_.busy_);
    records::AfterGameSetup setup;
    const bool account = form_.serviceClient_ &&
                         form_.serviceClient_->AccountLamp() == records::AccountState::kPlaying;
    setup.kind = account ? records::GameKind::kAccount : records::GameKind::kComputer;
    if (form_.OnlineGameRunning()) {
        // The history names both seats of the table, seat 1 first.
        setup.kind = records::GameKind::kOnlineServer;
        const app::TournamentPlayers& players = form_.tournamentSeat_->Players();
        const bool first = form_.tournamentSeat_->Seat() == 1;
        const std::string& own = form_.player_.name;
        const std::string& other = players.opponent.nick;
        setup.historyPlayers = records::JoinSeatNames({first ? own : other, first ? other : own});
    } else if (form_.lan_->GameOnTable()) {
        // A network game is filed as one even when the other copy left once it was over.
        // The history names both seats: seat 1 is the server, seat 2 the client.
        setup.kind = records::GameKind::kNetwork;
        const std::string& own = form_.player_.name;
        const std::string other = ToCp1251(form_.lan_->OpponentName());
        const bool server = form_.lan_->Role() == net::NetRole::Server;
        setup.historyPlayers = records::JoinSeatNames({server ? own : other, server ? other : own});
    }
    setup.programFolder = ToPath(form_.programFolder_);
    setup.profilePath = form_.ProfilePath();
    setup.stamp = records::LocalHistoryStamp(std::chrono::system_clock::now());
    setup.mayRewriteProfiles = form_.mayRewriteProfiles_;
    setup.saveGamesAsGif = form_.settings_.saveGamesAsGif;
    setup.strongOpponent =
        form_.settings_.strongOpponent &&
        (setup.kind == records::GameKind::kComputer || setup.kind == records::GameKind::kAccount);
    AfterGame hooks(form_, result, account);
    records::UpdateAfterGame(result, form_.player_, setup, hooks);
}

void TForm1::WindowRecords::OpenTournament() {
    // Opened once the deal flow's action that ended the game ("Exit to menu") has returned: a
    // lobby run inside it would leave the flow busy, and the next game's records would wait
    // for ever while the other seat's clock runs down.
    QTimer::singleShot(0, &form_, [&form = form_] { form.ShowTournament(); });
}

void TForm1::ShowWaitPlate(bool shown) {
    table::ShowWaitPlate(*view_->Area(table::TableArea::Stol), shown, size(), paint_,
                         {QString::fromStdString(settings_.fontLarge), settings_.scaleSmall});
}

void TForm1::VerifyStatistics() {
    // The file is checked at the paints until a fault has been reported once; it is read again
    // only when its size or modification time changed since the last check.
    if (statisticsReported_) {
        return;
    }
    const std::filesystem::path file =
        ToPath(programFolder_) / std::string(records::kStatisticsFileName);
    const FileStamp stamp = StampOf(file);
    if (statisticsChecked_ == stamp) {
        return;
    }
    statisticsChecked_ = stamp;
    const records::StatisticsFault fault = records::VerifyStatistics(file);
    if (fault == records::StatisticsFault::kNone) {
        return;
    }
    statisticsReported_ = true;
    // The report waits until the paint is over.
    QMetaObject::invokeMethod(
        this,
        [this, file] {
            ShowMessage(QMessageBox::Warning,
                        QString::fromStdString(records::StatisticsMessage(file)));
        },
        Qt::QueuedConnection);
}

}  // namespace falbrin
