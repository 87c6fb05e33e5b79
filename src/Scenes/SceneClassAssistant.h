#pragma once

#include <cstdint>
#include <vector>

#include "PelioObject.h"
#include "SceneAttributes.h"
#include "SceneClass.h"
#include "SceneObjectMapIntegerKey.h"
#include "SceneableInterface.h"

namespace pelio {

/// Saves and restores an object's registered members in one call each. Holders keep
/// only member addresses, so the assistant must not outlive the members.
class SceneClassAssistant : public PelioObject
{
public:
    SceneClassAssistant();
    ~SceneClassAssistant() override;

    void add(const AString& name, float* floatAddress);
    void add(const AString& name, int32_t* integerAddress);
    void add(const AString& name, int64_t* longIntegerAddress);
    void add(const AString& name, bool* booleanAddress);
    void add(const AString& name, AString* stringAddress);
    void addPathName(const AString& name, AString* pathNameAddress);
    void add(const AString& name, const AString& className, SceneableInterface* sceneAssistantInterface);

    template <class ET, typename E> void add(const AString& name, E* enumAddress)
    {
        m_dataStorage.push_back(new EnumeratedTypeData<ET, E>(name, enumAddress, *enumAddress));
    }

    void addArray(const AString& name, bool* booleanArray, const int32_t numberOfElements, const bool defaultValue);
    void addArray(const AString& name, float* floatArray, const int32_t numberOfElements, const float defaultValue);
    void addArray(const AString& name, int32_t* integerArray, const int32_t numberOfElements,
                  const int32_t defaultValue);
    void addArray(const AString& name, int64_t* longIntegerArray, const int32_t numberOfElements,
                  const int64_t defaultValue);
    void addArray(const AString& name, uint8_t* unsignedByteArray, const int32_t numberOfElements,
                  const uint8_t defaultValue);
    void addArray(const AString& name, AString* stringArray, const int32_t numberOfElements,
                  const AString& defaultValue);

    template <class ET, typename E>
    void addArray(const AString& name, E* enumArray, const int32_t numberOfElements, const E defaultValue)
    {
        m_dataStorage.push_back(new EnumeratedTypeArrayData<ET, E>(name, enumArray, numberOfElements, defaultValue));
    }

    void addTabIndexedBooleanArray(const AString& name, bool* booleanArray);
    void addTabIndexedIntegerArray(const AString& name, int32_t* integerArray);
    void addTabIndexedFloatArray(const AString& name, float* floatArray);

    template <class ET, typename E> void addTabIndexedEnumeratedTypeArray(const AString& name, E* enumArray)
    {
        m_dataStorage.push_back(new EnumeratedTypeTabIndexArrayMapData<ET, E>(name, enumArray));
    }

    void saveMembers(const SceneAttributes* sceneAttributes, SceneClass* sceneClass);
    void restoreMembers(const SceneAttributes* sceneAttributes, const SceneClass* sceneClass);

    /// One registered member.
    class Data
    {
    public:
        explicit Data(const AString& name) : m_name(name) {}
        virtual ~Data() = default;
        virtual void restore(const SceneAttributes& sceneAttributes, const SceneClass& sceneClass) = 0;
        virtual void save(const SceneAttributes& sceneAttributes, SceneClass& sceneClass) = 0;

    protected:
        const AString m_name;
    };

    class ArrayData : public Data
    {
    public:
        ArrayData(const AString& name, const int32_t numberOfArrayElements)
            : Data(name), m_numberOfArrayElements(numberOfArrayElements)
        {
        }

    protected:
        const int32_t m_numberOfArrayElements;
    };

    class TabIndexArrayMapData : public Data
    {
    public:
        explicit TabIndexArrayMapData(const AString& name) : Data(name) {}
    };

    template <class ET, typename E> class EnumeratedTypeData : public Data
    {
    public:
        EnumeratedTypeData(const AString& name, E* dataPointer, const E defaultValue)
            : Data(name), m_dataPointer(dataPointer), m_defaultValue(defaultValue)
        {
        }
        void restore(const SceneAttributes&, const SceneClass& sceneClass) override
        {
            *m_dataPointer = sceneClass.getEnumeratedTypeValue<ET, E>(m_name, m_defaultValue);
        }
        void save(const SceneAttributes&, SceneClass& sceneClass) override
        {
            sceneClass.addEnumeratedType<ET, E>(m_name, *m_dataPointer);
        }

    private:
        E* m_dataPointer;
        const E m_defaultValue;
    };

    template <class ET, typename E> class EnumeratedTypeArrayData : public ArrayData
    {
    public:
        EnumeratedTypeArrayData(const AString& name, E* dataPointer, const int32_t numberOfArrayElements,
                                const E defaultValue)
            : ArrayData(name, numberOfArrayElements), m_dataPointer(dataPointer), m_defaultValue(defaultValue)
        {
        }
        void restore(const SceneAttributes&, const SceneClass& sceneClass) override
        {
            if (m_numberOfArrayElements > 0) {
                sceneClass.getEnumerateTypeArray<ET, E>(m_name, m_dataPointer, m_numberOfArrayElements, m_defaultValue);
            }
        }
        void save(const SceneAttributes&, SceneClass& sceneClass) override
        {
            sceneClass.addEnumeratedTypeArray<ET, E>(m_name, m_dataPointer, m_numberOfArrayElements);
        }

    private:
        E* m_dataPointer;
        const E m_defaultValue;
    };

    template <class ET, typename E> class EnumeratedTypeTabIndexArrayMapData : public TabIndexArrayMapData
    {
    public:
        EnumeratedTypeTabIndexArrayMapData(const AString& name, E* dataPointer)
            : TabIndexArrayMapData(name), m_dataPointer(dataPointer)
        {
        }
        void restore(const SceneAttributes&, const SceneClass& sceneClass) override
        {
            sceneClass.getEnumerateTypeArrayForTabIndices<ET, E>(m_name, m_dataPointer);
        }
        void save(const SceneAttributes& sceneAttributes, SceneClass& sceneClass) override
        {
            sceneClass.addEnumeratedTypeArrayForTabIndices<ET, E>(
                m_name, m_dataPointer, validTabIndices(sceneAttributes.getIndicesOfTabsForSavingToScene()));
        }

    private:
        E* m_dataPointer;
    };

    /// Tab indices outside the browser-tab slots would address outside the per-tab arrays.
    static std::vector<int32_t> validTabIndices(const std::vector<int32_t>& tabIndices);

private:
    SceneClassAssistant(const SceneClassAssistant&) = delete;
    SceneClassAssistant& operator=(const SceneClassAssistant&) = delete;

    std::vector<Data*> m_dataStorage;
};

} // namespace pelio
