#pragma once

#include <cstdint>

#include "PelioObject.h"

namespace pelio {

/// Base64 text (standard alphabet, "=" padding) to and from bytes.
class Base64 : public PelioObject
{
public:
    static int64_t encode(const unsigned char* input, int64_t inputLength, unsigned char* output, bool markEnd);

    static int64_t decode(const unsigned char* input, int64_t outputLength, unsigned char* output,
                          int64_t maxInputLength);

    /// Decodes text that may be wrapped in lines or indented: blanks, tabs and line breaks are skipped.
    /// Stops at the end of the text, after the padding, at the first other character outside the
    /// alphabet, or when the output is full; never writes beyond outputLength. Returns the bytes written.
    static int64_t decodeSkippingWhitespace(const char* input, int64_t inputLength, unsigned char* output,
                                            int64_t outputLength);

    /// Most bytes that text of this length can decode to.
    static int64_t maximumDecodedLength(const int64_t inputLength) { return (inputLength / 4) * 3; }

    static void EncodeTriplet(unsigned char i0, unsigned char i1, unsigned char i2, unsigned char* o0,
                              unsigned char* o1, unsigned char* o2, unsigned char* o3);

    static void EncodePair(unsigned char i0, unsigned char i1, unsigned char* o0, unsigned char* o1, unsigned char* o2,
                           unsigned char* o3);

    static void EncodeSingle(unsigned char i0, unsigned char* o0, unsigned char* o1, unsigned char* o2,
                             unsigned char* o3);

    static int DecodeTriplet(unsigned char i0, unsigned char i1, unsigned char i2, unsigned char i3, unsigned char* o0,
                             unsigned char* o1, unsigned char* o2);
};

} // namespace pelio
