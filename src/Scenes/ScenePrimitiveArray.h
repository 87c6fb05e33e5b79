#pragma once

#include <cstdint>
#include <vector>

#include "SceneObjectArray.h"

namespace pelio {

/// An array of single values; every element converts to every value kind.
class ScenePrimitiveArray : public SceneObjectArray
{
public:
    ~ScenePrimitiveArray() override;

    ScenePrimitiveArray* castToScenePrimitiveArray() override { return this; }
    const ScenePrimitiveArray* castToScenePrimitiveArray() const override { return this; }

    virtual bool booleanValue(const int32_t arrayIndex) const = 0;
    virtual float floatValue(const int32_t arrayIndex) const = 0;
    virtual int32_t integerValue(const int32_t arrayIndex) const = 0;
    virtual int64_t longIntegerValue(const int32_t arrayIndex) const = 0;
    virtual AString stringValue(const int32_t arrayIndex) const = 0;
    virtual uint8_t unsignedByteValue(const int32_t arrayIndex) const = 0;

    void booleanValues(bool* values, const int32_t count, const bool defaultValue) const;
    void booleanValues(std::vector<bool>& values, const bool defaultValue) const;
    void booleanVectorValues(std::vector<bool>& values) const;
    void floatValues(float* values, const int32_t count, const float defaultValue) const;
    void floatValues(std::vector<float>& values, const float defaultValue) const;
    void floatVectorValues(std::vector<float>& values) const;
    void integerValues(int32_t* values, const int32_t count, const int32_t defaultValue) const;
    void integerValues(std::vector<int32_t>& values, const int32_t defaultValue) const;
    void integerVectorValues(std::vector<int32_t>& values) const;
    void longIntegerValues(int64_t* values, const int32_t count, const int64_t defaultValue) const;
    void longIntegerValues(std::vector<int64_t>& values, const int64_t defaultValue) const;
    void longIntegerVectorValues(std::vector<int64_t>& values) const;
    void stringValues(AString* values, const int32_t count, const AString& defaultValue) const;
    void stringValues(std::vector<AString>& values, const AString& defaultValue) const;
    void stringVectorValues(std::vector<AString>& values) const;
    void unsignedByteValues(uint8_t* values, const int32_t count, const uint8_t defaultValue) const;
    void unsignedByteValues(std::vector<uint8_t>& values, const uint8_t defaultValue) const;
    void unsignedByteVectorValues(std::vector<uint8_t>& values) const;

protected:
    ScenePrimitiveArray(const AString& name, const SceneObjectDataTypeEnum::Enum dataType);
    ScenePrimitiveArray(const ScenePrimitiveArray& other);
};

} // namespace pelio
