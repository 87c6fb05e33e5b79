#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Plane.h"
#include "VolumeSliceViewPlaneEnum.h"
#include "VolumeToImageMappingModeEnum.h"

using namespace pelio;

TEST(VolumeSliceViewPlaneEnum, TableAndLookups)
{
    using E = VolumeSliceViewPlaneEnum;
    struct Row
    {
        E::Enum value;
        const char* name;
        const char* guiName;
        const char* abbreviation;
        int32_t code;
    };
    for (const Row& r : {Row{E::ALL, "ALL", "All", "All", 0}, Row{E::AXIAL, "AXIAL", "Axial", "A", 1},
                         Row{E::CORONAL, "CORONAL", "Coronal", "C", 2},
                         Row{E::PARASAGITTAL, "PARASAGITTAL", "Parasagittal", "P", 3}}) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(E::toName(r.value), AString(r.name));
        EXPECT_EQ(E::toGuiName(r.value), AString(r.guiName));
        EXPECT_EQ(E::toGuiNameAbbreviation(r.value), AString(r.abbreviation));
        EXPECT_EQ(E::toIntegerCode(r.value), r.code);
        bool valid = false;
        EXPECT_EQ(E::fromName(r.name, &valid), r.value);
        EXPECT_TRUE(valid);
        valid = false;
        EXPECT_EQ(E::fromGuiName(r.guiName, &valid), r.value);
        EXPECT_TRUE(valid);
        valid = false;
        EXPECT_EQ(E::fromGuiNameAbbreviation(r.abbreviation, &valid), r.value);
        EXPECT_TRUE(valid);
        valid = false;
        EXPECT_EQ(E::fromIntegerCode(r.code, &valid), r.value);
        EXPECT_TRUE(valid);
    }

    // Misses give AXIAL, not the first row; only the flag tells.
    bool valid = true;
    EXPECT_EQ(E::fromName("Axial", &valid), E::AXIAL);
    EXPECT_FALSE(valid);
    valid = true;
    EXPECT_EQ(E::fromGuiName("ALL", &valid), E::AXIAL);
    EXPECT_FALSE(valid);
    valid = true;
    EXPECT_EQ(E::fromGuiNameAbbreviation("a", &valid), E::AXIAL);
    EXPECT_FALSE(valid);
    valid = true;
    EXPECT_EQ(E::fromIntegerCode(7, &valid), E::AXIAL);
    EXPECT_FALSE(valid);
    EXPECT_EQ(E::fromIntegerCode(-1, nullptr), E::AXIAL);

    std::vector<E::Enum> all;
    E::getAllEnums(all);
    EXPECT_EQ(all, std::vector<E::Enum>({E::ALL, E::AXIAL, E::CORONAL, E::PARASAGITTAL}));
    std::vector<AString> names{"stale"};
    E::getAllNames(names, true);
    EXPECT_EQ(names, std::vector<AString>({"ALL", "AXIAL", "CORONAL", "PARASAGITTAL"}));
    E::getAllGuiNames(names, false);
    EXPECT_EQ(names, std::vector<AString>({"All", "Axial", "Coronal", "Parasagittal"}));
}

TEST(VolumeSliceViewPlaneEnum, FromPlaneChoosesNearestOrthogonalPlane)
{
    using E = VolumeSliceViewPlaneEnum;
    struct Case
    {
        float normal[3];
        E::Enum expected;
    };
    const Case cases[] = {
        {{0, 0, -1}, E::AXIAL},
        {{0, 0, 3}, E::AXIAL},
        {{0, 1, 0}, E::CORONAL},
        {{-1, 0, 0}, E::PARASAGITTAL},
        {{1, 1, 0}, E::CORONAL},
        {{1, 0, 1}, E::AXIAL},
        {{1, 1, 1}, E::AXIAL},
        {{0.9f, -0.2f, 0.3f}, E::PARASAGITTAL},
        {{0.1f, -0.8f, 0.5f}, E::CORONAL},
    };
    const float point[3] = {5, 6, 7};
    for (const Case& c : cases) {
        EXPECT_EQ(E::fromPlane(Plane(c.normal, point)), c.expected)
            << c.normal[0] << " " << c.normal[1] << " " << c.normal[2];
    }
    // Three points in a plane of constant y.
    const float p1[3] = {0, 4, 0};
    const float p2[3] = {1, 4, 0};
    const float p3[3] = {0, 4, 1};
    EXPECT_EQ(E::fromPlane(Plane(p1, p2, p3)), E::CORONAL);
    EXPECT_EQ(E::fromPlane(Plane()), E::ALL);
}

TEST(VolumeToImageMappingModeEnum, TableAndLookups)
{
    using E = VolumeToImageMappingModeEnum;
    struct Row
    {
        E::Enum value;
        const char* name;
        const char* guiName;
    };
    int32_t code = 0;
    for (const Row& r :
         {Row{E::NORMAL, "NORMAL", "Normal"}, Row{E::AVERAGE_INTENSITY, "AVERAGE_INTENSITY", "Average Intensity"},
          Row{E::MAXIMUM_INTENSITY, "MAXIMUM_INTENSITY", "Maximum Intensity"},
          Row{E::MINIMUM_INTENSITY, "MINIMUM_INTENSITY", "Minimum Intensity"}}) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(E::toName(r.value), AString(r.name));
        EXPECT_EQ(E::toGuiName(r.value), AString(r.guiName));
        EXPECT_EQ(E::toIntegerCode(r.value), code);
        bool valid = false;
        EXPECT_EQ(E::fromName(r.name, &valid), r.value);
        EXPECT_TRUE(valid);
        valid = false;
        EXPECT_EQ(E::fromGuiName(r.guiName, &valid), r.value);
        EXPECT_TRUE(valid);
        valid = false;
        EXPECT_EQ(E::fromIntegerCode(code, &valid), r.value);
        EXPECT_TRUE(valid);
        ++code;
    }
    bool valid = true;
    EXPECT_EQ(E::fromIntegerCode(7, &valid), E::NORMAL);
    EXPECT_FALSE(valid);
    valid = true;
    EXPECT_EQ(E::fromName("Maximum Intensity", &valid), E::NORMAL);
    EXPECT_FALSE(valid);
    EXPECT_EQ(E::fromGuiName("x", nullptr), E::NORMAL);

    std::vector<AString> guiNames;
    E::getAllGuiNames(guiNames, true);
    EXPECT_EQ(guiNames,
              std::vector<AString>({"Average Intensity", "Maximum Intensity", "Minimum Intensity", "Normal"}));
    E::getAllNames(guiNames, false);
    EXPECT_EQ(guiNames.front(), AString("NORMAL"));
    std::vector<E::Enum> all;
    E::getAllEnums(all);
    EXPECT_EQ(all.size(), 4u);
}

TEST(VolumeSliceViewPlaneEnum, ConcurrentFirstUse)
{
    std::atomic<bool> go{false};
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&]() {
            while (!go.load()) {
            }
            if (VolumeToImageMappingModeEnum::fromGuiName("Minimum Intensity") !=
                VolumeToImageMappingModeEnum::MINIMUM_INTENSITY) {
                ++failures;
            }
            if (VolumeSliceViewPlaneEnum::fromGuiNameAbbreviation("P") != VolumeSliceViewPlaneEnum::PARASAGITTAL) {
                ++failures;
            }
        });
    }
    go = true;
    for (auto& th : threads) {
        th.join();
    }
    EXPECT_EQ(failures.load(), 0);
}
