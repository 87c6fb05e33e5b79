#include <gtest/gtest.h>

#include "CiftiMappingType.h"
#include "CiftiSeriesMap.h"
#include "CiftiVersion.h"
#include "DataFileException.h"

using namespace pelio;

TEST(CiftiVersion, ParsesTextForms)
{
    struct Case
    {
        const char* text;
        int major;
        int minor;
    };
    const Case cases[] = {{"1", 1, 0}, {"1.0", 1, 0}, {"2", 2, 0}, {"2.0", 2, 0}, {"1.1", 1, 1}, {"-3", -3, 0}};
    for (const Case& c : cases) {
        const CiftiVersion v{AString(c.text)};
        EXPECT_EQ(v.getMajor(), c.major) << c.text;
        EXPECT_EQ(v.getMinor(), c.minor) << c.text;
    }
}

TEST(CiftiVersion, RejectsMalformedText)
{
    for (const char* text : {".5", "2.", "1.2.3", "x", "", "40000", "1.70000"}) {
        try {
            CiftiVersion v{AString(text)};
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const DataFileException& e) {
            EXPECT_EQ(e.whatString(), AString("improperly formatted CIFTI version string: '") + text + "'");
        }
    }
}

TEST(CiftiVersion, TextOrderAndDialect)
{
    EXPECT_EQ(CiftiVersion().toString(), "2");
    EXPECT_EQ(CiftiVersion(1, 0).toString(), "1");
    EXPECT_EQ(CiftiVersion(1, 1).toString(), "1.1");
    EXPECT_TRUE(CiftiVersion(1, 0).hasReversedFirstDims());
    EXPECT_FALSE(CiftiVersion(1, 1).hasReversedFirstDims());
    EXPECT_FALSE(CiftiVersion(2, 0).hasReversedFirstDims());
    const CiftiVersion v10(1, 0), v11(1, 1), v20(2, 0);
    EXPECT_TRUE(v10 < v11 && v11 < v20 && v10 < v20);
    EXPECT_TRUE(v20 > v11 && v20 >= v20 && v10 <= v10 && v10 != v11);
    EXPECT_FALSE(v20 < v10 || v11 > v20 || v10 == v11);
    EXPECT_TRUE(CiftiVersion(2, 5) < CiftiVersion(3, 0));
}

TEST(CiftiMappingType, KindNamesAndValues)
{
    EXPECT_EQ(CiftiMappingType::BRAIN_MODELS, 1);
    EXPECT_EQ(CiftiMappingType::PARCELS, 3);
    EXPECT_EQ(CiftiMappingType::SERIES, 4);
    EXPECT_EQ(CiftiMappingType::SCALARS, 5);
    EXPECT_EQ(CiftiMappingType::LABELS, 6);
    EXPECT_EQ(CiftiMappingType::mappingTypeToName(CiftiMappingType::BRAIN_MODELS), "BRAIN_MODELS");
    EXPECT_EQ(CiftiMappingType::mappingTypeToName(CiftiMappingType::LABELS), "LABELS");
    EXPECT_EQ(CiftiMappingType::mappingTypeToName(static_cast<CiftiMappingType::MappingType>(2)), "");
}

TEST(CiftiMappingType, BaseIndexFromNumber)
{
    // The series kind keeps the base behaviour, so it stands in for it here.
    const CiftiSeriesMap series(5);
    const CiftiMappingType& base = series;
    struct Case
    {
        const char* text;
        int64_t expected;
    };
    const Case cases[] = {{"1", 0}, {"5", 4}, {"6", -1}, {"0", -1}, {"-3", -1}, {"abc", -1}, {"", -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(base.getIndexFromNumberOrName(c.text), c.expected) << c.text;
    }
    EXPECT_EQ(base.getIndexName(0), "");
}
