#include "GiftiDataArray.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <set>

#include "Base64.h"
#include "ByteOrderEnum.h"
#include "DataCompressZLib.h"
#include "DescriptiveStatistics.h"
#include "FastStatistics.h"
#include "GiftiException.h"
#include "GiftiXmlElements.h"
#include "Histogram.h"
#include "PelioLogger.h"
#include "XmlAttributes.h"
#include "XmlWriter.h"

using namespace pelio;

namespace {

const float LARGEST_FLOAT = std::numeric_limits<float>::max();

void swapElementBytes(uint8_t* data, const int64_t numberOfBytes, const uint32_t elementSize)
{
    if (elementSize < 2) {
        return;
    }
    for (int64_t i = 0; i + elementSize <= numberOfBytes; i += elementSize) {
        std::reverse(data + i, data + i + elementSize);
    }
}

/// Appends a float as QString::number(value, 'g', 6) would, without the QString round trip.
void appendFloatText(std::string& out, const float value)
{
    if (std::isnan(value)) {
        out += "nan";
        return;
    }
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof(buffer), static_cast<double>(value), std::chars_format::general, 6);
    out.append(buffer, result.ptr);
}

void appendIntText(std::string& out, const int64_t value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    out.append(buffer, result.ptr);
}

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
    switch (dataType) {
    case NiftiDataTypeEnum::NIFTI_TYPE_UINT8:
        return 1;
    case NiftiDataTypeEnum::NIFTI_TYPE_INT32:
    case NiftiDataTypeEnum::NIFTI_TYPE_FLOAT32:
        return 4;
    default:
        return 0;
    }
}

void GiftiDataArray::throwUnsupportedDataType(const NiftiDataTypeEnum::Enum dataType) const
{
    throw GiftiException("DataType " + NiftiDataTypeEnum::toName(dataType) + " not supported in GIFTI");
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

    const int64_t totalBytes = static_cast<int64_t>(m_data.size());
    const bool supported = (dataTypeSize(m_dataType) > 0);
    switch (encoding) {
    case GiftiEncodingEnum::ASCII: {
        xmlWriter.writeStartElement(GiftiXmlElements::TAG_DATA);
        const int64_t numRows = m_dimensions[0];
        int64_t valuesPerRow = 1;
        for (size_t d = 1; d < m_dimensions.size(); d++) {
            valuesPerRow *= m_dimensions[d];
        }
        std::string line;
        for (int64_t r = 0; r < numRows; r++) {
            line.assign(6, ' ');
            if (!supported) {
                stream.write(line.data(), static_cast<std::streamsize>(line.size()));
                throwUnsupportedDataType(m_dataType);
            }
            const int64_t first = r * valuesPerRow;
            for (int64_t i = first; i < first + valuesPerRow; i++) {
                switch (m_dataType) {
                case NiftiDataTypeEnum::NIFTI_TYPE_FLOAT32:
                    appendFloatText(line, m_dataPointerFloat[i]);
                    break;
                case NiftiDataTypeEnum::NIFTI_TYPE_INT32:
                    appendIntText(line, m_dataPointerInt[i]);
                    break;
                default:
                    appendIntText(line, m_dataPointerUByte[i]);
                    break;
                }
                line += ' ';
            }
            line += '\n';
            stream.write(line.data(), static_cast<std::streamsize>(line.size()));
        }
        xmlWriter.writeEndElement();
        break;
    }
    case GiftiEncodingEnum::BASE64_BINARY:
    case GiftiEncodingEnum::GZIP_BASE64_BINARY: {
        if (!supported) {
            throwUnsupportedDataType(m_dataType);
        }
        const unsigned char* bytes = m_data.data();
        int64_t numBytes = totalBytes;
        std::vector<unsigned char> compressed;
        if (encoding == GiftiEncodingEnum::GZIP_BASE64_BINARY) {
            DataCompressZLib compressor;
            compressed.resize(DataCompressZLib::getMaximumCompressionSpace(totalBytes));
            numBytes =
                static_cast<int64_t>(compressor.compressData(bytes, totalBytes, compressed.data(), compressed.size()));
            bytes = compressed.data();
        }
        std::vector<unsigned char> text(((numBytes + 2) / 3) * 4 + 1);
        const int64_t textLength = Base64::encode(bytes, numBytes, text.data(), false);
        // The text can be huge: it bypasses the writer's character filtering (Base64 needs none).
        stream << "   <" << GiftiXmlElements::TAG_DATA.toStdString() << ">";
        stream.write(reinterpret_cast<const char*>(text.data()), textLength);
        stream << "</" << GiftiXmlElements::TAG_DATA.toStdString() << ">\n";
        break;
    }
    case GiftiEncodingEnum::EXTERNAL_FILE_BINARY: {
        if (!supported) {
            throwUnsupportedDataType(m_dataType);
        }
        if (externalFileOutputStream == nullptr) {
            throw GiftiException("No output stream for external file.");
        }
        externalFileOutputStream->write(reinterpret_cast<const char*>(m_data.data()), totalBytes);
        if (externalFileOutputStream->bad()) {
            throw GiftiException("Output stream for external file reports its status as bad.");
        }
        xmlWriter.writeElementNoSpace(GiftiXmlElements::TAG_DATA, "");
        break;
    }
    }

    xmlWriter.writeEndElement();
}

