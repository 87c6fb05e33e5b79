#pragma once

#include "PelioObject.h"

namespace pelio {

/// Outcome of a function that must not throw: an OK flag and, on failure, a
/// message meant for the user.
class FunctionResult : public PelioObject
{
public:
    FunctionResult(const AString& errorMessage, bool okFlag) : m_errorMessage(errorMessage), m_okFlag(okFlag) {}
    FunctionResult(const FunctionResult&) = default;
    FunctionResult& operator=(const FunctionResult&) = default;
    ~FunctionResult() override = default;

    static FunctionResult ok() { return FunctionResult(AString(), true); }

    bool isOk() const { return m_okFlag; }
    bool isError() const { return !m_okFlag; }
    AString getErrorMessage() const { return m_errorMessage; }

private:
    AString m_errorMessage;
    bool m_okFlag;
};

/// A FunctionResult that also carries a value (a neutral value on failure).
template <typename T> class FunctionResultValue : public FunctionResult
{
public:
    explicit FunctionResultValue(const T& value) : FunctionResult(AString(), true), m_value(value) {}
    FunctionResultValue(const T& value, const AString& errorMessage, bool okFlag)
        : FunctionResult(errorMessage, okFlag), m_value(value)
    {
    }
    FunctionResultValue(const FunctionResultValue&) = default;
    FunctionResultValue& operator=(const FunctionResultValue&) = default;
    ~FunctionResultValue() override = default;

    T getValue() const { return m_value; }

private:
    T m_value;
};

using FunctionResultBool = FunctionResultValue<bool>;
using FunctionResultInt32 = FunctionResultValue<int32_t>;
using FunctionResultInt64 = FunctionResultValue<int64_t>;
using FunctionResultFloat = FunctionResultValue<float>;
using FunctionResultString = FunctionResultValue<AString>;

} // namespace pelio
