#include "SceneClass.h"

#include "PelioLogger.h"
#include "SceneBoolean.h"
#include "SceneBooleanArray.h"
#include "SceneClassArray.h"
#include "SceneFloat.h"
#include "SceneFloatArray.h"
#include "SceneInteger.h"
#include "SceneIntegerArray.h"
#include "SceneLongInteger.h"
#include "SceneLongIntegerArray.h"
#include "ScenePathName.h"
#include "ScenePathNameArray.h"
#include "SceneString.h"
#include "SceneStringArray.h"
#include "SceneUnsignedByteArray.h"

using namespace pelio;

bool SceneClass::s_debugLoggingEnabledFlag = false;

SceneClass::SceneClass(const AString& name, const AString& className, const int32_t versionNumber)
    : SceneObject(name, SceneObjectContainerTypeEnum::SINGLE, SceneObjectDataTypeEnum::SCENE_CLASS),
      m_className(className), m_versionNumber(versionNumber)
{
}

SceneClass::SceneClass(const SceneClass& other)
    : SceneObject(other), m_className(other.m_className), m_versionNumber(other.m_versionNumber)
{
    for (const SceneObject* child : other.m_childObjects) {
        m_childObjects.push_back(child->clone());
    }
}

SceneClass::~SceneClass()
{
    for (SceneObject* child : m_childObjects) {
        delete child;
    }
    m_childObjects.clear();
}

SceneObject* SceneClass::clone() const
{
    return new SceneClass(*this);
}

std::vector<SceneObject*> SceneClass::getDescendants() const
{
    std::vector<SceneObject*> result;
    for (SceneObject* child : m_childObjects) {
        result.push_back(child);
        const std::vector<SceneObject*> d = child->getDescendants();
        result.insert(result.end(), d.begin(), d.end());
    }
    return result;
}

void SceneClass::setDebugLoggingEnabled(const bool enabled)
{
    s_debugLoggingEnabledFlag = enabled;
}

const SceneObject* SceneClass::getObjectAtIndex(const int32_t index) const
{
    const SceneObject* so = m_childObjects[index];
    so->setRestored(true);
    return so;
}

const SceneObject* SceneClass::getObjectWithName(const AString& name) const
{
    const SceneObject* found = nullptr;
    int32_t matchCount = 0;
    for (const SceneObject* child : m_childObjects) {
        if (child->getName() != name) {
            continue;
        }
        child->setRestored(true);
        found = child;
        ++matchCount;
        if (!s_debugLoggingEnabledFlag) {
            return found;
        }
        if (matchCount == 2) {
            PelioLogWarning("Scene class named \"" + getName() + "\" contains more than one child named \"" + name +
                            "\".  If replacing the scene does not eliminate this message there is an error in the "
                            "source code");
        }
    }
    return found;
}

void SceneClass::logMissing(const AString& message) const
{
    if (message.isEmpty() || !s_debugLoggingEnabledFlag) {
        return;
    }
    PelioLogFiner(message);
}

void SceneClass::addBoolean(const AString& name, const bool value)
{
    addChild(new SceneBoolean(name, value));
}

void SceneClass::addInteger(const AString& name, const int32_t value)
{
    addChild(new SceneInteger(name, value));
}

void SceneClass::addLongInteger(const AString& name, const int64_t value)
{
    addChild(new SceneLongInteger(name, value));
}

void SceneClass::addFloat(const AString& name, const float value)
{
    addChild(new SceneFloat(name, value));
}

void SceneClass::addString(const AString& name, const AString& value)
{
    addChild(new SceneString(name, value));
}

void SceneClass::addPathName(const AString& name, const AString& pathName)
{
    addChild(new ScenePathName(name, pathName));
}

void SceneClass::addEnumeratedType(const AString& name, const AString& value)
{
    addChild(new SceneEnumeratedType(name, value));
}

void SceneClass::addBooleanArray(const AString& name, const bool* values, const int32_t count)
{
    addChild(new SceneBooleanArray(name, values, count));
}

void SceneClass::addIntegerArray(const AString& name, const int32_t* values, const int32_t count)
{
    addChild(new SceneIntegerArray(name, values, count));
}

void SceneClass::addLongIntegerArray(const AString& name, const int64_t* values, const int32_t count)
{
    addChild(new SceneLongIntegerArray(name, values, count));
}

void SceneClass::addFloatArray(const AString& name, const float* values, const int32_t count)
{
    addChild(new SceneFloatArray(name, values, count));
}

void SceneClass::addUnsignedByteArray(const AString& name, const uint8_t* values, const int32_t count)
{
    addChild(new SceneUnsignedByteArray(name, values, count));
}

void SceneClass::addStringArray(const AString& name, const AString* values, const int32_t count)
{
    addChild(new SceneStringArray(name, values, count));
}

