#pragma once

#include <cstdint>
#include <fstream>
#include <memory>

#include "AString.h"
#include "GiftiEncodingEnum.h"
#include "PelioObject.h"

namespace pelio {

class GiftiDataArray;
class GiftiLabelTable;
class GiftiMetaData;
class XmlWriter;

/// Streams a GIFTI document to disk one data array at a time.
/// The document (and its external data file) are written under temporary names beside their targets and
/// renamed into place by finish(), so a failed write never destroys the previous file.
class GiftiFileWriter : public PelioObject
{
public:
    GiftiFileWriter(const AString& filename, const GiftiEncodingEnum::Enum encoding);
    ~GiftiFileWriter() override;

    GiftiFileWriter(const GiftiFileWriter&) = delete;
    GiftiFileWriter& operator=(const GiftiFileWriter&) = delete;

    AString toString() const override;

    void start(const int32_t numberOfDataArrays, const GiftiMetaData* metadata, const GiftiLabelTable* labelTable);
    void writeDataArray(GiftiDataArray* gda);
    void finish();

    AString getExternalFileNamePrefix() const;
    AString getExternalFileNameForWriting() const;
    void removeExternalFiles(const bool keepExternalFileJustWritten = false);

    int64_t getMaximumExternalFileSize() const { return m_maximumExternalFileSize; }
    void setMaximumExternalFileSize(const int64_t size) { m_maximumExternalFileSize = size; }

private:
    void closeFiles();
    void verifyOpened();
    void discardTemporaryFiles();
    static AString createTemporaryNameBeside(const AString& targetName);

    std::unique_ptr<std::ofstream> m_xmlFileStream;
    std::unique_ptr<std::ofstream> m_externalFileStream;
    int32_t m_numberOfDataArrays = 0;
    int64_t m_maximumExternalFileSize = 1073741824;
    AString m_fileName;
    GiftiEncodingEnum::Enum m_encoding;
    std::unique_ptr<XmlWriter> m_xmlWriter;
    int32_t m_numberOfDataArraysWritten = 0;
    AString m_temporaryXmlFileName;
    AString m_temporaryExternalFileName;
    bool m_finished = false;
};

} // namespace pelio
