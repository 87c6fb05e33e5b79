#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "CiftiBrainModelsMap.h"
#include "CiftiSeriesMap.h"
#include "DataFileException.h"

using namespace pelio;

namespace {

VolumeSpace makeSpace(int64_t di, int64_t dj, int64_t dk, float spacing = 2.0f)
{
    const int64_t dims[3] = {di, dj, dk};
    const float sform[12] = {-spacing, 0, 0, 90, 0, spacing, 0, -126, 0, 0, spacing, -72};
    return VolumeSpace(dims, sform);
}

/// Left cortex (vertices 0, 2, 4 of 6), then two thalamus voxels, then right cortex (all of 3).
CiftiBrainModelsMap makeMixedMap()
{
    CiftiBrainModelsMap map;
    map.setVolumeSpace(makeSpace(4, 5, 6));
    map.addSurfaceModel(6, StructureEnum::CORTEX_LEFT, std::vector<int64_t>{0, 2, 4});
    map.addVolumeModel(StructureEnum::THALAMUS_LEFT, {1, 2, 3, 2, 2, 3});
    map.addSurfaceModel(3, StructureEnum::CORTEX_RIGHT);
    return map;
}

std::string messageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const DataFileException& e) {
        return e.whatString().toStdString();
    }
    return "<no exception>";
}

QString writeMap(const CiftiBrainModelsMap& map, bool cifti2)
{
    QString text;
    QXmlStreamWriter writer(&text);
    writer.writeStartElement("MatrixIndicesMap");
    writer.writeAttribute("AppliesToMatrixDimension", "0");
    if (cifti2) {
        map.writeXML2(writer);
    } else {
        map.writeXML1(writer);
    }
    writer.writeEndElement();
    return text;
}

/// Reads the map from a MatrixIndicesMap text; returns the reader's error text, empty when none.
QString readMap(CiftiBrainModelsMap& map, const QString& text, bool cifti2)
{
    QXmlStreamReader reader(text);
    EXPECT_TRUE(reader.readNextStartElement());
    if (cifti2) {
        map.readXML2(reader);
    } else {
        map.readXML1(reader);
    }
    return reader.hasError() ? reader.errorString() : QString();
}

const char* const VOLUME2 = "<Volume VolumeDimensions=\"4,5,6\">"
                            "<TransformationMatrixVoxelIndicesIJKtoXYZ MeterExponent=\"-3\">"
                            "-2 0 0 90 0 2 0 -126 0 0 2 -72 0 0 0 1"
                            "</TransformationMatrixVoxelIndicesIJKtoXYZ></Volume>";

QString wrap(const QString& content)
{
    return "<MatrixIndicesMap AppliesToMatrixDimension=\"0\" IndicesMapToDataType=\"CIFTI_INDEX_TYPE_BRAIN_MODELS\">" +
           content + "</MatrixIndicesMap>";
}

QString surfaceModel(int offset, int count, const QString& vertices, const QString& structure = "CORTEX_LEFT",
                     int surfaceSize = 10)
{
    return QString("<BrainModel IndexOffset=\"%1\" IndexCount=\"%2\" BrainStructure=\"CIFTI_STRUCTURE_%3\" "
                   "ModelType=\"CIFTI_MODEL_TYPE_SURFACE\" SurfaceNumberOfVertices=\"%4\">"
                   "<VertexIndices>%5</VertexIndices></BrainModel>")
        .arg(offset)
        .arg(count)
        .arg(structure)
        .arg(surfaceSize)
        .arg(vertices);
}

QString voxelModel(int offset, int count, const QString& voxels, const QString& structure = "THALAMUS_LEFT")
{
    return QString("<BrainModel IndexOffset=\"%1\" IndexCount=\"%2\" BrainStructure=\"CIFTI_STRUCTURE_%3\" "
                   "ModelType=\"CIFTI_MODEL_TYPE_VOXELS\"><VoxelIndicesIJK>%4</VoxelIndicesIJK></BrainModel>")
        .arg(offset)
        .arg(count)
        .arg(structure)
        .arg(voxels);
}

} // namespace

TEST(CiftiBrainModelsMap, NewMapIsEmpty)
{
    CiftiBrainModelsMap map;
    EXPECT_EQ(map.getLength(), 0);
    EXPECT_EQ(map.getType(), CiftiMappingType::BRAIN_MODELS);
    EXPECT_TRUE(map.getModelInfo().empty());
    EXPECT_FALSE(map.hasVolumeData());
    EXPECT_EQ(messageOf([&] { map.getVolumeSpace(); }), "getVolumeSpace called when no volume space exists");
    const QString written = writeMap(map, true);
    EXPECT_TRUE(written.contains("IndicesMapToDataType=\"CIFTI_INDEX_TYPE_BRAIN_MODELS\"")) << written.toStdString();
    EXPECT_FALSE(written.contains("BrainModel ")) << written.toStdString();
    EXPECT_FALSE(written.contains("Volume")) << written.toStdString();
}

