#include "CiftiXMLReader.h"

#include <QRegularExpression>

#include <limits>

#include "DataFileException.h"
#include "GiftiLabelTable.h"
#include "PelioException.h"
#include "PelioHierarchy.h"
#include "PelioLogger.h"

namespace pelio {

namespace {

/// After a start tag: gathers the character data that follows (toolkit splits it at CDATA sections),
/// passing over comments. Leaves the reader on the first other token. False when no text came.
bool readTextAfterStart(QXmlStreamReader& xml, QString& textOut)
{
    textOut.clear();
    bool gotText = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            textOut += xml.text();
            gotText = true;
        } else if (!xml.isComment() && !xml.isProcessingInstruction()) {
            break;
        }
    }
    return gotText;
}

/// Integer runs, each with an optional minus sign; everything else separates them.
const QRegularExpression& indexPattern()
{
    static const QRegularExpression pattern("-?[0-9]+");
    return pattern;
}

QStringList splitIndexList(const QString& text)
{
    QStringList parts;
    QRegularExpressionMatchIterator it = indexPattern().globalMatch(text);
    while (it.hasNext()) {
        parts << it.next().captured(0);
    }
    return parts;
}

/// Appends the parts that parse; at the first that does not, raises the error and stops.
template <typename T>
void appendIndices(QXmlStreamReader& xml, const QStringList& parts, std::vector<T>& out, const char* what)
{
    out.reserve(out.size() + size_t(parts.size()));
    for (const QString& part : parts) {
        bool ok = false;
        const qlonglong value = part.toLongLong(&ok);
        if (!ok || value < qlonglong(std::numeric_limits<T>::min()) ||
            value > qlonglong(std::numeric_limits<T>::max())) {
            xml.raiseError("count not parse '" + part + "' as " + what);
            return;
        }
        out.push_back(T(value));
    }
}

int32_t indexTypeFromText(const QString& text)
{
    if (text == "CIFTI_INDEX_TYPE_BRAIN_MODELS")
        return 1;
    if (text == "CIFTI_INDEX_TYPE_FIBERS")
        return 2;
    if (text == "CIFTI_INDEX_TYPE_PARCELS")
        return 3;
    if (text == "CIFTI_INDEX_TYPE_TIME_POINTS")
        return 4;
    if (text == "CIFTI_INDEX_TYPE_SCALARS")
        return 5;
    if (text == "CIFTI_INDEX_TYPE_LABELS")
        return 6;
    return -1;
}

int32_t timeUnitsFromText(const QString& text)
{
    if (text == "NIFTI_UNITS_SEC")
        return 8;
    if (text == "NIFTI_UNITS_MSEC")
        return 16;
    if (text == "NIFTI_UNITS_USEC")
        return 24;
    return -1;
}

int32_t spaceFromText(const QString& text)
{
    if (text == "NIFTI_XFORM_UNKNOWN")
        return 0;
    if (text == "NIFTI_XFORM_SCANNER_ANAT")
        return 1;
    if (text == "NIFTI_XFORM_ALIGNED_ANAT")
        return 2;
    if (text == "NIFTI_XFORM_TALAIRACH")
        return 3;
    if (text == "NIFTI_XFORM_MNI_152")
        return 4;
    return -1;
}

int32_t spatialUnitsFromText(const QString& text)
{
    if (text == "NIFTI_UNITS_MM")
        return 2;
    if (text == "NIFTI_UNITS_MICRON")
        return 3;
    return -1;
}

/// Offsets, counts and vertex counts: negative text stays negative so that the set-up can refuse it.
int64_t readInt64OrZero(const QStringView text)
{
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    return ok ? int64_t(value) : 0;
}

float readFloatOrZero(const QStringView text)
{
    bool ok = false;
    const float value = text.toFloat(&ok);
    return ok ? value : 0.0f;
}

} // namespace

