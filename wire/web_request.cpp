/*
 * Turns a POST body into a WebRequest and back. Reading splits the body into name=value pairs and
 * finds the operation of the route whose field patterns match those names in order, capturing
 * seat, game number and kind from the placeholders {s}, {g} and {k}. It then decodes each value in
 * the operation's body form and checks it against its field's length and kind. Writing walks the
 * same field list from RequestLayout, fills the placeholders with FieldName and escapes each value
 * so that reading decodes it back. ReadTourPlace has one field list per place kind, and both
 * directions pick among them by that kind.
 */
#include "wire/web_request.h"

#include <charconv>
#include <cstdlib>

namespace falbrin::net {

namespace {

// A body with more pairs than this is refused while splitting, before any table is searched.
constexpr std::size_t kMaxFields = 48;
// A name is one to this many letters or digits; an empty or longer name makes the whole body
// malformed.
constexpr std::size_t kMaxNameLength = 24;
// Limits a {g} capture to a game number from 0 to 999, so the int it is summed into cannot
// overflow.
constexpr std::size_t kMaxGameDigits = 3;
// The raw body of a board post ends with this character right after the last value.
constexpr char kBoardPostEnd = '*';

// Both views point into the body given to SplitPairs, so a pair must not outlive that body; the
// value is still escaped here.
struct Pair {
    std::string_view name;
    std::string_view value;
};

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Splits at "&" and at the first "=" of every pair.
std::optional<std::vector<Pair>> SplitPairs(std::string_view body) {
    std::vector<Pair> pairs;
    std::size_t start = 0;
    // The loop runs while start is at most the size, so a body ending in "&" yields a last empty
    // piece with no "=" and is refused; "a=1&b=" gives the pairs a, "1" and b, "".
    while (start <= body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string_view::npos) {
            end = body.size();
        }
        const std::string_view piece = body.substr(start, end - start);
        // Only the first "=" splits, so "x=a=b" gives the name x and the value "a=b"; a missing
        // "=", an empty or too long name, or a pair beyond kMaxFields refuses the body.
        const std::size_t equals = piece.find('=');
        if (equals == std::string_view::npos || equals == 0 || equals > kMaxNameLength ||
            pairs.size() == kMaxFields) {
            return std::nullopt;
        }
        const std::string_view name = piece.substr(0, equals);
        for (char c : name) {
            if (!IsNameCharacter(c)) {
                return std::nullopt;
            }
        }
        pairs.push_back({name, piece.substr(equals + 1)});
        start = end + 1;
    }
    return pairs;
}

// A zero member means its placeholder has not been met yet; MatchLayout shares one Captures across
// all names of a request.
struct Captures {
    int seat = 0;
    int gameNumber = 0;
    char kind = 0;
};

// Matches one name against a pattern, filling and checking the captures (a seat or kind met
// twice in one request must be the same each time).
bool MatchName(std::string_view pattern, std::string_view name, Captures& c) {
    std::size_t n = 0;
    // Walks pattern and name together: {s} and {k} each consume one name character, {g} consumes
    // the rest of the name, and any other pattern character must equal the next name character.
    for (std::size_t p = 0; p < pattern.size();) {
        if (pattern.substr(p, 3) == "{s}") {
            if (n >= name.size() || (name[n] != '1' && name[n] != '2')) {
                return false;
            }
            const int seat = name[n] - '0';
            // A seat captured from an earlier name must repeat, so names "x1" and "y2" against
            // patterns "x{s}" and "y{s}" fail.
            if (c.seat != 0 && c.seat != seat) {
                return false;
            }
            c.seat = seat;
            ++n;
            p += 3;
        } else if (pattern.substr(p, 3) == "{k}") {
            if (n >= name.size() || (name[n] != 's' && name[n] != 'r' && name[n] != 'k')) {
                return false;
            }
            c.kind = name[n];
            ++n;
            p += 3;
        } else if (pattern.substr(p, 3) == "{g}") {
            // {g} takes every remaining character, so it can match only at the end of a pattern;
            // "g{g}" against "g12" gives 12, against "g1a" fails on the letter.
            const std::string_view digits = name.substr(n);
            if (digits.empty() || digits.size() > kMaxGameDigits) {
                return false;
            }
            int game = 0;
            for (char d : digits) {
                if (!IsDigit(d)) {
                    return false;
                }
                game = game * 10 + (d - '0');
            }
            c.gameNumber = game;
            n = name.size();
            p += 3;
        } else {
            if (n >= name.size() || name[n] != pattern[p]) {
                return false;
            }
            ++n;
            ++p;
        }
    }
    // Refuses a name with characters left over after the pattern ends.
    return n == name.size();
}

std::optional<Captures> MatchLayout(const WebOperationInfo& info, const std::vector<Pair>& pairs) {
    // Names are compared position by position, so the right fields in another order do not match.
    if (info.fields.size() != pairs.size()) {
        return std::nullopt;
    }
    Captures captures;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (!MatchName(info.fields[i].name, pairs[i].name, captures)) {
            return std::nullopt;
        }
    }
    return captures;
}

