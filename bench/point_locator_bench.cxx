// Nearest-point and within-distance queries of the octree point locator
// against a brute-force search over the same points.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "MathFunctions.h"
#include "PelioPointLocator.h"

using namespace pelio;

namespace {

std::vector<float> randomPoints(int64_t n, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> d(-100.0f, 100.0f);
    std::vector<float> out(n * 3);
    for (float& v : out) {
        v = d(rng);
    }
    return out;
}

void BM_LocatorBuild(benchmark::State& state)
{
    const int64_t n = state.range(0);
    const std::vector<float> points = randomPoints(n, 1);
    for (auto _ : state) {
        PelioPointLocator locator(points.data(), n);
        benchmark::DoNotOptimize(&locator);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_LocatorClosestPoint(benchmark::State& state)
{
    const int64_t n = state.range(0);
    const std::vector<float> points = randomPoints(n, 1);
    const std::vector<float> queries = randomPoints(4096, 2);
    PelioPointLocator locator(points.data(), n);
    int64_t q = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(locator.closestPoint(&queries[(q % 4096) * 3]));
        ++q;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_BruteForceClosestPoint(benchmark::State& state)
{
    const int64_t n = state.range(0);
    const std::vector<float> points = randomPoints(n, 1);
    const std::vector<float> queries = randomPoints(4096, 2);
    int64_t q = 0;
    for (auto _ : state) {
        const float* query = &queries[(q % 4096) * 3];
        float best = MathFunctions::distanceSquared3D(&points[0], query);
        int64_t bestIndex = 0;
        for (int64_t i = 1; i < n; ++i) {
            const float d2 = MathFunctions::distanceSquared3D(&points[i * 3], query);
            if (d2 < best) {
                best = d2;
                bestIndex = i;
            }
        }
        benchmark::DoNotOptimize(bestIndex);
        ++q;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_LocatorPointsInRange(benchmark::State& state)
{
    const int64_t n = state.range(0);
    const std::vector<float> points = randomPoints(n, 1);
    const std::vector<float> queries = randomPoints(4096, 2);
    PelioPointLocator locator(points.data(), n);
    int64_t q = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(locator.pointsInRange(&queries[(q % 4096) * 3], 5.0f));
        ++q;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_BruteForcePointsInRange(benchmark::State& state)
{
    const int64_t n = state.range(0);
    const std::vector<float> points = randomPoints(n, 1);
    const std::vector<float> queries = randomPoints(4096, 2);
    int64_t q = 0;
    std::vector<int64_t> found;
    for (auto _ : state) {
        const float* query = &queries[(q % 4096) * 3];
        found.clear();
        for (int64_t i = 0; i < n; ++i) {
            if (MathFunctions::distanceSquared3D(&points[i * 3], query) <= 25.0f) {
                found.push_back(i);
            }
        }
        benchmark::DoNotOptimize(found.data());
        ++q;
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_LocatorBuild)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LocatorClosestPoint)->Arg(10000)->Arg(100000)->Arg(1000000);
BENCHMARK(BM_BruteForceClosestPoint)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LocatorPointsInRange)->Arg(100000)->Arg(1000000);
BENCHMARK(BM_BruteForcePointsInRange)->Arg(100000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
