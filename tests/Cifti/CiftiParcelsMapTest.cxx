#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "CiftiParcelsMap.h"
#include "CiftiVersion.h"
#include "CiftiXML.h"
#include "DataFileException.h"
#include "TestLogCapture.h"

using namespace pelio;

namespace {

using Parcel = CiftiParcelsMap::Parcel;
using Nodes = std::map<StructureEnum::Enum, std::set<int64_t>>;

constexpr StructureEnum::Enum LEFT = StructureEnum::CORTEX_LEFT;
constexpr StructureEnum::Enum RIGHT = StructureEnum::CORTEX_RIGHT;

VolumeSpace makeSpace(int64_t i, int64_t j, int64_t k)
{
    const int64_t dims[3] = {i, j, k};
    return VolumeSpace(dims, std::vector<std::vector<float>>{{2, 0, 0, -10}, {0, 2, 0, -20}, {0, 0, 2, -30}});
}

Parcel makeParcel(const AString& name, const std::vector<VoxelIJK>& voxels = {}, const Nodes& nodes = {})
{
    Parcel p;
    p.m_name = name;
    p.m_voxelIndices.insert(voxels.begin(), voxels.end());
    p.m_surfaceNodes = nodes;
    return p;
}

AString errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const DataFileException& e) {
        return e.whatString();
    }
    return "<no error>";
}

/// Space 2 x 5 x 5, surfaces LEFT (10 vertices) and RIGHT (20), parcels
/// A (two voxels, LEFT 1 2), B (RIGHT 3, LEFT 5) and C (nothing).
CiftiParcelsMap makeExample()
{
    CiftiParcelsMap map;
    map.setVolumeSpace(makeSpace(2, 5, 5));
    map.addSurface(10, LEFT);
    map.addSurface(20, RIGHT);
    map.addParcel(makeParcel("A", {VoxelIJK(1, 0, 0), VoxelIJK(0, 4, 4)}, {{LEFT, {1, 2}}}));
    map.addParcel(makeParcel("B", {}, {{RIGHT, {3}}, {LEFT, {5}}}));
    map.addParcel(makeParcel("C"));
    return map;
}

QString writeMap(const CiftiParcelsMap& map, bool cifti2)
{
    QString out;
    QXmlStreamWriter writer(&out);
    writer.writeStartElement("MatrixIndicesMap");
    writer.writeAttribute("AppliesToMatrixDimension", "0");
    if (cifti2) {
        map.writeXML2(writer);
    } else {
        map.writeXML1(writer);
    }
    writer.writeEndElement();
    return out;
}

QString wrap(const QString& content)
{
    return "<MatrixIndicesMap AppliesToMatrixDimension=\"0\" IndicesMapToDataType=\"CIFTI_INDEX_TYPE_PARCELS\">" +
           content + "</MatrixIndicesMap>";
}

/// Reads the MatrixIndicesMap at the start of the text; the mapping's error text, or empty.
AString readMap(CiftiParcelsMap& map, const QString& text, bool cifti2, bool* xmlErrorOut = nullptr)
{
    QXmlStreamReader reader(text);
    EXPECT_TRUE(reader.readNextStartElement());
    AString error;
    try {
        if (cifti2) {
            map.readXML2(reader);
        } else {
            map.readXML1(reader);
        }
    } catch (const DataFileException& e) {
        error = e.whatString();
    }
    if (error.isEmpty() && !reader.hasError()) {
        // The mapping consumes its whole element.
        EXPECT_TRUE(reader.isEndElement());
        EXPECT_EQ(reader.name(), QLatin1String("MatrixIndicesMap"));
    }
    if (xmlErrorOut != nullptr) {
        *xmlErrorOut = reader.hasError();
    }
    return error;
}

const QString SURFACE_LEFT = "<Surface BrainStructure=\"CIFTI_STRUCTURE_CORTEX_LEFT\" SurfaceNumberOfVertices=\"10\"/>";
const QString VOLUME = "<Volume VolumeDimensions=\"2,5,5\"><TransformationMatrixVoxelIndicesIJKtoXYZ "
                       "MeterExponent=\"-3\">2 0 0 -10 0 2 0 -20 0 0 2 -30 0 0 0 1"
                       "</TransformationMatrixVoxelIndicesIJKtoXYZ></Volume>";

class FakeSeriesMap : public CiftiMappingType
{
public:
    CiftiMappingType* clone() const override { return new FakeSeriesMap(*this); }
    MappingType getType() const override { return SERIES; }
    int64_t getLength() const override { return 3; }
    bool operator==(const CiftiMappingType& rhs) const override { return rhs.getType() == SERIES; }
    bool approximateMatch(const CiftiMappingType& rhs, AString* = nullptr) const override { return *this == rhs; }
    void readXML1(QXmlStreamReader&) override {}
    void readXML2(QXmlStreamReader&) override {}
    void writeXML1(QXmlStreamWriter&) const override {}
    void writeXML2(QXmlStreamWriter&) const override {}
};

} // namespace

