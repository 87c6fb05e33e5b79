#include "GiftiDataArray.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>

#include "ByteOrderEnum.h"
#include "DescriptiveStatistics.h"
#include "FastStatistics.h"
#include "GiftiDataCodec.h"
#include "GiftiException.h"
#include "GiftiXmlElements.h"
#include "Histogram.h"
#include "PelioLogger.h"
#include "XmlAttributes.h"
#include "XmlWriter.h"

using namespace pelio;

namespace {

const float LARGEST_FLOAT = std::numeric_limits<float>::max();

} // namespace

GiftiDataArray::GiftiDataArray(const NiftiIntentEnum::Enum intent, const NiftiDataTypeEnum::Enum dataType,
                               const std::vector<int64_t>& dimensions, const GiftiEncodingEnum::Enum encoding)
    : PelioObject(), TracksModificationInterface()
{
    initializeMembersGiftiDataArray();
    m_intent = intent;
    clear();
    m_dataType = dataType;
    setDimensions(dimensions);
    m_encoding = encoding;
    m_endian = getSystemEndian();
    m_arrayIndexingOrder = GiftiArrayIndexingOrderEnum::ROW_MAJOR_ORDER;
    m_externalFileName = "";
    m_externalFileOffset = 0;
    if (m_intent == NiftiIntentEnum::NIFTI_INTENT_POINTSET) {
        m_matrices.push_back(Matrix4x4());
    }
}

GiftiDataArray::GiftiDataArray(const NiftiIntentEnum::Enum intent) : PelioObject(), TracksModificationInterface()
{
    initializeMembersGiftiDataArray();
    m_intent = intent;
    clear();
    m_dimensions.clear();
    m_encoding = GiftiEncodingEnum::ASCII;
    m_endian = getSystemEndian();
    m_arrayIndexingOrder = GiftiArrayIndexingOrderEnum::ROW_MAJOR_ORDER;
    m_externalFileName = "";
    m_externalFileOffset = 0;
    getDataTypeAppropriateForIntent(m_intent, m_dataType);
}

GiftiDataArray::GiftiDataArray(const GiftiDataArray& o) : PelioObject(o), TracksModificationInterface()
{
    initializeMembersGiftiDataArray();
    copyHelperGiftiDataArray(o);
}

GiftiDataArray& GiftiDataArray::operator=(const GiftiDataArray& o)
{
    if (this != &o) {
        PelioObject::operator=(o);
        copyHelperGiftiDataArray(o);
    }
    return *this;
}

GiftiDataArray::~GiftiDataArray()
{
    clear();
}

void GiftiDataArray::initializeMembersGiftiDataArray()
{
    m_dataTypeSize = 0;
    m_dataPointerFloat = nullptr;
    m_dataPointerInt = nullptr;
    m_dataPointerUByte = nullptr;
    m_minMaxFloatValid = false;
    m_minMaxIntValid = false;
    m_histogramNumberOfBuckets = 100;
    m_histogramLimitedNumberOfBuckets = 100;
    m_histogramStale = false;
    m_histogramLimitedStale = false;
}

void GiftiDataArray::copyHelperGiftiDataArray(const GiftiDataArray& o)
{
    m_descriptiveStatistics.reset();
    m_descriptiveStatisticsLimited.reset();
    m_arrayIndexingOrder = o.m_arrayIndexingOrder;
    m_dataTypeSize = o.m_dataTypeSize;
    m_dataType = o.m_dataType;
    m_encoding = o.m_encoding;
    m_endian = o.m_endian;
    m_intent = o.m_intent;
    m_dimensions = o.m_dimensions;
    allocateData();
    m_data = o.m_data;
    updateDataPointers();
    m_metaData = o.m_metaData;
    m_externalFileName = o.m_externalFileName;
    m_externalFileOffset = o.m_externalFileOffset;
    m_minValueFloat = o.m_minValueFloat;
    m_maxValueFloat = o.m_maxValueFloat;
    m_minMaxFloatValid = o.m_minMaxFloatValid;
    m_minValueInt = o.m_minValueInt;
    m_maxValueInt = o.m_maxValueInt;
    m_minMaxIntValid = o.m_minMaxIntValid;
    m_matrices = o.m_matrices;
    setModified();
}

