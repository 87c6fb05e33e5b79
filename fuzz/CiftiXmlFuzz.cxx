// Feeds arbitrary bytes to the CIFTI XML document reader. A document that was accepted is queried through
// every mapping, copied, and written in both dialects; what we write as 2 must read back with the same dimensions.
#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "AString.h"
#include "CiftiBrainModelsMap.h"
#include "CiftiMappingType.h"
#include "CiftiVersion.h"
#include "CiftiXML.h"
#include "PelioException.h"

using namespace pelio;

namespace {

[[noreturn]] void fail(const char* what, const QByteArray& detail = QByteArray())
{
    std::fprintf(stderr, "CiftiXmlFuzz: %s\n%s\n", what, detail.constData());
    std::abort();
}

void exerciseBrainModels(const CiftiBrainModelsMap& map)
{
    const int64_t length = map.getLength();
    for (int64_t index : {int64_t(0), length / 2, length - 1, length, int64_t(-1)}) {
        try {
            const CiftiBrainModelsMap::BrainordinateInfo info = map.getInfoForIndex(index);
            if (info.m_modelType == CiftiBrainModelsMap::SURFACE) {
                if (map.getIndexForNode(info.m_vertex, info.m_structure) != index) {
                    fail("vertex lookup does not lead back to its index");
                }
            } else if (map.getIndexForVoxel(info.m_ijk) != index) {
                fail("voxel lookup does not lead back to its index");
            }
        } catch (const PelioException&) {
            if (index >= 0 && index < length) {
                fail("getInfoForIndex refused an index inside the map");
            }
        }
    }
    for (const StructureEnum::Enum structure : map.getSurfaceStructureList()) {
        const int64_t vertices = map.getSurfaceNumberOfNodes(structure);
        (void)map.getIndexForNode(vertices, structure);
        (void)map.getIndexForNode(-1, structure);
        (void)map.getSurfaceMap(structure);
    }
    if (map.hasVolumeData()) {
        (void)map.getFullVolumeMap();
        const int64_t outside[3] = {-1, 0, 0};
        (void)map.getIndexForVoxel(outside);
    }
}

void exercise(const CiftiXML& xml)
{
    for (int d = 0; d < xml.getNumberOfDimensions(); ++d) {
        const CiftiMappingType* map = xml.getMap(d);
        if (map == nullptr) {
            fail("accepted document has an empty dimension");
        }
        const int64_t length = map->getLength();
        for (int64_t i = 0; i < length && i < 3; ++i) {
            (void)map->getIndexName(i);
        }
        (void)map->getIndexFromNumberOrName("1");
        (void)map->getIndexFromNumberOrName("-1");
        (void)map->getIndexFromNumberOrName("");
        if (!map->approximateMatch(*map)) {
            fail("mapping does not match itself approximately");
        }
        if (map->getType() == CiftiMappingType::BRAIN_MODELS) {
            exerciseBrainModels(xml.getBrainModelsMap(d));
        }
    }
    (void)xml.getFilePalette();
    char intentName[16];
    (void)xml.getIntentInfo(CiftiVersion(1, 0), intentName);
    (void)xml.getIntentInfo(CiftiVersion(2, 0), intentName);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    CiftiXML xml;
    try {
        xml.readXML(bytes);
    } catch (const PelioException&) {
        return 0;
    }
    const CiftiXML copy(xml);
    if (!(copy == xml)) {
        fail("copy differs from the original");
    }
    QByteArray written;
    try {
        written = xml.writeXMLToQByteArray(CiftiVersion(2, 0));
    } catch (const PelioException&) {
        // Some accepted documents cannot be written (dimensions without lengths a writer needs); fine.
    }
    if (!written.isEmpty()) {
        CiftiXML again;
        try {
            again.readXML(written);
        } catch (const PelioException& e) {
            fail(("our own output does not read back: " + e.whatString()).toUtf8().constData(), written);
        }
        // No equality check: a file palette with thresholds off decodes with another range mode, as intended.
        if (again.getDimensions() != xml.getDimensions()) {
            fail("our own output reads back with other dimensions", written);
        }
    }
    try {
        const QByteArray one = xml.writeXMLToQByteArray(CiftiVersion(1, 0));
        CiftiXML again;
        again.readXML(one);
    } catch (const PelioException&) {
    }
    // Last: asking for the file palette creates one, which later writes would then store.
    exercise(xml);
    return 0;
}
