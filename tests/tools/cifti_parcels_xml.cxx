// Reads or writes one parcels mapping for the interoperability tests.
//   cifti_parcels_xml dump <cifti-2 xml file>      prints the first parcels mapping
//   cifti_parcels_xml write <description> <xml>   writes a CIFTI-2 document using it on both dimensions
// Description lines (also what dump prints):
//   volume <d0> <d1> <d2>  /  sform <12 numbers, row by row>  /  novolume
//   surface <cifti structure name> <vertex count>
//   parcel <name>  /  voxels <i j k ...>  /  vertices <cifti structure name> <v ...>

#include <cstdio>
#include <iostream>

#include <QFile>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "CiftiParcelsMap.h"
#include "PelioException.h"

using namespace pelio;

namespace {

int dump(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::cerr << "cannot open " << path.toStdString() << "\n";
        return 2;
    }
    QXmlStreamReader xml(&file);
    CiftiParcelsMap map;
    bool found = false;
    while (!found && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("MatrixIndicesMap") &&
            xml.attributes().value("IndicesMapToDataType") == QLatin1String("CIFTI_INDEX_TYPE_PARCELS")) {
            map.readXML2(xml);
            found = true;
        }
    }
    if (xml.hasError() || !found) {
        std::cerr << "no parcels mapping read: " << xml.errorString().toStdString() << "\n";
        return 2;
    }
    QTextStream out(stdout);
    if (map.hasVolumeData()) {
        const VolumeSpace& space = map.getVolumeSpace();
        out << "volume " << space.getDims()[0] << " " << space.getDims()[1] << " " << space.getDims()[2] << "\n";
        out << "sform";
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 4; ++col) {
                out << " " << QString::number(space.getSform()[row][col], 'g', 9);
            }
        }
        out << "\n";
    } else {
        out << "novolume\n";
    }
    for (const StructureEnum::Enum s : map.getParcelSurfaceStructures()) {
        out << "surface " << StructureEnum::toCiftiName(s) << " " << map.getSurfaceNumberOfNodes(s) << "\n";
    }
    for (const CiftiParcelsMap::Parcel& p : map.getParcels()) {
        out << "parcel " << p.m_name << "\n"
            << "voxels";
        for (const VoxelIJK& v : p.m_voxelIndices) {
            out << " " << v.m_ijk[0] << " " << v.m_ijk[1] << " " << v.m_ijk[2];
        }
        out << "\n";
        for (const auto& entry : p.m_surfaceNodes) {
            out << "vertices " << StructureEnum::toCiftiName(entry.first);
            for (const int64_t v : entry.second) {
                out << " " << v;
            }
            out << "\n";
        }
    }
    return 0;
}

int write(const QString& descriptionPath, const QString& outPath)
{
    QFile description(descriptionPath);
    if (!description.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::cerr << "cannot open " << descriptionPath.toStdString() << "\n";
        return 2;
    }
    CiftiParcelsMap map;
    int64_t dims[3] = {0, 0, 0};
    std::vector<CiftiParcelsMap::Parcel> parcels;
    QTextStream in(&description);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const QString keyword = line.section(' ', 0, 0);
        const QString rest = line.section(' ', 1);
        const QStringList words = rest.split(' ', Qt::SkipEmptyParts);
        if (keyword == "volume") {
            for (int i = 0; i < 3; ++i) {
                dims[i] = words[i].toLongLong();
            }
        } else if (keyword == "sform") {
            float sform[12];
            for (int i = 0; i < 12; ++i) {
                sform[i] = words[i].toFloat();
            }
            map.setVolumeSpace(VolumeSpace(dims, sform));
        } else if (keyword == "surface") {
            map.addSurface(words[1].toLongLong(), StructureEnum::fromCiftiName(words[0]));
        } else if (keyword == "parcel") {
            parcels.emplace_back();
            parcels.back().m_name = rest;
        } else if (keyword == "voxels") {
            for (int i = 0; i + 2 < words.size(); i += 3) {
                parcels.back().m_voxelIndices.insert(
                    VoxelIJK(words[i].toLongLong(), words[i + 1].toLongLong(), words[i + 2].toLongLong()));
            }
        } else if (keyword == "vertices") {
            std::set<int64_t>& nodes = parcels.back().m_surfaceNodes[StructureEnum::fromCiftiName(words[0])];
            for (int i = 1; i < words.size(); ++i) {
                nodes.insert(words[i].toLongLong());
            }
        }
    }
    for (const CiftiParcelsMap::Parcel& p : parcels) {
        map.addParcel(p);
    }
    QFile out(outPath);
    if (!out.open(QIODevice::WriteOnly)) {
        std::cerr << "cannot write " << outPath.toStdString() << "\n";
        return 2;
    }
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("CIFTI");
    xml.writeAttribute("Version", "2");
    xml.writeStartElement("Matrix");
    xml.writeStartElement("MatrixIndicesMap");
    xml.writeAttribute("AppliesToMatrixDimension", "0,1");
    map.writeXML2(xml);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        if (argc == 3 && QString(argv[1]) == "dump") {
            return dump(argv[2]);
        }
        if (argc == 4 && QString(argv[1]) == "write") {
            return write(argv[2], argv[3]);
        }
    } catch (const PelioException& e) {
        std::cerr << e.whatString().toStdString() << "\n";
        return 1;
    }
    std::cerr << "usage: cifti_parcels_xml dump <xml> | write <description> <xml>\n";
    return 2;
}
