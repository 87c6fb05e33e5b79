// Feeds arbitrary bytes to the row-and-column CIFTI header as CIFTI-1 text, then asks it the usual questions.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "CiftiXMLOld.h"
#include "PelioException.h"

using namespace pelio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    CiftiXMLOld xml;
    try {
        xml.readXML(text);
    } catch (const PelioException&) {
        // Refusing bad text is the expected outcome; crashing is not.
        return 0;
    }
    for (int direction = 0; direction < 2; ++direction) {
        try {
            (void)xml.getDimensionLength(direction);
        } catch (const PelioException&) {
        }
        std::vector<StructureEnum::Enum> surfaces, volumes;
        xml.getStructureLists(direction, surfaces, volumes);
        for (const StructureEnum::Enum structure : surfaces) {
            std::vector<CiftiSurfaceMap> surfaceMap;
            xml.getSurfaceMap(direction, surfaceMap, structure);
            for (int64_t v = -1; v < 4; ++v)
                (void)xml.getRowIndexForNode(v, structure);
        }
        std::vector<CiftiVolumeMap> volumeMap;
        xml.getVolumeMap(direction, volumeMap);
        std::vector<CiftiVolumeStructureMap> structureMaps;
        xml.getVolumeModelMappings(structureMaps, direction);
        const int64_t ijk[3] = {1, 1, 1};
        (void)xml.getColumnIndexForVoxel(ijk);
        (void)xml.getRowParcelForVoxel(ijk);
        const float xyz[3] = {0.0f, 0.0f, 0.0f};
        (void)xml.getRowIndexForVoxelCoordinate(xyz);
        (void)xml.getColumnIndexForTimepoint(1.0f);
        (void)xml.getMapName(direction, 0);
    }
    return 0;
}
