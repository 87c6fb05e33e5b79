#pragma once

#include <QString>

#include <cstdint>

namespace pelio {

/// One label of the matrix-level label list of the older CIFTI tree.
class CiftiLabelElement
{
public:
    uint64_t m_key = 0;
    float m_red = 0.0f;
    float m_green = 0.0f;
    float m_blue = 0.0f;
    float m_alpha = 0.0f;
    float m_x = 0.0f;
    float m_y = 0.0f;
    float m_z = 0.0f;
    QString m_text;
};

} // namespace pelio
