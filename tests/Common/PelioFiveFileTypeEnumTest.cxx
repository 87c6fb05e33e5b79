#include <gtest/gtest.h>

#include "PelioFiveFileTypeEnum.h"

using namespace pelio;

using P5 = PelioFiveFileTypeEnum;

TEST(PelioFiveFileTypeEnum, TableInvariants)
{
    std::vector<P5::Enum> all;
    P5::getAllEnums(all);
    ASSERT_EQ(all.size(), 25u);
    EXPECT_EQ(all.front(), P5::INVALID);
    for (size_t i = 0; i < all.size(); ++i) {
        const P5::Enum e = all[i];
        EXPECT_EQ(static_cast<size_t>(e), i);
        EXPECT_EQ(P5::toIntegerCode(e), static_cast<int32_t>(i));
        // Each row's own extension names the row, and nothing else does.
        bool valid = false;
        EXPECT_EQ(P5::fromFilename("/old/data/x" + P5::toExtension(e), &valid), e);
        EXPECT_TRUE(valid);
        const AString name = P5::toName(e);
        EXPECT_EQ(P5::toGuiName(e), name.left(1) + name.mid(1).toLower());
    }
    EXPECT_EQ(P5::toIntegerCode(P5::VOLUME), 24);
    EXPECT_EQ(P5::toExtension(P5::VOLUME), AString(".afni"));
    EXPECT_EQ(P5::toExtension(P5::SHAPE), AString(".surface_shape"));
}

TEST(PelioFiveFileTypeEnum, KindFromFileName)
{
    const struct
    {
        const char* fileName;
        P5::Enum expected;
        bool valid;
    } cases[] = {
        {"/data/subject.L.coord", P5::COORDINATE, true},
        {"subject.L.COORD", P5::INVALID, false},
        {"subject.coord.gz", P5::INVALID, false},
        {"brain.nii", P5::VOLUME, true},
        {"brain.nii.gz", P5::VOLUME, true},
        {"anat.HEAD", P5::VOLUME, true},
        {"anat.head", P5::INVALID, false},
        {"a.contour_cell_color", P5::CONTOURCELLCOLOR, true},
        {"a.cell_color", P5::CELLCOLOR, true},
        {"a.cell", P5::CELL, true},
        {"a.contour_cells", P5::CONTOURCELL, true},
        {".spec", P5::SPEC, true},
        {"x.invalid", P5::INVALID, true},
        {"", P5::INVALID, false},
    };
    for (const auto& c : cases) {
        bool valid = !c.valid;
        EXPECT_EQ(P5::fromFilename(c.fileName, &valid), c.expected) << c.fileName;
        EXPECT_EQ(valid, c.valid) << c.fileName;
    }
}

TEST(PelioFiveFileTypeEnum, LookupsAndFilters)
{
    bool valid = true;
    EXPECT_EQ(P5::fromName("Volume", &valid), P5::INVALID);
    EXPECT_FALSE(valid);
    EXPECT_EQ(P5::fromGuiName("Volume", &valid), P5::VOLUME);
    EXPECT_TRUE(valid);
    EXPECT_EQ(P5::fromName("VOLUME", &valid), P5::VOLUME);
    for (int code : {25, -1}) {
        EXPECT_EQ(P5::fromIntegerCode(code, &valid), P5::INVALID);
        EXPECT_FALSE(valid);
    }
    EXPECT_EQ(P5::toQFileDialogFilterForReading(P5::COORDINATE), AString("Coordinate Files (*.coord)"));
    EXPECT_EQ(P5::toQFileDialogFilterForReading(P5::INVALID), AString("Invalid Files (*.invalid)"));
    EXPECT_EQ(P5::toQFileDialogFilterForReading(P5::VOLUME), AString("Volume Files (*.afni *.HEAD *.nii *.nii.gz)"));
    EXPECT_EQ(P5::toQFileDialogFilterForReading(P5::SHAPE), AString("Shape Files (*.surface_shape)"));
    std::vector<AString> names;
    P5::getAllNames(names, true);
    EXPECT_EQ(names.front(), AString("AREACOLOR"));
}
