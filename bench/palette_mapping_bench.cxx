// Maps 10^7 values to palette positions in each scale mode and colours them through a
// 13-point palette and through the built-in ROY-BIG-BL.
// Compare with: /usr/bin/python3 bench/palette_mapping_numpy.py
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "FastStatistics.h"
#include "Palette.h"
#include "PaletteColorMapping.h"
#include "PaletteFile.h"

using namespace pelio;

namespace {
constexpr int64_t N = 10000000;

const std::vector<float>& values()
{
    static const std::vector<float> v = [] {
        std::vector<float> d(N);
        std::mt19937 gen(7);
        std::normal_distribution<float> dist(0.0f, 50.0f);
        for (auto& x : d) {
            x = dist(gen);
        }
        return d;
    }();
    return v;
}

const FastStatistics& stats()
{
    static const FastStatistics s(values().data(), N);
    return s;
}

Palette makePalette()
{
    Palette p;
    p.setName("bench");
    for (int i = 0; i <= 12; i++) {
        const float s = 1.0f - i / 6.0f;
        p.addScalarAndColor(s, "c", i / 12.0f, 1.0f - i / 12.0f, 0.5f, 1.0f);
    }
    return p;
}
} // namespace

static void BM_MapToPalettePositions(benchmark::State& state)
{
    PaletteColorMapping pcm;
    pcm.setScaleMode(static_cast<PaletteScaleModeEnum::Enum>(state.range(0)));
    std::vector<float> out(N);
    const FastStatistics& s = stats();
    for (auto _ : state) {
        pcm.mapDataToPaletteNormalizedValues(&s, values().data(), out.data(), N);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * N);
    state.SetLabel(PaletteScaleModeEnum::toName(pcm.getScaleMode()).toStdString());
}
BENCHMARK(BM_MapToPalettePositions)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

static void BM_MapAndColor(benchmark::State& state)
{
    PaletteColorMapping pcm;
    pcm.setScaleMode(static_cast<PaletteScaleModeEnum::Enum>(state.range(0)));
    const Palette palette = makePalette();
    std::vector<float> pos(N);
    std::vector<float> rgba(N * 4);
    const FastStatistics& s = stats();
    for (auto _ : state) {
        pcm.mapDataToPaletteNormalizedValues(&s, values().data(), pos.data(), N);
        for (int64_t i = 0; i < N; i++) {
            palette.getPaletteColor(pos[i], true, &rgba[i * 4]);
        }
        benchmark::DoNotOptimize(rgba.data());
    }
    state.SetItemsProcessed(state.iterations() * N);
}
BENCHMARK(BM_MapAndColor)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The default built-in palette, as maps are coloured by default.
static void BM_MapAndColorRoyBigBl(benchmark::State& state)
{
    PaletteColorMapping pcm;
    pcm.setScaleMode(static_cast<PaletteScaleModeEnum::Enum>(state.range(0)));
    const PaletteFile paletteFile;
    const Palette* palette = paletteFile.getPaletteByName(Palette::ROY_BIG_BL_PALETTE_NAME);
    std::vector<float> pos(N);
    std::vector<float> rgba(N * 4);
    const FastStatistics& s = stats();
    for (auto _ : state) {
        pcm.mapDataToPaletteNormalizedValues(&s, values().data(), pos.data(), N);
        for (int64_t i = 0; i < N; i++) {
            palette->getPaletteColor(pos[i], true, &rgba[i * 4]);
        }
        benchmark::DoNotOptimize(rgba.data());
    }
    state.SetItemsProcessed(state.iterations() * N);
    state.SetLabel(PaletteScaleModeEnum::toName(pcm.getScaleMode()).toStdString());
}
BENCHMARK(BM_MapAndColorRoyBigBl)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
