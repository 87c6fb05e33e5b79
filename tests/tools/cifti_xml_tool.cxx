// Driver for the CIFTI XML interoperability tests.
//   dump FILE                  reads a CIFTI XML document and prints what was read as JSON
//   rewrite IN OUT VERSION     reads IN and writes it to OUT as VERSION ("1", "2", ...)
#include <cstdio>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "CiftiSeriesMap.h"
#include "CiftiXML.h"
#include "PelioException.h"
#include "StructureEnum.h"
#include "VolumeSpace.h"

#include "CiftiBrainModelsMap.h"
#include "CiftiLabelsMap.h"
#include "CiftiParcelsMap.h"
#include "CiftiScalarsMap.h"
#include "GiftiLabel.h"
#include "GiftiLabelTable.h"

using namespace pelio;

namespace {

QJsonArray toJson(const std::vector<int64_t>& values)
{
    QJsonArray ret;
    for (const int64_t v : values) {
        ret.append(static_cast<qint64>(v));
    }
    return ret;
}

QJsonObject volumeJson(const VolumeSpace& space)
{
    QJsonObject ret;
    QJsonArray dims;
    for (int i = 0; i < 3; ++i) {
        dims.append(static_cast<qint64>(space.getDims()[i]));
    }
    ret["dims"] = dims;
    QJsonArray sform;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            sform.append(static_cast<double>(space.getSform()[r][c]));
        }
    }
    ret["sform"] = sform;
    return ret;
}

QJsonObject metaDataJson(const GiftiMetaData& md)
{
    QJsonObject ret;
    for (const auto& entry : md.getAsMap()) {
        ret[entry.first] = entry.second;
    }
    return ret;
}