void CiftiXMLReader::parseCiftiXML(QXmlStreamReader& xml, CiftiRootElement& rootElement)
{
    while (!xml.atEnd() && !xml.hasError()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        const QString name = xml.name().toString();
        if (name == "CIFTI") {
            const QXmlStreamAttributes attributes = xml.attributes();
            if (attributes.hasAttribute("Version")) {
                const CiftiVersion version(AString(attributes.value("Version").toString()));
                rootElement.m_version = version;
                m_readingVersion = version;
                if (version != CiftiVersion(1, 0)) {
                    xml.raiseError("cannot read version " + version.toString() + " with old XML code");
                }
            } else {
                xml.raiseError("Cifti XML Header missing Version String.");
            }
            if (attributes.hasAttribute("NumberOfMatrices")) {
                bool ok = false;
                const qulonglong count = attributes.value("NumberOfMatrices").toULongLong(&ok);
                rootElement.m_numberOfMatrices = ok ? uint64_t(count) : 0;
            } else {
                xml.raiseError("Cifti XML Header missing number of matrices.");
            }
        } else if (name == "Matrix") {
            rootElement.m_matrices.push_back(CiftiMatrixElement());
            parseMatrixElement(xml, rootElement.m_matrices.back());
        } else {
            xml.raiseError("unknown element in Cifti: " + name);
        }
    }
    if (xml.hasError()) {
        throw DataFileException("XML error: " + xml.errorString());
    }
    if (uint64_t(rootElement.m_matrices.size()) != rootElement.m_numberOfMatrices) {
        PelioLogWarning("NumberOfMatrices does not match number of <Matrix> elements");
    }
}

void CiftiXMLReader::parseMatrixElement(QXmlStreamReader& xml, CiftiMatrixElement& matrixElement)
{
    while (!xml.atEnd() && !xml.hasError()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString name = xml.name().toString();
            if (name == "MetaData") {
                parseMetaData(xml, matrixElement.m_userMetaData);
            } else if (name == "LabelTable") {
                parseLabelTable(xml, matrixElement.m_labelTable);
            } else if (name == "MatrixIndicesMap") {
                matrixElement.m_matrixIndicesMap.push_back(CiftiMatrixIndicesMapElement());
                parseMatrixIndicesMap(xml, matrixElement.m_matrixIndicesMap.back());
            } else if (name == "Volume") {
                matrixElement.m_volume.push_back(CiftiVolumeElement());
                parseVolume(xml, matrixElement.m_volume.back());
            } else {
                xml.raiseError("unknown element in Matrix: " + name);
            }
        } else if (xml.isEndElement()) {
            break;
        }
    }
}

void CiftiXMLReader::parseMetaData(QXmlStreamReader& xml, std::map<AString, AString>& userMetaData)
{
    while (!xml.atEnd() && !xml.hasError()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString name = xml.name().toString();
            if (name == "MD") {
                parseMetaDataElement(xml, userMetaData);
            } else {
                xml.raiseError("unknown element in MetaData: " + name);
            }
        } else if (xml.isEndElement()) {
            break;
        }
    }
}

void CiftiXMLReader::parseMetaDataElement(QXmlStreamReader& xml, std::map<AString, AString>& userMetaData)
{
    QString key, value;
    bool haveKey = false, haveValue = false;
    while (!xml.atEnd() && !xml.hasError()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString name = xml.name().toString();
            if (name == "Name" || name == "Value") {
                const bool isName = (name == "Name");
                QString text;
                // An empty element is an empty text, as the current writer makes for empty values.
                readTextAfterStart(xml, text);
                if (!xml.isEndElement()) {
                    if (!xml.hasError()) {
                        xml.raiseError(isName ? "End element for meta data name tag not found."
                                              : "End element for meta data value tag not found.");
                    }
                    return;
                }
                if (isName) {
                    key = text;
                    haveKey = true;
                } else {
                    value = text;
                    haveValue = true;
                }
            } else {
                xml.raiseError("unknown element in MD: " + name);
            }
        } else if (xml.isEndElement()) {
            break;
        }
    }
    if (xml.hasError()) {
        return;
    }
    if (!haveKey || !haveValue) {
        xml.raiseError("MD element is missing name or value");
        return;
    }
    userMetaData[AString(key)] = AString(value);
}

