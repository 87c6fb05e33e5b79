// Lookups over a brain-models map the size of a standard 91,282-brainordinate
// grayordinate space: two cortical surfaces of 32,492 vertices with the medial
// wall left out, and 31,870 subcortical voxels in a 91 x 109 x 91 grid.

#include <benchmark/benchmark.h>

#include <vector>

#include "CiftiBrainModelsMap.h"

using namespace pelio;

namespace {

const int64_t SURFACE_VERTICES = 32492;

std::vector<int64_t> corticalList(int64_t count, int64_t skipEvery)
{
    std::vector<int64_t> out;
    for (int64_t vertex = 0; vertex < SURFACE_VERTICES && static_cast<int64_t>(out.size()) < count; ++vertex) {
        if (vertex % skipEvery != 0) {
            out.push_back(vertex);
        }
    }
    return out;
}

/// Subcortical voxels as blobs of runs along i, split into a few structures.
std::vector<std::vector<int64_t>> subcorticalLists(int64_t total, int structures)
{
    std::vector<std::vector<int64_t>> lists(structures);
    int64_t made = 0;
    for (int64_t k = 20; k < 70 && made < total; ++k) {
        for (int64_t j = 30; j < 80 && made < total; ++j) {
            for (int64_t i = 25; i < 65 && made < total; ++i) {
                if ((i + j + k) % 7 == 0) {
                    continue; // break runs up the way real masks do
                }
                auto& list = lists[(i < 45 ? 0 : 1) + 2 * ((k / 10) % (structures / 2))];
                list.insert(list.end(), {i, j, k});
                ++made;
            }
        }
    }
    return lists;
}

CiftiBrainModelsMap makeGrayordinates()
{
    CiftiBrainModelsMap map;
    const int64_t dims[3] = {91, 109, 91};
    const float sform[12] = {-2, 0, 0, 90, 0, 2, 0, -126, 0, 0, 2, -72};
    map.setVolumeSpace(VolumeSpace(dims, sform));
    map.addSurfaceModel(SURFACE_VERTICES, StructureEnum::CORTEX_LEFT, corticalList(29696, 11));
    map.addSurfaceModel(SURFACE_VERTICES, StructureEnum::CORTEX_RIGHT, corticalList(29716, 11));
    const StructureEnum::Enum structures[] = {StructureEnum::ACCUMBENS_LEFT, StructureEnum::ACCUMBENS_RIGHT,
                                              StructureEnum::AMYGDALA_LEFT,  StructureEnum::AMYGDALA_RIGHT,
                                              StructureEnum::CAUDATE_LEFT,   StructureEnum::CAUDATE_RIGHT,
                                              StructureEnum::THALAMUS_LEFT,  StructureEnum::THALAMUS_RIGHT,
                                              StructureEnum::PUTAMEN_LEFT,   StructureEnum::PUTAMEN_RIGHT};
    const auto lists = subcorticalLists(91282 - 29696 - 29716, 10);
    for (std::size_t s = 0; s < lists.size(); ++s) {
        if (!lists[s].empty()) {
            map.addVolumeModel(structures[s], lists[s]);
        }
    }
    return map;
}

void BM_BrainModelsBuild(benchmark::State& state)
{
    for (auto _ : state) {
        CiftiBrainModelsMap map = makeGrayordinates();
        benchmark::DoNotOptimize(map.getLength());
    }
}
BENCHMARK(BM_BrainModelsBuild)->Unit(benchmark::kMillisecond);

void BM_BrainModelsVoxelToIndex(benchmark::State& state)
{
    const CiftiBrainModelsMap map = makeGrayordinates();
    int64_t found = 0;
    for (auto _ : state) {
        // every voxel of the grid, mapped or not: the drawing path's pattern
        for (int64_t k = 0; k < 91; ++k) {
            for (int64_t j = 0; j < 109; ++j) {
                for (int64_t i = 0; i < 91; ++i) {
                    found += map.getIndexForVoxel(i, j, k) >= 0;
                }
            }
        }
    }
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * 91 * 109 * 91);
}
BENCHMARK(BM_BrainModelsVoxelToIndex)->Unit(benchmark::kMillisecond);

void BM_BrainModelsVertexToIndex(benchmark::State& state)
{
    const CiftiBrainModelsMap map = makeGrayordinates();
    int64_t sum = 0;
    for (auto _ : state) {
        for (int64_t vertex = 0; vertex < SURFACE_VERTICES; ++vertex) {
            sum += map.getIndexForNode(vertex, StructureEnum::CORTEX_LEFT);
            sum += map.getIndexForNode(vertex, StructureEnum::CORTEX_RIGHT);
        }
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * 2 * SURFACE_VERTICES);
}
BENCHMARK(BM_BrainModelsVertexToIndex)->Unit(benchmark::kMicrosecond);

void BM_BrainModelsIndexToBrainordinate(benchmark::State& state)
{
    const CiftiBrainModelsMap map = makeGrayordinates();
    const int64_t length = map.getLength();
    int64_t sum = 0;
    for (auto _ : state) {
        for (int64_t index = 0; index < length; ++index) {
            const auto info = map.getInfoForIndex(index);
            sum += info.m_vertex + info.m_ijk[0];
        }
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * length);
}
BENCHMARK(BM_BrainModelsIndexToBrainordinate)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
