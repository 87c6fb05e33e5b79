#pragma once

#include <cstdint>
#include <vector>

#include "AString.h"
#include "AbstractHeader.h"
#include "NiftiExtension.h"
#include "NiftiHeaderStructs.h"
#include "PelioPointer.h"

namespace pelio {

class PelioBinaryFile;
class VolumeSpace;

/// In-memory NIfTI header at NIfTI-2 width, whatever the version of the file.
class NiftiHeader : public AbstractHeader
{
public:
    struct Quirks
    {
        bool noExtender = false;
    };

    NiftiHeader();
    NiftiHeader(const NiftiHeader& rhs);
    NiftiHeader& operator=(const NiftiHeader& rhs);
    bool operator==(const NiftiHeader& rhs) const;

    bool hasGoodSpatialInformation() const override;
    HeaderType getType() const override { return NIFTI; }
    NiftiHeader* clone() const override;
    ~NiftiHeader() override;

    void read(PelioBinaryFile& inFile);
    void write(PelioBinaryFile& outFile, const int& version = 1, const bool& swapEndian = false);
    bool canWriteVersion(const int& version) const;
    int64_t computeVoxOffset(const int& version) const;

    std::vector<int64_t> getDimensions() const;
    int getNumComponents() const;
    static int typeToNumBits(const int64_t& type);
    bool getDataScaling(double& mult, double& offset) const;
    void setDataScaling(const double& mult, const double& offset);
    void clearDataScaling();
    void setDataType(const int16_t& type);
    void setDataTypeAndScaleRange(const int16_t& type, const double& minval, const double& maxval);
    void setDimensions(const std::vector<int64_t>& dimsIn);
    void setIntent(const int32_t& code, const char name[16]);
    void setDescription(const char descrip[80]);

    // Spatial and timing information.
    std::vector<std::vector<float>> getSForm() const;
    void setSForm(const std::vector<std::vector<float>>& sForm);
    std::vector<std::vector<float>> getFSLSpace() const;
    VolumeSpace getVolumeSpace() const;
    double getTimeStep() const;
    void setTimeStep(const double& seconds);
    AString toString() const;

    std::vector<PelioPointer<NiftiExtension>> m_extensions;
    nifti_2_header m_header;
    int32_t m_version = 0;
    bool m_isSwapped = false;
    AString m_fileName;

private:
    Quirks setupFrom(const nifti_1_header& header, const AString& filename);
    Quirks setupFrom(const nifti_2_header& header, const AString& filename);
    void prepareHeader(nifti_1_header& header) const;
    void prepareHeader(nifti_2_header& header) const;
    static void swapHeaderBytes(nifti_1_header& header);
    static void swapHeaderBytes(nifti_2_header& header);
    void copyExtensions(const NiftiHeader& rhs);
};

} // namespace pelio
