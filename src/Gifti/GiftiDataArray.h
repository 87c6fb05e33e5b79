#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <ostream>
#include <vector>

#include "AString.h"
#include "GiftiArrayIndexingOrderEnum.h"
#include "GiftiDataCodec.h"
#include "GiftiEncodingEnum.h"
#include "GiftiEndianEnum.h"
#include "GiftiMetaData.h"
#include "Matrix4x4.h"
#include "NiftiEnums.h"
#include "PelioObject.h"
#include "PelioPointer.h"
#include "TracksModificationInterface.h"

namespace pelio {

class DescriptiveStatistics;
class FastStatistics;
class Histogram;

/// One data array of a GIFTI file: extents, element type, data bytes, metadata and transforms.
class GiftiDataArray : public PelioObject, public TracksModificationInterface
{
public:
    GiftiDataArray(const NiftiIntentEnum::Enum intent, const NiftiDataTypeEnum::Enum dataType,
                   const std::vector<int64_t>& dimensions, const GiftiEncodingEnum::Enum encoding);
    explicit GiftiDataArray(const NiftiIntentEnum::Enum intent);
    GiftiDataArray(const GiftiDataArray& o);
    GiftiDataArray& operator=(const GiftiDataArray& o);
    ~GiftiDataArray() override;

    AString toString() const override;
    virtual void clear();
    void setModified() override;
    void clearModified() override;
    bool isModified() const override;
    virtual void allocateData();

    static bool getDataTypeAppropriateForIntent(const NiftiIntentEnum::Enum intent,
                                                NiftiDataTypeEnum::Enum& dataTypeOut);
    static GiftiEndianEnum::Enum getSystemEndian();
    static bool intentNameValid(const AString& intentName);

    void setDimensions(std::vector<int64_t> dimensions);
    void updateDataPointers();
    void addRows(const int32_t numRowsToAdd);
    void deleteRows(const std::vector<int32_t>& rowsToDelete);

    NiftiIntentEnum::Enum getIntent() const { return m_intent; }
    NiftiDataTypeEnum::Enum getDataType() const { return m_dataType; }
    const std::vector<int64_t>& getDimensions() const { return m_dimensions; }
    int32_t getNumberOfDimensions() const { return static_cast<int32_t>(m_dimensions.size()); }
    int64_t getDimension(const int32_t index) const { return m_dimensions[index]; }
    int64_t getNumberOfRows() const;
    int64_t getNumberOfComponents() const;
    int64_t getTotalNumberOfElements() const;
    GiftiEncodingEnum::Enum getEncoding() const { return m_encoding; }
    void setEncoding(const GiftiEncodingEnum::Enum encoding) { m_encoding = encoding; }
    GiftiEndianEnum::Enum getEndian() const { return m_endian; }
    GiftiArrayIndexingOrderEnum::Enum getArrayIndexingOrder() const { return m_arrayIndexingOrder; }
    const GiftiMetaData* getMetaData() const { return &m_metaData; }
    GiftiMetaData* getMetaData() { return &m_metaData; }
    int32_t getNumberOfMatrices() const { return static_cast<int32_t>(m_matrices.size()); }
    const Matrix4x4* getMatrix(const int32_t index) const { return &m_matrices[index]; }
    Matrix4x4* getMatrix(const int32_t index) { return &m_matrices[index]; }
    void addMatrix(const Matrix4x4& m) { m_matrices.push_back(m); }
    void removeAllMatrices();
    void removeMatrix(const int32_t index);

    float* getDataPointerFloat() const { return m_dataPointerFloat; }
    int32_t* getDataPointerInt() const { return m_dataPointerInt; }
    uint8_t* getDataPointerUByte() const { return m_dataPointerUByte; }
    int64_t getDataSizeInBytes() const { return static_cast<int64_t>(m_data.size()); }

    void getExternalFileInformation(AString& nameOut, int64_t& offsetOut) const;
    void setExternalFileInformation(const AString& name, const int64_t offset);

    int64_t getDataOffset(const int32_t indices[]) const;
    float getDataFloat32(const int32_t indices[]) const;
    int32_t getDataInt32(const int32_t indices[]) const;
    uint8_t getDataUInt8(const int32_t indices[]) const;
    const float* getDataFloat32Pointer(const int32_t indices[]) const;
    const int32_t* getDataInt32Pointer(const int32_t indices[]) const;
    const uint8_t* getDataUInt8Pointer(const int32_t indices[]) const;
    void setDataFloat32(const int32_t indices[], const float value);
    void setDataInt32(const int32_t indices[], const int32_t value);
    void setDataUInt8(const int32_t indices[], const uint8_t value);

    void getMinMaxValuesFloat(float& minValue, float& maxValue) const;
    void getMinMaxValues(int32_t& minValue, int32_t& maxValue) const;

    void zeroize();
    void transferLabelIndices(const std::map<int32_t, int32_t>& indexConverter);
    void validateArrayAfterReading();

