#pragma once

#include <cstdint>

#include "AString.h"
#include "PelioObject.h"

namespace pelio {

/// Address of a spacer cell of a window's tile-tabs grid: window, row and
/// column, all zero-based. Valid when none of the three is negative.
class SpacerTabIndex : public PelioObject
{
public:
    SpacerTabIndex();
    SpacerTabIndex(const int32_t windowIndex, const int32_t rowIndex, const int32_t columnIndex);
    SpacerTabIndex(const SpacerTabIndex& obj);
    SpacerTabIndex& operator=(const SpacerTabIndex& obj);
    ~SpacerTabIndex() override;

    bool operator==(const SpacerTabIndex& obj) const;
    bool operator!=(const SpacerTabIndex& obj) const { return !(*this == obj); }
    bool operator<(const SpacerTabIndex& obj) const;

    bool isValid() const;
    int32_t getWindowIndex() const { return m_windowIndex; }
    int32_t getRowIndex() const { return m_rowIndex; }
    int32_t getColumnIndex() const { return m_columnIndex; }
    void setRowIndex(const int32_t rowIndex) { m_rowIndex = rowIndex; }
    void setColumnIndex(const int32_t columnIndex) { m_columnIndex = columnIndex; }
    void reset();

    AString getXmlAttributeText() const;
    void setFromXmlAttributeText(const AString& text);
    AString getRowColumnGuiText() const;
    AString getWindowRowColumnGuiText() const;

    AString toString() const override;

private:
    int32_t m_windowIndex = -1;
    int32_t m_rowIndex = -1;
    int32_t m_columnIndex = -1;
};

} // namespace pelio
