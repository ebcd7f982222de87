// One call of a web operation as the program makes it, without the network: the request made
// from values named by the operation's fields (the fixed fields such as "label0" filled in by the
// operation itself), and the reply read into named fields that start at their preset values, so
// that a short or failed reply still leaves every field defined. The HTTP part is the web
// client's (client/web_client.h).
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "wire/game_number.h"
#include "wire/web_request.h"

namespace falbrin::net {

/// Read time-out of the quick reads (boards, tables, counters), which the program makes while a
/// window is open and must not block it long.
inline constexpr std::chrono::milliseconds kQuickReadTimeout{3000};
/// Time-out of every other request: long enough for a slow sign-in (the service hashes the
/// password), short enough that a silent service never holds the program.
inline constexpr std::chrono::milliseconds kRequestTimeout{15000};

using NamedValues = std::vector<std::pair<std::string, std::string>>;

struct WebCallInput {
    WebOperation operation{};
    /// Values in Windows-1251, named by the field names of the operation: with their
    /// placeholders filled ("nick1", "top10s38") or left out ("nick", "top10"). Real values may
    /// use "," as decimal separator; the request carries ".".
    NamedValues values;
    int seat = 1;                  // {s}
    int gameNumber = kGameNumber;  // {g}
    char kind = 's';               // {k} and the kind of ReadTourPlace
};

struct WebCallMaking {
    std::optional<WebRequest> request;
    std::string error;  // a missing or unknown field
};

/// The request of a call: every field of the operation in order, each from the named values or,
/// for the fixed fields, the operation's own value.
WebCallMaking MakeWebCall(const WebCallInput& input);

/// How long the program waits for the reply of this operation.
std::chrono::milliseconds CallTimeout(WebOperation operation);

/// The environment variable that shortens every time-out of the web service's requests (in
/// milliseconds), so that a test against a silent service need not wait the full time.
inline constexpr char kTimeoutLimitVariable[] = "FALBRIN_SERVICE_TIMEOUT_MS";
/// `timeout`, or the limit of kTimeoutLimitVariable when that is set and shorter.
std::chrono::milliseconds LimitedTimeout(std::chrono::milliseconds timeout);

struct WebCallResult {
    bool success = false;
    /// What the caller mostly wants: the code of RegisterAccount (0 created, 1 taken,
    /// 2 failure) and SetSeat (0 seated, 1 failure, 2 taken), the number of a number reply (-1
    /// on failure), the count of records of a multi-record reply, else "ok" or "failed".
    std::string result;
    /// The reply's fields in order, Windows-1251; a multi-record reply's names are "K.name"
    /// with K from 1 for every entry up to the operation's maximum.
    NamedValues fields;

    /// The value of a field; empty when there is none.
    std::string_view Field(std::string_view name) const;
};

/// Reads the reply of a request that went through.
WebCallResult ReadWebCallReply(const WebRequest& request, std::string_view reply);

/// The result of a request that did not go through (no connection, time-out, error status).
WebCallResult FailedWebCall(const WebRequest& request);

}  // namespace falbrin::net
