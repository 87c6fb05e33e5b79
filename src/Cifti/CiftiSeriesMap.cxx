#include "CiftiSeriesMap.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

/// 10 to the power, as a float when it is a normal float (the usual case, kept bit for bit), else 0.
float normalPowerOfTen(const int64_t power)
{
    if (power < -37 || power > 38) {
        return 0.0f;
    }
    return static_cast<float>(std::pow(10.0, static_cast<double>(power)));
}

/// value times 10^power, or false when the result is no finite float or loses a nonzero value.
bool scaleByPowerOfTen(const float value, const int64_t power, float& out)
{
    if (value == 0.0f || !std::isfinite(value)) {
        out = value;
        return true;
    }
    const float multiplier = normalPowerOfTen(power);
    if (multiplier != 0.0f) {
        out = value * multiplier;
    } else {
        // Out of float range on its own; the product may still fit.
        const double wide = static_cast<double>(value) * std::pow(10.0, static_cast<double>(power));
        if (!(std::fabs(wide) <= static_cast<double>(std::numeric_limits<float>::max()))) {
            return false;
        }
        out = static_cast<float>(wide);
    }
    return std::isfinite(out) && out != 0.0f;
}

/// Exponent, a multiple of three, that brings |test| into [0.05, 50).
int seriesExponentFor(const float test)
{
    if (test == 0.0f || !std::isfinite(test)) {
        return 0;
    }
    const float scaled = (std::log10(std::fabs(test)) + 1.30103f) / 3.0f;
    return std::isfinite(scaled) ? 3 * static_cast<int>(std::floor(scaled)) : 0;
}

/// The text for a scaled value that reads back finite with the exponent: rounding to seven decimals can carry
/// a value at the top of float's range past it, so such a value steps down by an ulp or two.
AString fittedText(float scaled, const int exponent)
{
    auto overflows = [exponent](const AString& text) {
        const float value = text.toFloat();
        float back = 0.0f;
        // A failure below one is a lost tiny value, not an overflow.
        return !scaleByPowerOfTen(value, exponent, back) &&
               std::fabs(static_cast<double>(value) * std::pow(10.0, static_cast<double>(exponent))) > 1.0;
    };
    AString text = formatFixed(scaled);
    for (int attempt = 0; attempt < 8 && std::isfinite(scaled) && overflows(text); ++attempt) {
        scaled = std::nextafter(scaled, 0.0f);
        text = formatFixed(scaled);
    }
    return text;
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
    float newStart = 0.0f, newStep = 0.0f;
    if (!scaleByPowerOfTen(startValue, exponent, newStart)) {
        throw DataFileException("SeriesStart " + startText + " with SeriesExponent " + exponentText +
                                " cannot be represented");
    }
    if (!scaleByPowerOfTen(stepValue, exponent, newStep)) {
        throw DataFileException("SeriesStep " + stepText + " with SeriesExponent " + exponentText +
                                " cannot be represented");
    }
    m_length = newLength;
    m_start = newStart;
    m_step = newStep;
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
    if (!std::isfinite(m_start * multiplier) || !std::isfinite(m_step * multiplier)) {
        // A huge start beside a tiny step: seconds keep both finite.
        unitName = "NIFTI_UNITS_SEC";
        multiplier = 1.0f;
    }
    xml.writeAttribute("TimeStepUnits", unitName);
    xml.writeAttribute("TimeStart", formatFixed(m_start * multiplier));
    xml.writeAttribute("TimeStep", formatFixed(m_step * multiplier));
}

void CiftiSeriesMap::writeXML2(QXmlStreamWriter& xml) const
{
    xml.writeAttribute("IndicesMapToDataType", "CIFTI_INDEX_TYPE_SERIES");
    int exponent = seriesExponentFor(scaleTestValue(m_start, m_step));
    float start = 0.0f, step = 0.0f;
    if (!scaleByPowerOfTen(m_start, -exponent, start) || !scaleByPowerOfTen(m_step, -exponent, step)) {
        // The step's scale would push the start out of range: scale by the larger of the two, which always fits.
        exponent = seriesExponentFor(std::max(std::fabs(m_start), std::fabs(m_step)));
        scaleByPowerOfTen(m_start, -exponent, start);
        scaleByPowerOfTen(m_step, -exponent, step);
    }
    xml.writeAttribute("NumberOfSeriesPoints", AString::number(static_cast<qlonglong>(m_length)));
    xml.writeAttribute("SeriesExponent", AString::number(exponent));
    xml.writeAttribute("SeriesStart", fittedText(start, exponent));
    xml.writeAttribute("SeriesStep", fittedText(step, exponent));
    xml.writeAttribute("SeriesUnit", unitToString(m_unit));
}

} // namespace pelio
