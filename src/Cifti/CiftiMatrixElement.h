#pragma once

#include <map>
#include <vector>

#include "AString.h"
#include "CiftiLabelElement.h"
#include "CiftiMatrixIndicesMapElement.h"
#include "CiftiVolumeElement.h"
#include "PelioPointer.h"

namespace pelio {

class PaletteColorMapping;

/// One matrix of the older CIFTI tree. Owns its palette: copies get their own.
class CiftiMatrixElement
{
public:
    CiftiMatrixElement();
    CiftiMatrixElement(const CiftiMatrixElement& rhs);
    CiftiMatrixElement& operator=(const CiftiMatrixElement& rhs);
    ~CiftiMatrixElement();

    std::vector<CiftiLabelElement> m_labelTable;
    /// Also holds the file palette as text, as read.
    std::map<AString, AString> m_userMetaData;
    /// Decoded file palette once asked for; null until then.
    PelioPointer<PaletteColorMapping> m_palette;
    std::vector<CiftiMatrixIndicesMapElement> m_matrixIndicesMap;
    /// Only the first entry is written.
    std::vector<CiftiVolumeElement> m_volume;
};

} // namespace pelio
