#include "CiftiSeriesMap.h"

#include <cmath>

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "DataFileException.h"
#include "PelioLogger.h"

namespace pelio {

namespace {

AString formatFixed(const float value)
{
    return AString::number(static_cast<double>(value), 'f', 7);
}

/// Value whose magnitude picks the written scale: the step, or the start when there is no step.
float scaleTestValue(const float start, const float step)
{
    return (step != 0.0f) ? step : start;
}

/// Rejects trailing content after the element's attributes: a series has no children.
bool checkNoChildren(QXmlStreamReader& xml, const char* mapName)
{
    if (xml.readNextStartElement()) {
        throw DataFileException(AString("unexpected element in ") + mapName + ": " + xml.name().toString());
    }
    return !xml.hasError();
}

} // namespace

CiftiSeriesMap::CiftiSeriesMap(const int64_t& length, const float& start, const float& step, const Unit& unit)
    : m_length(length), m_start(start), m_step(step), m_unit(unit)
{
}

CiftiSeriesMap::Unit CiftiSeriesMap::stringToUnit(const AString& string, bool& ok)
{
    ok = true;
    if (string == "SECOND") {
        return SECOND;
    }
    if (string == "HERTZ") {
        return HERTZ;
    }
    if (string == "METER") {
        return METER;
    }
    if (string == "RADIAN") {
        return RADIAN;
    }
    ok = false;
    return SECOND;
}

AString CiftiSeriesMap::unitToString(const Unit& unit)
{
    switch (unit) {
    case HERTZ:
        return "HERTZ";
    case METER:
        return "METER";
    case RADIAN:
        return "RADIAN";
    case SECOND:
        return "SECOND";
    }
    return "UNKNOWN";
}

std::vector<CiftiSeriesMap::Unit> CiftiSeriesMap::getAllUnits()
{
    return {SECOND, HERTZ, METER, RADIAN};
}

bool CiftiSeriesMap::operator==(const CiftiMappingType& rhs) const
{
    if (rhs.getType() != getType()) {
        return false;
    }
    const CiftiSeriesMap& other = dynamic_cast<const CiftiSeriesMap&>(rhs);
    return m_length == other.m_length && m_unit == other.m_unit && m_start == other.m_start && m_step == other.m_step;
}

bool CiftiSeriesMap::approximateMatch(const CiftiMappingType& rhs, AString* explanation) const
{
    return approximateMatchAsMapList(rhs, explanation);
}

void CiftiSeriesMap::readXML1(QXmlStreamReader& xml)
{
    const QXmlStreamAttributes attrs = xml.attributes();
    if (!attrs.hasAttribute("TimeStepUnits")) {
        throw DataFileException("timepoints mapping is missing required attribute TimeStepUnits");
    }
    const QString unitText = attrs.value("TimeStepUnits").toString();
    float multiplier = 1.0f;
    if (unitText == "NIFTI_UNITS_SEC") {
        multiplier = 1.0f;
    } else if (unitText == "NIFTI_UNITS_MSEC") {
        multiplier = 0.001f;
    } else if (unitText == "NIFTI_UNITS_USEC") {
        multiplier = 0.000001f;
    } else {
        throw DataFileException("unrecognized value for TimeStepUnits: " + unitText);
    }
    float newStart = 0.0f;
    if (attrs.hasAttribute("TimeStart")) {
        const QString text = attrs.value("TimeStart").toString();
        bool ok = false;
        const float value = text.toFloat(&ok);
        if (!ok) {
            throw DataFileException("unrecognized value for TimeStart: " + text);
        }
        newStart = value * multiplier;
    }
    if (!attrs.hasAttribute("TimeStep")) {
        throw DataFileException("timepoints mapping is missing required attribute TimeStep");
    }
    const QString stepText = attrs.value("TimeStep").toString();
    bool ok = false;
    const float stepValue = stepText.toFloat(&ok);
    if (!ok) {
        throw DataFileException("unrecognized value for TimeStep: " + stepText);
    }
    if (!checkNoChildren(xml, "timepoints map")) {
        return;
    }
    m_length = -1;
    m_start = newStart;
    m_step = stepValue * multiplier;
    m_unit = SECOND;
}

void CiftiSeriesMap::readXML2(QXmlStreamReader& xml)
{
    const QXmlStreamAttributes attrs = xml.attributes();
    if (!attrs.hasAttribute("SeriesUnit")) {
        throw DataFileException("series mapping is missing required attribute SeriesUnit");
    }
    const QString unitText = attrs.value("SeriesUnit").toString();
    bool ok = false;
    const Unit newUnit = stringToUnit(unitText, ok);
    if (!ok) {
        throw DataFileException("unrecognized value for SeriesUnit: " + unitText);
    }
    if (!attrs.hasAttribute("SeriesExponent")) {
        throw DataFileException("series mapping is missing required attribute SeriesExponent");
    }
    const QString exponentText = attrs.value("SeriesExponent").toString();
    const int exponent = exponentText.toInt(&ok, 10);
    if (!ok) {
        throw DataFileException("unrecognized value for SeriesExponent: " + exponentText);
    }
    if (!attrs.hasAttribute("SeriesStart")) {
        throw DataFileException("series mapping is missing required attribute SeriesStart");
    }
    const QString startText = attrs.value("SeriesStart").toString();
    const float startValue = startText.toFloat(&ok);
    if (!ok) {
        throw DataFileException("unrecognized value for SeriesStart: " + startText);
    }
    if (!attrs.hasAttribute("SeriesStep")) {
        throw DataFileException("series mapping is missing required attribute SeriesStep");
    }
    const QString stepText = attrs.value("SeriesStep").toString();
    const float stepValue = stepText.toFloat(&ok);
    if (!ok) {
        throw DataFileException("unrecognized value for SeriesStep: " + stepText);
    }
    if (!attrs.hasAttribute("NumberOfSeriesPoints")) {
        throw DataFileException("series mapping is missing required attribute NumberOfSeriesPoints");
    }
    const QString lengthText = attrs.value("NumberOfSeriesPoints").toString();
    const int64_t newLength = lengthText.toLongLong(&ok, 10);
    if (!ok) {
        throw DataFileException("unrecognized value for NumberOfSeriesPoints: " + lengthText);
    }
    if (newLength < 1) {
        throw DataFileException("NumberOfSeriesPoints must be positive");
    }
    if (!checkNoChildren(xml, "series map")) {
        return;
    }
    const float multiplier = static_cast<float>(std::pow(10.0, static_cast<double>(exponent)));
    m_length = newLength;
    m_start = startValue * multiplier;
    m_step = stepValue * multiplier;
    m_unit = newUnit;
}

void CiftiSeriesMap::writeXML1(QXmlStreamWriter& xml) const
{
    if (m_unit != SECOND) {
        PelioLogWarning("changing series units to seconds for CIFTI-1 XML");
    }
    xml.writeAttribute("IndicesMapToDataType", "CIFTI_INDEX_TYPE_TIME_POINTS");
    const float test = scaleTestValue(m_start, m_step);
    const char* unitName = "NIFTI_UNITS_SEC";
    float multiplier = 1.0f;
    if (test != 0.0f) {
        const float magnitude = std::fabs(test);
        if (magnitude < 0.00005f) {
            unitName = "NIFTI_UNITS_USEC";
            multiplier = 1000000.0f;
        } else if (magnitude < 0.05f) {
            unitName = "NIFTI_UNITS_MSEC";
            multiplier = 1000.0f;
        }
    }
    xml.writeAttribute("TimeStepUnits", unitName);
    xml.writeAttribute("TimeStart", formatFixed(m_start * multiplier));
    xml.writeAttribute("TimeStep", formatFixed(m_step * multiplier));
}

void CiftiSeriesMap::writeXML2(QXmlStreamWriter& xml) const
{
    xml.writeAttribute("IndicesMapToDataType", "CIFTI_INDEX_TYPE_SERIES");
    const float test = scaleTestValue(m_start, m_step);
    int exponent = 0;
    if (test != 0.0f) {
        // Brings |test| into [0.05, 50) with an exponent that is a multiple of three.
        const float scaled = (std::log10(std::fabs(test)) + 1.30103f) / 3.0f;
        if (std::isfinite(scaled)) {
            exponent = 3 * static_cast<int>(std::floor(scaled));
        }
    }
    const float multiplier = static_cast<float>(std::pow(10.0, static_cast<double>(-exponent)));
    xml.writeAttribute("NumberOfSeriesPoints", AString::number(static_cast<qlonglong>(m_length)));
    xml.writeAttribute("SeriesExponent", AString::number(exponent));
    xml.writeAttribute("SeriesStart", formatFixed(m_start * multiplier));
    xml.writeAttribute("SeriesStep", formatFixed(m_step * multiplier));
    xml.writeAttribute("SeriesUnit", unitToString(m_unit));
}

} // namespace pelio
