#include "EnumContractTest.h"

#include "SceneFileBasePathTypeEnum.h"
#include "SceneObjectDataTypeEnum.h"
#include "SceneRestoreWarningCodesEnum.h"
#include "SceneTypeEnum.h"

namespace pelio {

using ScenesEnums =
    ::testing::Types<SceneFileBasePathTypeEnum, SceneObjectDataTypeEnum, SceneRestoreWarningCodesEnum, SceneTypeEnum>;
INSTANTIATE_TYPED_TEST_SUITE_P(Scenes, EnumContract, ScenesEnums);

} // namespace pelio
