#include "GiftiArrayIndexingOrderEnum.h"

#include <mutex>

using namespace pelio;

GiftiArrayIndexingOrderEnum::GiftiArrayIndexingOrderEnum(Enum enumValue, const AString& name, const AString& giftiName,
                                                         int32_t integerCode)
    : m_enumValue(enumValue), m_name(name), m_giftiName(giftiName), m_integerCode(integerCode)
{
}

const std::vector<GiftiArrayIndexingOrderEnum>& GiftiArrayIndexingOrderEnum::enumData()
{
    // Built once, also when first reached from several threads.
    static std::once_flag onceFlag;
    static std::vector<GiftiArrayIndexingOrderEnum> data;
    std::call_once(onceFlag, [] {
        data.push_back(GiftiArrayIndexingOrderEnum(COLUMN_MAJOR_ORDER, "COLUMN_MAJOR_ORDER", "ColumnMajorOrder", 0));
        data.push_back(GiftiArrayIndexingOrderEnum(ROW_MAJOR_ORDER, "ROW_MAJOR_ORDER", "RowMajorOrder", 0));
    });
    return data;
}

const GiftiArrayIndexingOrderEnum* GiftiArrayIndexingOrderEnum::findData(Enum enumValue)
{
    for (const auto& d : enumData()) {
        if (d.m_enumValue == enumValue) {
            return &d;
        }
    }
    return nullptr;
}

AString GiftiArrayIndexingOrderEnum::toName(Enum enumValue)
{
    const GiftiArrayIndexingOrderEnum* d = findData(enumValue);
    return (d != nullptr) ? d->m_name : AString();
}

GiftiArrayIndexingOrderEnum::Enum GiftiArrayIndexingOrderEnum::fromName(const AString& name, bool* isValidOut)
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
    return ROW_MAJOR_ORDER;
}

AString GiftiArrayIndexingOrderEnum::toGiftiName(Enum enumValue)
{
    const GiftiArrayIndexingOrderEnum* d = findData(enumValue);
    return (d != nullptr) ? d->m_giftiName : AString();
}

GiftiArrayIndexingOrderEnum::Enum GiftiArrayIndexingOrderEnum::fromGiftiName(const AString& giftiName, bool* isValidOut)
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
    return ROW_MAJOR_ORDER;
}
