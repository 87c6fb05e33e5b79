#include <gtest/gtest.h>

#include "VectorOperation.h"

using namespace pelio;

TEST(VectorOperation, NamesAndLookup)
{
    const std::vector<VectorOperation::Operation> all = VectorOperation::getAllOperations();
    ASSERT_EQ(all.size(), 4u);
    const char* names[] = {"DOT", "CROSS", "ADD", "SUBTRACT"};
    for (size_t i = 0; i < all.size(); i++) {
        EXPECT_EQ(static_cast<int>(all[i]), static_cast<int>(i));
        EXPECT_EQ((VectorOperation::operationToString(all[i])).toStdString(), names[i]);
        bool valid = false;
        EXPECT_EQ(VectorOperation::stringToOperation(names[i], valid), all[i]);
        EXPECT_TRUE(valid);
        EXPECT_EQ(VectorOperation::operationReturnsScalar(all[i]), i == 0);
    }
    for (const char* bad : {"dot", "Cross", "", "MULTIPLY"}) {
        bool valid = true;
        EXPECT_EQ(VectorOperation::stringToOperation(bad, valid), VectorOperation::DOT) << bad;
        EXPECT_FALSE(valid) << bad;
    }
    EXPECT_EQ((VectorOperation::operationToString(static_cast<VectorOperation::Operation>(17))).toStdString(), "");
}

TEST(VectorOperation, Apply)
{
    const Vector3D a(1, 0, 0), b(0, 2, 0);
    const Vector3D cross = VectorOperation::doVectorOperation(a, b, VectorOperation::CROSS);
    EXPECT_FLOAT_EQ(cross[2], 2.0f);
    const Vector3D sum = VectorOperation::doVectorOperation(a, b, VectorOperation::ADD);
    EXPECT_FLOAT_EQ(sum[0], 1.0f);
    EXPECT_FLOAT_EQ(sum[1], 2.0f);
    const Vector3D diff = VectorOperation::doVectorOperation(a, b, VectorOperation::SUBTRACT);
    EXPECT_FLOAT_EQ(diff[1], -2.0f);
    const Vector3D dotAsVector = VectorOperation::doVectorOperation(a, b, VectorOperation::DOT);
    EXPECT_FALSE(Vector3D() < dotAsVector || dotAsVector < Vector3D());

    EXPECT_FLOAT_EQ(VectorOperation::doScalarOperation(Vector3D(1, 2, 3), Vector3D(4, 5, 6), VectorOperation::DOT),
                    32.0f);
    EXPECT_EQ(VectorOperation::doScalarOperation(a, b, VectorOperation::CROSS), 0.0f);
}
