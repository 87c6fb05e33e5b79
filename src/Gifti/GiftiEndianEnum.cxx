#include "GiftiEndianEnum.h"

#include <mutex>

using namespace pelio;

GiftiEndianEnum::GiftiEndianEnum(Enum enumValue, const AString& name, const AString& giftiName, int32_t integerCode)
    : m_enumValue(enumValue), m_name(name), m_giftiName(giftiName), m_integerCode(integerCode)
{
}

const std::vector<GiftiEndianEnum>& GiftiEndianEnum::enumData()
{
    // Built once, also when first reached from several threads.
    static std::once_flag onceFlag;
    static std::vector<GiftiEndianEnum> data;
    std::call_once(onceFlag, [] {
        data.push_back(GiftiEndianEnum(ENDIAN_BIG, "ENDIAN_BIG", "BigEndian", 0));
        data.push_back(GiftiEndianEnum(ENDIAN_LITTLE, "ENDIAN_LITTLE", "LittleEndian", 1));
    });
    return data;
}

const GiftiEndianEnum* GiftiEndianEnum::findData(Enum enumValue)
{
    for (const auto& d : enumData()) {
        if (d.m_enumValue == enumValue) {
            return &d;
        }
    }
    return nullptr;
}

AString GiftiEndianEnum::toName(Enum enumValue)
{
    const GiftiEndianEnum* d = findData(enumValue);
    return (d != nullptr) ? d->m_name : AString();
}

GiftiEndianEnum::Enum GiftiEndianEnum::fromName(const AString& name, bool* isValidOut)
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
    return ENDIAN_LITTLE;
}

AString GiftiEndianEnum::toGiftiName(Enum enumValue)
{
    const GiftiEndianEnum* d = findData(enumValue);
    return (d != nullptr) ? d->m_giftiName : AString();
}

GiftiEndianEnum::Enum GiftiEndianEnum::fromGiftiName(const AString& giftiName, bool* isValidOut)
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
    return ENDIAN_LITTLE;
}
