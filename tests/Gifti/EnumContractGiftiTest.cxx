#include "EnumContractTest.h"

#include "GiftiArrayIndexingOrderEnum.h"
#include "GiftiEncodingEnum.h"
#include "GiftiEndianEnum.h"

namespace pelio {

// Classes whose failed lookups give a fixed value rather than their first row's.
template <>
struct EnumExpectedFallback<GiftiEndianEnum> : EnumFixedFallback<GiftiEndianEnum, GiftiEndianEnum::ENDIAN_LITTLE>
{
};
template <>
struct EnumExpectedFallback<GiftiArrayIndexingOrderEnum>
    : EnumFixedFallback<GiftiArrayIndexingOrderEnum, GiftiArrayIndexingOrderEnum::ROW_MAJOR_ORDER>
{
};

using GiftiEnums = ::testing::Types<GiftiArrayIndexingOrderEnum, GiftiEncodingEnum, GiftiEndianEnum>;
INSTANTIATE_TYPED_TEST_SUITE_P(Gifti, EnumContract, GiftiEnums);

} // namespace pelio