void GiftiDataArray::clear()
{
    m_arrayIndexingOrder = GiftiArrayIndexingOrderEnum::ROW_MAJOR_ORDER;
    m_dataType = NiftiDataTypeEnum::NIFTI_TYPE_FLOAT32;
    m_encoding = GiftiEncodingEnum::ASCII;
    m_endian = getSystemEndian();
    m_dataTypeSize = 4;
    m_metaData.clear(true);
    m_dimensions.clear();
    setDimensions(m_dimensions);
    m_externalFileName = "";
    m_externalFileOffset = 0;
    m_minMaxFloatValid = false;
    m_descriptiveStatistics.reset();
    m_descriptiveStatisticsLimited.reset();
    setModified();
}

void GiftiDataArray::setModified()
{
    m_modifiedFlag = true;
    m_descriptiveStatistics.reset();
    m_descriptiveStatisticsLimited.reset();
    // Data may have changed: cached extremes must not outlive them.
    invalidateCachedExtremes();
}

void GiftiDataArray::clearModified()
{
    m_modifiedFlag = false;
}

bool GiftiDataArray::isModified() const
{
    return m_modifiedFlag;
}

void GiftiDataArray::invalidateCachedExtremes()
{
    m_minMaxFloatValid = false;
    m_minMaxIntValid = false;
}

uint32_t GiftiDataArray::dataTypeSize(const NiftiDataTypeEnum::Enum dataType)
{
    return GiftiDataCodec::elementSize(dataType);
}

void GiftiDataArray::throwUnsupportedDataType(const NiftiDataTypeEnum::Enum dataType) const
{
    GiftiDataCodec::throwUnsupportedDataType(dataType);
}

bool GiftiDataArray::getDataTypeAppropriateForIntent(const NiftiIntentEnum::Enum intent,
                                                     NiftiDataTypeEnum::Enum& dataTypeOut)
{
    if ((intent == NiftiIntentEnum::NIFTI_INTENT_LABEL) || (intent == NiftiIntentEnum::NIFTI_INTENT_TRIANGLE)) {
        dataTypeOut = NiftiDataTypeEnum::NIFTI_TYPE_INT32;
    } else {
        dataTypeOut = NiftiDataTypeEnum::NIFTI_TYPE_FLOAT32;
    }
    return true;
}

GiftiEndianEnum::Enum GiftiDataArray::getSystemEndian()
{
    return ByteOrderEnum::isSystemLittleEndian() ? GiftiEndianEnum::ENDIAN_LITTLE : GiftiEndianEnum::ENDIAN_BIG;
}

bool GiftiDataArray::intentNameValid(const AString& intentName)
{
    bool valid = false;
    NiftiIntentEnum::fromName(intentName, &valid);
    return valid;
}

void GiftiDataArray::setDimensions(std::vector<int64_t> dimensions)
{
    m_dimensions = dimensions;
    if (m_dimensions.size() == 1) {
        m_dimensions.push_back(1);
    } else if (m_dimensions.empty()) {
        m_dimensions.push_back(0);
        m_dimensions.push_back(0);
    }
    allocateData();
}

void GiftiDataArray::allocateData()
{
    int64_t numberOfElements = 1;
    for (const int64_t d : m_dimensions) {
        numberOfElements *= d;
    }
    m_dataTypeSize = dataTypeSize(m_dataType);
    const int64_t numberOfBytes = numberOfElements * m_dataTypeSize;
    if (numberOfBytes <= 0) {
        m_data.clear();
        m_data.shrink_to_fit();
    } else {
        m_data.resize(numberOfBytes, 0);
    }
    updateDataPointers();
    setModified();
}

void GiftiDataArray::updateDataPointers()
{
    m_dataPointerFloat = nullptr;
    m_dataPointerInt = nullptr;
    m_dataPointerUByte = nullptr;
    if (m_data.empty()) {
        return;
    }
    switch (m_dataType) {
    case NiftiDataTypeEnum::NIFTI_TYPE_FLOAT32:
        m_dataPointerFloat = reinterpret_cast<float*>(m_data.data());
        break;
    case NiftiDataTypeEnum::NIFTI_TYPE_INT32:
        m_dataPointerInt = reinterpret_cast<int32_t*>(m_data.data());
        break;
    case NiftiDataTypeEnum::NIFTI_TYPE_UINT8:
        m_dataPointerUByte = m_data.data();
        break;
    default:
        break;
    }
}

