#include "GiftiFile.h"

#include <cmath>
#include <memory>
#include <set>

#include "DataFileException.h"
#include "GiftiException.h"
#include "GiftiFileSaxReader.h"
#include "GiftiFileWriter.h"
#include "GiftiLabel.h"
#include "GiftiMetaDataXmlElements.h"
#include "GiftiXmlBulkParser.h"
#include "GiftiXmlElements.h"
#include "PelioHierarchy.h"
#include "PelioLogger.h"
#include "XmlSaxParserException.h"

using namespace pelio;

GiftiEncodingEnum::Enum GiftiFile::defaultEncodingForWriting = GiftiEncodingEnum::GZIP_BASE64_BINARY;

namespace {
const AString HIERARCHY_METADATA_NAME = "PelioHierarchy";
}

GiftiFile::GiftiFile()
    : GiftiFile("GIFTI", NiftiIntentEnum::NIFTI_INTENT_NONE, NiftiDataTypeEnum::NIFTI_TYPE_FLOAT32, ".gii", false)
{
}

GiftiFile::GiftiFile(const AString& descriptiveName, const NiftiIntentEnum::Enum defaultDataArrayIntent,
                     const NiftiDataTypeEnum::Enum defaultDataType, const AString& defaultExtension,
                     const bool dataAreIndicesIntoLabelTable)
    : DataFile(), m_encodingForWriting(defaultEncodingForWriting), m_defaultDataType(defaultDataType),
      m_defaultDataArrayIntent(defaultDataArrayIntent), m_dataAreIndicesIntoLabelTable(dataAreIndicesIntoLabelTable),
      m_descriptiveName(descriptiveName), m_defaultExtension(defaultExtension)
{
}

GiftiFile::GiftiFile(const GiftiFile& o) : DataFile(o), m_encodingForWriting(defaultEncodingForWriting)
{
    copyHelperGiftiFile(o);
}

GiftiFile& GiftiFile::operator=(const GiftiFile& o)
{
    if (this != &o) {
        DataFile::operator=(o);
        copyHelperGiftiFile(o);
    }
    return *this;
}

GiftiFile::~GiftiFile()
{
    for (GiftiDataArray* gda : m_dataArrays) {
        delete gda;
    }
    m_dataArrays.clear();
}

void GiftiFile::copyHelperGiftiFile(const GiftiFile& o)
{
    m_labelTable = o.m_labelTable;
    m_metaData = o.m_metaData;
    m_defaultDataType = o.m_defaultDataType;
    m_defaultDataArrayIntent = o.m_defaultDataArrayIntent;
    m_dataAreIndicesIntoLabelTable = o.m_dataAreIndicesIntoLabelTable;
    m_numberOfNodesForSparseNodeIndexFiles = o.m_numberOfNodesForSparseNodeIndexFiles;
    m_descriptiveName = o.m_descriptiveName;
    m_defaultExtension = o.m_defaultExtension;
    for (int32_t i = getNumberOfDataArrays() - 1; i >= 0; i--) {
        removeDataArray(i);
    }
    for (const GiftiDataArray* gda : o.m_dataArrays) {
        addDataArray(new GiftiDataArray(*gda));
    }
    m_encodingForWriting = o.m_encodingForWriting;
}

AString GiftiFile::toString() const
{
    AString s = "Gifti File: " + getFileName() + "\n";
    s += m_metaData.toString() + "\n";
    s += m_labelTable.toString() + "\n";
    for (const GiftiDataArray* gda : m_dataArrays) {
        s += gda->toString() + "\n";
    }
    return s;
}

void GiftiFile::clear()
{
    DataFile::clear();
    for (GiftiDataArray* gda : m_dataArrays) {
        delete gda;
    }
    m_dataArrays.clear();
    m_labelTable.clear();
    m_metaData.clear(true);
}

