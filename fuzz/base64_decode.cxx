// Base64 decoding of arbitrary text in both modes must stay inside the input
// and the output it is given.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "Base64.h"

using namespace pelio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    // first byte picks the output length, the rest is the text
    const int64_t outLength = data[0];
    const std::vector<unsigned char> text(data + 1, data + size);

    std::vector<unsigned char> out(outLength);
    if (!text.empty()) {
        const int64_t n = Base64::decode(text.data(), outLength, out.data(), text.size());
        if (n < 0 || n > outLength) {
            std::abort();
        }
    }
    // output-bounded mode reads whole groups: give it the groups it may ask for
    std::vector<unsigned char> padded(text);
    padded.resize(((outLength + 2) / 3) * 4 + 4, '=');
    const int64_t n = Base64::decode(padded.data(), outLength, out.data(), 0);
    if (n < 0 || n > outLength) {
        std::abort();
    }
    return 0;
}
