#include <gtest/gtest.h>

#include <vector>

#include "VoxelColorUpdate.h"

using namespace pelio;

TEST(VoxelColorUpdate, ValidityAndClear)
{
    VoxelColorUpdate update;
    EXPECT_FALSE(update.isValid());
    EXPECT_EQ(update.getMapIndex(), -1);
    EXPECT_EQ(update.getRGBA()[3], 0);
    EXPECT_EQ(update.toString(), "VoxelColorUpdate");

    update.addVoxels({});
    EXPECT_EQ(update.getNumberOfVoxels(), 0);

    const uint8_t rgba[4] = {10, 20, 30, 255};
    update.setMapIndex(0);
    update.setRGBA(rgba);
    EXPECT_FALSE(update.isValid()) << "no voxel yet";
    update.addVoxel(1, 2, 3);
    EXPECT_TRUE(update.isValid());
    update.addVoxels({VoxelIJK(4, 5, 6), VoxelIJK(7, 8, 9)});
    ASSERT_EQ(update.getNumberOfVoxels(), 3);
    EXPECT_EQ(update.getVoxel(2), VoxelIJK(7, 8, 9));

    VoxelColorUpdate copy(update);
    VoxelColorUpdate assigned;
    assigned = update;
    assigned = assigned;
    for (const VoxelColorUpdate* u : std::vector<const VoxelColorUpdate*>{&copy, &assigned}) {
        EXPECT_TRUE(u->isValid());
        EXPECT_EQ(u->getNumberOfVoxels(), 3);
        EXPECT_EQ(u->getRGBA()[1], 20);
    }

    update.clear();
    EXPECT_FALSE(update.isValid());
    EXPECT_EQ(update.getNumberOfVoxels(), 0);
    EXPECT_EQ(update.getMapIndex(), -1);
    EXPECT_EQ(update.getRGBA()[2], 30) << "the colour bytes survive clear()";
    update.setMapIndex(2);
    update.addVoxel(VoxelIJK(0, 0, 0));
    EXPECT_FALSE(update.isValid()) << "clear() also forgets that a colour was set";
    EXPECT_TRUE(copy.isValid()) << "copies are independent";
}