// ---------------------------------------------------------------------------------------------------------------
// Decoding

void GiftiDataArray::readAsciiText(const AString& text, const int64_t numberOfElements)
{
    const QByteArray utf8 = text.toUtf8();
    const char* pos = utf8.constData();
    const char* end = pos + utf8.size();
    auto skipSpace = [&]() {
        while ((pos < end) && std::isspace(static_cast<unsigned char>(*pos))) {
            pos++;
        }
    };
    auto fail = []() { throw GiftiException("premature end of ascii-encoded gifti array"); };
    for (int64_t i = 0; i < numberOfElements; i++) {
        skipSpace();
        if (pos >= end) {
            fail();
        }
        // A leading plus sign is valid stream input but not for from_chars.
        if ((*pos == '+') && (pos + 1 < end) && (pos[1] != '-') && (pos[1] != '+')) {
            pos++;
        }
        if (m_dataType == NiftiDataTypeEnum::NIFTI_TYPE_FLOAT32) {
            float value = 0.0f;
            const auto result = std::from_chars(pos, end, value);
            if (result.ec == std::errc::invalid_argument) {
                fail();
            }
            if (result.ec == std::errc::result_out_of_range) {
                // Stream parsing saturates too large magnitudes and flushes tiny ones.
                const double d = std::strtod(std::string(pos, result.ptr).c_str(), nullptr);
                value = static_cast<float>(
                    std::clamp(d, -static_cast<double>(LARGEST_FLOAT), static_cast<double>(LARGEST_FLOAT)));
                if (std::fabs(d) < 1.0) {
                    value = 0.0f;
                }
            }
            m_dataPointerFloat[i] = value;
            pos = result.ptr;
        } else {
            int32_t value = 0;
            const auto result = std::from_chars(pos, end, value);
            if (result.ec != std::errc()) {
                fail();
            }
            if (m_dataType == NiftiDataTypeEnum::NIFTI_TYPE_INT32) {
                m_dataPointerInt[i] = value;
            } else {
                m_dataPointerUByte[i] = static_cast<uint8_t>(static_cast<uint32_t>(value) & 0xFF);
            }
            pos = result.ptr;
        }
    }
}

