#include "SceneObjectMapIntegerKey.h"

#include "SceneBoolean.h"
#include "SceneClass.h"
#include "SceneEnumeratedType.h"
#include "SceneFloat.h"
#include "SceneInteger.h"
#include "SceneLongInteger.h"
#include "ScenePathName.h"
#include "SceneString.h"
#include "SceneUnsignedByte.h"

using namespace pelio;

SceneObjectMapIntegerKey::SceneObjectMapIntegerKey(const AString& name,
                                                   const SceneObjectDataTypeEnum::Enum valueDataType)
    : SceneObject(name, SceneObjectContainerTypeEnum::MAP, valueDataType)
{
}

SceneObjectMapIntegerKey::SceneObjectMapIntegerKey(const SceneObjectMapIntegerKey& other) : SceneObject(other)
{
    for (const auto& kv : other.m_dataMap) {
        m_dataMap[kv.first] = kv.second->clone();
    }
}

SceneObjectMapIntegerKey::~SceneObjectMapIntegerKey()
{
    for (auto& kv : m_dataMap) {
        delete kv.second;
    }
}

std::vector<SceneObject*> SceneObjectMapIntegerKey::getDescendants() const
{
    std::vector<SceneObject*> result;
    for (const auto& kv : m_dataMap) {
        result.push_back(kv.second);
        const std::vector<SceneObject*> d = kv.second->getDescendants();
        result.insert(result.end(), d.begin(), d.end());
    }
    return result;
}

SceneObject* SceneObjectMapIntegerKey::clone() const
{
    return new SceneObjectMapIntegerKey(*this);
}

void SceneObjectMapIntegerKey::addObject(const int32_t key, SceneObject* value)
{
    if (value == nullptr) {
        return;
    }
    if (m_dataMap.find(key) != m_dataMap.end()) {
        delete value;
        return;
    }
    m_dataMap[key] = value;
}

void SceneObjectMapIntegerKey::addBoolean(const int32_t key, const bool value)
{
    addObject(key, new SceneBoolean("b", value));
}

void SceneObjectMapIntegerKey::addInteger(const int32_t key, const int32_t value)
{
    addObject(key, new SceneInteger("i", value));
}

void SceneObjectMapIntegerKey::addLongInteger(const int32_t key, const int64_t value)
{
    addObject(key, new SceneLongInteger("i", value));
}

void SceneObjectMapIntegerKey::addFloat(const int32_t key, const float value)
{
    addObject(key, new SceneFloat("f", value));
}

void SceneObjectMapIntegerKey::addString(const int32_t key, const AString& value)
{
    addObject(key, new SceneString("s", value));
}

void SceneObjectMapIntegerKey::addPathName(const int32_t key, const AString& value)
{
    addObject(key, new ScenePathName("s", value));
}

void SceneObjectMapIntegerKey::addUnsignedByte(const int32_t key, const uint8_t value)
{
    addObject(key, new SceneUnsignedByte("u", value));
}

void SceneObjectMapIntegerKey::addEnumeratedType(const int32_t key, const AString& value)
{
    addObject(key, new SceneEnumeratedType("e", value));
}

void SceneObjectMapIntegerKey::addClass(const int32_t key, SceneClass* value)
{
    addObject(key, value);
}

std::vector<int32_t> SceneObjectMapIntegerKey::getKeys() const
{
    std::vector<int32_t> keys;
    for (const auto& kv : m_dataMap) {
        keys.push_back(kv.first);
    }
    return keys;
}

const SceneObject* SceneObjectMapIntegerKey::getObject(const int32_t key) const
{
    const auto iter = m_dataMap.find(key);
    if (iter == m_dataMap.end()) {
        return nullptr;
    }
    iter->second->setRestored(true);
    return iter->second;
}

const ScenePrimitive* SceneObjectMapIntegerKey::getPrimitive(const int32_t key) const
{
    const SceneObject* so = getObject(key);
    return (so != nullptr) ? so->castToScenePrimitive() : nullptr;
}

bool SceneObjectMapIntegerKey::booleanValue(const int32_t key) const
{
    const ScenePrimitive* p = getPrimitive(key);
    return (p != nullptr) ? p->booleanValue() : false;
}

float SceneObjectMapIntegerKey::floatValue(const int32_t key) const
{
    const ScenePrimitive* p = getPrimitive(key);
    return (p != nullptr) ? p->floatValue() : 0.0f;
}

int32_t SceneObjectMapIntegerKey::integerValue(const int32_t key) const
{
    const ScenePrimitive* p = getPrimitive(key);
    return (p != nullptr) ? p->integerValue() : 0;
}

int64_t SceneObjectMapIntegerKey::longIntegerValue(const int32_t key) const
{
    const ScenePrimitive* p = getPrimitive(key);
    return (p != nullptr) ? p->longIntegerValue() : 0;
}

AString SceneObjectMapIntegerKey::stringValue(const int32_t key) const
{
    const ScenePrimitive* p = getPrimitive(key);
    return (p != nullptr) ? p->stringValue() : AString();
}

AString SceneObjectMapIntegerKey::pathNameValue(const int32_t key) const
{
    const SceneObject* so = getObject(key);
    const ScenePathName* p = (so != nullptr) ? so->castToScenePathName() : nullptr;
    return (p != nullptr) ? p->stringValue() : AString();
}

const SceneClass* SceneObjectMapIntegerKey::classValue(const int32_t key) const
{
    const SceneObject* so = getObject(key);
    return (so != nullptr) ? so->castToSceneClass() : nullptr;
}

AString SceneObjectMapIntegerKey::enumeratedTypeValue(const int32_t key) const
{
    const SceneObject* so = getObject(key);
    const SceneEnumeratedType* e = (so != nullptr) ? so->castToSceneEnumeratedType() : nullptr;
    return (e != nullptr) ? e->stringValue() : AString();
}
