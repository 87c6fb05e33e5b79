#include "CiftiXMLWriter.h"

#include <algorithm>
#include <cstdio>

#include "GiftiLabelTable.h"
#include "PaletteColorMapping.h"
#include "PelioHierarchy.h"

namespace pelio {

namespace {

const char* const PALETTE_KEY = "PaletteColorMapping";
const char* const WRITER_HIERARCHY_KEY = "PelioHierarchy";

QString indexTypeText(const int32_t type)
{
    switch (type) {
    case 1:
        return "CIFTI_INDEX_TYPE_BRAIN_MODELS";
    case 2:
        return "CIFTI_INDEX_TYPE_FIBERS";
    case 3:
        return "CIFTI_INDEX_TYPE_PARCELS";
    case 4:
        return "CIFTI_INDEX_TYPE_TIME_POINTS";
    case 5:
        return "CIFTI_INDEX_TYPE_SCALARS";
    case 6:
        return "CIFTI_INDEX_TYPE_LABELS";
    default:
        return QString("");
    }
}

/// False for units that have no name.
bool timeUnitsText(const int32_t units, QString& textOut)
{
    switch (units) {
    case 8:
        textOut = "NIFTI_UNITS_SEC";
        return true;
    case 16:
        textOut = "NIFTI_UNITS_MSEC";
        return true;
    case 24:
        textOut = "NIFTI_UNITS_USEC";
        return true;
    default:
        return false;
    }
}

QString fixed10(const double value)
{
    return QString::number(value, 'f', 10);
}

QString shortFloat(const float value)
{
    return QString::number(double(value), 'g', 6);
}

template <typename T> QString joinNumbers(const std::vector<T>& values)
{
    QString text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            text += ' ';
        }
        text += QString::number(values[i]);
    }
    return text;
}

} // namespace

void CiftiXMLWriter::writeCiftiXML(QXmlStreamWriter& xml, const CiftiRootElement& rootElement)
{
    m_writingVersion = CiftiVersion(1, 0);
    xml.setAutoFormatting(true);
    xml.writeStartElement("CIFTI");
    xml.writeAttribute("Version", m_writingVersion.toString());
    // Normally the same two numbers; never write matrices that are not there.
    const uint64_t numMatrices = std::min<uint64_t>(rootElement.m_numberOfMatrices, rootElement.m_matrices.size());
    xml.writeAttribute("NumberOfMatrices", QString::number(numMatrices));
    for (uint64_t i = 0; i < numMatrices; ++i) {
        writeMatrixElement(xml, rootElement.m_matrices[size_t(i)]);
    }
    xml.writeEndElement();
}

void CiftiXMLWriter::writeMatrixElement(QXmlStreamWriter& xml, const CiftiMatrixElement& matrixElement)
{
    xml.writeStartElement("Matrix");
    std::map<AString, AString> metaData(matrixElement.m_userMetaData);
    if (matrixElement.m_palette) {
        metaData[AString(PALETTE_KEY)] = matrixElement.m_palette->encodeInXML();
    }
    if (!metaData.empty()) {
        writeMetaData(xml, metaData);
    }
    if (!matrixElement.m_volume.empty()) {
        writeVolume(xml, matrixElement.m_volume[0]);
    }
    if (!matrixElement.m_labelTable.empty()) {
        writeLabelTable(xml, matrixElement.m_labelTable);
    }
    for (const CiftiMatrixIndicesMapElement& map : matrixElement.m_matrixIndicesMap) {
        writeMatrixIndicesMap(xml, map);
    }
    xml.writeEndElement();
}

void CiftiXMLWriter::writeMetaData(QXmlStreamWriter& xml, const std::map<AString, AString>& metaData)
{
    xml.writeStartElement("MetaData");
    for (const auto& entry : metaData) {
        writeMetaDataElement(xml, entry.first, entry.second);
    }
    xml.writeEndElement();
}

void CiftiXMLWriter::writeMetaDataElement(QXmlStreamWriter& xml, const AString& name, const AString& value)
{
    xml.writeStartElement("MD");
    xml.writeTextElement("Name", name);
    xml.writeTextElement("Value", value);
    xml.writeEndElement();
}

void CiftiXMLWriter::writeVolume(QXmlStreamWriter& xml, const CiftiVolumeElement& volume)
{
    xml.writeStartElement("Volume");
    xml.writeAttribute("VolumeDimensions", QString("%1,%2,%3")
                                               .arg(volume.m_volumeDimensions[0])
                                               .arg(volume.m_volumeDimensions[1])
                                               .arg(volume.m_volumeDimensions[2]));
    for (const TransformationMatrixVoxelIndicesIJKtoXYZElement& transform :
         volume.m_transformationMatrixVoxelIndicesIJKtoXYZ) {
        writeTransformationMatrixVoxelIndicesIJKtoXYZ(xml, transform);
    }
    xml.writeEndElement();
}

