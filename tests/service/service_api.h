// A client of the real service for the tests: POST bodies as they stand or as escaped forms, and
// GETs, from a chosen loopback address (127.0.0.2, 127.0.0.3, ... tell players apart).
#pragma once

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "wire/web_reply.h"

namespace falbrin::service {

using Fields = std::vector<std::pair<std::string, std::string>>;

class Api {
  public:
    explicit Api(int port, std::string from = "127.0.0.1") : client_("127.0.0.1", port) {
        client_.set_read_timeout(10, 0);
        client_.set_tcp_nodelay(true);
        client_.set_default_headers({{"User-Agent", "ZibSpecAccess"}});
        client_.set_socket_options([from](int socket) {
            sockaddr_in local{};
            local.sin_family = AF_INET;
            inet_pton(AF_INET, from.c_str(), &local.sin_addr);
            ::bind(socket, reinterpret_cast<const sockaddr*>(&local), sizeof local);
        });
    }
    /// A raw body as it stands.
    std::string Raw(const std::string& path, const std::string& body, int* status = nullptr) {
        auto res = client_.Post(path, body, "application/x-www-form-urlencoded");
        if (status) {
            *status = res ? res->status : -1;
        }
        return res ? res->body : "<no reply>";
    }
    /// A form body: every value escaped, the fields in the order given.
    std::string Form(const std::string& path, const Fields& fields) {
        std::string body;
        for (const auto& [name, value] : fields) {
            body +=
                (body.empty() ? "" : "&") + name + "=" + httplib::detail::encode_query_param(value);
        }
        return Raw(path, body);
    }
    /// A raw body made of the fields in the order given, values as they stand (the body form of
    /// the operations that the client sends unescaped).
    std::string RawForm(const std::string& path, const Fields& fields) {
        std::string body;
        for (const auto& [name, value] : fields) {
            body += (body.empty() ? "" : "&") + name + "=" + value;
        }
        return Raw(path, body);
    }
    std::string Get(const std::string& path, int* status = nullptr) {
        auto res = client_.Get(path);
        if (status) {
            *status = res ? res->status : -1;
        }
        return res ? res->body : "<no reply>";
    }

  private:
    httplib::Client client_;
};

/// Registers the nick with the registration form the program sends (which also proves it from
/// the api's address).
inline std::string RegisterAccount(Api& api, const std::string& nick, const std::string& pw) {
    return api.RawForm("/account", {{"nick", nick},
                                    {"pw", pw},
                                    {"city", "Riga"},
                                    {"country1", "1-026"},
                                    {"country2", "Latvia"},
                                    {"sex", "W"},
                                    {"email", "a@example.org"},
                                    {"dater", "13.12.2026"},
                                    {"R01", "#"},
                                    {"R02", "#"},
                                    {"R03", "#"},
                                    {"R04", "0"},
                                    {"R05", "0"},
                                    {"R06", "0"}});
}

/// Posts a record to a board as the program does; text is the record's own text.
inline std::string PostBoardRecord(Api& api, int board, const std::string& nick, long long score,
                                   const std::string& text = "#") {
    return api.RawForm("/board", {{"gid", std::to_string(board)},
                                  {"nick", nick},
                                  {"city", "Riga"},
                                  {"country", "1-026"},
                                  {"score", std::to_string(score)},
                                  {"R7", "W"},
                                  {"R8", "5.7f"},
                                  {"R9", "#"},
                                  {"R10", text + "*"}});
}

/// The account's game record as the service gives it back: Kon, Best, Rating, Sessions, KonL,
/// Score.
struct SeriesRecord {
    long long kon = 0, best = 0, sessions = 0, konL = 0, score = 0;
    double rating = 0;
};

inline std::optional<SeriesRecord> ReadSeriesRecord(Api& api, const std::string& nick,
                                                    const std::string& pw) {
    const auto records = net::ReadRecords(
        api.Form("/account", {{"nick", nick}, {"pw", pw}, {"crdfalbest", "0"}}), '$', 1);
    if (records.empty()) {
        return std::nullopt;
    }
    const auto w = net::RecordWords(records[0]);
    if (w.size() < 6) {
        return std::nullopt;
    }
    return SeriesRecord{std::stoll(w[0]), std::stoll(w[1]), std::stoll(w[3]),
                        std::stoll(w[4]), std::stoll(w[5]), std::stod(w[2])};
}

inline std::string PostSeriesRecord(Api& api, const std::string& nick, const std::string& pw,
                                    const SeriesRecord& r) {
    char rating[64];
    std::snprintf(rating, sizeof rating, "%.4f", r.rating);
    return api.RawForm("/account", {{"nick", nick},
                                    {"pw", pw},
                                    {"crdfalkon", std::to_string(r.kon)},
                                    {"crdfalbest", std::to_string(r.best)},
                                    {"crdfalrating", rating},
                                    {"crdfalses", std::to_string(r.sessions)},
                                    {"crdfalkonl", std::to_string(r.konL)},
                                    {"crdfalscore", std::to_string(r.score)},
                                    {"crdfalR1", "0"},
                                    {"crdfalR2", "#"}});
}

/// Plays account games as the program does: per game the record is read, posted in advance with
/// the game counted as a loss of 1000, read again and posted with the real result; the twentieth
/// game of a series completes it. Returns the series score after the last game, or nothing when a
/// request failed.
inline std::optional<long long> PlayAccountGames(Api& api, const std::string& nick,
                                                 const std::string& pw,
                                                 const std::vector<int>& results) {
    constexpr double kPerGame = 20.0;
    constexpr long long kSeries = 20;
    auto sum = [&](double rating, long long n) { return (rating - n / kPerGame) * n; };
    auto first = ReadSeriesRecord(api, nick, pw);
    if (!first) {
        return std::nullopt;
    }
    long long series = first->score;
    for (const int result : results) {
        auto read = ReadSeriesRecord(api, nick, pw);
        if (!read) {
            return std::nullopt;
        }
        SeriesRecord advance = *read;
        const long long n = read->kon;
        advance.kon = n + 1;
        advance.rating = (sum(read->rating, n) - 1000) / (n + 1) + (n + 1) / kPerGame;
        if (PostSeriesRecord(api, nick, pw, advance) != "ok") {
            return std::nullopt;
        }
        read = ReadSeriesRecord(api, nick, pw);
        if (!read) {
            return std::nullopt;
        }
        SeriesRecord done = *read;
        const long long games = std::max<long long>(read->kon, 1);
        done.rating = (sum(read->rating, games) + 1000 + result) / games + games / kPerGame;
        series += result;
        if (read->konL + 1 >= kSeries) {
            done.best = std::max(read->best, series);
            done.sessions = read->sessions + 1;
            done.konL = 0;
            done.score = 0;
        } else {
            done.konL = read->konL + 1;
            done.score = series;
        }
        if (PostSeriesRecord(api, nick, pw, done) != "ok") {
            return std::nullopt;
        }
        if (done.konL == 0) {
            return series;
        }
    }
    return series;
}

}  // namespace falbrin::service
