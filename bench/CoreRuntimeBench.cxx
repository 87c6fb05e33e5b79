#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "AString.h"
#include "AStringNaturalComparison.h"
#include "LogManager.h"
#include "PelioLogger.h"
#include "PelioPointer.h"

using namespace pelio;

// A disabled level must cost about one flag read at the call site.
static void BM_DisabledLogStatement(benchmark::State& state)
{
    LogManager::createLogManager();
    PelioLogger::logger->setLevel(LogLevelEnum::INFO);
    int i = 0;
    for (auto _ : state) {
        PelioLogFine("value " + AString::number(++i));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DisabledLogStatement);

static void BM_PelioPointerCopy(benchmark::State& state)
{
    PelioPointer<int> source(new int(1));
    for (auto _ : state) {
        PelioPointer<int> copy(source);
        benchmark::DoNotOptimize(copy.getPointer());
    }
}
BENCHMARK(BM_PelioPointerCopy);

static void BM_NaturalSort(benchmark::State& state)
{
    std::vector<AString> names;
    std::mt19937 rng(7);
    for (int i = 0; i < state.range(0); ++i) {
        names.push_back("subject" + AString::number(rng() % 1000) + "_run" + AString::number(rng() % 20) + ".nii");
    }
    for (auto _ : state) {
        std::vector<AString> sorted(names);
        std::sort(sorted.begin(), sorted.end(), AStringNaturalComparison());
        benchmark::DoNotOptimize(sorted.data());
    }
}
BENCHMARK(BM_NaturalSort)->Arg(10000);

static void BM_ToNumbersFloat(benchmark::State& state)
{
    std::vector<float> values(10000);
    for (size_t i = 0; i < values.size(); ++i) {
        values[i] = float(i) * 0.25f;
    }
    const AString text = AString::fromNumbers(values, " ");
    for (auto _ : state) {
        std::vector<float> parsed;
        AString::toNumbers(text, parsed);
        benchmark::DoNotOptimize(parsed.data());
    }
}
BENCHMARK(BM_ToNumbersFloat);

BENCHMARK_MAIN();
