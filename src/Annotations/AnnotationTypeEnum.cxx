#include "AnnotationTypeEnum.h"

#include <algorithm>
#include <mutex>

using namespace pelio;

std::vector<AnnotationTypeEnum> AnnotationTypeEnum::enumData;
int32_t AnnotationTypeEnum::integerCodeCounter = 0;

namespace {
std::once_flag s_initializeOnce;

void sortTexts(std::vector<AString>& texts)
{
    // Plain UTF-16 code unit order, independent of the locale.
    std::sort(texts.begin(), texts.end(),
              [](const AString& a, const AString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
}
} // namespace

AnnotationTypeEnum::AnnotationTypeEnum(const Enum enumValue, const AString& name, const AString& guiName)
    : enumValue(enumValue), integerCode(integerCodeCounter++), name(name), guiName(guiName)
{
}

AnnotationTypeEnum::~AnnotationTypeEnum() {}

void AnnotationTypeEnum::initialize()
{
    // The table may first be wanted from several worker threads at once.
    std::call_once(s_initializeOnce, []() {
        enumData.push_back(AnnotationTypeEnum(ARROW, "ARROW", "Arrow"));
        enumData.push_back(AnnotationTypeEnum(BOX, "BOX", "Box"));
        enumData.push_back(AnnotationTypeEnum(BROWSER_TAB, "BROWSER_TAB", "Browser Tab"));
        enumData.push_back(AnnotationTypeEnum(COLOR_BAR, "COLOR_BAR", "Color Bar"));
        enumData.push_back(AnnotationTypeEnum(IMAGE, "IMAGE", "Image"));
        enumData.push_back(AnnotationTypeEnum(LINE, "LINE", "Line"));
        enumData.push_back(AnnotationTypeEnum(MARKER, "MARKER", "Marker"));
        enumData.push_back(AnnotationTypeEnum(OVAL, "OVAL", "Oval"));
        enumData.push_back(AnnotationTypeEnum(POLYHEDRON, "POLYHEDRON", "Polyhedron"));
        enumData.push_back(AnnotationTypeEnum(POLYLINE, "POLYLINE", "Polyline"));
        enumData.push_back(AnnotationTypeEnum(POLYGON, "POLYGON", "Polygon"));
        enumData.push_back(AnnotationTypeEnum(SCALE_BAR, "SCALE_BAR", "Scale Bar"));
        enumData.push_back(AnnotationTypeEnum(TEXT, "TEXT", "Text"));
    });
}

const AnnotationTypeEnum* AnnotationTypeEnum::findData(const Enum enumValue)
{
    initialize();
    for (const AnnotationTypeEnum& d : enumData) {
        if (d.enumValue == enumValue) {
            return &d;
        }
    }
    return nullptr;
}

AString AnnotationTypeEnum::toName(Enum enumValue)
{
    const AnnotationTypeEnum* d = findData(enumValue);
    return d ? d->name : AString();
}

AnnotationTypeEnum::Enum AnnotationTypeEnum::fromName(const AString& name, bool* isValidOut)
{
    initialize();
    Enum result = enumData.front().enumValue;
    bool valid = false;
    for (const AnnotationTypeEnum& d : enumData) {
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

AString AnnotationTypeEnum::toGuiName(Enum enumValue)
{
    const AnnotationTypeEnum* d = findData(enumValue);
    return d ? d->guiName : AString();
}

AnnotationTypeEnum::Enum AnnotationTypeEnum::fromGuiName(const AString& guiName, bool* isValidOut)
{
    initialize();
    Enum result = enumData.front().enumValue;
    bool valid = false;
    for (const AnnotationTypeEnum& d : enumData) {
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

int32_t AnnotationTypeEnum::toIntegerCode(Enum enumValue)
{
    const AnnotationTypeEnum* d = findData(enumValue);
    return d ? d->integerCode : 0;
}

AnnotationTypeEnum::Enum AnnotationTypeEnum::fromIntegerCode(const int32_t integerCode, bool* isValidOut)
{
    initialize();
    Enum result = enumData.front().enumValue;
    bool valid = false;
    for (const AnnotationTypeEnum& d : enumData) {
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

void AnnotationTypeEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    initialize();
    allEnums.clear();
    for (const AnnotationTypeEnum& d : enumData) {
        allEnums.push_back(d.enumValue);
    }
}

void AnnotationTypeEnum::getAllNames(std::vector<AString>& allNames, const bool isSorted)
{
    initialize();
    allNames.clear();
    for (const AnnotationTypeEnum& d : enumData) {
        allNames.push_back(d.name);
    }
    if (isSorted) {
        sortTexts(allNames);
    }
}

void AnnotationTypeEnum::getAllGuiNames(std::vector<AString>& allGuiNames, const bool isSorted)
{
    initialize();
    allGuiNames.clear();
    for (const AnnotationTypeEnum& d : enumData) {
        allGuiNames.push_back(d.guiName);
    }
    if (isSorted) {
        sortTexts(allGuiNames);
    }
}
