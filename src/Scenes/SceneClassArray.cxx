#include "SceneClassArray.h"

#include "SceneClass.h"

using namespace pelio;

SceneClassArray::SceneClassArray(const AString& name, SceneClass* const* sceneClassValues,
                                 const int32_t numberOfArrayElements)
    : SceneObjectArray(name, SceneObjectDataTypeEnum::SCENE_CLASS)
{
    for (int32_t i = 0; i < numberOfArrayElements; i++) {
        m_values.push_back(sceneClassValues[i]);
    }
}

SceneClassArray::SceneClassArray(const AString& name, const std::vector<SceneClass*>& sceneClassValues)
    : SceneObjectArray(name, SceneObjectDataTypeEnum::SCENE_CLASS), m_values(sceneClassValues)
{
}

SceneClassArray::SceneClassArray(const AString& name, const int32_t numberOfArrayElements)
    : SceneObjectArray(name, SceneObjectDataTypeEnum::SCENE_CLASS),
      m_values((numberOfArrayElements > 0) ? numberOfArrayElements : 0, nullptr)
{
}

SceneClassArray::SceneClassArray(const SceneClassArray& other) : SceneObjectArray(other)
{
    for (const SceneClass* c : other.m_values) {
        m_values.push_back((c != nullptr) ? new SceneClass(*c) : nullptr);
    }
}

SceneClassArray::~SceneClassArray()
{
    for (SceneClass* c : m_values) {
        delete c;
    }
}

std::vector<SceneObject*> SceneClassArray::getDescendants() const
{
    std::vector<SceneObject*> result;
    for (SceneClass* c : m_values) {
        if (c == nullptr) {
            continue;
        }
        result.push_back(c);
        const std::vector<SceneObject*> d = c->getDescendants();
        result.insert(result.end(), d.begin(), d.end());
    }
    return result;
}

SceneObject* SceneClassArray::clone() const
{
    return new SceneClassArray(*this);
}

int32_t SceneClassArray::getNumberOfArrayElements() const
{
    return static_cast<int32_t>(m_values.size());
}

void SceneClassArray::setClassAtIndex(const int32_t arrayIndex, SceneClass* sceneClass)
{
    if (m_values[arrayIndex] != sceneClass) {
        delete m_values[arrayIndex];
    }
    m_values[arrayIndex] = sceneClass;
}

SceneClass* SceneClassArray::getClassAtIndex(const int32_t arrayIndex)
{
    SceneClass* c = m_values[arrayIndex];
    if (c != nullptr) {
        c->setRestored(true);
    }
    return c;
}

const SceneClass* SceneClassArray::getClassAtIndex(const int32_t arrayIndex) const
{
    const SceneClass* c = m_values[arrayIndex];
    if (c != nullptr) {
        c->setRestored(true);
    }
    return c;
}