// Returns -1 for a character that is not a hex digit; callers test for it before using the value.
int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// "%XX" decoded, and "+" as a blank when `plusIsBlank` (a form; not a path).
std::optional<std::string> PercentDecode(std::string_view text, bool plusIsBlank = true) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+' && plusIsBlank) {
            out += ' ';
        } else if (text[i] == '%') {
            // A "%" needs two characters after it, so "%4" at the end or "%zz" anywhere makes the
            // whole decode fail.
            if (i + 2 >= text.size()) {
                return std::nullopt;
            }
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high < 0 || low < 0) {
                return std::nullopt;
            }
            // E.g. "%2B" gives 2 * 16 + 11 = 43, the byte '+'.
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The four bytes that would break a raw body ("&", "=") or change in a form parser ("%", "+")
// travel escaped; every other byte of a raw value stands as it is.
bool IsRawSeparator(char c) {
    return c == '&' || c == '=' || c == '%' || c == '+';
}

// Every byte that `keep` refuses as "%" and two hex digits.
std::string PercentEscaped(std::string_view value, bool (*keep)(char)) {
    // Upper-case digits, so '&' is written "%26".
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : value) {
        if (keep(c)) {
            out += c;
        } else {
            // Cast first so that bytes from 0x80 up split into two digits instead of indexing with
            // a negative value.
            const auto b = static_cast<unsigned char>(c);
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 0x0F];
        }
    }
    return out;
}

std::string RawEscape(std::string_view value) {
    // E.g. "a&b" becomes "a%26b" while "a*b" and "a b" stay as they are.
    return PercentEscaped(value, [](char c) { return !IsRawSeparator(c); });
}

