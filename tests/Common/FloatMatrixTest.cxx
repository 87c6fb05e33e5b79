#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "FloatMatrix.h"
#include "LogManager.h"
#include "MatrixFunctions.h"
#include "PelioException.h"
#include "PelioLogger.h"

using namespace pelio;

namespace {
int64_t rowsOf(const FloatMatrix& m)
{
    int64_t r = 0, c = 0;
    m.getDimensions(r, c);
    return r;
}

void expectNear(const FloatMatrix& a, const FloatMatrix& b, float tol)
{
    int64_t ar, ac, br, bc;
    a.getDimensions(ar, ac);
    b.getDimensions(br, bc);
    ASSERT_EQ(ar, br);
    ASSERT_EQ(ac, bc);
    for (int64_t i = 0; i < ar; ++i) {
        for (int64_t j = 0; j < ac; ++j) {
            EXPECT_NEAR(a[i][j], b[i][j], tol) << i << "," << j;
        }
    }
}

FloatMatrix randomMatrix(std::mt19937& rng, int64_t rows, int64_t cols)
{
    std::uniform_real_distribution<float> d(-2.0f, 2.0f);
    FloatMatrix m(rows, cols);
    for (int64_t i = 0; i < rows; ++i) {
        for (int64_t j = 0; j < cols; ++j) {
            m[i][j] = d(rng);
        }
    }
    return m;
}
} // namespace

TEST(FloatMatrix, ShapesAndMakers)
{
    const FloatMatrix z(2, 3);
    int64_t r = -1, c = -1;
    z.getDimensions(r, c);
    EXPECT_EQ(r, 2);
    EXPECT_EQ(c, 3);
    EXPECT_EQ(z, FloatMatrix::zeros(2, 3));
    EXPECT_EQ(rowsOf(FloatMatrix::identity(0)), 0);
    FloatMatrix::zeros(0, 5).getDimensions(r, c);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(FloatMatrix::ones(2, 2)[1][1], 1.0f);

    FloatMatrix m({{1, 2}, {3, 4}});
    m.resize(3, 3);
    EXPECT_EQ(m, FloatMatrix({{1, 2, 0}, {3, 4, 0}, {0, 0, 0}}));
    m.resize(1, 1);
    EXPECT_EQ(m, FloatMatrix(std::vector<std::vector<float>>{{1}}));
    EXPECT_FALSE(FloatMatrix({{1, 2}, {3}}).checkDimensions());
    EXPECT_TRUE(FloatMatrix({{1, 2}}).checkDimensions());

    FloatMatrix rows({{1, 2}, {3, 4}});
    rows[0] = 7.0f;
    EXPECT_EQ(rows, FloatMatrix({{7, 7}, {3, 4}}));
    rows[1] = rows[0];
    EXPECT_EQ(rows, FloatMatrix({{7, 7}, {7, 7}}));
    const FloatMatrix source({{5, 6}});
    rows[0] = source[0];
    EXPECT_EQ(rows[0][1], 6.0f);
}

TEST(FloatMatrix, MismatchedOperandsGiveEmpty)
{
    const FloatMatrix a(2, 3), b(2, 3), sq({{1, 2}, {3, 4}});
    EXPECT_EQ(rowsOf(a * b), 0);
    FloatMatrix c = a;
    c *= b;
    EXPECT_EQ(rowsOf(c), 0);
    EXPECT_EQ(rowsOf(a + sq), 0);
    EXPECT_EQ(rowsOf(FloatMatrix() + FloatMatrix()), 0);
    EXPECT_EQ(FloatMatrix().concatHoriz(sq), sq);
    EXPECT_EQ(sq.concatHoriz(FloatMatrix()), sq);
    EXPECT_EQ(rowsOf(sq.concatHoriz(FloatMatrix(3, 2))), 0);
    EXPECT_EQ(rowsOf(sq.concatVert(FloatMatrix(1, 3))), 0);
    EXPECT_EQ(sq.concatVert(FloatMatrix({{5, 6}})), FloatMatrix({{1, 2}, {3, 4}, {5, 6}}));
    FloatMatrix empty;
    empty += 1.0f;
    EXPECT_EQ(rowsOf(empty), 0);
}

TEST(FloatMatrix, ArithmeticMatchesHandResults)
{
    const FloatMatrix a({{1, 2, 3}, {4, 5, 6}});
    const FloatMatrix b({{7, 8}, {9, 10}, {11, 12}});
    EXPECT_EQ(a * b, FloatMatrix({{58, 64}, {139, 154}}));
    EXPECT_EQ(a.transpose(), FloatMatrix({{1, 4}, {2, 5}, {3, 6}}));
    EXPECT_EQ(a - a, FloatMatrix::zeros(2, 3));
    FloatMatrix s = a;
    s *= 2.0f;
    s /= 4.0f;
    s -= 0.5f;
    s += 1.0f;
    EXPECT_EQ(s, FloatMatrix({{1, 1.5f, 2}, {2.5f, 3, 3.5f}}));
    FloatMatrix self = b;
    self *= a; // the result is also an operand
    EXPECT_EQ(self, b * a);

    const FloatMatrix withZero({{0, -1}});
    const FloatMatrix negated = -withZero;
    EXPECT_EQ(negated[0][1], 1.0f);
    EXPECT_FALSE(std::signbit(negated[0][0])) << "0 - 0 is +0";

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const FloatMatrix n1(std::vector<std::vector<float>>{{nan}}), n2(std::vector<std::vector<float>>{{nan}});
    EXPECT_FALSE(n1 == n2);
    EXPECT_TRUE(n1 != n2);
    EXPECT_TRUE(n1 == n1);
}

