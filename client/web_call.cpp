/*
 * Builds the request of a web operation from named values and reads its reply back into named
 * fields. MakeWebCall walks the operation's request layout in two passes. The first copies seat,
 * game number and kind where a field needs them. The second fills each field from an unused input
 * value or a fixed value, or fails. On the reply side, LayoutOf gives each operation's reply shape
 * and fields. ReadWebCallReply and FailedWebCall both use it, so a failed call yields the same
 * field names, with preset values, as a parsed one.
 */
#include "client/web_call.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include "wire/web_reply.h"

namespace falbrin::net {

namespace {

using O = WebOperation;

// ---- Requests ----

// The field name with its placeholders left out: "nick{s}" -> "nick", "top10{k}{g}" -> "top10".
std::string BareName(std::string_view pattern) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            // An unclosed "{" drops the rest of the pattern, so "top{k" gives "top"; otherwise i
            // lands on "}" and the loop's increment steps past it.
            i = pattern.find('}', i);
            if (i == std::string_view::npos) {
                break;
            }
        } else {
            out += pattern[i];
        }
    }
    return out;
}

// The value a field takes when the caller gives none; nothing when the caller must give it.
std::optional<std::string> FixedValue(const WebCallInput& input, const WebField& field,
                                      const std::string& name) {
    // Reads the caller's values without marking them used, which is why MakeWebCall lets an unused
    // "gid" pass for ReadTables.
    const auto given = [&](std::string_view wanted) -> std::optional<std::string> {
        for (const auto& [n, v] : input.values) {
            if (n == wanted) {
                return v;
            }
        }
        return std::nullopt;
    };
    switch (input.operation) {
        case O::ReadTables:
            if (name == "readtable10") {
                return given("gid");  // the game number, as "gid" carries it
            }
            break;
        case O::CountStart:
            if (name == "stat1") {
                return "1";
            }
            break;
        case O::CountLike:
            if (name == "stat3") {
                return "1";
            }
            break;
        case O::ReadTourTopTen:
            if (name == "nick") {
                return "z";
            }
            break;
        case O::PostBoardRecord:
            if (name == "R8") {
                return "5.7f";
            }
            break;
        default:
            break;
    }
    // A flag the caller leaves out defaults to "0"; any other field without a fixed value here
    // must be given, or MakeWebCall reports it missing.
    if (field.kind == FieldKind::Flag) {
        return "0";
    }
    return std::nullopt;
}

// ---- Replies ----

enum class WordKind {
    // FieldValue checks each reply word by its kind; a word that fails the check is replaced by
    // the field's preset.
    Text,
    Integer,  // a word that is no integer leaves the preset
    Real,     // likewise; "," is read as "."
    Letter,   // the first character of the word
};

// One named value of a reply record: word 0, or a word past the record's end, always yields the
// preset.
struct ReplyField {
    std::string name;
    int word;  // from 1
    WordKind kind;
    std::string preset;  // "{gid}" stands for the request's gid
};

// Selects the branch taken by ReadWebCallReply and FailedWebCall; only Record, Tilde and Records
// use the layout's fields.
enum class ReplyShape {
    Marker,       // "ok": success
    Codes,        // "ok" and "is" give codes (the later search wins)
    Number,       // the digits after the last "$"
    FirstNumber,  // the digits after the first "$", up to the next "$"
    Record,       // one record of blank-separated words
    Tilde,        // one record of "~"-separated texts
    Records,      // up to ten records
};

// Brace-initialised as {ok, taken, other}; a Codes reply succeeds only when the chosen code equals
// ok.
struct Codes {
    int ok;
    int taken;
    int other;  // neither marker, or the request failed
};

// Built as {shape, fields, recordEnd, codes}, so later members may be left at their defaults;
// recordEnd is read only for Records and codes only for Codes.
struct ReplyLayout {
    ReplyShape shape;
    std::vector<ReplyField> fields;
    char recordEnd = '$';  // of Records: "$" or "*"
    Codes codes{};
};

// A Records reply always yields fields for exactly this many entries, whatever the reply holds.
constexpr std::size_t kMaxRecords = 10;

