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

constexpr WebField Nick{"nick", K::Text, kNick};
constexpr WebField Password{"pw", K::Text, kPassword};
constexpr WebField Gid{"gid", K::Integer, kNumber};
constexpr WebField Table{"num", K::Integer, kNumber};

constexpr WebField Flag(std::string_view name) {
    return {name, K::Flag, kFlag};
}
constexpr WebField Int(std::string_view name) {
    return {name, K::Integer, kNumber};
}
constexpr WebField TextField(std::string_view name, std::size_t limit = kText) {
    return {name, K::Text, limit};
}

constexpr std::array kRegisterAccount{
    Nick,
    Password,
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
constexpr std::array kSignIn{Nick, Password, Flag("label0")};
constexpr std::array kReadAccountInfo{Nick, Flag("labelinforead")};
constexpr std::array kSaveAccountInfo{
    Nick,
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
constexpr std::array kReadZibs{Nick, Flag("labelzibread")};
constexpr std::array kAddZibs{Nick, Flag("labelzibsave"), Int("R04")};
constexpr std::array kReadGameRecord{Nick, Password, Flag("crdfalbest")};
constexpr std::array kPostGameResult{
    Nick,
    Password,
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

constexpr std::array kReadBoard{Gid};
constexpr std::array kReadPlayerBoard{Gid, Nick, TextField("city")};
constexpr std::array kReadBoardSize{Int("rgid")};
constexpr std::array kPostBoardRecord{
    Gid,
    Nick,
    TextField("city"),
    TextField("country", kShort),
    Int("score"),
    TextField("R7", kShort),
    TextField("R8", kShort),
    TextField("R9"),
    TextField("R10", 160),
};

constexpr std::array kReadTables{Int("readtable10"), Gid};
constexpr std::array kSetSeat{
    Flag("clienton{s}"),
    Gid,
    Table,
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
constexpr std::array kReadSeatPlayer{Flag("readclient{s}"), Gid, Table};
constexpr std::array kReadServerInfo{Flag("serverinforead"), Gid};
constexpr std::array kReadTourRating{Flag("readrating{g}"), Nick};
constexpr std::array kReadTourTopTen{Flag("top10{k}{g}"), Nick};
// The value field of a place request is named after the kind, so the table has one row for each.
constexpr std::array kReadTourPlaceScore{Flag("places{g}"), Int("score1")};
constexpr std::array kReadTourPlaceRating{Flag("placer{g}"), Int("rating1")};
constexpr std::array kReadTourPlaceGames{Flag("placek{g}"), Int("kon1")};

constexpr std::array kReadCounters{Gid};
constexpr std::array kCountStart{Gid, Int("stat1"), Int("stat2")};
constexpr std::array kCountLike{Gid, Int("stat3"), TextField("stat4", kNick)};

// "gid" followed by "R1" .. "Rn" integers.
template <std::size_t N>
constexpr std::array<WebField, N + 1> GidAndCounters() {
    constexpr std::array<std::string_view, 40> kNames{
        "R1",  "R2",  "R3",  "R4",  "R5",  "R6",  "R7",  "R8",  "R9",  "R10",
        "R11", "R12", "R13", "R14", "R15", "R16", "R17", "R18", "R19", "R20",
        "R21", "R22", "R23", "R24", "R25", "R26", "R27", "R28", "R29", "R30",
        "R31", "R32", "R33", "R34", "R35", "R36", "R37", "R38", "R39", "R40"};
    static_assert(N <= kNames.size());
    std::array<WebField, N + 1> fields{};
    fields[0] = Gid;
    for (std::size_t i = 0; i < N; ++i) {
        fields[i + 1] = Int(kNames[i]);
    }
    return fields;
}
constexpr auto kPostGameCounters = GidAndCounters<12>();
constexpr auto kPostDealCounters = GidAndCounters<40>();

using O = WebOperation;
using R = WebRoute;
constexpr BodyForm F = BodyForm::Form;
constexpr BodyForm Raw = BodyForm::Raw;

constexpr std::array kOperations{
    WebOperationInfo{O::RegisterAccount, "RegisterAccount", R::Account, Raw, kRegisterAccount},
    WebOperationInfo{O::SignIn, "SignIn", R::Account, F, kSignIn},
    WebOperationInfo{O::ReadAccountInfo, "ReadAccountInfo", R::Account, F, kReadAccountInfo},
    WebOperationInfo{O::SaveAccountInfo, "SaveAccountInfo", R::Account, Raw, kSaveAccountInfo},
    WebOperationInfo{O::ReadZibs, "ReadZibs", R::Account, F, kReadZibs},
    WebOperationInfo{O::AddZibs, "AddZibs", R::Account, Raw, kAddZibs},
    WebOperationInfo{O::ReadGameRecord, "ReadGameRecord", R::Account, F, kReadGameRecord},
    WebOperationInfo{O::PostGameResult, "PostGameResult", R::Account, Raw, kPostGameResult},
    WebOperationInfo{O::ReadTopTen, "ReadTopTen", R::Account, F, kReadTopTen},
    WebOperationInfo{O::ReadRatingPlace, "ReadRatingPlace", R::Account, Raw, kReadRatingPlace},
    WebOperationInfo{O::ReadClubMembers, "ReadClubMembers", R::Account, Raw, kReadClubMembers},
    WebOperationInfo{O::ReadBoard, "ReadBoard", R::Board, F, kReadBoard},
    WebOperationInfo{O::ReadPlayerBoard, "ReadPlayerBoard", R::Board, Raw, kReadPlayerBoard},
    WebOperationInfo{O::ReadBoardSize, "ReadBoardSize", R::Board, F, kReadBoardSize},
    WebOperationInfo{O::PostBoardRecord, "PostBoardRecord", R::Board, Raw, kPostBoardRecord},
    WebOperationInfo{O::ReadTables, "ReadTables", R::Tournament, F, kReadTables},
    WebOperationInfo{O::SetSeat, "SetSeat", R::Tournament, Raw, kSetSeat},
    WebOperationInfo{O::ReadSeatPlayer, "ReadSeatPlayer", R::Tournament, F, kReadSeatPlayer},
    WebOperationInfo{O::ReadServerInfo, "ReadServerInfo", R::Tournament, F, kReadServerInfo},
    WebOperationInfo{O::ReadTourRating, "ReadTourRating", R::Tournament, Raw, kReadTourRating},
    WebOperationInfo{O::ReadTourTopTen, "ReadTourTopTen", R::Tournament, F, kReadTourTopTen},
    WebOperationInfo{O::ReadTourPlace, "ReadTourPlace", R::Tournament, Raw, kReadTourPlaceScore},
    WebOperationInfo{O::ReadUsageCounters, "ReadUsageCounters", R::Usage, F, kReadCounters},
    WebOperationInfo{O::CountStart, "CountStart", R::Usage, Raw, kCountStart},
    WebOperationInfo{O::CountLike, "CountLike", R::Usage, Raw, kCountLike},
    WebOperationInfo{O::PostGameCounters, "PostGameCounters", R::Usage, Raw, kPostGameCounters},
    WebOperationInfo{O::ReadDealCounters, "ReadDealCounters", R::Stat, F, kReadCounters},
    WebOperationInfo{O::PostDealCounters, "PostDealCounters", R::Stat, Raw, kPostDealCounters},
};

// The other two field lists of ReadTourPlace, by kind.
constexpr std::array kTourPlaceVariants{
    WebOperationInfo{O::ReadTourPlace, "ReadTourPlace", R::Tournament, Raw, kReadTourPlaceRating},
    WebOperationInfo{O::ReadTourPlace, "ReadTourPlace", R::Tournament, Raw, kReadTourPlaceGames},
};

constexpr bool TableInEnumOrder() {
    for (std::size_t i = 0; i < kOperations.size(); ++i) {
        if (static_cast<std::size_t>(kOperations[i].operation) != i) {
            return false;
        }
    }
    return true;
}
static_assert(TableInEnumOrder());

constexpr std::array<std::string_view, 5> kRouteNames{"account", "board", "tournament", "usage",
                                                      "stat"};

}  // namespace

std::span<const WebOperationInfo> WebOperations() {
    return kOperations;
}

std::span<const WebOperationInfo> TourPlaceVariants() {
    return kTourPlaceVariants;
}

const WebOperationInfo& OperationInfo(WebOperation operation) {
    return kOperations[static_cast<std::size_t>(operation)];
}

std::string_view RouteName(WebRoute route) {
    return kRouteNames[static_cast<std::size_t>(route)];
}

std::optional<WebRoute> RouteFromName(std::string_view name) {
    for (std::size_t i = 0; i < kRouteNames.size(); ++i) {
        if (kRouteNames[i] == name) {
            return static_cast<WebRoute>(i);
        }
    }
    return std::nullopt;
}

}  // namespace falbrin::net