void GiftiFile::clearAndKeepMetadata()
{
    DataFile::clear();
    for (GiftiDataArray* gda : m_dataArrays) {
        delete gda;
    }
    m_dataArrays.clear();
    m_labelTable.clear();
}

bool GiftiFile::isEmpty() const
{
    return m_dataArrays.empty();
}

void GiftiFile::addDataArray(GiftiDataArray* gda)
{
    m_dataArrays.push_back(gda);
    setModified();
}

void GiftiFile::removeDataArray(const int32_t arrayIndex)
{
    if ((arrayIndex < 0) || (arrayIndex >= getNumberOfDataArrays())) {
        return;
    }
    delete m_dataArrays[arrayIndex];
    m_dataArrays.erase(m_dataArrays.begin() + arrayIndex);
}

void GiftiFile::removeDataArray(const GiftiDataArray* arrayPointer)
{
    for (int32_t i = 0; i < getNumberOfDataArrays(); i++) {
        if (m_dataArrays[i] == arrayPointer) {
            removeDataArray(i);
            return;
        }
    }
}

void GiftiFile::resetDataArray(const int32_t arrayIndex)
{
    m_dataArrays[arrayIndex]->zeroize();
}

void GiftiFile::validateDataArrays() {}

void GiftiFile::addRows(const int32_t numberOfRowsToAdd)
{
    for (GiftiDataArray* gda : m_dataArrays) {
        gda->addRows(numberOfRowsToAdd);
    }
    setModified();
}

void GiftiFile::clearModified()
{
    DataFile::clearModified();
    m_metaData.clearModified();
    m_labelTable.clearModified();
    for (GiftiDataArray* gda : m_dataArrays) {
        gda->clearModified();
    }
}

bool GiftiFile::isModified() const
{
    if (DataFile::isModified() || m_metaData.isModified() || m_labelTable.isModified()) {
        return true;
    }
    for (const GiftiDataArray* gda : m_dataArrays) {
        if (gda->isModified()) {
            return true;
        }
    }
    return false;
}

void GiftiFile::readFile(const AString& filename)
{
    clear();
    setFileName(filename);

    {
        GiftiFileSaxReader saxReader(this);
        try {
            GiftiXmlBulkParser::parseFile(filename, &saxReader);
        } catch (const std::bad_alloc&) {
            clear();
            setFileName("");
            throw DataFileException(filename, "Not enough memory to read the file.");
        } catch (const XmlSaxParserException& e) {
            clear();
            setFileName("");
            AString message = "File is not a valid GIFTI file";
            if ((e.getLineNumber() >= 0) && (e.getColumnNumber() >= 0)) {
                message += ", error parsing at line/col (" + AString::number(e.getLineNumber()) + "/" +
                           AString::number(e.getColumnNumber()) + ")";
            }
            message += ": " + e.whatString();
            throw DataFileException(filename, message);
        }
    }

    for (int32_t i = 0; i < getNumberOfDataArrays(); i++) {
        GiftiMetaData* md = m_dataArrays[i]->getMetaData();
        if (md->get(GiftiXmlElements::TAG_METADATA_NAME).isEmpty()) {
            md->set(GiftiXmlElements::TAG_METADATA_NAME, "#" + AString::number(i + 1));
            setModified();
        }
    }

    const AString hierarchyText = m_metaData.get(HIERARCHY_METADATA_NAME);
    if (!hierarchyText.isEmpty()) {
        try {
            PelioHierarchy hierarchy;
            hierarchy.readXML(hierarchyText);
            m_labelTable.setHierarchy(hierarchy);
        } catch (const PelioException& e) {
            PelioLogWarning("error parsing hierarchy metadata: " + e.whatString());
        } catch (...) {
            PelioLogWarning("unknown error parsing hierarchy metadata");
        }
    }
}

