#pragma once

#include <cstdint>
#include <vector>

#include "SceneEnumeratedType.h"
#include "SceneEnumeratedTypeArray.h"
#include "SceneObject.h"
#include "SceneObjectMapIntegerKey.h"

namespace pelio {

class SceneClassArray;
class ScenePathNameArray;
class ScenePrimitiveArray;

/// A named, versioned node of a scene tree holding named children. Getters take
/// defaults so a restore never fails on a member that a scene lacks.
class SceneClass : public SceneObject
{
public:
    SceneClass(const AString& name, const AString& className, const int32_t versionNumber);
    SceneClass(const SceneClass& other);
    ~SceneClass() override;

    std::vector<SceneObject*> getDescendants() const override;
    SceneClass* castToSceneClass() override { return this; }
    const SceneClass* castToSceneClass() const override { return this; }
    SceneObject* clone() const override;

    AString getClassName() const { return m_className; }
    int32_t getVersionNumber() const { return m_versionNumber; }
    int32_t getNumberOfObjects() const { return static_cast<int32_t>(m_childObjects.size()); }
    const SceneObject* getObjectAtIndex(const int32_t index) const;
    const SceneObject* getObjectWithName(const AString& name) const;

    static void setDebugLoggingEnabled(const bool enabled);

    void addBoolean(const AString& name, const bool value);
    void addInteger(const AString& name, const int32_t value);
    void addLongInteger(const AString& name, const int64_t value);
    void addFloat(const AString& name, const float value);
    void addString(const AString& name, const AString& value);
    void addPathName(const AString& name, const AString& pathName);
    void addEnumeratedType(const AString& name, const AString& value);
    void addBooleanArray(const AString& name, const bool* values, const int32_t count);
    void addIntegerArray(const AString& name, const int32_t* values, const int32_t count);
    void addLongIntegerArray(const AString& name, const int64_t* values, const int32_t count);
    void addFloatArray(const AString& name, const float* values, const int32_t count);
    void addUnsignedByteArray(const AString& name, const uint8_t* values, const int32_t count);
    void addStringArray(const AString& name, const AString* values, const int32_t count);
    void addEnumeratedTypeVector(const AString& name, const std::vector<AString>& values);
    void addClass(SceneClass* sceneClass);
    void addChild(SceneObject* sceneObject);
    bool replaceChild(const SceneObject* oldChild, SceneObject* newChild);

    bool getBooleanValue(const AString& name, const bool defaultValue = false) const;
    int32_t getIntegerValue(const AString& name, const int32_t defaultValue = 0) const;
    int64_t getLongIntegerValue(const AString& name, const int64_t defaultValue = 0) const;
    float getFloatValue(const AString& name, const float defaultValue = 0.0f) const;
    AString getStringValue(const AString& name, const AString& defaultValue = "") const;
    AString getPathNameValue(const AString& name, const AString& defaultValue = "") const;
    AString getEnumeratedTypeValueAsString(const AString& name, const AString& defaultValue = "") const;

    int32_t getBooleanArrayValue(const AString& name, bool* values, const int32_t count,
                                 const bool defaultValue = false) const;
    int32_t getIntegerArrayValue(const AString& name, int32_t* values, const int32_t count,
                                 const int32_t defaultValue = 0) const;
    int32_t getLongIntegerArrayValue(const AString& name, int64_t* values, const int32_t count,
                                     const int64_t defaultValue = 0) const;
    int32_t getFloatArrayValue(const AString& name, float* values, const int32_t count,
                               const float defaultValue = 0.0f) const;
    int32_t getUnsignedByteArrayValue(const AString& name, uint8_t* values, const int32_t count,
                                      const uint8_t defaultValue = 0) const;
    int32_t getStringArrayValue(const AString& name, AString* values, const int32_t count,
                                const AString& defaultValue = "") const;
    int32_t getEnumeratedTypeArrayValue(const AString& name, AString* values, const int32_t count,
                                        const AString& defaultValue) const;

    const ScenePrimitive* getPrimitive(const AString& name) const;
    const ScenePrimitiveArray* getPrimitiveArray(const AString& name) const;
    const ScenePathName* getPathName(const AString& name) const;
    const ScenePathNameArray* getPathNameArray(const AString& name) const;
    const SceneClass* getClass(const AString& name) const;
    SceneClass* getClass(const AString& name);
    const SceneClassArray* getClassArray(const AString& name) const;
    SceneClassArray* getClassArray(const AString& name);
    const SceneObjectMapIntegerKey* getMapIntegerKey(const AString& name) const;

    const SceneClass* getClassNamedWithFileName(const AString& fileName, const AString& fileNameNoPath,
                                                const AString& sceneFileName) const;

    template <class ET, typename E> void addEnumeratedType(const AString& name, const E value)
    {
        addEnumeratedType(name, ET::toName(value));
    }

    template <class ET, typename E> E getEnumeratedTypeValue(const AString& name, const E defaultValue) const
    {
        const AString text = getEnumeratedTypeValueAsString(name, ET::toName(defaultValue));
        bool valid = false;
        return ET::fromName(text, &valid);
    }

    template <class ET, typename E>
    void addEnumeratedTypeArray(const AString& name, const E* values, const int32_t count)
    {
        std::vector<AString> names;
        for (int32_t i = 0; i < count; i++) {
            names.push_back(ET::toName(values[i]));
        }
        addEnumeratedTypeVector(name, names);
    }

    template <class ET, typename E>
    int32_t getEnumerateTypeArray(const AString& name, E* values, const int32_t count, const E defaultValue) const
    {
        std::vector<AString> names((count > 0) ? count : 0);
        const int32_t n =
            getEnumeratedTypeArrayValue(name, names.empty() ? nullptr : names.data(), count, ET::toName(defaultValue));
        const int32_t numberToConvert = (n < count) ? n : count;
        for (int32_t i = 0; i < numberToConvert; i++) {
            bool valid = false;
            values[i] = ET::fromName(names[i], &valid);
        }
        return n;
    }

    template <class ET, typename E>
    void addEnumeratedTypeArrayForTabIndices(const AString& name, const E* values,
                                             const std::vector<int32_t>& tabIndices)
    {
        SceneObjectMapIntegerKey* map =
            new SceneObjectMapIntegerKey(name, SceneObjectDataTypeEnum::SCENE_ENUMERATED_TYPE);
        for (const int32_t tabIndex : tabIndices) {
            // Only browser-tab slots index the per-tab arrays.
            if ((tabIndex >= 0) && (tabIndex < NUMBER_OF_TAB_SLOTS)) {
                map->addEnumeratedType(tabIndex, ET::toName(values[tabIndex]));
            }
        }
        addChild(map);
    }

    template <class ET, typename E> void getEnumerateTypeArrayForTabIndices(const AString& name, E* values) const
    {
        const SceneObjectMapIntegerKey* map = getMapIntegerKey(name);
        if (map == nullptr) {
            return;
        }
        for (const int32_t key : map->getKeys()) {
            if ((key < 0) || (key >= NUMBER_OF_TAB_SLOTS)) {
                continue;
            }
            bool valid = false;
            values[key] = ET::fromName(map->enumeratedTypeValue(key), &valid);
        }
    }

    /// Browser-tab slots of a session; per-tab arrays have one element per slot.
    static constexpr int32_t NUMBER_OF_TAB_SLOTS = 100;

private:
    SceneClass& operator=(const SceneClass&) = delete;

    void logMissing(const AString& message) const;

    const AString m_className;
    const int32_t m_versionNumber;
    std::vector<SceneObject*> m_childObjects;

    static bool s_debugLoggingEnabledFlag;
};

} // namespace pelio
