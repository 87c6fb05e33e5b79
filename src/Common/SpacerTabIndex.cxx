#include "SpacerTabIndex.h"

#include <vector>

using namespace pelio;

SpacerTabIndex::SpacerTabIndex() : PelioObject() {}

SpacerTabIndex::SpacerTabIndex(const int32_t windowIndex, const int32_t rowIndex, const int32_t columnIndex)
    : PelioObject(), m_windowIndex(windowIndex), m_rowIndex(rowIndex), m_columnIndex(columnIndex)
{
}

SpacerTabIndex::SpacerTabIndex(const SpacerTabIndex& obj)
    : PelioObject(obj), m_windowIndex(obj.m_windowIndex), m_rowIndex(obj.m_rowIndex), m_columnIndex(obj.m_columnIndex)
{
}

SpacerTabIndex& SpacerTabIndex::operator=(const SpacerTabIndex& obj)
{
    if (this != &obj) {
        PelioObject::operator=(obj);
        m_windowIndex = obj.m_windowIndex;
        m_rowIndex = obj.m_rowIndex;
        m_columnIndex = obj.m_columnIndex;
    }
    return *this;
}

SpacerTabIndex::~SpacerTabIndex() = default;

bool SpacerTabIndex::operator==(const SpacerTabIndex& obj) const
{
    return (m_windowIndex == obj.m_windowIndex) && (m_rowIndex == obj.m_rowIndex) &&
           (m_columnIndex == obj.m_columnIndex);
}

bool SpacerTabIndex::operator<(const SpacerTabIndex& obj) const
{
    if (m_windowIndex != obj.m_windowIndex) {
        return m_windowIndex < obj.m_windowIndex;
    }
    if (m_rowIndex != obj.m_rowIndex) {
        return m_rowIndex < obj.m_rowIndex;
    }
    return m_columnIndex < obj.m_columnIndex;
}

bool SpacerTabIndex::isValid() const
{
    return (m_windowIndex >= 0) && (m_rowIndex >= 0) && (m_columnIndex >= 0);
}

void SpacerTabIndex::reset()
{
    m_windowIndex = -1;
    m_rowIndex = -1;
    m_columnIndex = -1;
}

AString SpacerTabIndex::getXmlAttributeText() const
{
    return AString("%1,%2,%3").arg(m_windowIndex).arg(m_rowIndex).arg(m_columnIndex);
}

// Any separator is accepted; fewer than three numbers leave the index invalid.
void SpacerTabIndex::setFromXmlAttributeText(const AString& text)
{
    reset();
    if (text.isEmpty()) {
        return;
    }
    std::vector<int> numbers;
    AString::toNumbers(text, numbers);
    if (numbers.size() >= 3) {
        m_windowIndex = numbers[0];
        m_rowIndex = numbers[1];
        m_columnIndex = numbers[2];
    }
}

AString SpacerTabIndex::getRowColumnGuiText() const
{
    return AString("Row=%1, Column=%2").arg(m_rowIndex + 1).arg(m_columnIndex + 1);
}

AString SpacerTabIndex::getWindowRowColumnGuiText() const
{
    return AString("Window=%1, ").arg(m_windowIndex + 1) + getRowColumnGuiText();
}

AString SpacerTabIndex::toString() const
{
    return AString("SpacerTabIndex: windowIndex=%1, rowIndex=%2, columnIndex=%3")
        .arg(m_windowIndex)
        .arg(m_rowIndex)
        .arg(m_columnIndex);
}
