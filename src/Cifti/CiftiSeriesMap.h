#pragma once

#include <cstdint>
#include <vector>

#include "CiftiMappingType.h"

namespace pelio {

/// Evenly spaced points (time, frequency, distance or angle): point i is at start + i * step.
class CiftiSeriesMap : public CiftiMappingType
{
public:
    enum Unit : int
    {
        HERTZ = 0,
        METER = 1,
        RADIAN = 2,
        SECOND = 3
    };

    explicit CiftiSeriesMap(const int64_t& length = -1, const float& start = 0.0f, const float& step = 1.0f,
                            const Unit& unit = SECOND);

    float getStart() const { return m_start; }
    float getStep() const { return m_step; }
    Unit getUnit() const { return m_unit; }
    void setStart(const float& start) { m_start = start; }
    void setStep(const float& step) { m_step = step; }
    void setUnit(const Unit& unit) { m_unit = unit; }
    /// -1 means not known yet (CIFTI-1 carries no count).
    void setLength(const int64_t& length) { m_length = length; }

    static Unit stringToUnit(const AString& string, bool& ok);
    static AString unitToString(const Unit& unit);
    static std::vector<Unit> getAllUnits();

    CiftiMappingType* clone() const override { return new CiftiSeriesMap(*this); }
    MappingType getType() const override { return SERIES; }
    int64_t getLength() const override { return m_length; }
    bool operator==(const CiftiMappingType& rhs) const override;
    bool approximateMatch(const CiftiMappingType& rhs, AString* explanation = nullptr) const override;
    void readXML1(QXmlStreamReader& xml) override;
    void readXML2(QXmlStreamReader& xml) override;
    void writeXML1(QXmlStreamWriter& xml) const override;
    void writeXML2(QXmlStreamWriter& xml) const override;

private:
    int64_t m_length;
    float m_start;
    float m_step;
    Unit m_unit;
};

} // namespace pelio
