#include "ByteOrderEnum.h"

#include <QtEndian>

#include "EnumLookupHelper.h"

using namespace pelio;

ByteOrderEnum::ByteOrderEnum(Enum enumValue, const AString& name) : enumValue(enumValue), name(name) {}

ByteOrderEnum::~ByteOrderEnum() = default;

const std::vector<ByteOrderEnum>& ByteOrderEnum::enumData()
{
    static const std::vector<ByteOrderEnum> table = [] {
        std::vector<ByteOrderEnum> rows;
        rows.push_back(ByteOrderEnum(ENDIAN_BIG, "ENDIAN_BIG"));
        rows.push_back(ByteOrderEnum(ENDIAN_LITTLE, "ENDIAN_LITTLE"));
        return rows;
    }();
    return table;
}

const ByteOrderEnum* ByteOrderEnum::findData(const Enum enumValue)
{
    return EnumLookupHelper::findRow(enumData(), &ByteOrderEnum::enumValue, enumValue);
}

AString ByteOrderEnum::toName(Enum enumValue)
{
    const ByteOrderEnum* row = findData(enumValue);
    return (row != nullptr) ? row->name : AString();
}

ByteOrderEnum::Enum ByteOrderEnum::fromName(const AString& name, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &ByteOrderEnum::enumValue, &ByteOrderEnum::name, name, ENDIAN_LITTLE,
                                    isValidOut);
}

ByteOrderEnum::Enum ByteOrderEnum::getSystemEndian()
{
    return (Q_BYTE_ORDER == Q_BIG_ENDIAN) ? ENDIAN_BIG : ENDIAN_LITTLE;
}

bool ByteOrderEnum::isSystemLittleEndian()
{
    return getSystemEndian() == ENDIAN_LITTLE;
}

bool ByteOrderEnum::isSystemBigEndian()
{
    return getSystemEndian() == ENDIAN_BIG;
}
