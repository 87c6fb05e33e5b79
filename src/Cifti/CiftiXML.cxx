#include "CiftiXML.h"

#include <cstring>
#include <set>
#include <typeinfo>

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "DataFileException.h"
#include "GiftiMetaDataXmlElements.h"
#include "PaletteColorMapping.h"
#include "PelioLogger.h"
#include "VolumeSpace.h"
#include "XmlException.h"

#include "CiftiBrainModelsMap.h"
#include "CiftiLabelsMap.h"
#include "CiftiParcelsMap.h"
#include "CiftiScalarsMap.h"
#include "CiftiSeriesMap.h"

namespace pelio {

namespace {

/// A NIfTI header holds at most 7 dimensions, so no file can need more; this
/// keeps a hostile dimension number from growing the document without bound.
const int MAX_DIMENSIONS = 7;

int ciftiOneDimNumber(const int internal)
{
    if (internal == 0) {
        return 1;
    }
    if (internal == 1) {
        return 0;
    }
    return internal;
}

CiftiMappingType* newMappingOfType(const CiftiMappingType::MappingType type)
{
    switch (type) {
    case CiftiMappingType::SERIES:
        return new CiftiSeriesMap();
    case CiftiMappingType::BRAIN_MODELS:
        return new CiftiBrainModelsMap();
    case CiftiMappingType::PARCELS:
        return new CiftiParcelsMap();
    case CiftiMappingType::SCALARS:
        return new CiftiScalarsMap();
    case CiftiMappingType::LABELS:
        return new CiftiLabelsMap();
    default:
        break;
    }
    throw DataFileException("unknown CIFTI mapping type: " + AString::number(static_cast<int>(type)));
}

bool typeFromName(const QString& name, const bool ciftiOne, CiftiMappingType::MappingType& typeOut)
{
    if (name == "CIFTI_INDEX_TYPE_BRAIN_MODELS") {
        typeOut = CiftiMappingType::BRAIN_MODELS;
    } else if (name == "CIFTI_INDEX_TYPE_PARCELS") {
        typeOut = CiftiMappingType::PARCELS;
    } else if (name == (ciftiOne ? "CIFTI_INDEX_TYPE_TIME_POINTS" : "CIFTI_INDEX_TYPE_SERIES")) {
        typeOut = CiftiMappingType::SERIES;
    } else if (name == "CIFTI_INDEX_TYPE_SCALARS") {
        typeOut = CiftiMappingType::SCALARS;
    } else if (name == "CIFTI_INDEX_TYPE_LABELS") {
        typeOut = CiftiMappingType::LABELS;
    } else {
        return false;
    }
    return true;
}

} // namespace

CiftiXML::CiftiXML() = default;

CiftiXML::CiftiXML(const CiftiXML& rhs)
{
    copyHelper(rhs);
}

CiftiXML& CiftiXML::operator=(const CiftiXML& rhs)
{
    if (this != &rhs) {
        copyHelper(rhs);
    }
    return *this;
}

CiftiXML::~CiftiXML() = default;

void CiftiXML::copyHelper(const CiftiXML& rhs)
{
    std::vector<PelioPointer<CiftiMappingType>> maps(rhs.m_indexMaps.size());
    for (size_t i = 0; i < rhs.m_indexMaps.size(); ++i) {
        if (rhs.m_indexMaps[i]) {
            maps[i].grabNew(rhs.m_indexMaps[i]->clone());
        }
    }
    PelioPointer<PaletteColorMapping> palette;
    if (rhs.m_filePalette) {
        palette.grabNew(new PaletteColorMapping(*rhs.m_filePalette));
    }
    m_indexMaps.swap(maps);
    m_parsedVersion = rhs.m_parsedVersion;
    m_fileMetaData = rhs.m_fileMetaData;
    m_filePalette = palette;
}

void CiftiXML::clear()
{
    m_indexMaps.clear();
    m_filePalette = PelioPointer<PaletteColorMapping>();
    m_fileMetaData.clear(false);
    m_parsedVersion = CiftiVersion();
}

void CiftiXML::setNumberOfDimensions(const int& num)
{
    if (num < 0) {
        throw DataFileException("number of CIFTI dimensions must not be negative: " + AString::number(num));
    }
    m_indexMaps.resize(num);
}

void CiftiXML::checkDirection(const int& direction) const
{
    if (!isValidDirection(direction)) {
        throw DataFileException("direction " + AString::number(direction) +
                                " is out of range, the CIFTI document has " + AString::number(getNumberOfDimensions()) +
                                " dimensions");
    }
}

void CiftiXML::setMap(const int& direction, const CiftiMappingType& mapIn)
{
    checkDirection(direction);
    if (mapIn.getType() == CiftiMappingType::LABELS) {
        for (int i = 0; i < getNumberOfDimensions(); ++i) {
            if (i != direction && m_indexMaps[i] && m_indexMaps[i]->getType() == CiftiMappingType::LABELS) {
                throw DataFileException("Cifti XML cannot contain a label mapping on more than one dimension");
            }
        }
    }
    m_indexMaps[direction].grabNew(mapIn.clone());
}

const CiftiMappingType* CiftiXML::getMap(const int& direction) const
{
    checkDirection(direction);
    return m_indexMaps[direction].getPointer();
}

CiftiMappingType* CiftiXML::getMap(const int& direction)
{
    checkDirection(direction);
    return m_indexMaps[direction].getPointer();
}

namespace {

/// A wrong or missing kind is a programming error: fail as a reference cast does.
template <typename T> T& castMap(CiftiMappingType* mapping)
{
    if (mapping == nullptr) {
        throw std::bad_cast();
    }
    return dynamic_cast<T&>(*mapping);
}

template <typename T> const T& castMap(const CiftiMappingType* mapping)
{
    if (mapping == nullptr) {
        throw std::bad_cast();
    }
    return dynamic_cast<const T&>(*mapping);
}

} // namespace

const CiftiBrainModelsMap& CiftiXML::getBrainModelsMap(const int& direction) const
{
    return castMap<CiftiBrainModelsMap>(getMap(direction));
}

CiftiBrainModelsMap& CiftiXML::getBrainModelsMap(const int& direction)
{
    return castMap<CiftiBrainModelsMap>(getMap(direction));
}

const CiftiParcelsMap& CiftiXML::getParcelsMap(const int& direction) const
{
    return castMap<CiftiParcelsMap>(getMap(direction));
}

CiftiParcelsMap& CiftiXML::getParcelsMap(const int& direction)
{
    return castMap<CiftiParcelsMap>(getMap(direction));
}

const CiftiSeriesMap& CiftiXML::getSeriesMap(const int& direction) const
{
    return castMap<CiftiSeriesMap>(getMap(direction));
}

CiftiSeriesMap& CiftiXML::getSeriesMap(const int& direction)
{
    return castMap<CiftiSeriesMap>(getMap(direction));
}

const CiftiScalarsMap& CiftiXML::getScalarsMap(const int& direction) const
{
    return castMap<CiftiScalarsMap>(getMap(direction));
}

CiftiScalarsMap& CiftiXML::getScalarsMap(const int& direction)
{
    return castMap<CiftiScalarsMap>(getMap(direction));
}

const CiftiLabelsMap& CiftiXML::getLabelsMap(const int& direction) const
{
    return castMap<CiftiLabelsMap>(getMap(direction));
}

CiftiLabelsMap& CiftiXML::getLabelsMap(const int& direction)
{
    return castMap<CiftiLabelsMap>(getMap(direction));
}

CiftiMappingType::MappingType CiftiXML::getMappingType(const int& direction) const
{
    const CiftiMappingType* mapping = getMap(direction);
    if (mapping == nullptr) {
        throw DataFileException("CiftiXML::getMappingType() called on unpopulated dimension");
    }
    return mapping->getType();
}

int64_t CiftiXML::getDimensionLength(const int& direction) const
{
    const CiftiMappingType* mapping = getMap(direction);
    if (mapping == nullptr) {
        throw DataFileException("CiftiXML::getDimensionLength() called on unpopulated dimension");
    }
    return mapping->getLength();
}

std::vector<int64_t> CiftiXML::getDimensions() const
{
    std::vector<int64_t> ret(m_indexMaps.size());
    for (int i = 0; i < getNumberOfDimensions(); ++i) {
        ret[i] = getDimensionLength(i);
    }
    return ret;
}

GiftiMetaData* CiftiXML::getFileMetaData() const
{
    return &m_fileMetaData;
}

PaletteColorMapping* CiftiXML::getFilePalette() const
{
    if (!m_filePalette) {
        m_filePalette.grabNew(new PaletteColorMapping());
        if (m_fileMetaData.exists(GiftiMetaDataXmlElements::METADATA_NAME_PALETTE_COLOR_MAPPING)) {
            try {
                m_filePalette->decodeFromStringXML(
                    m_fileMetaData.get(GiftiMetaDataXmlElements::METADATA_NAME_PALETTE_COLOR_MAPPING));
            } catch (const XmlException& e) {
                PelioLogWarning("failed to parse palette settings from metadata: " + e.whatString());
            }
        }
    }
    return m_filePalette.getPointer();
}

bool CiftiXML::isLabelType() const
{
    for (int i = 0; i < getNumberOfDimensions(); ++i) {
        if (getMappingType(i) == CiftiMappingType::LABELS) {
            return true;
        }
    }
    return false;
}

int32_t CiftiXML::getIntentInfo(const CiftiVersion& writingVersion, char intentNameOut[16]) const
{
    int32_t code = 3000;
    const char* name = "ConnUnknown";
    if (writingVersion == CiftiVersion(1, 0)) {
        code = 3001;
        name = "ConnDense";
        const int numDims = getNumberOfDimensions();
        if (numDims > 0) {
            if (getMappingType(0) == CiftiMappingType::SERIES ||
                (numDims > 1 && getMappingType(1) == CiftiMappingType::SERIES)) {
                code = 3002;
                name = "ConnDenseTime";
            }
        }
    } else if (writingVersion == CiftiVersion(1, 1) || writingVersion == CiftiVersion(2, 0)) {
        typedef CiftiMappingType CMT;
        if (getNumberOfDimensions() == 2) {
            const CMT::MappingType rowType = getMappingType(ALONG_ROW);
            const CMT::MappingType colType = getMappingType(ALONG_COLUMN);
            struct Entry
            {
                CMT::MappingType row;
                CMT::MappingType col;
                int32_t code;
                const char* name;
            };
            static const Entry table[] = {
                {CMT::BRAIN_MODELS, CMT::BRAIN_MODELS, 3001, "ConnDense"},
                {CMT::SERIES, CMT::BRAIN_MODELS, 3002, "ConnDenseSeries"},
                {CMT::PARCELS, CMT::PARCELS, 3003, "ConnParcels"},
                {CMT::SERIES, CMT::PARCELS, 3004, "ConnParcelSries"},
                {CMT::SCALARS, CMT::BRAIN_MODELS, 3006, "ConnDenseScalar"},
                {CMT::LABELS, CMT::BRAIN_MODELS, 3007, "ConnDenseLabel"},
                {CMT::SCALARS, CMT::PARCELS, 3008, "ConnParcelScalr"},
                {CMT::BRAIN_MODELS, CMT::PARCELS, 3009, "ConnParcelDense"},
                {CMT::PARCELS, CMT::BRAIN_MODELS, 3010, "ConnDenseParcel"},
            };
            for (const Entry& entry : table) {
                if (entry.row == rowType && entry.col == colType) {
                    code = entry.code;
                    name = entry.name;
                    break;
                }
            }
        } else if (getNumberOfDimensions() == 3) {
            const CMT::MappingType first = getMappingType(0);
            const CMT::MappingType second = getMappingType(1);
            const CMT::MappingType third = getMappingType(2);
            if (first == CMT::PARCELS && second == CMT::PARCELS) {
                if (third == CMT::SERIES) {
                    code = 3011;
                    name = "ConnPPSr";
                } else if (third == CMT::SCALARS) {
                    code = 3012;
                    name = "ConnPPSc";
                }
            }
        }
    } else {
        throw DataFileException("unknown cifti version: " + writingVersion.toString());
    }
    std::memset(intentNameOut, 0, 16);
    std::strncpy(intentNameOut, name, 16);
    return code;
}

bool CiftiXML::operator==(const CiftiXML& rhs) const
{
    if (getNumberOfDimensions() != rhs.getNumberOfDimensions()) {
        return false;
    }
    if (!(m_fileMetaData == rhs.m_fileMetaData)) {
        return false;
    }
    if (!(*getFilePalette() == *rhs.getFilePalette())) {
        return false;
    }
    for (int i = 0; i < getNumberOfDimensions(); ++i) {
        const CiftiMappingType* left = m_indexMaps[i].getPointer();
        const CiftiMappingType* right = rhs.m_indexMaps[i].getPointer();
        if (left == nullptr || right == nullptr) {
            if (left != right) {
                return false;
            }
            continue;
        }
        if (!(*left == *right)) {
            return false;
        }
    }
    return true;
}

bool CiftiXML::approximateMatch(const CiftiXML& rhs) const
{
    if (getNumberOfDimensions() != rhs.getNumberOfDimensions()) {
        return false;
    }
    for (int i = 0; i < getNumberOfDimensions(); ++i) {
        const CiftiMappingType* left = m_indexMaps[i].getPointer();
        const CiftiMappingType* right = rhs.m_indexMaps[i].getPointer();
        if (left == nullptr || right == nullptr) {
            if (left != right) {
                return false;
            }
            continue;
        }
        if (!left->approximateMatch(*right)) {
            return false;
        }
    }
    return true;
}

bool CiftiXML::mutablesModified() const
{
    if (m_fileMetaData.isModified()) {
        return true;
    }
    if (m_filePalette && m_filePalette->isModified()) {
        return true;
    }
    for (const auto& mapping : m_indexMaps) {
        if (mapping && mapping->mutablesModified()) {
            return true;
        }
    }
    return false;
}

void CiftiXML::clearMutablesModified() const
{
    m_fileMetaData.clearModified();
    if (m_filePalette) {
        m_filePalette->clearModified();
    }
    for (const auto& mapping : m_indexMaps) {
        if (mapping) {
            mapping->clearMutablesModified();
        }
    }
}

int CiftiXML::directionFromString(const AString& input)
{
    bool ok = false;
    const int number = input.toInt(&ok, 10);
    if (ok) {
        if (number < 1) {
            throw DataFileException("invalid integer direction, use 1 or greater");
        }
        return number - 1;
    }
    if (input == "ROW") {
        return ALONG_ROW;
    }
    if (input == "COLUMN") {
        return ALONG_COLUMN;
    }
    throw DataFileException("unrecognized direction string, please use an integer, 'ROW', or 'COLUMN'");
}

int CiftiXML::directionFromStringChecked(const AString& input) const
{
    const int direction = directionFromString(input);
    if (!isValidDirection(direction)) {
        throw DataFileException("direction '" + input + "' is out of range, the CIFTI file has " +
                                AString::number(getNumberOfDimensions()) + " dimensions");
    }
    return direction;
}

AString CiftiXML::directionFromStringExplanation()
{
    return "The direction can be either an integer starting from 1, or the strings 'ROW' or 'COLUMN'.";
}

// ---- reading ----

void CiftiXML::readXML(const AString& text)
{
    QXmlStreamReader xml(text);
    readXML(xml);
}

void CiftiXML::readXML(const QByteArray& data)
{
    // Decoded as UTF-8 whatever the declaration says.
    const AString text = QString::fromUtf8(data);
    readXML(text);
}

void CiftiXML::readXML(QXmlStreamReader& xml)
{
    clear();
    bool haveCifti = false;
    try {
        while (!xml.atEnd()) {
            if (xml.isStartElement()) {
                const AString name = xml.name().toString();
                if (name != "CIFTI") {
                    throw DataFileException("unexpected root element in Cifti XML: " + name);
                }
                if (haveCifti) {
                    throw DataFileException("CIFTI element may only be specified once");
                }
                const QXmlStreamAttributes attrs = xml.attributes();
                if (!attrs.hasAttribute("Version")) {
                    throw DataFileException("Cifti XML missing Version attribute.");
                }
                m_parsedVersion = CiftiVersion(AString(attrs.value("Version").toString()));
                if (m_parsedVersion == CiftiVersion(1, 0)) {
                    parseCIFTI1(xml);
                } else if (m_parsedVersion == CiftiVersion(1, 1)) {
                    PelioLogWarning("parsing cifti version '1.1', this should not exist in the wild");
                    parseCIFTI2(xml);
                } else if (m_parsedVersion == CiftiVersion(2, 0)) {
                    parseCIFTI2(xml);
                } else {
                    throw DataFileException("unknown Cifti Version: '" + m_parsedVersion.toString());
                }
                if (xml.hasError()) {
                    break;
                }
                haveCifti = true;
            }
            if (xml.isEndElement() && xml.name() == QLatin1String("CIFTI") && !xml.hasError()) {
                break;
            }
            xml.readNext();
        }
        if (!xml.hasError() && !haveCifti) {
            throw DataFileException("CIFTI element not found");
        }
    } catch (const PelioException& e) {
        throw DataFileException("Cifti XML error: " + e.whatString());
    }
    if (xml.hasError()) {
        throw DataFileException("Cifti XML error: " + xml.errorString());
    }
}

void CiftiXML::parseCIFTI1(QXmlStreamReader& xml)
{
    const QXmlStreamAttributes attrs = xml.attributes();
    if (!attrs.hasAttribute("NumberOfMatrices")) {
        throw DataFileException("missing attribute NumberOfMatrices in CIFTI");
    }
    if (attrs.value("NumberOfMatrices") != QLatin1String("1")) {
        throw DataFileException("attribute NumberOfMatrices in CIFTI is required to be 1 for CIFTI-1");
    }
    while (true) {
        if (xml.atEnd()) {
            throw DataFileException("Matrix element not found in CIFTI");
        }
        xml.readNext();
        if (xml.hasError() || xml.isEndElement() || xml.atEnd()) {
            throw DataFileException("Matrix element not found in CIFTI");
        }
        if (xml.isStartElement()) {
            break;
        }
    }
    if (xml.name() != QLatin1String("Matrix")) {
        throw DataFileException("unexpected element in CIFTI: " + xml.name().toString());
    }
    parseMatrix1(xml);
    if (xml.hasError()) {
        return;
    }
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.hasError() || xml.isEndElement()) {
            return;
        }
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("Matrix")) {
                throw DataFileException("Matrix element may only be specified once");
            }
            throw DataFileException("unexpected element in CIFTI: " + xml.name().toString());
        }
    }
}

