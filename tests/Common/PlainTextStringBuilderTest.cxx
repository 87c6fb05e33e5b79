#include <gtest/gtest.h>

#include "LogManager.h"
#include "PelioLogger.h"
#include "PlainTextStringBuilder.h"

using namespace pelio;

TEST(PlainTextStringBuilder, IndentsAndRecoversFromExtraPops)
{
    LogManager::createLogManager();
    PlainTextStringBuilder b;
    b.addLine("top");
    b.pushIndentation();
    b.pushIndentation();
    b.addLine("x");
    b.popIndentation();
    b.addLine("y");
    EXPECT_EQ(b.getText(), AString("top\n      x\n   y\n"));

    b.popIndentation();
    testing::internal::CaptureStderr();
    b.popIndentation();
    const std::string err = testing::internal::GetCapturedStderr();
    b.addLine("z");
    EXPECT_TRUE(b.getText().endsWith("\nz\n"));
    EXPECT_NE(err.find("SEVERE: Indentation pops exceeds pushes (indent < 0)"), std::string::npos) << err;
    EXPECT_EQ(err.find("SEVERE", err.find("SEVERE") + 1), std::string::npos) << "logged once: " << err;

    b.pushIndentation();
    b.clear();
    b.addLine("after");
    EXPECT_EQ(b.getText(), AString("   after\n"));

    PlainTextStringBuilder wide(2);
    wide.pushIndentation();
    wide.addLine("w");
    EXPECT_EQ(wide.getText(), AString("  w\n"));
}
