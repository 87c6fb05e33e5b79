#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace pelio {

/// Dense matrix operations over a vector of row vectors, generic in the element
/// types. Every operation writes into a result passed by reference and stays
/// correct when the result is one of its operands. A result that cannot be
/// formed is the empty matrix (no rows).
class MatrixFunctions
{
public:
    template <typename T> using Mat = std::vector<std::vector<T>>;

    template <typename T> static int64_t numRows(const Mat<T>& m) { return static_cast<int64_t>(m.size()); }

    template <typename T> static int64_t numCols(const Mat<T>& m)
    {
        return m.empty() ? 0 : static_cast<int64_t>(m[0].size());
    }

    template <typename T> static void resize(int64_t rows, int64_t columns, Mat<T>& matrix, bool destructive = false)
    {
        if (rows < 0) {
            rows = 0;
        }
        if (columns < 0) {
            columns = 0;
        }
        if (destructive && !matrix.empty() &&
            ((rows > static_cast<int64_t>(matrix.capacity())) ||
             (columns > static_cast<int64_t>(matrix[0].capacity())))) {
            matrix.clear();
        }
        matrix.resize(rows);
        for (auto& row : matrix) {
            row.resize(columns, T(0));
        }
    }

    /// Products are formed in the element type and summed in the accumulator type.
    template <typename T1, typename T2, typename T3, typename A>
    static void multiply(const Mat<T1>& left, const Mat<T2>& right, Mat<T3>& result)
    {
        const int64_t leftRows = numRows(left);
        const int64_t leftCols = numCols(left);
        const int64_t rightRows = numRows(right);
        const int64_t rightCols = numCols(right);
        if ((leftRows == 0) || (leftCols == 0) || (rightRows == 0) || (rightCols == 0) || (leftCols != rightRows)) {
            result.clear();
            return;
        }
        Mat<T3> temp;
        resize(leftRows, rightCols, temp, true);
        for (int64_t i = 0; i < leftRows; ++i) {
            for (int64_t j = 0; j < rightCols; ++j) {
                A sum = A(0);
                for (int64_t k = 0; k < leftCols; ++k) {
                    const auto product = left[i][k] * right[k][j];
                    sum += product;
                }
                temp[i][j] = static_cast<T3>(sum);
            }
        }
        result = std::move(temp);
    }

    template <typename T1, typename T2, typename T3>
    static void multiply(const Mat<T1>& matrix, const T2 scalar, Mat<T3>& result)
    {
        const int64_t rows = numRows(matrix);
        const int64_t cols = numCols(matrix);
        if ((rows == 0) || (cols == 0)) {
            result.clear();
            return;
        }
        Mat<T3> temp;
        resize(rows, cols, temp, true);
        for (int64_t i = 0; i < rows; ++i) {
            for (int64_t j = 0; j < cols; ++j) {
                temp[i][j] = matrix[i][j] * scalar;
            }
        }
        result = std::move(temp);
    }

    template <typename T1, typename T2, typename T3>
    static void add(const Mat<T1>& left, const Mat<T2>& right, Mat<T3>& result)
    {
        elementWise(left, right, result, false);
    }

    template <typename T1, typename T2, typename T3>
    static void subtract(const Mat<T1>& left, const Mat<T2>& right, Mat<T3>& result)
    {
        elementWise(left, right, result, true);
    }

    template <typename T1, typename T2, typename T3>
    static void horizCat(const Mat<T1>& left, const Mat<T2>& right, Mat<T3>& result)
    {
        if (left.empty()) {
            copyInto(right, result);
            return;
        }
        if (right.empty()) {
            copyInto(left, result);
            return;
        }
        const int64_t rows = numRows(left);
        if (rows != numRows(right)) {
            result.clear();
            return;
        }
        const int64_t leftCols = numCols(left);
        const int64_t rightCols = numCols(right);
        Mat<T3> temp;
        resize(rows, leftCols + rightCols, temp, true);
        for (int64_t i = 0; i < rows; ++i) {
            for (int64_t j = 0; j < leftCols; ++j) {
                temp[i][j] = left[i][j];
            }
            for (int64_t j = 0; j < rightCols; ++j) {
                temp[i][leftCols + j] = right[i][j];
            }
        }
        result = std::move(temp);
    }

