#include "GiftiFileSaxReader.h"

#include <sstream>

#include "FileInformation.h"
#include "GiftiDataArray.h"
#include "GiftiException.h"
#include "GiftiFile.h"
#include "GiftiLabelTableSaxReader.h"
#include "GiftiMetaDataSaxReader.h"
#include "GiftiXmlElements.h"
#include "Matrix4x4.h"
#include "PelioLogger.h"
#include "XmlAttributes.h"
#include "XmlSaxParserException.h"

using namespace pelio;

namespace {

bool isRemoteName(const AString& name)
{
    return name.startsWith("http://", Qt::CaseInsensitive) || name.startsWith("https://", Qt::CaseInsensitive);
}

AString childListMessage(const AString& parent, const AString& found, const std::vector<AString>& children)
{
    AString text = "Child of " + parent + " is \"" + found + "\" but should be one of \n";
    for (size_t i = 0; i < children.size(); i++) {
        if (i > 0) {
            text += "\n";
        }
        text += "   " + children[i];
    }
    return text;
}

AString noChildMessage(const AString& element, const AString& found)
{
    return element + " has child \"" + found + "\" but should not have any child nodes";
}

} // namespace

GiftiFileSaxReader::GiftiFileSaxReader(GiftiFile* giftiFileIn) : m_state(STATE_NONE), m_giftiFile(giftiFileIn)
{
    m_stateStack.push_back(m_state);
}

GiftiFileSaxReader::~GiftiFileSaxReader()
{
    // Sub-readers still open when a parse stops early.
    delete m_metaDataSaxReader;
    delete m_labelTableSaxReader;
}

void GiftiFileSaxReader::checkVersion(const XmlAttributes& attributes)
{
    const float version = attributes.getValueAsFloat(GiftiXmlElements::ATTRIBUTE_GIFTI_VERSION, 0.0f);
    if (version > 1.0f) {
        throw XmlSaxParserException("File version is " + AString::number(version, 'g', 6) + " but this Pelio" +
                                    " does not support versions newer than " + "1" + ".\n" +
                                    "You may need a newer version of Pelio.");
    }
    if (version < 1.0f) {
        throw XmlSaxParserException("File version is " + AString::number(version, 'g', 6) +
                                    " but this Pelio does not support versions before 1.0");
    }
}

