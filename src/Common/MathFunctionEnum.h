#pragma once

#include <vector>

#include "AString.h"

namespace pelio {

/// The functions a math expression may call, with their names and help texts.
class MathFunctionEnum
{
public:
    enum Enum
    {
        INVALID = 0,
        SIN,
        COS,
        TAN,
        ASIN,
        ACOS,
        ATAN,
        ATAN2,
        SINH,
        COSH,
        TANH,
        ASINH,
        ACOSH,
        ATANH,
        SINC,
        LN,
        EXP,
        LOG,
        LOG2,
        SQRT,
        ABS,
        FLOOR,
        ROUND,
        CEIL,
        MIN,
        MAX,
        MOD,
        CLAMP
    };

    ~MathFunctionEnum();

    static AString toName(Enum enumValue);
    static AString toExplanation(Enum enumValue);
    static Enum fromName(const AString& name, bool* isValidOut = nullptr);
    static void getAllEnums(std::vector<Enum>& allEnums);

private:
    MathFunctionEnum(const Enum enumValue, const AString& name, const AString& explanation);

    static const MathFunctionEnum* findData(const Enum enumValue);
    static void initialize();

    static std::vector<MathFunctionEnum> enumData;
    static bool initializedFlag;

    Enum m_enumValue;
    AString m_name;
    AString m_explanation;
};

} // namespace pelio
