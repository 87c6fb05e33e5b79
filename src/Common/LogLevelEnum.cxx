#include "LogLevelEnum.h"

#include <algorithm>

using namespace pelio;

LogLevelEnum::LogLevelEnum(Enum enumValue, int32_t integerCode, const AString& name, const AString& guiName,
                           const AString& hintedName)
    : enumValue(enumValue), integerCode(integerCode), name(name), guiName(guiName), hintedName(hintedName)
{
}

LogLevelEnum::~LogLevelEnum() = default;

const std::vector<LogLevelEnum>& LogLevelEnum::initialize()
{
    // A function-local table is built exactly once even when the first use
    // comes from several threads, and cannot be used before it exists.
    static const std::vector<LogLevelEnum> table = []() {
        std::vector<LogLevelEnum> rows;
        rows.push_back(LogLevelEnum(SEVERE, 800, "SEVERE", "Severe", "SEVERE"));
        rows.push_back(LogLevelEnum(WARNING, 700, "WARNING", "Warning", "WARNING"));
        rows.push_back(LogLevelEnum(INFO, 600, "INFO", "Information", "Info"));
        rows.push_back(LogLevelEnum(CONFIG, 500, "CONFIG", "Configuration", "Config"));
        rows.push_back(LogLevelEnum(FINE, 400, "FINE", "Fine (Tracing)", "Fine"));
        rows.push_back(LogLevelEnum(FINER, 300, "FINER", "Finer (Detailed Tracing)", "Finer"));
        rows.push_back(LogLevelEnum(FINEST, 200, "FINEST", "Finest (Very Detailed Tracing)", "Finest"));
        rows.push_back(LogLevelEnum(ALL, 100, "ALL", "All", "ALL"));
        rows.push_back(LogLevelEnum(OFF, 0, "OFF", "Off", "Off"));
        return rows;
    }();
    return table;
}

const LogLevelEnum* LogLevelEnum::findData(Enum enumValue)
{
    for (const LogLevelEnum& d : initialize()) {
        if (d.enumValue == enumValue) {
            return &d;
        }
    }
    return nullptr;
}

AString LogLevelEnum::toName(Enum enumValue)
{
    const LogLevelEnum* d = findData(enumValue);
    return d != nullptr ? d->name : AString();
}

AString LogLevelEnum::toGuiName(Enum enumValue)
{
    const LogLevelEnum* d = findData(enumValue);
    return d != nullptr ? d->guiName : AString();
}

AString LogLevelEnum::toHintedName(Enum enumValue)
{
    const LogLevelEnum* d = findData(enumValue);
    return d != nullptr ? d->hintedName : AString();
}

int32_t LogLevelEnum::toIntegerCode(Enum enumValue)
{
    const LogLevelEnum* d = findData(enumValue);
    return d != nullptr ? d->integerCode : 0;
}

LogLevelEnum::Enum LogLevelEnum::fromName(const AString& name, bool* isValidOut)
{
    for (const LogLevelEnum& d : initialize()) {
        if (d.name == name) {
            if (isValidOut != nullptr) {
                *isValidOut = true;
            }
            return d.enumValue;
        }
    }
    if (isValidOut != nullptr) {
        *isValidOut = false;
    }
    return OFF;
}

LogLevelEnum::Enum LogLevelEnum::fromGuiName(const AString& guiName, bool* isValidOut)
{
    for (const LogLevelEnum& d : initialize()) {
        if (d.guiName == guiName) {
            if (isValidOut != nullptr) {
                *isValidOut = true;
            }
            return d.enumValue;
        }
    }
    if (isValidOut != nullptr) {
        *isValidOut = false;
    }
    return OFF;
}

LogLevelEnum::Enum LogLevelEnum::fromHintedName(const AString& hintedName, bool* isValidOut)
{
    for (const LogLevelEnum& d : initialize()) {
        if (d.hintedName == hintedName) {
            if (isValidOut != nullptr) {
                *isValidOut = true;
            }
            return d.enumValue;
        }
    }
    if (isValidOut != nullptr) {
        *isValidOut = false;
    }
    return OFF;
}

LogLevelEnum::Enum LogLevelEnum::fromIntegerCode(int32_t integerCode, bool* isValidOut)
{
    for (const LogLevelEnum& d : initialize()) {
        if (d.integerCode == integerCode) {
            if (isValidOut != nullptr) {
                *isValidOut = true;
            }
            return d.enumValue;
        }
    }
    if (isValidOut != nullptr) {
        *isValidOut = false;
    }
    return OFF;
}

void LogLevelEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    allEnums.clear();
    for (const LogLevelEnum& d : initialize()) {
        allEnums.push_back(d.enumValue);
    }
}

void LogLevelEnum::getAllNames(std::vector<AString>& allNames, bool isSorted)
{
    allNames.clear();
    for (const LogLevelEnum& d : initialize()) {
        allNames.push_back(d.name);
    }
    if (isSorted) {
        std::sort(allNames.begin(), allNames.end(),
                  [](const AString& a, const AString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
    }
}

void LogLevelEnum::getAllGuiNames(std::vector<AString>& allGuiNames, bool isSorted)
{
    allGuiNames.clear();
    for (const LogLevelEnum& d : initialize()) {
        allGuiNames.push_back(d.guiName);
    }
    if (isSorted) {
        std::sort(allGuiNames.begin(), allGuiNames.end(),
                  [](const AString& a, const AString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
    }
}
