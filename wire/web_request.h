// Request bodies of the web service: reading a body into an operation and its values (the
// service's side) and writing one (the program's side). The operation is told by the route and
// the names of the fields, in order, as the operation table lists them; the values are decoded in
// the body form of that operation. Whatever the body holds, reading it never fails otherwise than
// by returning an error text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "wire/web_operations.h"

namespace falbrin::net {

/// The largest body the service reads; 40 counters or a full account page fit easily.
inline constexpr std::size_t kMaxWebRequestBytes = 8192;

struct WebRequest {
    WebOperation operation{};
    int seat = 0;        // {s}: 1 or 2; 0 when the operation has no seat
    int gameNumber = 0;  // {g}; 0 when the operation's names carry none
    char kind = 0;       // {k}, or the kind of ReadTourPlace: 's', 'r' or 'k'; 0 otherwise
    std::vector<std::string> values;  // Windows-1251 bytes, in the order of the fields

    /// The value of the field whose name in the table (placeholders included) is `name`; an
    /// empty text when the operation has no such field.
    std::string_view Value(std::string_view name) const;
    /// The field's value as an integer (Integer fields are checked when the body is read).
    long long Integer(std::string_view name) const;
    double Real(std::string_view name) const;

    bool operator==(const WebRequest&) const = default;
};

/// The field list a request of this operation carries (ReadTourPlace has one per kind).
const WebOperationInfo& RequestLayout(WebOperation operation, char kind = 0);

struct WebRequestReading {
    std::optional<WebRequest> request;
    std::string error;  // why the body was refused, when it was
};

/// Reads a POST body that arrived on a route.
WebRequestReading ReadWebRequest(WebRoute route, std::string_view body);

/// Writes the body of a request in its operation's form. A raw value's "&", "=", "%" and "+"
/// are written as "%26", "%3D", "%25" and "%2B" (the reader, like any form parser, decodes them
/// back); every other byte stands as it is. Nothing when the values do not match the fields in
/// number.
std::optional<std::string> WriteWebRequest(const WebRequest& request);

/// The path of a request target: without its query, "%XX" decoded ("+" stays); nothing when an
/// escape is malformed.
std::optional<std::string> DecodePath(std::string_view target);

/// The field name with its placeholders filled in.
std::string FieldName(std::string_view pattern, int seat, int gameNumber, char kind);

}  // namespace falbrin::net
