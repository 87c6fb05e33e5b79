#include "SceneClassAssistant.h"

#include "ScenePrimitive.h"

using namespace pelio;

namespace {

using Data = SceneClassAssistant::Data;
using ArrayData = SceneClassAssistant::ArrayData;
using TabIndexArrayMapData = SceneClassAssistant::TabIndexArrayMapData;

class FloatData : public Data
{
public:
    FloatData(const AString& name, float* p, const float d) : Data(name), m_dataPointer(p), m_defaultValue(d) {}
    void restore(const SceneAttributes&, const SceneClass& sc) override
    {
        *m_dataPointer = sc.getFloatValue(m_name, m_defaultValue);
    }
    void save(const SceneAttributes&, SceneClass& sc) override { sc.addFloat(m_name, *m_dataPointer); }

private:
    float* m_dataPointer;
    const float m_defaultValue;
};

class IntegerData : public Data
{
public:
    IntegerData(const AString& name, int32_t* p, const int32_t d) : Data(name), m_dataPointer(p), m_defaultValue(d) {}
    void restore(const SceneAttributes&, const SceneClass& sc) override
    {
        *m_dataPointer = sc.getIntegerValue(m_name, m_defaultValue);
    }
    void save(const SceneAttributes&, SceneClass& sc) override { sc.addInteger(m_name, *m_dataPointer); }

private:
    int32_t* m_dataPointer;
    const int32_t m_defaultValue;
};

class LongIntegerData : public Data
{
public:
    LongIntegerData(const AString& name, int64_t* p, const int64_t d) : Data(name), m_dataPointer(p), m_defaultValue(d)
    {
    }
    void restore(const SceneAttributes&, const SceneClass& sc) override
    {
        *m_dataPointer = sc.getLongIntegerValue(m_name, m_defaultValue);
    }
    void save(const SceneAttributes&, SceneClass& sc) override { sc.addLongInteger(m_name, *m_dataPointer); }

private:
    int64_t* m_dataPointer;
    const int64_t m_defaultValue;
};

class BooleanData : public Data
{
public:
    BooleanData(const AString& name, bool* p, const bool d) : Data(name), m_dataPointer(p), m_defaultValue(d) {}
    void restore(const SceneAttributes&, const SceneClass& sc) override
    {
        *m_dataPointer = sc.getBooleanValue(m_name, m_defaultValue);
    }
    void save(const SceneAttributes&, SceneClass& sc) override { sc.addBoolean(m_name, *m_dataPointer); }

private:
    bool* m_dataPointer;
    const bool m_defaultValue;
};

class StringData : public Data
{
public:
    StringData(const AString& name, AString* p, const AString& d) : Data(name), m_dataPointer(p), m_defaultValue(d) {}
    void restore(const SceneAttributes&, const SceneClass& sc) override
    {
        *m_dataPointer = sc.getStringValue(m_name, m_defaultValue);
    }
    void save(const SceneAttributes&, SceneClass& sc) override { sc.addString(m_name, *m_dataPointer); }

private:
    AString* m_dataPointer;
    const AString m_defaultValue;
};

class PathData : public Data
{
public:
    PathData(const AString& name, AString* p, const AString& d) : Data(name), m_dataPointer(p), m_defaultValue(d) {}
    void restore(const SceneAttributes&, const SceneClass& sc) override
    {
        *m_dataPointer = sc.getPathNameValue(m_name, m_defaultValue);
    }
    void save(const SceneAttributes&, SceneClass& sc) override { sc.addPathName(m_name, *m_dataPointer); }

private:
    AString* m_dataPointer;
    const AString m_defaultValue;
};

class ClassData : public Data
{
public:
    ClassData(const AString& name, const AString& className, SceneableInterface* object)
        : Data(name), m_className(className), m_objectAddress(nullptr), m_object(object)
    {
    }
    ClassData(const AString& name, const AString& className, SceneableInterface** objectAddress)
        : Data(name), m_className(className), m_objectAddress(objectAddress), m_object(nullptr)
    {
    }
    void restore(const SceneAttributes& attributes, const SceneClass& sc) override
    {
        SceneableInterface* object = getObject();
        if (object == nullptr) {
            return;
        }
        const SceneClass* childClass = sc.getClass(m_name);
        if (childClass != nullptr) {
            object->restoreFromScene(&attributes, childClass);
        }
    }
    void save(const SceneAttributes& attributes, SceneClass& sc) override
    {
        SceneableInterface* object = getObject();
        if (object != nullptr) {
            sc.addClass(object->saveToScene(&attributes, m_name));
        }
    }

private:
    SceneableInterface* getObject() const
    {
        if (m_object != nullptr) {
            return m_object;
        }
        return (m_objectAddress != nullptr) ? *m_objectAddress : nullptr;
    }

