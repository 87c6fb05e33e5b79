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