void CiftiXML::parseCIFTI2(QXmlStreamReader& xml)
{
    bool haveMatrix = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.hasError()) {
            return;
        }
        if (xml.isStartElement()) {
            if (xml.name() != QLatin1String("Matrix")) {
                throw DataFileException("unexpected element in CIFTI: " + xml.name().toString());
            }
            if (haveMatrix) {
                throw DataFileException("Matrix element may only be specified once");
            }
            parseMatrix2(xml);
            if (xml.hasError()) {
                return;
            }
            haveMatrix = true;
        } else if (xml.isEndElement()) {
            break;
        }
    }
    if (!haveMatrix) {
        throw DataFileException("Matrix element not found in CIFTI");
    }
}

void CiftiXML::parseMatrix1(QXmlStreamReader& xml)
{
    VolumeSpace fileVolumeSpace;
    bool haveVolumeSpace = false;
    bool haveMetaData = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.hasError()) {
            return;
        }
        if (xml.isStartElement()) {
            const QStringView name = xml.name();
            if (name == QLatin1String("MetaData")) {
                if (haveMetaData) {
                    throw DataFileException("MetaData may only be specified once in Matrix");
                }
                m_fileMetaData.readCiftiXML1(xml);
                haveMetaData = true;
            } else if (name == QLatin1String("MatrixIndicesMap")) {
                parseMatrixIndicesMap(xml, true);
            } else if (name == QLatin1String("Volume")) {
                if (haveVolumeSpace) {
                    throw DataFileException("Volume may only be specified once in Matrix");
                }
                fileVolumeSpace.readCiftiXML1(xml);
                haveVolumeSpace = true;
            } else if (name == QLatin1String("LabelTable")) {
                PelioLogFiner("skipping unused LabelTable element in Matrix in CIFTI-1");
                xml.skipCurrentElement();
            } else {
                throw DataFileException("unexpected element in Matrix: " + name.toString());
            }
            if (xml.hasError()) {
                return;
            }
        } else if (xml.isEndElement()) {
            break;
        }
    }
    for (int i = 0; i < getNumberOfDimensions(); ++i) {
        CiftiMappingType* mapping = m_indexMaps[i].getPointer();
        if (mapping == nullptr) {
            throw DataFileException("missing mapping for dimension '" + AString::number(ciftiOneDimNumber(i)) + "'");
        }
        switch (mapping->getType()) {
        case CiftiMappingType::BRAIN_MODELS: {
            CiftiBrainModelsMap& brainModels = dynamic_cast<CiftiBrainModelsMap&>(*mapping);
            if (brainModels.hasVolumeData()) {
                if (!haveVolumeSpace) {
                    throw DataFileException("BrainModels map uses voxels, but no Volume element exists");
                }
                brainModels.setVolumeSpace(fileVolumeSpace);
            }
            break;
        }
        case CiftiMappingType::PARCELS: {
            CiftiParcelsMap& parcels = dynamic_cast<CiftiParcelsMap&>(*mapping);
            if (parcels.hasVolumeData()) {
                if (!haveVolumeSpace) {
                    throw DataFileException("Parcels map uses voxels, but no Volume element exists");
                }
                parcels.setVolumeSpace(fileVolumeSpace);
            }
            break;
        }
        default:
            break;
        }
    }
}

