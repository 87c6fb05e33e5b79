// Reads and writes one brain-models mapping inside a CIFTI-2 document, for the
// interoperability tests.
//
//   cifti_brain_models describe IN.xml         first brain-models map, one line per index
//   cifti_brain_models rewrite IN.xml OUT.xml  that map written on dimension 0 of a new document
//   cifti_brain_models make OUT.xml            a fixed map of surface and voxel models

#include <cstdio>
#include <iostream>

#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "CiftiBrainModelsMap.h"
#include "PelioException.h"

using namespace pelio;

namespace {

bool readFirstBrainModels(const QString& fileName, CiftiBrainModelsMap& map)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        std::cerr << "cannot open " << fileName.toStdString() << "\n";
        return false;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("MatrixIndicesMap") &&
            xml.attributes().value("IndicesMapToDataType") == QLatin1String("CIFTI_INDEX_TYPE_BRAIN_MODELS")) {
            map.readXML2(xml);
            if (xml.hasError()) {
                std::cerr << "XML error: " << xml.errorString().toStdString() << "\n";
                return false;
            }
            return true;
        }
    }
    std::cerr << "no brain models map\n";
    return false;
}

bool writeDocument(const QString& fileName, const CiftiBrainModelsMap& map)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        std::cerr << "cannot write " << fileName.toStdString() << "\n";
        return false;
    }
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("CIFTI");
    xml.writeAttribute("Version", "2");
    xml.writeStartElement("Matrix");
    xml.writeStartElement("MatrixIndicesMap");
    xml.writeAttribute("AppliesToMatrixDimension", "0");
    map.writeXML2(xml);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return true;
}

/// Prints every index and checks that the lookups in the other direction agree.
bool describe(const CiftiBrainModelsMap& map)
{
    bool consistent = true;
    std::printf("length %lld\n", static_cast<long long>(map.getLength()));
    if (map.hasVolumeData()) {
        const VolumeSpace& space = map.getVolumeSpace();
        std::printf("space %lld %lld %lld", static_cast<long long>(space.getDims()[0]),
                    static_cast<long long>(space.getDims()[1]), static_cast<long long>(space.getDims()[2]));
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 4; ++col) {
                std::printf(" %.9g", space.getSform()[row][col]);
            }
        }
        std::printf("\n");
    }
    for (int64_t index = 0; index < map.getLength(); ++index) {
        const auto info = map.getInfoForIndex(index);
        const std::string name = StructureEnum::toCiftiName(info.m_structure).toStdString();
        if (info.m_modelType == CiftiBrainModelsMap::SURFACE) {
            std::printf("S %s %lld %lld\n", name.c_str(), static_cast<long long>(info.m_vertex),
                        static_cast<long long>(map.getSurfaceNumberOfNodes(info.m_structure)));
            consistent = consistent && map.getIndexForNode(info.m_vertex, info.m_structure) == index;
        } else {
            std::printf("V %s %lld %lld %lld\n", name.c_str(), static_cast<long long>(info.m_ijk[0]),
                        static_cast<long long>(info.m_ijk[1]), static_cast<long long>(info.m_ijk[2]));
            StructureEnum::Enum structure = StructureEnum::INVALID;
            consistent =
                consistent && map.getIndexForVoxel(info.m_ijk, &structure) == index && structure == info.m_structure;
        }
    }
    if (!consistent) {
        std::cerr << "lookups disagree with the index list\n";
    }
    return consistent;
}

CiftiBrainModelsMap makeFixedMap()
{
    CiftiBrainModelsMap map;
    const int64_t dims[3] = {5, 6, 7};
    const float sform[12] = {-2, 0, 0, 90, 0, 2, 0, -126, 0, 0, 2, -72};
    map.setVolumeSpace(VolumeSpace(dims, sform));
    const float roi[8] = {1, 0, 1, 1, 0, 0, 2, 0};
    map.addSurfaceModel(8, StructureEnum::CORTEX_LEFT, roi);
    map.addVolumeModel(StructureEnum::THALAMUS_RIGHT, {4, 5, 6, 0, 0, 0, 1, 0, 0});
    map.addSurfaceModel(5, StructureEnum::CORTEX_RIGHT, std::vector<int64_t>{4, 0, 2});
    map.addVolumeModel(StructureEnum::CEREBELLUM_LEFT, {2, 3, 4});
    return map;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const QString command = argc > 1 ? argv[1] : "";
        if (command == "describe" && argc == 3) {
            CiftiBrainModelsMap map;
            if (!readFirstBrainModels(argv[2], map)) {
                return 1;
            }
            return describe(map) ? 0 : 2;
        }
        if (command == "rewrite" && argc == 4) {
            CiftiBrainModelsMap map;
            if (!readFirstBrainModels(argv[2], map)) {
                return 1;
            }
            return writeDocument(argv[3], map) ? 0 : 1;
        }
        if (command == "make" && argc == 3) {
            return writeDocument(argv[2], makeFixedMap()) ? 0 : 1;
        }
        std::cerr << "usage: cifti_brain_models describe IN.xml | rewrite IN.xml OUT.xml | make OUT.xml\n";
        return 1;
    } catch (const PelioException& e) {
        std::cerr << "error: " << e.whatString().toStdString() << "\n";
        return 1;
    }
}
