#include "EnumContractTest.h"

#include "PaletteColorBarValuesModeEnum.h"
#include "PaletteEnums.h"
#include "PaletteHistogramRangeModeEnum.h"
#include "PaletteInvertModeEnum.h"
#include "PaletteNormalizationModeEnum.h"
#include "PaletteThresholdOutlineDrawingModeEnum.h"
#include "PaletteThresholdRangeModeEnum.h"

namespace pelio {

// Classes whose failed lookups give a fixed value rather than their first row's.
template <>
struct EnumExpectedFallback<PaletteColorBarValuesModeEnum>
    : EnumFixedFallback<PaletteColorBarValuesModeEnum, PaletteColorBarValuesModeEnum::DATA>
{
};
template <>
struct EnumExpectedFallback<PaletteThresholdRangeModeEnum>
    : EnumFixedFallback<PaletteThresholdRangeModeEnum, PaletteThresholdRangeModeEnum::PALETTE_THRESHOLD_RANGE_MODE_MAP>
{
};

using PaletteEnumClasses =
    ::testing::Types<PaletteColorBarValuesModeEnum, PaletteHistogramRangeModeEnum, PaletteInvertModeEnum,
                     PaletteNormalizationModeEnum, PaletteScaleModeEnum, PaletteThresholdOutlineDrawingModeEnum,
                     PaletteThresholdRangeModeEnum, PaletteThresholdTestEnum, PaletteThresholdTypeEnum>;
INSTANTIATE_TYPED_TEST_SUITE_P(Palette, EnumContract, PaletteEnumClasses);

} // namespace pelio
