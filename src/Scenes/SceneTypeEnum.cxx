#include "SceneTypeEnum.h"

#include <algorithm>
#include <mutex>

using namespace pelio;

std::vector<SceneTypeEnum> SceneTypeEnum::enumData;
int32_t SceneTypeEnum::integerCodeCounter = 0;

namespace {
std::once_flag s_initializeOnce;

void sortTexts(std::vector<AString>& texts)
{
    // Plain UTF-16 code unit order, independent of the locale.
    std::sort(texts.begin(), texts.end(),
              [](const AString& a, const AString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
}
} // namespace

SceneTypeEnum::SceneTypeEnum(const Enum enumValue, const AString& name, const AString& guiName)
    : enumValue(enumValue), integerCode(integerCodeCounter++), name(name), guiName(guiName)
{
}

SceneTypeEnum::~SceneTypeEnum() {}

void SceneTypeEnum::initialize()
{
    std::call_once(s_initializeOnce, []() {
        enumData.push_back(SceneTypeEnum(SCENE_TYPE_FULL, "SCENE_TYPE_FULL", "Full Scene"));
        enumData.push_back(SceneTypeEnum(SCENE_TYPE_GENERIC, "SCENE_TYPE_GENERIC", "Generic Scene"));
    });
}

const SceneTypeEnum* SceneTypeEnum::findData(const Enum enumValue)
{
    initialize();
    for (const SceneTypeEnum& d : enumData) {
        if (d.enumValue == enumValue) {
            return &d;
        }
    }
    return nullptr;
}

AString SceneTypeEnum::toName(Enum enumValue)
{
    const SceneTypeEnum* d = findData(enumValue);
    return d ? d->name : AString();
}

SceneTypeEnum::Enum SceneTypeEnum::fromName(const AString& name, bool* isValidOut)
{
    initialize();
    Enum result = enumData.front().enumValue;
    bool valid = false;
    for (const SceneTypeEnum& d : enumData) {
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

AString SceneTypeEnum::toGuiName(Enum enumValue)
{
    const SceneTypeEnum* d = findData(enumValue);
    return d ? d->guiName : AString();
}

SceneTypeEnum::Enum SceneTypeEnum::fromGuiName(const AString& guiName, bool* isValidOut)
{
    initialize();
    Enum result = enumData.front().enumValue;
    bool valid = false;
    for (const SceneTypeEnum& d : enumData) {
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

int32_t SceneTypeEnum::toIntegerCode(Enum enumValue)
{
    const SceneTypeEnum* d = findData(enumValue);
    return d ? d->integerCode : 0;
}

SceneTypeEnum::Enum SceneTypeEnum::fromIntegerCode(const int32_t integerCode, bool* isValidOut)
{
    initialize();
    Enum result = enumData.front().enumValue;
    bool valid = false;
    for (const SceneTypeEnum& d : enumData) {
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

void SceneTypeEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    initialize();
    allEnums.clear();
    for (const SceneTypeEnum& d : enumData) {
        allEnums.push_back(d.enumValue);
    }
}

void SceneTypeEnum::getAllNames(std::vector<AString>& allNames, const bool isSorted)
{
    initialize();
    allNames.clear();
    for (const SceneTypeEnum& d : enumData) {
        allNames.push_back(d.name);
    }
    if (isSorted) {
        sortTexts(allNames);
    }
}

void SceneTypeEnum::getAllGuiNames(std::vector<AString>& allGuiNames, const bool isSorted)
{
    initialize();
    allGuiNames.clear();
    for (const SceneTypeEnum& d : enumData) {
        allGuiNames.push_back(d.guiName);
    }
    if (isSorted) {
        sortTexts(allGuiNames);
    }
}
