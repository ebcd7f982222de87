/*
 * Runs one web-service operation from the command line. Leading options are read first, then the
 * operation name is looked up, then each name=value pair fills one call input. The service base is
 * chosen and a request is made from the input before a web client over the given transport makes
 * the call. Usage faults return 2 before anything is sent; otherwise the exit code follows the
 * result's success.
 */
#include "tools/cli/web_command.h"

#include <cstdio>
#include <string>

#include "client/web_address.h"
#include "client/web_curl_transport.h"
#include "common/cp1251.h"
#include "tools/cli/print_line.h"

namespace falbrin::cli {

namespace {

// Every bad command line in RunWebCommand ends here, which is why the exit code is 2.
int UsageError(const std::string& message) {
    std::fprintf(stderr,
                 "error: %s\nusage: falbrin-cli web [--service URL] [--raw] OPERATION "
                 "[name=value ...]\n",
                 message.c_str());
    return 2;
}

// An exact-name search of the operation table; nothing when no entry matches.
std::optional<net::WebOperation> OperationNamed(std::string_view name) {
    for (const net::WebOperationInfo& info : net::WebOperations()) {
        if (info.name == name) {
            return info.operation;
        }
    }
    return std::nullopt;
}

// "seat", "game" and "kind" choose the placeholders of the field names; every other pair is a
// field value (UTF-8 on the command line, Windows-1251 in the request).
std::string ReadPair(std::string_view pair, net::WebCallInput& input) {
    // The name must not be empty, so "=x" is refused, while "x=" gives an empty value.
    const std::size_t equals = pair.find('=');
    if (equals == std::string_view::npos || equals == 0) {
        return "not name=value: " + std::string(pair);
    }
    const std::string_view name = pair.substr(0, equals);
    const std::string_view value = pair.substr(equals + 1);
    if (name == "seat") {
        if (value != "1" && value != "2") {
            return "seat is 1 or 2";
        }
        input.seat = value[0] - '0';
    } else if (name == "game") {
        // At most three plain digits, so stoi cannot overflow or meet a sign; "007" is read as 7.
        if (value.empty() || value.size() > 3 ||
            value.find_first_not_of("0123456789") != std::string_view::npos) {
            return "game is a number of 1 to 3 digits";
        }
        input.gameNumber = std::stoi(std::string(value));
    } else if (name == "kind") {
        if (value != "s" && value != "r" && value != "k") {
            return "kind is s, r or k";
        }
        input.kind = value[0];
    } else {
        // A repeated name is appended again rather than replaced, and the order of the pairs is
        // kept.
        input.values.emplace_back(std::string(name), ToCp1251(value));
    }
    // An empty string means the pair was accepted.
    return {};
}

// Every value the service sent is shown in UTF-8 with its control characters escaped.
void PrintReplyField(std::string_view name, std::string_view cp1251) {
    PrintField(name, FromCp1251(cp1251));
}

}  // namespace

// Options must come before the operation: the loop stops at the first argument not starting with
// "--".
int RunWebCommand(Args args, net::WebTransport& transport) {
    std::optional<std::string_view> service;
    bool raw = false;
    std::size_t next = 0;
    for (; next < args.size() && args[next].starts_with("--"); ++next) {
        if (args[next] == "--raw") {
            raw = true;
        } else if (args[next] == "--service" && next + 1 < args.size()) {
            service = args[++next];
        } else {
            return UsageError("unknown option " + std::string(args[next]));
        }
    }
    if (next == args.size()) {
        return UsageError("no operation");
    }
    const auto operation = OperationNamed(args[next]);
    if (!operation) {
        return UsageError("unknown operation " + std::string(args[next]));
    }
    net::WebCallInput input;
    input.operation = *operation;
    for (++next; next < args.size(); ++next) {
        if (std::string error = ReadPair(args[next], input); !error.empty()) {
            return UsageError(error);
        }
    }
    const net::ServiceBaseChoice base = net::ChooseServiceBase(service);
    if (base.base.empty()) {
        return UsageError(base.error);
    }
    // Only whether a request can be made matters here, so bad input is a usage fault (2) rather
    // than a failed call (1).
    if (const net::WebCallMaking made = net::MakeWebCall(input); !made.request) {
        return UsageError(made.error);
    }

    net::WebClient client(transport, base.base);
    const net::WebCallOutcome outcome = client.Call(input);
    if (raw) {
        PrintReplyField("request", outcome.body);
        if (outcome.reply) {
            PrintReplyField("reply", *outcome.reply);
        }
    }
    // The error is printed, but only result.success decides the exit code.
    if (!outcome.error.empty()) {
        PrintField("error", outcome.error);
    }
    for (const auto& [name, value] : outcome.result.fields) {
        PrintReplyField(name, value);
    }
    PrintField("result", outcome.result.result);
    return outcome.result.success ? 0 : 1;
}

// A curl transport that lives for this one call.
int WebCommand(Args args) {
    net::CurlTransport transport;
    return RunWebCommand(args, transport);
}

}  // namespace falbrin::cli
