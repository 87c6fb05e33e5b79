#include <gtest/gtest.h>

#include "ByteOrderEnum.h"

using namespace pelio;

TEST(ByteOrderEnum, ByteOrder)
{
    bool valid = true;
    EXPECT_EQ(ByteOrderEnum::fromName("ENDIAN_BIG", &valid), ByteOrderEnum::ENDIAN_BIG);
    EXPECT_TRUE(valid);
    EXPECT_EQ(ByteOrderEnum::fromName("BIG", &valid), ByteOrderEnum::ENDIAN_LITTLE);
    EXPECT_FALSE(valid);
    EXPECT_EQ(ByteOrderEnum::toName(ByteOrderEnum::ENDIAN_LITTLE), AString("ENDIAN_LITTLE"));
    EXPECT_TRUE(ByteOrderEnum::toName(static_cast<ByteOrderEnum::Enum>(7)).isEmpty());
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    EXPECT_TRUE(ByteOrderEnum::isSystemLittleEndian());
    EXPECT_FALSE(ByteOrderEnum::isSystemBigEndian());
    EXPECT_EQ(ByteOrderEnum::getSystemEndian(), ByteOrderEnum::ENDIAN_LITTLE);
#endif
}