void GiftiDataArray::addRows(const int32_t numRowsToAdd)
{
    m_dimensions[0] += numRowsToAdd;
    allocateData();
}

void GiftiDataArray::deleteRows(const std::vector<int32_t>& rowsToDelete)
{
    if (rowsToDelete.empty()) {
        return;
    }
    const std::set<int32_t> rows(rowsToDelete.begin(), rowsToDelete.end());
    const int64_t rowLength = getNumberOfComponents() * m_dataTypeSize;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        const int64_t start = static_cast<int64_t>(*it) * rowLength;
        if (rowLength > 0) {
            m_data.erase(m_data.begin() + start, m_data.begin() + start + rowLength);
        }
    }
    m_dimensions[0] -= static_cast<int64_t>(rows.size());
    updateDataPointers();
    setModified();
}

int64_t GiftiDataArray::getNumberOfRows() const
{
    return m_dimensions.empty() ? 0 : m_dimensions[0];
}

int64_t GiftiDataArray::getNumberOfComponents() const
{
    if (m_dimensions.empty()) {
        return 0;
    }
    if (m_dimensions.size() == 1) {
        return 1;
    }
    return m_dimensions[1];
}

int64_t GiftiDataArray::getTotalNumberOfElements() const
{
    if (m_dimensions.empty()) {
        return 0;
    }
    int64_t n = 1;
    for (const int64_t d : m_dimensions) {
        n *= d;
    }
    return n;
}

void GiftiDataArray::removeAllMatrices()
{
    m_matrices.clear();
    setModified();
}

void GiftiDataArray::removeMatrix(const int32_t index)
{
    m_matrices.erase(m_matrices.begin() + index);
    setModified();
}

void GiftiDataArray::getExternalFileInformation(AString& nameOut, int64_t& offsetOut) const
{
    nameOut = m_externalFileName;
    offsetOut = m_externalFileOffset;
}

void GiftiDataArray::setExternalFileInformation(const AString& name, const int64_t offset)
{
    m_externalFileName = name;
    m_externalFileOffset = offset;
}

int64_t GiftiDataArray::getDataOffset(const int32_t indices[]) const
{
    const int64_t numDim = static_cast<int64_t>(m_dimensions.size());
    int64_t offset = 0;
    if (m_arrayIndexingOrder == GiftiArrayIndexingOrderEnum::ROW_MAJOR_ORDER) {
        int64_t stride = 1;
        for (int64_t d = numDim - 1; d >= 0; d--) {
            offset += indices[d] * stride;
            stride *= m_dimensions[d];
        }
    } else {
        int64_t stride = 1;
        for (int64_t d = 0; d < numDim; d++) {
            offset += indices[d] * stride;
            stride *= m_dimensions[d];
        }
    }
    return offset;
}

float GiftiDataArray::getDataFloat32(const int32_t indices[]) const
{
    return m_dataPointerFloat[getDataOffset(indices)];
}

int32_t GiftiDataArray::getDataInt32(const int32_t indices[]) const
{
    return m_dataPointerInt[getDataOffset(indices)];
}

uint8_t GiftiDataArray::getDataUInt8(const int32_t indices[]) const
{
    return m_dataPointerUByte[getDataOffset(indices)];
}

const float* GiftiDataArray::getDataFloat32Pointer(const int32_t indices[]) const
{
    return &m_dataPointerFloat[getDataOffset(indices)];
}

const int32_t* GiftiDataArray::getDataInt32Pointer(const int32_t indices[]) const
{
    return &m_dataPointerInt[getDataOffset(indices)];
}

const uint8_t* GiftiDataArray::getDataUInt8Pointer(const int32_t indices[]) const
{
    return &m_dataPointerUByte[getDataOffset(indices)];
}

void GiftiDataArray::setDataFloat32(const int32_t indices[], const float value)
{
    m_dataPointerFloat[getDataOffset(indices)] = value;
}

void GiftiDataArray::setDataInt32(const int32_t indices[], const int32_t value)
{
    m_dataPointerInt[getDataOffset(indices)] = value;
}

void GiftiDataArray::setDataUInt8(const int32_t indices[], const uint8_t value)
{
    m_dataPointerUByte[getDataOffset(indices)] = value;
}

