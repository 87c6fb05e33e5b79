#include "NumericFormatModeEnum.h"

#include <algorithm>
#include <mutex>

using namespace pelio;

std::vector<NumericFormatModeEnum> NumericFormatModeEnum::enumData;
bool NumericFormatModeEnum::initializedFlag = false;
int32_t NumericFormatModeEnum::integerCodeCounter = 0;

NumericFormatModeEnum::NumericFormatModeEnum(const Enum enumValue, const AString& name, const AString& guiName)
    : enumValue(enumValue), integerCode(integerCodeCounter++), name(name), guiName(guiName)
{
}

NumericFormatModeEnum::~NumericFormatModeEnum() {}

void NumericFormatModeEnum::initialize()
{
    // The first use may come from several threads at once.
    static std::once_flag onceFlag;
    std::call_once(onceFlag, []() {
        initializedFlag = true;
        enumData.push_back(NumericFormatModeEnum(AUTO, "AUTO", "Auto"));
        enumData.push_back(NumericFormatModeEnum(DECIMAL, "DECIMAL", "Decimal"));
        enumData.push_back(NumericFormatModeEnum(SCIENTIFIC, "SCIENTIFIC", "Scientific"));
    });
}

const NumericFormatModeEnum* NumericFormatModeEnum::findData(const Enum enumValue)
{
    initialize();
    for (const NumericFormatModeEnum& d : enumData) {
        if (d.enumValue == enumValue) {
            return &d;
        }
    }
    return nullptr;
}

AString NumericFormatModeEnum::toName(Enum enumValue)
{
    const NumericFormatModeEnum* d = findData(enumValue);
    return (d != nullptr) ? d->name : AString();
}

AString NumericFormatModeEnum::toGuiName(Enum enumValue)
{
    const NumericFormatModeEnum* d = findData(enumValue);
    return (d != nullptr) ? d->guiName : AString();
}

int32_t NumericFormatModeEnum::toIntegerCode(Enum enumValue)
{
    const NumericFormatModeEnum* d = findData(enumValue);
    return (d != nullptr) ? d->integerCode : 0;
}

NumericFormatModeEnum::Enum NumericFormatModeEnum::fromName(const AString& name, bool* isValidOut)
{
    initialize();
    Enum result = enumData.front().enumValue;
    bool valid = false;
    for (const NumericFormatModeEnum& d : enumData) {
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

NumericFormatModeEnum::Enum NumericFormatModeEnum::fromGuiName(const AString& guiName, bool* isValidOut)
{
    initialize();
    Enum result = enumData.front().enumValue;
    bool valid = false;
    for (const NumericFormatModeEnum& d : enumData) {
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

NumericFormatModeEnum::Enum NumericFormatModeEnum::fromIntegerCode(const int32_t integerCode, bool* isValidOut)
{
    initialize();
    Enum result = enumData.front().enumValue;
    bool valid = false;
    for (const NumericFormatModeEnum& d : enumData) {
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

void NumericFormatModeEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    initialize();
    allEnums.clear();
    for (const NumericFormatModeEnum& d : enumData) {
        allEnums.push_back(d.enumValue);
    }
}

void NumericFormatModeEnum::getAllNames(std::vector<AString>& allNames, const bool isSorted)
{
    initialize();
    allNames.clear();
    for (const NumericFormatModeEnum& d : enumData) {
        allNames.push_back(d.name);
    }
    if (isSorted) {
        std::sort(allNames.begin(), allNames.end(),
                  [](const AString& a, const AString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
    }
}

void NumericFormatModeEnum::getAllGuiNames(std::vector<AString>& allGuiNames, const bool isSorted)
{
    initialize();
    allGuiNames.clear();
    for (const NumericFormatModeEnum& d : enumData) {
        allGuiNames.push_back(d.guiName);
    }
    if (isSorted) {
        std::sort(allGuiNames.begin(), allGuiNames.end(),
                  [](const AString& a, const AString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
    }
}
