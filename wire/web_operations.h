// The operations of the web service that keeps accounts, boards, tournament tables and counters:
// for each one its route, the body form its client sends and its fields in order. The service and
// the program's web client both read this one table, so that a request is written and understood
// the same way at both ends.
//
// A field name may hold placeholders that stand for a part the request fills in:
//   {s} the seat digit "1" or "2", {g} the game number (1 to 3 digits, only at the end of a name),
//   {k} the ranking kind "s" (score), "r" (rating) or "k" (games).
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace falbrin::net {

/// The service's POST routes; each operation belongs to one.
enum class WebRoute { Account, Board, Tournament, Usage, Stat };

enum class WebOperation {
    RegisterAccount,
    SignIn,
    ReadAccountInfo,
    SaveAccountInfo,
    ReadZibs,
    AddZibs,
    ReadGameRecord,
    PostGameResult,
    ReadTopTen,
    ReadRatingPlace,
    ReadClubMembers,
    ReadBoard,
    ReadPlayerBoard,
    ReadBoardSize,
    PostBoardRecord,
    ReadTables,
    SetSeat,
    ReadSeatPlayer,
    ReadServerInfo,
    ReadTourRating,
    ReadTourTopTen,
    ReadTourPlace,
    ReadUsageCounters,
    CountStart,
    CountLike,
    PostGameCounters,
    ReadDealCounters,
    PostDealCounters,
};

/// How the fields travel in the body. Form: URL-encoded by the HTTP client, every byte of a
/// value that is not a letter, digit or one of "-_.~" as "%" and two hex digits (the bytes are
/// Windows-1251). Raw: name=value pairs joined by "&" as Windows-1251 bytes without any escaping.
enum class BodyForm { Form, Raw };

/// What a field's value must look like.
enum class FieldKind {
    Text,     // any Windows-1251 text up to the field's limit
    Integer,  // optional "-" and 1 to 9 digits
    Real,     // optional "-", digits, optional "." and digits ("." is the only separator)
    Flag,     // a short marker value such as "0"; its content is not used
};

struct WebField {
    std::string_view name;  // with placeholders
    FieldKind kind;
    std::size_t maxLength;  // in bytes, after decoding
};

struct WebOperationInfo {
    WebOperation operation;
    std::string_view name;  // for logs and documents
    WebRoute route;
    BodyForm form;
    std::span<const WebField> fields;
};

/// Every operation, in the order of the enumeration.
std::span<const WebOperationInfo> WebOperations();
const WebOperationInfo& OperationInfo(WebOperation operation);
/// ReadTourPlace names its value field after the kind: the table's row holds kind "s" ("score1");
/// these are the rows of kinds "r" ("rating1") and "k" ("kon1").
std::span<const WebOperationInfo> TourPlaceVariants();

std::string_view RouteName(WebRoute route);  // "account", "board", ...
std::optional<WebRoute> RouteFromName(std::string_view name);

}  // namespace falbrin::net
