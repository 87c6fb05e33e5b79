#include "GiftiEncodingEnum.h"

#include <mutex>

using namespace pelio;

GiftiEncodingEnum::GiftiEncodingEnum(Enum enumValue, const AString& name, const AString& giftiName, int32_t integerCode)
    : m_enumValue(enumValue), m_name(name), m_giftiName(giftiName), m_integerCode(integerCode)
{
}

const std::vector<GiftiEncodingEnum>& GiftiEncodingEnum::enumData()
{
    // Built once, also when first reached from several threads.
    static std::once_flag onceFlag;
    static std::vector<GiftiEncodingEnum> data;
    std::call_once(onceFlag, [] {
        data.push_back(GiftiEncodingEnum(ASCII, "ASCII", "ASCII", -1));
        data.push_back(GiftiEncodingEnum(BASE64_BINARY, "BASE64_BINARY", "Base64Binary", -1));
        data.push_back(GiftiEncodingEnum(GZIP_BASE64_BINARY, "GZIP_BASE64_BINARY", "GZipBase64Binary", -1));
        data.push_back(GiftiEncodingEnum(EXTERNAL_FILE_BINARY, "EXTERNAL_FILE_BINARY", "ExternalFileBinary", -1));
    });
    return data;
}

const GiftiEncodingEnum* GiftiEncodingEnum::findData(Enum enumValue)
{
    for (const auto& d : enumData()) {
        if (d.m_enumValue == enumValue) {
            return &d;
        }
    }
    return nullptr;
}

AString GiftiEncodingEnum::toName(Enum enumValue)
{
    const GiftiEncodingEnum* d = findData(enumValue);
    return (d != nullptr) ? d->m_name : AString();
}

GiftiEncodingEnum::Enum GiftiEncodingEnum::fromName(const AString& name, bool* isValidOut)
{
    for (const auto& d : enumData()) {
        if (d.m_name == name) {
            if (isValidOut != nullptr) {
                *isValidOut = true;
            }
            return d.m_enumValue;
        }
    }
    if (isValidOut != nullptr) {
        *isValidOut = false;
    }
    return ASCII;
}

AString GiftiEncodingEnum::toGiftiName(Enum enumValue)
{
    const GiftiEncodingEnum* d = findData(enumValue);
    return (d != nullptr) ? d->m_giftiName : AString();
}

GiftiEncodingEnum::Enum GiftiEncodingEnum::fromGiftiName(const AString& giftiName, bool* isValidOut)
{
    for (const auto& d : enumData()) {
        if (d.m_giftiName == giftiName) {
            if (isValidOut != nullptr) {
                *isValidOut = true;
            }
            return d.m_enumValue;
        }
    }
    if (isValidOut != nullptr) {
        *isValidOut = false;
    }
    return ASCII;
}
