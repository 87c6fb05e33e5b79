#pragma once

#include <cstdint>

#include "AString.h"

namespace pelio {

class GiftiFileSaxReader;

/// Reads a GIFTI document as bytes. Only the small XML skeleton goes through the XML parser; the text
/// of each Data element is handed to the decoders as the bytes of the file, and arrays decode on several
/// threads once the skeleton has been read. Failures are XmlSaxParserException, as from the SAX parser.
class GiftiXmlBulkParser
{
public:
    /// Parses a local file or an "http://" / "https://" address.
    static void parseFile(const AString& fileName, GiftiFileSaxReader* handler);

    /// Parses a document held in memory; the bytes must outlive the call.
    static void parseBytes(const char* data, const int64_t size, GiftiFileSaxReader* handler);
};

} // namespace pelio