void GiftiFile::writeFile(const AString& filename)
{
    setFileName(filename);
    try {
        // The writer puts the new file in place only when it is complete; the previous one stays until then.
        GiftiFileWriter writer(filename, m_encodingForWriting);
        writer.start(getNumberOfDataArrays(), &m_metaData, &m_labelTable);
        for (GiftiDataArray* gda : m_dataArrays) {
            writer.writeDataArray(gda);
        }
        writer.finish();
    } catch (const GiftiException& e) {
        throw DataFileException(filename, e.whatString());
    }
    clearModified();
}

GiftiDataArray* GiftiFile::copyForAppend(const GiftiDataArray* gda, const std::map<int32_t, int32_t>& keyMap) const
{
    GiftiDataArray* copy = new GiftiDataArray(*gda);
    if (copy->getIntent() == NiftiIntentEnum::NIFTI_INTENT_LABEL) {
        copy->transferLabelIndices(keyMap);
    }
    return copy;
}

void GiftiFile::append(const GiftiFile& gf)
{
    if (gf.getNumberOfDataArrays() == 0) {
        return;
    }
    if (getNumberOfDataArrays() == 0) {
        setFileName(gf.getFileName());
    }
    m_metaData.append(gf.m_metaData);
    const std::map<int32_t, int32_t> keyMap = m_labelTable.append(gf.m_labelTable, false);
    for (const GiftiDataArray* gda : gf.m_dataArrays) {
        addDataArray(copyForAppend(gda, keyMap));
    }
    setModified();
}

void GiftiFile::append(const GiftiFile& gf, std::vector<int32_t>& indexDestination)
{
    if (gf.getNumberOfDataArrays() == 0) {
        return;
    }
    m_metaData.append(gf.m_metaData);
    const std::map<int32_t, int32_t> keyMap = m_labelTable.append(gf.m_labelTable, false);
    if (getNumberOfDataArrays() == 0) {
        setFileName(gf.getFileName());
    }
    const int32_t numArrays = gf.getNumberOfDataArrays();
    if (static_cast<int32_t>(indexDestination.size()) < numArrays) {
        indexDestination.resize(numArrays, -1);
    }
    for (int32_t i = 0; i < numArrays; i++) {
        const int32_t destination = indexDestination[i];
        if (destination == 0) {
            continue;
        }
        GiftiDataArray* copy = copyForAppend(gf.m_dataArrays[i], keyMap);
        if ((destination > 0) && (destination < getNumberOfDataArrays())) {
            delete m_dataArrays[destination];
            m_dataArrays[destination] = copy;
        } else {
            addDataArray(copy);
            indexDestination[i] = getNumberOfDataArrays() - 1;
        }
    }
    m_metaData.set(GiftiMetaDataXmlElements::METADATA_NAME_COMMENT, gf.getFileComment());
    setModified();
}

void GiftiFile::setDataArrayName(const int32_t arrayIndex, const AString& name)
{
    m_dataArrays[arrayIndex]->getMetaData()->set(GiftiXmlElements::TAG_METADATA_NAME, name);
    setModified();
}

AString GiftiFile::getDataArrayName(const int32_t arrayIndex) const
{
    return m_dataArrays[arrayIndex]->getMetaData()->get(GiftiXmlElements::TAG_METADATA_NAME);
}

int32_t GiftiFile::getDataArrayWithNameIndex(const AString& name) const
{
    for (int32_t i = 0; i < getNumberOfDataArrays(); i++) {
        if (getDataArrayName(i) == name) {
            return i;
        }
    }
    return -1;
}

GiftiDataArray* GiftiFile::getDataArrayWithName(const AString& name)
{
    const int32_t i = getDataArrayWithNameIndex(name);
    return (i >= 0) ? m_dataArrays[i] : nullptr;
}

const GiftiDataArray* GiftiFile::getDataArrayWithName(const AString& name) const
{
    const int32_t i = getDataArrayWithNameIndex(name);
    return (i >= 0) ? m_dataArrays[i] : nullptr;
}