TEST(CiftiBrainModelsMap, LookupsBothWays)
{
    const CiftiBrainModelsMap map = makeMixedMap();
    EXPECT_EQ(map.getLength(), 3 + 2 + 3);

    const auto info = map.getModelInfo();
    ASSERT_EQ(info.size(), 3u);
    EXPECT_EQ(info[1].m_modelType, CiftiBrainModelsMap::VOXELS);
    EXPECT_EQ(info[1].m_structure, StructureEnum::THALAMUS_LEFT);
    EXPECT_EQ(info[1].m_indexStart, 3);
    EXPECT_EQ(info[1].m_indexCount, 2);
    EXPECT_EQ(info[2].m_indexStart, 5);

    // vertex to index, including misses
    const StructureEnum::Enum left = StructureEnum::CORTEX_LEFT;
    EXPECT_EQ(map.getIndexForNode(0, left), 0);
    EXPECT_EQ(map.getIndexForNode(4, left), 2);
    EXPECT_EQ(map.getIndexForNode(3, left), -1);  // in the surface, not in the model
    EXPECT_EQ(map.getIndexForNode(6, left), -1);  // beyond the surface
    EXPECT_EQ(map.getIndexForNode(-1, left), -1); // negative
    EXPECT_EQ(map.getIndexForNode(std::numeric_limits<int64_t>::max(), left), -1);
    EXPECT_EQ(map.getIndexForNode(0, StructureEnum::CEREBELLUM), -1);
    EXPECT_EQ(map.getIndexForNode(2, StructureEnum::CORTEX_RIGHT), 7);

    // voxel to index
    StructureEnum::Enum structure = StructureEnum::INVALID;
    EXPECT_EQ(map.getIndexForVoxel(2, 2, 3, &structure), 4);
    EXPECT_EQ(structure, StructureEnum::THALAMUS_LEFT);
    const int64_t ijk[3] = {1, 2, 3};
    EXPECT_EQ(map.getIndexForVoxel(ijk), 3);
    EXPECT_EQ(map.getIndexForVoxel(0, 0, 0), -1);
    EXPECT_EQ(map.getIndexForVoxel(-1, 2, 3), -1);

    // index to brainordinate over the whole map
    const std::vector<int64_t> vertices = {0, 2, 4, -1, -1, 0, 1, 2};
    for (int64_t index = 0; index < map.getLength(); ++index) {
        const auto brainordinate = map.getInfoForIndex(index);
        if (index == 3 || index == 4) {
            EXPECT_EQ(brainordinate.m_modelType, CiftiBrainModelsMap::VOXELS);
            EXPECT_EQ(brainordinate.m_ijk[0], index == 3 ? 1 : 2);
            EXPECT_EQ(brainordinate.m_ijk[2], 3);
        } else {
            EXPECT_EQ(brainordinate.m_modelType, CiftiBrainModelsMap::SURFACE) << index;
            EXPECT_EQ(brainordinate.m_structure, index < 3 ? left : StructureEnum::CORTEX_RIGHT) << index;
            EXPECT_EQ(brainordinate.m_vertex, vertices[index]) << index;
        }
    }
    for (int64_t bad : {int64_t(-1), map.getLength(), std::numeric_limits<int64_t>::max()}) {
        EXPECT_NE(messageOf([&] { map.getInfoForIndex(bad); }), "<no exception>") << bad;
    }
    EXPECT_NE(messageOf([] { CiftiBrainModelsMap().getInfoForIndex(0); }), "<no exception>");

    // lists and maps
    EXPECT_EQ(map.getSurfaceStructureList(), (std::vector<StructureEnum::Enum>{left, StructureEnum::CORTEX_RIGHT}));
    EXPECT_EQ(map.getVolumeStructureList(), std::vector<StructureEnum::Enum>{StructureEnum::THALAMUS_LEFT});
    EXPECT_EQ(map.getNodeList(StructureEnum::CORTEX_RIGHT), (std::vector<int64_t>{0, 1, 2}));
    EXPECT_EQ(map.getVoxelList(StructureEnum::THALAMUS_LEFT), (std::vector<int64_t>{1, 2, 3, 2, 2, 3}));
    const auto surfaceMap = map.getSurfaceMap(left);
    ASSERT_EQ(surfaceMap.size(), 3u);
    EXPECT_EQ(surfaceMap[2].m_index, 2);
    EXPECT_EQ(surfaceMap[2].m_vertex, 4);
    const auto volumeMap = map.getFullVolumeMap();
    ASSERT_EQ(volumeMap.size(), 2u);
    EXPECT_EQ(volumeMap[1].m_index, 4);
    EXPECT_EQ(volumeMap[1].m_ijk[0], 2);
    EXPECT_EQ(map.getVolumeStructureMap(StructureEnum::THALAMUS_LEFT).size(), 2u);
    EXPECT_EQ(map.getSurfaceNumberOfNodes(left), 6);
    EXPECT_EQ(map.getSurfaceNumberOfNodes(StructureEnum::THALAMUS_LEFT), -1);
    EXPECT_TRUE(map.hasSurfaceData(left));
    EXPECT_FALSE(map.hasSurfaceData(StructureEnum::THALAMUS_LEFT));
    EXPECT_TRUE(map.hasVolumeData(StructureEnum::THALAMUS_LEFT));
    EXPECT_TRUE(map.hasVolumeData());

    const StructureEnum::Enum absent = StructureEnum::CEREBELLUM;
    EXPECT_EQ(messageOf([&] { map.getNodeList(absent); }), "getNodeList called for nonexistant structure");
    EXPECT_EQ(messageOf([&] { map.getVoxelList(absent); }), "getVoxelList called for nonexistant structure");
    EXPECT_EQ(messageOf([&] { map.getSurfaceMap(absent); }), "getSurfaceMap called for nonexistant structure");
    EXPECT_EQ(messageOf([&] { map.getVolumeStructureMap(absent); }),
              "getVolumeStructureMap called for nonexistant structure");
}