void SceneClass::addEnumeratedTypeVector(const AString& name, const std::vector<AString>& values)
{
    addChild(new SceneEnumeratedTypeArray(name, values));
}

void SceneClass::addClass(SceneClass* sceneClass)
{
    addChild(sceneClass);
}

void SceneClass::addChild(SceneObject* sceneObject)
{
    if (sceneObject != nullptr) {
        m_childObjects.push_back(sceneObject);
    }
}

bool SceneClass::replaceChild(const SceneObject* oldChild, SceneObject* newChild)
{
    for (SceneObject*& child : m_childObjects) {
        if (child == oldChild) {
            child = newChild;
            return true;
        }
    }
    return false;
}

const ScenePrimitive* SceneClass::getPrimitive(const AString& name) const
{
    const SceneObject* so = getObjectWithName(name);
    const ScenePrimitive* p = (so != nullptr) ? so->castToScenePrimitive() : nullptr;
    if (p == nullptr) {
        logMissing("Scene Primitive Type not found: " + name);
    }
    return p;
}

const ScenePrimitiveArray* SceneClass::getPrimitiveArray(const AString& name) const
{
    const SceneObject* so = getObjectWithName(name);
    const SceneObjectArray* a = (so != nullptr) ? so->castToSceneObjectArray() : nullptr;
    const ScenePrimitiveArray* p = (a != nullptr) ? a->castToScenePrimitiveArray() : nullptr;
    if (p == nullptr) {
        logMissing("Scene Primitive Array not found: " + name);
    }
    return p;
}

const ScenePathName* SceneClass::getPathName(const AString& name) const
{
    const SceneObject* so = getObjectWithName(name);
    const ScenePathName* p = (so != nullptr) ? so->castToScenePathName() : nullptr;
    if (p == nullptr) {
        logMissing("Scene Path Name not found: " + name);
    }
    return p;
}

const ScenePathNameArray* SceneClass::getPathNameArray(const AString& name) const
{
    const SceneObject* so = getObjectWithName(name);
    const SceneObjectArray* a = (so != nullptr) ? so->castToSceneObjectArray() : nullptr;
    const ScenePathNameArray* p = (a != nullptr) ? a->castToScenePathNameArray() : nullptr;
    if (p == nullptr) {
        logMissing("Scene Path Name Array not found: " + name);
    }
    return p;
}

const SceneClass* SceneClass::getClass(const AString& name) const
{
    const SceneObject* so = getObjectWithName(name);
    const SceneClass* c = (so != nullptr) ? so->castToSceneClass() : nullptr;
    if (c == nullptr) {
        logMissing("Scene Class not found: " + name);
    }
    return c;
}

SceneClass* SceneClass::getClass(const AString& name)
{
    return const_cast<SceneClass*>(static_cast<const SceneClass*>(this)->getClass(name));
}

const SceneClassArray* SceneClass::getClassArray(const AString& name) const
{
    const SceneObject* so = getObjectWithName(name);
    const SceneObjectArray* a = (so != nullptr) ? so->castToSceneObjectArray() : nullptr;
    const SceneClassArray* c = (a != nullptr) ? a->castToSceneClassArray() : nullptr;
    if (c == nullptr) {
        logMissing("Scene Class Array not found: " + name);
    }
    return c;
}

SceneClassArray* SceneClass::getClassArray(const AString& name)
{
    return const_cast<SceneClassArray*>(static_cast<const SceneClass*>(this)->getClassArray(name));
}

const SceneObjectMapIntegerKey* SceneClass::getMapIntegerKey(const AString& name) const
{
    const SceneObject* so = getObjectWithName(name);
    const SceneObjectMapIntegerKey* m = (so != nullptr) ? so->castToSceneObjectMapIntegerKey() : nullptr;
    if (m == nullptr) {
        logMissing("SceneObjectMapIntegerKey not found: " + name);
    }
    return m;
}

bool SceneClass::getBooleanValue(const AString& name, const bool defaultValue) const
{
    const ScenePrimitive* p = getPrimitive(name);
    return (p != nullptr) ? p->booleanValue() : defaultValue;
}

int32_t SceneClass::getIntegerValue(const AString& name, const int32_t defaultValue) const
{
    const ScenePrimitive* p = getPrimitive(name);
    return (p != nullptr) ? p->integerValue() : defaultValue;
}

int64_t SceneClass::getLongIntegerValue(const AString& name, const int64_t defaultValue) const
{
    const ScenePrimitive* p = getPrimitive(name);
    return (p != nullptr) ? p->longIntegerValue() : defaultValue;
}

float SceneClass::getFloatValue(const AString& name, const float defaultValue) const
{
    const ScenePrimitive* p = getPrimitive(name);
    return (p != nullptr) ? p->floatValue() : defaultValue;
}