// Undoes RawEscape: an escape of one of its four bytes becomes the byte; anything else ("%41",
// a lone "%", "+") stays as sent, as older clients send their raw values unescaped.
std::string RawUnescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A "%" with fewer than two characters after it is copied as it is.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            // Computed before the check but used only when both digits are hex and the byte is one
            // of the four separators, so "%2B" gives '+' while "%41" stays three characters.
            const char byte = static_cast<char>(high * 16 + low);
            if (high >= 0 && low >= 0 && IsRawSeparator(byte)) {
                out += byte;
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// Control characters and the one byte Windows-1251 leaves unassigned have no place in a value.
bool IsTextByte(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b >= 0x20 && b != 0x7F && b != 0x98;
}

// An optional '-' then one to nine digits, so the value always fits in the long long Integer reads
// it into; "-" alone and "+5" are refused.
bool IsInteger(std::string_view v) {
    if (!v.empty() && v.front() == '-') {
        v.remove_prefix(1);
    }
    if (v.empty() || v.size() > 9) {
        return false;
    }
    for (char c : v) {
        if (!IsDigit(c)) {
            return false;
        }
    }
    return true;
}

// An optional '-', digits, then optionally '.' and at least one more digit: "3" and "-0.5" pass,
// "3.", ".5" and "1e3" fail.
bool IsReal(std::string_view v) {
    if (!v.empty() && v.front() == '-') {
        v.remove_prefix(1);
    }
    const std::size_t point = v.find('.');
    const std::string_view whole = v.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : v.substr(point + 1);
    if (whole.empty() || (point != std::string_view::npos && fraction.empty())) {
        return false;
    }
    for (std::string_view part : {whole, fraction}) {
        for (char c : part) {
            if (!IsDigit(c)) {
                return false;
            }
        }
    }
    return true;
}

// Returns an empty text when the value passes, otherwise the message of the first rule it breaks.
std::string CheckValue(const WebField& field, std::string_view value) {
    // Length and bytes are checked on the decoded value, so "%41" in a form counts as one
    // character.
    if (value.size() > field.maxLength) {
        return "field " + std::string(field.name) + " is too long";
    }
    for (char c : value) {
        if (!IsTextByte(c)) {
            return "field " + std::string(field.name) + " holds a byte outside Windows-1251 text";
        }
    }
    if (field.kind == FieldKind::Integer && !IsInteger(value)) {
        return "field " + std::string(field.name) + " is not an integer";
    }
    if (field.kind == FieldKind::Real && !IsReal(value)) {
        return "field " + std::string(field.name) + " is not a number";
    }
    return {};
}

bool IsUnreserved(char c) {
    return IsNameCharacter(c) || c == '-' || c == '_' || c == '.' || c == '~';
}

// Form values keep only letters, digits and "-_.~"; a blank is written "%20", never "+".
std::string PercentEncode(std::string_view value) {
    return PercentEscaped(value, IsUnreserved);
}

// Tries each field list of the route's operations; the first whose names all match wins (no
// two lists of one route match the same names).
std::optional<std::pair<const WebOperationInfo*, Captures>> FindLayout(
    WebRoute route, const std::vector<Pair>& pairs) {
    // WebOperations is searched before the tour-place variants, and the returned pointer refers
    // into whichever table matched.
    for (std::span<const WebOperationInfo> table : {WebOperations(), TourPlaceVariants()}) {
        for (const WebOperationInfo& info : table) {
            if (info.route != route) {
                continue;
            }
            if (auto captures = MatchLayout(info, pairs)) {
                return std::make_pair(&info, *captures);
            }
        }
    }
    return std::nullopt;
}

char PlaceKind(const WebOperationInfo& info) {
    // "places{g}", "placer{g}", "placek{g}": the kind is the letter after "place".
    return info.fields[0].name[5];
}

}  // namespace

// For ReadTourPlace picks the variant whose first field carries `kind`; with no such variant, or
// for any other operation, the operation table's own entry is returned.
const WebOperationInfo& RequestLayout(WebOperation operation, char kind) {
    if (operation == WebOperation::ReadTourPlace) {
        for (const WebOperationInfo& info : TourPlaceVariants()) {
            if (PlaceKind(info) == kind) {
                return info;
            }
        }
    }
    return OperationInfo(operation);
}

// Compares against pattern names, placeholders included, not names as sent, and returns a view
// into values that holds only while this request is unchanged.
std::string_view WebRequest::Value(std::string_view name) const {
    const WebOperationInfo& info = RequestLayout(operation, kind);
    for (std::size_t i = 0; i < info.fields.size() && i < values.size(); ++i) {
        if (info.fields[i].name == name) {
            return values[i];
        }
    }
    return {};
}

long long WebRequest::Integer(std::string_view name) const {
    const std::string_view v = Value(name);
    long long n = 0;
    // The result of from_chars is ignored: a missing field or a text that is not an integer leaves
    // 0; a leading '-' is read.
    std::from_chars(v.data(), v.data() + v.size(), n);
    return n;
}

double WebRequest::Real(std::string_view name) const {
    // Copies the value to get a terminated string for strtod; a missing field or a text that is
    // not a number gives 0.
    return std::strtod(std::string(Value(name)).c_str(), nullptr);
}