    const AString m_className;
    SceneableInterface** m_objectAddress;
    SceneableInterface* m_object;
};

template <typename T> class PrimitiveArrayData : public ArrayData
{
public:
    using Adder = void (SceneClass::*)(const AString&, const T*, const int32_t);
    using Getter = int32_t (SceneClass::*)(const AString&, T*, const int32_t, const T) const;
    PrimitiveArrayData(const AString& name, T* p, const int32_t n, const T d, Adder adder, Getter getter)
        : ArrayData(name, n), m_dataPointer(p), m_defaultValue(d), m_adder(adder), m_getter(getter)
    {
    }
    void restore(const SceneAttributes&, const SceneClass& sc) override
    {
        if (m_numberOfArrayElements > 0) {
            (sc.*m_getter)(m_name, m_dataPointer, m_numberOfArrayElements, m_defaultValue);
        }
    }
    void save(const SceneAttributes&, SceneClass& sc) override
    {
        if (m_numberOfArrayElements > 0) {
            (sc.*m_adder)(m_name, m_dataPointer, m_numberOfArrayElements);
        }
    }

private:
    T* m_dataPointer;
    const T m_defaultValue;
    Adder m_adder;
    Getter m_getter;
};

class BooleanArrayData : public PrimitiveArrayData<bool>
{
public:
    BooleanArrayData(const AString& name, bool* p, const int32_t n, const bool d)
        : PrimitiveArrayData(name, p, n, d, &SceneClass::addBooleanArray, &SceneClass::getBooleanArrayValue)
    {
    }
};

class FloatArrayData : public PrimitiveArrayData<float>
{
public:
    FloatArrayData(const AString& name, float* p, const int32_t n, const float d)
        : PrimitiveArrayData(name, p, n, d, &SceneClass::addFloatArray, &SceneClass::getFloatArrayValue)
    {
    }
};

class IntegerArrayData : public PrimitiveArrayData<int32_t>
{
public:
    IntegerArrayData(const AString& name, int32_t* p, const int32_t n, const int32_t d)
        : PrimitiveArrayData(name, p, n, d, &SceneClass::addIntegerArray, &SceneClass::getIntegerArrayValue)
    {
    }
};

class LongIntegerArrayData : public PrimitiveArrayData<int64_t>
{
public:
    LongIntegerArrayData(const AString& name, int64_t* p, const int32_t n, const int64_t d)
        : PrimitiveArrayData(name, p, n, d, &SceneClass::addLongIntegerArray, &SceneClass::getLongIntegerArrayValue)
    {
    }
};

class UnsignedByteArrayData : public PrimitiveArrayData<uint8_t>
{
public:
    UnsignedByteArrayData(const AString& name, uint8_t* p, const int32_t n, const uint8_t d)
        : PrimitiveArrayData(name, p, n, d, &SceneClass::addUnsignedByteArray, &SceneClass::getUnsignedByteArrayValue)
    {
    }
};

class StringArrayData : public ArrayData
{
public:
    StringArrayData(const AString& name, AString* p, const int32_t n, const AString& d)
        : ArrayData(name, n), m_dataPointer(p), m_defaultValue(d)
    {
    }
    void restore(const SceneAttributes&, const SceneClass& sc) override
    {
        if (m_numberOfArrayElements > 0) {
            sc.getStringArrayValue(m_name, m_dataPointer, m_numberOfArrayElements, m_defaultValue);
        }
    }
    void save(const SceneAttributes&, SceneClass& sc) override
    {
        if (m_numberOfArrayElements > 0) {
            sc.addStringArray(m_name, m_dataPointer, m_numberOfArrayElements);
        }
    }

private:
    AString* m_dataPointer;
    const AString m_defaultValue;
};

/// Per-tab members: only the tabs named for saving go into the map; restoring touches only mapped tabs.
template <typename T> class PrimitiveTabIndexArrayMapData : public TabIndexArrayMapData
{
public:
    PrimitiveTabIndexArrayMapData(const AString& name, T* p, const SceneObjectDataTypeEnum::Enum dataType)
        : TabIndexArrayMapData(name), m_dataPointer(p), m_dataType(dataType)
    {
    }
    void restore(const SceneAttributes&, const SceneClass& sc) override
    {
        const SceneObjectMapIntegerKey* map = sc.getMapIntegerKey(m_name);
        if (map == nullptr) {
            return;
        }
        for (const auto& kv : map->getMap()) {
            const int32_t key = kv.first;
            if ((key < 0) || (key >= SceneClass::NUMBER_OF_TAB_SLOTS)) {
                continue;
            }
            kv.second->setRestored(true);
            const ScenePrimitive* p = kv.second->castToScenePrimitive();
            if (p != nullptr) {
                m_dataPointer[key] = value(*p);
            }
        }
    }
    void save(const SceneAttributes& attributes, SceneClass& sc) override
    {
        SceneObjectMapIntegerKey* map = new SceneObjectMapIntegerKey(m_name, m_dataType);
        for (const int32_t tabIndex :
             SceneClassAssistant::validTabIndices(attributes.getIndicesOfTabsForSavingToScene())) {
            add(*map, tabIndex, m_dataPointer[tabIndex]);
        }
        sc.addChild(map);
    }

private:
    static T value(const ScenePrimitive& p);
    static void add(SceneObjectMapIntegerKey& map, const int32_t key, const T value);

    T* m_dataPointer;
    const SceneObjectDataTypeEnum::Enum m_dataType;
};

template <> bool PrimitiveTabIndexArrayMapData<bool>::value(const ScenePrimitive& p)
{
    return p.booleanValue();
}
template <> int32_t PrimitiveTabIndexArrayMapData<int32_t>::value(const ScenePrimitive& p)
{
    return p.integerValue();
}
template <> float PrimitiveTabIndexArrayMapData<float>::value(const ScenePrimitive& p)
{
    return p.floatValue();
}
template <>
void PrimitiveTabIndexArrayMapData<bool>::add(SceneObjectMapIntegerKey& map, const int32_t key, const bool v)
{
    map.addBoolean(key, v);
}
template <>
void PrimitiveTabIndexArrayMapData<int32_t>::add(SceneObjectMapIntegerKey& map, const int32_t key, const int32_t v)
{
    map.addInteger(key, v);
}
template <>
void PrimitiveTabIndexArrayMapData<float>::add(SceneObjectMapIntegerKey& map, const int32_t key, const float v)
{
    map.addFloat(key, v);
}

} // namespace

