#include "MathFunctionEnum.h"

#include <mutex>

using namespace pelio;

std::vector<MathFunctionEnum> MathFunctionEnum::enumData;
bool MathFunctionEnum::initializedFlag = false;

MathFunctionEnum::MathFunctionEnum(const Enum enumValue, const AString& name, const AString& explanation)
    : m_enumValue(enumValue), m_name(name), m_explanation(explanation)
{
}

MathFunctionEnum::~MathFunctionEnum() {}

void MathFunctionEnum::initialize()
{
    // The first use may come from several threads at once.
    static std::once_flag onceFlag;
    std::call_once(onceFlag, []() {
        initializedFlag = true;
        enumData.push_back(MathFunctionEnum(SIN, "sin", "1 argument, the sine of the argument (units are radians)"));
        enumData.push_back(MathFunctionEnum(COS, "cos", "1 argument, the cosine of the argument (units are radians)"));
        enumData.push_back(MathFunctionEnum(TAN, "tan", "1 argument, the tangent of the argument (units are radians)"));
        enumData.push_back(
            MathFunctionEnum(ASIN, "asin", "1 argument, the inverse of sine of the argument, in radians"));
        enumData.push_back(
            MathFunctionEnum(ACOS, "acos", "1 argument, the inverse of cosine of the argument, in radians"));
        enumData.push_back(
            MathFunctionEnum(ATAN, "atan", "1 argument, the inverse of tangent of the argument, in radians"));
        enumData.push_back(MathFunctionEnum(ATAN2, "atan2",
                                            "2 arguments, atan2(y, x) returns the inverse of tangent of (y/x), in "
                                            "radians, determining quadrant by the sign of both arguments"));
        enumData.push_back(MathFunctionEnum(SINH, "sinh", "1 argument, the hyperbolic sine of the argument"));
        enumData.push_back(MathFunctionEnum(COSH, "cosh", "1 argument, the hyperbolic cosine of the argument"));
        enumData.push_back(MathFunctionEnum(TANH, "tanh", "1 argument, the hyperbolic tangent of the argument"));
        enumData.push_back(MathFunctionEnum(ASINH, "asinh", "1 argument, the inverse hyperbolic sine of the argument"));
        enumData.push_back(
            MathFunctionEnum(ACOSH, "acosh", "1 argument, the inverse hyperbolic cosine of the argument"));
        enumData.push_back(
            MathFunctionEnum(ATANH, "atanh", "1 argument, the inverse hyperbolic tangent of the argument"));
        enumData.push_back(MathFunctionEnum(SINC, "sinc", "1 argument, sinc(0) = 1, sin(x) / x otherwise"));
        enumData.push_back(MathFunctionEnum(LN, "ln", "1 argument, the natural logarithm of the argument"));
        enumData.push_back(
            MathFunctionEnum(EXP, "exp", "1 argument, the constant e raised to the power of the argument"));
        enumData.push_back(MathFunctionEnum(LOG, "log", "1 argument, the base 10 logarithm of the argument"));
        enumData.push_back(MathFunctionEnum(LOG2, "log2", "1 argument, the base 2 logarithm of the argument"));
        enumData.push_back(MathFunctionEnum(SQRT, "sqrt", "1 argument, the square root of the argument"));
        enumData.push_back(MathFunctionEnum(ABS, "abs", "1 argument, the absolute value of the argument"));
        enumData.push_back(
            MathFunctionEnum(FLOOR, "floor", "1 argument, the largest integer not greater than the argument"));
        enumData.push_back(
            MathFunctionEnum(ROUND, "round", "1 argument, the nearest integer, with ties rounded away from zero"));
        enumData.push_back(
            MathFunctionEnum(CEIL, "ceil", "1 argument, the smallest integer not less than the argument"));
        enumData.push_back(MathFunctionEnum(MIN, "min", "2 arguments, min(x, y) returns y if (x > y), x otherwise"));
        enumData.push_back(MathFunctionEnum(MAX, "max", "2 arguments, max(x, y) returns y if (x < y), x otherwise"));
        enumData.push_back(
            MathFunctionEnum(MOD, "mod", "2 arguments, mod(x, y) = x - y * floor(x / y), or 0 if y == 0"));
        enumData.push_back(
            MathFunctionEnum(CLAMP, "clamp", "3 arguments, clamp(x, low, high) = min(max(x, low), high)"));
    });
}

const MathFunctionEnum* MathFunctionEnum::findData(const Enum enumValue)
{
    initialize();
    for (const MathFunctionEnum& d : enumData) {
        if (d.m_enumValue == enumValue) {
            return &d;
        }
    }
    return nullptr;
}

AString MathFunctionEnum::toName(Enum enumValue)
{
    const MathFunctionEnum* d = findData(enumValue);
    return (d != nullptr) ? d->m_name : AString();
}

AString MathFunctionEnum::toExplanation(Enum enumValue)
{
    const MathFunctionEnum* d = findData(enumValue);
    return (d != nullptr) ? d->m_explanation : AString();
}

MathFunctionEnum::Enum MathFunctionEnum::fromName(const AString& name, bool* isValidOut)
{
    initialize();
    Enum result = INVALID;
    bool valid = false;
    for (const MathFunctionEnum& d : enumData) {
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

void MathFunctionEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    initialize();
    allEnums.clear();
    for (const MathFunctionEnum& d : enumData) {
        allEnums.push_back(d.m_enumValue);
    }
}
