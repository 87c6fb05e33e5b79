#include "StringTableModel.h"

#include <algorithm>

using namespace pelio;

StringTableModel::StringTableModel(const int32_t numberOfRows, const int32_t numberOfColumns,
                                   const int32_t floatingPointPrecision)
    : m_numberOfRows(std::max(numberOfRows, 0)), m_numberOfColumns(std::max(numberOfColumns, 0)),
      m_floatingPointPrecision(floatingPointPrecision)
{
    m_stringTable.resize(static_cast<size_t>(m_numberOfRows) * static_cast<size_t>(m_numberOfColumns));
    m_columnAlignment.resize(m_numberOfColumns, ALIGN_RIGHT);
}

StringTableModel::~StringTableModel() {}

void StringTableModel::setColumnAlignment(const int32_t column, const Alignment alignment)
{
    m_columnAlignment[column] = alignment;
}

void StringTableModel::setElement(const int32_t row, const int32_t column, const AString& value)
{
    m_stringTable[getOffset(row, column)] = value;
}

void StringTableModel::setElement(const int32_t row, const int32_t column, const char* value)
{
    setElement(row, column, AString(QString::fromUtf8(value)));
}

void StringTableModel::setElement(const int32_t row, const int32_t column, const bool value)
{
    setElement(row, column, AString(value ? "true" : "false"));
}

void StringTableModel::setElement(const int32_t row, const int32_t column, const int value)
{
    setElement(row, column, AString(QString::number(value)));
}

void StringTableModel::setElement(const int32_t row, const int32_t column, const long value)
{
    setElement(row, column, AString(QString::number(value)));
}

void StringTableModel::setElement(const int32_t row, const int32_t column, const long long value)
{
    setElement(row, column, AString(QString::number(value)));
}

void StringTableModel::setElement(const int32_t row, const int32_t column, const double value)
{
    setElement(row, column, AString(QString::number(value, 'f', m_floatingPointPrecision)));
}

AString StringTableModel::getInString() const
{
    if (m_numberOfRows <= 0) {
        return AString();
    }
    std::vector<int> widths(m_numberOfColumns, 0);
    for (int32_t r = 0; r < m_numberOfRows; ++r) {
        for (int32_t c = 0; c < m_numberOfColumns; ++c) {
            widths[c] = std::max(widths[c], static_cast<int>(m_stringTable[getOffset(r, c)].length()));
        }
    }
    QString text;
    for (int32_t r = 0; r < m_numberOfRows; ++r) {
        for (int32_t c = 0; c < m_numberOfColumns; ++c) {
            const AString& cell = m_stringTable[getOffset(r, c)];
            if (m_columnAlignment[c] == ALIGN_LEFT) {
                text += cell.leftJustified(widths[c], ' ');
            } else {
                text += cell.rightJustified(widths[c], ' ');
            }
            text += "   ";
        }
        text += "\n";
    }
    return text;
}