void GiftiDataArray::getMinMaxValuesFloat(float& minValue, float& maxValue) const
{
    if (!m_minMaxFloatValid) {
        m_minValueFloat = LARGEST_FLOAT;
        m_maxValueFloat = -LARGEST_FLOAT;
        const int64_t n = getTotalNumberOfElements();
        for (int64_t i = 0; i < n; i++) {
            const float v = m_dataPointerFloat[i];
            if (v < m_minValueFloat) {
                m_minValueFloat = v;
            }
            if (v > m_maxValueFloat) {
                m_maxValueFloat = v;
            }
        }
        m_minMaxFloatValid = true;
    }
    minValue = m_minValueFloat;
    maxValue = m_maxValueFloat;
}

void GiftiDataArray::getMinMaxValues(int32_t& minValue, int32_t& maxValue) const
{
    if (!m_minMaxIntValid) {
        m_minValueInt = std::numeric_limits<int32_t>::max();
        m_maxValueInt = std::numeric_limits<int32_t>::min();
        const int64_t n = getTotalNumberOfElements();
        for (int64_t i = 0; i < n; i++) {
            m_minValueInt = std::min(m_minValueInt, m_dataPointerInt[i]);
            m_maxValueInt = std::max(m_maxValueInt, m_dataPointerInt[i]);
        }
        m_minMaxIntValid = true;
    }
    minValue = m_minValueInt;
    maxValue = m_maxValueInt;
}

void GiftiDataArray::zeroize()
{
    std::fill(m_data.begin(), m_data.end(), 0);
    m_metaData.clear(true);
    invalidateCachedExtremes();
}

void GiftiDataArray::transferLabelIndices(const std::map<int32_t, int32_t>& indexConverter)
{
    if (m_dataType != NiftiDataTypeEnum::NIFTI_TYPE_INT32) {
        return;
    }
    const int64_t n = getTotalNumberOfElements();
    for (int64_t i = 0; i < n; i++) {
        const auto it = indexConverter.find(m_dataPointerInt[i]);
        m_dataPointerInt[i] = (it != indexConverter.end()) ? it->second : 0;
    }
    setModified();
}

void GiftiDataArray::validateArrayAfterReading()
{
    if ((m_intent == NiftiIntentEnum::NIFTI_INTENT_POINTSET) && m_matrices.empty()) {
        PelioLogWarning("pointset gifti array did not include a transformation matrix, adding identity transform");
        m_matrices.push_back(Matrix4x4());
    }
}

const DescriptiveStatistics* GiftiDataArray::getDescriptiveStatistics() const
{
    if (m_dataType == NiftiDataTypeEnum::NIFTI_TYPE_FLOAT32) {
        if (!m_descriptiveStatistics) {
            m_descriptiveStatistics.reset(new DescriptiveStatistics(100, 1001));
        }
        m_descriptiveStatistics->update(m_dataPointerFloat, getTotalNumberOfElements());
    }
    return m_descriptiveStatistics.get();
}

const DescriptiveStatistics* GiftiDataArray::getDescriptiveStatistics(const float mostPositiveValueInclusive,
                                                                      const float leastPositiveValueInclusive,
                                                                      const float leastNegativeValueInclusive,
                                                                      const float mostNegativeValueInclusive,
                                                                      const bool includeZeroValues) const
{
    if (m_dataType == NiftiDataTypeEnum::NIFTI_TYPE_FLOAT32) {
        if (!m_descriptiveStatisticsLimited) {
            m_descriptiveStatisticsLimited.reset(new DescriptiveStatistics(100, 1001));
        }
        m_descriptiveStatisticsLimited->update(
            m_dataPointerFloat, getTotalNumberOfElements(), mostPositiveValueInclusive, leastPositiveValueInclusive,
            leastNegativeValueInclusive, mostNegativeValueInclusive, includeZeroValues);
    }
    return m_descriptiveStatisticsLimited.get();
}

const FastStatistics* GiftiDataArray::getFastStatistics() const
{
    if (m_dataType == NiftiDataTypeEnum::NIFTI_TYPE_FLOAT32) {
        {
            std::lock_guard<std::mutex> lock(m_fastStatisticsMutex);
            if (!m_fastStatistics) {
                m_fastStatistics.grabNew(new FastStatistics());
            }
        }
        m_fastStatistics->update(m_dataPointerFloat, getTotalNumberOfElements());
    }
    return m_fastStatistics.getPointer();
}

