#pragma once

#include <cstdint>
#include <vector>

#include "Vector3D.h"

namespace pelio {

class FloatMatrix;

/// A writable reference to one row; valid while the matrix is not resized.
class FloatMatrixRowRef
{
public:
    FloatMatrixRowRef(std::vector<float>& row) : m_row(row) {}
    FloatMatrixRowRef(const FloatMatrixRowRef& other) : m_row(other.m_row) {}

    float& operator[](int64_t index) { return m_row[index]; }
    const float& operator[](int64_t index) const { return m_row[index]; }

    /// Sets every element of the row.
    FloatMatrixRowRef& operator=(const float& value);
    /// Copies the other row's elements into this row.
    FloatMatrixRowRef& operator=(const FloatMatrixRowRef& other);
    FloatMatrixRowRef& operator=(const class ConstFloatMatrixRowRef& other);

private:
    std::vector<float>& m_row;
    friend class ConstFloatMatrixRowRef;
};

/// A read-only reference to one row of a constant matrix.
class ConstFloatMatrixRowRef
{
public:
    ConstFloatMatrixRowRef(const std::vector<float>& row) : m_row(row) {}
    ConstFloatMatrixRowRef(const ConstFloatMatrixRowRef& other) : m_row(other.m_row) {}
    ConstFloatMatrixRowRef(const FloatMatrixRowRef& other) : m_row(other.m_row) {}

    const float& operator[](int64_t index) const { return m_row[index]; }

    ConstFloatMatrixRowRef& operator=(const ConstFloatMatrixRowRef&) = delete;

private:
    const std::vector<float>& m_row;
    friend class FloatMatrixRowRef;
};

/// Dense single-precision matrix of any size, row-major. Mismatched operands
/// give the empty matrix rather than an exception.
class FloatMatrix
{
public:
    FloatMatrix() {}
    FloatMatrix(const std::vector<std::vector<float>>& matrixIn);
    FloatMatrix(int64_t rows, int64_t cols);

    void resize(int64_t rows, int64_t cols, bool destructive = false);
    void getDimensions(int64_t& rows, int64_t& cols) const;
    const std::vector<std::vector<float>>& getMatrix() const { return m_matrix; }
    bool checkDimensions() const;

    static FloatMatrix identity(int64_t n);
    static FloatMatrix zeros(int64_t rows, int64_t cols);
    static FloatMatrix ones(int64_t rows, int64_t cols);

    FloatMatrixRowRef operator[](int64_t index) { return FloatMatrixRowRef(m_matrix[index]); }
    ConstFloatMatrixRowRef operator[](int64_t index) const { return ConstFloatMatrixRowRef(m_matrix[index]); }

    FloatMatrix operator*(const FloatMatrix& right) const;
    FloatMatrix& operator*=(const FloatMatrix& right);
    FloatMatrix operator+(const FloatMatrix& right) const;
    FloatMatrix& operator+=(const FloatMatrix& right);
    FloatMatrix operator-(const FloatMatrix& right) const;
    FloatMatrix& operator-=(const FloatMatrix& right);
    FloatMatrix& operator*=(const float& right);
    FloatMatrix& operator/=(const float& right);
    FloatMatrix& operator+=(const float& right);
    FloatMatrix& operator-=(const float& right);
    FloatMatrix operator-() const;
    bool operator==(const FloatMatrix& right) const;
    bool operator!=(const FloatMatrix& right) const { return !(*this == right); }

    FloatMatrix concatHoriz(const FloatMatrix& right) const;
    FloatMatrix concatVert(const FloatMatrix& bottom) const;
    FloatMatrix getRange(int64_t firstRow, int64_t rowEnd, int64_t firstCol, int64_t colEnd) const;
    FloatMatrix transpose() const;
    FloatMatrix inverse() const;
    FloatMatrix reducedRowEchelon() const;
    float determinant() const;

    void getAffineVectors(Vector3D& xvec, Vector3D& yvec, Vector3D& zvec, Vector3D& offset) const;
    Vector3D transformPoint(const Vector3D& coordIn) const;

private:
    std::vector<std::vector<float>> m_matrix;
};

} // namespace pelio
