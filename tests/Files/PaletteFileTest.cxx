#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "DataFileException.h"
#include "GiftiLabel.h"
#include "GiftiMetaData.h"
#include "Palette.h"
#include "PaletteColorMapping.h"
#include "PaletteFile.h"
#include "PelioDataFileHelper.h"
#include "TestLogCapture.h"

using namespace pelio;

TEST(PaletteFile, AddPaletteGivesPointsTableColoursAndReportsMissingOnes)
{
    PaletteFile file;
    file.addColor("blueish", 0, 0, 255);
    Palette p;
    p.setName("P");
    p.addScalarAndColor(1.0f, "blueish");
    p.addScalarAndColor(-1.0f, "nosuch");

    TestLogCapture log;
    file.addPalette(&p);
    EXPECT_EQ(log.count(LogLevelEnum::SEVERE, "Missing color \"nosuch\" in palette \"P\""), 1);
    EXPECT_EQ(log.countLevel(LogLevelEnum::SEVERE), 1);

    const Palette* stored = file.getPaletteByName("P");
    ASSERT_NE(stored, nullptr);
    EXPECT_NE(stored, &p);
    EXPECT_EQ(stored->getScalarAndColor(0)->getColor()[2], 1.0f);
    EXPECT_EQ(stored->getScalarAndColor(0)->getColor()[0], 0.0f);
    // The missing colour leaves the point as it was made: opaque white.
    for (int k = 0; k < 4; k++) {
        EXPECT_EQ(stored->getScalarAndColor(1)->getColor()[k], 1.0f);
    }
    // The caller's palette is untouched.
    EXPECT_EQ(p.getScalarAndColor(0)->getColor()[0], 1.0f);
    EXPECT_TRUE(file.isModified());
    EXPECT_EQ(file.getNumberOfPalettes(), 45);

    file.clearModified();
    EXPECT_FALSE(file.isModified());
    file.removePalette(44);
    EXPECT_TRUE(file.isModified());
    EXPECT_EQ(file.getPaletteByName("P"), nullptr);
}

TEST(PaletteFile, ScalarAndColourPointsNameTheirColours)
{
    PaletteFile file;
    Palette p;
    p.setName("P");
    file.addPaletteScalarAndColor(&p, 1.0f, 10, 20, 30);
    file.addPaletteScalarAndColor(&p, 0.0f, 40, 50, 60);
    file.addPaletteScalarAndColorFloat(&p, -1.0f, 1.0f, 0.5f, 0.0f);
    ASSERT_EQ(p.getNumberOfScalarsAndColors(), 3);
    const char* names[3] = {"P_0", "P_1", "P_2"};
    const float scalars[3] = {1.0f, 0.0f, -1.0f};
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(p.getScalarAndColor(i)->getColorName(), AString(names[i]));
        EXPECT_EQ(p.getScalarAndColor(i)->getScalar(), scalars[i]);
        const GiftiLabel* color = file.getColorByName(names[i]);
        ASSERT_NE(color, nullptr);
        EXPECT_FLOAT_EQ(color->getAlpha(), 1.0f);
    }
    EXPECT_FLOAT_EQ(file.getColorByName("P_0")->getGreen(), 20 / 255.0f);
    // 0.5 * 255 truncates to 127.
    EXPECT_FLOAT_EQ(file.getColorByName("P_2")->getRed(), 1.0f);
    EXPECT_FLOAT_EQ(file.getColorByName("P_2")->getGreen(), 127 / 255.0f);
    EXPECT_FLOAT_EQ(file.getColorByName("P_2")->getBlue(), 0.0f);

    Palette unnamed;
    const int32_t labelsBefore = file.getLabelTable()->getNumberOfLabels();
    file.addPaletteScalarAndColor(&unnamed, 1.0f, 1, 2, 3);
    EXPECT_EQ(unnamed.getNumberOfScalarsAndColors(), 0);
    EXPECT_EQ(file.getLabelTable()->getNumberOfLabels(), labelsBefore);
}

