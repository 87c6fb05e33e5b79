// Throughput of the per-triangle helpers that surface code runs over whole meshes,
// and of the small eigen solver used by landmark fitting.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "MathFunctions.h"
#include "Plane.h"

using namespace pelio;

namespace {

std::vector<float> randomCoordinates(const int64_t count)
{
    std::mt19937 rng(1);
    std::uniform_real_distribution<float> dist(-100.0f, 100.0f);
    std::vector<float> xyz(count * 3);
    for (float& c : xyz) {
        c = dist(rng);
    }
    return xyz;
}

void BM_TriangleNormalsAndAreas(benchmark::State& state)
{
    const int64_t triangles = state.range(0);
    const std::vector<float> xyz = randomCoordinates(triangles * 3);
    float normal[3];
    for (auto _ : state) {
        float total = 0.0f;
        for (int64_t t = 0; t < triangles; t++) {
            const float* p = &xyz[t * 9];
            MathFunctions::normalVector(p, p + 3, p + 6, normal);
            total += MathFunctions::triangleArea(xyz.data(), t * 9, t * 9 + 3, t * 9 + 6) + normal[2];
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * triangles);
}
BENCHMARK(BM_TriangleNormalsAndAreas)->Arg(1 << 16);

void BM_PlaneSegmentCrossings(benchmark::State& state)
{
    const int64_t segments = state.range(0);
    const std::vector<float> xyz = randomCoordinates(segments * 2);
    const float p[3] = {0, 0, 0};
    const Plane plane(0.3f, 0.4f, 0.866f, -1.0f, p);
    float out[3];
    for (auto _ : state) {
        int64_t hits = 0;
        for (int64_t s = 0; s < segments; s++) {
            hits += plane.lineSegmentIntersectPlane(&xyz[s * 6], &xyz[s * 6 + 3], out) ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * segments);
}
BENCHMARK(BM_PlaneSegmentCrossings)->Arg(1 << 16);

void BM_Jacobi3x3(benchmark::State& state)
{
    const double source[3][3] = {{4, 1, 0.5}, {1, 3, 0.25}, {0.5, 0.25, 2}};
    double a[3][3], v[3][3], w[3];
    double* aRows[3] = {a[0], a[1], a[2]};
    double* vRows[3] = {v[0], v[1], v[2]};
    for (auto _ : state) {
        for (int i = 0; i < 3; i++) {
            for (int j = 0; j < 3; j++) {
                a[i][j] = source[i][j];
            }
        }
        benchmark::DoNotOptimize(MathFunctions::vtkJacobiN(aRows, 3, w, vRows));
    }
}
BENCHMARK(BM_Jacobi3x3);

} // namespace

BENCHMARK_MAIN();
