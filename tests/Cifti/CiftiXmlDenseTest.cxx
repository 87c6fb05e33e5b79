#include <gtest/gtest.h>

#include <QXmlStreamWriter>

#include "CiftiBrainModelsMap.h"
#include "CiftiLabelsMap.h"
#include "CiftiParcelsMap.h"
#include "CiftiSeriesMap.h"
#include "CiftiXML.h"
#include "DataFileException.h"
#include "StructureEnum.h"
#include "VolumeSpace.h"

using namespace pelio;

namespace {

VolumeSpace makeSpace(int64_t i, float spacing)
{
    VolumeSpace space;
    const int64_t dims[3] = {i, 5, 6};
    space.setSpace(dims, {{spacing, 0, 0, -10}, {0, spacing, 0, -20}, {0, 0, spacing, -30}});
    return space;
}

CiftiBrainModelsMap makeDense(const VolumeSpace& space, bool withVoxels = true)
{
    CiftiBrainModelsMap map;
    map.setVolumeSpace(space);
    map.addSurfaceModel(6, StructureEnum::CORTEX_LEFT, std::vector<int64_t>{0, 2, 3});
    if (withVoxels) {
        map.addVolumeModel(StructureEnum::THALAMUS_RIGHT, {0, 1, 0, 2, 3, 1, 1, 0, 5});
    }
    return map;
}

CiftiXML denseByTime(const CiftiBrainModelsMap& dense)
{
    CiftiXML xml;
    xml.setNumberOfDimensions(2);
    xml.setMap(CiftiXML::ALONG_ROW, CiftiSeriesMap(4, 0.0f, 0.72f));
    xml.setMap(CiftiXML::ALONG_COLUMN, dense);
    return xml;
}

AString readError(const AString& text)
{
    CiftiXML xml;
    try {
        xml.readXML(text);
    } catch (const DataFileException& e) {
        return e.whatString();
    }
    return "<no exception>";
}

} // namespace

TEST(CiftiXmlDense, RoundTripsInBothDialects)
{
    for (const CiftiVersion& version : {CiftiVersion(2, 0), CiftiVersion(1, 0)}) {
        const CiftiXML xml = denseByTime(makeDense(makeSpace(4, 2.0f)));
        const AString text = xml.writeXMLToString(version);
        CiftiXML back;
        back.readXML(text);
        if (version.hasReversedFirstDims()) {
            EXPECT_EQ(back.getSeriesMap(CiftiXML::ALONG_ROW).getLength(), -1); // CIFTI-1 has no count
            back.getSeriesMap(CiftiXML::ALONG_ROW).setLength(4);
            // The one Volume of the file stands before the maps and reaches the brain models.
            EXPECT_LT(text.indexOf("<Volume"), text.indexOf("<MatrixIndicesMap")) << text.toStdString();
            EXPECT_EQ(text.count("<Volume"), 1);
        }
        EXPECT_TRUE(back == xml) << text.toStdString();
        EXPECT_TRUE(back.getBrainModelsMap(CiftiXML::ALONG_COLUMN).getVolumeSpace() == makeSpace(4, 2.0f));
    }
}

TEST(CiftiXmlDense, Cifti1VolumeRules)
{
    const CiftiXML xml = denseByTime(makeDense(makeSpace(4, 2.0f)));
    const AString text = xml.writeXMLToString(CiftiVersion(1, 0));

    // The Volume may follow the maps.
    QString volume = text.mid(text.indexOf("<Volume"));
    volume = volume.left(volume.indexOf("</Volume>") + 9);
    AString moved = text;
    moved.remove(volume);
    moved.replace("</Matrix>", volume + "</Matrix>");
    CiftiXML back;
    back.readXML(moved);
    EXPECT_TRUE(back.getBrainModelsMap(CiftiXML::ALONG_COLUMN).getVolumeSpace() == makeSpace(4, 2.0f));

    AString without = text;
    without.remove(volume);
    EXPECT_EQ(readError(without), "Cifti XML error: BrainModels map uses voxels, but no Volume element exists");

    // Surfaces alone need no Volume.
    const AString surfaceOnly = denseByTime(makeDense(makeSpace(4, 2.0f), false)).writeXMLToString(CiftiVersion(1, 0));
    EXPECT_FALSE(surfaceOnly.contains("<Volume"));
    back.readXML(surfaceOnly);
    EXPECT_FALSE(back.getBrainModelsMap(CiftiXML::ALONG_COLUMN).hasVolumeData());
}

TEST(CiftiXmlDense, Cifti1WritesOneVolumeSpace)
{
    CiftiXML same;
    same.setNumberOfDimensions(2);
    same.setMap(0, makeDense(makeSpace(4, 2.0f)));
    CiftiBrainModelsMap other(makeDense(makeSpace(4, 2.0f), false));
    other.addVolumeModel(StructureEnum::CEREBELLUM_LEFT, {3, 4, 5});
    same.setMap(1, other);
    const AString text = same.writeXMLToString(CiftiVersion(1, 0));
    EXPECT_EQ(text.count("<Volume"), 1);
    CiftiXML back;
    back.readXML(text);
    EXPECT_TRUE(back == same);

    CiftiXML differ(same);
    differ.setMap(1, makeDense(makeSpace(3, 2.0f)));
    QString out;
    QXmlStreamWriter writer(&out);
    try {
        differ.writeXML(writer, CiftiVersion(1, 0));
        ADD_FAILURE();
    } catch (const DataFileException& e) {
        EXPECT_EQ(e.whatString(), "cannot write different volume spaces for different dimensions in CIFTI-1");
    }
    EXPECT_FALSE(out.contains("Matrix"));
    EXPECT_NO_THROW(differ.writeXMLToString(CiftiVersion(2, 0))); // each map carries its own space there
}

