#pragma once

#include "SceneObject.h"

namespace pelio {

/// The name of one enumeration value, as a scene stores it.
class SceneEnumeratedType : public SceneObject
{
public:
    SceneEnumeratedType(const AString& name, const AString& enumerationValueName);
    SceneEnumeratedType(const SceneEnumeratedType& other);
    ~SceneEnumeratedType() override;

    SceneEnumeratedType* castToSceneEnumeratedType() override { return this; }
    const SceneEnumeratedType* castToSceneEnumeratedType() const override { return this; }

    SceneObject* clone() const override;

    void setValue(const AString& enumerationValueName) { m_enumeratedValueAsString = enumerationValueName; }

    /// Not marked restored here: the lookup by name that finds this object does that.
    AString stringValue() const { return m_enumeratedValueAsString; }

private:
    AString m_enumeratedValueAsString;
};

} // namespace pelio