TEST(CiftiParcelsMap, LookupsAndQueries)
{
    const CiftiParcelsMap map = makeExample();
    EXPECT_EQ(map.getType(), CiftiMappingType::PARCELS);
    EXPECT_EQ(map.getLength(), 3);
    EXPECT_EQ(map.getIndexName(1), AString("B"));

    struct NodeCase
    {
        int64_t node;
        StructureEnum::Enum structure;
        int64_t expected;
    };
    for (const NodeCase& c : std::vector<NodeCase>{{1, LEFT, 0},
                                                   {2, LEFT, 0},
                                                   {5, LEFT, 1},
                                                   {3, RIGHT, 1},
                                                   {0, LEFT, -1}, // on a surface, in no parcel
                                                   {-1, LEFT, -1},
                                                   {10, LEFT, -1}, // equal to the vertex count
                                                   {1, StructureEnum::CEREBELLUM, -1}}) {
        EXPECT_EQ(map.getIndexForNode(c.node, c.structure), c.expected) << c.node << " " << c.structure;
    }

    struct VoxelCase
    {
        int64_t i, j, k, expected;
    };
    for (const VoxelCase& c : std::vector<VoxelCase>{
             {1, 0, 0, 0}, {0, 4, 4, 0}, {0, 0, 0, -1}, {-1, 0, 0, -1}, {1, 0, -1, -1}, {7, 70, 700, -1}}) {
        EXPECT_EQ(map.getIndexForVoxel(c.i, c.j, c.k), c.expected) << c.i << " " << c.j << " " << c.k;
        const int64_t ijk[3] = {c.i, c.j, c.k};
        EXPECT_EQ(map.getIndexForVoxel(ijk), c.expected);
    }

    EXPECT_EQ(map.getParcelSurfaceStructures(), (std::vector<StructureEnum::Enum>{LEFT, RIGHT}));
    EXPECT_EQ(map.getSurfaceNumberOfNodes(RIGHT), 20);
    EXPECT_EQ(map.getSurfaceNumberOfNodes(StructureEnum::CEREBELLUM), -1);
    EXPECT_TRUE(map.hasVolumeData());
    EXPECT_EQ(map.getVolumeSpace(), makeSpace(2, 5, 5));

    CiftiParcelsMap unused;
    unused.addSurface(4, LEFT);
    unused.addParcel(makeParcel("empty"));
    EXPECT_TRUE(unused.hasSurface(LEFT));
    EXPECT_FALSE(unused.hasSurfaceData(LEFT));
    EXPECT_FALSE(unused.hasSurface(RIGHT));
    EXPECT_FALSE(unused.hasSurfaceData(RIGHT));
    EXPECT_TRUE(map.hasSurfaceData(RIGHT));
    EXPECT_FALSE(unused.hasVolumeData());
}