int32_t GiftiFile::getDataArrayWithIntentIndex(const NiftiIntentEnum::Enum intent) const
{
    for (int32_t i = 0; i < getNumberOfDataArrays(); i++) {
        if (m_dataArrays[i]->getIntent() == intent) {
            return i;
        }
    }
    return -1;
}

GiftiDataArray* GiftiFile::getDataArrayWithIntent(const NiftiIntentEnum::Enum intent)
{
    const int32_t i = getDataArrayWithIntentIndex(intent);
    return (i >= 0) ? m_dataArrays[i] : nullptr;
}

const GiftiDataArray* GiftiFile::getDataArrayWithIntent(const NiftiIntentEnum::Enum intent) const
{
    const int32_t i = getDataArrayWithIntentIndex(intent);
    return (i >= 0) ? m_dataArrays[i] : nullptr;
}

void GiftiFile::getAllArrayNames(std::vector<AString>& names) const
{
    names.clear();
    for (int32_t i = 0; i < getNumberOfDataArrays(); i++) {
        names.push_back(getDataArrayName(i));
    }
}

bool GiftiFile::checkForDataArraysWithSameName(std::vector<AString>& multipleArrayNames) const
{
    multipleArrayNames.clear();
    std::set<AString> duplicates;
    const int32_t n = getNumberOfDataArrays();
    for (int32_t i = 0; i < n; i++) {
        const AString nameI = getDataArrayName(i);
        for (int32_t j = i + 1; j < n; j++) {
            if (nameI == getDataArrayName(j)) {
                duplicates.insert(nameI);
            }
        }
    }
    multipleArrayNames.assign(duplicates.begin(), duplicates.end());
    return !multipleArrayNames.empty();
}

void GiftiFile::setDataArrayComment(const int32_t arrayIndex, const AString& comment)
{
    m_dataArrays[arrayIndex]->getMetaData()->set(GiftiMetaDataXmlElements::METADATA_NAME_COMMENT, comment);
    setModified();
}

AString GiftiFile::getDataArrayComment(const int32_t arrayIndex) const
{
    return m_dataArrays[arrayIndex]->getMetaData()->get(GiftiMetaDataXmlElements::METADATA_NAME_COMMENT);
}

void GiftiFile::appendToDataArrayComment(const int32_t arrayIndex, const AString& comment)
{
    if (comment.isEmpty()) {
        return;
    }
    setDataArrayComment(arrayIndex, getDataArrayComment(arrayIndex) + comment);
}

void GiftiFile::prependToDataArrayComment(const int32_t arrayIndex, const AString& comment)
{
    if (comment.isEmpty()) {
        return;
    }
    setDataArrayComment(arrayIndex, comment + getDataArrayComment(arrayIndex));
}

AString GiftiFile::getFileComment() const
{
    return m_metaData.get(GiftiMetaDataXmlElements::METADATA_NAME_COMMENT);
}

void GiftiFile::appendToFileComment(const AString& comment)
{
    m_metaData.set(GiftiMetaDataXmlElements::METADATA_NAME_COMMENT, comment);
}

void GiftiFile::setFileComment(const AString& comment)
{
    if (comment.isEmpty()) {
        return;
    }
    m_metaData.set(GiftiMetaDataXmlElements::METADATA_NAME_COMMENT, comment);
}

void GiftiFile::setDefaultDataArrayIntent(const NiftiIntentEnum::Enum intent)
{
    m_defaultDataArrayIntent = intent;
    setModified();
}

void GiftiFile::setNumberOfNodesForSparseNodeIndexFiles(const int32_t numberOfNodes)
{
    m_numberOfNodesForSparseNodeIndexFiles = numberOfNodes;
}

