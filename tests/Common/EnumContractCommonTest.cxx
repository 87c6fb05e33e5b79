#include "EnumContractTest.h"

#include "ApplicationTypeEnum.h"
#include "ByteOrderEnum.h"
#include "CardinalDirectionEnum.h"
#include "ClusterTypeEnum.h"
#include "DataFileTypeEnum.h"
#include "DeveloperFlagsEnum.h"
#include "DisplayGroupEnum.h"
#include "EventTypeEnum.h"
#include "HemisphereEnum.h"
#include "KyQMacroCommandTypeEnum.h"
#include "KyQMacroDataValueTypeEnum.h"
#include "KyQMacroMouseEventTypeEnum.h"
#include "KyQMacroShortCutKeyEnum.h"
#include "KyQMacroStandardItemTypeEnum.h"
#include "KyQMacroWidgetTypeEnum.h"
#include "LogLevelEnum.h"
#include "MathFunctionEnum.h"
#include "NumericFormatModeEnum.h"
#include "PelioColorEnum.h"
#include "PelioFiveFileTypeEnum.h"
#include "PelioUnitsTypeEnum.h"
#include "RecentFilesSystemAccessModeEnum.h"
#include "ReductionEnum.h"
#include "StructureEnum.h"
#include "TileTabsLayoutBackgroundTypeEnum.h"
#include "TriStateSelectionStatusEnum.h"
#include "YokingGroupEnum.h"

namespace pelio {

// Classes whose failed lookups give a fixed value rather than their first row's.
template <> struct EnumExpectedFallback<ByteOrderEnum> : EnumFixedFallback<ByteOrderEnum, ByteOrderEnum::ENDIAN_LITTLE>
{
};
template <>
struct EnumExpectedFallback<DataFileTypeEnum> : EnumFixedFallback<DataFileTypeEnum, DataFileTypeEnum::UNKNOWN>
{
};
template <>
struct EnumExpectedFallback<DisplayGroupEnum> : EnumFixedFallback<DisplayGroupEnum, DisplayGroupEnum::DISPLAY_GROUP_A>
{
};
template <> struct EnumExpectedFallback<LogLevelEnum> : EnumFixedFallback<LogLevelEnum, LogLevelEnum::OFF>
{
};
template <>
struct EnumExpectedFallback<MathFunctionEnum> : EnumFixedFallback<MathFunctionEnum, MathFunctionEnum::INVALID>
{
};
template <> struct EnumExpectedFallback<PelioColorEnum> : EnumFixedFallback<PelioColorEnum, PelioColorEnum::BLACK>
{
};
template <> struct EnumExpectedFallback<ReductionEnum> : EnumFixedFallback<ReductionEnum, ReductionEnum::INVALID>
{
};
template <> struct EnumExpectedFallback<StructureEnum> : EnumFixedFallback<StructureEnum, StructureEnum::INVALID>
{
};

using CommonEnums =
    ::testing::Types<ApplicationTypeEnum, ByteOrderEnum, CardinalDirectionEnum, ClusterTypeEnum, DataFileTypeEnum,
                     DeveloperFlagsEnum, DisplayGroupEnum, EventTypeEnum, HemisphereEnum, KyQMacroCommandTypeEnum,
                     KyQMacroDataValueTypeEnum, KyQMacroMouseEventTypeEnum, KyQMacroShortCutKeyEnum,
                     KyQMacroStandardItemTypeEnum, KyQMacroWidgetTypeEnum, LogLevelEnum, MathFunctionEnum,
                     NumericFormatModeEnum, PelioColorEnum, PelioFiveFileTypeEnum, PelioUnitsTypeEnum,
                     RecentFilesSystemAccessModeEnum, ReductionEnum, StructureEnum, TileTabsLayoutBackgroundTypeEnum,
                     TriStateSelectionStatusEnum, YokingGroupEnum>;
INSTANTIATE_TYPED_TEST_SUITE_P(Common, EnumContract, CommonEnums);

} // namespace pelio
