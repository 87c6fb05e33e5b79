#include "LabelViewModeEnum.h"

#include <algorithm>
#include <mutex>

using namespace pelio;

std::vector<LabelViewModeEnum> LabelViewModeEnum::enumData;
int32_t LabelViewModeEnum::integerCodeCounter = 0;

namespace {
std::once_flag s_initializeOnce;

void sortTexts(std::vector<AString>& texts)
{
    // Plain UTF-16 code unit order, independent of the locale.
    std::sort(texts.begin(), texts.end(),
              [](const AString& a, const AString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
}
} // namespace

LabelViewModeEnum::LabelViewModeEnum(const Enum enumValue, const AString& name, const AString& guiName)
    : enumValue(enumValue), integerCode(integerCodeCounter++), name(name), guiName(guiName)
{
}

LabelViewModeEnum::~LabelViewModeEnum() {}

void LabelViewModeEnum::initialize()
{
    // The table may first be wanted from several worker threads at once.
    std::call_once(s_initializeOnce, []() {
        enumData.push_back(LabelViewModeEnum(HIERARCHY, "HIERARCHY", "Hierarchy"));
        enumData.push_back(LabelViewModeEnum(LIST, "LIST", "List"));
    });
}

const LabelViewModeEnum* LabelViewModeEnum::findData(const Enum enumValue)
{
    initialize();
    for (const LabelViewModeEnum& d : enumData) {
        if (d.enumValue == enumValue) {
            return &d;
        }
    }
    return nullptr;
}

AString LabelViewModeEnum::toName(Enum enumValue)
{
    const LabelViewModeEnum* d = findData(enumValue);
    return d ? d->name : AString();
}

LabelViewModeEnum::Enum LabelViewModeEnum::fromName(const AString& name, bool* isValidOut)
{
    initialize();
    Enum result = enumData.front().enumValue;
    bool valid = false;
    for (const LabelViewModeEnum& d : enumData) {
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

AString LabelViewModeEnum::toGuiName(Enum enumValue)
{
    const LabelViewModeEnum* d = findData(enumValue);
    return d ? d->guiName : AString();
}

LabelViewModeEnum::Enum LabelViewModeEnum::fromGuiName(const AString& guiName, bool* isValidOut)
{
    initialize();
    Enum result = enumData.front().enumValue;
    bool valid = false;
    for (const LabelViewModeEnum& d : enumData) {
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

int32_t LabelViewModeEnum::toIntegerCode(Enum enumValue)
{
    const LabelViewModeEnum* d = findData(enumValue);
    return d ? d->integerCode : 0;
}

LabelViewModeEnum::Enum LabelViewModeEnum::fromIntegerCode(const int32_t integerCode, bool* isValidOut)
{
    initialize();
    Enum result = enumData.front().enumValue;
    bool valid = false;
    for (const LabelViewModeEnum& d : enumData) {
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

void LabelViewModeEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    initialize();
    allEnums.clear();
    for (const LabelViewModeEnum& d : enumData) {
        allEnums.push_back(d.enumValue);
    }
}

void LabelViewModeEnum::getAllNames(std::vector<AString>& allNames, const bool isSorted)
{
    initialize();
    allNames.clear();
    for (const LabelViewModeEnum& d : enumData) {
        allNames.push_back(d.name);
    }
    if (isSorted) {
        sortTexts(allNames);
    }
}

void LabelViewModeEnum::getAllGuiNames(std::vector<AString>& allGuiNames, const bool isSorted)
{
    initialize();
    allGuiNames.clear();
    for (const LabelViewModeEnum& d : enumData) {
        allGuiNames.push_back(d.guiName);
    }
    if (isSorted) {
        sortTexts(allGuiNames);
    }
}