TEST(CiftiBrainModelsMap, SurfaceRoiSelectsPositiveValuesOnly)
{
    CiftiBrainModelsMap map;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<float> roi = {1.0f, 0.0f, -1.0f, nan, 0.5f};
    map.addSurfaceModel(5, StructureEnum::CORTEX_LEFT, roi.data());
    EXPECT_EQ(map.getNodeList(StructureEnum::CORTEX_LEFT), (std::vector<int64_t>{0, 4}));
    EXPECT_EQ(map.getIndexForNode(4, StructureEnum::CORTEX_LEFT), 1);

    const std::vector<float> nothing = {0.0f, nan};
    EXPECT_EQ(messageOf([&] { map.addSurfaceModel(2, StructureEnum::CORTEX_RIGHT, nothing.data()); }),
              "vertex list must have nonzero length");
    EXPECT_EQ(messageOf([&] { map.addSurfaceModel(0, StructureEnum::CORTEX_RIGHT, nothing.data()); }),
              "surface must have at least 1 vertex");
    EXPECT_EQ(map.getLength(), 2);
}

TEST(CiftiBrainModelsMap, FailedAddsLeaveTheMapUnchanged)
{
    struct Case
    {
        const char* message;
        std::function<void(CiftiBrainModelsMap&)> add;
    };
    const StructureEnum::Enum cerebellum = StructureEnum::CEREBELLUM;
    const std::vector<Case> cases = {
        {"surface structures cannot be repeated in a brain models map",
         [](CiftiBrainModelsMap& m) { m.addSurfaceModel(6, StructureEnum::CORTEX_LEFT, std::vector<int64_t>{1}); }},
        {"surface must have at least 1 vertex",
         [&](CiftiBrainModelsMap& m) { m.addSurfaceModel(0, cerebellum, std::vector<int64_t>{0}); }},
        {"vertex list must have nonzero length",
         [&](CiftiBrainModelsMap& m) { m.addSurfaceModel(4, cerebellum, std::vector<int64_t>{}); }},
        {"vertex list contains negative index",
         [&](CiftiBrainModelsMap& m) {
             m.addSurfaceModel(4, cerebellum, std::vector<int64_t>{0, -1});
         }},
        {"vertex list contains an index that don't exist in the surface",
         [&](CiftiBrainModelsMap& m) {
             m.addSurfaceModel(4, cerebellum, std::vector<int64_t>{0, 4});
         }},
        {"vertex list contains reused index",
         [&](CiftiBrainModelsMap& m) {
             m.addSurfaceModel(4, cerebellum, std::vector<int64_t>{1, 2, 1});
         }},
        {"vertex list contains reused index",
         [&](CiftiBrainModelsMap& m) {
             m.addSurfaceModel(int64_t(1) << 40, cerebellum,
                               std::vector<int64_t>{int64_t(1) << 39, 3, int64_t(1) << 39});
         }},
        {"volume structures cannot be repeated in a brain models map",
         [](CiftiBrainModelsMap& m) {
             m.addVolumeModel(StructureEnum::THALAMUS_LEFT, {0, 0, 0});
         }},
        {"voxel list must have nonzero length", [&](CiftiBrainModelsMap& m) { m.addVolumeModel(cerebellum, {}); }},
        {"voxel list must have a length that is a multiple of 3",
         [&](CiftiBrainModelsMap& m) {
             m.addVolumeModel(cerebellum, {0, 0, 0, 1});
         }},
        {"found negative index in voxel list",
         [&](CiftiBrainModelsMap& m) {
             m.addVolumeModel(cerebellum, {0, 0, 0, 0, -1, 0});
         }},
        {"found invalid index triple in voxel list: (0, 5, 0)",
         [&](CiftiBrainModelsMap& m) {
             m.addVolumeModel(cerebellum, {0, 0, 0, 0, 5, 0});
         }},
        {"volume models may not reuse voxels, either internally or from other structures",
         [&](CiftiBrainModelsMap& m) {
             m.addVolumeModel(cerebellum, {0, 0, 0, 2, 2, 3});
         }},
        {"volume models may not reuse voxels, either internally or from other structures",
         [&](CiftiBrainModelsMap& m) {
             m.addVolumeModel(cerebellum, {0, 0, 0, 0, 1, 0, 0, 0, 0});
         }},
        {"invalid voxel found for volume space", [](CiftiBrainModelsMap& m) { m.setVolumeSpace(makeSpace(2, 5, 6)); }},
    };
    for (const auto& c : cases) {
        CiftiBrainModelsMap map = makeMixedMap();
        const CiftiBrainModelsMap before = map;
        EXPECT_EQ(messageOf([&] { c.add(map); }), c.message);
        EXPECT_TRUE(map == before) << c.message;
        EXPECT_EQ(map.getLength(), before.getLength()) << c.message;
        EXPECT_FALSE(map.hasSurfaceData(cerebellum) || map.hasVolumeData(cerebellum)) << c.message;
        EXPECT_EQ(map.getIndexForVoxel(0, 0, 0), -1) << c.message; // the failed list left nothing behind
        EXPECT_EQ(map.getVolumeSpace().getDims()[0], 4) << c.message;
    }

    CiftiBrainModelsMap noSpace;
    EXPECT_EQ(messageOf([&] {
                  noSpace.addVolumeModel(cerebellum, {0, 0, 0});
              }),
              "you must set the volume space before adding volume models");
}