void CiftiXMLReader::parseLabelTable(QXmlStreamReader& xml, std::vector<CiftiLabelElement>& labelElement)
{
    while (!xml.atEnd() && !xml.hasError()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString name = xml.name().toString();
            if (name == "Label") {
                labelElement.push_back(CiftiLabelElement());
                parseLabel(xml, labelElement.back());
            } else {
                xml.raiseError("unknown element in LabelTable: " + name);
            }
        } else if (xml.isEndElement()) {
            break;
        }
    }
}

void CiftiXMLReader::parseLabel(QXmlStreamReader& xml, CiftiLabelElement& label)
{
    const QXmlStreamAttributes attributes = xml.attributes();
    if (attributes.hasAttribute("Key")) {
        bool ok = false;
        const qulonglong key = attributes.value("Key").toULongLong(&ok);
        label.m_key = ok ? uint64_t(key) : 0;
    } else {
        xml.raiseError("Label does not contain Key value\n");
    }
    struct FloatAttribute
    {
        const char* name;
        float* target;
    };
    const FloatAttribute floats[] = {{"Red", &label.m_red},     {"Green", &label.m_green}, {"Blue", &label.m_blue},
                                     {"Alpha", &label.m_alpha}, {"X", &label.m_x},         {"Y", &label.m_y},
                                     {"Z", &label.m_z}};
    for (const FloatAttribute& f : floats) {
        if (attributes.hasAttribute(f.name)) {
            *f.target = readFloatOrZero(attributes.value(f.name));
        } else {
            xml.raiseError(QString("Label does not contain ") + f.name + " value\n");
        }
    }
    if (xml.hasError()) {
        return;
    }
    QString text;
    if (readTextAfterStart(xml, text)) {
        label.m_text = text;
    }
    if (!xml.isEndElement() && !xml.hasError()) {
        xml.raiseError("End element for label not found.");
    }
}