void GiftiFile::procesNiftiIntentNodeIndexArrays()
{
    GiftiDataArray* nodeIndexArray = getDataArrayWithIntent(NiftiIntentEnum::NIFTI_INTENT_NODE_INDEX);
    if (nodeIndexArray == nullptr) {
        return;
    }
    if (nodeIndexArray->getDataType() != NiftiDataTypeEnum::NIFTI_TYPE_INT32) {
        throw GiftiException("Data type other than \"int\" not supported for data intent  node index.");
    }
    if (nodeIndexArray->getNumberOfDimensions() < 1) {
        throw GiftiException("Dimensions other than one not supported for data intent node index.");
    }
    const int32_t numIndices = static_cast<int32_t>(nodeIndexArray->getDimension(0));
    if (numIndices < 1) {
        throw GiftiException("Dimension is zero for data intent: " +
                             NiftiIntentEnum::toName(NiftiIntentEnum::NIFTI_INTENT_NODE_INDEX));
    }
    const int32_t* indices = nodeIndexArray->getDataPointerInt();

    int64_t numNodes = m_numberOfNodesForSparseNodeIndexFiles;
    if (numNodes <= 0) {
        int32_t minIndex = 0;
        int32_t maxIndex = 0;
        nodeIndexArray->getMinMaxValues(minIndex, maxIndex);
        numNodes = static_cast<int64_t>(maxIndex) + 1;
    }
    // Indices come from the file: every one must name an existing node.
    for (int32_t k = 0; k < numIndices; k++) {
        if ((indices[k] < 0) || (indices[k] >= numNodes)) {
            throw GiftiException("Node index " + AString::number(indices[k]) + " at position " + AString::number(k) +
                                 " of the " + NiftiIntentEnum::toName(NiftiIntentEnum::NIFTI_INTENT_NODE_INDEX) +
                                 " array is outside the valid range 0 to " + AString::number(numNodes - 1) + ".");
        }
    }

    for (GiftiDataArray* gda : m_dataArrays) {
        if (gda->getIntent() == NiftiIntentEnum::NIFTI_INTENT_NODE_INDEX) {
            continue;
        }
        const AString intentName = NiftiIntentEnum::toName(gda->getIntent());
        if (gda->getNumberOfDimensions() < 1) {
            throw GiftiException("Data Array with intent \"" + intentName +
                                 " is not one-dimensional in sparse node file.");
        }
        if (static_cast<int32_t>(gda->getDimension(0)) != numIndices) {
            throw GiftiException("Data Array with intent \"" + intentName +
                                 " has a different number of nodes than the NIFTI_INTENT_NODE_INDEX array in the "
                                 "file.");
        }
        switch (gda->getDataType()) {
        case NiftiDataTypeEnum::NIFTI_TYPE_UINT8: {
            std::vector<uint8_t> buffer(numNodes, 0);
            const uint8_t* values = gda->getDataPointerUByte();
            for (int32_t k = 0; k < numIndices; k++) {
                buffer[indices[k]] = values[k];
            }
            gda->setDimensions({numNodes});
            std::copy(buffer.begin(), buffer.end(), gda->getDataPointerUByte());
            break;
        }
        case NiftiDataTypeEnum::NIFTI_TYPE_INT32: {
            std::vector<int32_t> buffer(numNodes, 0);
            const int32_t* values = gda->getDataPointerInt();
            for (int32_t k = 0; k < numIndices; k++) {
                buffer[indices[k]] = values[k];
            }
            gda->setDimensions({numNodes});
            std::copy(buffer.begin(), buffer.end(), gda->getDataPointerInt());
            break;
        }
        case NiftiDataTypeEnum::NIFTI_TYPE_FLOAT32: {
            std::vector<float> buffer(numNodes, 0.0f);
            const float* values = gda->getDataPointerFloat();
            for (int32_t k = 0; k < numIndices; k++) {
                buffer[indices[k]] = values[k];
            }
            gda->setDimensions({numNodes});
            std::copy(buffer.begin(), buffer.end(), gda->getDataPointerFloat());
            break;
        }
        default:
            break;
        }
    }
    removeDataArray(nodeIndexArray);
}

