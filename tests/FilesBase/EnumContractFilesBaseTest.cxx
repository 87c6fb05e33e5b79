#include "EnumContractTest.h"

#include "LabelViewModeEnum.h"
#include "NiftiEnums.h"
#include "VolumeSliceViewPlaneEnum.h"
#include "VolumeToImageMappingModeEnum.h"

namespace pelio {

// Classes whose failed lookups give a fixed value rather than their first row's.
template <>
struct EnumExpectedFallback<VolumeSliceViewPlaneEnum>
    : EnumFixedFallback<VolumeSliceViewPlaneEnum, VolumeSliceViewPlaneEnum::AXIAL>
{
};
// An unknown type name reads as float data; an unknown code as no type.
template <> struct EnumExpectedFallback<NiftiDataTypeEnum>
{
    static NiftiDataTypeEnum::Enum forName() { return NiftiDataTypeEnum::NIFTI_TYPE_FLOAT32; }
    static NiftiDataTypeEnum::Enum forIntegerCode() { return NiftiDataTypeEnum::NIFTI_DATA_TYPE_NONE; }
};

using FilesBaseEnums =
    ::testing::Types<LabelViewModeEnum, NiftiDataTypeEnum, NiftiIntentEnum, NiftiSpacingUnitsEnum, NiftiTimeUnitsEnum,
                     NiftiTransformEnum, NiftiVersionEnum, VolumeSliceViewPlaneEnum, VolumeToImageMappingModeEnum>;
INSTANTIATE_TYPED_TEST_SUITE_P(FilesBase, EnumContract, FilesBaseEnums);

} // namespace pelio
