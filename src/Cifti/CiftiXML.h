#pragma once

#include <cstdint>
#include <vector>

#include <QByteArray>

#include "AString.h"
#include "CiftiMappingType.h"
#include "CiftiVersion.h"
#include "GiftiMetaData.h"
#include "PelioPointer.h"

class QXmlStreamReader;
class QXmlStreamWriter;

namespace pelio {

class CiftiBrainModelsMap;
class CiftiLabelsMap;
class CiftiParcelsMap;
class CiftiScalarsMap;
class CiftiSeriesMap;
class PaletteColorMapping;

/// The XML document of a CIFTI file: one mapping per matrix dimension, the file
/// metadata and palette, and the version it was read as. Mappings are never shared
/// with callers: storing and copying clone them.
class CiftiXML
{
public:
    enum
    {
        ALONG_ROW = 0,
        ALONG_COLUMN = 1,
        ALONG_STACK = 2
    };

    CiftiXML();
    CiftiXML(const CiftiXML& rhs);
    CiftiXML& operator=(const CiftiXML& rhs);
    ~CiftiXML();

    void clear();

    void setNumberOfDimensions(const int& num);
    int getNumberOfDimensions() const { return static_cast<int>(m_indexMaps.size()); }

    /// Throws when direction is not below getNumberOfDimensions(); use it on any
    /// direction that came from a file or a user before other calls.
    void checkDirection(const int& direction) const;
    bool isValidDirection(const int& direction) const { return direction >= 0 && direction < getNumberOfDimensions(); }

    void setMap(const int& direction, const CiftiMappingType& mapIn);

    const CiftiMappingType* getMap(const int& direction) const;
    CiftiMappingType* getMap(const int& direction);

    const CiftiBrainModelsMap& getBrainModelsMap(const int& direction) const;
    CiftiBrainModelsMap& getBrainModelsMap(const int& direction);
    const CiftiParcelsMap& getParcelsMap(const int& direction) const;
    CiftiParcelsMap& getParcelsMap(const int& direction);
    const CiftiSeriesMap& getSeriesMap(const int& direction) const;
    CiftiSeriesMap& getSeriesMap(const int& direction);
    const CiftiScalarsMap& getScalarsMap(const int& direction) const;
    CiftiScalarsMap& getScalarsMap(const int& direction);
    const CiftiLabelsMap& getLabelsMap(const int& direction) const;
    CiftiLabelsMap& getLabelsMap(const int& direction);

    CiftiMappingType::MappingType getMappingType(const int& direction) const;
    int64_t getDimensionLength(const int& direction) const;
    std::vector<int64_t> getDimensions() const;

    /// Changeable also through a read-only document.
    GiftiMetaData* getFileMetaData() const;
    /// Created on first use, from the metadata's palette entry when there is one.
    PaletteColorMapping* getFilePalette() const;

    const CiftiVersion& getVersionRead() const { return m_parsedVersion; }
    bool isLabelType() const;

    void readXML(QXmlStreamReader& xml);
    void readXML(const AString& text);
    void readXML(const QByteArray& data);

    void writeXML(QXmlStreamWriter& xml, const CiftiVersion& writingVersion = CiftiVersion()) const;
    AString writeXMLToString(const CiftiVersion& writingVersion = CiftiVersion()) const;
    QByteArray writeXMLToQByteArray(const CiftiVersion& writingVersion = CiftiVersion()) const;

    /// Fills intentNameOut (16 bytes, zero padded) and returns the NIfTI intent code.
    int32_t getIntentInfo(const CiftiVersion& writingVersion, char intentNameOut[16]) const;

    bool operator==(const CiftiXML& rhs) const;
    bool operator!=(const CiftiXML& rhs) const { return !(*this == rhs); }
    bool approximateMatch(const CiftiXML& rhs) const;

    bool mutablesModified() const;
    void clearMutablesModified() const;

    /// 0-based direction from "ROW", "COLUMN" or a 1-based number; no upper limit.
    static int directionFromString(const AString& input);
    /// As directionFromString, and also checked against this document's dimensions.
    int directionFromStringChecked(const AString& input) const;
    static AString directionFromStringExplanation();

private:
    void copyHelper(const CiftiXML& rhs);
    void parseCIFTI1(QXmlStreamReader& xml);
    void parseCIFTI2(QXmlStreamReader& xml);
    void parseMatrix1(QXmlStreamReader& xml);
    void parseMatrix2(QXmlStreamReader& xml);
    void parseMatrixIndicesMap1(QXmlStreamReader& xml);
    void parseMatrixIndicesMap2(QXmlStreamReader& xml);
    void parseMatrixIndicesMap(QXmlStreamReader& xml, const bool ciftiOne);
    void writeMatrix1(QXmlStreamWriter& xml) const;
    void writeMatrix2(QXmlStreamWriter& xml) const;
    void writeIndicesMaps(QXmlStreamWriter& xml, const bool ciftiOne) const;
    void storePaletteInMetaData() const;

    std::vector<PelioPointer<CiftiMappingType>> m_indexMaps;
    CiftiVersion m_parsedVersion;
    mutable GiftiMetaData m_fileMetaData;
    mutable PelioPointer<PaletteColorMapping> m_filePalette;
};

} // namespace pelio
