#include "ScenePathNameArray.h"

#include "ScenePathName.h"

using namespace pelio;

ScenePathNameArray::ScenePathNameArray(const AString& name, const AString* pathNames,
                                       const int32_t numberOfArrayElements)
    : SceneObjectArray(name, SceneObjectDataTypeEnum::SCENE_PATH_NAME)
{
    for (int32_t i = 0; i < numberOfArrayElements; i++) {
        m_values.push_back(new ScenePathName(name, pathNames[i]));
    }
}

ScenePathNameArray::ScenePathNameArray(const AString& name, const std::vector<AString>& pathNames)
    : SceneObjectArray(name, SceneObjectDataTypeEnum::SCENE_PATH_NAME)
{
    for (const AString& p : pathNames) {
        m_values.push_back(new ScenePathName(name, p));
    }
}

ScenePathNameArray::ScenePathNameArray(const AString& name, const int32_t numberOfArrayElements)
    : SceneObjectArray(name, SceneObjectDataTypeEnum::SCENE_PATH_NAME),
      m_values((numberOfArrayElements > 0) ? numberOfArrayElements : 0, nullptr)
{
}

ScenePathNameArray::ScenePathNameArray(const ScenePathNameArray& other) : SceneObjectArray(other)
{
    for (const ScenePathName* p : other.m_values) {
        m_values.push_back((p != nullptr) ? new ScenePathName(*p) : nullptr);
    }
}

ScenePathNameArray::~ScenePathNameArray()
{
    for (ScenePathName* p : m_values) {
        delete p;
    }
}

std::vector<SceneObject*> ScenePathNameArray::getDescendants() const
{
    std::vector<SceneObject*> result;
    for (ScenePathName* p : m_values) {
        if (p != nullptr) {
            result.push_back(p);
        }
    }
    return result;
}

SceneObject* ScenePathNameArray::clone() const
{
    return new ScenePathNameArray(*this);
}

int32_t ScenePathNameArray::getNumberOfArrayElements() const
{
    return static_cast<int32_t>(m_values.size());
}

void ScenePathNameArray::setScenePathNameAtIndex(const int32_t arrayIndex, const AString& sceneFileName,
                                                 const AString& pathName)
{
    delete m_values[arrayIndex];
    ScenePathName* p = new ScenePathName(getName(), pathName);
    p->setValueToAbsolutePath(sceneFileName, pathName);
    m_values[arrayIndex] = p;
}

ScenePathName* ScenePathNameArray::getScenePathNameAtIndex(const int32_t arrayIndex) const
{
    ScenePathName* p = m_values[arrayIndex];
    if (p != nullptr) {
        p->setRestored(true);
    }
    return p;
}