QJsonObject dimensionJson(const CiftiXML& xml, int dim)
{
    QJsonObject ret;
    const CiftiMappingType* mapping = xml.getMap(dim);
    ret["type"] = CiftiMappingType::mappingTypeToName(mapping->getType());
    ret["length"] = static_cast<qint64>(mapping->getLength());
    switch (mapping->getType()) {
    case CiftiMappingType::SERIES: {
        const CiftiSeriesMap& series = xml.getSeriesMap(dim);
        ret["start"] = static_cast<double>(series.getStart());
        ret["step"] = static_cast<double>(series.getStep());
        ret["unit"] = CiftiSeriesMap::unitToString(series.getUnit());
        break;
    }
    case CiftiMappingType::SCALARS: {
        const CiftiScalarsMap& scalars = xml.getScalarsMap(dim);
        QJsonArray maps;
        for (int64_t i = 0; i < scalars.getLength(); ++i) {
            QJsonObject map;
            map["name"] = scalars.getMapName(i);
            map["metadata"] = metaDataJson(*scalars.getMapMetadata(i));
            maps.append(map);
        }
        ret["maps"] = maps;
        break;
    }
    case CiftiMappingType::LABELS: {
        const CiftiLabelsMap& labels = xml.getLabelsMap(dim);
        QJsonArray maps;
        for (int64_t i = 0; i < labels.getLength(); ++i) {
            QJsonObject map;
            map["name"] = labels.getMapName(i);
            map["metadata"] = metaDataJson(*labels.getMapMetadata(i));
            const GiftiLabelTable* table = labels.getMapLabelTable(i);
            QJsonObject tableJson;
            for (const int32_t key : table->getKeys()) {
                const GiftiLabel* label = table->getLabel(key);
                float rgba[4];
                label->getColor(rgba);
                QJsonArray entry;
                entry.append(label->getName());
                for (const float c : rgba) {
                    entry.append(static_cast<double>(c));
                }
                tableJson[QString::number(key)] = entry;
            }
            map["labels"] = tableJson;
            maps.append(map);
        }
        ret["maps"] = maps;
        break;
    }
    case CiftiMappingType::BRAIN_MODELS: {
        const CiftiBrainModelsMap& brainModels = xml.getBrainModelsMap(dim);
        QJsonArray models;
        for (const auto& info : brainModels.getModelInfo()) {
            QJsonObject model;
            model["structure"] = StructureEnum::toCiftiName(info.m_structure);
            model["offset"] = static_cast<qint64>(info.m_indexStart);
            model["count"] = static_cast<qint64>(info.m_indexCount);
            if (info.m_modelType == CiftiBrainModelsMap::SURFACE) {
                model["model"] = "surface";
                model["vertices"] = toJson(brainModels.getNodeList(info.m_structure));
                model["surfaceVertices"] = static_cast<qint64>(brainModels.getSurfaceNumberOfNodes(info.m_structure));
            } else {
                model["model"] = "voxels";
                model["voxels"] = toJson(brainModels.getVoxelList(info.m_structure));
            }
            models.append(model);
        }
        ret["models"] = models;
        if (brainModels.hasVolumeData()) {
            ret["volume"] = volumeJson(brainModels.getVolumeSpace());
        }
        break;
    }
    case CiftiMappingType::PARCELS: {
        const CiftiParcelsMap& parcelsMap = xml.getParcelsMap(dim);
        QJsonObject surfaces;
        for (const auto structure : parcelsMap.getParcelSurfaceStructures()) {
            surfaces[StructureEnum::toCiftiName(structure)] =
                static_cast<qint64>(parcelsMap.getSurfaceNumberOfNodes(structure));
        }
        ret["surfaces"] = surfaces;
        QJsonArray parcels;
        for (const auto& parcel : parcelsMap.getParcels()) {
            QJsonObject p;
            p["name"] = parcel.m_name;
            QJsonObject vertices;
            for (const auto& entry : parcel.m_surfaceNodes) {
                vertices[StructureEnum::toCiftiName(entry.first)] =
                    toJson(std::vector<int64_t>(entry.second.begin(), entry.second.end()));
            }
            p["vertices"] = vertices;
            std::vector<int64_t> voxels;
            for (const auto& voxel : parcel.m_voxelIndices) {
                voxels.insert(voxels.end(), {voxel.m_ijk[0], voxel.m_ijk[1], voxel.m_ijk[2]});
            }
            p["voxels"] = toJson(voxels);
            parcels.append(p);
        }
        ret["parcels"] = parcels;
        if (parcelsMap.hasVolumeData()) {
            ret["volume"] = volumeJson(parcelsMap.getVolumeSpace());
        }
        break;
    }
    default:
        break;
    }
    return ret;
}

QByteArray readFile(const char* name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        throw PelioException(AString("cannot open ") + name);
    }
    return file.readAll();
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const QString command = (argc > 1) ? argv[1] : "";
        if (command == "dump" && argc == 3) {
            CiftiXML xml;
            xml.readXML(readFile(argv[2]));
            QJsonObject out;
            out["version"] = xml.getVersionRead().toString();
            out["metadata"] = metaDataJson(*xml.getFileMetaData());
            QJsonArray dims;
            for (int i = 0; i < xml.getNumberOfDimensions(); ++i) {
                dims.append(dimensionJson(xml, i));
            }
            out["dimensions"] = dims;
            std::fputs(QJsonDocument(out).toJson().constData(), stdout);
            return 0;
        }
        if (command == "rewrite" && argc == 5) {
            CiftiXML xml;
            xml.readXML(readFile(argv[2]));
            const QByteArray bytes = xml.writeXMLToQByteArray(CiftiVersion(AString(argv[4])));
            QFile out(argv[3]);
            if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
                throw PelioException(AString("cannot write ") + argv[3]);
            }
            return 0;
        }
        std::fprintf(stderr, "usage: %s dump FILE | rewrite IN OUT VERSION\n", argv[0]);
        return 2;
    } catch (const PelioException& e) {
        std::fprintf(stderr, "ERROR: %s\n", e.whatString().toUtf8().constData());
        return 1;
    }
}
