#pragma once

#include <cstdint>
#include <vector>

#include "AString.h"
#include "PelioObject.h"
#include "Vector3D.h"

namespace pelio {

/// Brainordinates of one label that form a cluster, with a cached centre of
/// gravity and side (left x < 0, right x >= 0, or central when spanning both).
class Cluster : public PelioObject
{
public:
    enum LocationType : int32_t
    {
        LOCATION_TYPE_UNKNOWN = 0,
        LOCATION_TYPE_CENTRAL = 1,
        LOCATION_TYPE_LEFT = 2,
        LOCATION_TYPE_RIGHT = 3
    };

    Cluster();
    Cluster(const AString& name, const int32_t key, const std::vector<Vector3D>& coordinates);
    Cluster(const Cluster& other);
    Cluster& operator=(const Cluster& other);
    virtual ~Cluster();

    virtual AString toString() const override;

    bool isValid() const { return !m_coordinates.empty(); }
    AString getName() const { return m_name; }
    int32_t getKey() const { return m_key; }

    LocationType getLocationType() const;
    AString getLocationTypeName() const { return locationTypeToName(m_locationType); }
    static AString locationTypeToName(const LocationType locationType);

    Vector3D getCenterOfGravityXYZ() const;
    int64_t getNumberOfBrainordinates() const { return static_cast<int64_t>(m_coordinates.size()); }
    void addCoordinate(const Vector3D& xyz);
    Vector3D getCoordinate(const int64_t index) const { return m_coordinates[index]; }
    void mergeCoordinates(const Cluster& cluster);
    void invalidateCenterOfGravityAndLocation() { m_derivedValuesValid = false; }

    /// New clusters owned by the caller: the left part first, then the right.
    std::vector<Cluster*> splitClusterIntoRightAndLeft() const;
    bool isSplitClusterFlag() const { return m_splitClusterFlag; }

private:
    void computeCenterOfGravityAndLocation() const;

    mutable LocationType m_locationType;
    AString m_name;
    int32_t m_key;
    std::vector<Vector3D> m_coordinates;
    mutable Vector3D m_centerOfGravity;
    mutable bool m_derivedValuesValid;
    mutable bool m_splitClusterFlag;
};

} // namespace pelio
