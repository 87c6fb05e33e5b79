#include "ScenePrimitiveArray.h"

using namespace pelio;

ScenePrimitiveArray::ScenePrimitiveArray(const AString& name, const SceneObjectDataTypeEnum::Enum dataType)
    : SceneObjectArray(name, dataType)
{
}

ScenePrimitiveArray::ScenePrimitiveArray(const ScenePrimitiveArray& other) : SceneObjectArray(other) {}

ScenePrimitiveArray::~ScenePrimitiveArray() {}

void ScenePrimitiveArray::booleanValues(bool* values, const int32_t count, const bool defaultValue) const
{
    const int32_t n = getNumberOfArrayElements();
    for (int32_t i = 0; i < count; i++) {
        values[i] = (i < n) ? booleanValue(i) : defaultValue;
    }
}

void ScenePrimitiveArray::booleanValues(std::vector<bool>& values, const bool defaultValue) const
{
    const int32_t n = getNumberOfArrayElements();
    const int32_t count = static_cast<int32_t>(values.size());
    for (int32_t i = 0; i < count; i++) {
        values[i] = (i < n) ? booleanValue(i) : defaultValue;
    }
}

void ScenePrimitiveArray::booleanVectorValues(std::vector<bool>& values) const
{
    const int32_t n = getNumberOfArrayElements();
    values.resize(n);
    for (int32_t i = 0; i < n; i++) {
        values[i] = booleanValue(i);
    }
}

void ScenePrimitiveArray::floatValues(float* values, const int32_t count, const float defaultValue) const
{
    const int32_t n = getNumberOfArrayElements();
    for (int32_t i = 0; i < count; i++) {
        values[i] = (i < n) ? floatValue(i) : defaultValue;
    }
}

void ScenePrimitiveArray::floatValues(std::vector<float>& values, const float defaultValue) const
{
    const int32_t n = getNumberOfArrayElements();
    const int32_t count = static_cast<int32_t>(values.size());
    for (int32_t i = 0; i < count; i++) {
        values[i] = (i < n) ? floatValue(i) : defaultValue;
    }
}

void ScenePrimitiveArray::floatVectorValues(std::vector<float>& values) const
{
    const int32_t n = getNumberOfArrayElements();
    values.resize(n);
    for (int32_t i = 0; i < n; i++) {
        values[i] = floatValue(i);
    }
}

void ScenePrimitiveArray::integerValues(int32_t* values, const int32_t count, const int32_t defaultValue) const
{
    const int32_t n = getNumberOfArrayElements();
    for (int32_t i = 0; i < count; i++) {
        values[i] = (i < n) ? integerValue(i) : defaultValue;
    }
}

void ScenePrimitiveArray::integerValues(std::vector<int32_t>& values, const int32_t defaultValue) const
{
    const int32_t n = getNumberOfArrayElements();
    const int32_t count = static_cast<int32_t>(values.size());
    for (int32_t i = 0; i < count; i++) {
        values[i] = (i < n) ? integerValue(i) : defaultValue;
    }
}

void ScenePrimitiveArray::integerVectorValues(std::vector<int32_t>& values) const
{
    const int32_t n = getNumberOfArrayElements();
    values.resize(n);
    for (int32_t i = 0; i < n; i++) {
        values[i] = integerValue(i);
    }
}

void ScenePrimitiveArray::longIntegerValues(int64_t* values, const int32_t count, const int64_t defaultValue) const
{
    const int32_t n = getNumberOfArrayElements();
    for (int32_t i = 0; i < count; i++) {
        values[i] = (i < n) ? longIntegerValue(i) : defaultValue;
    }
}

void ScenePrimitiveArray::longIntegerValues(std::vector<int64_t>& values, const int64_t defaultValue) const
{
    const int32_t n = getNumberOfArrayElements();
    const int32_t count = static_cast<int32_t>(values.size());
    for (int32_t i = 0; i < count; i++) {
        values[i] = (i < n) ? longIntegerValue(i) : defaultValue;
    }
}

void ScenePrimitiveArray::longIntegerVectorValues(std::vector<int64_t>& values) const
{
    const int32_t n = getNumberOfArrayElements();
    values.resize(n);
    for (int32_t i = 0; i < n; i++) {
        values[i] = longIntegerValue(i);
    }
}

void ScenePrimitiveArray::stringValues(AString* values, const int32_t count, const AString& defaultValue) const
{
    const int32_t n = getNumberOfArrayElements();
    for (int32_t i = 0; i < count; i++) {
        values[i] = (i < n) ? stringValue(i) : defaultValue;
    }
}

void ScenePrimitiveArray::stringValues(std::vector<AString>& values, const AString& defaultValue) const
{
    const int32_t n = getNumberOfArrayElements();
    const int32_t count = static_cast<int32_t>(values.size());
    for (int32_t i = 0; i < count; i++) {
        values[i] = (i < n) ? stringValue(i) : defaultValue;
    }
}

void ScenePrimitiveArray::stringVectorValues(std::vector<AString>& values) const
{
    const int32_t n = getNumberOfArrayElements();
    values.resize(n);
    for (int32_t i = 0; i < n; i++) {
        values[i] = stringValue(i);
    }
}

void ScenePrimitiveArray::unsignedByteValues(uint8_t* values, const int32_t count, const uint8_t defaultValue) const
{
    const int32_t n = getNumberOfArrayElements();
    for (int32_t i = 0; i < count; i++) {
        values[i] = (i < n) ? unsignedByteValue(i) : defaultValue;
    }
}

void ScenePrimitiveArray::unsignedByteValues(std::vector<uint8_t>& values, const uint8_t defaultValue) const
{
    const int32_t n = getNumberOfArrayElements();
    const int32_t count = static_cast<int32_t>(values.size());
    for (int32_t i = 0; i < count; i++) {
        values[i] = (i < n) ? unsignedByteValue(i) : defaultValue;
    }
}

void ScenePrimitiveArray::unsignedByteVectorValues(std::vector<uint8_t>& values) const
{
    const int32_t n = getNumberOfArrayElements();
    values.resize(n);
    for (int32_t i = 0; i < n; i++) {
        values[i] = unsignedByteValue(i);
    }
}