SceneClassAssistant::SceneClassAssistant() {}

SceneClassAssistant::~SceneClassAssistant()
{
    for (Data* d : m_dataStorage) {
        delete d;
    }
}

std::vector<int32_t> SceneClassAssistant::validTabIndices(const std::vector<int32_t>& tabIndices)
{
    std::vector<int32_t> result;
    for (const int32_t t : tabIndices) {
        if ((t >= 0) && (t < SceneClass::NUMBER_OF_TAB_SLOTS)) {
            result.push_back(t);
        }
    }
    return result;
}

void SceneClassAssistant::add(const AString& name, float* floatAddress)
{
    m_dataStorage.push_back(new FloatData(name, floatAddress, *floatAddress));
}

void SceneClassAssistant::add(const AString& name, int32_t* integerAddress)
{
    m_dataStorage.push_back(new IntegerData(name, integerAddress, *integerAddress));
}

void SceneClassAssistant::add(const AString& name, int64_t* longIntegerAddress)
{
    m_dataStorage.push_back(new LongIntegerData(name, longIntegerAddress, *longIntegerAddress));
}

void SceneClassAssistant::add(const AString& name, bool* booleanAddress)
{
    m_dataStorage.push_back(new BooleanData(name, booleanAddress, *booleanAddress));
}

