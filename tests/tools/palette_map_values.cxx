// Maps float32 values to palette positions with a colour mapping set from the command line.
// Usage: palette_map_values IN OUT MODE INVERT [key value ...]
//   MODE, INVERT: enumeration names. Keys: user (4 floats), pct (4 floats), abs (2 floats),
//   zero (0/1), threshold (type name, min, max). Prints the four bounds used.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <vector>

#include "FastStatistics.h"
#include "PaletteColorMapping.h"

using namespace pelio;

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::cerr << "usage: palette_map_values IN OUT MODE INVERT [key values ...]\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> data(bytes.size() / sizeof(float));
    std::copy(bytes.begin(), bytes.begin() + data.size() * sizeof(float), reinterpret_cast<char*>(data.data()));

    PaletteColorMapping pcm;
    bool ok = false;
    pcm.setScaleMode(PaletteScaleModeEnum::fromName(argv[3], &ok));
    if (!ok) {
        std::cerr << "bad scale mode\n";
        return 2;
    }
    pcm.setInvertedMode(PaletteInvertModeEnum::fromName(argv[4], &ok));
    if (!ok) {
        std::cerr << "bad invert mode\n";
        return 2;
    }
    for (int i = 5; i < argc; i++) {
        const std::string key = argv[i];
        auto f = [&](int k) { return std::stof(argv[i + k]); };
        if (key == "user" && i + 4 < argc) {
            pcm.setUserScaleNegativeMaximum(f(1));
            pcm.setUserScaleNegativeMinimum(f(2));
            pcm.setUserScalePositiveMinimum(f(3));
            pcm.setUserScalePositiveMaximum(f(4));
            i += 4;
        } else if (key == "pct" && i + 4 < argc) {
            pcm.setAutoScalePercentageNegativeMaximum(f(1));
            pcm.setAutoScalePercentageNegativeMinimum(f(2));
            pcm.setAutoScalePercentagePositiveMinimum(f(3));
            pcm.setAutoScalePercentagePositiveMaximum(f(4));
            i += 4;
        } else if (key == "abs" && i + 2 < argc) {
            pcm.setAutoScaleAbsolutePercentageMinimum(f(1));
            pcm.setAutoScaleAbsolutePercentageMaximum(f(2));
            i += 2;
        } else if (key == "zero" && i + 1 < argc) {
            pcm.setDisplayZeroDataFlag(std::string(argv[i + 1]) == "1");
            i += 1;
        } else if (key == "threshold" && i + 3 < argc) {
            const auto type = PaletteThresholdTypeEnum::fromName(argv[i + 1]);
            pcm.setThresholdType(type);
            pcm.setThresholdMinimum(type, f(2));
            pcm.setThresholdMaximum(type, f(3));
            i += 3;
        } else {
            std::cerr << "bad option " << key << "\n";
            return 2;
        }
    }
    FastStatistics stats(data.data(), static_cast<int64_t>(data.size()));
    // Bounds as the mapping finds them, printed so the caller can check them against its own statistics.
    float bounds[4] = {0, 0, 0, 0};
    switch (pcm.getScaleMode()) {
    case PaletteScaleModeEnum::MODE_AUTO_SCALE:
        bounds[1] = stats.getMostPositiveValue();
        bounds[3] = stats.getMostNegativeValue();
        break;
    case PaletteScaleModeEnum::MODE_AUTO_SCALE_ABSOLUTE_PERCENTAGE:
        bounds[0] = stats.getApproxAbsolutePercentile(pcm.getAutoScaleAbsolutePercentageMinimum());
        bounds[1] = stats.getApproxAbsolutePercentile(pcm.getAutoScaleAbsolutePercentageMaximum());
        bounds[2] = -bounds[0];
        bounds[3] = -bounds[1];
        break;
    case PaletteScaleModeEnum::MODE_AUTO_SCALE_PERCENTAGE:
        bounds[0] = stats.getApproxPositivePercentile(pcm.getAutoScalePercentagePositiveMinimum());
        bounds[1] = stats.getApproxPositivePercentile(pcm.getAutoScalePercentagePositiveMaximum());
        bounds[2] = stats.getApproxNegativePercentile(pcm.getAutoScalePercentageNegativeMinimum());
        bounds[3] = stats.getApproxNegativePercentile(pcm.getAutoScalePercentageNegativeMaximum());
        break;
    case PaletteScaleModeEnum::MODE_USER_SCALE:
        bounds[0] = pcm.getUserScalePositiveMinimum();
        bounds[1] = pcm.getUserScalePositiveMaximum();
        bounds[2] = pcm.getUserScaleNegativeMinimum();
        bounds[3] = pcm.getUserScaleNegativeMaximum();
        break;
    }
    std::printf("%.9g %.9g %.9g %.9g\n", bounds[0], bounds[1], bounds[2], bounds[3]);

    std::vector<float> out(data.size());
    pcm.mapDataToPaletteNormalizedValues(&stats, data.data(), out.data(), static_cast<int64_t>(data.size()));
    std::ofstream o(argv[2], std::ios::binary);
    o.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size() * sizeof(float)));
    return o.good() ? 0 : 1;
}
