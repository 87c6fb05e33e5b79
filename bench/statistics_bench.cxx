// Statistics of one large map: the one-pass fast statistics (what palette
// colour mapping asks for), their percentile queries, the whole-range histogram,
// and the exact sorted statistics for comparison. Threads follow OMP_NUM_THREADS.
// PELIO_BENCH_STATS_DATA may name a float32 file, so that a peer can time the very
// same values; otherwise a map of normal values with many zeros is generated.

#include <benchmark/benchmark.h>

#include <algorithm>

#include <cstdlib>
#include <fstream>
#include <random>
#include <stdexcept>
#include <vector>

#include "DescriptiveStatistics.h"
#include "FastStatistics.h"
#include "Histogram.h"

using namespace pelio;

namespace {

// Best of the repetitions, as the numpy peer reports its best run.
double minimumOf(const std::vector<double>& v)
{
    return *std::min_element(v.begin(), v.end());
}

const char* dataPath()
{
    const char* path = std::getenv("PELIO_BENCH_STATS_DATA");
    return (path != nullptr && *path != '\0') ? path : nullptr;
}

int64_t valueCount()
{
    if (dataPath() == nullptr) {
        return 10000000;
    }
    std::ifstream in(dataPath(), std::ios::binary | std::ios::ate);
    return static_cast<int64_t>(in.tellg()) / static_cast<int64_t>(sizeof(float));
}

const std::vector<float>& mapValues()
{
    static const std::vector<float> values = []() {
        const int64_t n = valueCount();
        if (n <= 0) {
            throw std::runtime_error("cannot read float32 values from PELIO_BENCH_STATS_DATA");
        }
        std::vector<float> v(n);
        if (dataPath() != nullptr) {
            std::ifstream in(dataPath(), std::ios::binary);
            in.read(reinterpret_cast<char*>(v.data()), n * static_cast<int64_t>(sizeof(float)));
            return v;
        }
        std::mt19937 rng(42);
        std::normal_distribution<float> d(0.5f, 3.0f);
        for (int64_t i = 0; i < n; ++i) {
            v[i] = (i % 7 == 0) ? 0.0f : d(rng); // maps have many zeros
        }
        return v;
    }();
    return values;
}

void BM_FastStatisticsUpdate(benchmark::State& state)
{
    const std::vector<float>& values = mapValues();
    FastStatistics stats;
    for (auto _ : state) {
        stats.update(values.data(), static_cast<int64_t>(values.size()));
        benchmark::DoNotOptimize(stats.getMean());
    }
    state.SetItemsProcessed(state.iterations() * values.size());
}

void BM_FastStatisticsPercentiles(benchmark::State& state)
{
    const std::vector<float>& values = mapValues();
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
    const std::vector<float>& values = mapValues();
    Histogram histogram(10000);
    for (auto _ : state) {
        histogram.update(values.data(), static_cast<int64_t>(values.size()));
        benchmark::DoNotOptimize(histogram.getMaximumDisplayHeight());
    }
    state.SetItemsProcessed(state.iterations() * values.size());
}

void BM_DescriptiveStatisticsUpdate(benchmark::State& state)
{
    const std::vector<float>& values = mapValues();
    DescriptiveStatistics stats(100, 1001);
    for (auto _ : state) {
        stats.invalidateData();
        stats.update(values);
        benchmark::DoNotOptimize(stats.getMedian());
    }
    state.SetItemsProcessed(state.iterations() * values.size());
}

} // namespace

BENCHMARK(BM_FastStatisticsUpdate)->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("min", minimumOf);
BENCHMARK(BM_FastStatisticsPercentiles);
BENCHMARK(BM_HistogramWholeRange)->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("min", minimumOf);
BENCHMARK(BM_DescriptiveStatisticsUpdate)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