void GiftiFileSaxReader::startElement(const AString& namespaceURI, const AString& localName, const AString& qName,
                                      const XmlAttributes& attributes)
{
    const STATE previousState = m_state;
    m_dataPayload = nullptr;
    m_dataPayloadSize = 0;
    switch (m_state) {
    case STATE_NONE:
        if (qName != GiftiXmlElements::TAG_GIFTI) {
            throw XmlSaxParserException("Root element is \"" + qName + "\" but should be " +
                                        GiftiXmlElements::TAG_GIFTI);
        }
        checkVersion(attributes);
        m_state = STATE_GIFTI;
        break;
    case STATE_GIFTI:
        if (qName == GiftiXmlElements::TAG_METADATA) {
            m_state = STATE_METADATA;
            m_metaDataSaxReader = new GiftiMetaDataSaxReader(m_giftiFile->getMetaData());
            m_metaDataSaxReader->startElement(namespaceURI, localName, qName, attributes);
        } else if (qName == GiftiXmlElements::TAG_DATA_ARRAY) {
            createDataArray(attributes);
            m_state = STATE_DATA_ARRAY;
        } else if (qName == GiftiXmlElements::TAG_LABEL_TABLE) {
            m_state = STATE_LABEL_TABLE;
            m_labelTableSaxReader = new GiftiLabelTableSaxReader(m_giftiFile->getLabelTable());
            m_labelTableSaxReader->startElement(namespaceURI, localName, qName, attributes);
        } else {
            throw XmlSaxParserException(childListMessage(
                GiftiXmlElements::TAG_GIFTI, qName,
                {GiftiXmlElements::TAG_METADATA, GiftiXmlElements::TAG_DATA_ARRAY, GiftiXmlElements::TAG_LABEL_TABLE}));
        }
        break;
    case STATE_METADATA:
        m_metaDataSaxReader->startElement(namespaceURI, localName, qName, attributes);
        break;
    case STATE_LABEL_TABLE:
        m_labelTableSaxReader->startElement(namespaceURI, localName, qName, attributes);
        break;
    case STATE_DATA_ARRAY:
        if (qName == GiftiXmlElements::TAG_METADATA) {
            m_state = STATE_METADATA;
            m_metaDataSaxReader = new GiftiMetaDataSaxReader(m_dataArray->getMetaData());
            m_metaDataSaxReader->startElement(namespaceURI, localName, qName, attributes);
        } else if (qName == GiftiXmlElements::TAG_DATA) {
            m_state = STATE_DATA;
        } else if (qName == GiftiXmlElements::TAG_COORDINATE_TRANSFORMATION_MATRIX) {
            m_state = STATE_COORDINATE_TRANSFORM_MATRIX;
            m_dataArray->addMatrix(Matrix4x4());
            m_transformMatrix = m_dataArray->getMatrix(m_dataArray->getNumberOfMatrices() - 1);
        } else {
            throw XmlSaxParserException(
                childListMessage(GiftiXmlElements::TAG_DATA_ARRAY, qName,
                                 {GiftiXmlElements::TAG_METADATA,
                                  GiftiXmlElements::TAG_COORDINATE_TRANSFORMATION_MATRIX, GiftiXmlElements::TAG_DATA}));
        }
        break;
    case STATE_COORDINATE_TRANSFORM_MATRIX:
        if (qName == GiftiXmlElements::TAG_MATRIX_DATA_SPACE) {
            m_state = STATE_DATA_SPACE;
        } else if (qName == GiftiXmlElements::TAG_MATRIX_TRANSFORMED_SPACE) {
            m_state = STATE_TRANSFORMED_SPACE;
        } else if (qName == GiftiXmlElements::TAG_MATRIX_DATA) {
            m_state = STATE_MATRIX_DATA;
        } else {
            throw XmlSaxParserException(
                childListMessage(GiftiXmlElements::TAG_COORDINATE_TRANSFORMATION_MATRIX, qName,
                                 {GiftiXmlElements::TAG_MATRIX_DATA_SPACE,
                                  GiftiXmlElements::TAG_MATRIX_TRANSFORMED_SPACE, GiftiXmlElements::TAG_MATRIX_DATA}));
        }
        break;
    case STATE_DATA:
        throw XmlSaxParserException(noChildMessage(GiftiXmlElements::TAG_DATA, qName));
    case STATE_DATA_SPACE:
        throw XmlSaxParserException(noChildMessage(GiftiXmlElements::TAG_MATRIX_DATA_SPACE, qName));
    case STATE_TRANSFORMED_SPACE:
        throw XmlSaxParserException(noChildMessage(GiftiXmlElements::TAG_MATRIX_TRANSFORMED_SPACE, qName));
    case STATE_MATRIX_DATA:
        throw XmlSaxParserException(noChildMessage(GiftiXmlElements::TAG_MATRIX_DATA, qName));
    }
    m_stateStack.push_back(previousState);
    m_elementText = "";
}

void GiftiFileSaxReader::endElement(const AString& namespaceURI, const AString& localName, const AString& qName)
{
    switch (m_state) {
    case STATE_NONE:
    case STATE_GIFTI:
        break;
    case STATE_METADATA:
        m_metaDataSaxReader->endElement(namespaceURI, localName, qName);
        if (qName == GiftiXmlElements::TAG_METADATA) {
            delete m_metaDataSaxReader;
            m_metaDataSaxReader = nullptr;
        }
        break;
    case STATE_LABEL_TABLE:
        m_labelTableSaxReader->endElement(namespaceURI, localName, qName);
        if (qName == GiftiXmlElements::TAG_LABEL_TABLE) {
            delete m_labelTableSaxReader;
            m_labelTableSaxReader = nullptr;
        }
        break;
    case STATE_DATA_ARRAY:
        if (m_dataArray) {
            if ((m_encoding == GiftiEncodingEnum::EXTERNAL_FILE_BINARY) && !m_dataArrayDataHasBeenRead) {
                processArrayData();
            }
            m_giftiFile->addDataArray(m_dataArray.releasePointer());
            m_dataArray.grabNew(nullptr);
        }
        break;
    case STATE_DATA:
        processArrayData();
        break;
    case STATE_COORDINATE_TRANSFORM_MATRIX:
        m_transformMatrix = nullptr;
        break;
    case STATE_DATA_SPACE:
        if (m_transformMatrix != nullptr) {
            m_transformMatrix->setDataSpaceName(m_elementText);
        }
        break;
    case STATE_TRANSFORMED_SPACE:
        if (m_transformMatrix != nullptr) {
            m_transformMatrix->setTransformedSpaceName(m_elementText);
        }
        break;
    case STATE_MATRIX_DATA:
        if (m_transformMatrix != nullptr) {
            double m[4][4];
            m_transformMatrix->getMatrix(m);
            std::istringstream stream(m_elementText.toStdString());
            stream.imbue(std::locale::classic());
            for (int i = 0; i < 4; i++) {
                for (int j = 0; j < 4; j++) {
                    double value = 0.0;
                    if (stream >> value) {
                        m[i][j] = value;
                    }
                }
            }
            m_transformMatrix->setMatrix(m);
            m_transformMatrix->transpose();
        }
        break;
    }
    m_elementText = "";
    if (m_stateStack.empty()) {
        throw XmlSaxParserException("State stack is empty while reading XML NiftDataFile.");
    }
    m_state = m_stateStack.back();
    m_stateStack.pop_back();
}