std::vector<ReplyField> Words(std::initializer_list<ReplyField> fields) {
    return fields;
}

// Integer words named prefix1 .. prefixN from word `first` on, preset 0.
std::vector<ReplyField> Counters(std::string_view prefix, int count, int first) {
    std::vector<ReplyField> fields;
    for (int i = 1; i <= count; ++i) {
        fields.push_back(
            {std::string(prefix) + std::to_string(i), first + i - 1, WordKind::Integer, "0"});
    }
    return fields;
}

std::vector<ReplyField> BoardRecord() {
    using K = WordKind;
    // The gid field uses word 0, which FieldValue never reads, so every entry's gid is the
    // request's gid through the "{gid}" preset; word 2 is not read.
    return Words({{"gid", 0, K::Integer, "{gid}"},
                  {"place", 1, K::Integer, "0"},
                  {"score", 3, K::Integer, "0"},
                  {"nick", 4, K::Text, "#"},
                  {"country", 5, K::Text, "#"},
                  {"city", 6, K::Text, "#"},
                  {"R07", 7, K::Text, "#"},
                  {"R08", 8, K::Text, "#"},
                  {"R09", 9, K::Text, "#"},
                  {"R10", 10, K::Text, "#*"}});
}

std::vector<ReplyField> TableRecord() {
    using K = WordKind;
    std::vector<ReplyField> fields = Words({{"ip", 2, K::Text, ""},
                                            {"port", 3, K::Integer, "0"},
                                            {"free", 4, K::Integer, "0"},
                                            {"R1", 5, K::Text, ""},
                                            {"R2", 6, K::Text, ""}});
    for (const char seat : {'1', '2'}) {
        // Each seat has the eight words below in this order: seat 1 takes words 7 to 14 and seat 2
        // words 15 to 22, named with the seat digit appended, e.g. "nick1" and "ip2".
        const int first = seat == '1' ? 7 : 15;
        int word = first;
        for (const auto& [name, kind] : {std::pair{"nick", K::Text},
                                         {"score", K::Integer},
                                         {"kon", K::Integer},
                                         {"rating", K::Integer},
                                         {"country", K::Text},
                                         {"city", K::Text},
                                         {"sex", K::Letter},
                                         {"ip", K::Text}}) {
            const bool number = kind == K::Integer;
            // Integers default to "0", the sex letter to "M" and texts to empty.
            fields.push_back({name + std::string(1, seat), word++, kind,
                              number ? "0" : (kind == K::Letter ? "M" : "")});
        }
    }
    return fields;
}