const Histogram* GiftiDataArray::getHistogram(const int32_t numberOfBuckets) const
{
    if (m_dataType != NiftiDataTypeEnum::NIFTI_TYPE_FLOAT32) {
        return m_histogram.getPointer();
    }
    const bool stale = m_histogramStale;
    m_histogramStale = false;
    bool build = false;
    {
        std::lock_guard<std::mutex> lock(m_histogramMutex);
        if (!m_histogram) {
            m_histogram.grabNew(new Histogram(numberOfBuckets));
            build = true;
        }
    }
    if (build || stale || (numberOfBuckets != m_histogramNumberOfBuckets)) {
        m_histogram->update(numberOfBuckets, m_dataPointerFloat, getTotalNumberOfElements());
    }
    m_histogramNumberOfBuckets = numberOfBuckets;
    return m_histogram.getPointer();
}

const Histogram* GiftiDataArray::getHistogram(const int32_t numberOfBuckets, const float mostPositiveValueInclusive,
                                              const float leastPositiveValueInclusive,
                                              const float leastNegativeValueInclusive,
                                              const float mostNegativeValueInclusive,
                                              const bool includeZeroValues) const
{
    if (m_dataType != NiftiDataTypeEnum::NIFTI_TYPE_FLOAT32) {
        return m_histogramLimited.getPointer();
    }
    const bool stale = m_histogramLimitedStale;
    m_histogramLimitedStale = false;
    bool build = false;
    {
        std::lock_guard<std::mutex> lock(m_histogramLimitedMutex);
        if (!m_histogramLimited) {
            m_histogramLimited.grabNew(new Histogram(numberOfBuckets));
            build = true;
        }
    }
    const bool same = (numberOfBuckets == m_histogramLimitedNumberOfBuckets) &&
                      (mostPositiveValueInclusive == m_histogramLimitedValues[0]) &&
                      (leastPositiveValueInclusive == m_histogramLimitedValues[1]) &&
                      (leastNegativeValueInclusive == m_histogramLimitedValues[2]) &&
                      (mostNegativeValueInclusive == m_histogramLimitedValues[3]) &&
                      (includeZeroValues == m_histogramLimitedIncludeZeros);
    if (build || stale || !same) {
        m_histogramLimited->update(numberOfBuckets, m_dataPointerFloat, getTotalNumberOfElements(),
                                   mostPositiveValueInclusive, leastPositiveValueInclusive, leastNegativeValueInclusive,
                                   mostNegativeValueInclusive, includeZeroValues);
        m_histogramLimitedNumberOfBuckets = numberOfBuckets;
        m_histogramLimitedValues[0] = mostPositiveValueInclusive;
        m_histogramLimitedValues[1] = leastPositiveValueInclusive;
        m_histogramLimitedValues[2] = leastNegativeValueInclusive;
        m_histogramLimitedValues[3] = mostNegativeValueInclusive;
        m_histogramLimitedIncludeZeros = includeZeroValues;
    }
    return m_histogramLimited.getPointer();
}

void GiftiDataArray::invalidateHistograms()
{
    m_histogramStale = true;
    m_histogramLimitedStale = true;
    invalidateCachedExtremes();
}

AString GiftiDataArray::toString() const
{
    AString s = "Data Array\n";
    s += "   DataType=" + NiftiDataTypeEnum::toName(m_dataType) + "\n";
    s += "   Intent=" + NiftiIntentEnum::toName(m_intent) + "\n";
    s += "   Dimensions=" + AString::fromNumbers(m_dimensions, ",") + "\n";
    s += "   MetaData=" + m_metaData.toString() + "\n";
    return s;
}

int32_t GiftiDataArray::floatToInt32(const float value)
{
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= 2147483648.0f) {
        return std::numeric_limits<int32_t>::max();
    }
    if (value < -2147483648.0f) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(value);
}

// ---------------------------------------------------------------------------------------------------------------
// Encoding