void CiftiXMLReader::parseMatrixIndicesMap(QXmlStreamReader& xml, CiftiMatrixIndicesMapElement& matrixIndicesMap)
{
    const QXmlStreamAttributes attributes = xml.attributes();
    if (attributes.hasAttribute("AppliesToMatrixDimension")) {
        const QStringList parts = attributes.value("AppliesToMatrixDimension").toString().split(',');
        const bool swapFirstDims = m_readingVersion.hasReversedFirstDims();
        for (const QString& part : parts) {
            bool ok = false;
            int32_t value = part.toInt(&ok);
            if (!ok) {
                value = 0;
            }
            if (!ok || value < 0) {
                xml.raiseError("bad value in AppliesToMatrixDimension list: " + part);
            }
            if (swapFirstDims && (value == 0 || value == 1)) {
                value = 1 - value;
            }
            matrixIndicesMap.m_appliesToMatrixDimension.push_back(value);
        }
    } else {
        xml.raiseError("MatrixIndicesMap does not contain AppliesToMatrixDimension value\n");
    }
    if (attributes.hasAttribute("IndicesMapToDataType")) {
        const int32_t type = indexTypeFromText(attributes.value("IndicesMapToDataType").toString());
        if (type > 0) {
            matrixIndicesMap.m_indicesMapToDataType = type;
        } else {
            xml.raiseError("Error, unrecognized value for BrainModel, indicesMapToDataType.");
        }
    } else {
        xml.raiseError("MatrixIndicesMap does not contain IndicesMapToDataType value\n");
    }
    if (attributes.hasAttribute("TimeStep")) {
        bool ok = false;
        const float step = attributes.value("TimeStep").toFloat(&ok);
        if (ok) {
            matrixIndicesMap.m_timeStep = double(step);
        } else {
            xml.raiseError("TimeStep value is not numeric");
        }
    }
    if (attributes.hasAttribute("TimeStart")) {
        bool ok = false;
        const float start = attributes.value("TimeStart").toFloat(&ok);
        if (ok) {
            matrixIndicesMap.m_timeStart = double(start);
        } else {
            xml.raiseError("TimeStart value is not numeric");
        }
        matrixIndicesMap.m_hasTimeStart = true;
    }
    if (attributes.hasAttribute("TimeStepUnits")) {
        const int32_t units = timeUnitsFromText(attributes.value("TimeStepUnits").toString());
        if (units > 0) {
            matrixIndicesMap.m_timeStepUnits = units;
        }
    }
    const int32_t type = matrixIndicesMap.m_indicesMapToDataType;
    while (!xml.atEnd() && !xml.hasError()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString name = xml.name().toString();
            if (name == "BrainModel") {
                if (type != 1) {
                    xml.raiseError("BrainModel element found in incorrect mapping type");
                    return;
                }
                matrixIndicesMap.m_brainModels.push_back(CiftiBrainModelElement());
                parseBrainModel(xml, matrixIndicesMap.m_brainModels.back());
            } else if (name == "NamedMap") {
                if (type != 5 && type != 6) {
                    xml.raiseError("NamedMap element found in incorrect mapping type");
                    return;
                }
                matrixIndicesMap.m_namedMaps.push_back(CiftiNamedMapElement());
                parseNamedMap(xml, matrixIndicesMap.m_namedMaps.back(), type == 6);
            } else if (name == "Surface") {
                if (type != 3) {
                    xml.raiseError("Surface element found in incorrect maping type");
                    return;
                }
                parseParcelSurface(xml, matrixIndicesMap);
            } else if (name == "Parcel") {
                if (type != 3) {
                    xml.raiseError("Parcel element found in incorrect maping type");
                    return;
                }
                matrixIndicesMap.m_parcels.push_back(CiftiParcelElement());
                parseParcel(xml, matrixIndicesMap.m_parcels.back());
            } else {
                xml.raiseError("unknown element in MatrixIndicesMap: " + name);
            }
        } else if (xml.isEndElement()) {
            break;
        }
    }
}

void CiftiXMLReader::parseParcelSurface(QXmlStreamReader& xml, CiftiMatrixIndicesMapElement& matrixIndicesMap)
{
    const QXmlStreamAttributes attributes = xml.attributes();
    CiftiParcelSurfaceElement surface;
    if (attributes.hasAttribute("BrainStructure")) {
        const QString text = attributes.value("BrainStructure").toString();
        bool valid = false;
        surface.m_structure = StructureEnum::fromCiftiName(AString(text), &valid);
        if (!valid) {
            xml.raiseError("Unrecognized structure name: " + text);
            return;
        }
    } else {
        xml.raiseError("Surface element missing required attribute 'BrainStructure'");
    }
    if (attributes.hasAttribute("SurfaceNumberOfNodes")) {
        const QString text = attributes.value("SurfaceNumberOfNodes").toString();
        bool ok = false;
        surface.m_numNodes = text.toLongLong(&ok);
        if (!ok) {
            xml.raiseError("Noninteger in 'SurfaceNumberOfNodes': " + text);
            return;
        }
    } else {
        xml.raiseError("Surface element missing required attribute 'SurfaceNumberOfNodes'");
    }
    matrixIndicesMap.m_parcelSurfaces.push_back(surface);
    if (xml.hasError()) {
        return;
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            if (xml.name() != QLatin1String("Surface")) {
                xml.raiseError("Found incorrect end element name: " + xml.name().toString());
            }
            return;
        }
    }
}