void CiftiXML::parseMatrix2(QXmlStreamReader& xml)
{
    bool haveMetaData = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.hasError()) {
            return;
        }
        if (xml.isStartElement()) {
            const QStringView name = xml.name();
            if (name == QLatin1String("MatrixIndicesMap")) {
                parseMatrixIndicesMap(xml, false);
            } else if (name == QLatin1String("MetaData")) {
                if (haveMetaData) {
                    throw DataFileException("MetaData may only be specified once in Matrix");
                }
                m_fileMetaData.readCiftiXML2(xml);
                haveMetaData = true;
            } else {
                throw DataFileException("unexpected element in Matrix: " + name.toString());
            }
            if (xml.hasError()) {
                return;
            }
        } else if (xml.isEndElement()) {
            break;
        }
    }
    for (int i = 0; i < getNumberOfDimensions(); ++i) {
        if (!m_indexMaps[i]) {
            throw DataFileException("missing mapping for dimension '" + AString::number(i) + "'");
        }
    }
}

void CiftiXML::parseMatrixIndicesMap(QXmlStreamReader& xml, const bool ciftiOne)
{
    const QXmlStreamAttributes attrs = xml.attributes();
    if (!attrs.hasAttribute("AppliesToMatrixDimension")) {
        throw DataFileException("missing attribute AppliesToMatrixDimension in MatrixIndicesMap");
    }
    if (!attrs.hasAttribute("IndicesMapToDataType")) {
        throw DataFileException("missing attribute IndicesMapToDataType in MatrixIndicesMap");
    }
    const QStringList parts = attrs.value("AppliesToMatrixDimension").toString().split(',');
    std::set<int> used;
    for (const QString& part : parts) {
        bool ok = false;
        int dim = part.toInt(&ok, 10);
        if (!ok || dim < 0 || dim >= MAX_DIMENSIONS) {
            throw DataFileException("bad value in AppliesToMatrixDimension list: " + part);
        }
        if (ciftiOne) {
            dim = ciftiOneDimNumber(dim);
        }
        if (used.count(dim) > 0) {
            throw DataFileException("AppliesToMatrixDimension contains repeated value: " + part);
        }
        used.insert(dim);
    }
    const QString typeName = attrs.value("IndicesMapToDataType").toString();
    CiftiMappingType::MappingType type;
    if (!typeFromName(typeName, ciftiOne, type)) {
        throw DataFileException(AString(ciftiOne ? "invalid value for IndicesMapToDataType in CIFTI-1: "
                                                 : "invalid value for IndicesMapToDataType in CIFTI-2: ") +
                                typeName);
    }
    PelioPointer<CiftiMappingType> toRead(newMappingOfType(type));
    if (ciftiOne) {
        toRead->readXML1(xml);
    } else {
        toRead->readXML2(xml);
    }
    if (xml.hasError()) {
        return;
    }
    bool first = true;
    for (const int dim : used) {
        if (getNumberOfDimensions() < dim + 1) {
            m_indexMaps.resize(dim + 1);
        }
        if (first) {
            m_indexMaps[dim] = toRead;
            first = false;
        } else {
            m_indexMaps[dim].grabNew(toRead->clone());
        }
    }
}

