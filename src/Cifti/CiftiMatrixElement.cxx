#include "CiftiMatrixElement.h"

#include "PaletteColorMapping.h"

namespace pelio {

CiftiMatrixElement::CiftiMatrixElement() = default;

CiftiMatrixElement::CiftiMatrixElement(const CiftiMatrixElement& rhs)
    : m_labelTable(rhs.m_labelTable), m_userMetaData(rhs.m_userMetaData), m_matrixIndicesMap(rhs.m_matrixIndicesMap),
      m_volume(rhs.m_volume)
{
    if (rhs.m_palette) {
        m_palette.grabNew(new PaletteColorMapping(*rhs.m_palette));
    }
}

CiftiMatrixElement& CiftiMatrixElement::operator=(const CiftiMatrixElement& rhs)
{
    if (this == &rhs) {
        return *this;
    }
    m_labelTable = rhs.m_labelTable;
    m_userMetaData = rhs.m_userMetaData;
    m_matrixIndicesMap = rhs.m_matrixIndicesMap;
    m_volume = rhs.m_volume;
    if (rhs.m_palette) {
        m_palette.grabNew(new PaletteColorMapping(*rhs.m_palette));
    } else {
        m_palette.grabNew(nullptr);
    }
    return *this;
}

CiftiMatrixElement::~CiftiMatrixElement() = default;

} // namespace pelio
