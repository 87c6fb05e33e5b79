#include <gtest/gtest.h>

#include <memory>

#include "PaletteNewGroup.h"
#include "PelioException.h"

using namespace pelio;
using SC = PaletteNew::ScalarColor;

namespace {

PaletteNew* makePalette(const AString& name)
{
    const float zero[3] = {0.0f, 1.0f, 0.0f};
    auto* p = new PaletteNew({SC(0.0f, 0, 0, 0), SC(1.0f, 1, 0, 0)}, zero, {SC(-1.0f, 0, 0, 1), SC(0.0f, 0, 0, 0)});
    p->setName(name);
    return p;
}

std::vector<AString> names(const PaletteNewGroup& group)
{
    std::vector<const PaletteNew*> palettes;
    group.getPalettes(palettes);
    std::vector<AString> result;
    for (const PaletteNew* p : palettes) {
        result.push_back(p->getName());
    }
    return result;
}

} // namespace

TEST(PaletteNewGroup, StandardGroupRefusesChangesButRenames)
{
    PaletteNewGroup user(PaletteNewGroup::GroupType::USER_CUSTOM);
    EXPECT_EQ(user.getGroupName(), "User Custom");
    EXPECT_TRUE(user.isEditable());
    EXPECT_EQ(user.toString(), "PaletteNewGroup");

    PaletteNewGroup standard(PaletteNewGroup::GroupType::STANDARD);
    EXPECT_EQ(standard.getGroupName(), "Standard");
    EXPECT_FALSE(standard.isEditable());
    std::unique_ptr<PaletteNew> outside(makePalette("Out"));
    EXPECT_EQ(standard.addPalette(outside.get()).getErrorMessage(), "Adding palettes to Standard group not allowed");
    EXPECT_EQ(standard.removePalette(outside.get()).getErrorMessage(),
              "Removing palettes in Standard group not allowed");
    EXPECT_EQ(standard.updatePalette(outside.get(), {}, {}, SC()).getErrorMessage(),
              "Updating palette in Standard group not allowed");
    standard.addExamplePalettes();
    EXPECT_TRUE(names(standard).empty());

    standard.setEditable(true);
    PaletteNew* inside = makePalette("In");
    ASSERT_TRUE(standard.addPalette(inside).isOk());
    standard.setEditable(false);
    EXPECT_TRUE(standard.renamePalette(inside, "Moved").isOk());
    EXPECT_EQ(inside->getName(), "Moved");
}

TEST(PaletteNewGroup, AddChecksNamesExactly)
{
    PaletteNewGroup group(PaletteNewGroup::GroupType::USER_CUSTOM);
    std::unique_ptr<PaletteNew> blank(makePalette("   "));
    EXPECT_EQ(group.addPalette(blank.get()).getErrorMessage(), "Palette for adding  must have a name");

    EXPECT_TRUE(group.addPalette(makePalette(" Red ")).isOk());
    EXPECT_TRUE(group.addPalette(makePalette("Red")).isOk());
    EXPECT_TRUE(group.addPalette(makePalette("red")).isOk());
    std::unique_ptr<PaletteNew> dup(makePalette("Red"));
    const FunctionResult refused = group.addPalette(dup.get());
    EXPECT_FALSE(refused.isOk());
    EXPECT_EQ(refused.getErrorMessage(), "Palette with name \"Red\" already exists");
    EXPECT_TRUE(group.hasPaletteWithName(" Red "));
    EXPECT_FALSE(group.hasPaletteWithName("RED"));

    auto found = group.getPaletteWithName("red");
    ASSERT_TRUE(found.isOk());
    EXPECT_EQ(found.getValue()->getName(), "red");
    auto missing = group.getPaletteWithName("RED");
    EXPECT_EQ(missing.getValue(), nullptr);
    EXPECT_EQ(missing.getErrorMessage(), "Palette with name \"RED\" was not found.");
}

TEST(PaletteNewGroup, PalettesComeBackInCaseInsensitiveOrder)
{
    PaletteNewGroup group(PaletteNewGroup::GroupType::USER_CUSTOM);
    for (const char* name : {"b", "A", "a", "C"}) {
        ASSERT_TRUE(group.addPalette(makePalette(name)).isOk());
    }
    const std::vector<AString> got = names(group);
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].toLower(), "a");
    EXPECT_EQ(got[1].toLower(), "a");
    EXPECT_EQ(got[2], "b");
    EXPECT_EQ(got[3], "C");

    std::vector<PaletteNew*> mutablePalettes = {nullptr};
    group.getPalettes(mutablePalettes);
    EXPECT_EQ(mutablePalettes.size(), 4u);
}

