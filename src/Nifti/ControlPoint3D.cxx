#include "ControlPoint3D.h"

#include <cmath>

#include "MathFunctions.h"
#include "PelioLogger.h"
#include "SceneClass.h"
#include "SceneClassAssistant.h"

using namespace pelio;

namespace {

AString coordinateText(const float x, const float y, const float z)
{
    return AString(QString::number(static_cast<double>(x), 'g', 6)) + ", " +
           AString(QString::number(static_cast<double>(y), 'g', 6)) + ", " +
           AString(QString::number(static_cast<double>(z), 'g', 6));
}

} // namespace

ControlPoint3D::ControlPoint3D(const float sourceXYZ[3], const float targetXYZ[3])
    : ControlPoint3D(sourceXYZ[0], sourceXYZ[1], sourceXYZ[2], targetXYZ[0], targetXYZ[1], targetXYZ[2])
{
}

ControlPoint3D::ControlPoint3D(const float sourceX, const float sourceY, const float sourceZ, const float targetX,
                               const float targetY, const float targetZ)
    : PelioObjectTracksModification(), m_sourceX(sourceX), m_sourceY(sourceY), m_sourceZ(sourceZ), m_targetX(targetX),
      m_targetY(targetY), m_targetZ(targetZ)
{
    initializeInstance();
    setModified();
}

ControlPoint3D::ControlPoint3D(const ControlPoint3D& obj)
    : PelioObjectTracksModification(obj), m_sourceX(obj.m_sourceX), m_sourceY(obj.m_sourceY), m_sourceZ(obj.m_sourceZ),
      m_targetX(obj.m_targetX), m_targetY(obj.m_targetY), m_targetZ(obj.m_targetZ), m_transformedX(obj.m_transformedX),
      m_transformedY(obj.m_transformedY), m_transformedZ(obj.m_transformedZ)
{
    initializeInstance();
    setModified();
}

ControlPoint3D& ControlPoint3D::operator=(const ControlPoint3D& obj)
{
    if (this != &obj) {
        PelioObject::operator=(obj);
        copyHelperControlPoint3D(obj);
    }
    return *this;
}

ControlPoint3D::~ControlPoint3D() = default;

void ControlPoint3D::initializeInstance()
{
    m_sceneAssistant.reset(new SceneClassAssistant());
    m_sceneAssistant->add("m_sourceX", &m_sourceX);
    m_sceneAssistant->add("m_sourceY", &m_sourceY);
    m_sceneAssistant->add("m_sourceZ", &m_sourceZ);
    m_sceneAssistant->add("m_targetX", &m_targetX);
    m_sceneAssistant->add("m_targetY", &m_targetY);
    m_sceneAssistant->add("m_targetZ", &m_targetZ);
    m_sceneAssistant->add("m_transformedX", &m_transformedX);
    m_sceneAssistant->add("m_transformedY", &m_transformedY);
    m_sceneAssistant->add("m_transformedZ", &m_transformedZ);
}

SceneClass* ControlPoint3D::saveToScene(const SceneAttributes* sceneAttributes, const AString& instanceName)
{
    SceneClass* sceneClass = new SceneClass(instanceName, "ControlPoint", 1);
    m_sceneAssistant->saveMembers(sceneAttributes, sceneClass);
    return sceneClass;
}

void ControlPoint3D::restoreFromScene(const SceneAttributes* sceneAttributes, const SceneClass* sceneClass)
{
    if (sceneClass == nullptr) {
        return;
    }
    m_sceneAssistant->restoreMembers(sceneAttributes, sceneClass);
}

void ControlPoint3D::copyHelperControlPoint3D(const ControlPoint3D& obj)
{
    m_sourceX = obj.m_sourceX;
    m_sourceY = obj.m_sourceY;
    m_sourceZ = obj.m_sourceZ;
    m_targetX = obj.m_targetX;
    m_targetY = obj.m_targetY;
    m_targetZ = obj.m_targetZ;
    m_transformedX = obj.m_transformedX;
    m_transformedY = obj.m_transformedY;
    m_transformedZ = obj.m_transformedZ;
    setModified();
}

void ControlPoint3D::getSourceXYZ(float xyzOut[3]) const
{
    xyzOut[0] = m_sourceX;
    xyzOut[1] = m_sourceY;
    xyzOut[2] = m_sourceZ;
}

void ControlPoint3D::getSourceXYZ(double xyzOut[3]) const
{
    xyzOut[0] = m_sourceX;
    xyzOut[1] = m_sourceY;
    xyzOut[2] = m_sourceZ;
}

void ControlPoint3D::getTargetXYZ(float xyzOut[3]) const
{
    xyzOut[0] = m_targetX;
    xyzOut[1] = m_targetY;
    xyzOut[2] = m_targetZ;
}

void ControlPoint3D::getTargetXYZ(double xyzOut[3]) const
{
    xyzOut[0] = m_targetX;
    xyzOut[1] = m_targetY;
    xyzOut[2] = m_targetZ;
}

void ControlPoint3D::getTransformedXYZ(float xyzOut[3]) const
{
    xyzOut[0] = m_transformedX;
    xyzOut[1] = m_transformedY;
    xyzOut[2] = m_transformedZ;
}

void ControlPoint3D::getTransformedXYZ(double xyzOut[3]) const
{
    xyzOut[0] = m_transformedX;
    xyzOut[1] = m_transformedY;
    xyzOut[2] = m_transformedZ;
}

void ControlPoint3D::setTransformedXYZ(const float xyz[3])
{
    m_transformedX = xyz[0];
    m_transformedY = xyz[1];
    m_transformedZ = xyz[2];
}

void ControlPoint3D::setTransformedXYZ(const double xyz[3])
{
    m_transformedX = static_cast<float>(xyz[0]);
    m_transformedY = static_cast<float>(xyz[1]);
    m_transformedZ = static_cast<float>(xyz[2]);
}

void ControlPoint3D::getErrorMeasurements(float errorsOut[4]) const
{
    const float dx = m_targetX - m_transformedX;
    const float dy = m_targetY - m_transformedY;
    const float dz = m_targetZ - m_transformedZ;
    errorsOut[0] = std::fabs(dx);
    errorsOut[1] = std::fabs(dy);
    errorsOut[2] = std::fabs(dz);
    errorsOut[3] = std::sqrt(dx * dx + dy * dy + dz * dz);
}

void ControlPoint3D::getSourceNormalVector(const std::vector<ControlPoint3D>& controlPoints, float normalVectorOut[3])
{
    if (controlPoints.size() < 3) {
        normalVectorOut[0] = 0.0f;
        normalVectorOut[1] = 0.0f;
        normalVectorOut[2] = 1.0f;
        PelioLogSevere("Cannot compute normal vector for fewer than three control points.");
        return;
    }
    float s0[3], s1[3], s2[3];
    controlPoints[0].getSourceXYZ(s0);
    controlPoints[1].getSourceXYZ(s1);
    controlPoints[2].getSourceXYZ(s2);
    MathFunctions::normalVector(s0, s1, s2, normalVectorOut);
}

AString ControlPoint3D::toString() const
{
    return "Source: (" + coordinateText(m_sourceX, m_sourceY, m_sourceZ) + ")  Target: (" +
           coordinateText(m_targetX, m_targetY, m_targetZ) + ")  Transformed: (" +
           coordinateText(m_transformedX, m_transformedY, m_transformedZ) + ")";
}
