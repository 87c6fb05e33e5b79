#pragma once

#include <cstdint>
#include <vector>

namespace pelio {

/// One header extension: its code and the bytes after the code, padding included.
struct NiftiExtension
{
    int32_t m_ecode = 0;
    std::vector<char> m_bytes;
};

} // namespace pelio
