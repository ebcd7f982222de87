// The settings of `falbrin-service serve`: defaults, then a configuration file of "key = value"
// lines, then the command line, each overriding the one before.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace falbrin::service {

struct ServiceConfig {
    std::string listenHost = "127.0.0.1";
    int listenPort = 25680;
    int tablesPort = 25690;
    int firstTable = 1;  // the tables this process's game server plays (the others: other
    int lastTable = 10;  // processes', as recorded in the shared database)
    std::string dataDir = "falbrin-service-data";
    std::string database;        // empty: SQLite in the data folder
    std::string publicUrl;       // how clients reach the service; empty: http://HOST:PORT
    std::string gameServerHost;  // listed in the table records; empty: the listening host
    std::string serverMessage = "Welcome to the Falbrin tournament!";
    std::string sync = "full";  // SQLite synchronous level: full or normal
    unsigned threads = 16;
    unsigned requestTimeoutSeconds = 10;  // for a whole request, and for writing its reply
    bool rateLimits = true;
    std::string trustedProxy;    // its X-Forwarded-For names the caller; empty: none
    std::string mobileDownload;  // the mobile edition's file, named on the status page
    std::string mobileStore;     // its store page
};

/// "HOST:PORT" (or "[v6]:PORT") into its parts; nothing when malformed.
std::optional<std::pair<std::string, int>> ParseHostPort(const std::string& text);

/// Applies one setting by key ("listen", "tables-port", "data", "database", "public-url",
/// "game-host", "tables", "message", "sync", "threads", "request-timeout", "rate-limits",
/// "trusted-proxy", "mobile-download", "mobile-store"); an error text when the key or the value is
/// wrong.
std::string ApplySetting(ServiceConfig& config, const std::string& key, const std::string& value);

/// Reads a configuration file; an error text (with the line number) when it cannot.
std::string ReadConfigFile(ServiceConfig& config, const std::string& path);

/// The options of the command line after the subcommand: --config FILE first, then the others
/// as --key VALUE (the keys of ApplySetting, plus --no-rate-limits).
std::string ParseServeArguments(ServiceConfig& config, const std::vector<std::string>& args);

}  // namespace falbrin::service
