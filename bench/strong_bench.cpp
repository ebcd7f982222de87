// Strength and speed of the strong computer player. Plays paired games: with each seed one game
// with the strong player on player 1's side and one with the seats swapped, the same seed giving
// both games the same packs, so that luck of the deal cancels out. The opponent is the described
// computer, the strong player itself, or a random player. Prints the games, the strong player's
// wins with the 95 % interval of its win rate, decisions per second and the percentiles of the
// processor time per card choice (single-threaded).
//
//   strong_bench [--pairs N] [--seed S] [--opponent classic|strong|random] [--short]
//                [--worlds N] [--exact-worlds N] [--exact-stock N] [--no-lead-fight]
//                [--no-lead-inference] [--threads N] [--progress N] [--jobs N]
//
// --progress N prints the figures so far after every N pairs, so that a long run can be read
// (or stopped) on the way. --jobs N plays the pairs on N threads; the figures are the same as
// on one (each decision is timed by its own thread's processor time). --threads 2 searches every
// decision on two threads and times it by the wall clock.
#include <time.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "tools/cli/selfplay.h"

namespace {

using namespace falbrin;
using cli::FirstPlayer;
using cli::SecondPlayer;

constexpr double kZ95 = 1.959964;

double ThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Decisions searched on two threads are timed by the wall clock: the processor time of one
// thread would leave out the other's share.
double WallMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> v, double q) {
    if (v.empty()) {
        return 0.0;
    }
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

struct Options {
    long pairs = 1000;
    long progress = 0;
    int jobs = 1;
    std::uint64_t seed = 1;
    std::string_view opponent = "classic";
    bool shortGame = false;
    game::StrongBudget budget;
};

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        const bool value = i + 1 < argc;
        if (a == "--pairs" && value) {
            o.pairs = std::atol(argv[++i]);
        } else if (a == "--seed" && value) {
            o.seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (a == "--opponent" && value) {
            o.opponent = argv[++i];
        } else if (a == "--threads" && value) {
            o.budget.threads = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--jobs" && value) {
            o.jobs = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--progress" && value) {
            o.progress = std::atol(argv[++i]);
        } else if (a == "--short") {
            o.shortGame = true;
        } else if (a == "--worlds" && value) {
            o.budget.worlds = std::atoi(argv[++i]);
        } else if (a == "--exact-worlds" && value) {
            o.budget.exactWorlds = std::atoi(argv[++i]);
        } else if (a == "--no-lead-inference") {
            o.budget.inferFromLead = false;
        } else if (a == "--no-lead-fight") {
            o.budget.fightForLead = false;
        } else if (a == "--exact-stock" && value) {
            o.budget.exactStock = std::atoi(argv[++i]);
        } else {
            return false;
        }
    }
    return o.pairs > 0 &&
           (o.opponent == "classic" || o.opponent == "strong" || o.opponent == "random");
}

struct Results {
    double wins = 0;       // a drawn game counts half
    long long margin = 0;  // the strong player's final score minus the other's, summed
    long games = 0, pairs = 0, draws = 0, deals = 0;
    double seconds = 0;
};