void CiftiXMLReader::parseBrainModel(QXmlStreamReader& xml, CiftiBrainModelElement& brainModel)
{
    const QXmlStreamAttributes attributes = xml.attributes();
    if (attributes.hasAttribute("IndexOffset")) {
        brainModel.m_indexOffset = readInt64OrZero(attributes.value("IndexOffset"));
    } else {
        xml.raiseError("BrainModel does not contain required IndexOffset attribute\n");
    }
    if (attributes.hasAttribute("IndexCount")) {
        brainModel.m_indexCount = readInt64OrZero(attributes.value("IndexCount"));
    } else {
        xml.raiseError("BrainModel does not contain required IndexCount attribute\n");
    }
    if (attributes.hasAttribute("ModelType")) {
        const QStringView text = attributes.value("ModelType");
        if (text == QLatin1String("CIFTI_MODEL_TYPE_SURFACE")) {
            brainModel.m_modelType = 1;
        } else if (text == QLatin1String("CIFTI_MODEL_TYPE_VOXELS")) {
            brainModel.m_modelType = 2;
        } else {
            xml.raiseError("BrainModel contains unrecognized model type");
        }
    } else {
        xml.raiseError("BrainModel does not contain required ModelType attribute\n");
    }
    if (attributes.hasAttribute("BrainStructure")) {
        const QString text = attributes.value("BrainStructure").toString();
        bool valid = false;
        const StructureEnum::Enum structure = StructureEnum::fromCiftiName(AString(text), &valid);
        if (valid) {
            brainModel.m_brainStructure = structure;
        } else {
            xml.raiseError("BrainStructure contains unrecognized value \"" + text + "\"");
        }
    }
    if (attributes.hasAttribute("SurfaceNumberOfNodes")) {
        brainModel.m_surfaceNumberOfNodes = readInt64OrZero(attributes.value("SurfaceNumberOfNodes"));
    }
    while (!xml.atEnd() && !xml.hasError()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString name = xml.name().toString();
            if (name == "NodeIndices") {
                QString text;
                readTextAfterStart(xml, text);
                appendIndices(xml, splitIndexList(text), brainModel.m_nodeIndices, "node index");
                if (!xml.hasError() && !xml.isEndElement()) {
                    xml.raiseError("End element for NodeIndices not found.");
                }
            } else if (name == "VoxelIndicesIJK") {
                QString text;
                readTextAfterStart(xml, text);
                const QStringList parts = splitIndexList(text);
                if (parts.size() % 3 != 0) {
                    xml.raiseError("VoxelIndicesIJK has an incomplete triplet");
                }
                appendIndices(xml, parts, brainModel.m_voxelIndicesIJK, "voxel index");
                if (!xml.hasError() && !xml.isEndElement()) {
                    xml.raiseError("End element for VoxelIndicesIJK not found.");
                }
            } else {
                xml.raiseError("unknown element in BrainModel: " + name);
            }
        } else if (xml.isEndElement()) {
            break;
        }
    }
}

