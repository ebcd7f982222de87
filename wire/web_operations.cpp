/*
 * Defines, as compile-time data, the field list of every web operation and one table row per
 * operation that ties it to its route and body form. The accessors return views of these static
 * arrays. Each field list is a constexpr array of WebField in the order the request lists its
 * fields, and a row's span points into that array. The table must stay in the order of
 * WebOperation, because OperationInfo indexes it by the enumerator's value; a static_assert checks
 * this at build time. ReadTourPlace has one row in the table and two more field lists kept aside.
 */
#include "wire/web_operations.h"

#include <array>
#include <cassert>

namespace falbrin::net {

namespace {

using K = FieldKind;

// Limits of the values: generous for what the program sends, small enough that no request can
// make the service store or log much.
constexpr std::size_t kNick = 24;
constexpr std::size_t kPassword = 64;
constexpr std::size_t kShort = 16;
constexpr std::size_t kText = 64;
constexpr std::size_t kLongText = 512;
constexpr std::size_t kNumber = 12;
constexpr std::size_t kReal = 24;
constexpr std::size_t kFlag = 8;

// Fields that recur across operations are defined once, so every operation using nick, pw, gid or
// num gets the same kind and limit.
constexpr WebField kNickField{"nick", K::Text, kNick};
constexpr WebField kPasswordField{"pw", K::Text, kPassword};
constexpr WebField kGidField{"gid", K::Integer, kNumber};
constexpr WebField kTableField{"num", K::Integer, kNumber};

// Helpers for the usual field shapes: a flag gets 8 bytes, an integer 12, and a text 64 unless a
// limit is given.
constexpr WebField Flag(std::string_view name) {
    return {name, K::Flag, kFlag};
}
constexpr WebField Int(std::string_view name) {
    return {name, K::Integer, kNumber};
}
constexpr WebField TextField(std::string_view name, std::size_t limit = kText) {
    return {name, K::Text, limit};
}

// Registration sends its fields raw, in this order; R04 to R06 must be integers, while R01 to R03
// take any text up to 64 bytes.
constexpr std::array kRegisterAccount{
    kNickField,
    kPasswordField,
    TextField("city"),
    TextField("country1", kShort),
    TextField("country2", kShort),
    TextField("sex", kShort),
    TextField("email"),
    TextField("dater", kShort),
    TextField("R01"),
    TextField("R02"),
    TextField("R03"),
    Int("R04"),
    Int("R05"),
    Int("R06"),
};
constexpr std::array kSignIn{kNickField, kPasswordField, Flag("label0")};
constexpr std::array kReadAccountInfo{kNickField, Flag("labelinforead")};
// Free texts get their own limits: 512 bytes for about, 128 for website, vk, facebook, twitter,
// instagramm and youtube, and 64 for the rest.
constexpr std::array kSaveAccountInfo{
    kNickField,
    Flag("labelinfosave"),
    TextField("namei"),
    TextField("name2"),
    TextField("about", kLongText),
    TextField("telephone"),
    TextField("emailo"),
    TextField("website", 128),
    TextField("skype"),
    TextField("ok"),
    TextField("vk", 128),
    TextField("telegram"),
    TextField("facebook", 128),
    TextField("twitter", 128),
    TextField("instagramm", 128),
    TextField("youtube", 128),
};
constexpr std::array kReadZibs{kNickField, Flag("labelzibread")};
constexpr std::array kAddZibs{kNickField, Flag("labelzibsave"), Int("R04")};
constexpr std::array kReadGameRecord{kNickField, kPasswordField, Flag("crdfalbest")};
// The rating is the one Real field here; the other numbers are integers, and the last field is a
// short text.
constexpr std::array kPostGameResult{
    kNickField,
    kPasswordField,
    Int("crdfalkon"),
    Int("crdfalbest"),
    WebField{"crdfalrating", K::Real, kReal},
    Int("crdfalses"),
    Int("crdfalkonl"),
    Int("crdfalscore"),
    Int("crdfalR1"),
    TextField("crdfalR2", kShort),
};
constexpr std::array kReadTopTen{Flag("crdfalkon")};
constexpr std::array kReadRatingPlace{WebField{"crdfalrating", K::Real, kReal}};
constexpr std::array kReadClubMembers{Flag("label1")};

constexpr std::array kReadBoard{kGidField};
constexpr std::array kReadPlayerBoard{kGidField, kNickField, TextField("city")};
constexpr std::array kReadBoardSize{Int("rgid")};
constexpr std::array kPostBoardRecord{
    kGidField,
    kNickField,
    TextField("city"),
    TextField("country", kShort),
    Int("score"),
    TextField("R7", kShort),
    TextField("R8", kShort),
    TextField("R9"),
    TextField("R10", 160),
};

constexpr std::array kReadTables{Int("readtable10"), kGidField};
// {s} in a name is replaced by the seat digit, so SetSeat for seat 2 sends clienton2, nick2 and so
// on, while gid, num and can are the same for both seats.
constexpr std::array kSetSeat{
    Flag("clienton{s}"),
    kGidField,
    kTableField,
    Int("can"),
    TextField("nick{s}", kNick),
    Int("score{s}"),
    Int("kon{s}"),
    Int("rating{s}"),
    TextField("country{s}", kShort),
    TextField("city{s}"),
    TextField("sex{s}", kShort),
    TextField("ip{s}"),
};
constexpr std::array kReadSeatPlayer{Flag("readclient{s}"), kGidField, kTableField};
constexpr std::array kReadServerInfo{Flag("serverinforead"), kGidField};
constexpr std::array kReadTourRating{Flag("readrating{g}"), kNickField};
// {k} comes before {g}, so kind r and game 5 make the flag name top10r5.
constexpr std::array kReadTourTopTen{Flag("top10{k}{g}"), kNickField};
// The value field of a place request is named after the kind, so the table has one row for each.
constexpr std::array kReadTourPlaceScore{Flag("places{g}"), Int("score1")};
constexpr std::array kReadTourPlaceRating{Flag("placer{g}"), Int("rating1")};
constexpr std::array kReadTourPlaceGames{Flag("placek{g}"), Int("kon1")};

constexpr std::array kReadCounters{kGidField};
// Counting operations send integers under stat names; CountLike's stat4 is a text bounded like a
// nick.
constexpr std::array kCountStart{kGidField, Int("stat1"), Int("stat2")};
constexpr std::array kCountLike{kGidField, Int("stat3"), TextField("stat4", kNick)};

// "gid" followed by "R1" .. "Rn" integers.
template <std::size_t N>
constexpr std::array<WebField, N + 1> GidAndCounters() {
    // The views point at string literals, which live for the whole program, so the returned fields
    // stay valid after this local array is gone.
    constexpr std::array<std::string_view, 40> kNames{
        "R1",  "R2",  "R3",  "R4",  "R5",  "R6",  "R7",  "R8",  "R9",  "R10",
        "R11", "R12", "R13", "R14", "R15", "R16", "R17", "R18", "R19", "R20",
        "R21", "R22", "R23", "R24", "R25", "R26", "R27", "R28", "R29", "R30",
        "R31", "R32", "R33", "R34", "R35", "R36", "R37", "R38", "R39", "R40"};
    // An N above 40 would run past the names, so it is rejected at compile time.
    static_assert(N <= kNames.size());
    std::array<WebField, N + 1> fields{};
    // Field 0 is gid and field i+1 is the integer Ri; for N = 12 the list is gid and R1 through
    // R12, 13 fields in all.
    fields[0] = kGidField;
    for (std::size_t i = 0; i < N; ++i) {
        fields[i + 1] = Int(kNames[i]);
    }
    return fields;
}
// 13 fields: gid and R1 to R12.
constexpr auto kPostGameCounters = GidAndCounters<12>();
// 41 fields: gid and R1 to R40, the whole name list.
constexpr auto kPostDealCounters = GidAndCounters<40>();

using O = WebOperation;
using R = WebRoute;
constexpr BodyForm kForm = BodyForm::Form;
constexpr BodyForm kRaw = BodyForm::Raw;

// One row per operation, listed exactly in enumerator order; ReadUsageCounters and
// ReadDealCounters share the gid-only field list but differ in route.
constexpr std::array kOperations{
    WebOperationInfo{O::RegisterAccount, "RegisterAccount", R::Account, kRaw, kRegisterAccount},
    WebOperationInfo{O::SignIn, "SignIn", R::Account, kForm, kSignIn},
    WebOperationInfo{O::ReadAccountInfo, "ReadAccountInfo", R::Account, kForm, kReadAccountInfo},
    WebOperationInfo{O::SaveAccountInfo, "SaveAccountInfo", R::Account, kRaw, kSaveAccountInfo},
    WebOperationInfo{O::ReadZibs, "ReadZibs", R::Account, kForm, kReadZibs},
    WebOperationInfo{O::AddZibs, "AddZibs", R::Account, kRaw, kAddZibs},
    WebOperationInfo{O::ReadGameRecord, "ReadGameRecord", R::Account, kForm, kReadGameRecord},
    WebOperationInfo{O::PostGameResult, "PostGameResult", R::Account, kRaw, kPostGameResult},
    WebOperationInfo{O::ReadTopTen, "ReadTopTen", R::Account, kForm, kReadTopTen},
    WebOperationInfo{O::ReadRatingPlace, "ReadRatingPlace", R::Account, kRaw, kReadRatingPlace},
    WebOperationInfo{O::ReadClubMembers, "ReadClubMembers", R::Account, kRaw, kReadClubMembers},
    WebOperationInfo{O::ReadBoard, "ReadBoard", R::Board, kForm, kReadBoard},
    WebOperationInfo{O::ReadPlayerBoard, "ReadPlayerBoard", R::Board, kRaw, kReadPlayerBoard},
    WebOperationInfo{O::ReadBoardSize, "ReadBoardSize", R::Board, kForm, kReadBoardSize},
    WebOperationInfo{O::PostBoardRecord, "PostBoardRecord", R::Board, kRaw, kPostBoardRecord},
    WebOperationInfo{O::ReadTables, "ReadTables", R::Tournament, kForm, kReadTables},
    WebOperationInfo{O::SetSeat, "SetSeat", R::Tournament, kRaw, kSetSeat},
    WebOperationInfo{O::ReadSeatPlayer, "ReadSeatPlayer", R::Tournament, kForm, kReadSeatPlayer},
    WebOperationInfo{O::ReadServerInfo, "ReadServerInfo", R::Tournament, kForm, kReadServerInfo},
    WebOperationInfo{O::ReadTourRating, "ReadTourRating", R::Tournament, kRaw, kReadTourRating},
    WebOperationInfo{O::ReadTourTopTen, "ReadTourTopTen", R::Tournament, kForm, kReadTourTopTen},
    WebOperationInfo{O::ReadTourPlace, "ReadTourPlace", R::Tournament, kRaw, kReadTourPlaceScore},
    WebOperationInfo{O::ReadUsageCounters, "ReadUsageCounters", R::Usage, kForm, kReadCounters},
    WebOperationInfo{O::CountStart, "CountStart", R::Usage, kRaw, kCountStart},
    WebOperationInfo{O::CountLike, "CountLike", R::Usage, kRaw, kCountLike},
    WebOperationInfo{O::PostGameCounters, "PostGameCounters", R::Usage, kRaw, kPostGameCounters},
    WebOperationInfo{O::ReadDealCounters, "ReadDealCounters", R::Stat, kForm, kReadCounters},
    WebOperationInfo{O::PostDealCounters, "PostDealCounters", R::Stat, kRaw, kPostDealCounters},
};

// The other two field lists of ReadTourPlace, by kind.
constexpr std::array kTourPlaceVariants{
    WebOperationInfo{O::ReadTourPlace, "ReadTourPlace", R::Tournament, kRaw, kReadTourPlaceRating},
    WebOperationInfo{O::ReadTourPlace, "ReadTourPlace", R::Tournament, kRaw, kReadTourPlaceGames},
};

// Compares each row's operation with its index at compile time; a row out of place makes the
// static_assert below fail, and OperationInfo relies on that check.
constexpr bool TableInEnumOrder() {
    for (std::size_t i = 0; i < kOperations.size(); ++i) {
        if (static_cast<std::size_t>(kOperations[i].operation) != i) {
            return false;
        }
    }
    return true;
}
static_assert(TableInEnumOrder());

// Indexed by WebRoute's value, so the names must stay in the enumeration's order: Account is
// "account" and Stat is "stat".
constexpr std::array<std::string_view, 5> kRouteNames{"account", "board", "tournament", "usage",
                                                      "stat"};

}  // namespace

std::span<const WebOperationInfo> WebOperations() {
    return kOperations;
}

std::span<const WebOperationInfo> TourPlaceVariants() {
    return kTourPlaceVariants;
}

// A direct index by enumerator value, correct because the table is in enumeration order.
const WebOperationInfo& OperationInfo(WebOperation operation) {
    return kOperations[static_cast<std::size_t>(operation)];
}

std::string_view RouteName(WebRoute route) {
    return kRouteNames[static_cast<std::size_t>(route)];
}

// A linear search over the five names, exact and case-sensitive, so "Board" or an unknown name
// gives nothing.
std::optional<WebRoute> RouteFromName(std::string_view name) {
    for (std::size_t i = 0; i < kRouteNames.size(); ++i) {
        if (kRouteNames[i] == name) {
            return static_cast<WebRoute>(i);
        }
    }
    return std::nullopt;
}

}  // namespace falbrin::net