void GiftiDataArray::writeAsXML(std::ostream& stream, std::ostream* externalFileOutputStream,
                                const GiftiEncodingEnum::Enum encoding)
{
    m_encoding = encoding;
    if (m_dimensions.empty() || (m_dimensions[0] < 1)) {
        return;
    }
    if ((m_dimensions.size() == 2) && (m_dimensions[1] == 1)) {
        m_dimensions.resize(1);
    }

    XmlWriter xmlWriter(stream);

    XmlAttributes attributes;
    attributes.addAttribute(GiftiXmlElements::ATTRIBUTE_DATA_ARRAY_INTENT, NiftiIntentEnum::toName(m_intent));
    attributes.addAttribute(GiftiXmlElements::ATTRIBUTE_DATA_ARRAY_DATA_TYPE, NiftiDataTypeEnum::toName(m_dataType));
    attributes.addAttribute(GiftiXmlElements::ATTRIBUTE_DATA_ARRAY_INDEXING_ORDER,
                            GiftiArrayIndexingOrderEnum::toGiftiName(m_arrayIndexingOrder));
    attributes.addAttribute(GiftiXmlElements::ATTRIBUTE_DATA_ARRAY_DIMENSIONALITY,
                            static_cast<int32_t>(m_dimensions.size()));
    for (int32_t i = 0; i < static_cast<int32_t>(m_dimensions.size()); i++) {
        attributes.addAttribute(GiftiXmlElements::getAttributeDimension(i), m_dimensions[i]);
    }
    attributes.addAttribute(GiftiXmlElements::ATTRIBUTE_DATA_ARRAY_ENCODING, GiftiEncodingEnum::toGiftiName(encoding));
    attributes.addAttribute(GiftiXmlElements::ATTRIBUTE_DATA_ARRAY_ENDIAN, GiftiEndianEnum::toGiftiName(m_endian));
    attributes.addAttribute(GiftiXmlElements::ATTRIBUTE_DATA_ARRAY_EXTERNAL_FILE_NAME, m_externalFileName);
    attributes.addAttribute(GiftiXmlElements::ATTRIBUTE_DATA_ARRAY_EXTERNAL_FILE_OFFSET, m_externalFileOffset);
    xmlWriter.writeStartElement(GiftiXmlElements::TAG_DATA_ARRAY, attributes);

    m_metaData.writeAsXML(xmlWriter);

    if (m_intent == NiftiIntentEnum::NIFTI_INTENT_POINTSET) {
        Matrix4x4 identity;
        identity.setDataSpaceName(NiftiTransformEnum::toName(NiftiTransformEnum::NIFTI_XFORM_TALAIRACH));
        identity.setTransformedSpaceName(NiftiTransformEnum::toName(NiftiTransformEnum::NIFTI_XFORM_TALAIRACH));
        identity.writeAsGiftiXML(xmlWriter, GiftiXmlElements::TAG_COORDINATE_TRANSFORMATION_MATRIX,
                                 GiftiXmlElements::TAG_MATRIX_DATA_SPACE,
                                 GiftiXmlElements::TAG_MATRIX_TRANSFORMED_SPACE, GiftiXmlElements::TAG_MATRIX_DATA);
    }

    GiftiDataCodec::writeDataElement(stream, xmlWriter, externalFileOutputStream, encoding, m_dataType, m_dimensions,
                                     m_data.data(), static_cast<int64_t>(m_data.size()));

    xmlWriter.writeEndElement();
}

// ---------------------------------------------------------------------------------------------------------------
// Decoding

void GiftiDataArray::readFromText(AString text, const GiftiEndianEnum::Enum dataEndianForReading,
                                  const GiftiArrayIndexingOrderEnum::Enum arrayIndexingOrderForReading,
                                  const NiftiDataTypeEnum::Enum dataTypeForReading,
                                  const std::vector<int64_t>& dimensionsForReading,
                                  const GiftiEncodingEnum::Enum encodingForReading,
                                  const AString& externalFileNameForReading, const int64_t externalFileOffsetForReading,
                                  const bool isReadOnlyMetaData)
{
    const QByteArray bytes = text.toUtf8();
    readFromBytes(bytes.constData(), bytes.size(), dataEndianForReading, arrayIndexingOrderForReading,
                  dataTypeForReading, dimensionsForReading, encodingForReading, externalFileNameForReading,
                  externalFileOffsetForReading, isReadOnlyMetaData);
}

