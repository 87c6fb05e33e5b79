#pragma once

#include <cstdint>
#include <vector>

#include "AString.h"
#include "PelioObject.h"

namespace pelio {

/// A grid of texts printed as fixed-width columns (statistics, clusters, label keys).
class StringTableModel : public PelioObject
{
public:
    enum Alignment
    {
        ALIGN_LEFT = 0,
        ALIGN_RIGHT = 1
    };

    StringTableModel(const int32_t numberOfRows, const int32_t numberOfColumns,
                     const int32_t floatingPointPrecision = 3);
    virtual ~StringTableModel();

    int32_t getNumberOfRows() const { return m_numberOfRows; }
    int32_t getNumberOfColumns() const { return m_numberOfColumns; }

    void setColumnAlignment(const int32_t column, const Alignment alignment);

    void setElement(const int32_t row, const int32_t column, const AString& value);
    void setElement(const int32_t row, const int32_t column, const char* value);
    void setElement(const int32_t row, const int32_t column, const bool value);
    void setElement(const int32_t row, const int32_t column, const int value);
    void setElement(const int32_t row, const int32_t column, const long value);
    void setElement(const int32_t row, const int32_t column, const long long value);
    void setElement(const int32_t row, const int32_t column, const double value);

    int32_t getOffset(const int32_t row, const int32_t column) const { return row * m_numberOfColumns + column; }

    AString getInString() const;

private:
    int32_t m_numberOfRows;
    int32_t m_numberOfColumns;
    int32_t m_floatingPointPrecision;
    std::vector<AString> m_stringTable;
    std::vector<Alignment> m_columnAlignment;
};

} // namespace pelio
