#include "CiftiInterface.h"

#include <cmath>
#include <limits>

using namespace pelio;

CiftiInterface::CiftiInterface() = default;

CiftiInterface::~CiftiInterface() = default;

bool CiftiInterface::checkRowIndex(const int64_t& index) const
{
    return index >= 0 && index < getNumberOfRows();
}

bool CiftiInterface::checkColumnIndex(const int64_t& index) const
{
    return index >= 0 && index < getNumberOfColumns();
}

bool CiftiInterface::getDataRangeFromAllMaps(float& minOut, float& maxOut) const
{
    if (m_dataRangeValid) {
        minOut = m_dataRangeMinimum;
        maxOut = m_dataRangeMaximum;
        return true;
    }
    const int64_t numRows = getNumberOfRows();
    const int64_t numCols = getNumberOfColumns();
    const float biggest = std::numeric_limits<float>::max();
    if (numRows < 1 || numCols < 1) {
        minOut = -biggest;
        maxOut = biggest;
        return false;
    }
    float minimum = biggest;
    float maximum = -biggest;
    std::vector<float> row(static_cast<size_t>(numCols));
    for (int64_t r = 0; r < numRows; ++r) {
        getRow(row.data(), r);
        for (const float v : row) {
            // Comparisons with NaN are false, so NaN changes neither bound.
            if (v > maximum) {
                maximum = v;
            }
            if (minimum > v) {
                minimum = v;
            }
        }
    }
    m_dataRangeMinimum = minimum;
    m_dataRangeMaximum = maximum;
    m_dataRangeValid = true;
    minOut = minimum;
    maxOut = maximum;
    return true;
}

void CiftiInterface::invalidateDataRange()
{
    m_dataRangeValid = false;
}