TEST(PaletteNewGroup, NewPaletteChecksAndControlPoints)
{
    PaletteNewGroup group(PaletteNewGroup::GroupType::USER_CUSTOM);
    ASSERT_TRUE(group.addPalette(makePalette("Taken")).isOk());
    const struct
    {
        AString name;
        int pos;
        int neg;
        AString message;
    } refusals[] = {
        {"", 1, 1,
         "New palette name is empty\nThere must be at least two positive control points\n"
         "There must be at least two negative control points"},
        {"Taken", 2, 0,
         "A palette with name \"Taken\" already exists\nThere must be at least two negative control points"},
        {"Fine", 1, 2, "There must be at least two positive control points"},
    };
    for (const auto& r : refusals) {
        auto result = group.addNewPalette(r.name, r.pos, r.neg);
        EXPECT_FALSE(result.isOk());
        EXPECT_EQ(result.getValue(), nullptr);
        EXPECT_EQ(result.getErrorMessage(), r.message);
    }

    auto five = group.addNewPalette("Five", 5, 5);
    ASSERT_TRUE(five.isOk());
    std::unique_ptr<PaletteNew> p(five.getValue());
    EXPECT_EQ(p->getName(), "Five");
    EXPECT_FALSE(group.hasPaletteWithName("Five"));
    const float posScalars[] = {0.0f, 0.2f, 0.4f, 0.6f, 1.0f};
    const float reds[] = {0.25f, 0.375f, 0.5f, 0.625f, 1.0f};
    const float negScalars[] = {-1.0f, -0.8f, -0.6f, -0.4f, 0.0f};
    const float blues[] = {1.0f, 0.875f, 0.75f, 0.625f, 0.5f};
    const auto pos = p->getPositiveMappings();
    const auto neg = p->getNegativeMappings();
    ASSERT_EQ(pos.size(), 5u);
    ASSERT_EQ(neg.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(pos[i].scalar, posScalars[i], 1e-6f);
        EXPECT_NEAR(pos[i].color[0], reds[i], 1e-6f);
        EXPECT_NEAR(neg[i].scalar, negScalars[i], 1e-6f);
        EXPECT_NEAR(neg[i].color[2], blues[i], 1e-6f);
    }
    float zero[3];
    p->getZeroColor(zero);
    EXPECT_EQ(zero[1], 1.0f);

    auto two = group.addNewPalette("Two", 2, 2);
    std::unique_ptr<PaletteNew> t(two.getValue());
    EXPECT_NEAR(t->getPositiveMappings()[0].color[0], 0.4f, 1e-6f);
    EXPECT_NEAR(t->getNegativeMappings()[1].color[2], 0.8f, 1e-6f);

    // A blank name passes here but the group will not take it
    auto blank = group.addNewPalette("  ", 2, 2);
    ASSERT_TRUE(blank.isOk());
    std::unique_ptr<PaletteNew> b(blank.getValue());
    EXPECT_FALSE(group.addPalette(b.get()).isOk());
}

TEST(PaletteNewGroup, RenameRemoveUpdateMatchByIdentity)
{
    PaletteNewGroup group(PaletteNewGroup::GroupType::USER_CUSTOM);
    PaletteNew* roy = makePalette("Roy");
    ASSERT_TRUE(group.addPalette(roy).isOk());
    ASSERT_TRUE(group.addPalette(makePalette("Zed")).isOk());
    std::unique_ptr<PaletteNew> stranger(makePalette("Roy"));

    EXPECT_EQ(group.renamePalette(roy, "Roy").getErrorMessage(), "Palette with name \"Roy\" already exists");
    EXPECT_EQ(group.renamePalette(roy, "  ").getErrorMessage(), "New palette name is empty");
    EXPECT_EQ(group.renamePalette(stranger.get(), "Other").getErrorMessage(),
              "Palette with name \"Roy\" was not found for renaming to \"Other\"");
    ASSERT_TRUE(group.renamePalette(roy, "  Alpha").isOk());
    EXPECT_EQ(roy->getName(), "  Alpha");
    EXPECT_EQ(group.getPaletteWithName("  Alpha").getValue(), roy);
    EXPECT_FALSE(group.hasPaletteWithName("Roy"));
    // Still ordered after the rename: a new palette under the old name is accepted
    EXPECT_TRUE(group.addPalette(makePalette("Roy")).isOk());

    const std::vector<SC> pos = {SC(0.0f, 0.5f, 0, 0), SC(0.5f, 0, 0, 0), SC(1.0f, 1, 1, 1)};
    const std::vector<SC> neg = {SC(-1.0f, 0, 0, 0), SC(0.0f, 0, 0, 0)};
    EXPECT_EQ(group.updatePalette(stranger.get(), pos, neg, SC()).getErrorMessage(),
              "Attempting to update mappings for a palette that does not exist.");
    ASSERT_TRUE(group.updatePalette(roy, pos, neg, SC(0.0f, 0.1f, 0.2f, 0.3f)).isOk());
    EXPECT_EQ(roy->getPositiveMappings().size(), 3u);
    float zero[3];
    roy->getZeroColor(zero);
    EXPECT_EQ(zero[2], 0.3f);
    EXPECT_THROW(group.updatePalette(roy, {SC(0.5f, 0, 0, 0), SC(0.1f, 0, 0, 0)}, neg, SC()), PelioException);

    EXPECT_EQ(group.removePalette(stranger.get()).getErrorMessage(),
              "Palette with name \"Roy\" was not found for removal");
    ASSERT_TRUE(group.removePalette(roy).isOk());
    EXPECT_FALSE(group.hasPaletteWithName("  Alpha"));
    EXPECT_EQ(names(group).size(), 2u);
}

TEST(PaletteNewGroup, ExamplePalettesAreAddedOnce)
{
    PaletteNewGroup group(PaletteNewGroup::GroupType::USER_CUSTOM);
    group.addExamplePalettes();
    group.addExamplePalettes();
    EXPECT_EQ(names(group), (std::vector<AString>{"Psycho", "Roy"}));
    float rgba[4];
    group.getPaletteWithName("Roy").getValue()->getPaletteColor(0.0f, false, rgba);
    EXPECT_EQ(rgba[0], 0.5f);
}
