// Cost of parsed math expressions over 10^7 values: per element (fill the variable vector,
// evaluate, store a float, as a caller without columns does) and by blocks over columns.
// PELIO_BENCH_EXPR_DATA may name a file of three float32 columns one after the other, so that
// a peer can time the very same values; otherwise normal values are generated.
#include <benchmark/benchmark.h>

#include <algorithm>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <random>
#include <stdexcept>
#include <vector>

#include "PelioMathExpression.h"

using namespace pelio;

namespace {

// Best of the repetitions, as the numpy peer reports its best run.
double minimumOf(const std::vector<double>& v)
{
    return *std::min_element(v.begin(), v.end());
}

const int64_t DEFAULT_NUM_ELEMENTS = 10000000;

std::vector<std::vector<float>> loadOrGenerate()
{
    std::vector<std::vector<float>> columns(3);
    const char* path = std::getenv("PELIO_BENCH_EXPR_DATA");
    if (path != nullptr && *path != '\0') {
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        const int64_t bytes = static_cast<int64_t>(in.tellg());
        const int64_t perColumn = bytes / static_cast<int64_t>(3 * sizeof(float));
        if (!in || perColumn <= 0) {
            throw std::runtime_error("cannot read three float32 columns from PELIO_BENCH_EXPR_DATA");
        }
        in.seekg(0);
        for (auto& column : columns) {
            column.resize(perColumn);
            in.read(reinterpret_cast<char*>(column.data()), perColumn * static_cast<int64_t>(sizeof(float)));
        }
        return columns;
    }
    std::mt19937 gen(42);
    std::normal_distribution<float> dist(0.0f, 2.0f);
    for (auto& column : columns) {
        column.resize(DEFAULT_NUM_ELEMENTS);
        for (float& v : column) {
            v = dist(gen);
        }
    }
    return columns;
}

const std::vector<std::vector<float>>& inputs()
{
    static const std::vector<std::vector<float>> data = loadOrGenerate();
    return data;
}

const char* const EXPRESSIONS[] = {
    "x * (mask > 0)",
    "exp(-x + 3) * scale",
    "sin(x)^2 + cos(y)^2 - sqrt(abs(x * y))",
    "clamp(round(x * 10) / 10, -1, 1) + mod(y, 0.5)",
};

void BM_EvaluateExpression(benchmark::State& state)
{
    const AString text(EXPRESSIONS[state.range(0)]);
    PelioMathExpression expr(text);
    const size_t numVars = expr.getVarNames().size();
    const auto& columns = inputs();
    const int64_t count = static_cast<int64_t>(columns[0].size());
    std::vector<float> output(count);
    std::vector<float> values(numVars);
    for (auto _ : state) {
        for (int64_t i = 0; i < count; ++i) {
            for (size_t v = 0; v < numVars; ++v) {
                values[v] = columns[v][i];
            }
            output[i] = static_cast<float>(expr.evaluate(values));
        }
        benchmark::DoNotOptimize(output.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.SetLabel(EXPRESSIONS[state.range(0)]);
}

// Threads follow OMP_NUM_THREADS.
void BM_EvaluateExpressionBlock(benchmark::State& state)
{
    const AString text(EXPRESSIONS[state.range(0)]);
    PelioMathExpression expr(text);
    const size_t numVars = expr.getVarNames().size();
    const auto& columns = inputs();
    const int64_t count = static_cast<int64_t>(columns[0].size());
    std::vector<const float*> varColumns;
    for (size_t v = 0; v < numVars; ++v) {
        varColumns.push_back(columns[v].data());
    }
    std::vector<float> output(count);
    for (auto _ : state) {
        expr.evaluateBlock(varColumns, count, output.data());
        benchmark::DoNotOptimize(output.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.SetLabel(EXPRESSIONS[state.range(0)]);
}

} // namespace

BENCHMARK(BM_EvaluateExpression)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_EvaluateExpressionBlock)
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("min", minimumOf);

BENCHMARK_MAIN();
