#include "CiftiMappingType.h"

namespace pelio {

CiftiMappingType::~CiftiMappingType() = default;

int64_t CiftiMappingType::getIndexFromNumberOrName(const AString& numberOrName) const
{
    bool ok = false;
    const int64_t number = numberOrName.toLongLong(&ok, 10);
    if (!ok) {
        return -1;
    }
    if (number < 1 || number > getLength()) {
        return -1;
    }
    return number - 1;
}

int64_t CiftiMappingType::indexFromNumberOrMapName(const AString& numberOrName) const
{
    bool ok = false;
    numberOrName.toLongLong(&ok, 10);
    if (ok) {
        return CiftiMappingType::getIndexFromNumberOrName(numberOrName);
    }
    const int64_t length = getLength();
    for (int64_t i = 0; i < length; ++i) {
        if (getIndexName(i) == numberOrName) {
            return i;
        }
    }
    return -1;
}

bool CiftiMappingType::approximateMatchAsMapList(const CiftiMappingType& rhs, AString* explanation) const
{
    switch (rhs.getType()) {
    case SERIES:
    case SCALARS:
    case LABELS:
        if (getLength() != rhs.getLength()) {
            if (explanation != nullptr) {
                *explanation = "mappings have different length";
            }
            return false;
        }
        return true;
    default:
        if (explanation != nullptr) {
            *explanation = mappingTypeToName(rhs.getType()) + " mapping never matches " + mappingTypeToName(getType());
        }
        return false;
    }
}

AString CiftiMappingType::getIndexName(int64_t) const
{
    return AString();
}

AString CiftiMappingType::mappingTypeToName(const MappingType& type)
{
    switch (type) {
    case BRAIN_MODELS:
        return "BRAIN_MODELS";
    case PARCELS:
        return "PARCELS";
    case SERIES:
        return "SERIES";
    case SCALARS:
        return "SCALARS";
    case LABELS:
        return "LABELS";
    }
    return AString();
}

} // namespace pelio