    template <typename T1, typename T2, typename T3>
    static void vertCat(const Mat<T1>& top, const Mat<T2>& bottom, Mat<T3>& result)
    {
        if (top.empty()) {
            copyInto(bottom, result);
            return;
        }
        if (bottom.empty()) {
            copyInto(top, result);
            return;
        }
        const int64_t cols = numCols(top);
        if (cols != numCols(bottom)) {
            result.clear();
            return;
        }
        const int64_t topRows = numRows(top);
        const int64_t bottomRows = numRows(bottom);
        Mat<T3> temp;
        resize(topRows + bottomRows, cols, temp, true);
        for (int64_t i = 0; i < topRows; ++i) {
            for (int64_t j = 0; j < cols; ++j) {
                temp[i][j] = top[i][j];
            }
        }
        for (int64_t i = 0; i < bottomRows; ++i) {
            for (int64_t j = 0; j < cols; ++j) {
                temp[topRows + i][j] = bottom[i][j];
            }
        }
        result = std::move(temp);
    }

    /// Rows firstRow .. rowEnd-1 and columns firstCol .. colEnd-1; an empty or
    /// out-of-range request gives the empty matrix.
    template <typename T1, typename T2>
    static void getChunk(int64_t firstRow, int64_t rowEnd, int64_t firstCol, int64_t colEnd, const Mat<T1>& in,
                         Mat<T2>& result)
    {
        if (!((firstRow < rowEnd) && (firstCol < colEnd) && (firstRow >= 0) && (firstCol >= 0) &&
              (rowEnd <= numRows(in)) && (colEnd <= numCols(in)))) {
            result.clear();
            return;
        }
        Mat<T2> temp;
        resize(rowEnd - firstRow, colEnd - firstCol, temp, true);
        for (int64_t i = firstRow; i < rowEnd; ++i) {
            for (int64_t j = firstCol; j < colEnd; ++j) {
                temp[i - firstRow][j - firstCol] = in[i][j];
            }
        }
        result = std::move(temp);
    }

    template <typename T1, typename T2> static void transpose(const Mat<T1>& in, Mat<T2>& result)
    {
        const int64_t rows = numRows(in);
        const int64_t cols = numCols(in);
        if ((rows == 0) || (cols == 0)) {
            result.clear();
            return;
        }
        Mat<T2> temp;
        resize(cols, rows, temp, true);
        for (int64_t i = 0; i < rows; ++i) {
            for (int64_t j = 0; j < cols; ++j) {
                temp[j][i] = in[i][j];
            }
        }
        result = std::move(temp);
    }

    /// Gauss-Jordan on [A | I]; a singular matrix is not detected.
    template <typename T1, typename T2> static void inverse(const Mat<T1>& in, Mat<T2>& result)
    {
        const int64_t n = numRows(in);
        if ((n == 0) || (n != numCols(in))) {
            result.clear();
            return;
        }
        Mat<T2> work;
        resize(n, 2 * n, work, true);
        for (int64_t i = 0; i < n; ++i) {
            for (int64_t j = 0; j < n; ++j) {
                work[i][j] = in[i][j];
                work[i][n + j] = (i == j) ? T2(1) : T2(0);
            }
        }
        rref(work);
        Mat<T2> temp;
        getChunk(0, n, n, 2 * n, work, temp);
        result = std::move(temp);
    }

    /// Reduced row echelon form in place; exact zeros only are skipped as pivots.
    template <typename T> static void rref(Mat<T>& m)
    {
        const int64_t rows = numRows(m);
        if (rows == 0) {
            return;
        }
        const int64_t cols = numCols(m);
        if (cols == 0) {
            m.clear();
            return;
        }
        if ((rows > 7) || (cols > 7)) {
            rref_big(m);
            return;
        }
        int64_t r = 0;
        for (int64_t c = 0; (c < cols) && (r < rows); ++c) {
            const int64_t pivotRow = findPivot(m, r, c);
            if (pivotRow < 0) {
                continue;
            }
            makePivot(m, pivotRow, r, c);
            for (int64_t i = 0; i < rows; ++i) {
                if (i != r) {
                    eliminate(m, i, r, c, cols);
                }
            }
            ++r;
        }
    }

