// What a load run measured: requests per second, the median and 99th percentile latency (ms),
// and the requests that failed; shared by the service's benchmarks.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace falbrin::bench {

struct LoadFigures {
    double perSecond = 0;
    double p50 = 0;
    double p99 = 0;
    long long failures = 0;
};

/// The p-th quantile (0..1) of v, which it partly reorders; 0 for no values.
inline double Percentile(std::vector<double>& v, double p) {
    if (v.empty()) {
        return 0;
    }
    const auto k = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1));
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
    return v[k];
}

/// The figures of a run of the given length from each client's latencies.
inline LoadFigures Summarize(const std::vector<std::vector<double>>& latencies, double seconds,
                             long long failures) {
    std::vector<double> all;
    for (const auto& l : latencies) {
        all.insert(all.end(), l.begin(), l.end());
    }
    LoadFigures f;
    f.perSecond = static_cast<double>(all.size()) / seconds;
    f.p50 = Percentile(all, 0.50);
    f.p99 = Percentile(all, 0.99);
    f.failures = failures;
    return f;
}

}  // namespace falbrin::bench
