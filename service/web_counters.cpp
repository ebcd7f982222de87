// The counter operations: usage counters of a game (starts, likes, the twelve game counters) and
// the forty deal counters of the statistics.
#include "service/web_answers.h"
#include "service/web_service.h"

namespace falbrin::service {

namespace {

/// The counters R1, R2, ... of a request.
template <std::size_t N>
std::array<long long, N> Counters(const net::WebRequest& q) {
    std::array<long long, N> c{};
    for (std::size_t i = 0; i < N; ++i) {
        c[i] = q.Integer("R" + std::to_string(i + 1));
    }
    return c;
}

int Game(const net::WebRequest& q) {
    return static_cast<int>(q.Integer("gid"));
}

}  // namespace

std::string WebService::ReadUsageCounters(const Asked& a) {
    const UsageCounters u = store_.ReadUsage(Game(a.q));
    std::vector<std::string> words{Num(u.starts), Num(u.firstStarts), Num(u.likes), u.lastLike};
    for (long long c : u.game) {
        words.push_back(Num(c));
    }
    return net::RecordReply(words);
}

std::string WebService::CountStart(const Asked& a) {
    store_.CountStart(Game(a.q), a.q.Integer("stat2") == 1);
    return Ok();
}

std::string WebService::CountLike(const Asked& a) {
    store_.CountLike(Game(a.q), a.q.Value("stat4"));
    return Ok();
}

std::string WebService::PostGameCounters(const Asked& a) {
    store_.AddGameCounters(Game(a.q), Counters<kGameCounters>(a.q));
    return Ok();
}

std::string WebService::ReadDealCounters(const Asked& a) {
    std::vector<std::string> words;
    for (long long c : store_.ReadDealCounters(Game(a.q))) {
        words.push_back(Num(c));
    }
    return net::RecordReply(words);
}

std::string WebService::PostDealCounters(const Asked& a) {
    store_.AddDealCounters(Game(a.q), Counters<kDealCounters>(a.q));
    return Ok();
}

}  // namespace falbrin::service
