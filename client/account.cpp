/*
 * Keeps the signed-in member's state and turns each account operation into a web call through the
 * WebClient, reading the reply's named fields into records and writing records back as named
 * values. SignInAs fills the user from the reply and then reads the game record, balance and
 * details. Later calls reuse the stored nick and password. Most calls go through Call, so failures
 * come back as nullopt or false without saying whether the server answered. The balance read by
 * ReadZibs is kept in zibs_, copied into user_.R04, checked by CheckTransfer and read again by
 * Transfer.
 */
#include "client/account.h"

#include <charconv>

#include "common/parse_number.h"

namespace falbrin::net {

// Index i names TInfo14 field i both when ReadInfoOf fills a record and when SaveInfo sends one,
// so this order must match the fields' order.
const std::array<std::string_view, TInfo14::kFieldCount> kInfoFieldNames{
    "namei", "name2", "about",    "telephone", "emailo",  "website",    "skype",
    "ok",    "vk",    "telegram", "facebook",  "twitter", "instagramm", "youtube"};

namespace {

// Text that from_chars cannot read leaves 0: "" or "x" give 0, "42abc" gives 42, and a leading "+"
// or space also gives 0.
int IntegerOf(std::string_view text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// A failed call gives nullopt, but a successful reply whose text is not a number gives 0.
std::optional<int> NumberResult(const WebCallResult& result) {
    if (!result.success) {
        return std::nullopt;
    }
    return IntegerOf(result.result);
}

}  // namespace

Account::Account(WebClient& client) : client_(&client) {}

// The copy takes the other account's state but talks through the given client, because TakeStateOf
// never touches client_.
Account::Account(const Account& other, WebClient& client) : client_(&client) {
    TakeStateOf(other);
}

void Account::TakeStateOf(const Account& other) {
    status_ = other.status_;
    user_ = other.user_;
    game_ = other.game_;
    zibs_ = other.zibs_;
}

// Only the result is kept and the outcome's reply flag is dropped, so callers cannot tell a
// missing reply from a refusal.
WebCallResult Account::Call(WebCallInput input) {
    return client_->Call(input).result;
}

SignInOutcome Account::SignInAs(std::string_view nick, std::string_view password) {
    const WebCallOutcome outcome = client_->Call(
        {WebOperation::SignIn, {{"nick", std::string(nick)}, {"pw", std::string(password)}}});
    // Sign-in is the one call that tells no connection apart from a refusal.
    if (!outcome.reply) {
        return SignInOutcome::NoConnect;
    }
    const WebCallResult& reply = outcome.result;
    if (!reply.success) {
        return SignInOutcome::Refused;
    }
    TZibUser user;
    user.Nick = std::string(nick);
    user.Pw = std::string(password);
    user.City = std::string(reply.Field("city"));
    user.Country1 = std::string(reply.Field("country1"));
    user.Country2 = std::string(reply.Field("country2"));
    // The first character of "sex", or 'M' when the field is empty.
    user.Sex = reply.Field("sex").empty() ? 'M' : reply.Field("sex")[0];
    user.EMail = std::string(reply.Field("email"));
    user.DateR = std::string(reply.Field("dater"));
    user.R01 = std::string(reply.Field("R01"));
    user.R02 = std::string(reply.Field("R02"));
    user.R03 = std::string(reply.Field("R03"));
    user.R04 = IntegerOf(reply.Field("R04"));
    user.R05 = IntegerOf(reply.Field("R05"));
    user.R06 = IntegerOf(reply.Field("R06"));
    user_ = std::move(user);
    // The game record is cleared first, so a failed ReadGame leaves an empty record rather than
    // the previous member's.
    game_ = TZibGame{};
    status_ = AccountStatus::SignedIn;
    // The three reads' results are ignored: sign-in is reported as done even when one of them
    // fails.
    ReadGame();
    ReadZibs();
    ReadInfo();
    return SignInOutcome::SignedIn;
}

RegisterOutcome Account::Register(const TZibUser& user) {
    const WebCallResult reply = Call({WebOperation::RegisterAccount,
                                      {{"nick", user.Nick},
                                       {"pw", user.Pw},
                                       {"city", user.City},
                                       {"country1", user.Country1},
                                       {"country2", user.Country2},
                                       {"sex", std::string(1, user.Sex)},
                                       {"email", user.EMail},
                                       {"dater", user.DateR},
                                       {"R01", user.R01},
                                       {"R02", user.R02},
                                       {"R03", user.R03},
                                       {"R04", std::to_string(user.R04)},
                                       {"R05", std::to_string(user.R05)},
                                       {"R06", std::to_string(user.R06)}}});
    // Only the result text decides: "0" means created and signs in. "1" means the nick is taken,
    // and any other text, empty included, means failed. The success flag is not consulted.
    if (reply.result == "0") {
        SignIn(user.Nick, user.Pw);
        return RegisterOutcome::Created;
    }
    return reply.result == "1" ? RegisterOutcome::NickTaken : RegisterOutcome::Failed;
}

void Account::SignOut() {
    // Clearing the balance makes CheckTransfer answer NotEnough until ReadZibs succeeds again.
    status_ = AccountStatus::SignedOut;
    user_ = TZibUser{};
    game_ = TZibGame{};
    zibs_.reset();
}

void Account::SetPlaying(bool playing) {
    // A signed-out account stays signed out. Otherwise the status switches between Playing and
    // SignedIn.
    if (status_ != AccountStatus::SignedOut) {
        status_ = playing ? AccountStatus::Playing : AccountStatus::SignedIn;
    }
}

std::optional<TZibGame> Account::ReadGameRecord() {
    const WebCallResult reply =
        Call({WebOperation::ReadGameRecord, {{"nick", user_.Nick}, {"pw", user_.Pw}}});
    if (!reply.success) {
        return std::nullopt;
    }
    TZibGame game;
    game.Kon = IntegerOf(reply.Field("kon"));
    game.Best = IntegerOf(reply.Field("best"));
    // The rating goes through ParseUserNumber with 0 as its second argument. The other numbers go
    // through IntegerOf.
    game.Rating = ParseUserNumber(reply.Field("rating"), 0);
    game.Sessions = IntegerOf(reply.Field("sessions"));
    game.KonL = IntegerOf(reply.Field("konl"));
    game.Score = IntegerOf(reply.Field("score"));
    game.R1 = IntegerOf(reply.Field("R1"));
    game.R2 = std::string(reply.Field("R2"));
    return game;
}

// When the read fails, the previous game_ is kept.
bool Account::ReadGame() {
    std::optional<TZibGame> game = ReadGameRecord();
    if (!game) {
        return false;
    }
    game_ = std::move(*game);
    return true;
}

bool Account::PostGame(const TZibGame& record) {
    // Four decimals, "." whatever the locale.
    char buffer[48];
    // For example, a rating of 12.5 is sent as "12.5000".
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, record.Rating, std::chars_format::fixed, 4);
    const std::string rating(buffer, written.ptr);
    return Call({WebOperation::PostGameResult,
                 {{"nick", user_.Nick},
                  {"pw", user_.Pw},
                  {"crdfalkon", std::to_string(record.Kon)},
                  {"crdfalbest", std::to_string(record.Best)},
                  {"crdfalrating", rating},
                  {"crdfalses", std::to_string(record.Sessions)},
                  {"crdfalkonl", std::to_string(record.KonL)},
                  {"crdfalscore", std::to_string(record.Score)},
                  {"crdfalR1", std::to_string(record.R1)},
                  {"crdfalR2", record.R2}}})
        .success;
}

bool Account::ReadZibs() {
    // A failed read replaces the cached balance with nullopt rather than keeping the old one.
    zibs_ = NumberResult(Call({WebOperation::ReadZibs, {{"nick", user_.Nick}}}));
    if (zibs_) {
        user_.R04 = *zibs_;
    }
    return zibs_.has_value();
}

bool Account::ReadInfo() {
    std::optional<TInfo14> info = ReadInfoOf(user_.Nick);
    if (!info) {
        return false;
    }
    user_.Info = std::move(*info);
    return true;
}

std::optional<TInfo14> Account::ReadInfoOf(std::string_view nick) {
    const WebCallResult reply =
        Call({WebOperation::ReadAccountInfo, {{"nick", std::string(nick)}}});
    if (!reply.success) {
        return std::nullopt;
    }
    TInfo14 info;
    for (std::size_t i = 0; i < TInfo14::kFieldCount; ++i) {
        info.fields[i] = std::string(reply.Field(kInfoFieldNames[i]));
    }
    return info;
}

bool Account::SaveInfo(TInfo14 info) {
    WebCallInput input{WebOperation::SaveAccountInfo, {{"nick", user_.Nick}}};
    for (std::size_t i = 0; i < TInfo14::kFieldCount; ++i) {
        std::string& field = info.fields[i];
        for (char& c : field) {
            if (c == '$' || c == '~') {
                c = ' ';  // they would split the record the details are read back in
            }
        }
        input.values.emplace_back(std::string(kInfoFieldNames[i]), field);
    }
    if (!Call(input).success) {
        return false;
    }
    // The result of the reread is ignored: true only says that the save call succeeded.
    ReadInfo();
    return true;
}

// This check uses the cached balance and makes no call. With 50 zibs, 50 gives Done and 51 gives
// NotEnough. An amount of 0 or less gives Empty before the balance is looked at.
TransferOutcome Account::CheckTransfer(int amount) const {
    if (amount <= 0) {
        return TransferOutcome::Empty;
    }
    if (!zibs_ || amount > *zibs_) {
        return TransferOutcome::NotEnough;
    }
    return TransferOutcome::Done;
}

TransferOutcome Account::Transfer(std::string_view toNick, int amount) {
    // Only Empty is taken from the check. The balance is then read anew, so the comparison uses
    // the server's figure, not the cached one.
    if (CheckTransfer(amount) == TransferOutcome::Empty) {
        return TransferOutcome::Empty;
    }
    if (!ReadZibs()) {
        return TransferOutcome::NoConnect;
    }
    if (amount > *zibs_) {
        return TransferOutcome::NotEnough;
    }
    // The recipient is credited first. Any failure of this call is reported as NoSuchMember, and
    // nothing has been taken from the sender at that point.
    if (!Call({WebOperation::AddZibs,
               {{"nick", std::string(toNick)}, {"R04", std::to_string(amount)}}})
             .success) {
        return TransferOutcome::NoSuchMember;
    }
    // The sender is debited by adding the negative amount. NoConnect here means the credit
    // succeeded and the debit did not. The balance is then reread in either case.
    const bool taken =
        Call({WebOperation::AddZibs, {{"nick", user_.Nick}, {"R04", std::to_string(-amount)}}})
            .success;
    ReadZibs();
    return taken ? TransferOutcome::Done : TransferOutcome::NoConnect;
}

std::optional<int> Account::ReadClubMembers() {
    return NumberResult(Call({WebOperation::ReadClubMembers, {}}));
}

std::optional<std::vector<TZibTop10>> Account::ReadTopTen() {
    const WebCallResult reply = Call({WebOperation::ReadTopTen, {}});
    if (!reply.success) {
        return std::nullopt;
    }
    std::vector<TZibTop10> entries;
    // The result text is the entry count, and entry k's fields are named with the prefix "k.", as
    // in "2.nick". Entries without a nick are skipped, so a count of 3 with "2.nick" empty gives
    // two entries.
    for (int k = 1; k <= IntegerOf(reply.result); ++k) {
        const std::string prefix = std::to_string(k) + ".";
        TZibTop10 entry;
        entry.Nick = std::string(reply.Field(prefix + "nick"));
        if (entry.Nick.empty()) {
            continue;
        }
        entry.City = std::string(reply.Field(prefix + "city"));
        entry.Country = std::string(reply.Field(prefix + "country"));
        const std::string_view sex = reply.Field(prefix + "sex");
        entry.Sex = sex.empty() ? 'M' : sex[0];
        entry.Rating = ParseUserNumber(reply.Field(prefix + "rating"), 0);
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::optional<ClubPresident> Account::ReadPresident() {
    const std::optional<std::vector<TZibTop10>> top = ReadTopTen();
    if (!top) {
        return std::nullopt;
    }
    ClubPresident president;
    // An empty list gives a default ClubPresident.
    if (top->empty()) {
        return president;
    }
    // The leader is the first entry in the server's order. If its details cannot be read, the
    // whole result is nullopt.
    president.leader = top->front();
    std::optional<TInfo14> info = ReadInfoOf(president.leader.Nick);
    if (!info) {
        return std::nullopt;
    }
    president.info = std::move(*info);
    return president;
}

}  // namespace falbrin::net
