#include "EnumContractTest.h"

#include "FileIdentificationDisplayModeEnum.h"
#include "FileIdentificationMapSelectionEnum.h"

namespace pelio {

using FilesEnums = ::testing::Types<FileIdentificationDisplayModeEnum, FileIdentificationMapSelectionEnum>;
INSTANTIATE_TYPED_TEST_SUITE_P(Files, EnumContract, FilesEnums);

} // namespace pelio