void CiftiXMLWriter::writeTransformationMatrixVoxelIndicesIJKtoXYZ(
    QXmlStreamWriter& xml, const TransformationMatrixVoxelIndicesIJKtoXYZElement& transform)
{
    xml.writeStartElement("TransformationMatrixVoxelIndicesIJKtoXYZ");
    // Codes beyond 32 bits have no name either; keep them from wrapping onto one that does.
    const auto code = [](const uint64_t value) { return value > 0x7fffffffu ? int32_t(-1) : int32_t(value); };
    AString text;
    getDataSpaceString(code(transform.m_dataSpace), text);
    if (!text.isEmpty()) {
        xml.writeAttribute("DataSpace", text);
    }
    text.clear();
    getDataSpaceString(code(transform.m_transformedSpace), text);
    if (!text.isEmpty()) {
        xml.writeAttribute("TransformedSpace", text);
    }
    text.clear();
    getUnitsXYZString(code(transform.m_unitsXYZ), text);
    if (!text.isEmpty()) {
        xml.writeAttribute("UnitsXYZ", text);
    }
    QString matrix;
    for (int i = 0; i < 12; ++i) {
        matrix += fixed10(transform.m_transform[i]) + " ";
    }
    // The bottom row of an affine is fixed, whatever was stored.
    const double bottom[4] = {0.0, 0.0, 0.0, 1.0};
    for (double v : bottom) {
        matrix += fixed10(v) + " ";
    }
    xml.writeCharacters(matrix);
    xml.writeEndElement();
}

void CiftiXMLWriter::writeLabelTable(QXmlStreamWriter& xml, const std::vector<CiftiLabelElement>& labelElement)
{
    xml.writeStartElement("LabelTable");
    for (const CiftiLabelElement& label : labelElement) {
        writeLabel(xml, label);
    }
    xml.writeEndElement();
}

void CiftiXMLWriter::writeLabel(QXmlStreamWriter& xml, const CiftiLabelElement& label)
{
    xml.writeStartElement("Label");
    xml.writeAttribute("Key", QString::number(label.m_key));
    xml.writeAttribute("Red", shortFloat(label.m_red));
    xml.writeAttribute("Green", shortFloat(label.m_green));
    xml.writeAttribute("Blue", shortFloat(label.m_blue));
    xml.writeAttribute("Alpha", shortFloat(label.m_alpha));
    xml.writeAttribute("X", shortFloat(label.m_x));
    xml.writeAttribute("Y", shortFloat(label.m_y));
    xml.writeAttribute("Z", shortFloat(label.m_z));
    xml.writeCharacters(label.m_text);
    xml.writeEndElement();
}

void CiftiXMLWriter::writeMatrixIndicesMap(QXmlStreamWriter& xml, const CiftiMatrixIndicesMapElement& matrixIndicesMap)
{
    xml.writeStartElement("MatrixIndicesMap");
    xml.writeAttribute("IndicesMapToDataType", indexTypeText(matrixIndicesMap.m_indicesMapToDataType));
    QString unitsText;
    if (timeUnitsText(matrixIndicesMap.m_timeStepUnits, unitsText)) {
        xml.writeAttribute("TimeStep", fixed10(matrixIndicesMap.m_timeStep));
        if (matrixIndicesMap.m_hasTimeStart) {
            xml.writeAttribute("TimeStart", fixed10(matrixIndicesMap.m_timeStart));
        }
        xml.writeAttribute("TimeStepUnits", unitsText);
    }
    if (!matrixIndicesMap.m_appliesToMatrixDimension.empty()) {
        const bool swapFirstDims = m_writingVersion.hasReversedFirstDims();
        QString dims;
        for (size_t i = 0; i < matrixIndicesMap.m_appliesToMatrixDimension.size(); ++i) {
            int32_t dim = matrixIndicesMap.m_appliesToMatrixDimension[i];
            if (swapFirstDims && (dim == 0 || dim == 1)) {
                dim = 1 - dim;
            }
            if (i > 0) {
                dims += ',';
            }
            dims += QString::number(dim);
        }
        xml.writeAttribute("AppliesToMatrixDimension", dims);
    }
    for (const CiftiBrainModelElement& model : matrixIndicesMap.m_brainModels) {
        writeBrainModel(xml, model);
    }
    for (const CiftiNamedMapElement& namedMap : matrixIndicesMap.m_namedMaps) {
        writeNamedMap(xml, namedMap);
    }
    for (const CiftiParcelSurfaceElement& surface : matrixIndicesMap.m_parcelSurfaces) {
        xml.writeStartElement("Surface");
        xml.writeAttribute("BrainStructure", StructureEnum::toCiftiName(surface.m_structure));
        xml.writeAttribute("SurfaceNumberOfNodes", QString::number(surface.m_numNodes));
        xml.writeEndElement();
    }
    for (const CiftiParcelElement& parcel : matrixIndicesMap.m_parcels) {
        writeParcel(xml, parcel);
    }
    xml.writeEndElement();
}