void Report(const Options& o, const Results& r, const std::vector<double>& durations) {
    // Wilson's score interval, which stays inside 0..100 % for rates near either end.
    const double n = static_cast<double>(r.games);
    const double rate = r.wins / n;
    const double z2 = kZ95 * kZ95;
    const double centre = (rate + z2 / (2 * n)) / (1 + z2 / n);
    const double half = kZ95 * std::sqrt(rate * (1 - rate) / n + z2 / (4 * n * n)) / (1 + z2 / n);
    double decisionMs = 0;
    for (const double d : durations) {
        decisionMs += d;
    }
    std::printf("strong against %s: games %ld (%ld pairs), deals %ld, draws %ld\n",
                std::string(o.opponent).c_str(), r.games, r.pairs, r.deals, r.draws);
    std::printf(
        "strong wins %.1f, win rate %.1f %% (95 %% interval %.1f .. %.1f %%), mean "
        "margin %.1f points a game\n",
        r.wins, 100 * rate, 100 * (centre - half), 100 * (centre + half),
        static_cast<double>(r.margin) / n);
    std::printf(
        "decisions %zu, decisions per second %.1f, %s time in ms per decision: "
        "p50 %.2f p90 %.2f p99 %.2f max %.2f\n",
        durations.size(),
        decisionMs > 0 ? 1e3 * static_cast<double>(durations.size()) / decisionMs : 0.0,
        o.budget.threads > 1 ? "wall-clock" : "processor", Percentile(durations, 0.5),
        Percentile(durations, 0.9), Percentile(durations, 0.99), Percentile(durations, 1.0));
    std::printf(
        "budget: worlds %d, exact worlds %d, exact at stock %d, threads %d; %.1f s of processor "
        "time\n",
        o.budget.worlds, o.budget.exactWorlds, o.budget.exactStock, o.budget.threads, r.seconds);
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) {
        std::fprintf(
            stderr,
            "usage: strong_bench [--pairs N] [--seed S] [--opponent classic|strong|random] "
            "[--short] [--worlds N] [--exact-worlds N] [--exact-stock N] [--no-lead-fight]\n"
            "       [--no-lead-inference] [--threads N] [--progress N] [--jobs N]\n");
        return 2;
    }
    // The opponent on each side: player 1 classic, strong or random; player 2 the mirrored
    // classic computer, the strong one or random.
    const FirstPlayer opponent1 = o.opponent == "strong"   ? FirstPlayer::Strong
                                  : o.opponent == "random" ? FirstPlayer::Random
                                                           : FirstPlayer::Classic;
    const SecondPlayer opponent2 = o.opponent == "strong"   ? SecondPlayer::Strong
                                   : o.opponent == "random" ? SecondPlayer::Random
                                                            : SecondPlayer::Mirror;
    // The pairs are shared out over the jobs; each pair's games and times are the same on any
    // thread (processor time is the thread's own), and the figures are sums over the pairs.
    std::vector<double> durations;
    Results results;
    std::atomic<long> nextPair{0};
    std::atomic<bool> broken{false};
    std::mutex lock;
    const auto work = [&] {
        for (long k = nextPair++; k < o.pairs && !broken; k = nextPair++) {
            const std::uint64_t seed = o.seed + static_cast<std::uint64_t>(k);
            Results pair;
            std::vector<double> pairDurations;
            for (int strongSide = 1; strongSide <= 2; ++strongSide) {
                cli::SelfPlayer player(seed, o.shortGame, false,
                                       strongSide == 1 ? opponent2 : SecondPlayer::Strong, false,
                                       strongSide == 1 ? FirstPlayer::Strong : opponent1, o.budget);
                // Only the measured side's decisions are timed.
                player.strong(strongSide)
                    .MeasureDecisions(o.budget.threads > 1 ? WallMs : ThreadMs, &pairDurations);
                const double start = ThreadMs();
                const cli::SelfPlayGame game = player.PlayGame();
                pair.seconds += (ThreadMs() - start) / 1e3;
                if (game.broken) {
                    const std::lock_guard<std::mutex> guard(lock);
                    std::printf("invariant broken: seed %llu: %s\n",
                                static_cast<unsigned long long>(seed), game.broken->c_str());
                    broken = true;
                    return;
                }
                const int mine = strongSide == 1 ? game.score1 : game.score2;
                const int theirs = strongSide == 1 ? game.score2 : game.score1;
                pair.wins += mine > theirs ? 1.0 : mine == theirs ? 0.5 : 0.0;
                pair.draws += mine == theirs ? 1 : 0;
                pair.margin += mine - theirs;
                pair.deals += game.deals;
                ++pair.games;
            }
            const std::lock_guard<std::mutex> guard(lock);
            results.wins += pair.wins;
            results.draws += pair.draws;
            results.margin += pair.margin;
            results.deals += pair.deals;
            results.games += pair.games;
            results.seconds += pair.seconds;
            ++results.pairs;
            durations.insert(durations.end(), pairDurations.begin(), pairDurations.end());
            if (o.progress > 0 && results.pairs % o.progress == 0 && results.pairs < o.pairs) {
                Report(o, results, durations);
                std::fflush(stdout);
            }
        }
    };
    std::vector<std::thread> jobs;
    for (int j = 1; j < o.jobs; ++j) {
        jobs.emplace_back(work);
    }
    work();
    for (std::thread& job : jobs) {
        job.join();
    }
    if (broken) {
        return 1;
    }
    Report(o, results, durations);
    return 0;
}
