// Feeds arbitrary bytes to the colour mapping reader as the text of a map's metadata value.
#include <cstddef>
#include <cstdint>

#include "PaletteColorMapping.h"
#include "PelioException.h"

using namespace pelio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const AString text = AString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    PaletteColorMapping mapping;
    try {
        mapping.decodeFromStringXML(text);
    } catch (const PelioException&) {
        // Refusing bad text is the expected outcome; crashing is not.
    }
    // Whatever was read must write back.
    (void)mapping.encodeInXML();
    return 0;
}
