#include <gtest/gtest.h>

#include "DeveloperFlagsEnum.h"

using namespace pelio;

using DF = DeveloperFlagsEnum;

TEST(DeveloperFlagsEnum, TableDefaultsAndLookups)
{
    std::vector<DF::Enum> all;
    DF::getAllEnums(all);
    ASSERT_EQ(all.size(), 13u);
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(DF::toIntegerCode(all[i]), static_cast<int32_t>(i));
        EXPECT_TRUE(DF::isCheckable(all[i]));
        EXPECT_FALSE(DF::toToolTip(all[i]).isEmpty());
        EXPECT_EQ(DF::fromName(DF::toName(all[i])), all[i]);
    }
    EXPECT_EQ(DF::toIntegerCode(DF::DEVELOPER_FLAG_BLENDING), 8);

    const struct
    {
        DF::Enum flag;
        bool defaultValue;
    } defaults[] = {
        {DF::DEVELOPER_FLAG_UNUSED, false},
        {DF::DELELOPER_FLAG_TEXTURE_ANATOMY_VOLUME_SMOOTH, true},
        {DF::DELELOPER_FLAG_TEXTURE_FUNCTIONAL_VOLUME_SMOOTH, false},
        {DF::DEVELOPER_FLAG_SURFACE_BUFFER, false},
        {DF::DEVELOPER_FLAG_BLENDING, true},
        {DF::DEVELOPER_FLAG_VOXEL_EDIT, true},
    };
    for (const auto& d : defaults) {
        EXPECT_EQ(DF::isFlag(d.flag), d.defaultValue) << DF::toName(d.flag).toStdString();
    }

    bool valid = true;
    EXPECT_EQ(DF::fromName("DEVELOPER_FLAG_TEXTURE_ANATOMY_VOLUME_SMOOTH", &valid), DF::DEVELOPER_FLAG_UNUSED);
    EXPECT_FALSE(valid);
    EXPECT_EQ(DF::fromName("DELELOPER_FLAG_TEXTURE_ANATOMY_VOLUME_SMOOTH", &valid),
              DF::DELELOPER_FLAG_TEXTURE_ANATOMY_VOLUME_SMOOTH);
    EXPECT_TRUE(valid);
    EXPECT_EQ(DF::fromIntegerCode(13, &valid), DF::DEVELOPER_FLAG_UNUSED);
    EXPECT_FALSE(valid);

    EXPECT_TRUE(DF::toToolTip(static_cast<DF::Enum>(40)).isEmpty());
    EXPECT_EQ(DF::toToolTip(DF::DEVELOPER_FLAG_VOXEL_CUBES_TEST),
              AString("For voxel cubes in ALL view, only draw \"outside faces\" (faster but causes problem when "
                      "opacity is less than one so disable in that instance)"));
}

TEST(DeveloperFlagsEnum, SetFlagChangesOnlyThatFlag)
{
    std::vector<DF::Enum> all;
    DF::getAllEnums(all);
    std::vector<bool> before;
    for (DF::Enum e : all) {
        before.push_back(DF::isFlag(e));
    }
    DF::setFlag(DF::DEVELOPER_FLAG_MPR_TWO_ENABLED, true);
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(DF::isFlag(all[i]), (all[i] == DF::DEVELOPER_FLAG_MPR_TWO_ENABLED) ? true : bool(before[i]));
    }
    DF::setFlag(DF::DEVELOPER_FLAG_MPR_TWO_ENABLED, false);
    EXPECT_FALSE(DF::isFlag(DF::DEVELOPER_FLAG_MPR_TWO_ENABLED));
}

TEST(DeveloperFlagsEnum, SortedByGuiName)
{
    std::vector<DF::Enum> sorted;
    DF::getAllEnumsSortedByGuiName(sorted);
    EXPECT_EQ(
        sorted,
        (std::vector<DF::Enum>{
            DF::DEVELOPER_FLAG_UNUSED, DF::DEVELOPER_FLAG_VOXEL_CUBES_TEST, DF::DEVELOPER_FLAG_CHART_OPENGL_LINES,
            DF::DEVELOPER_FLAG_SURFACE_BUFFER, DF::DEVELOPER_FLAG_FLIP_PALETTE_NOT_DATA, DF::DEVELOPER_FLAG_BLENDING,
            DF::DEVELOPER_FLAG_MPR_TWO_ENABLED, DF::DEVELOPER_FLAG_HISTOLOGY_CORRECT_IMAGE_OVERLAP,
            DF::DEVELOPER_FLAG_HISTOLOGY_CORRECT_FOR_NON_LINEAR_DISTORTION,
            DF::DEVELOPER_FLAG_VOLUME_MPR_PRE_MULTIPLY_ALPHA, DF::DELELOPER_FLAG_TEXTURE_ANATOMY_VOLUME_SMOOTH,
            DF::DELELOPER_FLAG_TEXTURE_FUNCTIONAL_VOLUME_SMOOTH, DF::DEVELOPER_FLAG_VOXEL_EDIT}));
}