ReplyLayout LayoutOf(WebOperation operation) {
    using K = WordKind;
    using S = ReplyShape;
    switch (operation) {
        case O::RegisterAccount:
            // SetSeat below swaps the taken and other codes.
            return {S::Codes, {}, '$', {0, 1, 2}};
        case O::SetSeat:
            return {S::Codes, {}, '$', {0, 2, 1}};
        case O::SignIn:
            return {S::Record, Words({{"city", 1, K::Text, "#"},
                                      {"country1", 2, K::Text, "#"},
                                      {"country2", 3, K::Text, "#"},
                                      {"sex", 4, K::Letter, "#"},
                                      {"email", 5, K::Text, "#"},
                                      {"dater", 6, K::Text, "00.00.0000"},
                                      {"R01", 7, K::Text, "#"},
                                      {"R02", 8, K::Text, "#"},
                                      {"R03", 9, K::Text, "#"},
                                      {"R04", 10, K::Integer, "0"},
                                      {"R05", 11, K::Integer, "0"},
                                      {"R06", 12, K::Integer, "0"}})};
        case O::ReadAccountInfo: {
            // The account info takes words 1 to 14 of a "~"-separated record in this order, all
            // text with an empty preset.
            std::vector<ReplyField> fields;
            int word = 1;
            for (const char* name :
                 {"namei", "name2", "about", "telephone", "emailo", "website", "skype", "ok", "vk",
                  "telegram", "facebook", "twitter", "instagramm", "youtube"}) {
                fields.push_back({name, word++, K::Text, ""});
            }
            return {S::Tilde, fields};
        }
        case O::ReadZibs:
            return {S::FirstNumber, {}};
        case O::ReadGameRecord:
            return {S::Record, Words({{"kon", 1, K::Integer, "0"},
                                      {"best", 2, K::Integer, "0"},
                                      {"rating", 3, K::Real, "0"},
                                      {"sessions", 4, K::Integer, "0"},
                                      {"konl", 5, K::Integer, "0"},
                                      {"score", 6, K::Integer, "0"},
                                      {"R1", 7, K::Integer, "0"},
                                      {"R2", 8, K::Text, "#"}})};
        case O::ReadTopTen:
            return {S::Records,
                    Words({{"nick", 2, K::Text, ""},
                           {"city", 3, K::Text, ""},
                           {"country", 5, K::Text, ""},
                           {"sex", 6, K::Letter, "M"},
                           {"rating", 7, K::Real, "0"}}),
                    '*'};
        case O::ReadBoard:
        case O::ReadPlayerBoard:
            return {S::Records, BoardRecord(), '*'};
        case O::ReadTables:
            return {S::Records, TableRecord(), '$'};
        case O::ReadSeatPlayer:
            return {S::Record, Words({{"nick", 1, K::Text, ""},
                                      {"score", 2, K::Integer, "0"},
                                      {"kon", 3, K::Integer, "0"},
                                      {"rating", 4, K::Integer, "0"},
                                      {"country", 5, K::Text, ""},
                                      {"city", 6, K::Text, ""},
                                      {"sex", 7, K::Letter, "M"},
                                      {"ip", 8, K::Text, ""}})};
        case O::ReadServerInfo:
            return {S::Record, Words({{"state", 1, K::Letter, ""}, {"message", 2, K::Text, ""}})};
        case O::ReadTourRating:
            // A failed read shows as the score -1.
            return {S::Record, Words({{"score", 1, K::Integer, "-1"},
                                      {"kon", 2, K::Integer, "0"},
                                      {"rating", 3, K::Integer, "0"}})};
        case O::ReadTourTopTen:
            return {S::Records,
                    Words({{"place", 1, K::Integer, "0"},
                           {"nick", 2, K::Text, ""},
                           {"score", 3, K::Integer, "0"},
                           {"kon", 4, K::Integer, "0"},
                           {"rating", 5, K::Integer, "0"},
                           {"country", 6, K::Text, ""},
                           {"city", 7, K::Text, ""},
                           {"sex", 8, K::Letter, "M"}}),
                    '*'};
        case O::ReadUsageCounters: {
            std::vector<ReplyField> fields = Words({{"stat1", 1, K::Integer, "0"},
                                                    {"stat2", 2, K::Integer, "0"},
                                                    {"stat3", 3, K::Integer, "0"},
                                                    {"stat4", 4, K::Text, ""}});
            // Appended after stat1 to stat4, so statX1 is word 5 and statX12 word 16.
            for (ReplyField& f : Counters("statX", 12, 5)) {
                fields.push_back(std::move(f));
            }
            return {S::Record, fields};
        }
        case O::ReadDealCounters:
            // R1 is word 1 through R40 at word 40.
            return {S::Record, Counters("R", 40, 1)};
        case O::ReadRatingPlace:
        case O::ReadClubMembers:
        case O::ReadBoardSize:
        case O::PostBoardRecord:
        case O::ReadTourPlace:
            return {S::Number, {}};
        case O::SaveAccountInfo:
        case O::AddZibs:
        case O::PostGameResult:
        case O::CountStart:
        case O::CountLike:
        case O::PostGameCounters:
        case O::PostDealCounters:
            return {S::Marker, {}};
    }
    // Reached only for a value no case handles, which is read as a plain marker reply.
    return {S::Marker, {}};
}

