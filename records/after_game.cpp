#include "records/after_game.h"

#include "common/word_table.h"
#include "game/sound_names.h"
#include "records/club.h"
#include "records/file_messages.h"
#include "records/fixed_fields.h"
#include "records/history_files.h"
#include "records/profile_lines.h"

namespace falbrin::records {

namespace {

constexpr double kResultScale = 20.0;  // the rating averages result / 20
constexpr int kLastBonusPlace = 10;

bool FilesLocally(GameKind kind) {
    return kind == GameKind::kComputer || kind == GameKind::kNetwork;
}

/// 11. The account's completed series on the account board.
void FileAccountSeries(AfterGameHooks& hooks) {
    const long long score = hooks.AccountSeriesScore();
    while (true) {
        if (const auto place = hooks.PostBoardRecord(score)) {
            SeriesEnd end{*place, score, AccountBoardBonus(*place)};
            if (end.bonusZibs > 0 && !hooks.AddZibs(end.bonusZibs)) {
                end.bonusZibs = 0;
            }
            hooks.ReadZibs();
            hooks.ShowEndOfGame(end);
            return;
        }
        if (!hooks.AskYesNo(Text("Unable to write the result of the game!") + " " +
                            Text("Repeat?"))) {
            return;
        }
    }
}

}  // namespace

CurrentPlayer NewPlayer(std::string_view name, std::string_view password) {
    CurrentPlayer player;
    player.slot = kNewPlayerSlot;
    player.name = PadRight(name.substr(0, kNameWidth), kNameWidth);
    player.passwordCode = EncodePassword(password);
    return player;
}

std::optional<CurrentPlayer> MemberPlayer(std::string_view member_line, int slot) {
    const auto rating = RatingOfLine(member_line);
    const auto games = NumberAt(member_line, kGamesColumn, kGamesWidth);
    const auto series = NumberAt(member_line, kSeriesColumn, kSeriesWidth);
    if (IsEmptyMemberLine(member_line) || !rating || !games || !series) {
        return std::nullopt;
    }
    CurrentPlayer player;
    player.slot = slot;
    player.name = PadRight(Columns(member_line, 1, kNameWidth), kNameWidth);
    player.passwordCode = std::string(Columns(member_line, kPasswordColumn, kPasswordCodeWidth));
    player.games = *games + 1;
    player.rating = *rating;
    player.seriesScore = *series;
    return player;
}

double NewRating(long long games_including_this, double old_rating, long long result) {
    if (games_including_this <= 0) {
        return LimitRating(old_rating);
    }
    const double before = static_cast<double>(games_including_this - 1);
    return LimitRating((before * old_rating + static_cast<double>(result) / kResultScale) /
                       static_cast<double>(games_including_this));
}

std::string MemberLineAfterGame(const CurrentPlayer& player, double rating, long long result) {
    return FormatMemberLine(Member{player.name, rating, player.games, player.seriesScore + result,
                                   player.passwordCode});
}

int AccountBoardBonus(int place) {
    if (place == 1) {
        return kFirstPlaceBonus;
    }
    return (place >= 2 && place <= kLastBonusPlace) ? kTopTenBonus : 0;
}

AfterGameResult UpdateAfterGame(long long result, const CurrentPlayer& player,
                                const AfterGameSetup& setup, AfterGameHooks& hooks) {
    AfterGameResult out;
    out.result = result;
    // 1. Leave the table.
    if (setup.saveGamesAsGif) {
        hooks.RestoreMenuAfterRecording();
    }
    hooks.HideTable();
    // 2. The waiting plate while the services are asked.
    hooks.ShowWaitPlate(true);
    if (setup.kind == GameKind::kAccount) {
        hooks.PostAccountGameEnd();
    }
    // 3. The new rating: the running average, or the account service's.
    out.rating = NewRating(player.games, player.rating, result);
    if (setup.kind == GameKind::kAccount) {
        out.rating = hooks.AccountRating().value_or(player.rating);
    }
    hooks.ShowWaitPlate(false);
    // 4. The new member line.
    out.memberLine = MemberLineAfterGame(player, out.rating, result);
    // 5. At the online server the score change is the result and the rating is the service's;
    //    when the service does not give them, the entry keeps the table's result and says that
    //    the rating is not known (no rating is made up).
    bool ratingUnknown = false;
    if (setup.kind == GameKind::kOnlineServer) {
        if (const auto score = hooks.OnlineServerScore()) {
            out.result = score->first - player.seriesScore;
            out.rating = score->second;
        } else {
            ratingUnknown = true;
        }
    }
    // 6. History and usage counters.
    HistoryEntry entry;
    entry.players = setup.historyPlayers.empty() ? player.name : setup.historyPlayers;
    entry.result = out.result;
    entry.rating = out.rating;
    entry.ratingUnknown = ratingUnknown;
    entry.kind = setup.kind;
    entry.strongOpponent = setup.strongOpponent;
    const AddHistoryResult history = AddHistoryEntry(setup.programFolder, entry, setup.stamp);
    if (history.write.hasMessage()) {
        hooks.ShowError(WriteMessage(history.write));
    }
    hooks.PostGameCounters(setup.kind, out.result);
    // 7. The result sound, except at the end of a series.
    out.seriesComplete = player.games % kSeriesGames == 0;
    if (!out.seriesComplete && out.result != 0) {
        hooks.PlaySound(out.result > 0 ? game::sound::kGameWon : game::sound::kGameLost);
    }
    // 8. The club file: out with the old line, in with the new one.
    const bool files_locally = FilesLocally(setup.kind);
    if (files_locally) {
        WriteResult removed =
            RemoveMember(setup.profilePath, player.slot, setup.mayRewriteProfiles);
        if (removed.hasMessage()) {
            hooks.ShowError(WriteMessage(removed));
        }
        const InsertResult inserted = InsertMember(out.memberLine, setup.profilePath,
                                                   out.seriesComplete, setup.mayRewriteProfiles);
        if (inserted.write.hasMessage()) {
            hooks.ShowError(WriteMessage(inserted.write));
        }
        out.slot = inserted.slot;
        out.topTenPlace = inserted.topTenPlace;
    }
    // 9. The network connection.
    hooks.CloseNetworkConnection();
    // 10. The end of a local series.
    if (files_locally && out.seriesComplete) {
        hooks.ShowEndOfGame(SeriesEnd{out.topTenPlace, player.seriesScore + result, 0});
        if (setup.kind == GameKind::kComputer) {
            hooks.ShowWorldTopTenWriter(player.seriesScore + result);
        }
    }
    // 11. The end of an account series.
    if (setup.kind == GameKind::kAccount && hooks.AccountSeriesComplete()) {
        FileAccountSeries(hooks);
    }
    // 12, 13. Back to the menu.
    hooks.EndAccountPlay();
    hooks.ReturnToMenu();
    return out;
}

ChangeNameResult ChangeMemberName(const std::filesystem::path& club_path, int slot,
                                  std::string_view new_name, std::string_view new_password_code,
                                  bool allowed) {
    ChangeNameResult out;
    out.slot = slot;
    if (slot < 1 || slot > kMemberSlots || !allowed) {
        return out;
    }
    // 3. Take the member's line out, renew name and password code, and file it again.
    auto file = ReadProfileForRewrite(club_path, out.write);
    if (!file) {
        return out;
    }
    std::string line = file->member(slot);
    RemoveMemberLine(*file, slot);
    line.replace(0, kNameWidth, PadRight(new_name.substr(0, kNameWidth), kNameWidth));
    line.replace(kPasswordColumn - 1, kPasswordCodeWidth, new_password_code);
    out.slot = InsertMemberLine(*file, line, false).slot;
    out.write = WriteProfile(club_path, *file);
    return out;
}

std::string NameChangedMessage(std::string_view new_name_utf8) {
    return Text("Your name and/or the password were successfully changed!") + "\n" +
           Text("New name: ") + std::string(new_name_utf8);
}

}  // namespace falbrin::records