// ---- writing ----

AString CiftiXML::writeXMLToString(const CiftiVersion& writingVersion) const
{
    QString ret;
    QXmlStreamWriter xml(&ret);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    writeXML(xml, writingVersion);
    xml.writeEndDocument();
    return ret;
}

QByteArray CiftiXML::writeXMLToQByteArray(const CiftiVersion& writingVersion) const
{
    QByteArray ret;
    QXmlStreamWriter xml(&ret);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    writeXML(xml, writingVersion);
    xml.writeEndDocument();
    return ret;
}

void CiftiXML::writeXML(QXmlStreamWriter& xml, const CiftiVersion& writingVersion) const
{
    xml.writeStartElement("CIFTI");
    xml.writeAttribute("Version", writingVersion.toString());
    if (writingVersion == CiftiVersion(1, 0)) {
        xml.writeAttribute("NumberOfMatrices", "1");
        writeMatrix1(xml);
    } else if (writingVersion == CiftiVersion(1, 1)) {
        PelioLogWarning("writing cifti version '1.1', this should not exist in the wild");
        writeMatrix2(xml);
    } else if (writingVersion == CiftiVersion(2, 0)) {
        writeMatrix2(xml);
    } else {
        throw DataFileException("unknown Cifti writing version: '" + writingVersion.toString() + "'");
    }
    xml.writeEndElement();
}

