/*
 * Connects the main window to the run's web service and to the chat and world top-ten windows.
 * service_ looks up the web client through a lambda each time, and context_ gathers the passport
 * window, the flags, the country names and the folders that those windows share. The calendar
 * timer drives the chat check: a new message sets the chat flag, plays a sound and can open the
 * chat during a deal. Counter posts and reads go through service_ with callbacks, and a stored
 * ticket per request keeps checks and counter reads from overlapping. SyncPauses copies the status
 * page's pauses before a window opens.
 */
#include "app/form1_online.h"

#include "client/service_client.h"
#include "client/world_top_ten.h"
#include "common/qt_path.h"
#include "common/sound.h"
#include "game/sound_names.h"
#include "records/countries.h"
#include "windows/online/passport_window.h"
#include "windows/online/top_ten_reader.h"
#include "windows/online/top_ten_writer.h"
#include "windows/shared/country_flags.h"
#include "wire/game_number.h"

namespace falbrin {

TForm1::Online::Online(TForm1& form, widgets::DesignHost& host)
    : form_(form),
      // The run's client, once the start-up has chosen the addresses.
      service_([&form]() -> std::shared_ptr<net::WebClient> {
          // Evaluated on each use: it yields nullptr until serviceClient_ exists, so addresses
          // chosen after construction still reach the service.
          return form.serviceClient_ ? form.serviceClient_->Client() : nullptr;
      }),
      context_{host,
               service_,
               [&form, &host] { records::OpenPassportWindow(host, &form); },
               [](std::string_view code) { return records::CountryFlag(code).toImage(); },
               [](std::string_view code) {
                   const std::string_view name = records::CountryOf(code).shortName;
                   return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
               },
               ToPath(form.programFolder_),
               FolderAbove(form.programFolder_)} {
    // The chat notice settings are read once, from the shared folder, which is the folder above
    // the program folder.
    chat_.notice = net::LoadChatNotice(context_.sharedFolder);
}

void TForm1::Online::SyncPauses() {
    // Until the status page has been applied, service_ keeps whatever pause flags it already had.
    if (form_.serviceClient_ && form_.serviceClient_->StatusApplied()) {
        service_.chatPaused = form_.serviceClient_->Addresses().ChatPaused();
        service_.boardsPaused = form_.serviceClient_->Addresses().BoardsPaused();
    }
}

void TForm1::Online::OpenChat() {
    SyncPauses();
    // chatOpen_ stays true for the whole OpenGamesChat call, so a new message found meanwhile does
    // not open the chat again from TellNewChat.
    chatOpen_ = true;
    net::OpenGamesChat(context_, chat_, &form_);
    chatOpen_ = false;
    // Redrawn after the window returns, so the notices show the chat flag as it now stands.
    form_.ShowNotices();
}

void TForm1::Online::OpenWorldTopTen() {
    OpenWorldTopTen(net::PictureView(net::TFormServerRead::LastView()));
}

void TForm1::Online::OpenWorldTopTen(int view) {
    SyncPauses();
    net::OpenWorldTopTen(context_, view, &form_);
}

void TForm1::Online::OpenWriter(long long score) {
    net::OpenWorldTopTenWriter(context_, score, &form_);
}

void TForm1::Online::CalendarTick() {
    if (chatCounter_.Tick(chat_.newChat)) {
        CheckChat();
    }
}

void TForm1::Online::CheckChat() {
    // Each tick that asks for a check is dropped while the ticket of the previous look is still
    // running.
    if (net::StillRunning(chatCheck_)) {
        return;  // the previous look has not come back yet
    }
    chatCheck_ = net::CheckNewChat(context_, chat_, &form_, [this](bool found) {
        if (found) {
            TellNewChat();
        }
    });
}

void TForm1::Online::TellNewChat() {
    chat_.newChat = true;
    form_.ShowNotices();
    PlayNamedSound(game::sound::kChatLine, false, form_.settings_.soundOn);
    // Opens the chat only during an active deal, only if the notice asks for opening on new
    // messages, and only if no chat is open already.
    if (form_.DealActive() && chat_.notice.openOnNew && !chatOpen_) {
        OpenChat();
    }
}

void TForm1::Online::PostGameCounters(const net::FinishedGame& game) {
    // Fire-and-forget: quiet waiting, and the outcome is ignored.
    service_.Request(
        net::GameCountersCall(game), &form_, [](net::WebCallOutcome) {}, net::Waiting::Quiet);
}

void TForm1::Online::PostDealCounters(const records::StatisticsValues& gameValues) {
    service_.Request(
        net::DealCountersCall(gameValues), &form_, [](net::WebCallOutcome) {}, net::Waiting::Quiet);
}

void TForm1::Online::ReadDealCounters(
    QObject* asker, std::function<void(std::optional<records::StatisticsValues>)> done) {
    service_.Ask({net::WebOperation::ReadDealCounters, {{"gid", std::to_string(net::kGameNumber)}}},
                 asker, [done = std::move(done)](const net::WebCallResult& result) {
                     done(net::WorldDealCounters(result));
                 });
}

void TForm1::Online::CountStart(bool firstStart, std::function<void(bool counted)> done) {
    // stat1 always counts one start; stat2 is "1" only for a first start, so the service can count
    // first starts apart.
    service_.Ask(
        {net::WebOperation::CountStart,
         {{"gid", std::to_string(net::kGameNumber)},
          {"stat1", "1"},
          {"stat2", firstStart ? "1" : "0"}}},
        &form_,
        [done = std::move(done)](const net::WebCallResult& result) { done(result.success); },
        net::Waiting::Quiet);
}

void TForm1::Online::ReadUsageCounters(
    QObject* asker, std::function<void(std::optional<records::UsageCounters>)> done) {
    service_.Ask(
        {net::WebOperation::ReadUsageCounters, {{"gid", std::to_string(net::kGameNumber)}}}, asker,
        [done = std::move(done)](const net::WebCallResult& result) {
            // A failed call hands over nothing; on success, each of the ten values is converted
            // with ServiceText.
            if (!result.success) {
                done(std::nullopt);
                return;
            }
            records::UsageCounters shown;
            const std::array<std::string, 10> values = net::WorldStatisticsValues(result);
            for (std::size_t i = 0; i < values.size(); ++i) {
                shown[i] = net::ServiceText(values[i]);
            }
            done(shown);
        });
}

void TForm1::Online::CountLike(QObject* asker, const QString& nick,
                               std::function<void(bool)> done) {
    // stat3 counts one like; the nick travels as ServiceBytes of its UTF-8 text.
    service_.Ask({net::WebOperation::CountLike,
                  {{"gid", std::to_string(net::kGameNumber)},
                   {"stat3", "1"},
                   {"stat4", net::ServiceBytes(nick.toStdString())}}},
                 asker, [done = std::move(done)](const net::WebCallResult& result) {
                     done(result.success);
                 });
}

void TForm1::Online::CounterValues(int mode, std::function<void(table::CounterValues)> shown) {
    // The display asks once a minute; a service that has not answered the last question is not
    // asked again meanwhile.
    if (net::StillRunning(counterRequest_)) {
        return;
    }
    // Modes 1 and 2 read the usage counters; 3, 4 and 5 read the own, other-platform and account
    // boards. Any other mode (0, 6, negative) falls back to the club members. For example, mode 4
    // becomes ReadBoard with gid kOtherPlatformBoard.
    net::WebCallInput input{net::WebOperation::ReadClubMembers, {}};
    if (mode == 1 || mode == 2) {
        input = {net::WebOperation::ReadUsageCounters, {{"gid", std::to_string(net::kGameNumber)}}};
    } else if (mode >= 3 && mode <= 5) {
        const int board = mode == 3 ? net::kOwnBoard
                                    : (mode == 4 ? net::kOtherPlatformBoard : net::kAccountBoard);
        input = {net::WebOperation::ReadBoard, {{"gid", std::to_string(board)}}};
    }
    counterRequest_ = service_.Ask(
        input, &form_,
        [mode, shown = std::move(shown)](const net::WebCallResult& result) {
            shown(CounterValuesOf(mode, result));
        },
        net::Waiting::Quiet);
}

table::CounterValues TForm1::Online::CounterValuesOf(int mode, const net::WebCallResult& result) {
    table::CounterValues values;
    // Missing number fields show as 0, so answered is what tells a reply apart from a zero.
    values.answered = result.success;
    switch (mode) {
        case 1:
        case 2:
            // The people's won and lost points against the computer, and their games.
            values.iqCountA = net::NumberField(result, "statX4").value_or(0);
            values.iqCountB = net::NumberField(result, "statX3").value_or(0);
            values.games = net::NumberField(result, "statX1").value_or(0);
            break;
        case 3:
        case 4:
        case 5: {
            // Only the first board entry is shown, and only when it is not empty.
            const net::BoardEntry best = net::BoardEntries(result).front();
            if (!best.Empty()) {
                values.bestValue = best.score;
                values.bestName = net::ServiceText(best.nick);
            }
            break;
        }
        default:
            // A successful reply's text is read as the member count with std::stoll; a failed
            // reply shows 0.
            values.clubMembers = result.success ? std::stoll(result.result) : 0;
            break;
    }
    return values;
}

}  // namespace falbrin
