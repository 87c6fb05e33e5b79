// Building, querying, copying and reading a parcels mapping of typical size:
// two 32k-vertex surfaces split into 360 interleaved parcels and 20 volume
// parcels over about 31k voxels.

#include <benchmark/benchmark.h>

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "CiftiParcelsMap.h"

using namespace pelio;

namespace {

constexpr int64_t VERTICES = 32492;
constexpr int64_t SURFACE_PARCELS = 180;
constexpr int64_t VOLUME_PARCELS = 20;
const int64_t DIMS[3] = {91, 109, 91};

std::vector<CiftiParcelsMap::Parcel> makeParcels()
{
    std::vector<CiftiParcelsMap::Parcel> parcels;
    for (const StructureEnum::Enum s : {StructureEnum::CORTEX_LEFT, StructureEnum::CORTEX_RIGHT}) {
        std::vector<CiftiParcelsMap::Parcel> side(SURFACE_PARCELS);
        for (int64_t v = 0; v < VERTICES; ++v) {
            // Interleaved like a real parcellation seen in vertex order.
            side[(v / 37 + v % 5) % SURFACE_PARCELS].m_surfaceNodes[s].insert(v);
        }
        for (int64_t p = 0; p < SURFACE_PARCELS; ++p) {
            side[p].m_name = StructureEnum::toName(s) + "_" + AString::number(p);
            parcels.push_back(side[p]);
        }
    }
    std::vector<CiftiParcelsMap::Parcel> deep(VOLUME_PARCELS);
    for (int64_t k = 30; k < 50; ++k) {
        for (int64_t j = 40; j < 80; ++j) {
            for (int64_t i = 25; i < 65; ++i) {
                deep[(i / 8 + j / 10 * 5) % VOLUME_PARCELS].m_voxelIndices.insert(VoxelIJK(i, j, k));
            }
        }
    }
    for (int64_t p = 0; p < VOLUME_PARCELS; ++p) {
        deep[p].m_name = "deep_" + AString::number(p);
        parcels.push_back(deep[p]);
    }
    return parcels;
}

CiftiParcelsMap build(const std::vector<CiftiParcelsMap::Parcel>& parcels)
{
    CiftiParcelsMap map;
    map.setVolumeSpace(
        VolumeSpace(DIMS, std::vector<std::vector<float>>{{2, 0, 0, -90}, {0, 2, 0, -126}, {0, 0, 2, -72}}));
    map.addSurface(VERTICES, StructureEnum::CORTEX_LEFT);
    map.addSurface(VERTICES, StructureEnum::CORTEX_RIGHT);
    for (const auto& p : parcels) {
        map.addParcel(p);
    }
    return map;
}

void BM_ParcelsBuild(benchmark::State& state)
{
    const auto parcels = makeParcels();
    for (auto _ : state) {
        benchmark::DoNotOptimize(build(parcels).getLength());
    }
}
BENCHMARK(BM_ParcelsBuild)->Unit(benchmark::kMillisecond);

void BM_ParcelsVertexLookup(benchmark::State& state)
{
    const CiftiParcelsMap map = build(makeParcels());
    for (auto _ : state) {
        int64_t sum = 0;
        for (int64_t v = 0; v < VERTICES; ++v) {
            sum += map.getIndexForNode(v, StructureEnum::CORTEX_LEFT);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * VERTICES);
}
BENCHMARK(BM_ParcelsVertexLookup);

void BM_ParcelsVoxelLookup(benchmark::State& state)
{
    const CiftiParcelsMap map = build(makeParcels());
    for (auto _ : state) {
        int64_t sum = 0;
        for (int64_t k = 28; k < 52; ++k) {
            for (int64_t j = 38; j < 82; ++j) {
                for (int64_t i = 23; i < 67; ++i) {
                    sum += map.getIndexForVoxel(i, j, k);
                }
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 24 * 44 * 44);
}
BENCHMARK(BM_ParcelsVoxelLookup);

void BM_ParcelsCopy(benchmark::State& state)
{
    const CiftiParcelsMap map = build(makeParcels());
    for (auto _ : state) {
        CiftiParcelsMap copy(map);
        benchmark::DoNotOptimize(copy.getLength());
    }
}
BENCHMARK(BM_ParcelsCopy)->Unit(benchmark::kMillisecond);

void BM_ParcelsXmlRoundTrip(benchmark::State& state)
{
    const CiftiParcelsMap map = build(makeParcels());
    for (auto _ : state) {
        QString text;
        QXmlStreamWriter writer(&text);
        writer.writeStartElement("MatrixIndicesMap");
        map.writeXML2(writer);
        writer.writeEndElement();
        QXmlStreamReader reader(text);
        reader.readNextStartElement();
        CiftiParcelsMap back;
        back.readXML2(reader);
        benchmark::DoNotOptimize(back.getLength());
    }
}
BENCHMARK(BM_ParcelsXmlRoundTrip)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
