#include "FileIdentificationDisplayModeEnum.h"

#include <algorithm>
#include <mutex>

using namespace pelio;

std::vector<FileIdentificationDisplayModeEnum> FileIdentificationDisplayModeEnum::enumData;
int32_t FileIdentificationDisplayModeEnum::integerCodeCounter = 0;

namespace {
std::once_flag s_initializeOnce;

void sortTexts(std::vector<AString>& texts)
{
    // Plain UTF-16 code unit order, independent of the locale.
    std::sort(texts.begin(), texts.end(),
              [](const AString& a, const AString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
}
} // namespace

FileIdentificationDisplayModeEnum::FileIdentificationDisplayModeEnum(const Enum enumValue, const AString& name,
                                                                     const AString& guiName, const AString& toolTip)
    : enumValue(enumValue), integerCode(integerCodeCounter++), name(name), guiName(guiName), toolTip(toolTip)
{
}

FileIdentificationDisplayModeEnum::~FileIdentificationDisplayModeEnum() {}

void FileIdentificationDisplayModeEnum::initialize()
{
    // The table may first be wanted from several worker threads at once.
    std::call_once(s_initializeOnce, []() {
        enumData.push_back(
            FileIdentificationDisplayModeEnum(ALWAYS, "ALWAYS", "Always", "Always display information from file"));
        enumData.push_back(FileIdentificationDisplayModeEnum(
            OVERLAY, "OVERLAY", "Overlay", "Display information from file if file is in an enabled overlay"));
        enumData.push_back(
            FileIdentificationDisplayModeEnum(NEVER, "NEVER", "Never", "Never display information from file"));
    });
}

const FileIdentificationDisplayModeEnum* FileIdentificationDisplayModeEnum::findData(const Enum enumValue)
{
    initialize();
    for (const FileIdentificationDisplayModeEnum& d : enumData) {
        if (d.enumValue == enumValue) {
            return &d;
        }
    }
    return nullptr;
}

AString FileIdentificationDisplayModeEnum::toName(Enum enumValue)
{
    const FileIdentificationDisplayModeEnum* d = findData(enumValue);
    return d ? d->name : AString();
}

FileIdentificationDisplayModeEnum::Enum FileIdentificationDisplayModeEnum::fromName(const AString& name,
                                                                                    bool* isValidOut)
{
    initialize();
    Enum result = enumData.front().enumValue;
    bool valid = false;
    for (const FileIdentificationDisplayModeEnum& d : enumData) {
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

AString FileIdentificationDisplayModeEnum::toGuiName(Enum enumValue)
{
    const FileIdentificationDisplayModeEnum* d = findData(enumValue);
    return d ? d->guiName : AString();
}

FileIdentificationDisplayModeEnum::Enum FileIdentificationDisplayModeEnum::fromGuiName(const AString& guiName,
                                                                                       bool* isValidOut)
{
    initialize();
    Enum result = enumData.front().enumValue;
    bool valid = false;
    for (const FileIdentificationDisplayModeEnum& d : enumData) {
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

int32_t FileIdentificationDisplayModeEnum::toIntegerCode(Enum enumValue)
{
    const FileIdentificationDisplayModeEnum* d = findData(enumValue);
    return d ? d->integerCode : 0;
}

FileIdentificationDisplayModeEnum::Enum FileIdentificationDisplayModeEnum::fromIntegerCode(const int32_t integerCode,
                                                                                           bool* isValidOut)
{
    initialize();
    Enum result = enumData.front().enumValue;
    bool valid = false;
    for (const FileIdentificationDisplayModeEnum& d : enumData) {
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

void FileIdentificationDisplayModeEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    initialize();
    allEnums.clear();
    for (const FileIdentificationDisplayModeEnum& d : enumData) {
        allEnums.push_back(d.enumValue);
    }
}

void FileIdentificationDisplayModeEnum::getAllNames(std::vector<AString>& allNames, const bool isSorted)
{
    initialize();
    allNames.clear();
    for (const FileIdentificationDisplayModeEnum& d : enumData) {
        allNames.push_back(d.name);
    }
    if (isSorted) {
        sortTexts(allNames);
    }
}

void FileIdentificationDisplayModeEnum::getAllGuiNames(std::vector<AString>& allGuiNames, const bool isSorted)
{
    initialize();
    allGuiNames.clear();
    for (const FileIdentificationDisplayModeEnum& d : enumData) {
        allGuiNames.push_back(d.guiName);
    }
    if (isSorted) {
        sortTexts(allGuiNames);
    }
}

AString FileIdentificationDisplayModeEnum::toToolTip(Enum enumValue)
{
    const FileIdentificationDisplayModeEnum* d = findData(enumValue);
    return d ? d->toolTip : AString();
}

AString FileIdentificationDisplayModeEnum::toToolTipForAllEnums()
{
    initialize();
    AString text;
    text.appendWithNewLine("<html>");
    text.appendWithNewLine("<ul>");
    for (const FileIdentificationDisplayModeEnum& d : enumData) {
        text.appendWithNewLine("<li> " + d.guiName + " - " + d.toolTip);
    }
    text.appendWithNewLine("</ul>");
    text.appendWithNewLine("</html>");
    return text;
}