// Allows at most 18 digits after an optional "-", so any accepted word fits a long long; "-"
// alone, "+5" and "1e3" are rejected.
bool IsInteger(std::string_view word) {
    if (!word.empty() && word.front() == '-') {
        word.remove_prefix(1);
    }
    return !word.empty() && word.size() <= 18 &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Digits with at most one separator ("." or ","), an optional "-" in front; the separator is
// given back as ".".
std::optional<std::string> RealWord(std::string_view word) {
    // Examples: "3,25" gives "3.25" and "-7" stays "-7", while "5.", ".5", "1.2.3" and "" give
    // nothing.
    std::string out(word);
    // Commas become dots before the check, so "1,2,3" is rejected just like "1.2.3".
    std::replace(out.begin(), out.end(), ',', '.');
    std::string_view digits = out;
    if (!digits.empty() && digits.front() == '-') {
        digits.remove_prefix(1);
    }
    const std::size_t dot = digits.find('.');
    const std::string_view whole = digits.substr(0, dot);
    const std::string_view fraction =
        dot == std::string_view::npos ? std::string_view{} : digits.substr(dot + 1);
    const auto allDigits = [](std::string_view t) {
        return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (whole.empty() || whole.size() > 18 || fraction.size() > 18 || !allDigits(whole) ||
        !allDigits(fraction) || (dot != std::string_view::npos && fraction.empty())) {
        return std::nullopt;
    }
    return out;
}

std::string Preset(const ReplyField& field, const WebRequest& request) {
    // A "{gid}" preset becomes whatever request.Value("gid") gives; any other preset is returned
    // as written.
    return field.preset == "{gid}" ? std::string(request.Value("gid")) : field.preset;
}

// The field's value from the record's words, or its preset.
std::string FieldValue(const ReplyField& field, const std::vector<std::string>& words,
                       const WebRequest& request) {
    // Word numbers count from 1. An empty words list, as from a refused or failed reply, gives
    // every field its preset.
    if (field.word < 1 || static_cast<std::size_t>(field.word) > words.size()) {
        return Preset(field, request);
    }
    const std::string& word = words[static_cast<std::size_t>(field.word) - 1];
    switch (field.kind) {
        case WordKind::Text:
            return word;
        case WordKind::Integer:
            return IsInteger(word) ? word : Preset(field, request);
        case WordKind::Real:
            // A valid word comes back normalized, e.g. "2,5" as "2.5".
            return RealWord(word).value_or(Preset(field, request));
        case WordKind::Letter:
            // Keeps only the first byte, so "Male" gives "M".
            return word.empty() ? Preset(field, request) : word.substr(0, 1);
    }
    return word;
}

void AddRecordFields(const ReplyLayout& layout, const std::vector<std::string>& words,
                     const WebRequest& request, std::string_view prefix, NamedValues& fields) {
    for (const ReplyField& field : layout.fields) {
        // The name is the prefix plus the field name: plain for a single record, "3.nick" for the
        // third entry.
        fields.emplace_back(std::string(prefix) + field.name, FieldValue(field, words, request));
    }
}

std::string EntryPrefix(std::size_t index) {
    return std::to_string(index + 1) + ".";
}

// A record's words: "$" and the text up to the next "$"; a record text gets the separator at
// both ends for splitting, so words are counted from the first character of the record.
std::vector<std::string> SingleRecordWords(std::string_view reply, char separator) {
    // Asks ReadRecords for at most one record; later records are ignored.
    const std::vector<std::string> records = ReadRecords(reply, '$', 1);
    if (records.empty()) {
        return {};
    }
    return RecordWords(records.front(), separator);
}

// The leading digits of the first record: the account's Zibs.
std::optional<long long> FirstNumber(std::string_view reply) {
    const std::vector<std::string> records = ReadRecords(reply, '$', 1);
    if (records.empty()) {
        return std::nullopt;
    }
    std::string_view text = records.front();
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
        ++digits;
    }
    // Example: a first record "1250 coins" gives the digits "1250", rebuilt as "$1250" so
    // ReadNumberReply parses it like a plain number reply; a record that does not start with a
    // digit gives nothing.
    return digits == 0 ? std::nullopt : ReadNumberReply("$" + std::string(text.substr(0, digits)));
}

const char* kOk = "ok";
const char* kFailed = "failed";

}  // namespace