TEST(CiftiParcelsMap, IndexFromNumberOrName)
{
    CiftiParcelsMap map;
    for (const char* name : {"A", "B", "7"}) {
        map.addParcel(makeParcel(name));
    }
    const std::vector<std::pair<const char*, int64_t>> cases = {{"1", 0},   {"2", 1},  {"3", 2}, {"7", -1}, {"0", -1},
                                                                {"-2", -1}, {"4", -1}, {"B", 1}, {"b", -1}, {"", -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(map.getIndexFromNumberOrName(c.first), c.second) << c.first;
    }
}

TEST(CiftiParcelsMap, NamesStayUniqueThroughClearAndCopies)
{
    CiftiParcelsMap map;
    for (int i = 0; i < 1000; ++i) {
        map.addParcel(makeParcel("p" + AString::number(i)));
    }
    EXPECT_EQ(map.getIndexFromNumberOrName("p999"), 999);
    EXPECT_EQ(errorOf([&] { map.addParcel(makeParcel("p500")); }),
              AString("cannot add parcel with duplicate name 'p500'"));
    CiftiParcelsMap copy = map;
    EXPECT_EQ(errorOf([&] { copy.addParcel(makeParcel("p0")); }),
              AString("cannot add parcel with duplicate name 'p0'"));
    copy.addParcel(makeParcel("new"));
    EXPECT_EQ(map.getIndexFromNumberOrName("new"), -1);
    EXPECT_EQ(copy.getIndexFromNumberOrName("new"), 1000);
    map.clear();
    EXPECT_EQ(map.getIndexFromNumberOrName("p0"), -1);
    map.addParcel(makeParcel("p500"));
    EXPECT_EQ(map.getIndexFromNumberOrName("p500"), 0);
}

TEST(CiftiParcelsMap, GetIndexNameRefusesIndicesOutsideTheParcels)
{
    const CiftiParcelsMap map = makeExample();
    EXPECT_EQ(map.getIndexName(2), AString("C"));
    for (const int64_t bad : {int64_t(-1), int64_t(3), int64_t(1) << 40}) {
        EXPECT_TRUE(errorOf([&] { map.getIndexName(bad); }).startsWith("parcel index ")) << bad;
    }
}

TEST(CiftiParcelsMap, AddParcelRefusalsChangeNothing)
{
    struct Case
    {
        const char* what;
        std::function<void(CiftiParcelsMap&)> setUp;
        Parcel parcel;
        const char* message;
    };
    const auto none = [](CiftiParcelsMap&) {};
    const auto noSpace = [](CiftiParcelsMap& m) { m.clear(); };
    const auto noSurfaces = [](CiftiParcelsMap& m) {
        m.clear();
        m.setVolumeSpace(makeSpace(2, 5, 5));
    };
    const std::vector<Case> cases = {
        {"duplicate name", none, makeParcel("B"), "cannot add parcel with duplicate name 'B'"},
        {"voxels without space", noSpace, makeParcel("D", {VoxelIJK(0, 0, 0)}),
         "you must set the volume space before adding parcels that use voxels"},
        {"negative voxel", none, makeParcel("D", {VoxelIJK(0, 0, 0), VoxelIJK(0, 0, -1)}),
         "found negative index triple in voxel list"},
        {"voxel beyond i", none, makeParcel("D", {VoxelIJK(2, 0, 0)}), "found invalid index triple in voxel list"},
        {"voxel beyond k", none, makeParcel("D", {VoxelIJK(0, 0, 5)}), "found invalid index triple in voxel list"},
        {"shared voxel", none, makeParcel("D", {VoxelIJK(0, 0, 0), VoxelIJK(0, 4, 4)}),
         "parcels may not overlap in voxels"},
        {"vertices without surfaces", noSurfaces, makeParcel("D", {}, {{LEFT, {0}}}),
         "you must set surfaces before adding parcels that use them"},
        // Valid voxels and first-structure vertices, refused on the structure that was never added.
        {"structure not added", none,
         makeParcel("D", {VoxelIJK(0, 0, 0)}, {{LEFT, {0, 3}}, {StructureEnum::CEREBELLUM, {0}}}),
         "you must set surfaces before adding parcels that use them"},
        {"empty vertex set", none, makeParcel("D", {}, {{LEFT, {}}}), "parcels may not include empty node lists"},
        {"negative vertex", none, makeParcel("D", {}, {{LEFT, {-1, 0}}}), "found negative vertex in parcel"},
        {"vertex at count", none, makeParcel("D", {}, {{LEFT, {0, 10}}}), "found invalid vertex in parcel"},
        {"shared vertex", none, makeParcel("D", {VoxelIJK(0, 0, 0)}, {{LEFT, {0}}, {RIGHT, {4, 3}}}),
         "parcels may not overlap in vertices"},
    };
    for (const Case& c : cases) {
        CiftiParcelsMap map = makeExample();
        c.setUp(map);
        const CiftiParcelsMap before = map;
        EXPECT_EQ(errorOf([&] { map.addParcel(c.parcel); }), AString(c.message)) << c.what;
        EXPECT_TRUE(map == before) << c.what;
        // No trace in the lookups either.
        EXPECT_EQ(map.getIndexForVoxel(0, 0, 0), -1) << c.what;
        EXPECT_EQ(map.getIndexForNode(0, LEFT), -1) << c.what;
        EXPECT_EQ(map.getIndexForNode(4, RIGHT), -1) << c.what;
    }

    // Names are compared exactly; a parcel with nothing needs no surfaces or space.
    CiftiParcelsMap map = makeExample();
    map.addParcel(makeParcel("b"));
    EXPECT_EQ(map.getLength(), 4);
    CiftiParcelsMap empty;
    empty.addParcel(makeParcel("nothing"));
    EXPECT_EQ(empty.getLength(), 1);
}

TEST(CiftiParcelsMap, AddSurfaceChecks)
{
    CiftiParcelsMap map = makeExample();
    EXPECT_EQ(errorOf([&] { map.addSurface(10, LEFT); }),
              AString("parcel surface structures may not be used more than once"));
    EXPECT_EQ(map.getSurfaceNumberOfNodes(LEFT), 10);
    EXPECT_TRUE(
        errorOf([&] { map.addSurface(-1, StructureEnum::CEREBELLUM); }).contains("negative number of vertices"));
    EXPECT_FALSE(map.hasSurface(StructureEnum::CEREBELLUM));

    // A surface added after parcels exist serves later parcels.
    map.addSurface(3, StructureEnum::CEREBELLUM);
    map.addParcel(makeParcel("D", {}, {{StructureEnum::CEREBELLUM, {2}}}));
    EXPECT_EQ(map.getIndexForNode(2, StructureEnum::CEREBELLUM), 3);

    // The lookup follows the vertices used, not the vertex count, so a huge count costs nothing.
    const int64_t huge = int64_t(1) << 50;
    map.addSurface(huge, StructureEnum::BRAIN_STEM);
    map.addParcel(makeParcel("E", {}, {{StructureEnum::BRAIN_STEM, {huge - 1}}}));
    EXPECT_EQ(map.getIndexForNode(huge - 1, StructureEnum::BRAIN_STEM), 4);
    EXPECT_EQ(map.getIndexForNode(huge - 2, StructureEnum::BRAIN_STEM), -1);
    EXPECT_EQ(map.getIndexForNode(huge, StructureEnum::BRAIN_STEM), -1);
}

TEST(CiftiParcelsMap, SetVolumeSpaceAndClear)
{
    CiftiParcelsMap map = makeExample();
    EXPECT_EQ(errorOf([&] { map.setVolumeSpace(makeSpace(2, 4, 5)); }),
              AString("parcels may not contain voxel indices outside the volume space"));
    EXPECT_EQ(map.getVolumeSpace(), makeSpace(2, 5, 5));
    map.setVolumeSpace(makeSpace(3, 6, 7));
    EXPECT_EQ(map.getVolumeSpace(), makeSpace(3, 6, 7));

    map.clear();
    EXPECT_EQ(errorOf([&] { map.getVolumeSpace(); }), AString("getVolumeSpace called when no volume space exists"));
    EXPECT_EQ(map.getLength(), 0);
    EXPECT_TRUE(map.getParcelSurfaceStructures().empty());
    EXPECT_EQ(map.getIndexForVoxel(1, 0, 0), -1);
    EXPECT_EQ(errorOf([&] { map.addParcel(makeParcel("A", {VoxelIJK(1, 0, 0)})); }),
              AString("you must set the volume space before adding parcels that use voxels"));
}

TEST(CiftiParcelsMap, CopiesAreIndependent)
{
    CiftiParcelsMap map = makeExample();
    std::unique_ptr<CiftiMappingType> cloned(map.clone());
    map.addParcel(makeParcel("D", {VoxelIJK(0, 0, 0)}));
    EXPECT_EQ(cloned->getLength(), 3);
    const auto& copy = dynamic_cast<const CiftiParcelsMap&>(*cloned);
    EXPECT_EQ(copy.getIndexForVoxel(0, 0, 0), -1);
    EXPECT_EQ(copy.getIndexForNode(3, RIGHT), 1);
    EXPECT_EQ(map.getIndexForVoxel(0, 0, 0), 3);
}

TEST(CiftiParcelsMap, Comparisons)
{
    const CiftiParcelsMap base = makeExample();
    struct Case
    {
        const char* what;
        std::function<void(CiftiParcelsMap&)> change;
        const char* reason; // null: still an approximate match
    };
    const auto rebuild = [](CiftiParcelsMap& m, bool space,
                            const std::vector<std::pair<StructureEnum::Enum, int64_t>>& surfaces,
                            const std::vector<Parcel>& parcels) {
        m.clear();
        if (space) {
            m.setVolumeSpace(makeSpace(2, 5, 5));
        }
        for (const auto& s : surfaces) {
            m.addSurface(s.second, s.first);
        }
        for (const Parcel& p : parcels) {
            m.addParcel(p);
        }
    };
    const std::vector<Parcel> parcels = base.getParcels();
    const std::vector<std::pair<StructureEnum::Enum, int64_t>> surfaces = {{LEFT, 10}, {RIGHT, 20}};
    auto withFirst = [&](const Parcel& first) {
        std::vector<Parcel> ret = parcels;
        ret[0] = first;
        return ret;
    };
    const std::vector<Case> cases = {
        {"renamed",
         [&](CiftiParcelsMap& m) {
             rebuild(m, true, surfaces,
                     withFirst(makeParcel("Q", {VoxelIJK(1, 0, 0), VoxelIJK(0, 4, 4)}, {{LEFT, {1, 2}}})));
         },
         nullptr},
        {"no space", [&](CiftiParcelsMap& m) { rebuild(m, false, surfaces, {}); },
         "one of the mappings has no volume data"},
        {"other space", [&](CiftiParcelsMap& m) { m.setVolumeSpace(makeSpace(2, 5, 6)); },
         "mappings have a different volume space"},
        {"fewer surfaces",
         [&](CiftiParcelsMap& m) {
             rebuild(m, true, {{LEFT, 10}}, {});
         },
         "mappings have a different number of surfaces used"},
        {"other surface",
         [&](CiftiParcelsMap& m) {
             rebuild(m, true, {{LEFT, 10}, {StructureEnum::CEREBELLUM, 20}}, {});
         },
         "CORTEX_RIGHT surface expected but not found"},
        {"vertex count",
         [&](CiftiParcelsMap& m) {
             rebuild(m, true, {{LEFT, 10}, {RIGHT, 21}}, {});
         },
         "different number of vertices for surface CORTEX_RIGHT"},
        {"parcel count", [&](CiftiParcelsMap& m) { m.addParcel(makeParcel("D")); }, "different number of parcels"},
        {"voxels, same name",
         [&](CiftiParcelsMap& m) {
             rebuild(m, true, surfaces, withFirst(makeParcel("A", {VoxelIJK(1, 0, 0)}, {{LEFT, {1, 2}}})));
         },
         "parcel 'A' uses different voxels than parcel in other map"},
        {"voxels, other name",
         [&](CiftiParcelsMap& m) {
             rebuild(m, true, surfaces,
                     withFirst(makeParcel("Q", {VoxelIJK(0, 1, 0), VoxelIJK(0, 4, 4)}, {{LEFT, {1, 2}}})));
         },
         "parcel 'A' uses different voxels than same-index parcel 'Q' in other map"},
        {"vertices, same name",
         [&](CiftiParcelsMap& m) {
             rebuild(m, true, surfaces,
                     withFirst(makeParcel("A", {VoxelIJK(1, 0, 0), VoxelIJK(0, 4, 4)}, {{LEFT, {1, 3}}})));
         },
         "parcel 'A' uses different surface vertices than parcel in other map"},
        {"vertices, other name",
         [&](CiftiParcelsMap& m) {
             rebuild(m, true, surfaces,
                     withFirst(makeParcel("Q", {VoxelIJK(1, 0, 0), VoxelIJK(0, 4, 4)}, {{RIGHT, {1, 2}}})));
         },
         "parcel 'A' uses different surface vertices than same-index parcel 'Q' in other map"},
    };
    for (const Case& c : cases) {
        CiftiParcelsMap other = base;
        c.change(other);
        EXPECT_FALSE(base == other) << c.what;
        AString reason = "untouched";
        EXPECT_EQ(base.approximateMatch(other, &reason), c.reason == nullptr) << c.what;
        EXPECT_EQ(reason, AString(c.reason == nullptr ? "untouched" : c.reason)) << c.what;
        EXPECT_EQ(base.approximateMatch(other), c.reason == nullptr) << c.what;
    }

    EXPECT_TRUE(base == makeExample());
    const FakeSeriesMap series;
    AString reason;
    EXPECT_FALSE(base == series);
    EXPECT_FALSE(base.approximateMatch(series, &reason));
    EXPECT_EQ(reason, AString("SERIES mapping never matches PARCELS"));
}

TEST(CiftiParcelsMap, WritesTheDocumentedShape)
{
    CiftiParcelsMap map;
    map.setVolumeSpace(makeSpace(2, 5, 5));
    map.addSurface(20, RIGHT);
    map.addSurface(13, LEFT);
    map.addParcel(makeParcel("P & Q", {VoxelIJK(0, 0, 1), VoxelIJK(1, 0, 0), VoxelIJK(0, 1, 0)},
                             {{RIGHT, {12, 3, 7}}, {LEFT, {0}}}));

    const QString xml2 = writeMap(map, true);
    const QString expected2 =
        "<MatrixIndicesMap AppliesToMatrixDimension=\"0\" IndicesMapToDataType=\"CIFTI_INDEX_TYPE_PARCELS\">";
    EXPECT_TRUE(xml2.startsWith(expected2 + "<Volume VolumeDimensions=\"2,5,5\">")) << xml2.toStdString();
    const QString body2 =
        "<Surface BrainStructure=\"CIFTI_STRUCTURE_CORTEX_LEFT\" SurfaceNumberOfVertices=\"13\"/>"
        "<Surface BrainStructure=\"CIFTI_STRUCTURE_CORTEX_RIGHT\" SurfaceNumberOfVertices=\"20\"/>"
        "<Parcel Name=\"P &amp; Q\"><VoxelIndicesIJK>1 0 0\n0 1 0\n0 0 1\n</VoxelIndicesIJK>"
        "<Vertices BrainStructure=\"CIFTI_STRUCTURE_CORTEX_LEFT\">0</Vertices>"
        "<Vertices BrainStructure=\"CIFTI_STRUCTURE_CORTEX_RIGHT\">3 7 12</Vertices></Parcel></MatrixIndicesMap>";
    EXPECT_TRUE(xml2.endsWith("</Volume>" + body2)) << xml2.toStdString();

    TestLogCapture log;
    const QString xml1 = writeMap(map, false);
    EXPECT_EQ(log.count(LogLevelEnum::FINER, "writing nonstandard parcels mapping type in cifti-1"), 1);
    QString body1 = body2;
    body1.replace("SurfaceNumberOfVertices", "SurfaceNumberOfNodes").replace("Vertices", "Nodes");
    EXPECT_EQ(xml1, expected2 + body1);

    // No parcel with voxels: no Volume, even with a space set.
    CiftiParcelsMap noVoxels;
    noVoxels.setVolumeSpace(makeSpace(2, 5, 5));
    noVoxels.addParcel(makeParcel("A"));
    const QString xml = writeMap(noVoxels, true);
    EXPECT_FALSE(xml.contains("Volume"));
    CiftiParcelsMap back;
    EXPECT_EQ(readMap(back, xml, true), AString());
    EXPECT_EQ(back.getLength(), 1);
    EXPECT_FALSE(back == noVoxels);
    EXPECT_EQ(errorOf([&] { back.getVolumeSpace(); }), AString("getVolumeSpace called when no volume space exists"));
}

TEST(CiftiParcelsMap, RoundTripsInBothDialects)
{
    const CiftiParcelsMap map = makeExample();
    CiftiParcelsMap back2;
    EXPECT_EQ(readMap(back2, writeMap(map, true), true), AString());
    EXPECT_TRUE(back2 == map);
    EXPECT_EQ(back2.getIndexForNode(5, LEFT), 1);
    EXPECT_EQ(back2.getIndexForVoxel(0, 4, 4), 0);

    // CIFTI-1 carries the volume space outside the mapping; the document hands it over afterwards.
    TestLogCapture log;
    CiftiParcelsMap back1;
    EXPECT_EQ(readMap(back1, writeMap(map, false), false), AString());
    EXPECT_EQ(log.count(LogLevelEnum::FINER, "parsing nonstandard parcels mapping type in cifti-1"), 1);
    EXPECT_FALSE(back1 == map);
    back1.setVolumeSpace(makeSpace(2, 5, 5));
    EXPECT_TRUE(back1 == map);

    // Children in any order: parcels before Surface and Volume.
    const QString parcelFirst =
        wrap("<Parcel Name=\"A\"><Vertices BrainStructure=\"CIFTI_STRUCTURE_CORTEX_LEFT\">2 1</Vertices>"
             "<VoxelIndicesIJK>0 4 4 1 0 0</VoxelIndicesIJK></Parcel>"
             "<Parcel Name=\"B\"><Vertices BrainStructure=\"CIFTI_STRUCTURE_CORTEX_RIGHT\"> 3 </Vertices>"
             "<Vertices BrainStructure=\"CIFTI_STRUCTURE_CORTEX_LEFT\">5</Vertices></Parcel><Parcel Name=\"C\"/>"
             "<Surface BrainStructure=\"CIFTI_STRUCTURE_CORTEX_RIGHT\" SurfaceNumberOfVertices=\"20\" Extra=\"x\"/>" +
             VOLUME + "<!-- note -->" + SURFACE_LEFT);
    CiftiParcelsMap reordered;
    EXPECT_EQ(readMap(reordered, parcelFirst, true), AString());
    EXPECT_TRUE(reordered == map);

    // Reading replaces what was there.
    EXPECT_EQ(readMap(reordered, wrap("<Parcel Name=\"\"/>"), true), AString());
    EXPECT_EQ(reordered.getLength(), 1);
    EXPECT_EQ(reordered.getIndexName(0), AString(""));
    EXPECT_FALSE(reordered.hasSurface(LEFT));
}

TEST(CiftiParcelsMap, ReadingRefusesBadContent)
{
    const QString vertices = "<Vertices BrainStructure=\"CIFTI_STRUCTURE_CORTEX_LEFT\">";
    struct Case
    {
        bool cifti2;
        QString content;
        const char* message;
    };
    const std::vector<Case> cases = {
        {true, "<Surface BrainStructure=\"CIFTI_STRUCTURE_CORTEX_LEFT\" SurfaceNumberOfVertices=\"0\"/>",
         "invalid value for SurfaceNumberOfVertices: 0"},
        {true, "<Surface BrainStructure=\"CIFTI_STRUCTURE_CORTEX_LEFT\" SurfaceNumberOfVertices=\"-5\"/>",
         "invalid value for SurfaceNumberOfVertices: -5"},
        {true, "<Surface BrainStructure=\"CIFTI_STRUCTURE_CORTEX_LEFT\" SurfaceNumberOfVertices=\"many\"/>",
         "invalid value for SurfaceNumberOfVertices: many"},
        {true, "<Surface BrainStructure=\"CIFTI_STRUCTURE_CORTEX_LEFT\"/>",
         "Surface element missing required attribute SurfaceNumberOfVertices"},
        {false, "<Surface BrainStructure=\"CIFTI_STRUCTURE_CORTEX_LEFT\" SurfaceNumberOfVertices=\"4\"/>",
         "Surface element missing required attribute SurfaceNumberOfNodes"},
        {true, "<Surface SurfaceNumberOfVertices=\"x\"/>", "Surface element missing required attribute BrainStructure"},
        {true, "<Surface BrainStructure=\"CORTEX_LEFT\" SurfaceNumberOfVertices=\"4\"/>",
         "invalid value for BrainStructure: CORTEX_LEFT"},
        {true,
         "<Surface BrainStructure=\"CIFTI_STRUCTURE_CORTEX_LEFT\" SurfaceNumberOfVertices=\"4\"><Parcel/></Surface>",
         "unexpected element inside Surface: Parcel"},
        {true, SURFACE_LEFT + SURFACE_LEFT, "parcel surface structures may not be used more than once"},
        {true, "<Foo/>", "unexpected element in parcels map: Foo"},
        {false, VOLUME, "unexpected element in parcels map: Volume"},
        {true, VOLUME + VOLUME, "Volume specified more than once in Parcels mapping type"},
        {true, "<Parcel/>", "Parcel element missing required attribute Name"},
        {true, "<Parcel Name=\"A\"><Bad/></Parcel>", "unexpected element in Parcel: Bad"},
        {true, "<Parcel Name=\"A\"><Nodes BrainStructure=\"CIFTI_STRUCTURE_CORTEX_LEFT\">1</Nodes></Parcel>",
         "unexpected element in Parcel: Nodes"},
        {true, "<Parcel Name=\"A\"><VoxelIndicesIJK/><VoxelIndicesIJK/></Parcel>",
         "VoxelIndicesIJK may only appear once in a Parcel"},
        {true, "<Parcel Name=\"A\"><VoxelIndicesIJK>0 0 0 1</VoxelIndicesIJK></Parcel>",
         "number of indices in VoxelIndicesIJK must be a multiple of 3"},
        {true, "<Parcel Name=\"A\"><VoxelIndicesIJK>0 0 1\n0 0 1</VoxelIndicesIJK></Parcel>",
         "VoxelIndicesIJK elements may not reuse voxels"},
        {true, "<Parcel Name=\"A\"><VoxelIndicesIJK>0 0 1</VoxelIndicesIJK></Parcel>",
         "you must set the volume space before adding parcels that use voxels"},
        {true, VOLUME + "<Parcel Name=\"A\"><VoxelIndicesIJK>2 0 0</VoxelIndicesIJK></Parcel>",
         "found invalid index triple in voxel list"},
        {true, "<Parcel Name=\"A\"><Vertices>1</Vertices></Parcel>",
         "Vertices element missing required attribute BrainStructure"},
        {false, "<Parcel Name=\"A\"><Nodes>1</Nodes></Parcel>",
         "Nodes element missing required attribute BrainStructure"},
        {true, "<Parcel Name=\"A\"><Vertices BrainStructure=\"CIFTI_STRUCTURE_NOWHERE\">1</Vertices></Parcel>",
         "unrecognized value for BrainStructure: CIFTI_STRUCTURE_NOWHERE"},
        {true, SURFACE_LEFT + "<Parcel Name=\"A\">" + vertices + "1</Vertices>" + vertices + "2</Vertices></Parcel>",
         "Vertices elements may not reuse a BrainStructure within a Parcel"},
        {true, SURFACE_LEFT + "<Parcel Name=\"A\">" + vertices + "1 2 2</Vertices></Parcel>",
         "Vertices elements may not reuse indices"},
        {false, "<Parcel Name=\"A\"><Nodes BrainStructure=\"CIFTI_STRUCTURE_CORTEX_LEFT\">4 4</Nodes></Parcel>",
         "Nodes elements may not reuse indices"},
        {true, SURFACE_LEFT + "<Parcel Name=\"A\">" + vertices + "1 2 x</Vertices></Parcel>",
         "found noninteger in index array: x"},
        {true, SURFACE_LEFT + "<Parcel Name=\"A\">" + vertices + "1 99999999999999999999</Vertices></Parcel>",
         "found noninteger in index array: 99999999999999999999"},
        {true, SURFACE_LEFT + "<Parcel Name=\"A\">" + vertices + "</Vertices></Parcel>",
         "parcels may not include empty node lists"},
        {true, SURFACE_LEFT + "<Parcel Name=\"A\">" + vertices + "10</Vertices></Parcel>",
         "found invalid vertex in parcel"},
        {true, SURFACE_LEFT + "<Parcel Name=\"A\">" + vertices + "-1</Vertices></Parcel>",
         "found negative vertex in parcel"},
        {true,
         SURFACE_LEFT + "<Parcel Name=\"A\">" + vertices + "3</Vertices></Parcel><Parcel Name=\"B\">" + vertices +
             "3</Vertices></Parcel>",
         "parcels may not overlap in vertices"},
        {true, "<Parcel Name=\"A\"/><Parcel Name=\"A\"/>", "cannot add parcel with duplicate name 'A'"},
    };
    for (const Case& c : cases) {
        CiftiParcelsMap map;
        EXPECT_EQ(readMap(map, wrap(c.content), c.cifti2), AString(c.message)) << c.content.toStdString();
    }
}

TEST(CiftiParcelsMap, CiftiOneReadDefersVolumeBounds)
{
    const QString content = "<Parcel Name=\"A\"><VoxelIndicesIJK>2 0 0 0 4 4</VoxelIndicesIJK></Parcel>";
    CiftiParcelsMap map;
    EXPECT_EQ(readMap(map, wrap(content), false), AString());
    EXPECT_EQ(map.getIndexForVoxel(2, 0, 0), 0);
    EXPECT_TRUE(map.hasVolumeData());
    EXPECT_EQ(errorOf([&] { map.getVolumeSpace(); }), AString("getVolumeSpace called when no volume space exists"));

    // The read is over: bounds apply again to new parcels...
    EXPECT_EQ(errorOf([&] { map.addParcel(makeParcel("B", {VoxelIJK(9, 9, 9)})); }),
              AString("you must set the volume space before adding parcels that use voxels"));
    // ...and the space the document hands over must hold every voxel.
    EXPECT_EQ(errorOf([&] { map.setVolumeSpace(makeSpace(2, 5, 5)); }),
              AString("parcels may not contain voxel indices outside the volume space"));
    map.setVolumeSpace(makeSpace(3, 5, 5));
    EXPECT_EQ(map.getVolumeSpace(), makeSpace(3, 5, 5));

    // Negative indices and overlaps are refused even during the read, and a failed read leaves bounds on.
    const std::vector<std::pair<const char*, const char*>> refusals = {
        {"0 0 -1", "found negative index triple in voxel list"}, {"9 9 9 0 0 0", "parcels may not overlap in voxels"}};
    for (const auto& r : refusals) {
        CiftiParcelsMap refused;
        const QString text = wrap(QString("<Parcel Name=\"A\"><VoxelIndicesIJK>0 0 0</VoxelIndicesIJK></Parcel>"
                                          "<Parcel Name=\"B\"><VoxelIndicesIJK>%1</VoxelIndicesIJK></Parcel>")
                                      .arg(r.first));
        EXPECT_EQ(readMap(refused, text, false), AString(r.second));
        EXPECT_EQ(errorOf([&] { refused.addParcel(makeParcel("C", {VoxelIJK(1, 1, 1)})); }),
                  AString("you must set the volume space before adding parcels that use voxels"));
    }
}

TEST(CiftiParcelsMap, XmlErrorsAreLeftToTheDocument)
{
    // Broken inside a Parcel: nothing is added and no exception is thrown.
    CiftiParcelsMap inside;
    bool xmlError = false;
    EXPECT_EQ(readMap(inside,
                      "<MatrixIndicesMap>" + SURFACE_LEFT +
                          "<Parcel Name=\"A\"><Vertices BrainStructure=\"CIFTI_STRUCTURE_CORTEX_LEFT\">1 2",
                      true, &xmlError),
              AString());
    EXPECT_TRUE(xmlError);
    EXPECT_TRUE(inside.hasSurface(LEFT));
    EXPECT_EQ(inside.getLength(), 0);

    // A child element inside an index array is an XML error too.
    CiftiParcelsMap child;
    EXPECT_EQ(readMap(child,
                      wrap(SURFACE_LEFT + "<Parcel Name=\"A\"><Vertices "
                                          "BrainStructure=\"CIFTI_STRUCTURE_CORTEX_LEFT\">1<b/>2</Vertices></Parcel>"),
                      true, &xmlError),
              AString());
    EXPECT_TRUE(xmlError);
    EXPECT_EQ(child.getLength(), 0);

    // Broken between elements: the complete parcels are still added.
    CiftiParcelsMap between;
    EXPECT_EQ(readMap(between, "<MatrixIndicesMap>" + SURFACE_LEFT + "<Parcel Name=\"A\"/><Parcel Name=\"B\"/><<", true,
                      &xmlError),
              AString());
    EXPECT_TRUE(xmlError);
    EXPECT_EQ(between.getLength(), 2);
}

namespace {

AString readDocument(CiftiXML& doc, const QString& text)
{
    try {
        doc.readXML(AString(text));
    } catch (const DataFileException& e) {
        return e.whatString();
    }
    return AString();
}

QString ciftiOneDocument(const QString& volume, const QString& voxels)
{
    const QString map = "<MatrixIndicesMap AppliesToMatrixDimension=\"0,1\" "
                        "IndicesMapToDataType=\"CIFTI_INDEX_TYPE_PARCELS\"><Parcel Name=\"A\"><VoxelIndicesIJK>" +
                        voxels + "</VoxelIndicesIJK></Parcel></MatrixIndicesMap>";
    // The file's one Volume may follow the mappings that use it.
    return "<CIFTI Version=\"1\" NumberOfMatrices=\"1\"><Matrix>" + map + volume + "</Matrix></CIFTI>";
}

} // namespace

TEST(CiftiParcelsMap, DocumentHandsOverTheCiftiOneVolume)
{
    const QString volume = "<Volume VolumeDimensions=\"2,5,5\"><TransformationMatrixVoxelIndicesIJKtoXYZ "
                           "DataSpace=\"NIFTI_XFORM_UNKNOWN\" TransformedSpace=\"NIFTI_XFORM_UNKNOWN\" "
                           "UnitsXYZ=\"NIFTI_UNITS_MM\">2 0 0 -10 0 2 0 -20 0 0 2 -30 0 0 0 1"
                           "</TransformationMatrixVoxelIndicesIJKtoXYZ></Volume>";
    CiftiXML doc;
    EXPECT_EQ(readDocument(doc, ciftiOneDocument(volume, "1 4 4")), AString());
    ASSERT_EQ(doc.getNumberOfDimensions(), 2);
    EXPECT_EQ(doc.getParcelsMap(0).getVolumeSpace(), makeSpace(2, 5, 5));
    EXPECT_EQ(doc.getParcelsMap(1).getIndexForVoxel(1, 4, 4), 0);

    EXPECT_EQ(readDocument(doc, ciftiOneDocument(volume, "2 0 0")),
              AString("Cifti XML error: parcels may not contain voxel indices outside the volume space"));
    EXPECT_EQ(readDocument(doc, ciftiOneDocument("", "1 0 0")),
              AString("Cifti XML error: Parcels map uses voxels, but no Volume element exists"));

    // And back: the document writes the space at Matrix level in CIFTI-1, inside the mapping in CIFTI-2.
    CiftiXML built;
    built.setNumberOfDimensions(2);
    built.setMap(0, makeExample());
    built.setMap(1, makeExample());
    for (const CiftiVersion& version : {CiftiVersion(1, 0), CiftiVersion(2, 0)}) {
        CiftiXML back;
        EXPECT_EQ(readDocument(back, built.writeXMLToString(version)), AString()) << version.toString().toStdString();
        EXPECT_TRUE(back.getParcelsMap(0) == makeExample()) << version.toString().toStdString();
        EXPECT_TRUE(back.getParcelsMap(1) == makeExample()) << version.toString().toStdString();
    }
}
