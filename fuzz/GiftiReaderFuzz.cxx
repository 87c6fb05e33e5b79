// Feeds arbitrary bytes to the GIFTI document reader (metadata, label tables, arrays in every encoding).
#include <cstddef>
#include <cstdint>

#include "GiftiFile.h"
#include "GiftiFileSaxReader.h"
#include "GiftiXmlBulkParser.h"
#include "PelioException.h"

using namespace pelio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    GiftiFile file;
    // A name in a folder that does not exist keeps external data names from reaching real files.
    file.setFileName("/nonexistent-fuzz-folder/fuzz.gii");
    try {
        GiftiFileSaxReader reader(&file);
        GiftiXmlBulkParser::parseBytes(reinterpret_cast<const char*>(data), static_cast<int64_t>(size), &reader);
        if (file.getNumberOfDataArrays() > 0) {
            file.procesNiftiIntentNodeIndexArrays();
        }
    } catch (const PelioException&) {
    }
    return 0;
}
