#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

#include <QHash>
#include <QLatin1String>
#include <QString>

#include "AString.h"
#include "CiftiMappingType.h"
#include "PelioCompact3DLookup.h"
#include "StructureEnum.h"
#include "VolumeSpace.h"
#include "VoxelIJK.h"

namespace pelio {

/// A CIFTI dimension whose indices are named parcels of surface vertices and
/// voxels. Parcels never overlap, names are unique and every index is held
/// against its surface or volume whenever a parcel is added.
class CiftiParcelsMap : public CiftiMappingType
{
public:
    struct Parcel
    {
        std::map<StructureEnum::Enum, std::set<int64_t>> m_surfaceNodes;
        std::set<VoxelIJK> m_voxelIndices;
        AString m_name;

        bool operator==(const Parcel& rhs) const;
        bool operator!=(const Parcel& rhs) const { return !(*this == rhs); }
        /// Same vertices and voxels; names only shape the explanation.
        bool approximateMatch(const Parcel& rhs, AString* explanation = nullptr) const;
    };

    CiftiParcelsMap();
    CiftiParcelsMap(const CiftiParcelsMap& rhs) = default;
    CiftiParcelsMap& operator=(const CiftiParcelsMap& rhs) = default;

    CiftiParcelsMap* clone() const override { return new CiftiParcelsMap(*this); }
    MappingType getType() const override { return PARCELS; }
    int64_t getLength() const override { return static_cast<int64_t>(m_parcels.size()); }
    int64_t getIndexFromNumberOrName(const AString& numberOrName) const override;
    /// Throws DataFileException when the index is not a parcel's.
    AString getIndexName(int64_t index) const override;
    bool operator==(const CiftiMappingType& rhs) const override;
    bool approximateMatch(const CiftiMappingType& rhs, AString* explanation = nullptr) const override;
    void readXML1(QXmlStreamReader& xml) override;
    void readXML2(QXmlStreamReader& xml) override;
    void writeXML1(QXmlStreamWriter& xml) const override;
    void writeXML2(QXmlStreamWriter& xml) const override;

    const std::vector<Parcel>& getParcels() const { return m_parcels; }

    void addSurface(int64_t numberOfNodes, StructureEnum::Enum structure);
    void setVolumeSpace(const VolumeSpace& space);
    void addParcel(const Parcel& parcel);
    void clear();

    int64_t getIndexForNode(int64_t node, StructureEnum::Enum structure) const;
    int64_t getIndexForVoxel(const int64_t* ijk) const;
    int64_t getIndexForVoxel(int64_t i, int64_t j, int64_t k) const;

    std::vector<StructureEnum::Enum> getParcelSurfaceStructures() const;
    /// -1 when the structure was not added.
    int64_t getSurfaceNumberOfNodes(StructureEnum::Enum structure) const;
    bool hasSurface(StructureEnum::Enum structure) const;
    bool hasSurfaceData(StructureEnum::Enum structure) const;
    bool hasVolumeData() const;
    const VolumeSpace& getVolumeSpace() const;

private:
    struct SurfaceInfo
    {
        int64_t m_numNodes = 0;
        // Keyed by vertex: memory follows the vertices that parcels use, not
        // the surface size a file claims.
        std::unordered_map<int64_t, int64_t> m_lookup;
    };

    void readXML(QXmlStreamReader& xml, bool cifti2);
    static Parcel readParcel1(QXmlStreamReader& xml);
    static Parcel readParcel2(QXmlStreamReader& xml);
    static Parcel readParcel(QXmlStreamReader& xml, const QLatin1String& vertexElement);
    void readSurface(QXmlStreamReader& xml, bool cifti2);
    void writeXML(QXmlStreamWriter& xml, bool cifti2) const;
    static std::vector<int64_t> readIndexArray(QXmlStreamReader& xml);

    std::vector<Parcel> m_parcels;
    // Position of each parcel by name: files can hold many parcels, and every name must be unique.
    QHash<QString, int64_t> m_parcelIndexByName;
    VolumeSpace m_volumeSpace;
    bool m_haveVolumeSpace = false;
    bool m_ignoreVolumeSpace = false;
    PelioCompact3DLookup<int64_t> m_volumeLookup;
    std::map<StructureEnum::Enum, SurfaceInfo> m_surfaceInfo;
};

} // namespace pelio