TEST(CiftiBrainModelsMap, HugeSparseSurfaceNeedsNoHugeTable)
{
    // a surface size from a file or caller must not size an allocation by itself
    const int64_t huge = int64_t(1) << 50;
    CiftiBrainModelsMap map;
    map.addSurfaceModel(huge, StructureEnum::CORTEX_LEFT, std::vector<int64_t>{7, huge - 1, 3});
    EXPECT_EQ(map.getIndexForNode(huge - 1, StructureEnum::CORTEX_LEFT), 1);
    EXPECT_EQ(map.getIndexForNode(3, StructureEnum::CORTEX_LEFT), 2);
    EXPECT_EQ(map.getIndexForNode(4, StructureEnum::CORTEX_LEFT), -1);
    EXPECT_EQ(map.getIndexForNode(huge, StructureEnum::CORTEX_LEFT), -1);
    EXPECT_EQ(map.getSurfaceNumberOfNodes(StructureEnum::CORTEX_LEFT), huge);

    CiftiBrainModelsMap reread;
    EXPECT_EQ(readMap(reread, writeMap(map, true), true), "");
    EXPECT_TRUE(reread == map);
}

TEST(CiftiBrainModelsMap, ClearKeepsNothingCounted)
{
    CiftiBrainModelsMap map = makeMixedMap();
    map.clear();
    EXPECT_EQ(map.getLength(), 0);
    EXPECT_EQ(map.getIndexForVoxel(1, 2, 3), -1);
    EXPECT_EQ(map.getIndexForNode(0, StructureEnum::CORTEX_LEFT), -1);
    EXPECT_EQ(messageOf([&] { map.getVolumeSpace(); }), "getVolumeSpace called when no volume space exists");
    map.addSurfaceModel(6, StructureEnum::CORTEX_LEFT); // structures are free again
    EXPECT_EQ(map.getLength(), 6);
}

