#pragma once

#include <cmath>

namespace pelio {

/// One node of an octree. Each axis has a minimum, middle and maximum; child
/// [i][j][k] covers the lower (0) or upper (1) half of each axis. A leaf owns
/// its data; an internal node owns its eight children instead.
template <typename T> class Oct
{
public:
    Oct(const float minCoords[3], const float maxCoords[3])
    {
        for (int axis = 0; axis < 3; ++axis) {
            m_bounds[axis][0] = minCoords[axis];
            m_bounds[axis][2] = maxCoords[axis];
            m_bounds[axis][1] = (minCoords[axis] + maxCoords[axis]) * 0.5f;
        }
        m_data = new T();
    }

    ~Oct()
    {
        delete m_data;
        deleteChildrenOnly();
    }

    Oct(const Oct&) = delete;
    Oct& operator=(const Oct&) = delete;

    bool isLeaf() const { return m_leaf; }
    Oct* getParent() const { return m_parent; }
    void setParent(Oct* parent) { m_parent = parent; }
    T* getData() const { return m_data; }
    Oct* getChild(int i, int j, int k) const { return m_children[i][j][k]; }
    Oct* getChild(int slot) const { return m_children[(slot >> 2) & 1][(slot >> 1) & 1][slot & 1]; }

    float minBound(int axis) const { return m_bounds[axis][0]; }
    float midBound(int axis) const { return m_bounds[axis][1]; }
    float maxBound(int axis) const { return m_bounds[axis][2]; }

    /// Sets the three bounds of an axis; a grown root's middle is not the average.
    void setBounds(int axis, float minimum, float middle, float maximum)
    {
        m_bounds[axis][0] = minimum;
        m_bounds[axis][1] = middle;
        m_bounds[axis][2] = maximum;
    }

    /// Child slot for a point: a coordinate on a middle plane goes to the upper half.
    void childSlot(const float point[3], int slotOut[3]) const
    {
        for (int axis = 0; axis < 3; ++axis) {
            slotOut[axis] = (point[axis] < m_bounds[axis][1]) ? 0 : 1;
        }
    }

    Oct* childFor(const float point[3]) const
    {
        int slot[3];
        childSlot(point, slot);
        return m_children[slot[0]][slot[1]][slot[2]];
    }

    void makeChildren()
    {
        m_leaf = false;
        for (int i = 0; i < 2; ++i) {
            for (int j = 0; j < 2; ++j) {
                for (int k = 0; k < 2; ++k) {
                    m_children[i][j][k] = makeChild(i, j, k);
                }
            }
        }
    }

    /// Creates the seven children other than slot [i][j][k], which the caller fills.
    void makeChildrenExcept(int skipI, int skipJ, int skipK)
    {
        m_leaf = false;
        for (int i = 0; i < 2; ++i) {
            for (int j = 0; j < 2; ++j) {
                for (int k = 0; k < 2; ++k) {
                    if ((i != skipI) || (j != skipJ) || (k != skipK)) {
                        m_children[i][j][k] = makeChild(i, j, k);
                    }
                }
            }
        }
    }

    void setChild(int i, int j, int k, Oct* child)
    {
        m_children[i][j][k] = child;
        child->m_parent = this;
    }

    void deleteChildren()
    {
        deleteChildrenOnly();
        m_leaf = true;
    }

    /// Drops the leaf data of a node that became internal.
    void deleteData()
    {
        delete m_data;
        m_data = nullptr;
    }

    /// Distance from a point to this node's box (0 inside), and its square.
    float distanceToPoint(const float point[3]) const { return std::sqrt(distSquaredToPoint(point)); }

    float distSquaredToPoint(const float point[3]) const
    {
        float sum = 0.0f;
        for (int axis = 0; axis < 3; ++axis) {
            float d = 0.0f;
            if (point[axis] < m_bounds[axis][0]) {
                d = m_bounds[axis][0] - point[axis];
            } else if (point[axis] > m_bounds[axis][2]) {
                d = m_bounds[axis][2] - point[axis];
            }
            sum += d * d;
        }
        return sum;
    }

    bool pointInside(const float point[3]) const
    {
        for (int axis = 0; axis < 3; ++axis) {
            if ((point[axis] < m_bounds[axis][0]) || (point[axis] > m_bounds[axis][2])) {
                return false;
            }
        }
        return true;
    }

private:
    Oct* makeChild(int i, int j, int k)
    {
        const int slot[3] = {i, j, k};
        float childMin[3];
        float childMax[3];
        for (int axis = 0; axis < 3; ++axis) {
            childMin[axis] = m_bounds[axis][slot[axis]];
            childMax[axis] = m_bounds[axis][slot[axis] + 1];
        }
        Oct* child = new Oct(childMin, childMax);
        child->m_parent = this;
        return child;
    }

    void deleteChildrenOnly()
    {
        for (int i = 0; i < 2; ++i) {
            for (int j = 0; j < 2; ++j) {
                for (int k = 0; k < 2; ++k) {
                    delete m_children[i][j][k];
                    m_children[i][j][k] = nullptr;
                }
            }
        }
    }

    float m_bounds[3][3];
    Oct* m_children[2][2][2] = {{{nullptr, nullptr}, {nullptr, nullptr}}, {{nullptr, nullptr}, {nullptr, nullptr}}};
    Oct* m_parent = nullptr;
    bool m_leaf = true;
    T* m_data = nullptr;
};

} // namespace pelio
