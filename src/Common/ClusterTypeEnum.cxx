#include "ClusterTypeEnum.h"

#include <algorithm>
#include <mutex>

using namespace pelio;

std::vector<ClusterTypeEnum> ClusterTypeEnum::enumData;
int32_t ClusterTypeEnum::integerCodeCounter = 0;

namespace {
std::once_flag s_initializeOnce;

void sortTexts(std::vector<AString>& texts)
{
    // Plain UTF-16 code unit order, independent of the locale.
    std::sort(texts.begin(), texts.end(),
              [](const AString& a, const AString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
}
} // namespace

ClusterTypeEnum::ClusterTypeEnum(const Enum enumValue, const AString& name, const AString& guiName)
    : enumValue(enumValue), integerCode(integerCodeCounter++), name(name), guiName(guiName)
{
}

ClusterTypeEnum::~ClusterTypeEnum() {}

void ClusterTypeEnum::initialize()
{
    // The table may first be wanted from several worker threads at once.
    std::call_once(s_initializeOnce, []() {
        enumData.push_back(
            ClusterTypeEnum(LABEL_AND_CHILDREN_ALL, "LABEL_AND_CHILDREN_ALL", "All clusters of label and children"));
        enumData.push_back(
            ClusterTypeEnum(LABEL_AND_CHILDREN_CENTRAL, "LABEL_AND_CHILDREN_CENTRAL",
                            "All central clusters of label and children (clusters that contain both -x and +x)"));
        enumData.push_back(ClusterTypeEnum(LABEL_AND_CHILDREN_LEFT, "LABEL_AND_CHILDREN_LEFT",
                                           "All left clusters of label and children (clusters contains only -x)"));
        enumData.push_back(ClusterTypeEnum(LABEL_AND_CHILDREN_RIGHT, "LABEL_AND_CHILDREN_RIGHT",
                                           "All right clusters of label and children (clusters contains only +x)"));
        enumData.push_back(ClusterTypeEnum(LABEL_ALL, "LABEL_ALL", "All label clusters"));
        enumData.push_back(ClusterTypeEnum(LABEL_CENTRAL, "LABEL_CENTRAL",
                                           "Central label clusters (cluster contains both -x and +x)"));
        enumData.push_back(ClusterTypeEnum(LABEL_LEFT, "LABEL_LEFT", "Left label clusters (cluster contains only -x)"));
        enumData.push_back(
            ClusterTypeEnum(LABEL_RIGHT, "LABEL_RIGHT", "Right label clusters (cluster contains only +x)"));
    });
}

const ClusterTypeEnum* ClusterTypeEnum::findData(const Enum enumValue)
{
    initialize();
    for (const ClusterTypeEnum& d : enumData) {
        if (d.enumValue == enumValue) {
            return &d;
        }
    }
    return nullptr;
}

AString ClusterTypeEnum::toName(Enum enumValue)
{
    const ClusterTypeEnum* d = findData(enumValue);
    return d ? d->name : AString();
}

ClusterTypeEnum::Enum ClusterTypeEnum::fromName(const AString& name, bool* isValidOut)
{
    initialize();
    Enum result = enumData.front().enumValue;
    bool valid = false;
    for (const ClusterTypeEnum& d : enumData) {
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

AString ClusterTypeEnum::toGuiName(Enum enumValue)
{
    const ClusterTypeEnum* d = findData(enumValue);
    return d ? d->guiName : AString();
}

ClusterTypeEnum::Enum ClusterTypeEnum::fromGuiName(const AString& guiName, bool* isValidOut)
{
    initialize();
    Enum result = enumData.front().enumValue;
    bool valid = false;
    for (const ClusterTypeEnum& d : enumData) {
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

int32_t ClusterTypeEnum::toIntegerCode(Enum enumValue)
{
    const ClusterTypeEnum* d = findData(enumValue);
    return d ? d->integerCode : 0;
}

ClusterTypeEnum::Enum ClusterTypeEnum::fromIntegerCode(const int32_t integerCode, bool* isValidOut)
{
    initialize();
    Enum result = enumData.front().enumValue;
    bool valid = false;
    for (const ClusterTypeEnum& d : enumData) {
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

void ClusterTypeEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    initialize();
    allEnums.clear();
    for (const ClusterTypeEnum& d : enumData) {
        allEnums.push_back(d.enumValue);
    }
}

void ClusterTypeEnum::getAllNames(std::vector<AString>& allNames, const bool isSorted)
{
    initialize();
    allNames.clear();
    for (const ClusterTypeEnum& d : enumData) {
        allNames.push_back(d.name);
    }
    if (isSorted) {
        sortTexts(allNames);
    }
}

void ClusterTypeEnum::getAllGuiNames(std::vector<AString>& allGuiNames, const bool isSorted)
{
    initialize();
    allGuiNames.clear();
    for (const ClusterTypeEnum& d : enumData) {
        allGuiNames.push_back(d.guiName);
    }
    if (isSorted) {
        sortTexts(allGuiNames);
    }
}