TEST(CiftiBrainModelsMap, EqualityAndApproximateMatchReasons)
{
    const CiftiBrainModelsMap base = makeMixedMap();

    CiftiBrainModelsMap otherSpace = base;
    otherSpace.setVolumeSpace(makeSpace(4, 5, 6, 3.0f));

    CiftiBrainModelsMap noSpace;
    noSpace.addSurfaceModel(6, StructureEnum::CORTEX_LEFT, std::vector<int64_t>{0, 2, 4});

    CiftiBrainModelsMap otherVertices;
    otherVertices.setVolumeSpace(makeSpace(4, 5, 6));
    otherVertices.addSurfaceModel(6, StructureEnum::CORTEX_LEFT, std::vector<int64_t>{0, 2, 5});
    otherVertices.addVolumeModel(StructureEnum::THALAMUS_LEFT, {1, 2, 3, 2, 2, 3});
    otherVertices.addSurfaceModel(3, StructureEnum::CORTEX_RIGHT);

    CiftiBrainModelsMap otherSurfaceSize = base;
    otherSurfaceSize.clear();
    otherSurfaceSize.setVolumeSpace(makeSpace(4, 5, 6));
    otherSurfaceSize.addSurfaceModel(7, StructureEnum::CORTEX_LEFT, std::vector<int64_t>{0, 2, 4});
    otherSurfaceSize.addVolumeModel(StructureEnum::THALAMUS_LEFT, {1, 2, 3, 2, 2, 3});
    otherSurfaceSize.addSurfaceModel(3, StructureEnum::CORTEX_RIGHT);

    struct Case
    {
        const char* name;
        const CiftiBrainModelsMap& other;
        const char* reason; // null: match
    };
    const std::vector<Case> cases = {
        {"copy", base, nullptr},
        {"other space", otherSpace, "mappings have a different volume space"},
        {"no space", noSpace, "one of the mappings has no volume data"},
        {"other vertices", otherVertices, "mappings include different brainordinates"},
        {"other surface size", otherSurfaceSize, "mappings include different brainordinates"},
    };
    for (const auto& c : cases) {
        AString reason = "untouched";
        const CiftiBrainModelsMap copy = base;
        EXPECT_EQ(copy == c.other, c.reason == nullptr) << c.name;
        EXPECT_EQ(copy.approximateMatch(c.other, &reason), c.reason == nullptr) << c.name;
        EXPECT_EQ(reason.toStdString(), c.reason == nullptr ? "untouched" : c.reason) << c.name;
        EXPECT_EQ(copy.approximateMatch(c.other, nullptr), c.reason == nullptr) << c.name;
    }

    std::unique_ptr<CiftiMappingType> cloned(base.clone());
    EXPECT_TRUE(*cloned == base);

    const CiftiSeriesMap series(8);
    AString reason;
    EXPECT_FALSE(base == series);
    EXPECT_FALSE(base.approximateMatch(series, &reason));
    EXPECT_EQ(reason, "SERIES mapping never matches BRAIN_MODELS");
    EXPECT_EQ(base.testMatch(series), 1);
}

TEST(CiftiBrainModelsMap, TestMatchCodes)
{
    CiftiBrainModelsMap left;
    left.addSurfaceModel(4, StructureEnum::CORTEX_LEFT);
    CiftiBrainModelsMap leftRight = left;
    leftRight.addSurfaceModel(4, StructureEnum::CORTEX_RIGHT);
    CiftiBrainModelsMap rightLeft;
    rightLeft.addSurfaceModel(4, StructureEnum::CORTEX_RIGHT);
    rightLeft.addSurfaceModel(4, StructureEnum::CORTEX_LEFT);
    CiftiBrainModelsMap empty;
    CiftiBrainModelsMap withSpace = left;
    withSpace.setVolumeSpace(makeSpace(2, 2, 2));

    struct Case
    {
        const char* name;
        const CiftiBrainModelsMap& self;
        const CiftiBrainModelsMap& other;
        int expected;
    };
    const std::vector<Case> cases = {
        {"same", left, left, 0},
        {"part of other", left, leftRight, 2},
        {"other is part", leftRight, left, 1},
        {"other order", leftRight, rightLeft, 1},
        {"empty vs empty", empty, empty, 0},
        {"empty vs some", empty, left, 2},
        {"some vs empty", left, empty, 1},
        {"space vs none", withSpace, left, 1},
        {"none vs space", left, withSpace, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.self.testMatch(c.other), c.expected) << c.name;
    }
}