WebCallMaking MakeWebCall(const WebCallInput& input) {
    // The layout is chosen by both operation and kind.
    const WebOperationInfo& layout = RequestLayout(input.operation, input.kind);
    WebRequest request;
    request.operation = input.operation;
    // First pass: seat, game number and kind are copied only when some field name holds the
    // matching placeholder, and ReadTourPlace always takes the kind. Otherwise the request keeps
    // its own defaults, and FieldName below fills names from these values.
    for (const WebField& field : layout.fields) {
        if (field.name.find("{s}") != std::string_view::npos) {
            request.seat = input.seat;
        }
        if (field.name.find("{g}") != std::string_view::npos) {
            request.gameNumber = input.gameNumber;
        }
        if (field.name.find("{k}") != std::string_view::npos ||
            input.operation == O::ReadTourPlace) {
            request.kind = input.kind;
        }
    }
    // Each input value can fill at most one field, so two fields with the same name need two
    // values, taken in input order.
    std::vector<bool> used(input.values.size(), false);
    for (const WebField& field : layout.fields) {
        // A value may be named either way: for "nick{s}" both the filled name and "nick" match,
        // and the first unused match wins.
        const std::string name =
            FieldName(field.name, request.seat, request.gameNumber, request.kind);
        const std::string bare = BareName(field.name);
        std::optional<std::string> value;
        for (std::size_t i = 0; i < input.values.size(); ++i) {
            if (!used[i] && (input.values[i].first == name || input.values[i].first == bare)) {
                value = input.values[i].second;
                used[i] = true;
                break;
            }
        }
        // A caller's value takes precedence over a fixed one, e.g. an explicit "stat1" for
        // CountStart.
        if (!value) {
            value = FixedValue(input, field, name);
        }
        if (!value) {
            // The error uses the filled name, and no partial request is returned.
            return {std::nullopt, "missing field " + name};
        }
        if (field.kind == FieldKind::Real) {
            // Example: "3,5" is sent as "3.5"; values of other kinds pass through unchanged.
            std::replace(value->begin(), value->end(), ',', '.');
        }
        request.values.push_back(std::move(*value));
    }
    // Any value no field consumed is an error, so a misspelt name is reported instead of dropped.
    // "gid" is exempt for ReadTables because FixedValue reads it for readtable10 without marking
    // it used.
    for (std::size_t i = 0; i < input.values.size(); ++i) {
        if (!used[i] && !(input.operation == O::ReadTables && input.values[i].first == "gid")) {
            return {std::nullopt, "unknown field " + input.values[i].first};
        }
    }
    return {std::move(request), {}};
}

std::chrono::milliseconds CallTimeout(WebOperation operation) {
    switch (operation) {
        case O::ReadBoard:
        case O::ReadTables:
        case O::ReadUsageCounters:
        case O::ReadDealCounters:
            // Both time-outs go through the same environment cap.
            return LimitedTimeout(kQuickReadTimeout);
        default:
            return LimitedTimeout(kRequestTimeout);
    }
}

std::chrono::milliseconds LimitedTimeout(std::chrono::milliseconds timeout) {
    const char* limit = std::getenv(kTimeoutLimitVariable);
    if (!limit) {
        return timeout;
    }
    long long ms = 0;
    const char* end = limit + std::strlen(limit);
    // The whole value must be a positive decimal number. "500" caps a 3000 ms time-out at 500 ms.
    // "500ms", "0", "-1", "" or an overflowing value leave it unchanged, and so does "20000",
    // since the limit only shortens.
    const auto [stop, error] = std::from_chars(limit, end, ms);
    if (error != std::errc{} || stop != end || ms <= 0) {
        return timeout;
    }
    return std::min(timeout, std::chrono::milliseconds(ms));
}

// Returns the first field of that name. An absent field and an empty value both give an empty
// view, which stays valid only while this result's fields are unchanged.
std::string_view WebCallResult::Field(std::string_view name) const {
    for (const auto& [n, v] : fields) {
        if (n == name) {
            return v;
        }
    }
    return {};
}