TEST(PaletteFile, ColourLookupsAndReplacement)
{
    PaletteFile file;
    const int32_t key = file.addColor("mine", 1, 2, 3);
    EXPECT_EQ(file.getColorIndex("mine"), key);
    EXPECT_EQ(file.getColor(key)->getName(), AString("mine"));
    const int32_t rgb[3] = {255, 0, 0};
    EXPECT_EQ(file.addColor("mine", rgb), key);
    EXPECT_FLOAT_EQ(file.getColorByName("mine")->getRed(), 1.0f);
    EXPECT_EQ(file.getColorIndex("MINE"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(file.getColorByName("MINE"), nullptr);

    // A label whose key is taken gets a new one rather than an error.
    const GiftiLabel other(key, "other", 0.0f, 1.0f, 0.0f, 1.0f);
    const int32_t otherKey = file.addColor(other);
    EXPECT_NE(otherKey, key);
    EXPECT_EQ(file.getColor(otherKey)->getName(), AString("other"));
}

TEST(PaletteFile, ReadWriteAndClearing)
{
    PaletteFile file;
    file.removePalette(0);
    file.getFileMetaData()->set("k", "v");
    try {
        file.readFile("/some/dir/palettes.qp_palette");
        FAIL() << "reading must fail";
    } catch (const DataFileException& e) {
        EXPECT_TRUE(e.whatString().contains("Reading of PaletteFile not implemented."));
        EXPECT_TRUE(e.whatString().contains("palettes.qp_palette"));
    }
    EXPECT_EQ(file.getNumberOfPalettes(), 44);
    EXPECT_EQ(file.getPalette(0)->getName(), AString("ROY-BIG-BL"));
    EXPECT_FALSE(file.getFileMetaData()->exists("k"));

    EXPECT_THROW(file.writeFile("x.qp_palette"), DataFileException);
    EXPECT_EQ(file.getNumberOfPalettes(), 44);

    file.clearAll();
    EXPECT_TRUE(file.isEmpty());
    EXPECT_EQ(file.getLabelTable()->getNumberOfLabels(), 1);
    file.clear();
    EXPECT_EQ(file.getNumberOfPalettes(), 44);
    EXPECT_EQ(file.getLabelTable()->getNumberOfLabels(), 299);
}

TEST(PaletteFile, IsAPaletteKindDataFileWithoutStructure)
{
    std::unique_ptr<PelioDataFile> made(PelioDataFileHelper::createPelioDataFileForFileType(DataFileTypeEnum::PALETTE));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getDataFileType(), DataFileTypeEnum::PALETTE);
    auto* file = dynamic_cast<PaletteFile*>(made.get());
    ASSERT_NE(file, nullptr);
    EXPECT_FALSE(file->isModified());
    EXPECT_EQ(file->getStructure(), StructureEnum::INVALID);
    file->setStructure(StructureEnum::CORTEX_LEFT);
    EXPECT_EQ(file->getStructure(), StructureEnum::INVALID);
    EXPECT_EQ(made->castToPelioMappableDataFile(), nullptr);

    EXPECT_EQ(PelioDataFileHelper::createPelioDataFileForFileType(DataFileTypeEnum::METRIC_DYNAMIC), nullptr);
    EXPECT_EQ(PelioDataFileHelper::createPelioDataFileForFileType(DataFileTypeEnum::UNKNOWN), nullptr);
}

namespace {
PaletteColorMapping changedMapping()
{
    PaletteColorMapping m;
    m.setSelectedPaletteName("magma");
    m.setScaleMode(PaletteScaleModeEnum::MODE_AUTO_SCALE);
    m.setThresholdType(PaletteThresholdTypeEnum::THRESHOLD_TYPE_NORMAL);
    m.setInterpolatePaletteFlag(false);
    m.setDisplayZeroDataFlag(false);
    m.setDisplayNegativeDataFlag(false);
    m.setAutoScalePercentagePositiveMaximum(50.0f);
    return m;
}
} // namespace

TEST(PaletteFile, DefaultColourMappingByKindNameAndValues)
{
    const std::vector<float> gray = {0.0f, 100.0f, 200.0f};
    const std::vector<float> negative = {-5.0f, 200.0f};
    const std::vector<float> large = {0.0f, 300.0f};
    const std::vector<float> withNan = {std::nanf(""), 10.0f, 200.0f};
    struct Case
    {
        DataFileTypeEnum::Enum type;
        const char* first;
        const char* second;
        const std::vector<float>* values;
        const char* palette;
        PaletteScaleModeEnum::Enum scaleMode;
        bool zeroShown;
    };
    const auto ABS = PaletteScaleModeEnum::MODE_AUTO_SCALE_ABSOLUTE_PERCENTAGE;
    const auto PCT = PaletteScaleModeEnum::MODE_AUTO_SCALE_PERCENTAGE;
    const auto USER = PaletteScaleModeEnum::MODE_USER_SCALE;
    const Case cases[] = {
        {DataFileTypeEnum::VOLUME, "a", "b", &gray, "Gray_Interp_Positive", PCT, false},
        {DataFileTypeEnum::META_VOLUME, "a", "b", &withNan, "Gray_Interp_Positive", PCT, false},
        {DataFileTypeEnum::VOLUME, "a", "b", nullptr, "Gray_Interp_Positive", PCT, false},
        {DataFileTypeEnum::VOLUME, "a", "b", &negative, "ROY-BIG-BL", ABS, false},
        {DataFileTypeEnum::VOLUME, "curv", "b", &large, "ROY-BIG-BL", ABS, false},
        {DataFileTypeEnum::METRIC, "Sulcal DEPTH", "thing", &large, "Gray_Interp", USER, true},
        {DataFileTypeEnum::METRIC, "depth", "my curvature", &large, "Gray_Interp", ABS, true},
        {DataFileTypeEnum::CONNECTIVITY_DENSE_SCALAR, "x", "Shape", &large, "Gray_Interp", ABS, true},
        {DataFileTypeEnum::METRIC, "x", "y", &large, "ROY-BIG-BL", ABS, false},
        {DataFileTypeEnum::CONNECTIVITY_DENSE_TIME_SERIES, "depth", "curv", &large, "ROY-BIG-BL", ABS, false},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(DataFileTypeEnum::toName(tc.type).toStdString() + " " + tc.first + " " + tc.second);
        PaletteColorMapping m = changedMapping();
        m.setModified();
        const float* data = tc.values ? tc.values->data() : nullptr;
        const int32_t count = tc.values ? static_cast<int32_t>(tc.values->size()) : 0;
        PaletteFile::setDefaultPaletteColorMapping(&m, tc.type, tc.first, tc.second, data, count);
        EXPECT_EQ(m.getSelectedPaletteName(), AString(tc.palette));
        EXPECT_EQ(m.getScaleMode(), tc.scaleMode);
        EXPECT_EQ(m.getThresholdType(), PaletteThresholdTypeEnum::THRESHOLD_TYPE_OFF);
        EXPECT_TRUE(m.isInterpolatePaletteFlag());
        EXPECT_EQ(m.getModifiedStatus(), ColorMappingModifiedStatus::STATUS_UNMODIFIED);
        if (AString(tc.palette) == "Gray_Interp_Positive") {
            // Display flags are left as they were.
            EXPECT_FALSE(m.isDisplayNegativeDataFlag());
            EXPECT_EQ(m.getAutoScalePercentagePositiveMaximum(), 98.0f);
            continue;
        }
        EXPECT_TRUE(m.isDisplayNegativeDataFlag());
        EXPECT_TRUE(m.isDisplayPositiveDataFlag());
        EXPECT_EQ(m.isDisplayZeroDataFlag(), tc.zeroShown);
        if (tc.scaleMode == USER) {
            EXPECT_EQ(m.getUserScaleNegativeMaximum(), -30.0f);
            EXPECT_EQ(m.getUserScaleNegativeMinimum(), 0.0f);
            EXPECT_EQ(m.getUserScalePositiveMinimum(), 0.0f);
            EXPECT_EQ(m.getUserScalePositiveMaximum(), 10.0f);
        } else {
            EXPECT_EQ(m.getAutoScalePercentageNegativeMaximum(), 98.0f);
            EXPECT_EQ(m.getAutoScalePercentageNegativeMinimum(), 2.0f);
            EXPECT_EQ(m.getAutoScalePercentagePositiveMinimum(), 2.0f);
            EXPECT_EQ(m.getAutoScalePercentagePositiveMaximum(), 98.0f);
        }
    }

    for (const auto type : {DataFileTypeEnum::LABEL, DataFileTypeEnum::SURFACE, DataFileTypeEnum::PALETTE}) {
        PaletteColorMapping m = changedMapping();
        m.setModified();
        const PaletteColorMapping before = m;
        PaletteFile::setDefaultPaletteColorMapping(&m, type, "depth", "curv", gray.data(), 3);
        EXPECT_TRUE(m == before);
        EXPECT_EQ(m.getModifiedStatus(), ColorMappingModifiedStatus::STATUS_MODIFIED);
    }
}