void CiftiXMLWriter::writeBrainModel(QXmlStreamWriter& xml, const CiftiBrainModelElement& brainModel)
{
    xml.writeStartElement("BrainModel");
    xml.writeAttribute("IndexOffset", QString::number(brainModel.m_indexOffset));
    xml.writeAttribute("IndexCount", QString::number(brainModel.m_indexCount));
    AString modelType("");
    getModelTypeString(brainModel.m_modelType, modelType);
    xml.writeAttribute("ModelType", modelType);
    xml.writeAttribute("BrainStructure", StructureEnum::toCiftiName(brainModel.m_brainStructure));
    if (brainModel.m_modelType == 1) {
        xml.writeAttribute("SurfaceNumberOfNodes", QString::number(brainModel.m_surfaceNumberOfNodes));
    }
    if (!brainModel.m_nodeIndices.empty()) {
        xml.writeTextElement("NodeIndices", joinNumbers(brainModel.m_nodeIndices));
    }
    const std::vector<int32_t>& voxels = brainModel.m_voxelIndicesIJK;
    if (!voxels.empty()) {
        if (voxels.size() % 3 != 0) {
            // Leave the voxels out but still close the model, so the document stays well formed.
            std::printf("Error writing BrainModel, invalid number of voxel indices:%zu\n", voxels.size());
            std::fflush(stdout);
        } else {
            QString text;
            for (size_t v = 0; v < voxels.size(); v += 3) {
                text += QString("%1 %2 %3\n").arg(voxels[v]).arg(voxels[v + 1]).arg(voxels[v + 2]);
            }
            xml.writeTextElement("VoxelIndicesIJK", text);
        }
    }
    xml.writeEndElement();
}

void CiftiXMLWriter::writeNamedMap(QXmlStreamWriter& xml, const CiftiNamedMapElement& namedMap)
{
    xml.writeStartElement("NamedMap");
    xml.writeTextElement("MapName", namedMap.m_mapName);
    std::map<AString, AString> metaData(namedMap.m_mapMetaData);
    if (namedMap.m_labelTable) {
        namedMap.m_labelTable->writeAsXML(xml);
        const PelioHierarchy& hierarchy = namedMap.m_labelTable->getHierarchy();
        if (hierarchy.isEmpty()) {
            metaData.erase(AString(WRITER_HIERARCHY_KEY));
        } else {
            metaData[AString(WRITER_HIERARCHY_KEY)] = hierarchy.writeXMLToString();
        }
    }
    if (namedMap.m_palette) {
        metaData[AString(PALETTE_KEY)] = namedMap.m_palette->encodeInXML();
    }
    if (!metaData.empty()) {
        writeMetaData(xml, metaData);
    }
    xml.writeEndElement();
}

void CiftiXMLWriter::writeParcel(QXmlStreamWriter& xml, const CiftiParcelElement& parcel)
{
    xml.writeStartElement("Parcel");
    xml.writeAttribute("Name", parcel.m_parcelName);
    for (const CiftiParcelNodesElement& nodes : parcel.m_nodeElements) {
        writeParcelNodes(xml, nodes);
    }
    const std::vector<int32_t>& voxels = parcel.m_voxelIndicesIJK;
    if (!voxels.empty()) {
        QString text;
        for (size_t i = 0; i < voxels.size(); ++i) {
            if (i > 0) {
                text += (i % 3 == 0) ? '\n' : ' ';
            }
            text += QString::number(voxels[i]);
        }
        xml.writeTextElement("VoxelIndicesIJK", text);
    }
    xml.writeEndElement();
}

void CiftiXMLWriter::writeParcelNodes(QXmlStreamWriter& xml, const CiftiParcelNodesElement& parcelNodes)
{
    if (parcelNodes.m_nodes.empty()) {
        return;
    }
    xml.writeStartElement("Nodes");
    xml.writeAttribute("BrainStructure", StructureEnum::toCiftiName(parcelNodes.m_structure));
    xml.writeCharacters(joinNumbers(parcelNodes.m_nodes));
    xml.writeEndElement();
}

void CiftiXMLWriter::getModelTypeString(int32_t modelType, AString& modelTypeString)
{
    switch (modelType) {
    case 1:
        modelTypeString = "CIFTI_MODEL_TYPE_SURFACE";
        break;
    case 2:
        modelTypeString = "CIFTI_MODEL_TYPE_VOXELS";
        break;
    default:
        break;
    }
}

void CiftiXMLWriter::getDataSpaceString(int32_t dataSpace, AString& dataSpaceString)
{
    switch (dataSpace) {
    case 0:
        dataSpaceString = "NIFTI_XFORM_UNKNOWN";
        break;
    case 1:
        dataSpaceString = "NIFTI_XFORM_SCANNER_ANAT";
        break;
    case 2:
        dataSpaceString = "NIFTI_XFORM_ALIGNED_ANAT";
        break;
    case 3:
        dataSpaceString = "NIFTI_XFORM_TALAIRACH";
        break;
    case 4:
        dataSpaceString = "NIFTI_XFORM_MNI_152";
        break;
    default:
        break;
    }
}

void CiftiXMLWriter::getUnitsXYZString(int32_t unitsXYZ, AString& unitsXYZString)
{
    switch (unitsXYZ) {
    case 2:
        unitsXYZString = "NIFTI_UNITS_MM";
        break;
    case 3:
        unitsXYZString = "NIFTI_UNITS_MICRON";
        break;
    default:
        break;
    }
}

} // namespace pelio
