#pragma once

#include <cstdint>
#include <vector>

#include "CiftiFile.h"
#include "MultiDimArray.h"

namespace pelio {

/// CIFTI data held wholly in memory.
class CiftiMemoryImpl : public CiftiFile::WriteImplInterface
{
public:
    explicit CiftiMemoryImpl(const std::vector<int64_t>& dims);

    void getRow(float* dataOut, const std::vector<int64_t>& indexSelect, const bool& tolerateShortRead) const override;
    void getColumn(float* dataOut, const int64_t& index) const override;
    bool isInMemory() const override { return true; }
    void setRow(const float* dataIn, const std::vector<int64_t>& indexSelect) override;
    void setColumn(const float* dataIn, const int64_t& index) override;

private:
    MultiDimArray<float> m_array;
};

} // namespace pelio