    /// Same form as rref() for larger systems: forward elimination, then a
    /// backward pass over only the columns that can still be non-zero.
    template <typename T> static void rref_big(Mat<T>& m)
    {
        const int64_t rows = numRows(m);
        if (rows == 0) {
            return;
        }
        const int64_t cols = numCols(m);
        if (cols == 0) {
            m.clear();
            return;
        }
        std::vector<int64_t> skipped;
        std::vector<int64_t> pivotColumn;
        int64_t r = 0;
        for (int64_t c = 0; (c < cols) && (r < rows); ++c) {
            const int64_t pivotRow = findPivot(m, r, c);
            if (pivotRow < 0) {
                skipped.push_back(c);
                continue;
            }
            makePivot(m, pivotRow, r, c);
            for (int64_t i = r + 1; i < rows; ++i) {
                eliminate(m, i, r, c, cols);
            }
            pivotColumn.push_back(c);
            ++r;
        }
        const int64_t numPivots = static_cast<int64_t>(pivotColumn.size());
        if (numPivots < 2) {
            return;
        }
        const int64_t lastPivotColumn = pivotColumn.back();
        for (int64_t p = numPivots - 1; p >= 1; --p) {
            const int64_t pc = pivotColumn[p];
            std::vector<int64_t> active;
            for (const int64_t s : skipped) {
                if (s > pc) {
                    active.push_back(s);
                }
            }
            for (int64_t j = lastPivotColumn + 1; j < cols; ++j) {
                active.push_back(j);
            }
            for (int64_t i = p - 1; i >= 0; --i) {
                const T v = m[i][pc];
                m[i][pc] = T(0);
                for (const int64_t j : active) {
                    m[i][j] -= v * m[p][j];
                }
            }
        }
    }

private:
    template <typename T1, typename T2> static void copyInto(const Mat<T1>& in, Mat<T2>& result)
    {
        if (static_cast<const void*>(&in) == static_cast<const void*>(&result)) {
            return;
        }
        Mat<T2> temp;
        temp.reserve(in.size());
        for (const auto& row : in) {
            temp.emplace_back(row.begin(), row.end());
        }
        result = std::move(temp);
    }

    template <typename T1, typename T2, typename T3>
    static void elementWise(const Mat<T1>& left, const Mat<T2>& right, Mat<T3>& result, bool subtracting)
    {
        const int64_t rows = numRows(left);
        const int64_t cols = numCols(left);
        if ((rows == 0) || (rows != numRows(right)) || (cols != numCols(right))) {
            result.clear();
            return;
        }
        Mat<T3> temp;
        resize(rows, cols, temp, true);
        for (int64_t i = 0; i < rows; ++i) {
            for (int64_t j = 0; j < cols; ++j) {
                temp[i][j] = subtracting ? (left[i][j] - right[i][j]) : (left[i][j] + right[i][j]);
            }
        }
        result = std::move(temp);
    }

    /// Largest magnitude at or below row r in column c; ties keep the upper row,
    /// and a column of exact zeros (or NaN) has no pivot (-1).
    template <typename T> static int64_t findPivot(const Mat<T>& m, int64_t r, int64_t c)
    {
        const int64_t rows = numRows(m);
        int64_t best = -1;
        T bestValue = T(0);
        for (int64_t i = r; i < rows; ++i) {
            const T value = std::abs(m[i][c]);
            if (value > bestValue) {
                bestValue = value;
                best = i;
            }
        }
        return best;
    }

    template <typename T> static void makePivot(Mat<T>& m, int64_t pivotRow, int64_t r, int64_t c)
    {
        if (pivotRow != r) {
            m[pivotRow].swap(m[r]);
        }
        const T pivot = m[r][c];
        m[r][c] = T(1);
        const int64_t cols = numCols(m);
        for (int64_t j = c + 1; j < cols; ++j) {
            m[r][j] /= pivot;
        }
    }

    template <typename T> static void eliminate(Mat<T>& m, int64_t i, int64_t r, int64_t c, int64_t cols)
    {
        const T v = m[i][c];
        m[i][c] = T(0);
        for (int64_t j = c + 1; j < cols; ++j) {
            m[i][j] -= v * m[r][j];
        }
    }
};

} // namespace pelio
