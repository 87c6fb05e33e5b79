#include "EnumContractTest.h"

#include "AnnotationTextAlignHorizontalEnum.h"
#include "AnnotationTypeEnum.h"

namespace pelio {

using AnnotationsEnums = ::testing::Types<AnnotationTextAlignHorizontalEnum, AnnotationTypeEnum>;
INSTANTIATE_TYPED_TEST_SUITE_P(Annotations, EnumContract, AnnotationsEnums);

} // namespace pelio