WebCallResult ReadWebCallReply(const WebRequest& request, std::string_view reply) {
    const ReplyLayout layout = LayoutOf(request.operation);
    WebCallResult out;
    switch (layout.shape) {
        case ReplyShape::Marker:
            // Only the ok marker counts, giving the result "ok" or "failed".
            out.success = HasMarker(reply, kReplyOk);
            out.result = out.success ? kOk : kFailed;
            return out;
        case ReplyShape::Codes: {
            // Starts at the failure code, and the taken marker is tested after the ok marker. For
            // RegisterAccount, ok alone gives "0" with success, taken alone or with ok gives "1",
            // and neither gives "2".
            int code = layout.codes.other;
            if (HasMarker(reply, kReplyOk)) {
                code = layout.codes.ok;
            }
            if (HasMarker(reply, kReplyTaken)) {
                code = layout.codes.taken;
            }
            out.success = code == layout.codes.ok;
            out.result = std::to_string(code);
            return out;
        }
        case ReplyShape::Number:
        case ReplyShape::FirstNumber: {
            // Number parses the whole reply. FirstNumber first rejects a refusal, then reads the
            // leading digits of the first record. A missing number shows as "-1", the same result
            // FailedWebCall gives.
            const std::optional<long long> number =
                layout.shape == ReplyShape::Number
                    ? ReadNumberReply(reply)
                    : (IsRefusal(reply) ? std::nullopt : FirstNumber(reply));
            out.success = number.has_value();
            out.result = std::to_string(number.value_or(-1));
            return out;
        }
        case ReplyShape::Record:
        case ReplyShape::Tilde: {
            // A refusal, or a reply without a record, fails: its words would otherwise pass for
            // a record of preset values.
            const bool refused = IsRefusal(reply) || reply.find('$') == std::string_view::npos;
            const std::vector<std::string> words =
                refused ? std::vector<std::string>{}
                        : SingleRecordWords(reply, layout.shape == ReplyShape::Tilde ? '~' : ' ');
            // Fields are added even when refused, filled with presets, so callers find every name
            // either way.
            AddRecordFields(layout, words, request, {}, out.fields);
            out.success = !refused;
            out.result = out.success ? kOk : kFailed;
            return out;
        }
        case ReplyShape::Records: {
            const std::vector<std::string> records =
                ReadRecords(reply, layout.recordEnd, kMaxRecords);
            // Always emits kMaxRecords entries. With 3 records, entries "1." to "3." come from the
            // reply and "4." to "10." hold presets.
            for (std::size_t i = 0; i < kMaxRecords; ++i) {
                const std::vector<std::string> words =
                    i < records.size() ? RecordWords(records[i]) : std::vector<std::string>{};
                AddRecordFields(layout, words, request, EntryPrefix(i), out.fields);
            }
            // An empty list still succeeds, with the result "0".
            out.success = true;
            out.result = std::to_string(records.size());
            return out;
        }
    }
    return out;
}

WebCallResult FailedWebCall(const WebRequest& request) {
    // Mirrors ReadWebCallReply's shapes with success false: codes give the other code, numbers
    // "-1", and record shapes every field at its preset.
    const ReplyLayout layout = LayoutOf(request.operation);
    WebCallResult out;
    switch (layout.shape) {
        case ReplyShape::Marker:
            out.result = kFailed;
            break;
        case ReplyShape::Codes:
            out.result = std::to_string(layout.codes.other);
            break;
        case ReplyShape::Number:
        case ReplyShape::FirstNumber:
            out.result = "-1";
            break;
        case ReplyShape::Record:
        case ReplyShape::Tilde:
            AddRecordFields(layout, {}, request, {}, out.fields);
            out.result = kFailed;
            break;
        case ReplyShape::Records:
            for (std::size_t i = 0; i < kMaxRecords; ++i) {
                AddRecordFields(layout, {}, request, EntryPrefix(i), out.fields);
            }
            out.result = kFailed;
            break;
    }
    return out;
}

}  // namespace falbrin::net
