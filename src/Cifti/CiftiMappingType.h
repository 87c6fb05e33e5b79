#pragma once

#include <cstdint>

#include "AString.h"

class QXmlStreamReader;
class QXmlStreamWriter;

namespace pelio {

/// What one dimension of a CIFTI matrix indexes. Each kind reads and writes
/// its own part of a MatrixIndicesMap element.
class CiftiMappingType
{
public:
    enum MappingType
    {
        BRAIN_MODELS = 1,
        PARCELS = 3,
        SERIES = 4,
        SCALARS = 5,
        LABELS = 6
    };

    virtual CiftiMappingType* clone() const = 0;
    virtual MappingType getType() const = 0;
    virtual int64_t getLength() const = 0;
    /// 1-based number typed by a user, or a name for kinds that have them; -1 when it names nothing.
    virtual int64_t getIndexFromNumberOrName(const AString& numberOrName) const;
    virtual AString getIndexName(int64_t index) const;
    virtual bool operator==(const CiftiMappingType& rhs) const = 0;
    virtual bool approximateMatch(const CiftiMappingType& rhs, AString* explanation = nullptr) const = 0;
    virtual void readXML1(QXmlStreamReader& xml) = 0;
    virtual void readXML2(QXmlStreamReader& xml) = 0;
    virtual void writeXML1(QXmlStreamWriter& xml) const = 0;
    virtual void writeXML2(QXmlStreamWriter& xml) const = 0;
    virtual bool mutablesModified() const { return false; }
    virtual void clearMutablesModified() const {}
    virtual ~CiftiMappingType();

    bool operator!=(const CiftiMappingType& rhs) const { return !((*this) == rhs); }

    static AString mappingTypeToName(const MappingType& type);

protected:
    /// For kinds with named maps: a 1-based number first, otherwise the first map of that name.
    int64_t indexFromNumberOrMapName(const AString& numberOrName) const;
    /// Series, scalars and labels lay data out alike, so any two of them of one length match.
    bool approximateMatchAsMapList(const CiftiMappingType& rhs, AString* explanation) const;
};

} // namespace pelio