void GiftiDataArray::checkDimensionsAgainstText(const AString& text, const std::vector<int64_t>& dimensions,
                                                const NiftiDataTypeEnum::Enum dataType,
                                                const GiftiEncodingEnum::Enum encoding)
{
    // Largest array accepted from a file: 2^40 bytes.
    const int64_t maximumBytes = int64_t(1) << 40;
    int64_t numberOfElements = dimensions.empty() ? 0 : 1;
    for (const int64_t d : dimensions) {
        if (d < 0) {
            throw GiftiException("Data array has a negative dimension (" + AString::number(d) + ").");
        }
        if ((d > 0) && (numberOfElements > maximumBytes / d)) {
            throw GiftiException("Data array dimensions " + AString::fromNumbers(dimensions, ",") + " are too large.");
        }
        numberOfElements *= d;
    }
    const int64_t dataSize = numberOfElements * dataTypeSize(dataType);
    const int64_t textLength = text.size();
    switch (encoding) {
    case GiftiEncodingEnum::ASCII:
        // Every number takes at least one character.
        if (numberOfElements > textLength) {
            throw GiftiException("premature end of ascii-encoded gifti array");
        }
        break;
    case GiftiEncodingEnum::BASE64_BINARY:
        if (dataSize > (textLength / 4) * 3) {
            const QByteArray bytes = text.toLatin1();
            std::vector<unsigned char> scratch((textLength / 4) * 3 + 3);
            const int64_t decoded = Base64::decode(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                                   static_cast<int64_t>(scratch.size()), scratch.data(), textLength);
            throw GiftiException("Decoding of Base64 Binary data failed.\nDecoded " + AString::number(decoded) +
                                 " bytes but should be " + AString::number(dataSize) + " bytes.");
        }
        break;
    case GiftiEncodingEnum::GZIP_BASE64_BINARY:
        // zlib cannot expand data by more than about 1032 to 1.
        if (dataSize > ((textLength / 4) * 3) * 1100 + 4096) {
            throw GiftiException("Decompression of Binary data failed.\nUncompressed 0 bytes but should be " +
                                 AString::number(dataSize) + " bytes.");
        }
        break;
    case GiftiEncodingEnum::EXTERNAL_FILE_BINARY:
        break;
    }
}