TEST(CiftiBrainModelsMap, WritesBothDialects)
{
    CiftiBrainModelsMap map;
    map.setVolumeSpace(makeSpace(4, 5, 6));
    map.addSurfaceModel(6, StructureEnum::CORTEX_LEFT, std::vector<int64_t>{0, 2, 4});
    map.addVolumeModel(StructureEnum::THALAMUS_LEFT, {1, 2, 3, 2, 2, 3});

    const QString v2 = writeMap(map, true);
    EXPECT_TRUE(
        v2.contains("<BrainModel IndexOffset=\"0\" IndexCount=\"3\" BrainStructure=\"CIFTI_STRUCTURE_CORTEX_LEFT\""
                    " ModelType=\"CIFTI_MODEL_TYPE_SURFACE\" SurfaceNumberOfVertices=\"6\">"
                    "<VertexIndices>0 2 4</VertexIndices></BrainModel>"))
        << v2.toStdString();
    EXPECT_TRUE(
        v2.contains("<BrainModel IndexOffset=\"3\" IndexCount=\"2\" BrainStructure=\"CIFTI_STRUCTURE_THALAMUS_LEFT\""
                    " ModelType=\"CIFTI_MODEL_TYPE_VOXELS\"><VoxelIndicesIJK>1 2 3\n2 2 3\n</VoxelIndicesIJK>"))
        << v2.toStdString();
    EXPECT_LT(v2.indexOf("<Volume "), v2.indexOf("<BrainModel")) << v2.toStdString();

    const QString v1 = writeMap(map, false);
    EXPECT_TRUE(v1.contains("SurfaceNumberOfNodes=\"6\"><NodeIndices>0 2 4</NodeIndices>")) << v1.toStdString();
    EXPECT_FALSE(v1.contains("Volume")) << v1.toStdString();
    EXPECT_FALSE(v1.contains("VertexIndices")) << v1.toStdString();
}

TEST(CiftiBrainModelsMap, ReadsBackWhatItWrites)
{
    const CiftiBrainModelsMap map = makeMixedMap();

    CiftiBrainModelsMap v2;
    EXPECT_EQ(readMap(v2, writeMap(map, true), true), "");
    EXPECT_TRUE(v2 == map);
    EXPECT_EQ(v2.getIndexForVoxel(2, 2, 3), 4);

    // CIFTI-1 carries no volume; the document hands the space over afterwards
    CiftiBrainModelsMap v1;
    EXPECT_EQ(readMap(v1, writeMap(map, false), false), "");
    EXPECT_FALSE(v1 == map);
    EXPECT_EQ(v1.getIndexForVoxel(2, 2, 3), 4);
    v1.setVolumeSpace(map.getVolumeSpace());
    EXPECT_TRUE(v1 == map);
    // the read ended the suspension of the volume checks
    EXPECT_EQ(messageOf([&] {
                  v1.addVolumeModel(StructureEnum::CEREBELLUM, {9, 0, 0});
              }),
              "found invalid index triple in voxel list: (9, 0, 0)");

    // a space without voxel models is not written, so it does not come back
    CiftiBrainModelsMap spaceOnly;
    spaceOnly.setVolumeSpace(makeSpace(4, 5, 6));
    spaceOnly.addSurfaceModel(3, StructureEnum::CORTEX_LEFT);
    CiftiBrainModelsMap reread;
    EXPECT_EQ(readMap(reread, writeMap(spaceOnly, true), true), "");
    AString reason;
    EXPECT_FALSE(reread.approximateMatch(spaceOnly, &reason));
    EXPECT_EQ(reason, "one of the mappings has no volume data");
}

TEST(CiftiBrainModelsMap, ReadsModelsInAnyOrderAndAnyWhitespace)
{
    const QString text = wrap(voxelModel(3, 2, "\t 2 2 3\n\n1 2 4  ") + surfaceModel(0, 3, " 5\n1\t 0 ") + VOLUME2);
    CiftiBrainModelsMap map;
    EXPECT_EQ(readMap(map, text, true), "");
    const auto info = map.getModelInfo();
    ASSERT_EQ(info.size(), 2u);
    EXPECT_EQ(info[0].m_modelType, CiftiBrainModelsMap::SURFACE);
    EXPECT_EQ(map.getNodeList(StructureEnum::CORTEX_LEFT), (std::vector<int64_t>{5, 1, 0}));
    EXPECT_EQ(map.getIndexForVoxel(1, 2, 4), 4);
    const QString written = writeMap(map, true);
    EXPECT_LT(written.indexOf("CIFTI_MODEL_TYPE_SURFACE"), written.indexOf("CIFTI_MODEL_TYPE_VOXELS"));
}

