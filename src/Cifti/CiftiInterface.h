#pragma once

#include <cstdint>
#include <vector>

#include "AString.h"
#include "CiftiXML.h"

namespace pelio {

class CiftiXMLOld;

/// Row and column access by vertex, voxel, coordinate and time point over a two-dimensional CIFTI matrix.
class CiftiInterface
{
public:
    CiftiInterface();

    virtual void getRow(float* rowOut, const int64_t& rowIndex) const = 0;
    virtual void getColumn(float* columnOut, const int64_t& columnIndex) const = 0;
    virtual int64_t getNumberOfColumns() const = 0;
    virtual int64_t getNumberOfRows() const = 0;
    virtual ~CiftiInterface();

    const CiftiXML& getCiftiXML() const { return m_xml; }

    bool checkRowIndex(const int64_t& index) const;
    bool checkColumnIndex(const int64_t& index) const;

    /// Range over every value, cached until invalidateDataRange; not guarded against concurrent first use.
    bool getDataRangeFromAllMaps(float& minOut, float& maxOut) const;
    void invalidateDataRange();

protected:
    CiftiXML m_xml;

private:
    mutable bool m_dataRangeValid = false;
    mutable float m_dataRangeMinimum = 0.0f;
    mutable float m_dataRangeMaximum = 0.0f;
};

} // namespace pelio
