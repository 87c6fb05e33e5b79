// Per-element evaluation cost of parsed math expressions over 10^7 values, the way the
// math commands use them: fill the variable vector, evaluate, store a float.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "PelioMathExpression.h"

using namespace pelio;

namespace {

const int64_t NUM_ELEMENTS = 10000000;

const std::vector<std::vector<float>>& inputs()
{
    static const std::vector<std::vector<float>> data = []() {
        std::mt19937 gen(42);
        std::normal_distribution<float> dist(0.0f, 2.0f);
        std::vector<std::vector<float>> columns(3, std::vector<float>(NUM_ELEMENTS));
        for (auto& column : columns) {
            for (float& v : column) {
                v = dist(gen);
            }
        }
        return columns;
    }();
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
    std::vector<float> output(NUM_ELEMENTS);
    std::vector<float> values(numVars);
    for (auto _ : state) {
        for (int64_t i = 0; i < NUM_ELEMENTS; ++i) {
            for (size_t v = 0; v < numVars; ++v) {
                values[v] = columns[v][i];
            }
            output[i] = static_cast<float>(expr.evaluate(values));
        }
        benchmark::DoNotOptimize(output.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * NUM_ELEMENTS);
    state.SetLabel(EXPRESSIONS[state.range(0)]);
}

} // namespace

BENCHMARK(BM_EvaluateExpression)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