void GiftiDataArray::readFromText(AString text, const GiftiEndianEnum::Enum dataEndianForReading,
                                  const GiftiArrayIndexingOrderEnum::Enum arrayIndexingOrderForReading,
                                  const NiftiDataTypeEnum::Enum dataTypeForReading,
                                  const std::vector<int64_t>& dimensionsForReading,
                                  const GiftiEncodingEnum::Enum encodingForReading,
                                  const AString& externalFileNameForReading, const int64_t externalFileOffsetForReading,
                                  const bool isReadOnlyMetaData)
{
    const NiftiDataTypeEnum::Enum requiredDataType = m_dataType;
    m_dataType = dataTypeForReading;
    m_encoding = encodingForReading;
    m_endian = dataEndianForReading;
    m_arrayIndexingOrder = arrayIndexingOrderForReading;
    // Extents come from the file: refuse any that cannot match the data before allocating for them.
    if (!isReadOnlyMetaData) {
        checkDimensionsAgainstText(text, dimensionsForReading, dataTypeForReading, encodingForReading);
    }
    setDimensions(dimensionsForReading);
    if (dimensionsForReading.empty()) {
        throw GiftiException("Data array has no dimensions.");
    }

    if (!isReadOnlyMetaData) {
        const bool supported = (dataTypeSize(m_dataType) > 0);
        if (!supported && (m_encoding != GiftiEncodingEnum::EXTERNAL_FILE_BINARY)) {
            throwUnsupportedDataType(m_dataType);
        }
        const int64_t numberOfElements = getTotalNumberOfElements();
        const int64_t dataSize = static_cast<int64_t>(m_data.size());
        switch (m_encoding) {
        case GiftiEncodingEnum::ASCII:
            readAsciiText(text, numberOfElements);
            m_endian = getSystemEndian();
            break;
        case GiftiEncodingEnum::BASE64_BINARY: {
            const QByteArray bytes = text.toLatin1();
            const int64_t decoded = Base64::decode(reinterpret_cast<const unsigned char*>(bytes.constData()), dataSize,
                                                   m_data.data(), bytes.size());
            if (decoded != dataSize) {
                throw GiftiException("Decoding of Base64 Binary data failed.\nDecoded " + AString::number(decoded) +
                                     " bytes but should be " + AString::number(dataSize) + " bytes.");
            }
            break;
        }
        case GiftiEncodingEnum::GZIP_BASE64_BINARY: {
            const QByteArray bytes = text.toLatin1();
            const int64_t textLength = bytes.size();
            std::vector<unsigned char> work(textLength - textLength / 4 + 10);
            const int64_t decoded = Base64::decode(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                                   static_cast<int64_t>(work.size()), work.data(), textLength);
            if (decoded <= 0) {
                throw GiftiException("Decoding of GZip Base64 Binary data failed.Decoded 0 bytes but should be " +
                                     AString::number(dataSize) + " bytes.");
            }
            DataCompressZLib decompressor;
            const int64_t uncompressed =
                (dataSize > 0)
                    ? static_cast<int64_t>(decompressor.uncompressData(work.data(), decoded, m_data.data(), dataSize))
                    : 0;
            if (uncompressed != dataSize) {
                throw GiftiException("Decompression of Binary data failed.\nUncompressed " +
                                     AString::number(uncompressed) + " bytes but should be " +
                                     AString::number(dataSize) + " bytes.");
            }
            break;
        }
        case GiftiEncodingEnum::EXTERNAL_FILE_BINARY: {
            if (externalFileNameForReading.isEmpty()) {
                throw GiftiException("External file name is empty.");
            }
            std::ifstream file(externalFileNameForReading.toLocal8Bit().toStdString(), std::ios::in | std::ios::binary);
            if (!file.good()) {
                throw GiftiException("Error opening \"" + externalFileNameForReading + "\"");
            }
            bool seekOk = (externalFileOffsetForReading >= 0);
            if (seekOk) {
                file.seekg(externalFileOffsetForReading, std::ios::beg);
                seekOk = !file.fail();
            }
            if (!seekOk) {
                throw GiftiException("Error seeking to \"" + AString::number(externalFileOffsetForReading) +
                                     "\" in \"" + externalFileNameForReading + "\"");
            }
            if (!supported) {
                throwUnsupportedDataType(m_dataType);
            }
            file.read(reinterpret_cast<char*>(m_data.data()), dataSize);
            if (file.gcount() != dataSize) {
                throw GiftiException("Tried to read " + AString::number(dataSize) + " from " +
                                     AString::number(externalFileOffsetForReading) + " but failed");
            }
            file.close();
            break;
        }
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
    }
    setModified();
}

void GiftiDataArray::byteSwapData(const GiftiEndianEnum::Enum newEndian)
{
    m_endian = newEndian;
    if ((m_dataType == NiftiDataTypeEnum::NIFTI_TYPE_INT32) || (m_dataType == NiftiDataTypeEnum::NIFTI_TYPE_FLOAT32)) {
        swapElementBytes(m_data.data(), static_cast<int64_t>(m_data.size()), 4);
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
            uint8_t* data = m_data.data();
            if (numRows == numCols) {
                for (int64_t i = 0; i < numRows; i++) {
                    for (int64_t j = 0; j < i; j++) {
                        std::swap_ranges(data + (i * numCols + j) * size, data + (i * numCols + j + 1) * size,
                                         data + (j * numCols + i) * size);
                    }
                }
            } else {
                const std::vector<uint8_t> copy(m_data);
                const bool fromColumnMajor = (m_arrayIndexingOrder == GiftiArrayIndexingOrderEnum::COLUMN_MAJOR_ORDER);
                for (int64_t i = 0; i < numRows; i++) {
                    for (int64_t j = 0; j < numCols; j++) {
                        const int64_t columnMajor = i + j * numRows;
                        const int64_t rowMajor = i * numCols + j;
                        const int64_t from = fromColumnMajor ? columnMajor : rowMajor;
                        const int64_t to = fromColumnMajor ? rowMajor : columnMajor;
                        std::memcpy(data + to * size, copy.data() + from * size, size);
                    }
                }
            }
        }
    }
    m_arrayIndexingOrder = (m_arrayIndexingOrder == GiftiArrayIndexingOrderEnum::COLUMN_MAJOR_ORDER)
                               ? GiftiArrayIndexingOrderEnum::ROW_MAJOR_ORDER
                               : GiftiArrayIndexingOrderEnum::COLUMN_MAJOR_ORDER;
}
