#include "CiftiNamedMapElement.h"

#include "GiftiLabelTable.h"
#include "PaletteColorMapping.h"

namespace pelio {

CiftiNamedMapElement::CiftiNamedMapElement() = default;

CiftiNamedMapElement::CiftiNamedMapElement(const CiftiNamedMapElement& rhs)
    : m_mapName(rhs.m_mapName), m_mapMetaData(rhs.m_mapMetaData)
{
    if (rhs.m_labelTable) {
        m_labelTable.grabNew(new GiftiLabelTable(*rhs.m_labelTable));
    }
    if (rhs.m_palette) {
        m_palette.grabNew(new PaletteColorMapping(*rhs.m_palette));
    }
}

CiftiNamedMapElement& CiftiNamedMapElement::operator=(const CiftiNamedMapElement& rhs)
{
    if (this == &rhs) {
        return *this;
    }
    m_mapName = rhs.m_mapName;
    m_mapMetaData = rhs.m_mapMetaData;
    if (rhs.m_labelTable) {
        m_labelTable.grabNew(new GiftiLabelTable(*rhs.m_labelTable));
    } else {
        m_labelTable.grabNew(nullptr);
    }
    if (rhs.m_palette) {
        m_palette.grabNew(new PaletteColorMapping(*rhs.m_palette));
    } else {
        m_palette.grabNew(nullptr);
    }
    return *this;
}

CiftiNamedMapElement::~CiftiNamedMapElement() = default;

bool CiftiNamedMapElement::operator==(const CiftiNamedMapElement& rhs) const
{
    if (m_mapName != rhs.m_mapName) {
        return false;
    }
    if (!m_labelTable && !rhs.m_labelTable) {
        return true;
    }
    if (!m_labelTable || !rhs.m_labelTable) {
        return false;
    }
    return m_labelTable->matches(*rhs.m_labelTable, false, false);
}

} // namespace pelio