void GiftiDataArray::readFromBytes(const char* text, const int64_t textLength,
                                   const GiftiEndianEnum::Enum dataEndianForReading,
                                   const GiftiArrayIndexingOrderEnum::Enum arrayIndexingOrderForReading,
                                   const NiftiDataTypeEnum::Enum dataTypeForReading,
                                   const std::vector<int64_t>& dimensionsForReading,
                                   const GiftiEncodingEnum::Enum encodingForReading,
                                   const AString& externalFileNameForReading,
                                   const int64_t externalFileOffsetForReading, const bool isReadOnlyMetaData)
{
    NiftiDataTypeEnum::Enum requiredDataType = m_dataType;
    // Node indices address vertices: a float copy of them would be refused by every sparse-file reader.
    if (m_intent == NiftiIntentEnum::NIFTI_INTENT_NODE_INDEX) {
        requiredDataType = NiftiDataTypeEnum::NIFTI_TYPE_INT32;
    }
    m_dataType = dataTypeForReading;
    m_encoding = encodingForReading;
    m_endian = dataEndianForReading;
    m_arrayIndexingOrder = arrayIndexingOrderForReading;

    if (dimensionsForReading.empty() || isReadOnlyMetaData) {
        setDimensions(dimensionsForReading);
        if (dimensionsForReading.empty()) {
            throw GiftiException("Data array has no dimensions.");
        }
        setModified();
        return;
    }

    // Extents come from the file: nothing is allocated for them until the data are known to back them.
    setDimensions({});
    const int64_t numberOfElements = GiftiDataCodec::checkedElementCount(dimensionsForReading);
    GiftiDataCodec::checkDimensionsAgainstText(text, textLength, numberOfElements, m_dataType, m_encoding);
    const bool supported = (dataTypeSize(m_dataType) > 0);
    if (!supported && (m_encoding != GiftiEncodingEnum::EXTERNAL_FILE_BINARY)) {
        throwUnsupportedDataType(m_dataType);
    }
    const int64_t dataSize = numberOfElements * dataTypeSize(m_dataType);
    try {
        switch (m_encoding) {
        case GiftiEncodingEnum::ASCII:
            setDimensionsForDecoding(dimensionsForReading);
            GiftiDataCodec::decodeAscii(text, textLength, m_dataType, numberOfElements, m_data.data());
            m_endian = getSystemEndian();
            break;
        case GiftiEncodingEnum::BASE64_BINARY:
            setDimensionsForDecoding(dimensionsForReading);
            GiftiDataCodec::decodeBase64(text, textLength, m_data.data(), dataSize);
            break;
        case GiftiEncodingEnum::GZIP_BASE64_BINARY: {
            GiftiByteBuffer inflated;
            GiftiDataCodec::decodeGZipBase64(text, textLength, inflated, dataSize);
            setDimensionsAdoptingData(dimensionsForReading, inflated);
            break;
        }
        case GiftiEncodingEnum::EXTERNAL_FILE_BINARY:
            GiftiDataCodec::checkExternalFile(externalFileNameForReading, externalFileOffsetForReading, dataSize,
                                              m_dataType);
            setDimensionsForDecoding(dimensionsForReading);
            GiftiDataCodec::readExternalFile(externalFileNameForReading, externalFileOffsetForReading, m_data.data(),
                                             dataSize);
            break;
        }
    } catch (const std::bad_alloc&) {
        setDimensions({});
        throw GiftiException("Not enough memory for a data array of " + AString::number(dataSize) + " bytes.");
    } catch (...) {
        // Partly decoded data are never left behind.
        setDimensions({});
        throw;
    }

    if (m_encoding != GiftiEncodingEnum::ASCII) {
        if (m_endian != getSystemEndian()) {
            byteSwapData(getSystemEndian());
        }
        m_endian = getSystemEndian();
    }

    if ((m_dataType != requiredDataType) && (m_intent != NiftiIntentEnum::NIFTI_INTENT_POINTSET)) {
        convertToDataType(requiredDataType);
    }
    if (m_arrayIndexingOrder == GiftiArrayIndexingOrderEnum::COLUMN_MAJOR_ORDER) {
        convertArrayIndexingOrder();
    }
    setModified();
}

void GiftiDataArray::setDimensionsForDecoding(const std::vector<int64_t>& dimensions)
{
    m_dimensions = dimensions;
    if (m_dimensions.size() == 1) {
        m_dimensions.push_back(1);
    }
    m_dataTypeSize = dataTypeSize(m_dataType);
    int64_t numberOfBytes = m_dataTypeSize;
    for (const int64_t d : m_dimensions) {
        numberOfBytes *= d;
    }
    // Every byte is written by the decoder that follows.
    m_data.clear();
    m_data.resize(static_cast<size_t>(numberOfBytes));
    updateDataPointers();
    setModified();
}

