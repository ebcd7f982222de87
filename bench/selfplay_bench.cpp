// Self-play speed: whole games through the deal flow with two random players, the deal record
// checked after every action (as `falbrin-cli selfplay` plays them). Reports games per second.
#include <benchmark/benchmark.h>

#include "tools/cli/selfplay.h"

namespace {

void BM_SelfPlayGame(benchmark::State& state) {
    falbrin::cli::SelfPlayer player(1, state.range(0) != 0, false);
    for (auto _ : state) {
        const falbrin::cli::SelfPlayGame game = player.PlayGame();
        benchmark::DoNotOptimize(game.score1);
        if (game.broken) {
            state.SkipWithError(game.broken->c_str());
            break;
        }
    }
    state.counters["games/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SelfPlayGame)->Arg(0)->ArgName("short")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelfPlayGame)->Arg(1)->ArgName("short")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