void CiftiXMLReader::parseNamedMap(QXmlStreamReader& xml, CiftiNamedMapElement& namedMap, const bool needLabels)
{
    bool haveName = false, haveTable = false, haveMetaData = false;
    while (!xml.atEnd() && !xml.hasError()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString name = xml.name().toString();
            if (name == "MapName") {
                if (haveName) {
                    xml.raiseError("MapName specified more than once in NamedMap");
                    return;
                }
                namedMap.m_mapName = xml.readElementText();
                haveName = true;
            } else if (name == "LabelTable") {
                if (haveTable) {
                    xml.raiseError("LabelTable specified more than once in NamedMap");
                    return;
                }
                haveTable = true;
                PelioPointer<GiftiLabelTable> table(new GiftiLabelTable());
                table->readFromQXmlStreamReader(xml);
                if (needLabels) {
                    namedMap.m_labelTable = table;
                } else {
                    PelioLogWarning("found label table in a scalar map, discarding");
                }
            } else if (name == "MetaData") {
                if (haveMetaData) {
                    xml.raiseError("MetaData specified more than once in NamedMap");
                    return;
                }
                haveMetaData = true;
                parseMetaData(xml, namedMap.m_mapMetaData);
            } else {
                xml.raiseError("unknown element in NamedMap: " + name);
                return;
            }
        } else if (xml.isEndElement()) {
            break;
        }
    }
    if (xml.hasError()) {
        return;
    }
    if (!haveName) {
        xml.raiseError("NamedMap element is missing MapName element");
    }
    if (needLabels && !namedMap.m_labelTable) {
        xml.raiseError("NamedMap element is missing LabelTable element while type is CIFTI_INDEX_TYPE_LABELS");
    }
    const auto hierarchy = namedMap.m_mapMetaData.find(AString("PelioHierarchy"));
    if (hierarchy != namedMap.m_mapMetaData.end() && namedMap.m_labelTable) {
        try {
            PelioHierarchy parsed;
            parsed.readXML(hierarchy->second);
            namedMap.m_labelTable->setHierarchy(parsed);
        } catch (const PelioException&) {
            PelioLogWarning("error parsing hierarchy metadata in CiftiXMLOld");
        }
    }
}

void CiftiXMLReader::parseParcel(QXmlStreamReader& xml, CiftiParcelElement& parcel)
{
    const QXmlStreamAttributes attributes = xml.attributes();
    if (attributes.hasAttribute("Name")) {
        parcel.m_parcelName = attributes.value("Name").toString();
    } else {
        xml.raiseError("Required attribute 'Name' missing from Parcel");
    }
    while (!xml.atEnd() && !xml.hasError()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString name = xml.name().toString();
            if (name == "Nodes") {
                parcel.m_nodeElements.push_back(CiftiParcelNodesElement());
                parseParcelNodes(xml, parcel.m_nodeElements.back());
            } else if (name == "VoxelIndicesIJK") {
                QString text;
                if (!readTextAfterStart(xml, text)) {
                    if (!xml.hasError()) {
                        xml.raiseError("Error parsing VoxelIndicesIJK element");
                    }
                    return;
                }
                const QStringList parts = splitIndexList(text);
                if (parts.size() % 3 != 0) {
                    xml.raiseError("VoxelIndicesIJK has an incomplete triplet");
                }
                appendIndices(xml, parts, parcel.m_voxelIndicesIJK, "voxel index");
                if (!xml.hasError() && !xml.isEndElement()) {
                    xml.raiseError("found something other than characters inside VoxelIndicesIJK");
                }
            } else {
                xml.raiseError("unknown element in Parcel: " + name);
            }
        } else if (xml.isEndElement()) {
            break;
        }
    }
}

void CiftiXMLReader::parseParcelNodes(QXmlStreamReader& xml, CiftiParcelNodesElement& parcelNodes)
{
    const QXmlStreamAttributes attributes = xml.attributes();
    if (attributes.hasAttribute("BrainStructure")) {
        const QString text = attributes.value("BrainStructure").toString();
        bool valid = false;
        const StructureEnum::Enum structure = StructureEnum::fromCiftiName(AString(text), &valid);
        if (valid) {
            parcelNodes.m_structure = structure;
        } else {
            xml.raiseError("Unrecognized BrainStructure in Nodes element: " + text);
        }
    } else {
        xml.raiseError("Required attribute 'BrainStructure' missing from Nodes");
    }
    if (xml.hasError()) {
        return;
    }
    QString text;
    if (!readTextAfterStart(xml, text)) {
        if (!xml.hasError()) {
            xml.raiseError("Error parsing Nodes element");
        }
        return;
    }
    appendIndices(xml, splitIndexList(text), parcelNodes.m_nodes, "node index");
    // A child element here would leave the parcel walk one level off.
    if (!xml.hasError() && !xml.isEndElement()) {
        xml.raiseError("Error parsing Nodes element");
    }
}

