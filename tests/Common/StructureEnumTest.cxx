#include <gtest/gtest.h>

#include <set>

#include "StructureEnum.h"

using namespace pelio;

namespace {
std::vector<StructureEnum::Enum> everyValue()
{
    std::vector<StructureEnum::Enum> values;
    for (int i = 0; i <= 35; ++i) {
        values.push_back(static_cast<StructureEnum::Enum>(i));
    }
    return values;
}
} // namespace

TEST(StructureEnum, TableInvariants)
{
    std::vector<StructureEnum::Enum> listed;
    StructureEnum::getAllEnums(listed);
    ASSERT_EQ(listed.size(), 35u);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), StructureEnum::ALL), 0);
    EXPECT_EQ(listed[5], StructureEnum::ALL_GREY_MATTER);

    std::set<int32_t> codes;
    for (StructureEnum::Enum e : everyValue()) {
        const int32_t code = StructureEnum::toIntegerCode(e);
        codes.insert(code);
        bool valid = false;
        EXPECT_EQ(StructureEnum::fromIntegerCode(code, &valid), e);
        EXPECT_TRUE(valid);
        EXPECT_EQ(StructureEnum::fromName(StructureEnum::toName(e), &valid), e);
        EXPECT_TRUE(valid);
        EXPECT_EQ(StructureEnum::fromGuiName(StructureEnum::toGuiName(e), &valid), e);
        EXPECT_TRUE(valid);
        const AString cifti = StructureEnum::toCiftiName(e);
        EXPECT_EQ(cifti, "CIFTI_STRUCTURE_" + StructureEnum::toName(e));
        EXPECT_EQ(StructureEnum::toCiftiName(StructureEnum::fromCiftiName(cifti, &valid)), cifti);
        EXPECT_TRUE(valid);
        EXPECT_FALSE(StructureEnum::toGuiName(e).contains(' '));
    }
    EXPECT_EQ(codes.size(), 36u);
    EXPECT_EQ(*codes.rbegin(), 35);

    // The pallidum rows sit after the catch-all rows in the table.
    EXPECT_EQ(StructureEnum::toIntegerCode(StructureEnum::INVALID), 26);
    EXPECT_EQ(StructureEnum::toIntegerCode(StructureEnum::PALLIDUM_LEFT), 30);
    EXPECT_EQ(StructureEnum::fromIntegerCode(28), StructureEnum::OTHER_GREY_MATTER);
    EXPECT_EQ(StructureEnum::toGuiName(StructureEnum::CEREBELLAR_WHITE_MATTER_RIGHT),
              AString("CerebellarWhiteMatterRight"));
}

TEST(StructureEnum, FailedLookupsGiveInvalid)
{
    const struct
    {
        const char* text;
        StructureEnum::Enum expected;
        bool valid;
    } ciftiCases[] = {
        {"CIFTI_STRUCTURE_CORTEX_LEFT", StructureEnum::CORTEX_LEFT, true},
        {"CIFTI_STRUCTURE_INVALID", StructureEnum::INVALID, true},
        {"CIFTI_STRUCTURE_", StructureEnum::INVALID, false},
        {"CORTEX_LEFT", StructureEnum::INVALID, false},
        {"cifti_structure_cortex_left", StructureEnum::INVALID, false},
        {"CIFTI_STRUCTURE_CortexLeft", StructureEnum::INVALID, false},
    };
    for (const auto& c : ciftiCases) {
        bool valid = !c.valid;
        EXPECT_EQ(StructureEnum::fromCiftiName(c.text, &valid), c.expected) << c.text;
        EXPECT_EQ(valid, c.valid) << c.text;
    }
    bool valid = true;
    EXPECT_EQ(StructureEnum::fromName("CortexLeft", &valid), StructureEnum::INVALID);
    EXPECT_FALSE(valid);
    EXPECT_EQ(StructureEnum::fromGuiName("CortexLeft", &valid), StructureEnum::CORTEX_LEFT);
    EXPECT_TRUE(valid);
    EXPECT_EQ(StructureEnum::fromIntegerCode(36, &valid), StructureEnum::INVALID);
    EXPECT_FALSE(valid);
    EXPECT_EQ(StructureEnum::fromName("ALL", &valid), StructureEnum::ALL);
    EXPECT_TRUE(valid);
}

TEST(StructureEnum, SidesAndContralateralPairs)
{
    int left = 0;
    int right = 0;
    int single = 0;
    for (StructureEnum::Enum e : everyValue()) {
        const bool isLeft = StructureEnum::isLeft(e);
        const bool isRight = StructureEnum::isRight(e);
        EXPECT_FALSE(isLeft && isRight);
        left += isLeft ? 1 : 0;
        right += isRight ? 1 : 0;
        single += StructureEnum::isSingleStructure(e) ? 1 : 0;
        const StructureEnum::Enum other = StructureEnum::getContralateralStructure(e);
        if (isLeft || isRight) {
            EXPECT_EQ(StructureEnum::getContralateralStructure(other), e);
            EXPECT_NE(StructureEnum::isLeft(other), isLeft);
            // Names differ only in the side.
            AString name = StructureEnum::toName(e);
            name.replace("_LEFT", "_SIDE").replace("_RIGHT", "_SIDE");
            AString otherName = StructureEnum::toName(other);
            otherName.replace("_LEFT", "_SIDE").replace("_RIGHT", "_SIDE");
            EXPECT_EQ(name, otherName);
        } else {
            EXPECT_EQ(other, StructureEnum::INVALID) << StructureEnum::toName(e).toStdString();
        }
    }
    EXPECT_EQ(left, 13);
    EXPECT_EQ(right, 13);
    EXPECT_EQ(single, 29);

    for (auto e : {StructureEnum::CORTEX, StructureEnum::CEREBELLUM, StructureEnum::BRAIN_STEM}) {
        EXPECT_TRUE(StructureEnum::isSingleStructure(e));
        EXPECT_FALSE(StructureEnum::isLeft(e) || StructureEnum::isRight(e));
    }
    EXPECT_FALSE(StructureEnum::isSingleStructure(StructureEnum::ALL));
    EXPECT_FALSE(StructureEnum::isSingleStructure(StructureEnum::INVALID));
    EXPECT_TRUE(StructureEnum::isLeft(StructureEnum::CEREBELLUM_LEFT));

    EXPECT_TRUE(StructureEnum::isCortexContralateral(StructureEnum::CORTEX_RIGHT, StructureEnum::CORTEX_LEFT));
    EXPECT_TRUE(StructureEnum::isCortexContralateral(StructureEnum::CORTEX_LEFT, StructureEnum::CORTEX_RIGHT));
    EXPECT_FALSE(StructureEnum::isCortexContralateral(StructureEnum::CORTEX_LEFT, StructureEnum::CORTEX_LEFT));
    EXPECT_FALSE(StructureEnum::isCortexContralateral(StructureEnum::CEREBELLUM_LEFT, StructureEnum::CEREBELLUM_RIGHT));
}
