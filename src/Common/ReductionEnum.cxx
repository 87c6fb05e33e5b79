#include "ReductionEnum.h"

#include <mutex>

using namespace pelio;

std::vector<ReductionEnum> ReductionEnum::enumData;
bool ReductionEnum::initializedFlag = false;

ReductionEnum::ReductionEnum(const Enum enumValue, const AString& name, const AString& explanation)
    : m_enumValue(enumValue), m_name(name), m_explanation(explanation)
{
}

ReductionEnum::~ReductionEnum() {}

void ReductionEnum::initialize()
{
    // The first use may come from several threads at once.
    static std::once_flag onceFlag;
    std::call_once(onceFlag, []() {
        initializedFlag = true;
        enumData.push_back(ReductionEnum(MAX, "MAX", "the maximum value"));
        enumData.push_back(ReductionEnum(MIN, "MIN", "the minimum value"));
        enumData.push_back(ReductionEnum(INDEXMAX, "INDEXMAX", "the 1-based index of the maximum value"));
        enumData.push_back(ReductionEnum(INDEXMIN, "INDEXMIN", "the 1-based index of the minimum value"));
        enumData.push_back(ReductionEnum(SUM, "SUM", "add all values"));
        enumData.push_back(ReductionEnum(PRODUCT, "PRODUCT", "multiply all values"));
        enumData.push_back(ReductionEnum(MEAN, "MEAN", "the mean of the data"));
        enumData.push_back(ReductionEnum(STDEV, "STDEV", "the standard deviation (N denominator)"));
        enumData.push_back(ReductionEnum(SAMPSTDEV, "SAMPSTDEV", "the sample standard deviation (N-1 denominator)"));
        enumData.push_back(ReductionEnum(VARIANCE, "VARIANCE", "the variance of the data"));
        enumData.push_back(ReductionEnum(TSNR, "TSNR", "mean divided by sample standard deviation (N-1 denominator)"));
        enumData.push_back(ReductionEnum(COV, "COV", "sample standard deviation (N-1 denominator) divided by mean"));
        enumData.push_back(ReductionEnum(L2NORM, "L2NORM", "square root of sum of squares"));
        enumData.push_back(ReductionEnum(MEDIAN, "MEDIAN", "the median of the data"));
        enumData.push_back(ReductionEnum(MODE, "MODE", "the mode of the data"));
        enumData.push_back(ReductionEnum(COUNT_NONZERO, "COUNT_NONZERO", "the number of nonzero elements in the data"));
    });
}

const ReductionEnum* ReductionEnum::findData(const Enum enumValue)
{
    initialize();
    for (const ReductionEnum& d : enumData) {
        if (d.m_enumValue == enumValue) {
            return &d;
        }
    }
    return nullptr;
}

AString ReductionEnum::toName(Enum enumValue)
{
    const ReductionEnum* d = findData(enumValue);
    return (d != nullptr) ? d->m_name : AString();
}

AString ReductionEnum::toExplanation(Enum enumValue)
{
    const ReductionEnum* d = findData(enumValue);
    return (d != nullptr) ? d->m_explanation : AString();
}

ReductionEnum::Enum ReductionEnum::fromName(const AString& name, bool* isValidOut)
{
    initialize();
    Enum result = INVALID;
    bool valid = false;
    for (const ReductionEnum& d : enumData) {
        if (d.m_name == name) {
            result = d.m_enumValue;
            valid = true;
            break;
        }
    }
    if (isValidOut != nullptr) {
        *isValidOut = valid;
    }
    return result;
}

void ReductionEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    initialize();
    allEnums.clear();
    for (const ReductionEnum& d : enumData) {
        allEnums.push_back(d.m_enumValue);
    }
}