void SceneClassAssistant::add(const AString& name, AString* stringAddress)
{
    m_dataStorage.push_back(new StringData(name, stringAddress, *stringAddress));
}

void SceneClassAssistant::addPathName(const AString& name, AString* pathNameAddress)
{
    m_dataStorage.push_back(new PathData(name, pathNameAddress, *pathNameAddress));
}

void SceneClassAssistant::add(const AString& name, const AString& className,
                              SceneableInterface* sceneAssistantInterface)
{
    m_dataStorage.push_back(new ClassData(name, className, sceneAssistantInterface));
}

void SceneClassAssistant::addArray(const AString& name, bool* booleanArray, const int32_t numberOfElements,
                                   const bool defaultValue)
{
    m_dataStorage.push_back(new BooleanArrayData(name, booleanArray, numberOfElements, defaultValue));
}

void SceneClassAssistant::addArray(const AString& name, float* floatArray, const int32_t numberOfElements,
                                   const float defaultValue)
{
    m_dataStorage.push_back(new FloatArrayData(name, floatArray, numberOfElements, defaultValue));
}

void SceneClassAssistant::addArray(const AString& name, int32_t* integerArray, const int32_t numberOfElements,
                                   const int32_t defaultValue)
{
    m_dataStorage.push_back(new IntegerArrayData(name, integerArray, numberOfElements, defaultValue));
}

void SceneClassAssistant::addArray(const AString& name, int64_t* longIntegerArray, const int32_t numberOfElements,
                                   const int64_t defaultValue)
{
    m_dataStorage.push_back(new LongIntegerArrayData(name, longIntegerArray, numberOfElements, defaultValue));
}

void SceneClassAssistant::addArray(const AString& name, uint8_t* unsignedByteArray, const int32_t numberOfElements,
                                   const uint8_t defaultValue)
{
    m_dataStorage.push_back(new UnsignedByteArrayData(name, unsignedByteArray, numberOfElements, defaultValue));
}

void SceneClassAssistant::addArray(const AString& name, AString* stringArray, const int32_t numberOfElements,
                                   const AString& defaultValue)
{
    m_dataStorage.push_back(new StringArrayData(name, stringArray, numberOfElements, defaultValue));
}

void SceneClassAssistant::addTabIndexedBooleanArray(const AString& name, bool* booleanArray)
{
    m_dataStorage.push_back(
        new PrimitiveTabIndexArrayMapData<bool>(name, booleanArray, SceneObjectDataTypeEnum::SCENE_BOOLEAN));
}

void SceneClassAssistant::addTabIndexedIntegerArray(const AString& name, int32_t* integerArray)
{
    m_dataStorage.push_back(
        new PrimitiveTabIndexArrayMapData<int32_t>(name, integerArray, SceneObjectDataTypeEnum::SCENE_INTEGER));
}

void SceneClassAssistant::addTabIndexedFloatArray(const AString& name, float* floatArray)
{
    m_dataStorage.push_back(
        new PrimitiveTabIndexArrayMapData<float>(name, floatArray, SceneObjectDataTypeEnum::SCENE_FLOAT));
}

void SceneClassAssistant::saveMembers(const SceneAttributes* sceneAttributes, SceneClass* sceneClass)
{
    for (Data* d : m_dataStorage) {
        d->save(*sceneAttributes, *sceneClass);
    }
}

void SceneClassAssistant::restoreMembers(const SceneAttributes* sceneAttributes, const SceneClass* sceneClass)
{
    for (Data* d : m_dataStorage) {
        d->restore(*sceneAttributes, *sceneClass);
    }
}
