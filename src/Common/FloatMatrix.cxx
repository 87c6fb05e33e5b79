#include "FloatMatrix.h"

#include "AString.h"
#include "MatrixFunctions.h"
#include "PelioException.h"
#include "PelioLogger.h"

namespace pelio {

FloatMatrixRowRef& FloatMatrixRowRef::operator=(const float& value)
{
    for (float& element : m_row) {
        element = value;
    }
    return *this;
}

FloatMatrixRowRef& FloatMatrixRowRef::operator=(const FloatMatrixRowRef& other)
{
    if (&m_row != &other.m_row) {
        m_row = other.m_row;
    }
    return *this;
}

FloatMatrixRowRef& FloatMatrixRowRef::operator=(const ConstFloatMatrixRowRef& other)
{
    if (&m_row != &other.m_row) {
        m_row = other.m_row;
    }
    return *this;
}

FloatMatrix::FloatMatrix(const std::vector<std::vector<float>>& matrixIn) : m_matrix(matrixIn) {}

FloatMatrix::FloatMatrix(int64_t rows, int64_t cols)
{
    resize(rows, cols, true);
}

void FloatMatrix::resize(int64_t rows, int64_t cols, bool destructive)
{
    MatrixFunctions::resize(rows, cols, m_matrix, destructive);
}

void FloatMatrix::getDimensions(int64_t& rows, int64_t& cols) const
{
    rows = static_cast<int64_t>(m_matrix.size());
    cols = m_matrix.empty() ? 0 : static_cast<int64_t>(m_matrix[0].size());
}

bool FloatMatrix::checkDimensions() const
{
    if (m_matrix.size() <= 1) {
        return true;
    }
    const size_t cols = m_matrix[0].size();
    for (const auto& row : m_matrix) {
        if (row.size() != cols) {
            return false;
        }
    }
    return true;
}

FloatMatrix FloatMatrix::identity(int64_t n)
{
    FloatMatrix result;
    if (n <= 0) {
        return result;
    }
    result.resize(n, n, true);
    for (int64_t i = 0; i < n; ++i) {
        for (int64_t j = 0; j < n; ++j) {
            result.m_matrix[i][j] = (i == j) ? 1.0f : 0.0f;
        }
    }
    return result;
}

FloatMatrix FloatMatrix::zeros(int64_t rows, int64_t cols)
{
    FloatMatrix result;
    if ((rows <= 0) || (cols <= 0)) {
        return result;
    }
    result.resize(rows, cols, true);
    return result;
}

FloatMatrix FloatMatrix::ones(int64_t rows, int64_t cols)
{
    FloatMatrix result;
    if ((rows <= 0) || (cols <= 0)) {
        return result;
    }
    result.resize(rows, cols, true);
    for (auto& row : result.m_matrix) {
        for (float& element : row) {
            element = 1.0f;
        }
    }
    return result;
}

FloatMatrix FloatMatrix::operator*(const FloatMatrix& right) const
{
    FloatMatrix result;
    MatrixFunctions::multiply<float, float, float, double>(m_matrix, right.m_matrix, result.m_matrix);
    return result;
}

FloatMatrix& FloatMatrix::operator*=(const FloatMatrix& right)
{
    MatrixFunctions::multiply<float, float, float, double>(m_matrix, right.m_matrix, m_matrix);
    return *this;
}

FloatMatrix FloatMatrix::operator+(const FloatMatrix& right) const
{
    FloatMatrix result;
    MatrixFunctions::add(m_matrix, right.m_matrix, result.m_matrix);
    return result;
}

FloatMatrix& FloatMatrix::operator+=(const FloatMatrix& right)
{
    MatrixFunctions::add(m_matrix, right.m_matrix, m_matrix);
    return *this;
}

FloatMatrix FloatMatrix::operator-(const FloatMatrix& right) const
{
    FloatMatrix result;
    MatrixFunctions::subtract(m_matrix, right.m_matrix, result.m_matrix);
    return result;
}

FloatMatrix& FloatMatrix::operator-=(const FloatMatrix& right)
{
    MatrixFunctions::subtract(m_matrix, right.m_matrix, m_matrix);
    return *this;
}

FloatMatrix& FloatMatrix::operator*=(const float& right)
{
    MatrixFunctions::multiply(m_matrix, right, m_matrix);
    return *this;
}

FloatMatrix& FloatMatrix::operator/=(const float& right)
{
    const float reciprocal = 1.0f / right;
    MatrixFunctions::multiply(m_matrix, reciprocal, m_matrix);
    return *this;
}

FloatMatrix& FloatMatrix::operator+=(const float& right)
{
    for (auto& row : m_matrix) {
        for (float& element : row) {
            element += right;
        }
    }
    return *this;
}

FloatMatrix& FloatMatrix::operator-=(const float& right)
{
    for (auto& row : m_matrix) {
        for (float& element : row) {
            element -= right;
        }
    }
    return *this;
}

FloatMatrix FloatMatrix::operator-() const
{
    int64_t rows = 0, cols = 0;
    getDimensions(rows, cols);
    FloatMatrix zero(rows, cols);
    FloatMatrix result;
    MatrixFunctions::subtract(zero.m_matrix, m_matrix, result.m_matrix);
    return result;
}

bool FloatMatrix::operator==(const FloatMatrix& right) const
{
    if (this == &right) {
        return true;
    }
    int64_t rows = 0, cols = 0, rightRows = 0, rightCols = 0;
    getDimensions(rows, cols);
    right.getDimensions(rightRows, rightCols);
    if ((rows != rightRows) || (cols != rightCols)) {
        return false;
    }
    for (int64_t i = 0; i < rows; ++i) {
        for (int64_t j = 0; j < cols; ++j) {
            if (!(m_matrix[i][j] == right.m_matrix[i][j])) {
                return false;
            }
        }
    }
    return true;
}

FloatMatrix FloatMatrix::concatHoriz(const FloatMatrix& right) const
{
    FloatMatrix result;
    MatrixFunctions::horizCat(m_matrix, right.m_matrix, result.m_matrix);
    return result;
}

FloatMatrix FloatMatrix::concatVert(const FloatMatrix& bottom) const
{
    FloatMatrix result;
    MatrixFunctions::vertCat(m_matrix, bottom.m_matrix, result.m_matrix);
    return result;
}

FloatMatrix FloatMatrix::getRange(int64_t firstRow, int64_t rowEnd, int64_t firstCol, int64_t colEnd) const
{
    FloatMatrix result;
    MatrixFunctions::getChunk(firstRow, rowEnd, firstCol, colEnd, m_matrix, result.m_matrix);
    return result;
}

FloatMatrix FloatMatrix::transpose() const
{
    FloatMatrix result;
    MatrixFunctions::transpose(m_matrix, result.m_matrix);
    return result;
}

FloatMatrix FloatMatrix::inverse() const
{
    FloatMatrix result;
    MatrixFunctions::inverse(m_matrix, result.m_matrix);
    return result;
}

FloatMatrix FloatMatrix::reducedRowEchelon() const
{
    FloatMatrix result(*this);
    MatrixFunctions::rref(result.m_matrix);
    return result;
}

float FloatMatrix::determinant() const
{
    int64_t rows = 0, cols = 0;
    getDimensions(rows, cols);
    if (rows == 0) {
        return 1.0f;
    }
    if (rows != cols) {
        throw PelioException("determinant() called on non-square matrix");
    }
    const auto& m = m_matrix;
    if (rows == 1) {
        return m[0][0];
    }
    if (rows == 2) {
        return m[0][0] * m[1][1] - m[1][0] * m[0][1];
    }
    if (rows == 3) {
        return m[0][2] * m[1][0] * m[2][1] + (m[0][0] * m[1][1] * m[2][2] + m[0][1] * m[1][2] * m[2][0]) -
               m[0][0] * m[1][2] * m[2][1] - m[0][1] * m[1][0] * m[2][2] - m[0][2] * m[1][1] * m[2][0];
    }
    if (rows >= 8) {
        PelioLogWarning("determinant() called on matrix with size " + AString::number(rows) +
                        ", current algorithm is slow, O(n!) recursive");
    }
    double sum = 0.0;
    for (int64_t i = 0; i < rows; ++i) {
        const FloatMatrix minor = getRange(0, i, 1, cols).concatVert(getRange(i + 1, rows, 1, cols));
        const float term = m[i][0] * minor.determinant();
        if (i % 2 == 0) {
            sum += term;
        } else {
            sum -= term;
        }
    }
    return static_cast<float>(sum);
}

void FloatMatrix::getAffineVectors(Vector3D& xvec, Vector3D& yvec, Vector3D& zvec, Vector3D& offset) const
{
    int64_t rows = 0, cols = 0;
    getDimensions(rows, cols);
    if (((rows != 3) && (rows != 4)) || (cols != 4)) {
        throw PelioException("getAffineVectors called on incorrectly sized matrix");
    }
    xvec = Vector3D(m_matrix[0][0], m_matrix[1][0], m_matrix[2][0]);
    yvec = Vector3D(m_matrix[0][1], m_matrix[1][1], m_matrix[2][1]);
    zvec = Vector3D(m_matrix[0][2], m_matrix[1][2], m_matrix[2][2]);
    offset = Vector3D(m_matrix[0][3], m_matrix[1][3], m_matrix[2][3]);
}

Vector3D FloatMatrix::transformPoint(const Vector3D& coordIn) const
{
    int64_t rows = 0, cols = 0;
    getDimensions(rows, cols);
    if (((rows != 3) && (rows != 4)) || (cols != 4)) {
        throw PelioException("transformPoint called on incorrectly sized matrix");
    }
    Vector3D result;
    for (int i = 0; i < 3; ++i) {
        const auto& row = m_matrix[i];
        result[i] = row[0] * coordIn[0] + row[1] * coordIn[1] + row[2] * coordIn[2] + row[3];
    }
    return result;
}

} // namespace pelio
