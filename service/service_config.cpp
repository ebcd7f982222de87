/*
 * Turns textual settings into a ServiceConfig. ApplySetting checks and stores one key and value,
 * and ReadConfigFile feeds it the lines of a file. ParseServeArguments reads every --config file
 * first and only then applies the other --key VALUE pairs, so the command line wins whatever the
 * order of its arguments. Each function returns an empty string on success and the first error
 * text otherwise. Settings applied before an error stay in the config.
 */
#include "service/service_config.h"

#include <charconv>
#include <fstream>

namespace falbrin::service {

namespace {

constexpr std::size_t kMaxConfigLine = 4096;

// Accepts only a whole decimal number from 0 to 65535, with nothing before or after it; an empty
// text fails. It also serves for table numbers, thread counts and timeouts.
std::optional<int> ParsePort(const std::string& text) {
    int port = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (ec != std::errc() || end != text.data() + text.size() || port < 0 || port > 65535) {
        return std::nullopt;
    }
    return port;
}

std::string Trim(const std::string& s) {
    // Strips spaces, tabs and carriage returns at both ends, so files with CRLF endings read the
    // same. An all-blank text becomes empty.
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return {};
    }
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

std::optional<std::pair<std::string, int>> ParseHostPort(const std::string& text) {
    // The last colon splits, so "[::1]:8080" gives host "::1" and port 8080 once the brackets are
    // stripped. A leading colon or an empty host is refused.
    const auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) {
        return std::nullopt;
    }
    std::string host = text.substr(0, colon);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    const auto port = ParsePort(text.substr(colon + 1));
    if (!port || host.empty()) {
        return std::nullopt;
    }
    return std::make_pair(host, *port);
}

std::string ApplySetting(ServiceConfig& c, const std::string& key, const std::string& value) {
    if (key == "listen") {
        const auto hp = ParseHostPort(value);
        if (!hp) {
            return "listen: expected HOST:PORT, got " + value;
        }
        c.listenHost = hp->first;
        c.listenPort = hp->second;
    } else if (key == "tables-port") {
        const auto port = ParsePort(value);
        // The port plus nine must still be a valid port, so 65526 is the highest accepted.
        if (!port || *port + 9 > 65535) {
            return "tables-port: expected a port number, got " + value;
        }
        c.tablesPort = *port;
    } else if (key == "tables") {
        // "FIRST-LAST" or one table.
        const auto dash = value.find('-');
        // Without a dash, substr(0, npos) takes the whole value and the last table equals the
        // first. "4" gives 4-4 and "2-7" gives 2-7, while "7-2" and "0-3" fail.
        const auto first = ParsePort(value.substr(0, dash));
        const auto last = dash == std::string::npos ? first : ParsePort(value.substr(dash + 1));
        if (!first || !last || *first < 1 || *last > 10 || *first > *last) {
            return "tables: expected FIRST-LAST within 1-10, got " + value;
        }
        c.firstTable = *first;
        c.lastTable = *last;
    } else if (key == "data") {
        c.dataDir = value;
    } else if (key == "database") {
        c.database = value;
    } else if (key == "public-url") {
        c.publicUrl = value;
    } else if (key == "game-host") {
        c.gameServerHost = value;
    } else if (key == "mobile-download" || key == "mobile-store") {
        if (!value.starts_with("http://") && !value.starts_with("https://")) {
            return key + ": expected an http:// or https:// address, got " + value;
        }
        (key == "mobile-download" ? c.mobileDownload : c.mobileStore) = value;
    } else if (key == "trusted-proxy") {
        c.trustedProxy = value;
    } else if (key == "message") {
        c.serverMessage = value;
    } else if (key == "sync") {
        if (value != "full" && value != "normal") {
            return "sync: expected full or normal, got " + value;
        }
        c.sync = value;
    } else if (key == "threads") {
        const auto n = ParsePort(value);
        if (!n || *n < 1 || *n > 256) {
            return "threads: expected 1 to 256, got " + value;
        }
        c.threads = static_cast<unsigned>(*n);
    } else if (key == "request-timeout") {
        const auto n = ParsePort(value);
        if (!n || *n < 1 || *n > 600) {
            return "request-timeout: expected 1 to 600 seconds, got " + value;
        }
        c.requestTimeoutSeconds = static_cast<unsigned>(*n);
    } else if (key == "rate-limits") {
        if (value != "on" && value != "off") {
            return "rate-limits: expected on or off, got " + value;
        }
        c.rateLimits = value == "on";
    } else {
        return "unknown setting " + key;
    }
    return {};
}

std::string ReadConfigFile(ServiceConfig& config, const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        return "cannot read " + path;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // A line over 4096 bytes stops the reading with an error naming that line.
        if (line.size() > kMaxConfigLine) {
            return path + ":" + std::to_string(number) + ": line too long";
        }
        const std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed.front() == '#') {
            continue;
        }
        // Only the first equals sign splits, so a value such as the message may itself contain
        // '='.
        const auto equals = trimmed.find('=');
        if (equals == std::string::npos) {
            return path + ":" + std::to_string(number) + ": expected key = value";
        }
        const std::string error =
            ApplySetting(config, Trim(trimmed.substr(0, equals)), Trim(trimmed.substr(equals + 1)));
        if (!error.empty()) {
            return path + ":" + std::to_string(number) + ": " + error;
        }
    }
    return {};
}

std::string ParseServeArguments(ServiceConfig& config, const std::vector<std::string>& args) {
    // In this first pass, each --config followed by a value is read in order, so later files
    // override earlier ones.
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "--config") {
            if (std::string error = ReadConfigFile(config, args[i + 1]); !error.empty()) {
                return error;
            }
        }
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--no-rate-limits") {
            config.rateLimits = false;
            continue;
        }
        // Apart from --no-rate-limits, every option takes a value. A bare word, or a final option
        // without a value, is an error.
        if (a.rfind("--", 0) != 0 || i + 1 >= args.size()) {
            return "unexpected argument " + a;
        }
        const std::string value = args[++i];
        // Its file was already read in the first pass.
        if (a == "--config") {
            continue;
        }
        if (std::string error = ApplySetting(config, a.substr(2), value); !error.empty()) {
            return error;
        }
    }
    return {};
}

}  // namespace falbrin::service