WebRequestReading ReadWebRequest(WebRoute route, std::string_view body) {
    if (body.empty()) {
        return {std::nullopt, "empty body"};
    }
    if (body.size() > kMaxWebRequestBytes) {
        return {std::nullopt, "body too long"};
    }
    const auto pairs = SplitPairs(body);
    if (!pairs) {
        return {std::nullopt, "malformed body"};
    }
    const auto found = FindLayout(route, *pairs);
    if (!found) {
        return {std::nullopt, "no operation of this route has these fields"};
    }
    const auto& [info, captures] = *found;

    WebRequest request;
    request.operation = info->operation;
    request.seat = captures.seat;
    request.gameNumber = captures.gameNumber;
    // ReadTourPlace's kind comes from the variant that matched, because its field names carry the
    // kind as a literal letter, not as {k}.
    request.kind =
        info->operation == WebOperation::ReadTourPlace ? PlaceKind(*info) : captures.kind;
    for (std::size_t i = 0; i < pairs->size(); ++i) {
        std::string_view raw = (*pairs)[i].value;
        // Only the last value of a board post loses one trailing "*", before decoding, so an
        // escaped "*" such as "%2A" is kept.
        if (info->operation == WebOperation::PostBoardRecord && i + 1 == pairs->size() &&
            !raw.empty() && raw.back() == kBoardPostEnd) {
            raw.remove_suffix(1);
        }
        std::string value;
        if (info->form == BodyForm::Form) {
            auto decoded = PercentDecode(raw);
            if (!decoded) {
                return {std::nullopt, "malformed escape in field " + std::string((*pairs)[i].name)};
            }
            value = std::move(*decoded);
        } else {
            value = RawUnescape(raw);
        }
        // info->fields[i] belongs to pairs[i] because MatchLayout required equal counts and
        // matched by position.
        if (std::string error = CheckValue(info->fields[i], value); !error.empty()) {
            return {std::nullopt, error};
        }
        request.values.push_back(std::move(value));
    }
    return {std::move(request), {}};
}

// Does the reverse of MatchName: pattern "a{s}b{g}" with seat 2 and game 15 gives "a2b15"; seat 0
// writes '0', which MatchName refuses.
std::string FieldName(std::string_view pattern, int seat, int gameNumber, char kind) {
    std::string out;
    for (std::size_t p = 0; p < pattern.size();) {
        const std::string_view token = pattern.substr(p, 3);
        if (token == "{s}") {
            out += static_cast<char>('0' + seat);
        } else if (token == "{k}") {
            out += kind;
        } else if (token == "{g}") {
            out += std::to_string(gameNumber);
        } else {
            out += pattern[p];
            ++p;
            continue;
        }
        p += 3;
    }
    return out;
}

std::optional<std::string> WriteWebRequest(const WebRequest& request) {
    const WebOperationInfo& info = RequestLayout(request.operation, request.kind);
    // Values pair with fields by position, so a count mismatch writes nothing rather than a body
    // the reader would refuse.
    if (request.values.size() != info.fields.size()) {
        return std::nullopt;
    }
    std::string body;
    for (std::size_t i = 0; i < info.fields.size(); ++i) {
        if (i > 0) {
            body += '&';
        }
        body += FieldName(info.fields[i].name, request.seat, request.gameNumber, request.kind);
        body += '=';
        const std::string& value = request.values[i];
        if (info.form == BodyForm::Form) {
            body += PercentEncode(value);
        } else {
            body += RawEscape(value);
        }
    }
    // Appended after the last value, matching the one trailing character ReadWebRequest strips.
    if (request.operation == WebOperation::PostBoardRecord) {
        body += kBoardPostEnd;
    }
    return body;
}

std::optional<std::string> DecodePath(std::string_view target) {
    // Only the part before the first "?" is decoded, and "+" stays, so "/a%20b+c?x=1" gives "/a
    // b+c".
    return PercentDecode(target.substr(0, target.find('?')), false);
}

}  // namespace falbrin::net