AString GiftiFileSaxReader::resolveExternalFileName(const AString& name) const
{
    const AString giftiFileName = m_giftiFile->getFileName();
    if (isRemoteName(giftiFileName)) {
        // A document fetched from a server must not make us read files of our own disk.
        const AString withSlashes = AString(name).replace('\\', '/');
        const bool hasParentStep = withSlashes.split('/').contains("..");
        const bool isLocalAbsolute = withSlashes.startsWith('/') ||
                                     (withSlashes.size() >= 2 && withSlashes[1] == ':') ||
                                     withSlashes.startsWith("file:", Qt::CaseInsensitive);
        if (hasParentStep || isLocalAbsolute) {
            throw XmlSaxParserException("ExternalFileName \"" + name + "\" in the remote GIFTI file " + giftiFileName +
                                        " must be a relative name inside the folder of that file "
                                        "(no absolute path and no \"..\"); refusing to read it.");
        }
    }
    AString resolved = name;
    if (!FileInformation(name).isAbsolute()) {
        const AString directory = FileInformation(giftiFileName).getPathName();
        if (!directory.isEmpty()) {
            const AString path = FileInformation(directory, name).getAbsoluteFilePath();
            if (!path.isEmpty()) {
                resolved = path;
            }
        }
    }
    return resolved;
}

void GiftiFileSaxReader::createDataArray(const XmlAttributes& attributes)
{
    auto required = [&](const AString& attributeName) {
        const AString value = attributes.getValue(attributeName);
        if (value.isEmpty()) {
            throw XmlSaxParserException("Required attribute " + attributeName + " not found for DataArray");
        }
        return value;
    };
    auto invalid = [](const AString& attributeName, const AString& value) {
        return XmlSaxParserException("Attribute " + attributeName + "is invalid: " + value);
    };

    const AString intentName = required(GiftiXmlElements::ATTRIBUTE_DATA_ARRAY_INTENT);
    bool valid = false;
    const NiftiIntentEnum::Enum intent = NiftiIntentEnum::fromName(intentName, &valid);
    if (!valid) {
        throw XmlSaxParserException("Intent name invalid: " + intentName);
    }

    const AString dataTypeName = required(GiftiXmlElements::ATTRIBUTE_DATA_ARRAY_DATA_TYPE);
    m_dataType = NiftiDataTypeEnum::fromName(dataTypeName, &valid);
    if (!valid) {
        throw invalid(GiftiXmlElements::ATTRIBUTE_DATA_ARRAY_DATA_TYPE, dataTypeName);
    }

    const AString encodingName = required(GiftiXmlElements::ATTRIBUTE_DATA_ARRAY_ENCODING);
    m_encoding = GiftiEncodingEnum::fromGiftiName(encodingName, &valid);
    if (!valid) {
        throw invalid(GiftiXmlElements::ATTRIBUTE_DATA_ARRAY_ENCODING, encodingName);
    }

    m_externalFileName = attributes.getValue(GiftiXmlElements::ATTRIBUTE_DATA_ARRAY_EXTERNAL_FILE_NAME);
    if (!m_externalFileName.isEmpty()) {
        m_externalFileName = resolveExternalFileName(m_externalFileName);
    }

    m_externalFileOffset = 0;
    if (m_encoding == GiftiEncodingEnum::EXTERNAL_FILE_BINARY) {
        const AString offsetText = attributes.getValue(GiftiXmlElements::ATTRIBUTE_DATA_ARRAY_EXTERNAL_FILE_OFFSET);
        bool ok = false;
        m_externalFileOffset = offsetText.toLongLong(&ok);
        if (!ok) {
            XmlSaxParserException e("File Offset is not an integer (" + offsetText + ")");
            PelioLogThrowing(e);
            throw e;
        }
    }

    const AString endianName = required(GiftiXmlElements::ATTRIBUTE_DATA_ARRAY_ENDIAN);
    m_endian = GiftiEndianEnum::fromGiftiName(endianName, &valid);
    if (!valid) {
        throw invalid(GiftiXmlElements::ATTRIBUTE_DATA_ARRAY_ENDIAN, endianName);
    }

    const AString dimensionalityText = required(GiftiXmlElements::ATTRIBUTE_DATA_ARRAY_DIMENSIONALITY);
    m_dimensions.clear();
    const int32_t dimensionality = dimensionalityText.toInt();
    for (int32_t i = 0; i < dimensionality; i++) {
        const AString dimName = GiftiXmlElements::getAttributeDimension(i);
        const AString dimText = attributes.getValue(dimName);
        if (dimText.isEmpty()) {
            throw XmlSaxParserException("Required dimension " + dimName + " not found for DataArray");
        }
        // Text such as "3abc" must not read as some other extent.
        bool ok = false;
        const int64_t extent = dimText.toLongLong(&ok);
        if (!ok) {
            throw XmlSaxParserException("Dimension " + dimName + " of DataArray is not an integer: \"" + dimText +
                                        "\"");
        }
        m_dimensions.push_back(extent);
    }

    const AString orderName = required(GiftiXmlElements::ATTRIBUTE_DATA_ARRAY_INDEXING_ORDER);
    m_arrayIndexingOrder = GiftiArrayIndexingOrderEnum::fromGiftiName(orderName, &valid);
    if (!valid) {
        throw invalid(GiftiXmlElements::ATTRIBUTE_DATA_ARRAY_INDEXING_ORDER, orderName);
    }

    m_dataArray.grabNew(new GiftiDataArray(intent));
    m_dataArrayDataHasBeenRead = false;
}

