#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "AString.h"
#include "GiftiArrayIndexingOrderEnum.h"
#include "GiftiEncodingEnum.h"
#include "GiftiEndianEnum.h"
#include "NiftiEnums.h"
#include "PelioObject.h"
#include "PelioPointer.h"
#include "XmlSaxParserHandlerInterface.h"

namespace pelio {

class GiftiDataArray;
class GiftiFile;
class GiftiLabelTableSaxReader;
class GiftiMetaDataSaxReader;
class Matrix4x4;

/// Turns the SAX events of one GIFTI document into the content of a GiftiFile.
class GiftiFileSaxReader : public PelioObject, public XmlSaxParserHandlerInterface
{
public:
    explicit GiftiFileSaxReader(GiftiFile* giftiFileIn);
    ~GiftiFileSaxReader() override;

    GiftiFileSaxReader(const GiftiFileSaxReader&) = delete;
    GiftiFileSaxReader& operator=(const GiftiFileSaxReader&) = delete;

    void startElement(const AString& namespaceURI, const AString& localName, const AString& qualifiedName,
                      const XmlAttributes& attributes) override;
    void endElement(const AString& namespaceURI, const AString& localName, const AString& qualifiedName) override;
    void characters(const char* ch) override;
    void fatalError(const XmlSaxParserException& e) override;
    void warning(const XmlSaxParserException& e) override;
    void error(const XmlSaxParserException& e) override;
    void startDocument() override;
    void endDocument() override;

    /// One Data payload whose decoding waits until the document has been parsed.
    struct PendingDecode
    {
        GiftiDataArray* m_array = nullptr;
        const char* m_bytes = nullptr;
        int64_t m_size = 0;
        std::string m_ownedText; // used when m_bytes is null
        GiftiEndianEnum::Enum m_endian = GiftiEndianEnum::ENDIAN_LITTLE;
        GiftiArrayIndexingOrderEnum::Enum m_arrayIndexingOrder = GiftiArrayIndexingOrderEnum::ROW_MAJOR_ORDER;
        NiftiDataTypeEnum::Enum m_dataType = NiftiDataTypeEnum::NIFTI_TYPE_FLOAT32;
        std::vector<int64_t> m_dimensions;
        GiftiEncodingEnum::Enum m_encoding = GiftiEncodingEnum::ASCII;
        AString m_externalFileName;
        int64_t m_externalFileOffset = 0;
        int64_t m_lineNumber = -1;
        int64_t m_columnNumber = -1;
        int64_t m_payloadOrdinal = 0;

        /// Decodes into the array; throws GiftiException as readFromText does.
        void run() const;
    };

    /// Collects decoding work in the list instead of decoding at each Data end (null: decode at once).
    /// The arrays must outlive the work, so it runs before this reader is destroyed.
    void setDeferredDecodes(std::vector<PendingDecode>* pending) { m_pendingDecodes = pending; }

    /// Hands over the payload of the Data element that has just started, as bytes kept by the caller.
    void setDataPayload(const char* bytes, const int64_t size);

private:
    enum STATE
    {
        STATE_NONE,
        STATE_GIFTI,
        STATE_METADATA,
        STATE_LABEL_TABLE,
        STATE_DATA_ARRAY,
        STATE_DATA,
        STATE_COORDINATE_TRANSFORM_MATRIX,
        STATE_DATA_SPACE,
        STATE_TRANSFORMED_SPACE,
        STATE_MATRIX_DATA
    };

    void createDataArray(const XmlAttributes& attributes);
    void processArrayData();
    void checkVersion(const XmlAttributes& attributes);
    AString resolveExternalFileName(const AString& name) const;

    STATE m_state;
    std::vector<STATE> m_stateStack;
    GiftiFile* m_giftiFile;
    AString m_elementText;
    PelioPointer<GiftiDataArray> m_dataArray;
    GiftiLabelTableSaxReader* m_labelTableSaxReader = nullptr;
    GiftiMetaDataSaxReader* m_metaDataSaxReader = nullptr;
    Matrix4x4* m_transformMatrix = nullptr;
    GiftiEndianEnum::Enum m_endian = GiftiEndianEnum::ENDIAN_LITTLE;
    GiftiArrayIndexingOrderEnum::Enum m_arrayIndexingOrder = GiftiArrayIndexingOrderEnum::ROW_MAJOR_ORDER;
    NiftiDataTypeEnum::Enum m_dataType = NiftiDataTypeEnum::NIFTI_TYPE_FLOAT32;
    std::vector<int64_t> m_dimensions;
    GiftiEncodingEnum::Enum m_encoding = GiftiEncodingEnum::ASCII;
    AString m_externalFileName;
    int64_t m_externalFileOffset = 0;
    bool m_dataArrayDataHasBeenRead = false;
    std::vector<PendingDecode>* m_pendingDecodes = nullptr;
    const char* m_dataPayload = nullptr;
    int64_t m_dataPayloadSize = 0;
};

} // namespace pelio