bool GiftiFile::compareFileForUnitTesting(const GiftiFile* gf, const float tolerance, AString& messageOut) const
{
    messageOut = "";
    if (gf == nullptr) {
        messageOut += "ERROR: File for comparison is not a GiftiFile or subtype.\n";
        return false;
    }

    const int32_t numLabels = m_labelTable.getNumberOfLabels();
    if (numLabels != gf->m_labelTable.getNumberOfLabels()) {
        messageOut += "ERROR: The files contain a different number of labels.\n";
    } else if (numLabels > 0) {
        int32_t numDifferent = 0;
        for (int32_t key = 0; key < numLabels; key++) {
            const GiftiLabel* a = m_labelTable.getLabel(key);
            const GiftiLabel* b = gf->m_labelTable.getLabel(key);
            if ((a == nullptr) != (b == nullptr)) {
                numDifferent++;
            } else if ((a != nullptr) && !a->matches(*b, true, false)) {
                numDifferent++;
            }
        }
        if (numDifferent > 0) {
            messageOut += "ERROR: The files have " + AString::number(numDifferent) + " different labels.\n";
        }
    }

    if (getNumberOfDataArrays() != gf->getNumberOfDataArrays()) {
        messageOut += "ERROR: The files contain a different number of data arrays (data columns)";
    } else {
        for (int32_t i = 0; i < getNumberOfDataArrays(); i++) {
            const GiftiDataArray* a = m_dataArrays[i];
            const GiftiDataArray* b = gf->m_dataArrays[i];
            const AString arrayText = "ERROR: Data Array " + AString::number(i);
            if (a->getDimensions() != b->getDimensions()) {
                messageOut += arrayText + " have a different number of dimensions.\n";
                continue;
            }
            if (a->getDataType() != b->getDataType()) {
                messageOut += arrayText + " are different data types.\n";
                continue;
            }
            const int64_t n = a->getTotalNumberOfElements();
            if (n != b->getTotalNumberOfElements()) {
                messageOut += arrayText + " have a different number of total elements.\n";
                continue;
            }
            int64_t count = 0;
            switch (a->getDataType()) {
            case NiftiDataTypeEnum::NIFTI_TYPE_FLOAT32: {
                const float* pa = a->getDataPointerFloat();
                const float* pb = b->getDataPointerFloat();
                for (int64_t k = 0; k < n; k++) {
                    if (std::fabs(pa[k] - pb[k]) > tolerance) {
                        count++;
                    }
                }
                break;
            }
            case NiftiDataTypeEnum::NIFTI_TYPE_INT32: {
                const int32_t* pa = a->getDataPointerInt();
                const int32_t* pb = b->getDataPointerInt();
                const float intTolerance = static_cast<float>(GiftiDataArray::floatToInt32(tolerance));
                for (int64_t k = 0; k < n; k++) {
                    const int64_t diff = static_cast<int64_t>(pa[k]) - pb[k];
                    if (static_cast<float>(std::llabs(diff)) > intTolerance) {
                        count++;
                    }
                }
                break;
            }
            case NiftiDataTypeEnum::NIFTI_TYPE_UINT8: {
                const uint8_t* pa = a->getDataPointerUByte();
                const uint8_t* pb = b->getDataPointerUByte();
                const float clamped = std::isnan(tolerance) ? 0.0f : std::min(std::max(tolerance, 0.0f), 255.0f);
                const float byteTolerance = static_cast<float>(static_cast<uint8_t>(clamped));
                for (int64_t k = 0; k < n; k++) {
                    const int32_t diff = static_cast<int32_t>(pa[k]) - static_cast<int32_t>(pb[k]);
                    if (static_cast<float>(std::abs(diff)) > byteTolerance) {
                        count++;
                    }
                }
                break;
            }
            default:
                break;
            }
            if (count > 0) {
                messageOut += "ERROR: There are " + AString::number(count) +
                              " elements with a difference that are greater than " +
                              AString::number(tolerance, 'g', 6) + " in data array " + AString::number(i) + ".\n";
            }
        }
    }
    return messageOut.isEmpty();
}