TEST(CiftiXmlDense, EqualDenseDimensionsShareOneElement)
{
    CiftiXML xml;
    xml.setNumberOfDimensions(2);
    xml.setMap(0, makeDense(makeSpace(4, 2.0f)));
    xml.setMap(1, makeDense(makeSpace(4, 2.0f)));
    const AString two = xml.writeXMLToString(CiftiVersion(2, 0));
    EXPECT_EQ(two.count("<MatrixIndicesMap"), 1);
    EXPECT_TRUE(two.contains("AppliesToMatrixDimension=\"0,1\""));
    EXPECT_TRUE(xml.writeXMLToString(CiftiVersion(1, 0)).contains("AppliesToMatrixDimension=\"1,0\""));
    char name[16];
    EXPECT_EQ(xml.getIntentInfo(CiftiVersion(2, 0), name), 3001);
    CiftiXML back;
    back.readXML(two);
    EXPECT_TRUE(back == xml);
    EXPECT_NE(back.getMap(0), back.getMap(1));
}

TEST(CiftiXmlDense, TwoLabelDimensionsFromAFileAreAccepted)
{
    CiftiLabelsMap labels;
    labels.setLength(2);
    labels.setMapName(0, "first");
    CiftiXML one;
    one.setNumberOfDimensions(1);
    one.setMap(0, labels);
    AString text = one.writeXMLToString();
    ASSERT_TRUE(text.contains("AppliesToMatrixDimension=\"0\""));
    text.replace("AppliesToMatrixDimension=\"0\"", "AppliesToMatrixDimension=\"0,1\"");
    CiftiXML two;
    two.readXML(text);
    EXPECT_EQ(two.getMappingType(0), CiftiMappingType::LABELS);
    EXPECT_EQ(two.getMappingType(1), CiftiMappingType::LABELS);
    EXPECT_EQ(two.getLabelsMap(1).getMapName(0), "first");
    EXPECT_TRUE(two.isLabelType());
    CiftiXML built;
    built.setNumberOfDimensions(2);
    built.setMap(0, labels);
    EXPECT_THROW(built.setMap(1, labels), DataFileException);
    char name[16];
    built.setMap(1, makeDense(makeSpace(4, 2.0f)));
    EXPECT_EQ(built.getIntentInfo(CiftiVersion(), name), 3007);
    EXPECT_STREQ(name, "ConnDenseLabel");
}

TEST(CiftiXmlDense, ParcelsWithVoxelsInTheOlderDialect)
{
    CiftiParcelsMap parcels;
    parcels.setVolumeSpace(makeSpace(4, 2.0f));
    parcels.addSurface(6, StructureEnum::CORTEX_LEFT);
    CiftiParcelsMap::Parcel first;
    first.m_name = "first";
    first.m_surfaceNodes[StructureEnum::CORTEX_LEFT] = {1, 4};
    first.m_voxelIndices.insert(VoxelIJK(1, 2, 3));
    parcels.addParcel(first);
    CiftiXML xml;
    xml.setNumberOfDimensions(2);
    xml.setMap(0, CiftiSeriesMap(3));
    xml.setMap(1, parcels);
    char name[16];
    EXPECT_EQ(xml.getIntentInfo(CiftiVersion(), name), 3004);

    const AString text = xml.writeXMLToString(CiftiVersion(1, 0));
    EXPECT_EQ(text.count("<Volume"), 1);
    CiftiXML back;
    back.readXML(text);
    EXPECT_TRUE(back.getParcelsMap(1) == parcels);
    EXPECT_TRUE(back.getParcelsMap(1).getVolumeSpace() == makeSpace(4, 2.0f));

    QString volume = text.mid(text.indexOf("<Volume"));
    volume = volume.left(volume.indexOf("</Volume>") + 9);
    AString without = text;
    without.remove(volume);
    EXPECT_EQ(readError(without), "Cifti XML error: Parcels map uses voxels, but no Volume element exists");

    // Brain models and parcels of one file share the one space of the older dialect.
    CiftiXML mixed;
    mixed.setNumberOfDimensions(2);
    mixed.setMap(0, makeDense(makeSpace(3, 2.0f)));
    mixed.setMap(1, parcels);
    EXPECT_THROW(mixed.writeXMLToString(CiftiVersion(1, 0)), DataFileException);
    mixed.setMap(0, makeDense(makeSpace(4, 2.0f)));
    back.readXML(mixed.writeXMLToString(CiftiVersion(1, 0)));
    EXPECT_TRUE(back == mixed);
}