void CiftiXMLReader::parseVolume(QXmlStreamReader& xml, CiftiVolumeElement& volume)
{
    const QXmlStreamAttributes attributes = xml.attributes();
    if (attributes.hasAttribute("VolumeDimensions")) {
        const QStringList parts = attributes.value("VolumeDimensions").toString().split(',');
        if (parts.size() < 3) {
            xml.raiseError("Volume VolumeDimensions attribute needs three values");
        } else {
            for (int i = 0; i < 3; ++i) {
                bool ok = false;
                const uint value = parts[i].toUInt(&ok);
                volume.m_volumeDimensions[i] = ok ? uint32_t(value) : 0;
            }
        }
    } else {
        xml.raiseError("Volume does not contain required VolumeDimensions attribute\n");
    }
    while (!xml.atEnd() && !xml.hasError()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString name = xml.name().toString();
            if (name == "TransformationMatrixVoxelIndicesIJKtoXYZ") {
                volume.m_transformationMatrixVoxelIndicesIJKtoXYZ.push_back(
                    TransformationMatrixVoxelIndicesIJKtoXYZElement());
                parseTransformationMatrixVoxelIndicesIJKtoXYZ(xml,
                                                              volume.m_transformationMatrixVoxelIndicesIJKtoXYZ.back());
            } else {
                xml.raiseError("unknown element in Volume: " + name);
            }
        } else if (xml.isEndElement()) {
            break;
        }
    }
}

void CiftiXMLReader::parseTransformationMatrixVoxelIndicesIJKtoXYZ(
    QXmlStreamReader& xml, TransformationMatrixVoxelIndicesIJKtoXYZElement& transform)
{
    const QXmlStreamAttributes attributes = xml.attributes();
    if (!attributes.hasAttribute("DataSpace")) {
        xml.raiseError("TransformationMatrixVoxelIndicesIJKtoXYZ does not contain dataSpace.");
        return;
    }
    const int32_t dataSpace = spaceFromText(attributes.value("DataSpace").toString());
    if (dataSpace < 0) {
        xml.raiseError("Volume contains unknown or unsupported data space.");
        return;
    }
    transform.m_dataSpace = uint64_t(dataSpace);
    if (!attributes.hasAttribute("TransformedSpace")) {
        xml.raiseError("TransformationMatrixVoxelIndicesIJKtoXYZ does not contain transformedSpace.");
        return;
    }
    const int32_t transformedSpace = spaceFromText(attributes.value("TransformedSpace").toString());
    if (transformedSpace < 0) {
        xml.raiseError("Volume contains unknown or unsupported transformed space.");
        return;
    }
    transform.m_transformedSpace = uint64_t(transformedSpace);
    if (!attributes.hasAttribute("UnitsXYZ")) {
        xml.raiseError("TransformationMatrixVoxelIndicesIJKtoXYZ does not contain UnitsXYZ.");
        return;
    }
    const int32_t units = spatialUnitsFromText(attributes.value("UnitsXYZ").toString());
    if (units < 0) {
        xml.raiseError("Volume contains unknown or unsupported spatial XYZ coordinates.");
        return;
    }
    transform.m_unitsXYZ = uint64_t(units);
    QString text;
    if (!readTextAfterStart(xml, text)) {
        if (!xml.hasError()) {
            xml.raiseError("Error reading Transformation matrix.");
        }
        return;
    }
    static const QRegularExpression whiteSpace("\\s+");
    const QStringList parts = text.split(whiteSpace, Qt::SkipEmptyParts);
    if (parts.size() != 16) {
        xml.raiseError("TransformationMatrixVoxelIndicesIJKtoXYZ does not contain 16 values");
        return;
    }
    for (int i = 0; i < 16; ++i) {
        transform.m_transform[i] = readFloatOrZero(parts[i]);
    }
    while (!xml.isEndElement() && !xml.atEnd()) {
        xml.readNext();
    }
}

} // namespace pelio
