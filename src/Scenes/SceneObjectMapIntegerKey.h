#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "SceneObject.h"

namespace pelio {

/// Scene objects of one kind under integer keys, usually one per browser tab.
class SceneObjectMapIntegerKey : public SceneObject
{
public:
    SceneObjectMapIntegerKey(const AString& name, const SceneObjectDataTypeEnum::Enum valueDataType);
    SceneObjectMapIntegerKey(const SceneObjectMapIntegerKey& other);
    ~SceneObjectMapIntegerKey() override;

    std::vector<SceneObject*> getDescendants() const override;
    SceneObjectMapIntegerKey* castToSceneObjectMapIntegerKey() override { return this; }
    const SceneObjectMapIntegerKey* castToSceneObjectMapIntegerKey() const override { return this; }
    SceneObject* clone() const override;

    bool isEmpty() const { return m_dataMap.empty(); }

    // A key already present keeps its value; the new one is dropped.
    void addBoolean(const int32_t key, const bool value);
    void addInteger(const int32_t key, const int32_t value);
    void addLongInteger(const int32_t key, const int64_t value);
    void addFloat(const int32_t key, const float value);
    void addString(const int32_t key, const AString& value);
    void addPathName(const int32_t key, const AString& value);
    void addUnsignedByte(const int32_t key, const uint8_t value);
    void addEnumeratedType(const int32_t key, const AString& value);
    void addClass(const int32_t key, SceneClass* value);

    std::vector<int32_t> getKeys() const;
    const std::map<int32_t, SceneObject*>& getMap() const { return m_dataMap; }
    const SceneObject* getObject(const int32_t key) const;

    // A missing key or a value of another kind gives false, 0, empty text or null.
    bool booleanValue(const int32_t key) const;
    float floatValue(const int32_t key) const;
    int32_t integerValue(const int32_t key) const;
    int64_t longIntegerValue(const int32_t key) const;
    AString stringValue(const int32_t key) const;
    AString pathNameValue(const int32_t key) const;
    const SceneClass* classValue(const int32_t key) const;
    AString enumeratedTypeValue(const int32_t key) const;

private:
    SceneObjectMapIntegerKey& operator=(const SceneObjectMapIntegerKey&) = delete;

    void addObject(const int32_t key, SceneObject* value);
    const ScenePrimitive* getPrimitive(const int32_t key) const;

    std::map<int32_t, SceneObject*> m_dataMap;
};

} // namespace pelio
