#include "SceneRestoreWarningCodesEnum.h"

#include <algorithm>
#include <mutex>

using namespace pelio;

std::vector<SceneRestoreWarningCodesEnum> SceneRestoreWarningCodesEnum::enumData;
int32_t SceneRestoreWarningCodesEnum::integerCodeCounter = 0;

namespace {
std::once_flag s_initializeOnce;

void sortTexts(std::vector<AString>& texts)
{
    // Plain UTF-16 code unit order, independent of the locale.
    std::sort(texts.begin(), texts.end(),
              [](const AString& a, const AString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
}
} // namespace

SceneRestoreWarningCodesEnum::SceneRestoreWarningCodesEnum(const Enum enumValue, const AString& name,
                                                           const AString& guiName)
    : enumValue(enumValue), integerCode(integerCodeCounter++), name(name), guiName(guiName)
{
}

SceneRestoreWarningCodesEnum::~SceneRestoreWarningCodesEnum() {}

void SceneRestoreWarningCodesEnum::initialize()
{
    std::call_once(s_initializeOnce, []() {
        enumData.push_back(SceneRestoreWarningCodesEnum(CHART_TWO_MATRIX_TRANSFORM, "CHART_TWO_MATRIX_TRANSFORM",
                                                        "Chart Two Matrix Transform"));
        enumData.push_back(SceneRestoreWarningCodesEnum(CHART_TWO_MATRIX_CELL_WIDTH_HEIGHT,
                                                        "CHART_TWO_MATRIX_CELL_WIDTH_HEIGHT",
                                                        "Chart Two Matrix Cell Width Height"));
    });
}

const SceneRestoreWarningCodesEnum* SceneRestoreWarningCodesEnum::findData(const Enum enumValue)
{
    initialize();
    for (const SceneRestoreWarningCodesEnum& d : enumData) {
        if (d.enumValue == enumValue) {
            return &d;
        }
    }
    return nullptr;
}

AString SceneRestoreWarningCodesEnum::toName(Enum enumValue)
{
    const SceneRestoreWarningCodesEnum* d = findData(enumValue);
    return d ? d->name : AString();
}

SceneRestoreWarningCodesEnum::Enum SceneRestoreWarningCodesEnum::fromName(const AString& name, bool* isValidOut)
{
    initialize();
    Enum result = enumData.front().enumValue;
    bool valid = false;
    for (const SceneRestoreWarningCodesEnum& d : enumData) {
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

AString SceneRestoreWarningCodesEnum::toGuiName(Enum enumValue)
{
    const SceneRestoreWarningCodesEnum* d = findData(enumValue);
    return d ? d->guiName : AString();
}

SceneRestoreWarningCodesEnum::Enum SceneRestoreWarningCodesEnum::fromGuiName(const AString& guiName, bool* isValidOut)
{
    initialize();
    Enum result = enumData.front().enumValue;
    bool valid = false;
    for (const SceneRestoreWarningCodesEnum& d : enumData) {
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

int32_t SceneRestoreWarningCodesEnum::toIntegerCode(Enum enumValue)
{
    const SceneRestoreWarningCodesEnum* d = findData(enumValue);
    return d ? d->integerCode : 0;
}

SceneRestoreWarningCodesEnum::Enum SceneRestoreWarningCodesEnum::fromIntegerCode(const int32_t integerCode,
                                                                                 bool* isValidOut)
{
    initialize();
    Enum result = enumData.front().enumValue;
    bool valid = false;
    for (const SceneRestoreWarningCodesEnum& d : enumData) {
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

void SceneRestoreWarningCodesEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    initialize();
    allEnums.clear();
    for (const SceneRestoreWarningCodesEnum& d : enumData) {
        allEnums.push_back(d.enumValue);
    }
}

void SceneRestoreWarningCodesEnum::getAllNames(std::vector<AString>& allNames, const bool isSorted)
{
    initialize();
    allNames.clear();
    for (const SceneRestoreWarningCodesEnum& d : enumData) {
        allNames.push_back(d.name);
    }
    if (isSorted) {
        sortTexts(allNames);
    }
}

void SceneRestoreWarningCodesEnum::getAllGuiNames(std::vector<AString>& allGuiNames, const bool isSorted)
{
    initialize();
    allGuiNames.clear();
    for (const SceneRestoreWarningCodesEnum& d : enumData) {
        allGuiNames.push_back(d.guiName);
    }
    if (isSorted) {
        sortTexts(allGuiNames);
    }
}

AString SceneRestoreWarningCodesEnum::toDescriptiveMessage(const Enum enumValue)
{
    switch (enumValue) {
    case CHART_TWO_MATRIX_TRANSFORM:
        return "Warning: A Chart Matrix view is incorrect because panning/zooming is no longer supported for "
               "matrices.  Solution: Adjust the range of the matrix axes to correct the view of the matrix.";
    case CHART_TWO_MATRIX_CELL_WIDTH_HEIGHT:
        return "Warning: A Chart Matrix view is incorrect because matrix cell/height scaling is no longer "
               "supported.  Solution: Adjust the range of the matrix axes to correct the view of the matrix.";
    }
    return AString();
}