void GiftiFileSaxReader::setDataPayload(const char* bytes, const int64_t size)
{
    m_dataPayload = bytes;
    m_dataPayloadSize = size;
}

void GiftiFileSaxReader::PendingDecode::run() const
{
    const char* bytes = (m_bytes != nullptr) ? m_bytes : m_ownedText.data();
    const int64_t size = (m_bytes != nullptr) ? m_size : static_cast<int64_t>(m_ownedText.size());
    m_array->readFromBytes(bytes, size, m_endian, m_arrayIndexingOrder, m_dataType, m_dimensions, m_encoding,
                           m_externalFileName, m_externalFileOffset, false);
}

void GiftiFileSaxReader::processArrayData()
{
    m_dataArrayDataHasBeenRead = true;
    PendingDecode work;
    work.m_array = m_dataArray.getPointer();
    if (m_dataPayload != nullptr) {
        work.m_bytes = m_dataPayload;
        work.m_size = m_dataPayloadSize;
    } else {
        work.m_ownedText = m_elementText.toUtf8().toStdString();
    }
    m_dataPayload = nullptr;
    m_dataPayloadSize = 0;
    work.m_endian = m_endian;
    work.m_arrayIndexingOrder = m_arrayIndexingOrder;
    work.m_dataType = m_dataType;
    work.m_dimensions = m_dimensions;
    work.m_encoding = m_encoding;
    work.m_externalFileName = m_externalFileName;
    work.m_externalFileOffset = m_externalFileOffset;
    if (m_pendingDecodes != nullptr) {
        m_pendingDecodes->push_back(std::move(work));
        return;
    }
    try {
        work.run();
    } catch (const GiftiException& e) {
        throw XmlSaxParserException(e.whatString());
    }
}

void GiftiFileSaxReader::characters(const char* ch)
{
    if (m_metaDataSaxReader != nullptr) {
        m_metaDataSaxReader->characters(ch);
    } else if (m_labelTableSaxReader != nullptr) {
        m_labelTableSaxReader->characters(ch);
    } else if (ch != nullptr) {
        m_elementText += AString::fromUtf8(ch);
    }
}

void GiftiFileSaxReader::fatalError(const XmlSaxParserException& e)
{
    throw XmlSaxParserException(e);
}

void GiftiFileSaxReader::warning(const XmlSaxParserException& e)
{
    PelioLogWarning("XML Parser Warning: " + e.whatString());
}

void GiftiFileSaxReader::error(const XmlSaxParserException& e)
{
    PelioLogSevere("XML Parser Error: " + e.whatString());
    throw XmlSaxParserException(e);
}

void GiftiFileSaxReader::startDocument() {}

void GiftiFileSaxReader::endDocument() {}