AString SceneClass::getStringValue(const AString& name, const AString& defaultValue) const
{
    const ScenePrimitive* p = getPrimitive(name);
    return (p != nullptr) ? p->stringValue() : defaultValue;
}

AString SceneClass::getPathNameValue(const AString& name, const AString& defaultValue) const
{
    const ScenePathName* p = getPathName(name);
    return (p != nullptr) ? p->stringValue() : defaultValue;
}

AString SceneClass::getEnumeratedTypeValueAsString(const AString& name, const AString& defaultValue) const
{
    const SceneObject* so = getObjectWithName(name);
    const SceneEnumeratedType* e = (so != nullptr) ? so->castToSceneEnumeratedType() : nullptr;
    if (e != nullptr) {
        return e->stringValue();
    }
    logMissing("Scene Enumerated Type not found: " + name);
    return defaultValue;
}

namespace {
template <typename T> void fillWithDefault(T* values, const int32_t count, const T& defaultValue)
{
    for (int32_t i = 0; i < count; i++) {
        values[i] = defaultValue;
    }
}
} // namespace

int32_t SceneClass::getBooleanArrayValue(const AString& name, bool* values, const int32_t count,
                                         const bool defaultValue) const
{
    const ScenePrimitiveArray* a = getPrimitiveArray(name);
    if (a == nullptr) {
        fillWithDefault(values, count, defaultValue);
        return 0;
    }
    a->booleanValues(values, count, defaultValue);
    return a->getNumberOfArrayElements();
}

int32_t SceneClass::getIntegerArrayValue(const AString& name, int32_t* values, const int32_t count,
                                         const int32_t defaultValue) const
{
    const ScenePrimitiveArray* a = getPrimitiveArray(name);
    if (a == nullptr) {
        fillWithDefault(values, count, defaultValue);
        return 0;
    }
    a->integerValues(values, count, defaultValue);
    return a->getNumberOfArrayElements();
}

int32_t SceneClass::getLongIntegerArrayValue(const AString& name, int64_t* values, const int32_t count,
                                             const int64_t defaultValue) const
{
    const ScenePrimitiveArray* a = getPrimitiveArray(name);
    if (a == nullptr) {
        fillWithDefault(values, count, defaultValue);
        return 0;
    }
    a->longIntegerValues(values, count, defaultValue);
    return a->getNumberOfArrayElements();
}

int32_t SceneClass::getFloatArrayValue(const AString& name, float* values, const int32_t count,
                                       const float defaultValue) const
{
    const ScenePrimitiveArray* a = getPrimitiveArray(name);
    if (a == nullptr) {
        fillWithDefault(values, count, defaultValue);
        return 0;
    }
    a->floatValues(values, count, defaultValue);
    return a->getNumberOfArrayElements();
}

int32_t SceneClass::getUnsignedByteArrayValue(const AString& name, uint8_t* values, const int32_t count,
                                              const uint8_t defaultValue) const
{
    const ScenePrimitiveArray* a = getPrimitiveArray(name);
    if (a == nullptr) {
        fillWithDefault(values, count, defaultValue);
        return 0;
    }
    a->unsignedByteValues(values, count, defaultValue);
    return a->getNumberOfArrayElements();
}

int32_t SceneClass::getStringArrayValue(const AString& name, AString* values, const int32_t count,
                                        const AString& defaultValue) const
{
    const ScenePrimitiveArray* a = getPrimitiveArray(name);
    if (a == nullptr) {
        fillWithDefault(values, count, defaultValue);
        return 0;
    }
    a->stringValues(values, count, defaultValue);
    return a->getNumberOfArrayElements();
}

int32_t SceneClass::getEnumeratedTypeArrayValue(const AString& name, AString* values, const int32_t count,
                                                const AString& defaultValue) const
{
    const SceneObject* so = getObjectWithName(name);
    const SceneObjectArray* a = (so != nullptr) ? so->castToSceneObjectArray() : nullptr;
    const SceneEnumeratedTypeArray* e = (a != nullptr) ? a->castToSceneEnumeratedTypeArray() : nullptr;
    if (e == nullptr) {
        fillWithDefault(values, count, defaultValue);
        logMissing("Scene Enumerated Array Type not found: " + name);
        return 0;
    }
    e->stringValues(values, count, defaultValue);
    return e->getNumberOfArrayElements();
}

const SceneClass* SceneClass::getClassNamedWithFileName(const AString& fileName, const AString& fileNameNoPath,
                                                        const AString& sceneFileName) const
{
    const ScenePathName pathName(fileName, fileName);
    const AString relativePath = pathName.getRelativePathToSceneFile(sceneFileName);
    if (!relativePath.isEmpty()) {
        const SceneClass* c = getClass(relativePath);
        if (c != nullptr) {
            return c;
        }
    }
    return getClass(fileNameNoPath);
}
