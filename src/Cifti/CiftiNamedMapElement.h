#pragma once

#include <QString>

#include <map>

#include "AString.h"
#include "PelioPointer.h"

namespace pelio {

class GiftiLabelTable;
class PaletteColorMapping;

/// One named map of an older CIFTI scalars or labels map. Owns its label table and palette: copies get
/// their own.
class CiftiNamedMapElement
{
public:
    CiftiNamedMapElement();
    CiftiNamedMapElement(const CiftiNamedMapElement& rhs);
    CiftiNamedMapElement& operator=(const CiftiNamedMapElement& rhs);
    ~CiftiNamedMapElement();

    QString m_mapName;
    /// Null for a scalars map.
    PelioPointer<GiftiLabelTable> m_labelTable;
    std::map<AString, AString> m_mapMetaData;
    /// Decoded palette once asked for; null until then.
    PelioPointer<PaletteColorMapping> m_palette;

    /// Same name and the same label keys and names; metadata and palettes are not compared.
    bool operator==(const CiftiNamedMapElement& rhs) const;
    bool operator!=(const CiftiNamedMapElement& rhs) const { return !(*this == rhs); }
};

} // namespace pelio
