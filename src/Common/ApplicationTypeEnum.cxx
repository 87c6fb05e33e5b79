#include "ApplicationTypeEnum.h"

#include <algorithm>
#include <mutex>

using namespace pelio;

std::vector<ApplicationTypeEnum> ApplicationTypeEnum::enumData;
int32_t ApplicationTypeEnum::integerCodeCounter = 0;

namespace {
std::once_flag s_initializeOnce;

void sortTexts(std::vector<AString>& texts)
{
    // Plain UTF-16 code unit order, independent of the locale.
    std::sort(texts.begin(), texts.end(),
              [](const AString& a, const AString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
}
} // namespace

ApplicationTypeEnum::ApplicationTypeEnum(const Enum enumValue, const AString& name, const AString& guiName)
    : enumValue(enumValue), integerCode(integerCodeCounter++), name(name), guiName(guiName)
{
}

ApplicationTypeEnum::~ApplicationTypeEnum() {}

void ApplicationTypeEnum::initialize()
{
    // The table may first be wanted from several worker threads at once.
    std::call_once(s_initializeOnce, []() {
        enumData.push_back(
            ApplicationTypeEnum(APPLICATION_TYPE_INVALID, "APPLICATION_TYPE_INVALID", "Invalid or Not Set"));
        enumData.push_back(ApplicationTypeEnum(APPLICATION_TYPE_COMMAND_LINE, "APPLICATION_TYPE_COMMAND_LINE",
                                               "Command Line Application"));
        enumData.push_back(ApplicationTypeEnum(APPLICATION_TYPE_GRAPHICAL_USER_INTERFACE,
                                               "APPLICATION_TYPE_GRAPHICAL_USER_INTERFACE",
                                               "Graphical User Interface Application"));
    });
}

const ApplicationTypeEnum* ApplicationTypeEnum::findData(const Enum enumValue)
{
    initialize();
    for (const ApplicationTypeEnum& d : enumData) {
        if (d.enumValue == enumValue) {
            return &d;
        }
    }
    return nullptr;
}

AString ApplicationTypeEnum::toName(Enum enumValue)
{
    const ApplicationTypeEnum* d = findData(enumValue);
    return d ? d->name : AString();
}

ApplicationTypeEnum::Enum ApplicationTypeEnum::fromName(const AString& name, bool* isValidOut)
{
    initialize();
    Enum result = enumData.front().enumValue;
    bool valid = false;
    for (const ApplicationTypeEnum& d : enumData) {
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

AString ApplicationTypeEnum::toGuiName(Enum enumValue)
{
    const ApplicationTypeEnum* d = findData(enumValue);
    return d ? d->guiName : AString();
}

ApplicationTypeEnum::Enum ApplicationTypeEnum::fromGuiName(const AString& guiName, bool* isValidOut)
{
    initialize();
    Enum result = enumData.front().enumValue;
    bool valid = false;
    for (const ApplicationTypeEnum& d : enumData) {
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

int32_t ApplicationTypeEnum::toIntegerCode(Enum enumValue)
{
    const ApplicationTypeEnum* d = findData(enumValue);
    return d ? d->integerCode : 0;
}

ApplicationTypeEnum::Enum ApplicationTypeEnum::fromIntegerCode(const int32_t integerCode, bool* isValidOut)
{
    initialize();
    Enum result = enumData.front().enumValue;
    bool valid = false;
    for (const ApplicationTypeEnum& d : enumData) {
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

void ApplicationTypeEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    initialize();
    allEnums.clear();
    for (const ApplicationTypeEnum& d : enumData) {
        allEnums.push_back(d.enumValue);
    }
}

void ApplicationTypeEnum::getAllNames(std::vector<AString>& allNames, const bool isSorted)
{
    initialize();
    allNames.clear();
    for (const ApplicationTypeEnum& d : enumData) {
        allNames.push_back(d.name);
    }
    if (isSorted) {
        sortTexts(allNames);
    }
}

void ApplicationTypeEnum::getAllGuiNames(std::vector<AString>& allGuiNames, const bool isSorted)
{
    initialize();
    allGuiNames.clear();
    for (const ApplicationTypeEnum& d : enumData) {
        allGuiNames.push_back(d.guiName);
    }
    if (isSorted) {
        sortTexts(allGuiNames);
    }
}
