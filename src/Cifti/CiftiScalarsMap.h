#pragma once

#include <cstdint>
#include <vector>

#include "AString.h"
#include "CiftiMappingType.h"
#include "GiftiMetaData.h"
#include "PaletteColorMapping.h"
#include "PelioPointer.h"

class QXmlStreamReader;
class QXmlStreamWriter;

namespace pelio {

/// A dimension of named scalar maps, each with its own metadata and palette.
/// Palettes live in the metadata on disk and are decoded only when first asked for.
class CiftiScalarsMap : public CiftiMappingType
{
public:
    CiftiScalarsMap();
    explicit CiftiScalarsMap(const int64_t& length);
    CiftiScalarsMap(const CiftiScalarsMap& rhs);
    CiftiScalarsMap& operator=(const CiftiScalarsMap& rhs);
    ~CiftiScalarsMap() override;

    CiftiMappingType* clone() const override { return new CiftiScalarsMap(*this); }
    MappingType getType() const override { return SCALARS; }
    int64_t getLength() const override { return static_cast<int64_t>(m_maps.size()); }

    void setLength(const int64_t& length);
    void clear();

    const AString& getMapName(const int64_t& index) const;
    AString getIndexName(int64_t index) const override;
    /// Names are not part of the matrix layout, so they may change through a read-only mapping.
    void setMapName(const int64_t& index, const AString& name) const;
    GiftiMetaData* getMapMetadata(const int64_t& index) const;
    PaletteColorMapping* getMapPalette(const int64_t& index) const;

    int64_t getIndexFromNumberOrName(const AString& numberOrName) const override;

    bool operator==(const CiftiMappingType& rhs) const override;
    bool approximateMatch(const CiftiMappingType& rhs, AString* explanation = nullptr) const override;

    bool mutablesModified() const override;
    void clearMutablesModified() const override;

    void readXML1(QXmlStreamReader& xml) override;
    void readXML2(QXmlStreamReader& xml) override;
    void writeXML1(QXmlStreamWriter& xml) const override;
    void writeXML2(QXmlStreamWriter& xml) const override;

    /// One index of the dimension.
    struct ScalarMap
    {
        mutable AString m_name;
        mutable GiftiMetaData m_metaData;
        mutable PelioPointer<PaletteColorMapping> m_palette;

        ScalarMap() = default;
        ScalarMap(const ScalarMap& rhs);
        ScalarMap& operator=(const ScalarMap& rhs);

        bool operator==(const ScalarMap& rhs) const;
        PaletteColorMapping* getPalette() const;
        void readXML1(QXmlStreamReader& xml);
        void readXML2(QXmlStreamReader& xml);

    private:
        void readXML(QXmlStreamReader& xml, const bool cifti1);
    };

private:
    void readXML(QXmlStreamReader& xml, const bool cifti1);
    void writeXML(QXmlStreamWriter& xml) const;

    mutable bool m_namesModified = false;
    std::vector<ScalarMap> m_maps;
};

} // namespace pelio
