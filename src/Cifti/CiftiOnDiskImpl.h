#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "AString.h"
#include "CiftiFile.h"
#include "CiftiVersion.h"
#include "CiftiXML.h"
#include "NiftiIO.h"

namespace pelio {

/// CIFTI data in a NIfTI file, read and written one row at a time.
class CiftiOnDiskImpl : public CiftiFile::WriteImplInterface
{
public:
    /// Opens an existing file for reading and checks its header against its XML.
    explicit CiftiOnDiskImpl(const AString& fileName);
    /// Creates a new NIfTI-2 file holding the header and XML; values are written later. The file is made at
    /// createPath when given, else at fileName, and takes that place at close; compressed files cannot also
    /// be read.
    CiftiOnDiskImpl(const AString& fileName, const CiftiXML& xml, const CiftiVersion& version, const bool& swapEndian,
                    const int16_t& dataType, const bool& rescale, const double& minval, const double& maxval,
                    const AString& createPath = AString(), const bool& withRead = true);
    ~CiftiOnDiskImpl() override;

    void getRow(float* dataOut, const std::vector<int64_t>& indexSelect, const bool& tolerateShortRead) const override;
    void getColumn(float* dataOut, const int64_t& index) const override;
    void setRow(const float* dataIn, const std::vector<int64_t>& indexSelect) override;
    void setColumn(const float* dataIn, const int64_t& index) override;
    void close() override;
    /// Drops a file being written without putting it in place.
    void abandon();

    /// The XML read at opening; only valid until releaseXML.
    const CiftiXML& getCiftiXML() const;
    /// Drops the XML copy and the header's extensions once the file object holds the XML.
    void releaseXML();

    /// The name the file was opened or created under, for same-file tests.
    const AString& getFilename() const { return m_fileName; }
    bool isSwapped() const;

    /// Warns when the name does not end as its mapping combination asks.
    static void warnForBadExtension(const AString& fileName, const CiftiXML& xml);

private:
    void setNiftiDimensions(const std::vector<int64_t>& dims);

    mutable NiftiIO m_nifti;
    std::unique_ptr<CiftiXML> m_xml;
    std::vector<int64_t> m_dims;
    AString m_fileName;
};

} // namespace pelio
