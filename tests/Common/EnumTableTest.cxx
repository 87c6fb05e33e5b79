#include <gtest/gtest.h>

#include <omp.h>

#include <atomic>
#include <cstdlib>

#include "DataFileTypeEnum.h"
#include "EnumTable.h"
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
TEST(EnumTable, FirstUseFromManyThreadsBuildsEachTableOnce)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(useTablesFromManyThreads(), ::testing::ExitedWithCode(0), "");
}

namespace {
enum class Fruit
{
    APPLE = 10,
    PEAR = 3,
    PLUM = 7,
    LIME = 99
};

struct FruitExtras
{
    AString shortName;
};
using FruitTable = EnumTable<Fruit, FruitExtras>;

// PLUM repeats PEAR's GUI name and APPLE's code: the earlier row must win.
FruitTable makeFruits(std::optional<Fruit> fallback = std::nullopt)
{
    return FruitTable({{Fruit::APPLE, 5, "APPLE", "Apple", {"A"}},
                       {Fruit::PEAR, 2, "PEAR", "Pear", {"P"}},
                       {Fruit::PLUM, 5, "PLUM", "Pear", {"L"}}},
                      fallback);
}
} // namespace

TEST(EnumTable, LookupsFindTheFirstMatchingRow)
{
    const FruitTable fruits = makeFruits();
    struct Case
    {
        const char* what;
        Fruit found;
        bool valid;
        Fruit expected;
        bool expectedValid;
    };
    bool valid[8] = {};
    const Case cases[] = {
        {"name", fruits.fromName("PLUM", &valid[0]), valid[0], Fruit::PLUM, true},
        {"repeated GUI name", fruits.fromGuiName("Pear", &valid[1]), valid[1], Fruit::PEAR, true},
        {"repeated code", fruits.fromIntegerCode(5, &valid[2]), valid[2], Fruit::APPLE, true},
        {"case differs", fruits.fromName("plum", &valid[3]), valid[3], Fruit::APPLE, false},
        {"blank added", fruits.fromGuiName("Pear ", &valid[4]), valid[4], Fruit::APPLE, false},
        {"empty", fruits.fromName("", &valid[5]), valid[5], Fruit::APPLE, false},
        {"missing code", fruits.fromIntegerCode(-1, &valid[6]), valid[6], Fruit::APPLE, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.found, c.expected) << c.what;
        EXPECT_EQ(c.valid, c.expectedValid) << c.what;
    }

    const FruitTable withFallback = makeFruits(Fruit::LIME);
    bool ok = true;
    EXPECT_EQ(withFallback.fromName("LIME", &ok), Fruit::LIME);
    EXPECT_FALSE(ok);
    EXPECT_EQ(withFallback.fromName("PEAR", &ok), Fruit::PEAR);
    EXPECT_TRUE(ok);
}

TEST(EnumTable, ValuesWithoutRowsGiveEmptyTextsAndMinusOne)
{
    const FruitTable fruits = makeFruits();
    EXPECT_TRUE(fruits.toName(Fruit::LIME).isEmpty());
    EXPECT_TRUE(fruits.toGuiName(Fruit::LIME).isEmpty());
    EXPECT_EQ(fruits.toIntegerCode(Fruit::LIME), -1);
    EXPECT_TRUE(fruits.extra(Fruit::LIME, &FruitExtras::shortName).isEmpty());
    EXPECT_EQ(fruits.extra(Fruit::PLUM, &FruitExtras::shortName), AString("L"));
    EXPECT_EQ(fruits.find(Fruit::LIME), nullptr);

    const auto byShortName = fruits.makeIndex([](const FruitTable::Row& row) { return row.extras.shortName; });
    bool valid = false;
    EXPECT_EQ(fruits.valueOf(fruits.findBy(byShortName, "P"), &valid), Fruit::PEAR);
    EXPECT_TRUE(valid);
    EXPECT_EQ(fruits.valueOf(fruits.findBy(byShortName, "Q"), &valid, Fruit::LIME), Fruit::LIME);
    EXPECT_FALSE(valid);
}

TEST(EnumTable, CountedCodesFollowTableOrderAndListingsReplaceTheirOutput)
{
    const FruitTable fruits = FruitTable::counted(
        {{Fruit::PLUM, "PLUM", "plum"}, {Fruit::APPLE, "APPLE", "Apple"}, {Fruit::PEAR, "PEAR", "Pear"}});
    EXPECT_EQ(fruits.toIntegerCode(Fruit::PLUM), 0);
    EXPECT_EQ(fruits.toIntegerCode(Fruit::PEAR), 2);

    std::vector<Fruit> values{Fruit::LIME};
    fruits.getAllEnums(values);
    EXPECT_EQ(values, (std::vector<Fruit>{Fruit::PLUM, Fruit::APPLE, Fruit::PEAR}));

    // Code-unit order: upper case before lower case, no locale.
    std::vector<AString> texts{"stale"};
    fruits.getAllGuiNames(texts, true);
    EXPECT_EQ(texts, (std::vector<AString>{"Apple", "Pear", "plum"}));
    fruits.getAllNames(texts, false);
    EXPECT_EQ(texts, (std::vector<AString>{"PLUM", "APPLE", "PEAR"}));
}

// The name index must find every row of a table far larger than any today,
// whatever the order of its names.
TEST(EnumTable, BigTablesFindEveryRow)
{
    std::vector<EnumTable<int>::CountedRow> rows;
    for (int i = 0; i < 500; ++i) {
        const int value = (i * 7919) % 500;
        rows.push_back({value, AString("V") + AString::number(value), AString::number(499 - value)});
    }
    const auto table = EnumTable<int>::counted(rows);
    for (int value = 0; value < 500; ++value) {
        bool valid = false;
        ASSERT_EQ(table.fromName(AString("V") + AString::number(value), &valid), value);
        ASSERT_TRUE(valid);
        ASSERT_EQ(table.fromGuiName(AString::number(499 - value), &valid), value);
        ASSERT_EQ(table.fromIntegerCode(table.toIntegerCode(value), &valid), value);
    }
    bool valid = true;
    EXPECT_EQ(table.fromName("V500", &valid), rows.front().value);
    EXPECT_FALSE(valid);
}
