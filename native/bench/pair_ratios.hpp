#pragma once
// Ratios over alternating pairs (ours, then the reference, the order swapped
// from pair to pair), as Google Benchmark counters: minimum, median and
// maximum of ours / reference, with the medians of both sides. A shared,
// noisy machine moves both sides of a pair alike, so the ratio holds where
// absolute times do not.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace quor::bench {

struct Pair {
    double ours;
    double reference;
};

inline double median_of(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

inline void report_pairs(benchmark::State& state, const std::vector<Pair>& pairs,
                         const std::string& unit) {
    std::vector<double> ratios, ours, reference;
    for (const auto& pair : pairs) {
        ratios.push_back(pair.ours / pair.reference);
        ours.push_back(pair.ours);
        reference.push_back(pair.reference);
    }
    state.counters["pairs"] = static_cast<double>(pairs.size());
    state.counters["ratio_min"] = *std::min_element(ratios.begin(), ratios.end());
    state.counters["ratio_median"] = median_of(ratios);
    state.counters["ratio_max"] = *std::max_element(ratios.begin(), ratios.end());
    state.counters["ours_median_" + unit] = median_of(ours);
    state.counters["reference_median_" + unit] = median_of(reference);
}

// Runs `pairs` alternating pairs of two timed steps, in milliseconds.
inline std::vector<Pair> alternate(int pairs, const std::function<double()>& ours,
                                   const std::function<double()>& reference) {
    std::vector<Pair> out;
    for (int i = 0; i < pairs; ++i) {
        if (i % 2 == 0) {
            double a = ours();
            out.push_back({a, reference()});
        } else {
            double b = reference();
            out.push_back({ours(), b});
        }
    }
    return out;
}

template <class Fn>
double elapsed_ms(Fn&& fn) {
    auto start = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// At least 7 pairs; QUOR_BENCH_PAIRS asks for more.
inline int pair_count() {
    const char* asked = std::getenv("QUOR_BENCH_PAIRS");
    int count = asked ? std::atoi(asked) : 7;
    return count < 7 ? 7 : count;
}

}  // namespace quor::bench