TEST(FloatMatrix, Ranges)
{
    const FloatMatrix m({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    EXPECT_EQ(rowsOf(m.getRange(0, 0, 1, 3)), 0);
    EXPECT_EQ(m.getRange(1, 3, 0, 2), FloatMatrix({{4, 5}, {7, 8}}));
    EXPECT_EQ(rowsOf(m.getRange(2, 4, 0, 2)), 0);
    EXPECT_EQ(rowsOf(m.getRange(-1, 2, 0, 2)), 0);
}

TEST(FloatMatrix, InverseAndRowReduction)
{
    EXPECT_EQ(rowsOf(FloatMatrix(2, 3).inverse()), 0);
    EXPECT_EQ(FloatMatrix({{2, 0}, {0, 4}}).inverse(), FloatMatrix({{0.5f, 0}, {0, 0.25f}}));
    EXPECT_EQ(FloatMatrix({{0, 1}, {1, 0}}).inverse(), FloatMatrix({{0, 1}, {1, 0}}));
    EXPECT_EQ(FloatMatrix({{0, 2}, {0, 4}}).reducedRowEchelon(), FloatMatrix({{0, 1}, {0, 0}}));
    // Equal magnitudes: the upper row is the pivot, so row 0 stays first.
    EXPECT_EQ(FloatMatrix({{1, 1}, {-1, 2}}).reducedRowEchelon(), FloatMatrix({{1, 0}, {0, 1}}));
    EXPECT_EQ(rowsOf(FloatMatrix(2, 0).reducedRowEchelon()), 0);

    // Small (one pass) and large (two phase) systems both invert.
    std::mt19937 rng(11);
    for (int64_t n : {3, 4, 6, 9}) {
        const FloatMatrix m = randomMatrix(rng, n, n) + FloatMatrix::identity(n) * FloatMatrix::identity(n);
        FloatMatrix shifted = m;
        for (int64_t i = 0; i < n; ++i) {
            shifted[i][i] += 4.0f; // well conditioned
        }
        expectNear(shifted * shifted.inverse(), FloatMatrix::identity(n), 1e-4f);
    }

    // Wide systems with a column of zeros, reduced in one pass (3x5) and in
    // two phases (4x9): the pivot columns become the identity, the zero column
    // is skipped, and every column of A is the pivot columns of A times R.
    for (const auto& shape : {std::pair<int64_t, int64_t>(3, 5), std::pair<int64_t, int64_t>(4, 9)}) {
        const int64_t rows = shape.first, cols = shape.second;
        FloatMatrix a = randomMatrix(rng, rows, cols);
        for (int64_t i = 0; i < rows; ++i) {
            a[i][2] = 0.0f;
        }
        const FloatMatrix r = a.reducedRowEchelon();
        std::vector<int64_t> pivots = {0, 1, 3, 4, 5};
        pivots.resize(rows);
        FloatMatrix ap(rows, rows);
        for (int64_t i = 0; i < rows; ++i) {
            EXPECT_EQ(r[i][2], 0.0f);
            for (int64_t k = 0; k < rows; ++k) {
                EXPECT_EQ(r[i][pivots[k]], (i == k) ? 1.0f : 0.0f) << rows << "x" << cols;
                ap[i][k] = a[i][pivots[k]];
            }
        }
        expectNear(ap * r, a, 1e-4f);
    }
}

TEST(FloatMatrix, Determinant)
{
    EXPECT_EQ(FloatMatrix().determinant(), 1.0f);
    EXPECT_THROW(FloatMatrix(2, 3).determinant(), PelioException);
    EXPECT_EQ(FloatMatrix(std::vector<std::vector<float>>{{3}}).determinant(), 3.0f);
    EXPECT_EQ(FloatMatrix({{1, 2}, {3, 4}}).determinant(), -2.0f);
    EXPECT_EQ(FloatMatrix({{2, 0, 1}, {1, 3, 2}, {1, 1, 2}}).determinant(), 6.0f);
    FloatMatrix two = FloatMatrix::identity(4);
    two *= 2.0f;
    EXPECT_EQ(two.determinant(), 16.0f);
    FloatMatrix perm({{0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 1}, {0, 0, 1, 0}});
    EXPECT_EQ(perm.determinant(), 1.0f);

    if (PelioLogger::logger == nullptr) {
        LogManager::createLogManager();
    }
    testing::internal::CaptureStderr();
    EXPECT_FLOAT_EQ(FloatMatrix::identity(8).determinant(), 1.0f);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("determinant() called on matrix with size 8, current algorithm is slow, O(n!) recursive"),
              std::string::npos)
        << log;
}

TEST(FloatMatrix, AffineVectorsAndTransform)
{
    const FloatMatrix affine({{1, 0, 0, 10}, {0, 2, 0, 20}, {0, 0, 3, 30}});
    Vector3D x, y, z, offset;
    affine.getAffineVectors(x, y, z, offset);
    EXPECT_EQ(y[1], 2.0f);
    EXPECT_EQ(offset[2], 30.0f);
    const Vector3D p = affine.transformPoint(Vector3D(1, 1, 1));
    EXPECT_EQ(p[0], 11.0f);
    EXPECT_EQ(p[1], 22.0f);
    EXPECT_EQ(p[2], 33.0f);
    FloatMatrix four = affine.concatVert(FloatMatrix({{0, 0, 0, 1}}));
    EXPECT_EQ(four.transformPoint(Vector3D(0, 0, 0))[1], 20.0f);
    EXPECT_THROW(FloatMatrix(4, 3).getAffineVectors(x, y, z, offset), PelioException);
    EXPECT_THROW(FloatMatrix(2, 4).transformPoint(p), PelioException);
}
