// Benchmark of the endgame search: the fast search and the reference search side by side on a
// fixed set of seeded random final-phase positions (8 against 8 leading, 8 against 7 answering)
// and on the hard positions of tests/game/data/endgame_hard.txt. Prints median, 90th percentile
// and worst time per position, searched nodes, the time ratio, and a signature of the fast
// search's node counts that changes only when the search changes.
//
//   falbrin-bench-endgame [--literal-every N] [--hard-literal-every N] [--positions N]
//
// The reference search takes about half a minute for every hundred random positions and up to
// a minute and more for one hard position, so it runs on a sample: every Nth random position
// (default 20) and every Nth hard position (default 6).
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/endgame_literal.h"
#include "game/endgame_position.h"
#include "game/endgame_sample.h"
#include "game/endgame_search.h"

namespace {

using namespace falbrin::game;

// The fixed set: its seed and size; half of it leads, half answers.
constexpr std::uint64_t kFixedSeed = 20240601;
constexpr int kFixedPositions = 2000;
constexpr int kDefaultLiteralEvery = 20;
constexpr int kDefaultHardLiteralEvery = 6;
// Each fast search is timed as the best of this many runs, which keeps other programs on the
// machine out of the figures; the reference search runs once.
constexpr int kFastRuns = 3;
constexpr double kPercentile90 = 0.9;

// Milliseconds of processor time of this thread: other programs on a busy machine then change
// the figures little. Where the system offers no such clock, the wall clock.
double NowMs() {
#if defined(CLOCK_THREAD_CPUTIME_ID)
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
#else
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
#endif
}

using SearchFn = EndgameResult (*)(const Hand&, const Hand&, CardCode, int, int, int, Suit,
                                   const EndgameHooks&);

struct Measure {
    double ms = 0;
    std::uint64_t nodes = 0;
    EndgameResult result;
};

Measure Time(SearchFn search, const EndgamePosition& p, int runs) {
    Measure m;
    m.ms = 1e300;
    for (int r = 0; r < runs; ++r) {
        EndgameHooks hooks;
        hooks.nodes = &m.nodes;
        const double start = NowMs();
        m.result = search(p.mover, p.other, p.led, p.moverTotal, p.otherTotal, kEndgameRootDepth,
                          p.trump, hooks);
        m.ms = std::min(m.ms, NowMs() - start);
    }
    return m;
}

template <typename T>
T Quantile(std::vector<T> values, double q) {
    if (values.empty()) {
        return T{};
    }
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

struct Figures {
    std::vector<double> ms;
    std::vector<std::uint64_t> nodes;
};

void PrintRow(const char* set, std::size_t count, const char* search, const Figures& f) {
    std::printf("%-22s %6zu  %-8s %10.3f %10.3f %10.3f %12llu %12llu\n", set, count, search,
                Quantile(f.ms, 0.5), Quantile(f.ms, kPercentile90), Quantile(f.ms, 1.0),
                static_cast<unsigned long long>(Quantile(f.nodes, 0.5)),
                static_cast<unsigned long long>(Quantile(f.nodes, 1.0)));
}

// Runs both searches on a set and prints its rows; returns the number of disagreements.
int RunSet(const char* name, const std::vector<EndgamePosition>& positions, int literalEvery) {
    Figures fast;
    Figures fastSampled;
    Figures literal;
    std::vector<double> ratios;
    int disagreements = 0;
    std::size_t sampled = 0;
    for (std::size_t k = 0; k < positions.size(); ++k) {
        const Measure f = Time(EndgameSearch, positions[k], kFastRuns);
        fast.ms.push_back(f.ms);
        fast.nodes.push_back(f.nodes);
        if (k % literalEvery != 0) {
            continue;
        }
        ++sampled;
        const Measure l = Time(LiteralEndgameSearch, positions[k], 1);
        fastSampled.ms.push_back(f.ms);
        fastSampled.nodes.push_back(f.nodes);
        literal.ms.push_back(l.ms);
        literal.nodes.push_back(l.nodes);
        ratios.push_back(l.ms / f.ms);
        if (!(l.result == f.result)) {
            ++disagreements;
            std::printf("DISAGREE %s: fast %d %d %d, literal %d %d %d\n",
                        FormatEndgameLine({positions[k], 1}).c_str(), f.result.position,
                        f.result.moverTotal, f.result.otherTotal, l.result.position,
                        l.result.moverTotal, l.result.otherTotal);
        }
    }
    PrintRow(name, positions.size(), "fast", fast);
    if (sampled > 0) {
        PrintRow("  sample of the above", sampled, "fast", fastSampled);
        PrintRow("  sample of the above", sampled, "literal", literal);
        double literalTotal = 0;
        double fastTotal = 0;
        for (std::size_t k = 0; k < literal.ms.size(); ++k) {
            literalTotal += literal.ms[k];
            fastTotal += fastSampled.ms[k];
        }
        std::printf("%-22s %6zu  %-8s median %.0fx, total time %.0fx, worst %.0fx\n",
                    "  literal / fast", sampled, "ratio", Quantile(ratios, 0.5),
                    literalTotal / fastTotal,
                    Quantile(literal.ms, 1.0) / Quantile(fastSampled.ms, 1.0));
    }
    std::printf("%-22s %6s  %-8s %016llx\n", "  node signature", "", "fast",
                static_cast<unsigned long long>(NodeSignature(fast.nodes)));
    return disagreements;
}

std::vector<EndgamePosition> HardSet() {
    std::ifstream in(FALBRIN_ENDGAME_HARD_SET);
    std::vector<EndgamePosition> positions;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const auto parsed = ParseEndgameLine(line);
        if (const auto* p = std::get_if<EndgameLine>(&parsed)) {
            positions.push_back(p->position);
        } else {
            std::fprintf(stderr, "hard set: %s: %s\n", line.c_str(),
                         std::get<std::string>(parsed).c_str());
        }
    }
    return positions;
}

int Option(int argc, char** argv, std::string_view name, int fallback) {
    for (int k = 1; k + 1 < argc; ++k) {
        if (argv[k] == name) {
            return std::max(1, std::atoi(argv[k + 1]));
        }
    }
    return fallback;
}

}  // namespace

int main(int argc, char** argv) {
    const int literalEvery = Option(argc, argv, "--literal-every", kDefaultLiteralEvery);
    const int hardLiteralEvery =
        Option(argc, argv, "--hard-literal-every", kDefaultHardLiteralEvery);
    const int count = Option(argc, argv, "--positions", kFixedPositions);

    // The first search allocates the transposition table; keep that out of the figures.
    const std::vector<EndgamePosition> fixed = DealFullEndgameSet(kFixedSeed, count);
    Time(EndgameSearch, fixed.front(), 1);

    std::printf("Endgame search, processor time in ms per position (fast: best of %d runs)\n",
                kFastRuns);
    std::printf("%-22s %6s  %-8s %10s %10s %10s %12s %12s\n", "set", "count", "search", "median",
                "p90", "worst", "nodes median", "nodes worst");
    int disagreements = RunSet("fixed 8v8 / 8v7", fixed, literalEvery);
    disagreements += RunSet("hard", HardSet(), hardLiteralEvery);
    std::printf("literal sample: every %d-th fixed position, every %d-th hard position\n",
                literalEvery, hardLiteralEvery);
    if (disagreements > 0) {
        std::printf("%d positions where the searches disagree\n", disagreements);
        return 1;
    }
    return 0;
}
