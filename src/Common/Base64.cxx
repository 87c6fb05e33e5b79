#include "Base64.h"

#include <algorithm>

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
