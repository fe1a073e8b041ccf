#pragma once

// Measuring a piece of work beside its baseline on a shared machine: every iteration runs the
// baseline and then the work, so both meet the same load, and the ratio of their medians is
// reported. Run with --benchmark_repetitions to get several such ratios; their median is the
// figure to read.
//
// Counters: baseline_ms and work_ms (medians over the iterations of one repetition) and ratio
// (work_ms / baseline_ms); best_ratio, the ratio of the fastest runs of each, which other
// programs' load disturbs least. The benchmark's own time is the work's (manual time).

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace bench {

inline double median_of(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

template <typename Baseline, typename Work>
void interleaved(benchmark::State& state, Baseline&& baseline, Work&& work) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> base_times, work_times;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        baseline();
        benchmark::ClobberMemory();
        const auto t1 = Clock::now();
        work();
        benchmark::ClobberMemory();
        const auto t2 = Clock::now();
        const double base = std::chrono::duration<double>(t1 - t0).count();
        const double took = std::chrono::duration<double>(t2 - t1).count();
        base_times.push_back(base);
        work_times.push_back(took);
        state.SetIterationTime(took);
    }
    if (base_times.empty()) return;
    const double base = median_of(base_times), took = median_of(work_times);
    state.counters["baseline_ms"] = base * 1e3;
    state.counters["work_ms"] = took * 1e3;
    state.counters["ratio"] = base > 0 ? took / base : 0;
    const double best_base = *std::min_element(base_times.begin(), base_times.end());
    const double best_took = *std::min_element(work_times.begin(), work_times.end());
    state.counters["best_ratio"] = best_base > 0 ? best_took / best_base : 0;
}

} // namespace bench
