#include "AnnotationTextAlignHorizontalEnum.h"

#include <algorithm>
#include <mutex>

using namespace pelio;

std::vector<AnnotationTextAlignHorizontalEnum> AnnotationTextAlignHorizontalEnum::enumData;
int32_t AnnotationTextAlignHorizontalEnum::integerCodeCounter = 0;

namespace {
std::once_flag s_initializeOnce;

void sortTexts(std::vector<AString>& texts)
{
    // Plain UTF-16 code unit order, independent of the locale.
    std::sort(texts.begin(), texts.end(),
              [](const AString& a, const AString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
}
} // namespace

AnnotationTextAlignHorizontalEnum::AnnotationTextAlignHorizontalEnum(const Enum enumValue, const AString& name,
                                                                     const AString& guiName)
    : enumValue(enumValue), integerCode(integerCodeCounter++), name(name), guiName(guiName)
{
}

AnnotationTextAlignHorizontalEnum::~AnnotationTextAlignHorizontalEnum() {}

void AnnotationTextAlignHorizontalEnum::initialize()
{
    // The table may first be wanted from several worker threads at once.
    std::call_once(s_initializeOnce, []() {
        enumData.push_back(AnnotationTextAlignHorizontalEnum(LEFT, "LEFT", "Left"));
        enumData.push_back(AnnotationTextAlignHorizontalEnum(CENTER, "CENTER", "Center"));
        enumData.push_back(AnnotationTextAlignHorizontalEnum(RIGHT, "RIGHT", "Right"));
    });
}

const AnnotationTextAlignHorizontalEnum* AnnotationTextAlignHorizontalEnum::findData(const Enum enumValue)
{
    initialize();
    for (const AnnotationTextAlignHorizontalEnum& d : enumData) {
        if (d.enumValue == enumValue) {
            return &d;
        }
    }
    return nullptr;
}

AString AnnotationTextAlignHorizontalEnum::toName(Enum enumValue)
{
    const AnnotationTextAlignHorizontalEnum* d = findData(enumValue);
    return d ? d->name : AString();
}

AnnotationTextAlignHorizontalEnum::Enum AnnotationTextAlignHorizontalEnum::fromName(const AString& name,
                                                                                    bool* isValidOut)
{
    initialize();
    Enum result = enumData.front().enumValue;
    bool valid = false;
    for (const AnnotationTextAlignHorizontalEnum& d : enumData) {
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

AString AnnotationTextAlignHorizontalEnum::toGuiName(Enum enumValue)
{
    const AnnotationTextAlignHorizontalEnum* d = findData(enumValue);
    return d ? d->guiName : AString();
}

AnnotationTextAlignHorizontalEnum::Enum AnnotationTextAlignHorizontalEnum::fromGuiName(const AString& guiName,
                                                                                       bool* isValidOut)
{
    initialize();
    Enum result = enumData.front().enumValue;
    bool valid = false;
    for (const AnnotationTextAlignHorizontalEnum& d : enumData) {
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

int32_t AnnotationTextAlignHorizontalEnum::toIntegerCode(Enum enumValue)
{
    const AnnotationTextAlignHorizontalEnum* d = findData(enumValue);
    return d ? d->integerCode : 0;
}

AnnotationTextAlignHorizontalEnum::Enum AnnotationTextAlignHorizontalEnum::fromIntegerCode(const int32_t integerCode,
                                                                                           bool* isValidOut)
{
    initialize();
    Enum result = enumData.front().enumValue;
    bool valid = false;
    for (const AnnotationTextAlignHorizontalEnum& d : enumData) {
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

void AnnotationTextAlignHorizontalEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    initialize();
    allEnums.clear();
    for (const AnnotationTextAlignHorizontalEnum& d : enumData) {
        allEnums.push_back(d.enumValue);
    }
}

void AnnotationTextAlignHorizontalEnum::getAllNames(std::vector<AString>& allNames, const bool isSorted)
{
    initialize();
    allNames.clear();
    for (const AnnotationTextAlignHorizontalEnum& d : enumData) {
        allNames.push_back(d.name);
    }
    if (isSorted) {
        sortTexts(allNames);
    }
}

void AnnotationTextAlignHorizontalEnum::getAllGuiNames(std::vector<AString>& allGuiNames, const bool isSorted)
{
    initialize();
    allGuiNames.clear();
    for (const AnnotationTextAlignHorizontalEnum& d : enumData) {
        allGuiNames.push_back(d.guiName);
    }
    if (isSorted) {
        sortTexts(allGuiNames);
    }
}
