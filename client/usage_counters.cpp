#include "client/usage_counters.h"

namespace falbrin::net {

namespace {

constexpr long long kSeries = 20;
constexpr std::size_t kDealCounters = 40;

}  // namespace

std::array<long long, 12> GameCounters(const FinishedGame& game) {
    std::array<long long, 12> r{};
    switch (game.kind) {
        case CountedGame::Computer:
        case CountedGame::Account:
            r[0] = 1;
            r[1] = game.gameNumber > 0 && game.gameNumber % kSeries == 0 ? 1 : 0;
            r[2] = game.result > 0 ? game.result : 0;
            r[3] = game.result < 0 ? -game.result : 0;
            break;
        case CountedGame::Network:
            r[4] = game.networkServer ? 1 : 0;
            break;
        case CountedGame::OnlineTable:
            r[5] = game.onlineSeat == 1 ? 1 : 0;
            break;
    }
    return r;
}

WebCallInput GameCountersCall(const FinishedGame& game) {
    WebCallInput input{WebOperation::PostGameCounters, {{"gid", std::to_string(kGameNumber)}}};
    const std::array<long long, 12> counters = GameCounters(game);
    for (std::size_t i = 0; i < counters.size(); ++i) {
        input.values.emplace_back("R" + std::to_string(i + 1), std::to_string(counters[i]));
    }
    return input;
}

WebCallInput DealCountersCall(const std::array<long long, 31>& gameValues) {
    WebCallInput input{WebOperation::PostDealCounters, {{"gid", std::to_string(kGameNumber)}}};
    for (std::size_t i = 0; i < kDealCounters; ++i) {
        const long long value = i < gameValues.size() ? gameValues[i] : 0;
        input.values.emplace_back("R" + std::to_string(i + 1), std::to_string(value));
    }
    return input;
}

std::optional<std::array<long long, 31>> WorldDealCounters(const WebCallResult& result) {
    if (!result.success) {
        return std::nullopt;
    }
    std::array<long long, 31> sums{};
    for (std::size_t i = 0; i < sums.size(); ++i) {
        sums[i] = std::stoll(std::string(result.Field("R" + std::to_string(i + 1))));
    }
    return sums;
}

std::array<std::string, 10> WorldStatisticsValues(const WebCallResult& result) {
    // The service's words: stat1..stat4, then statX1..statX12 of which the first six are the
    // game counters R1..R6. The last like's nick is the service's "#" until somebody liked: then
    // there is nobody to show.
    const std::string_view lastLike = result.Field("stat4");
    return {std::string(result.Field("stat1")),  std::string(result.Field("stat2")),
            std::string(result.Field("stat3")),  std::string(lastLike == "#" ? "" : lastLike),
            std::string(result.Field("statX1")), std::string(result.Field("statX2")),
            std::string(result.Field("statX3")), std::string(result.Field("statX4")),
            std::string(result.Field("statX5")), std::string(result.Field("statX6"))};
}

}  // namespace falbrin::net
