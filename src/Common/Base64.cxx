#include "Base64.h"

#include <algorithm>
#include <cstdint>

using namespace pelio;

namespace {

const unsigned char ENCODE_TABLE[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// Decoded value of a character, 0xFF when it is not in the alphabet ("=" decodes as 0).
unsigned char decodeChar(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned char>(c - 'A');
    if (c >= 'a' && c <= 'z')
        return static_cast<unsigned char>(c - 'a' + 26);
    if (c >= '0' && c <= '9')
        return static_cast<unsigned char>(c - '0' + 52);
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    if (c == '=')
        return 0;
    return 0xFF;
}

/// Decodes one group into a local buffer; returns the number of meaningful bytes (0 when invalid).
int decodeGroup(const unsigned char* in, unsigned char out[3])
{
    return Base64::DecodeTriplet(in[0], in[1], in[2], in[3], &out[0], &out[1], &out[2]);
}

/// Character classes for the byte-level decoder: 0-63 alphabet values, then the markers below.
enum : uint8_t
{
    CLASS_INVALID = 0x80,
    CLASS_SPACE = 0x81,
    CLASS_PAD = 0x82
};

struct DecodeTable
{
    uint8_t value[256];
    DecodeTable()
    {
        for (int c = 0; c < 256; c++) {
            const unsigned char d = decodeChar(static_cast<unsigned char>(c));
            value[c] = (d == 0xFF) ? static_cast<uint8_t>(CLASS_INVALID) : static_cast<uint8_t>(d);
        }
        value[static_cast<unsigned char>('=')] = CLASS_PAD;
        for (const char c : {' ', '\t', '\n', '\r'}) {
            value[static_cast<unsigned char>(c)] = CLASS_SPACE;
        }
    }
};

const DecodeTable DECODE_TABLE;

} // namespace

void Base64::EncodeTriplet(unsigned char i0, unsigned char i1, unsigned char i2, unsigned char* o0, unsigned char* o1,
                           unsigned char* o2, unsigned char* o3)
{
    *o0 = ENCODE_TABLE[(i0 >> 2) & 0x3F];
    *o1 = ENCODE_TABLE[((i0 << 4) & 0x30) | ((i1 >> 4) & 0x0F)];
    *o2 = ENCODE_TABLE[((i1 << 2) & 0x3C) | ((i2 >> 6) & 0x03)];
    *o3 = ENCODE_TABLE[i2 & 0x3F];
}

void Base64::EncodePair(unsigned char i0, unsigned char i1, unsigned char* o0, unsigned char* o1, unsigned char* o2,
                        unsigned char* o3)
{
    *o0 = ENCODE_TABLE[(i0 >> 2) & 0x3F];
    *o1 = ENCODE_TABLE[((i0 << 4) & 0x30) | ((i1 >> 4) & 0x0F)];
    *o2 = ENCODE_TABLE[(i1 << 2) & 0x3C];
    *o3 = '=';
}

void Base64::EncodeSingle(unsigned char i0, unsigned char* o0, unsigned char* o1, unsigned char* o2, unsigned char* o3)
{
    *o0 = ENCODE_TABLE[(i0 >> 2) & 0x3F];
    *o1 = ENCODE_TABLE[(i0 << 4) & 0x30];
    *o2 = '=';
    *o3 = '=';
}

int Base64::DecodeTriplet(unsigned char i0, unsigned char i1, unsigned char i2, unsigned char i3, unsigned char* o0,
                          unsigned char* o1, unsigned char* o2)
{
    const unsigned char d0 = decodeChar(i0);
    const unsigned char d1 = decodeChar(i1);
    const unsigned char d2 = decodeChar(i2);
    const unsigned char d3 = decodeChar(i3);
    if ((d0 == 0xFF) || (d1 == 0xFF) || (d2 == 0xFF) || (d3 == 0xFF)) {
        return 0;
    }
    *o0 = static_cast<unsigned char>((d0 << 2) | ((d1 >> 4) & 0x03));
    *o1 = static_cast<unsigned char>(((d1 << 4) & 0xF0) | ((d2 >> 2) & 0x0F));
    *o2 = static_cast<unsigned char>(((d2 << 6) & 0xC0) | (d3 & 0x3F));
    if (i2 == '=') {
        return 1;
    }
    if (i3 == '=') {
        return 2;
    }
    return 3;
}

int64_t Base64::encode(const unsigned char* input, int64_t inputLength, unsigned char* output, bool markEnd)
{
    int64_t outCount = 0;
    int64_t i = 0;
    for (; i + 3 <= inputLength; i += 3) {
        EncodeTriplet(input[i], input[i + 1], input[i + 2], &output[outCount], &output[outCount + 1],
                      &output[outCount + 2], &output[outCount + 3]);
        outCount += 4;
    }
    const int64_t left = (inputLength > i) ? (inputLength - i) : 0;
    if (left == 2) {
        EncodePair(input[i], input[i + 1], &output[outCount], &output[outCount + 1], &output[outCount + 2],
                   &output[outCount + 3]);
        outCount += 4;
    } else if (left == 1) {
        EncodeSingle(input[i], &output[outCount], &output[outCount + 1], &output[outCount + 2], &output[outCount + 3]);
        outCount += 4;
    } else if (markEnd) {
        for (int k = 0; k < 4; k++) {
            output[outCount++] = '=';
        }
    }
    return outCount;
}

int64_t Base64::decode(const unsigned char* input, int64_t outputLength, unsigned char* output, int64_t maxInputLength)
{
    int64_t count = 0;
    unsigned char group[3];

    if (maxInputLength > 0) {
        /*
         * Input-bounded. A trailing partial group is ignored so that nothing past the input
         * is read, and no byte goes past the output length that the caller gave.
         */
        for (int64_t pos = 0; pos + 4 <= maxInputLength; pos += 4) {
            const int n = decodeGroup(input + pos, group);
            if (n == 0) {
                return count;
            }
            const int64_t room = (outputLength > count) ? (outputLength - count) : 0;
            const int64_t toCopy = std::min<int64_t>(n, room);
            for (int64_t k = 0; k < toCopy; k++) {
                output[count + k] = group[k];
            }
            count += toCopy;
            if ((toCopy < n) || (n < 3)) {
                return count;
            }
        }
        return count;
    }

    /* Output-bounded: the output length says how many bytes are wanted. */
    const unsigned char* in = input;
    while (outputLength - count >= 3) {
        const int n = decodeGroup(in, group);
        if (n == 0) {
            return count;
        }
        for (int k = 0; k < n; k++) {
            output[count + k] = group[k];
        }
        count += n;
        if (n < 3) {
            return count;
        }
        in += 4;
    }
    const int64_t wanted = outputLength - count;
    if (wanted <= 0) {
        return count;
    }
    const int n = decodeGroup(in, group);
    if (n == 0) {
        return count;
    }
    if (wanted == 1) {
        output[count] = group[0];
        return count + 1;
    }
    output[count] = group[0];
    output[count + 1] = group[1];
    return count + ((in[2] == '=') ? 1 : 2);
}

int64_t Base64::decodeSkippingWhitespace(const char* input, int64_t inputLength, unsigned char* output,
                                         int64_t outputLength)
{
    const uint8_t* table = DECODE_TABLE.value;
    const unsigned char* in = reinterpret_cast<const unsigned char*>(input);
    const unsigned char* inEnd = in + ((inputLength > 0) ? inputLength : 0);
    unsigned char* out = output;
    unsigned char* const outEnd = output + ((outputLength > 0) ? outputLength : 0);

    for (;;) {
        // Unwrapped text: whole groups straight through the table.
        while ((inEnd - in >= 4) && (outEnd - out >= 3)) {
            const uint32_t a = table[in[0]];
            const uint32_t b = table[in[1]];
            const uint32_t c = table[in[2]];
            const uint32_t d = table[in[3]];
            if ((a | b | c | d) & 0x80) {
                break;
            }
            const uint32_t v = (a << 18) | (b << 12) | (c << 6) | d;
            out[0] = static_cast<unsigned char>(v >> 16);
            out[1] = static_cast<unsigned char>(v >> 8);
            out[2] = static_cast<unsigned char>(v);
            out += 3;
            in += 4;
        }
        // One group gathered across blanks and line breaks, or the padded last group.
        uint32_t group[4];
        int count = 0;
        while ((count < 4) && (in < inEnd)) {
            const uint8_t k = table[*in];
            if (k == CLASS_SPACE) {
                in++;
                continue;
            }
            if (k == CLASS_INVALID) {
                break;
            }
            group[count++] = k;
            in++;
        }
        if (count < 4) {
            return out - output;
        }
        int produced = 3;
        if (group[2] == CLASS_PAD) {
            produced = (group[3] == CLASS_PAD) ? 1 : 0;
        } else if (group[3] == CLASS_PAD) {
            produced = 2;
        }
        if ((group[0] == CLASS_PAD) || (group[1] == CLASS_PAD) || (produced == 0)) {
            return out - output;
        }
        for (int k = 0; k < 4; k++) {
            if (group[k] == CLASS_PAD) {
                group[k] = 0;
            }
        }
        const uint32_t v = (group[0] << 18) | (group[1] << 12) | (group[2] << 6) | group[3];
        const unsigned char bytes[3] = {static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 8),
                                        static_cast<unsigned char>(v)};
        const int64_t room = outEnd - out;
        const int toCopy = static_cast<int>(std::min<int64_t>(produced, room));
        for (int k = 0; k < toCopy; k++) {
            out[k] = bytes[k];
        }
        out += toCopy;
        if ((toCopy < produced) || (produced < 3) || (out == outEnd)) {
            return out - output;
        }
    }
}
