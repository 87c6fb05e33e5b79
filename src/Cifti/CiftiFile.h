#pragma once

#include <cstdint>
#include <vector>

#include "AString.h"
#include "CiftiInterface.h"
#include "CiftiVersion.h"
#include "CiftiXML.h"
#include "MultiDimIterator.h"
#include "PelioPointer.h"

namespace pelio {

class CiftiXMLOld;

/// One CIFTI matrix of floats: read on demand from disk, held in memory or read from a server, and written
/// row by row or whole as NIfTI-2.
class CiftiFile : public CiftiInterface
{
public:
    enum ENDIAN
    {
        ANY = 0,
        NATIVE = 1,
        LITTLE = 2,
        BIG = 3
    };

    class ReadImplInterface
    {
    public:
        /// indexSelect holds one index per dimension after the first.
        virtual void getRow(float* dataOut, const std::vector<int64_t>& indexSelect,
                            const bool& tolerateShortRead) const = 0;
        virtual void getColumn(float* dataOut, const int64_t& index) const = 0;
        virtual bool isInMemory() const { return false; }
        virtual ~ReadImplInterface();
    };

    class WriteImplInterface : public ReadImplInterface
    {
    public:
        virtual void setRow(const float* dataIn, const std::vector<int64_t>& indexSelect) = 0;
        virtual void setColumn(const float* dataIn, const int64_t& index) = 0;
        virtual void close() {}
    };

    CiftiFile();
    explicit CiftiFile(const AString& fileName);
    ~CiftiFile() override;
    CiftiFile(const CiftiFile&) = delete;
    CiftiFile& operator=(const CiftiFile&) = delete;

    void openFile(const AString& fileName);
    void openURL(const AString& url);
    void openURL(const AString& url, const AString& userName, const AString& password);
    void close();

    void getRow(float* dataOut, const std::vector<int64_t>& indexSelect, const bool& tolerateShortRead = false) const;
    void getRow(float* dataOut, const int64_t& index, const bool& tolerateShortRead) const;
    void getRow(float* dataOut, const int64_t& index) const override;
    void getColumn(float* dataOut, const int64_t& index) const override;
    int64_t getNumberOfRows() const override;
    int64_t getNumberOfColumns() const override;

    const std::vector<int64_t>& getDimensions() const { return m_dims; }
    const AString& getFileName() const { return m_fileName; }
    MultiDimIterator getIteratorOverRows() const;
    bool isInMemory() const;

    void setCiftiXML(const CiftiXML& xml, const bool& useOldMetadata = true);
    void setCiftiXML(const CiftiXMLOld& xml, const bool& useOldMetadata = true);
    void setRow(const float* dataIn, const std::vector<int64_t>& indexSelect);
    void setRow(const float* dataIn, const int64_t& index);
    void setColumn(const float* dataIn, const int64_t& index);

    void setWritingFile(const AString& fileName, const CiftiVersion& writingVersion = CiftiVersion(),
                        const ENDIAN& endian = NATIVE);
    void setWritingDataTypeNoScaling(const int16_t& type = 16);
    void setWritingDataTypeAndScaling(const int16_t& type, const double& minval, const double& maxval);
    void writeFile(const AString& fileName, const CiftiVersion& writingVersion = CiftiVersion(),
                   const ENDIAN& endian = ANY);
    void convertToInMemory();
    void forgetMapping(const int& direction);

private:
    void verifyWriteImpl();
    void checkRowIndices(const std::vector<int64_t>& indexSelect) const;
    void checkColumnIndex2D(const int64_t& index) const;
    static void copyImplData(const ReadImplInterface* from, WriteImplInterface* to, const std::vector<int64_t>& dims);

    std::vector<int64_t> m_dims;
    PelioPointer<WriteImplInterface> m_writingImpl;
    PelioPointer<ReadImplInterface> m_readingImpl;
    AString m_writingFile;
    AString m_fileName;
    CiftiVersion m_onDiskVersion;
    ENDIAN m_endianPref = NATIVE;
    bool m_doWriteScaling = false;
    int16_t m_writingDataType = 16;
    double m_minScalingVal = -1.0;
    double m_maxScalingVal = 1.0;
    bool m_mappingsForgotten = false;
};

} // namespace pelio