TEST(CiftiBrainModelsMap, ImplicitNodeListOfTheOlderDialect)
{
    const QString model =
        "<BrainModel IndexOffset=\"0\" IndexCount=\"%1\" BrainStructure=\"CIFTI_STRUCTURE_CORTEX_LEFT\" "
        "ModelType=\"CIFTI_MODEL_TYPE_SURFACE\" SurfaceNumberOfNodes=\"%2\"/>";
    CiftiBrainModelsMap map;
    EXPECT_EQ(readMap(map, wrap(model.arg(3).arg(5)), false), "");
    EXPECT_EQ(map.getNodeList(StructureEnum::CORTEX_LEFT), (std::vector<int64_t>{0, 1, 2}));
    EXPECT_EQ(map.getSurfaceNumberOfNodes(StructureEnum::CORTEX_LEFT), 5);

    EXPECT_EQ(messageOf([&] { readMap(map, wrap(model.arg(6).arg(5)), false); }),
              "vertex list contains an index that don't exist in the surface");
    // a count that no text backs must not become an allocation
    EXPECT_NE(messageOf([&] { readMap(map, wrap(model.arg("4000000000000").arg("4000000000000")), false); }),
              "<no exception>");
    const QString twoHalves = model.arg(int64_t(1) << 24).arg(int64_t(1) << 24) +
                              QString(model)
                                  .replace("CORTEX_LEFT", "CORTEX_RIGHT")
                                  .replace("IndexOffset=\"0\"", QString("IndexOffset=\"%1\"").arg(int64_t(1) << 24))
                                  .arg((int64_t(1) << 24) + 1)
                                  .arg((int64_t(1) << 24) + 1);
    EXPECT_NE(messageOf([&] { readMap(map, wrap(twoHalves), false); }), "<no exception>");
}

TEST(CiftiBrainModelsMap, ReadErrors)
{
    const QString surfaceAttrs = "IndexOffset=\"0\" IndexCount=\"1\" BrainStructure=\"CIFTI_STRUCTURE_CORTEX_LEFT\" "
                                 "ModelType=\"CIFTI_MODEL_TYPE_SURFACE\" SurfaceNumberOfVertices=\"4\"";
    struct Case
    {
        const char* message;
        QString content;
        bool cifti2;
    };
    const std::vector<Case> cases = {
        {"BrainModel missing required attribute ModelType",
         "<BrainModel IndexOffset=\"0\" IndexCount=\"1\" BrainStructure=\"CIFTI_STRUCTURE_CORTEX_LEFT\"/>", true},
        {"invalid value for ModelType: CIFTI_MODEL_TYPE_FOO",
         QString(surfaceModel(0, 1, "0")).replace("CIFTI_MODEL_TYPE_SURFACE", "CIFTI_MODEL_TYPE_FOO"), true},
        {"invalid value for BrainStructure: CORTEX_LEFT",
         QString(surfaceModel(0, 1, "0")).replace("CIFTI_STRUCTURE_CORTEX_LEFT", "CORTEX_LEFT"), true},
        {"IndexOffset must be a non-negative integer", surfaceModel(-1, 1, "0"), true},
        {"IndexCount must be a positive integer", surfaceModel(0, 0, ""), true},
        {"BrainModel missing required attribute SurfaceNumberOfVertices",
         QString(surfaceModel(0, 1, "0")).replace("SurfaceNumberOfVertices=\"10\"", ""), true},
        {"BrainModel missing required attribute SurfaceNumberOfNodes",
         QString(surfaceModel(0, 1, "0")).replace("SurfaceNumberOfVertices=\"10\"", ""), false},
        {"SurfaceNumberOfVertices must be a positive integer", surfaceModel(0, 1, "0", "CORTEX_LEFT", 0), true},
        {"BrainModel requires a child element", "<BrainModel " + surfaceAttrs + "/>", true},
        {"unexpected element in BrainModel of SURFACE type: NodeIndices",
         "<BrainModel " + surfaceAttrs + "><NodeIndices>0</NodeIndices></BrainModel>", true},
        {"unexpected second element in BrainModel: VertexIndices",
         "<BrainModel " + surfaceAttrs +
             "><VertexIndices>0</VertexIndices><VertexIndices>0</VertexIndices></BrainModel>",
         true},
        {"number of vertex indices does not match IndexCount", surfaceModel(0, 2, "0"), true},
        {"found noninteger in index array: 1.0", surfaceModel(0, 2, "0 1.0"), true},
        {"found noninteger in index array: x1", surfaceModel(0, 2, "0 x1"), true},
        {"found negative integer in index array: -2", surfaceModel(0, 2, "0 -2"), true},
        {"number of voxel indices is not a multiple of 3", voxelModel(0, 1, "1 2 3 4") + VOLUME2, true},
        {"number of voxel indices does not match IndexCount", voxelModel(0, 2, "1 2 3") + VOLUME2, true},
        {"unexpected element in BrainModel of VOXELS type: VertexIndices",
         QString(voxelModel(0, 1, "1 2 3")).replace("VoxelIndicesIJK", "VertexIndices") + VOLUME2, true},
        {"models overlap at index 0, model 1", surfaceModel(0, 1, "0") + surfaceModel(0, 2, "0 1", "CORTEX_RIGHT"),
         true},
        {"index 1 is not assigned to any model", surfaceModel(0, 1, "0") + surfaceModel(2, 1, "0", "CORTEX_RIGHT"),
         true},
        {"index 0 is not assigned to any model", surfaceModel(1, 1, "0"), true},
        {"Volume specified more than once in Brain Models mapping type", QString(VOLUME2) + VOLUME2, true},
        {"unexpected element in brain models map: Volume", VOLUME2, false},
        {"unexpected element in brain models map: Parcel", "<Parcel/>", true},
        {"you must set the volume space before adding volume models", voxelModel(0, 1, "1 2 3"), true},
        {"found invalid index triple in voxel list: (1, 5, 3)", voxelModel(0, 1, "1 5 3") + VOLUME2, true},
        {"volume models may not reuse voxels, either internally or from other structures",
         voxelModel(0, 1, "1 2 3") + voxelModel(1, 1, "1 2 3", "CEREBELLUM") + VOLUME2, true},
        {"vertex list contains reused index", surfaceModel(0, 2, "1 1"), true},
        {"surface structures cannot be repeated in a brain models map",
         surfaceModel(0, 1, "0") + surfaceModel(1, 1, "0"), true},
    };
    for (const auto& c : cases) {
        CiftiBrainModelsMap map;
        EXPECT_EQ(messageOf([&] { readMap(map, wrap(c.content), c.cifti2); }), c.message) << c.content.toStdString();
    }
}

