// Feeds arbitrary bytes to the remote CIFTI reply decoder as a row reply. The first input byte picks the
// row length the caller expects; the buffer is exactly that long, so any over-read is caught.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "CiftiRemoteImpl.h"
#include "PelioException.h"

using namespace pelio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    const int64_t expected = data[0];
    const std::vector<char> body(reinterpret_cast<const char*>(data) + 1, reinterpret_cast<const char*>(data) + size);
    std::vector<float> row(static_cast<size_t>(expected));
    try {
        CiftiRemoteImpl::floatsFromReplyBody(body, expected, row.data());
    } catch (const PelioException&) {
    }
    try {
        (void)CiftiRemoteImpl::countFromReplyBody(body);
    } catch (const PelioException&) {
    }
    return 0;
}
