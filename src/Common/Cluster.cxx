#include "Cluster.h"

namespace pelio {

Cluster::Cluster()
    : PelioObject(), m_locationType(LOCATION_TYPE_UNKNOWN), m_key(-1), m_derivedValuesValid(false),
      m_splitClusterFlag(false)
{
}

Cluster::Cluster(const AString& name, const int32_t key, const std::vector<Vector3D>& coordinates)
    : PelioObject(), m_locationType(LOCATION_TYPE_UNKNOWN), m_name(name), m_key(key), m_coordinates(coordinates),
      m_derivedValuesValid(false), m_splitClusterFlag(false)
{
}

Cluster::Cluster(const Cluster& other)
    : PelioObject(other), m_locationType(other.m_locationType), m_name(other.m_name), m_key(other.m_key),
      m_coordinates(other.m_coordinates), m_centerOfGravity(other.m_centerOfGravity), m_derivedValuesValid(false),
      m_splitClusterFlag(false)
{
}

Cluster& Cluster::operator=(const Cluster& other)
{
    if (this != &other) {
        PelioObject::operator=(other);
        m_locationType = other.m_locationType;
        m_name = other.m_name;
        m_key = other.m_key;
        m_coordinates = other.m_coordinates;
        m_centerOfGravity = other.m_centerOfGravity;
    }
    return *this;
}

Cluster::~Cluster() {}

AString Cluster::toString() const
{
    computeCenterOfGravityAndLocation();
    return "Name=" + m_name + " LocationType=" + locationTypeToName(m_locationType) + " Key=" + AString::number(m_key) +
           " COG=" + m_centerOfGravity.toString(3) +
           " Number of Brainordinates=" + AString::number(static_cast<qlonglong>(m_coordinates.size()));
}

AString Cluster::locationTypeToName(const LocationType locationType)
{
    switch (locationType) {
    case LOCATION_TYPE_UNKNOWN:
        return "Unknown";
    case LOCATION_TYPE_CENTRAL:
        return "Central";
    case LOCATION_TYPE_LEFT:
        return "Left";
    case LOCATION_TYPE_RIGHT:
        return "Right";
    }
    return "invalid";
}

Cluster::LocationType Cluster::getLocationType() const
{
    computeCenterOfGravityAndLocation();
    return m_locationType;
}

Vector3D Cluster::getCenterOfGravityXYZ() const
{
    computeCenterOfGravityAndLocation();
    return m_centerOfGravity;
}

void Cluster::addCoordinate(const Vector3D& xyz)
{
    m_coordinates.push_back(xyz);
    m_derivedValuesValid = false;
}

void Cluster::mergeCoordinates(const Cluster& cluster)
{
    const std::vector<Vector3D> others = cluster.m_coordinates; // safe when merging with itself
    m_coordinates.insert(m_coordinates.end(), others.begin(), others.end());
    m_derivedValuesValid = false;
}

void Cluster::computeCenterOfGravityAndLocation() const
{
    if (m_derivedValuesValid) {
        return;
    }
    m_centerOfGravity = Vector3D(0.0f, 0.0f, 0.0f);
    m_locationType = LOCATION_TYPE_UNKNOWN;
    if (m_coordinates.empty()) {
        return;
    }
    Vector3D sum(0.0f, 0.0f, 0.0f);
    int64_t leftCount = 0;
    int64_t rightCount = 0;
    for (const Vector3D& xyz : m_coordinates) {
        sum += xyz;
        if (xyz[0] >= 0.0f) {
            ++rightCount;
        } else {
            ++leftCount; // below zero, or not a number
        }
    }
    m_centerOfGravity = sum / static_cast<float>(m_coordinates.size());

    const float total = static_cast<float>(leftCount + rightCount);
    const float percentLeft = 100.0f * static_cast<float>(leftCount) / total;
    const float percentRight = 100.0f * static_cast<float>(rightCount) / total;
    if ((percentLeft >= 40.0f) && (percentLeft <= 60.0f) && (percentRight >= 40.0f) && (percentRight <= 60.0f)) {
        m_locationType = LOCATION_TYPE_CENTRAL;
    } else if (percentLeft > percentRight) {
        m_locationType = LOCATION_TYPE_LEFT;
    } else {
        m_locationType = LOCATION_TYPE_RIGHT;
    }
    m_derivedValuesValid = true;
}

std::vector<Cluster*> Cluster::splitClusterIntoRightAndLeft() const
{
    std::vector<Vector3D> left;
    std::vector<Vector3D> right;
    for (const Vector3D& xyz : m_coordinates) {
        if (xyz[0] < 0.0f) {
            left.push_back(xyz);
        } else if (xyz[0] >= 0.0f) {
            right.push_back(xyz);
        }
    }
    std::vector<Cluster*> result;
    for (const std::vector<Vector3D>* side : {&left, &right}) {
        if (!side->empty()) {
            Cluster* part = new Cluster(m_name, m_key, *side);
            part->computeCenterOfGravityAndLocation();
            result.push_back(part);
        }
    }
    m_splitClusterFlag = !result.empty();
    return result;
}

} // namespace pelio
