#include "FileIdentificationMapSelectionEnum.h"

#include <algorithm>
#include <mutex>

using namespace pelio;

std::vector<FileIdentificationMapSelectionEnum> FileIdentificationMapSelectionEnum::enumData;
int32_t FileIdentificationMapSelectionEnum::integerCodeCounter = 0;

namespace {
std::once_flag s_initializeOnce;

void sortTexts(std::vector<AString>& texts)
{
    // Plain UTF-16 code unit order, independent of the locale.
    std::sort(texts.begin(), texts.end(),
              [](const AString& a, const AString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
}
} // namespace

FileIdentificationMapSelectionEnum::FileIdentificationMapSelectionEnum(const Enum enumValue, const AString& name,
                                                                       const AString& guiName)
    : enumValue(enumValue), integerCode(integerCodeCounter++), name(name), guiName(guiName)
{
}

FileIdentificationMapSelectionEnum::~FileIdentificationMapSelectionEnum() {}

void FileIdentificationMapSelectionEnum::initialize()
{
    // The table may first be wanted from several worker threads at once.
    std::call_once(s_initializeOnce, []() {
        enumData.push_back(FileIdentificationMapSelectionEnum(ALL, "ALL", "All Maps"));
        enumData.push_back(FileIdentificationMapSelectionEnum(SELECTED, "SELECTED", "Selected Map"));
    });
}

const FileIdentificationMapSelectionEnum* FileIdentificationMapSelectionEnum::findData(const Enum enumValue)
{
    initialize();
    for (const FileIdentificationMapSelectionEnum& d : enumData) {
        if (d.enumValue == enumValue) {
            return &d;
        }
    }
    return nullptr;
}

AString FileIdentificationMapSelectionEnum::toName(Enum enumValue)
{
    const FileIdentificationMapSelectionEnum* d = findData(enumValue);
    return d ? d->name : AString();
}

FileIdentificationMapSelectionEnum::Enum FileIdentificationMapSelectionEnum::fromName(const AString& name,
                                                                                      bool* isValidOut)
{
    initialize();
    Enum result = enumData.front().enumValue;
    bool valid = false;
    for (const FileIdentificationMapSelectionEnum& d : enumData) {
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

AString FileIdentificationMapSelectionEnum::toGuiName(Enum enumValue)
{
    const FileIdentificationMapSelectionEnum* d = findData(enumValue);
    return d ? d->guiName : AString();
}

FileIdentificationMapSelectionEnum::Enum FileIdentificationMapSelectionEnum::fromGuiName(const AString& guiName,
                                                                                         bool* isValidOut)
{
    initialize();
    Enum result = enumData.front().enumValue;
    bool valid = false;
    for (const FileIdentificationMapSelectionEnum& d : enumData) {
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

int32_t FileIdentificationMapSelectionEnum::toIntegerCode(Enum enumValue)
{
    const FileIdentificationMapSelectionEnum* d = findData(enumValue);
    return d ? d->integerCode : 0;
}

FileIdentificationMapSelectionEnum::Enum FileIdentificationMapSelectionEnum::fromIntegerCode(const int32_t integerCode,
                                                                                             bool* isValidOut)
{
    initialize();
    Enum result = enumData.front().enumValue;
    bool valid = false;
    for (const FileIdentificationMapSelectionEnum& d : enumData) {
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

void FileIdentificationMapSelectionEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    initialize();
    allEnums.clear();
    for (const FileIdentificationMapSelectionEnum& d : enumData) {
        allEnums.push_back(d.enumValue);
    }
}

void FileIdentificationMapSelectionEnum::getAllNames(std::vector<AString>& allNames, const bool isSorted)
{
    initialize();
    allNames.clear();
    for (const FileIdentificationMapSelectionEnum& d : enumData) {
        allNames.push_back(d.name);
    }
    if (isSorted) {
        sortTexts(allNames);
    }
}

void FileIdentificationMapSelectionEnum::getAllGuiNames(std::vector<AString>& allGuiNames, const bool isSorted)
{
    initialize();
    allGuiNames.clear();
    for (const FileIdentificationMapSelectionEnum& d : enumData) {
        allGuiNames.push_back(d.guiName);
    }
    if (isSorted) {
        sortTexts(allGuiNames);
    }
}
