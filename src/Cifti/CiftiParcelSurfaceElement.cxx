#include "CiftiParcelSurfaceElement.h"

namespace pelio {

bool CiftiParcelSurfaceElement::operator==(const CiftiParcelSurfaceElement& rhs) const
{
    if (m_structure != rhs.m_structure || m_numNodes != rhs.m_numNodes) {
        return false;
    }
    if (m_lookup.empty()) {
        return true;
    }
    return m_lookup == rhs.m_lookup;
}

} // namespace pelio
