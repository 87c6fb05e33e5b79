#include "CiftiParcelNodesElement.h"

#include <algorithm>

namespace pelio {

bool CiftiParcelNodesElement::operator==(const CiftiParcelNodesElement& rhs) const
{
    if (m_structure != rhs.m_structure || m_nodes.size() != rhs.m_nodes.size()) {
        return false;
    }
    // A parcel's vertices are a set: listing order carries no meaning.
    std::vector<int64_t> mine(m_nodes), theirs(rhs.m_nodes);
    std::sort(mine.begin(), mine.end());
    std::sort(theirs.begin(), theirs.end());
    return mine == theirs;
}

} // namespace pelio