TEST(CiftiBrainModelsMap, MeterExponentsNoFloatHoldsAreRefused)
{
    struct Case
    {
        const char* message;
        QString content;
    };
    const std::vector<Case> cases = {
        {"MeterExponent out of range in TransformationMatrixVoxelIndicesIJKtoXYZ: 2147483647",
         voxelModel(0, 1, "1 2 3") + QString(VOLUME2).replace("\"-3\"", "\"2147483647\"")},
        {"MeterExponent out of range in TransformationMatrixVoxelIndicesIJKtoXYZ: -2147483648",
         voxelModel(0, 1, "1 2 3") + QString(VOLUME2).replace("\"-3\"", "\"-2147483648\"")},
        // The factor fits, the scaled offset does not.
        {"matrix value 90 in TransformationMatrixVoxelIndicesIJKtoXYZ cannot be represented in millimeters",
         voxelModel(0, 1, "1 2 3") + QString(VOLUME2).replace("\"-3\"", "\"35\"")},
    };
    for (const auto& c : cases) {
        CiftiBrainModelsMap map;
        std::string message = "<no exception>";
        try {
            readMap(map, wrap(c.content), true);
        } catch (const PelioException& e) {
            message = e.whatString().toStdString();
        }
        EXPECT_EQ(message, c.message) << c.content.toStdString();
    }
    // Far from the limits the factor still applies.
    CiftiBrainModelsMap map;
    EXPECT_EQ(readMap(map, wrap(voxelModel(0, 1, "1 2 3") + QString(VOLUME2).replace("\"-3\"", "\"-6\"")), true), "");
    EXPECT_FLOAT_EQ(map.getVolumeSpace().getSform()[0][3], 0.09f);
}

TEST(CiftiBrainModelsMap, ReaderErrorsStopTheReadQuietly)
{
    // a child element inside an index array is left to the reader to report
    CiftiBrainModelsMap map;
    map.addSurfaceModel(3, StructureEnum::CORTEX_RIGHT);
    const QString text = wrap(surfaceModel(0, 1, "0<b/>"));
    EXPECT_NE(readMap(map, text, true), "");
    EXPECT_EQ(map.getLength(), 0);

    // a truncated document: nothing added, no exception
    CiftiBrainModelsMap truncated;
    EXPECT_NE(readMap(truncated, wrap(surfaceModel(0, 1, "0")).chopped(20), true), "");
    EXPECT_EQ(truncated.getLength(), 0);
}

TEST(CiftiBrainModelsMap, FailedOlderReadEndsTheVolumeSuspension)
{
    CiftiBrainModelsMap map;
    EXPECT_NE(messageOf([&] { readMap(map, wrap(voxelModel(0, 1, "1 2 3") + "<Bad/>"), false); }), "<no exception>");
    EXPECT_EQ(messageOf([&] {
                  map.addVolumeModel(StructureEnum::CEREBELLUM, {0, 0, 0});
              }),
              "you must set the volume space before adding volume models");
}
