#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "VoxelIJK.h"

using namespace pelio;

// Sets of voxels are written in this order, so it decides file content.
TEST(VoxelIJK, OrdersByKThenJThenI)
{
    std::vector<VoxelIJK> voxels = {VoxelIJK(0, 0, 1), VoxelIJK(1, 1, 0), VoxelIJK(0, 1, 0),
                                    VoxelIJK(1, 0, 0), VoxelIJK(0, 0, 0), VoxelIJK(-1, 0, 0)};
    std::sort(voxels.begin(), voxels.end());
    const std::vector<VoxelIJK> expected = {VoxelIJK(-1, 0, 0), VoxelIJK(0, 0, 0), VoxelIJK(1, 0, 0),
                                            VoxelIJK(0, 1, 0),  VoxelIJK(1, 1, 0), VoxelIJK(0, 0, 1)};
    EXPECT_EQ(voxels, expected);

    // Equal voxels are neither less nor greater: a set keeps one of them.
    std::set<VoxelIJK> unique = {VoxelIJK(2, 3, 4), VoxelIJK(2, 3, 4), VoxelIJK(4, 3, 2)};
    EXPECT_EQ(unique.size(), 2u);
    EXPECT_FALSE(VoxelIJK(2, 3, 4) < VoxelIJK(2, 3, 4));
    EXPECT_NE(VoxelIJK(2, 3, 4), VoxelIJK(4, 3, 2));
}

TEST(VoxelIJK, ConstructsFromArrays)
{
    const int64_t big[3] = {int64_t(1) << 40, 5, -6};
    const VoxelIJK fromBig(big);
    EXPECT_EQ(fromBig.m_ijk[0], int64_t(1) << 40);
    EXPECT_EQ(fromBig.m_ijk[2], -6);
    const int small[3] = {7, 8, 9};
    EXPECT_EQ(VoxelIJK(small), VoxelIJK(7, 8, 9));
}
