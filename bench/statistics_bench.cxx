// Statistics of one large map: the one-pass fast statistics (what palette
// colour mapping asks for), their percentile queries, and the exact sorted
// statistics for comparison.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "DescriptiveStatistics.h"
#include "FastStatistics.h"
#include "Histogram.h"

using namespace pelio;

namespace {

const std::vector<float>& mapValues(int64_t n)
{
    static std::vector<float> values;
    if (static_cast<int64_t>(values.size()) != n) {
        std::mt19937 rng(42);
        std::normal_distribution<float> d(0.5f, 3.0f);
        values.resize(n);
        for (int64_t i = 0; i < n; ++i) {
            values[i] = (i % 7 == 0) ? 0.0f : d(rng); // maps have many zeros
        }
    }
    return values;
}

void BM_FastStatisticsUpdate(benchmark::State& state)
{
    const std::vector<float>& values = mapValues(state.range(0));
    FastStatistics stats;
    for (auto _ : state) {
        stats.update(values.data(), static_cast<int64_t>(values.size()));
        benchmark::DoNotOptimize(stats.getMean());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FastStatisticsPercentiles(benchmark::State& state)
{
    const std::vector<float>& values = mapValues(state.range(0));
    FastStatistics stats(values.data(), static_cast<int64_t>(values.size()));
    float p = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(stats.getApproxPositivePercentile(p));
        benchmark::DoNotOptimize(stats.getPositiveValuePercentile(p * 0.1f));
        p = (p >= 100.0f) ? 0.0f : p + 0.37f;
    }
    state.SetItemsProcessed(state.iterations() * 2);
}

void BM_HistogramWholeRange(benchmark::State& state)
{
    const std::vector<float>& values = mapValues(state.range(0));
    Histogram histogram(10000);
    for (auto _ : state) {
        histogram.update(values.data(), static_cast<int64_t>(values.size()));
        benchmark::DoNotOptimize(histogram.getMaximumDisplayHeight());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_DescriptiveStatisticsUpdate(benchmark::State& state)
{
    const std::vector<float>& values = mapValues(state.range(0));
    DescriptiveStatistics stats(100, 1001);
    for (auto _ : state) {
        stats.invalidateData();
        stats.update(values);
        benchmark::DoNotOptimize(stats.getMedian());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_FastStatisticsUpdate)->Arg(10000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FastStatisticsPercentiles)->Arg(10000000);
BENCHMARK(BM_HistogramWholeRange)->Arg(10000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DescriptiveStatisticsUpdate)->Arg(10000000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