void GiftiDataArray::setDimensionsAdoptingData(const std::vector<int64_t>& dimensions, GiftiByteBuffer& data)
{
    m_dimensions = dimensions;
    if (m_dimensions.size() == 1) {
        m_dimensions.push_back(1);
    }
    m_dataTypeSize = dataTypeSize(m_dataType);
    m_data.swap(data);
    updateDataPointers();
    setModified();
}

void GiftiDataArray::byteSwapData(const GiftiEndianEnum::Enum newEndian)
{
    m_endian = newEndian;
    if ((m_dataType == NiftiDataTypeEnum::NIFTI_TYPE_INT32) || (m_dataType == NiftiDataTypeEnum::NIFTI_TYPE_FLOAT32)) {
        GiftiDataCodec::swapBytes(m_data.data(), static_cast<int64_t>(m_data.size()), m_dataType);
    }
}

void GiftiDataArray::convertToDataType(const NiftiDataTypeEnum::Enum newDataType)
{
    if (newDataType == m_dataType) {
        setModified();
        return;
    }
    const GiftiDataArray copy(*this);
    m_dataType = newDataType;
    allocateData();
    if (!m_data.empty()) {
        const int64_t n = getTotalNumberOfElements();
        const NiftiDataTypeEnum::Enum oldType = copy.m_dataType;
        if (dataTypeSize(oldType) == 0) {
            throwUnsupportedDataType(oldType);
        }
        for (int64_t i = 0; i < n; i++) {
            switch (newDataType) {
            case NiftiDataTypeEnum::NIFTI_TYPE_UINT8:
                if (oldType == NiftiDataTypeEnum::NIFTI_TYPE_INT32) {
                    m_dataPointerUByte[i] = static_cast<uint8_t>(copy.m_dataPointerInt[i] & 0xFF);
                } else if (oldType == NiftiDataTypeEnum::NIFTI_TYPE_FLOAT32) {
                    m_dataPointerUByte[i] =
                        static_cast<uint8_t>(static_cast<uint32_t>(floatToInt32(copy.m_dataPointerFloat[i])) & 0xFF);
                }
                break;
            case NiftiDataTypeEnum::NIFTI_TYPE_INT32:
                if (oldType == NiftiDataTypeEnum::NIFTI_TYPE_UINT8) {
                    m_dataPointerInt[i] = copy.m_dataPointerUByte[i];
                } else if (oldType == NiftiDataTypeEnum::NIFTI_TYPE_FLOAT32) {
                    m_dataPointerInt[i] = floatToInt32(copy.m_dataPointerFloat[i]);
                }
                break;
            case NiftiDataTypeEnum::NIFTI_TYPE_FLOAT32:
                if (oldType == NiftiDataTypeEnum::NIFTI_TYPE_UINT8) {
                    m_dataPointerFloat[i] = copy.m_dataPointerUByte[i];
                } else if (oldType == NiftiDataTypeEnum::NIFTI_TYPE_INT32) {
                    m_dataPointerFloat[i] = static_cast<float>(copy.m_dataPointerInt[i]);
                }
                break;
            default:
                break;
            }
        }
    }
    setModified();
}

void GiftiDataArray::convertArrayIndexingOrder()
{
    if (m_dimensions.size() > 2) {
        throw GiftiException(
            "Row/Column Major order conversion unavailable for arrays with dimensions greater than two.");
    }
    if (m_dimensions.size() == 2) {
        const int64_t numRows = m_dimensions[0];
        const int64_t numCols = m_dimensions[1];
        if ((numRows != 1) && (numCols != 1)) {
            const uint32_t size = dataTypeSize(m_dataType);
            if (size == 0) {
                throwUnsupportedDataType(m_dataType);
            }
            GiftiDataCodec::convertIndexingOrder(m_data.data(), m_dimensions, size, m_arrayIndexingOrder);
        }
    }
    m_arrayIndexingOrder = (m_arrayIndexingOrder == GiftiArrayIndexingOrderEnum::COLUMN_MAJOR_ORDER)
                               ? GiftiArrayIndexingOrderEnum::ROW_MAJOR_ORDER
                               : GiftiArrayIndexingOrderEnum::COLUMN_MAJOR_ORDER;
}