void CiftiXML::storePaletteInMetaData() const
{
    if (m_filePalette) {
        m_fileMetaData.set(GiftiMetaDataXmlElements::METADATA_NAME_PALETTE_COLOR_MAPPING, m_filePalette->encodeInXML());
    }
}

void CiftiXML::writeMatrix1(QXmlStreamWriter& xml) const
{
    VolumeSpace fileVolumeSpace;
    bool haveVolumeSpace = false;
    for (int i = 0; i < getNumberOfDimensions(); ++i) {
        const CiftiMappingType* mapping = m_indexMaps[i].getPointer();
        if (mapping == nullptr) {
            throw DataFileException("dimension " + AString::number(i) + " was not given a mapping");
        }
        const VolumeSpace* space = nullptr;
        switch (mapping->getType()) {
        case CiftiMappingType::BRAIN_MODELS: {
            const CiftiBrainModelsMap& brainModels = dynamic_cast<const CiftiBrainModelsMap&>(*mapping);
            if (brainModels.hasVolumeData()) {
                space = &brainModels.getVolumeSpace();
            }
            break;
        }
        case CiftiMappingType::PARCELS: {
            const CiftiParcelsMap& parcels = dynamic_cast<const CiftiParcelsMap&>(*mapping);
            if (parcels.hasVolumeData()) {
                space = &parcels.getVolumeSpace();
            }
            break;
        }
        default:
            break;
        }
        if (space != nullptr) {
            if (haveVolumeSpace) {
                if (!(*space == fileVolumeSpace)) {
                    throw DataFileException("cannot write different volume spaces for different dimensions in CIFTI-1");
                }
            } else {
                fileVolumeSpace = *space;
                haveVolumeSpace = true;
            }
        }
    }
    xml.writeStartElement("Matrix");
    storePaletteInMetaData();
    m_fileMetaData.writeCiftiXML1(xml);
    if (haveVolumeSpace) {
        fileVolumeSpace.writeCiftiXML1(xml);
    }
    writeIndicesMaps(xml, true);
    xml.writeEndElement();
}

