#include <gtest/gtest.h>

#include <omp.h>

#include <atomic>
#include <cstdlib>

#include "DataFileTypeEnum.h"
#include "EventTypeEnum.h"
#include "StructureEnum.h"
#include "YokingGroupEnum.h"

using namespace pelio;

namespace {
// Every thread makes its first call at once, then checks what it saw.
void useTablesFromManyThreads()
{
    std::atomic<int> failures{0};
#pragma omp parallel num_threads(8)
    {
#pragma omp barrier
        std::vector<DataFileTypeEnum::Enum> kinds;
        DataFileTypeEnum::getAllEnums(kinds, 31);
        std::vector<EventTypeEnum::Enum> types;
        EventTypeEnum::getAllEnums(types);
        std::vector<StructureEnum::Enum> structures;
        StructureEnum::getAllEnums(structures);
        std::vector<YokingGroupEnum::Enum> groups;
        YokingGroupEnum::getAllEnums(groups);
        if ((kinds.size() != 38) || (types.size() != 137) || (structures.size() != 35) || (groups.size() != 27) ||
            (DataFileTypeEnum::toIntegerCode(DataFileTypeEnum::VOLUME_DYNAMIC) != 37) ||
            (YokingGroupEnum::toIntegerCode(YokingGroupEnum::YOKING_GROUP_Z) != 26)) {
            ++failures;
        }
    }
    std::exit(failures.load() == 0 ? 0 : 1);
}
} // namespace

// Runs in a fresh process so that the tables are really built by the threads.
TEST(EnumLookupHelper, FirstUseFromManyThreadsBuildsEachTableOnce)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(useTablesFromManyThreads(), ::testing::ExitedWithCode(0), "");
}
