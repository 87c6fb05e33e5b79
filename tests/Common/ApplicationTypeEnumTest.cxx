#include <gtest/gtest.h>

#include <functional>

#include <omp.h>

#include "ApplicationTypeEnum.h"

using namespace pelio;

TEST(ApplicationTypeEnum, LookupsAndFallback)
{
    bool valid = false;
    EXPECT_EQ(ApplicationTypeEnum::fromName("APPLICATION_TYPE_COMMAND_LINE", &valid),
              ApplicationTypeEnum::APPLICATION_TYPE_COMMAND_LINE);
    EXPECT_TRUE(valid);
    EXPECT_EQ(ApplicationTypeEnum::toIntegerCode(ApplicationTypeEnum::APPLICATION_TYPE_COMMAND_LINE), 1);

    struct Bad
    {
        std::function<ApplicationTypeEnum::Enum(bool*)> lookup;
    };
    const Bad bad[] = {
        {[](bool* v) { return ApplicationTypeEnum::fromName("application_type_command_line", v); }},
        {[](bool* v) { return ApplicationTypeEnum::fromName(" APPLICATION_TYPE_COMMAND_LINE", v); }},
        {[](bool* v) { return ApplicationTypeEnum::fromGuiName("command line application", v); }},
        {[](bool* v) { return ApplicationTypeEnum::fromIntegerCode(5, v); }},
    };
    for (const Bad& b : bad) {
        valid = true;
        EXPECT_EQ(b.lookup(&valid), ApplicationTypeEnum::APPLICATION_TYPE_INVALID);
        EXPECT_FALSE(valid);
        EXPECT_EQ(b.lookup(nullptr), ApplicationTypeEnum::APPLICATION_TYPE_INVALID);
    }

    EXPECT_EQ(ApplicationTypeEnum::fromGuiName("Graphical User Interface Application", &valid),
              ApplicationTypeEnum::APPLICATION_TYPE_GRAPHICAL_USER_INTERFACE);
    EXPECT_TRUE(valid);
    EXPECT_EQ(ApplicationTypeEnum::fromIntegerCode(0, &valid), ApplicationTypeEnum::APPLICATION_TYPE_INVALID);
    EXPECT_TRUE(valid);
}

TEST(ApplicationTypeEnum, ListsInTableOrderOrSorted)
{
    std::vector<ApplicationTypeEnum::Enum> all{ApplicationTypeEnum::APPLICATION_TYPE_COMMAND_LINE};
    ApplicationTypeEnum::getAllEnums(all);
    ASSERT_EQ(all.size(), 3u);
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(ApplicationTypeEnum::toIntegerCode(all[i]), static_cast<int>(i));
    }
    std::vector<AString> guiNames;
    ApplicationTypeEnum::getAllGuiNames(guiNames, false);
    EXPECT_EQ(guiNames, (std::vector<AString>{"Invalid or Not Set", "Command Line Application",
                                              "Graphical User Interface Application"}));
    ApplicationTypeEnum::getAllGuiNames(guiNames, true);
    EXPECT_EQ(guiNames, (std::vector<AString>{"Command Line Application", "Graphical User Interface Application",
                                              "Invalid or Not Set"}));
    std::vector<AString> names;
    ApplicationTypeEnum::getAllNames(names, true);
    EXPECT_EQ(names, (std::vector<AString>{"APPLICATION_TYPE_COMMAND_LINE", "APPLICATION_TYPE_GRAPHICAL_USER_INTERFACE",
                                           "APPLICATION_TYPE_INVALID"}));
}

TEST(ApplicationTypeEnum, ParallelFirstUseSeesOneTable)
{
    // Whichever thread builds the table, the codes stay 0..2 and every thread sees all rows.
    int failures = 0;
#pragma omp parallel for reduction(+ : failures)
    for (int i = 0; i < 64; ++i) {
        std::vector<ApplicationTypeEnum::Enum> all;
        ApplicationTypeEnum::getAllEnums(all);
        if (all.size() != 3 ||
            ApplicationTypeEnum::toIntegerCode(ApplicationTypeEnum::APPLICATION_TYPE_GRAPHICAL_USER_INTERFACE) != 2) {
            ++failures;
        }
    }
    EXPECT_EQ(failures, 0);
}
