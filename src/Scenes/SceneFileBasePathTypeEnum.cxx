#include "SceneFileBasePathTypeEnum.h"

#include <algorithm>
#include <mutex>

using namespace pelio;

std::vector<SceneFileBasePathTypeEnum> SceneFileBasePathTypeEnum::enumData;
int32_t SceneFileBasePathTypeEnum::integerCodeCounter = 0;

namespace {
std::once_flag s_initializeOnce;

void sortTexts(std::vector<AString>& texts)
{
    // Plain UTF-16 code unit order, independent of the locale.
    std::sort(texts.begin(), texts.end(),
              [](const AString& a, const AString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
}
} // namespace

SceneFileBasePathTypeEnum::SceneFileBasePathTypeEnum(const Enum enumValue, const AString& name, const AString& guiName)
    : enumValue(enumValue), integerCode(integerCodeCounter++), name(name), guiName(guiName)
{
}

SceneFileBasePathTypeEnum::~SceneFileBasePathTypeEnum() {}

void SceneFileBasePathTypeEnum::initialize()
{
    std::call_once(s_initializeOnce, []() {
        enumData.push_back(SceneFileBasePathTypeEnum(AUTOMATIC, "AUTOMATIC", "Automatic"));
        enumData.push_back(SceneFileBasePathTypeEnum(CUSTOM, "CUSTOM", "Custom"));
    });
}

const SceneFileBasePathTypeEnum* SceneFileBasePathTypeEnum::findData(const Enum enumValue)
{
    initialize();
    for (const SceneFileBasePathTypeEnum& d : enumData) {
        if (d.enumValue == enumValue) {
            return &d;
        }
    }
    return nullptr;
}

AString SceneFileBasePathTypeEnum::toName(Enum enumValue)
{
    const SceneFileBasePathTypeEnum* d = findData(enumValue);
    return d ? d->name : AString();
}

SceneFileBasePathTypeEnum::Enum SceneFileBasePathTypeEnum::fromName(const AString& name, bool* isValidOut)
{
    initialize();
    Enum result = enumData.front().enumValue;
    bool valid = false;
    for (const SceneFileBasePathTypeEnum& d : enumData) {
        if (d.name == name) {
            result = d.enumValue;
            valid = true;
            break;
        }
    }
    if (isValidOut != nullptr) {
        *isValidOut = valid;
    }
    return result;
}

AString SceneFileBasePathTypeEnum::toGuiName(Enum enumValue)
{
    const SceneFileBasePathTypeEnum* d = findData(enumValue);
    return d ? d->guiName : AString();
}

SceneFileBasePathTypeEnum::Enum SceneFileBasePathTypeEnum::fromGuiName(const AString& guiName, bool* isValidOut)
{
    initialize();
    Enum result = enumData.front().enumValue;
    bool valid = false;
    for (const SceneFileBasePathTypeEnum& d : enumData) {
        if (d.guiName == guiName) {
            result = d.enumValue;
            valid = true;
            break;
        }
    }
    if (isValidOut != nullptr) {
        *isValidOut = valid;
    }
    return result;
}

int32_t SceneFileBasePathTypeEnum::toIntegerCode(Enum enumValue)
{
    const SceneFileBasePathTypeEnum* d = findData(enumValue);
    return d ? d->integerCode : 0;
}

SceneFileBasePathTypeEnum::Enum SceneFileBasePathTypeEnum::fromIntegerCode(const int32_t integerCode, bool* isValidOut)
{
    initialize();
    Enum result = enumData.front().enumValue;
    bool valid = false;
    for (const SceneFileBasePathTypeEnum& d : enumData) {
        if (d.integerCode == integerCode) {
            result = d.enumValue;
            valid = true;
            break;
        }
    }
    if (isValidOut != nullptr) {
        *isValidOut = valid;
    }
    return result;
}

void SceneFileBasePathTypeEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    initialize();
    allEnums.clear();
    for (const SceneFileBasePathTypeEnum& d : enumData) {
        allEnums.push_back(d.enumValue);
    }
}

void SceneFileBasePathTypeEnum::getAllNames(std::vector<AString>& allNames, const bool isSorted)
{
    initialize();
    allNames.clear();
    for (const SceneFileBasePathTypeEnum& d : enumData) {
        allNames.push_back(d.name);
    }
    if (isSorted) {
        sortTexts(allNames);
    }
}

void SceneFileBasePathTypeEnum::getAllGuiNames(std::vector<AString>& allGuiNames, const bool isSorted)
{
    initialize();
    allGuiNames.clear();
    for (const SceneFileBasePathTypeEnum& d : enumData) {
        allGuiNames.push_back(d.guiName);
    }
    if (isSorted) {
        sortTexts(allGuiNames);
    }
}
