#pragma once

#include <memory>
#include <vector>

#include "PelioObjectTracksModification.h"
#include "SceneableInterface.h"

namespace pelio {

class SceneClassAssistant;

/// A landmark pair: where a source position should go, and where the last fit put it.
class ControlPoint3D : public PelioObjectTracksModification, public SceneableInterface
{
public:
    ControlPoint3D(const float sourceXYZ[3], const float targetXYZ[3]);
    ControlPoint3D(const float sourceX, const float sourceY, const float sourceZ, const float targetX,
                   const float targetY, const float targetZ);
    ControlPoint3D(const ControlPoint3D& obj);
    ControlPoint3D& operator=(const ControlPoint3D& obj);
    ~ControlPoint3D() override;

    void getSourceXYZ(float xyzOut[3]) const;
    void getSourceXYZ(double xyzOut[3]) const;
    void getTargetXYZ(float xyzOut[3]) const;
    void getTargetXYZ(double xyzOut[3]) const;
    void getTransformedXYZ(float xyzOut[3]) const;
    void getTransformedXYZ(double xyzOut[3]) const;

    float getSourceX() const { return m_sourceX; }
    float getSourceY() const { return m_sourceY; }
    float getSourceZ() const { return m_sourceZ; }
    float getTargetX() const { return m_targetX; }
    float getTargetY() const { return m_targetY; }
    float getTargetZ() const { return m_targetZ; }

    void setTransformedXYZ(const float xyz[3]);
    void setTransformedXYZ(const double xyz[3]);

    void getErrorMeasurements(float errorsOut[4]) const;

    static void getSourceNormalVector(const std::vector<ControlPoint3D>& controlPoints, float normalVectorOut[3]);

    AString toString() const override;

    SceneClass* saveToScene(const SceneAttributes* sceneAttributes, const AString& instanceName) override;
    void restoreFromScene(const SceneAttributes* sceneAttributes, const SceneClass* sceneClass) override;

private:
    void copyHelperControlPoint3D(const ControlPoint3D& obj);
    void initializeInstance();

    std::unique_ptr<SceneClassAssistant> m_sceneAssistant;

    float m_sourceX;
    float m_sourceY;
    float m_sourceZ;
    float m_targetX;
    float m_targetY;
    float m_targetZ;
    float m_transformedX = 0.0f;
    float m_transformedY = 0.0f;
    float m_transformedZ = 0.0f;
};

} // namespace pelio
