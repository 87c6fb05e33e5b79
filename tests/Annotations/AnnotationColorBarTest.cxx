#include <gtest/gtest.h>

#include "AnnotationColorBar.h"
#include "AnnotationColorBarNumericText.h"
#include "AnnotationColorBarSection.h"

using namespace pelio;

TEST(AnnotationColorBar, NewBarColoursAndSectionRange)
{
    AnnotationColorBar bar(AnnotationAttributesDefaultTypeEnum::NORMAL);
    EXPECT_EQ(bar.getType(), AnnotationTypeEnum::COLOR_BAR);
    EXPECT_EQ(bar.getLineColor(), PelioColorEnum::WHITE);
    EXPECT_EQ(bar.getBackgroundColor(), PelioColorEnum::BLACK);
    EXPECT_FALSE(bar.isModified());
    EXPECT_FALSE(bar.isShowTickMarksSelected());
    float bg[4];
    bar.getBackgroundColorRGBA(bg);
    EXPECT_EQ(bg[0], 0.0f);
    EXPECT_EQ(bg[3], 1.0f);

    float lo = 1.0f, hi = 1.0f;
    bar.getScalarMinimumAndMaximumValues(lo, hi);
    EXPECT_EQ(lo, 0.0f);
    EXPECT_EQ(hi, 0.0f);

    const float a[4] = {1, 0, 0, 1};
    const float b[4] = {0, 0, 1, 1};
    bar.addSection(10.0f, 20.0f, a, b);
    bar.addSection(-5.0f, 3.0f, b, a);
    bar.getScalarMinimumAndMaximumValues(lo, hi);
    EXPECT_EQ(lo, -5.0f);
    EXPECT_EQ(hi, 20.0f);
    ASSERT_EQ(bar.getNumberOfSections(), 2);
    EXPECT_EQ(bar.getSection(1)->getStartScalar(), -5.0f);
    EXPECT_EQ(bar.getSection(1)->getEndRGBA()[0], 1.0f);

    bar.addNumericText(0.5f, "0", AnnotationTextAlignHorizontalEnum::CENTER, true);
    bar.setShowTickMarksSelected(true);
    // Derived content is not an edit.
    EXPECT_FALSE(bar.isModified());

    const AnnotationColorBar copy(bar);
    EXPECT_EQ(copy.getNumberOfSections(), 0);
    EXPECT_EQ(copy.getNumberOfNumericText(), 0);
    EXPECT_TRUE(copy.isShowTickMarksSelected());

    bar.clearSections();
    bar.clearNumericText();
    EXPECT_EQ(bar.getNumberOfSections(), 0);
    EXPECT_EQ(bar.getNumberOfNumericText(), 0);
}

TEST(Annotation, ColourResolutionAndModification)
{
    AnnotationColorBar bar(AnnotationAttributesDefaultTypeEnum::NORMAL);
    const float custom[4] = {0.25f, 0.5f, 0.75f, 0.5f};
    bar.setCustomBackgroundColor(custom);
    EXPECT_TRUE(bar.isModified());
    bar.clearModified();
    bar.setBackgroundColor(PelioColorEnum::CUSTOM);
    float rgba[4];
    bar.getBackgroundColorRGBA(rgba);
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(rgba[i], custom[i]);
    }
    uint8_t bytes[4];
    bar.getBackgroundColorRGBA(bytes);
    EXPECT_EQ(bytes[0], 63);
    EXPECT_EQ(bytes[1], 127);

    bar.setBackgroundColor(PelioColorEnum::NONE);
    bar.getBackgroundColorRGBA(rgba);
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(rgba[i], 0.0f);
    }
    bar.setBackgroundColor(PelioColorEnum::RED);
    bar.getBackgroundColorRGBA(bytes);
    EXPECT_EQ(bytes[0], 255);
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(bytes[3], 255);

    bar.clearModified();
    bar.setLineWidthPercentage(5.0f);
    EXPECT_FALSE(bar.isModified());
}

TEST(Annotation, UserDefaultsKeepTheBarVisible)
{
    // With no user colours at all, a bar still gets a visible line.
    Annotation::setUserDefaultLineColor(PelioColorEnum::NONE);
    Annotation::setUserDefaultBackgroundColor(PelioColorEnum::WHITE);
    AnnotationColorBar bar(AnnotationAttributesDefaultTypeEnum::USER);
    // The bar's own reset then gives its line and background.
    EXPECT_EQ(bar.getLineColor(), PelioColorEnum::WHITE);
    EXPECT_EQ(bar.getBackgroundColor(), PelioColorEnum::BLACK);
    Annotation::setUserDefaultBackgroundColor(PelioColorEnum::NONE);
}

TEST(AnnotationTextAlignHorizontalEnum, NamesInOrder)
{
    std::vector<AnnotationTextAlignHorizontalEnum::Enum> all;
    AnnotationTextAlignHorizontalEnum::getAllEnums(all);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(AnnotationTextAlignHorizontalEnum::toGuiName(all[0]), AString("Left"));
    EXPECT_EQ(AnnotationTextAlignHorizontalEnum::toName(all[1]), AString("CENTER"));
    EXPECT_EQ(AnnotationTextAlignHorizontalEnum::toGuiName(all[2]), AString("Right"));
    bool valid = true;
    EXPECT_EQ(AnnotationTextAlignHorizontalEnum::fromName("MIDDLE", &valid), AnnotationTextAlignHorizontalEnum::LEFT);
    EXPECT_FALSE(valid);
}