void CiftiXML::writeMatrix2(QXmlStreamWriter& xml) const
{
    for (int i = 0; i < getNumberOfDimensions(); ++i) {
        if (!m_indexMaps[i]) {
            throw DataFileException("dimension " + AString::number(i) + " was not given a mapping");
        }
    }
    xml.writeStartElement("Matrix");
    storePaletteInMetaData();
    m_fileMetaData.writeCiftiXML2(xml);
    writeIndicesMaps(xml, false);
    xml.writeEndElement();
}

void CiftiXML::writeIndicesMaps(QXmlStreamWriter& xml, const bool ciftiOne) const
{
    const int numDims = getNumberOfDimensions();
    std::vector<bool> written(numDims, false);
    for (int i = 0; i < numDims; ++i) {
        if (written[i]) {
            continue;
        }
        written[i] = true;
        const CiftiMappingType& mapping = *m_indexMaps[i];
        AString dimList = AString::number(ciftiOne ? ciftiOneDimNumber(i) : i);
        for (int j = i + 1; j < numDims; ++j) {
            if (!written[j] && mapping == *m_indexMaps[j]) {
                dimList += "," + AString::number(ciftiOne ? ciftiOneDimNumber(j) : j);
                written[j] = true;
            }
        }
        xml.writeStartElement("MatrixIndicesMap");
        xml.writeAttribute("AppliesToMatrixDimension", dimList);
        if (ciftiOne) {
            mapping.writeXML1(xml);
        } else {
            mapping.writeXML2(xml);
        }
        xml.writeEndElement();
    }
}

} // namespace pelio
