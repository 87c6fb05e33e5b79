#pragma once

#include <vector>

#include "AString.h"

namespace pelio {

/// The two byte orders, and the one of the running machine.
class ByteOrderEnum
{
public:
    enum Enum
    {
        ENDIAN_BIG,
        ENDIAN_LITTLE
    };

    ~ByteOrderEnum();

    static AString toName(Enum enumValue);
    static Enum fromName(const AString& name, bool* isValidOut = nullptr);

    static Enum getSystemEndian();
    static bool isSystemLittleEndian();
    static bool isSystemBigEndian();

    Enum getEnum() const { return enumValue; }
    AString getName() const { return name; }

private:
    ByteOrderEnum(Enum enumValue, const AString& name);

    static const std::vector<ByteOrderEnum>& enumData();
    static const ByteOrderEnum* findData(Enum enumValue);

    Enum enumValue;
    AString name;
};

} // namespace pelio
