// Feeds arbitrary bytes to the GIFTI document reader (metadata, label tables, arrays in every encoding).
#include <cstddef>
#include <cstdint>
#include <memory>

#include "AString.h"
#include "GiftiFile.h"
#include "GiftiFileSaxReader.h"
#include "PelioException.h"
#include "XmlSaxParser.h"

using namespace pelio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const AString text = AString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    GiftiFile file;
    // A name in a folder that does not exist keeps external data names from reaching real files.
    file.setFileName("/nonexistent-fuzz-folder/fuzz.gii");
    std::unique_ptr<XmlSaxParser> parser(XmlSaxParser::createXmlParser());
    try {
        GiftiFileSaxReader reader(&file);
        parser->parseString(text, &reader);
        if (file.getNumberOfDataArrays() > 0) {
            file.procesNiftiIntentNodeIndexArrays();
        }
    } catch (const PelioException&) {
    }
    return 0;
}
