// Self-play speed: whole games through the deal flow, the computer player as player 1 against a
// random player 2 or against itself mirrored to player 2's side, the deal record checked after
// every action (as `falbrin-cli selfplay` plays them). Reports games per second.
#include <benchmark/benchmark.h>

#include "tools/cli/selfplay.h"

namespace {

using falbrin::cli::SecondPlayer;

void BM_SelfPlayGame(benchmark::State& state) {
    const bool shortGame = state.range(0) != 0;
    const SecondPlayer second = state.range(1) != 0 ? SecondPlayer::Mirror : SecondPlayer::Random;
    falbrin::cli::SelfPlayer player(1, shortGame, false, second);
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
BENCHMARK(BM_SelfPlayGame)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"short", "mirror"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