    const DescriptiveStatistics* getDescriptiveStatistics() const;
    const DescriptiveStatistics* getDescriptiveStatistics(const float mostPositiveValueInclusive,
                                                          const float leastPositiveValueInclusive,
                                                          const float leastNegativeValueInclusive,
                                                          const float mostNegativeValueInclusive,
                                                          const bool includeZeroValues) const;
    const FastStatistics* getFastStatistics() const;
    const Histogram* getHistogram(const int32_t numberOfBuckets) const;
    const Histogram* getHistogram(const int32_t numberOfBuckets, const float mostPositiveValueInclusive,
                                  const float leastPositiveValueInclusive, const float leastNegativeValueInclusive,
                                  const float mostNegativeValueInclusive, const bool includeZeroValues) const;
    void invalidateHistograms();

    // Encoding and decoding
    void writeAsXML(std::ostream& stream, std::ostream* externalFileOutputStream,
                    const GiftiEncodingEnum::Enum encoding);
    void readFromText(AString text, const GiftiEndianEnum::Enum dataEndianForReading,
                      const GiftiArrayIndexingOrderEnum::Enum arrayIndexingOrderForReading,
                      const NiftiDataTypeEnum::Enum dataTypeForReading,
                      const std::vector<int64_t>& dimensionsForReading,
                      const GiftiEncodingEnum::Enum encodingForReading, const AString& externalFileNameForReading,
                      const int64_t externalFileOffsetForReading, const bool isReadOnlyMetaData);
    /// As readFromText, from the Data payload as bytes (UTF-8 or ASCII), without a text copy.
    void readFromBytes(const char* text, const int64_t textLength, const GiftiEndianEnum::Enum dataEndianForReading,
                       const GiftiArrayIndexingOrderEnum::Enum arrayIndexingOrderForReading,
                       const NiftiDataTypeEnum::Enum dataTypeForReading,
                       const std::vector<int64_t>& dimensionsForReading,
                       const GiftiEncodingEnum::Enum encodingForReading, const AString& externalFileNameForReading,
                       const int64_t externalFileOffsetForReading, const bool isReadOnlyMetaData);
    void byteSwapData(const GiftiEndianEnum::Enum newEndian);
    void convertToDataType(const NiftiDataTypeEnum::Enum newDataType);
    void convertArrayIndexingOrder();

    /// Float to 32-bit integer, truncated toward zero; out-of-range values saturate and NaN gives 0.
    static int32_t floatToInt32(const float value);

private:
    void initializeMembersGiftiDataArray();
    void copyHelperGiftiDataArray(const GiftiDataArray& o);
    void invalidateCachedExtremes();
    static uint32_t dataTypeSize(const NiftiDataTypeEnum::Enum dataType);
    void throwUnsupportedDataType(const NiftiDataTypeEnum::Enum dataType) const;
    void setDimensionsAdoptingData(const std::vector<int64_t>& dimensions, GiftiByteBuffer& data);
    void setDimensionsForDecoding(const std::vector<int64_t>& dimensions);

    GiftiByteBuffer m_data;
    uint32_t m_dataTypeSize = 0;
    float* m_dataPointerFloat = nullptr;
    int32_t* m_dataPointerInt = nullptr;
    uint8_t* m_dataPointerUByte = nullptr;
    std::vector<Matrix4x4> m_matrices;
    GiftiMetaData m_metaData;
    std::vector<int64_t> m_dimensions;
    NiftiDataTypeEnum::Enum m_dataType = NiftiDataTypeEnum::NIFTI_TYPE_FLOAT32;
    GiftiEncodingEnum::Enum m_encoding = GiftiEncodingEnum::ASCII;
    GiftiEndianEnum::Enum m_endian = GiftiEndianEnum::ENDIAN_LITTLE;
    NiftiIntentEnum::Enum m_intent = NiftiIntentEnum::NIFTI_INTENT_NONE;
    GiftiArrayIndexingOrderEnum::Enum m_arrayIndexingOrder = GiftiArrayIndexingOrderEnum::ROW_MAJOR_ORDER;
    AString m_externalFileName;
    int64_t m_externalFileOffset = 0;

    mutable float m_minValueFloat = 0.0f;
    mutable float m_maxValueFloat = 0.0f;
    mutable bool m_minMaxFloatValid = false;
    mutable int32_t m_minValueInt = 0;
    mutable int32_t m_maxValueInt = 0;
    mutable bool m_minMaxIntValid = false;

    mutable std::unique_ptr<DescriptiveStatistics> m_descriptiveStatistics;
    mutable std::unique_ptr<DescriptiveStatistics> m_descriptiveStatisticsLimited;

    mutable PelioPointer<FastStatistics> m_fastStatistics;
    mutable std::mutex m_fastStatisticsMutex;

    mutable PelioPointer<Histogram> m_histogram;
    mutable std::mutex m_histogramMutex;
    mutable int32_t m_histogramNumberOfBuckets = 100;
    mutable bool m_histogramStale = false;

    mutable PelioPointer<Histogram> m_histogramLimited;
    mutable std::mutex m_histogramLimitedMutex;
    mutable int32_t m_histogramLimitedNumberOfBuckets = 100;
    mutable float m_histogramLimitedValues[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    mutable bool m_histogramLimitedIncludeZeros = false;
    mutable bool m_histogramLimitedStale = false;

    bool m_modifiedFlag = false;
};

} // namespace pelio
