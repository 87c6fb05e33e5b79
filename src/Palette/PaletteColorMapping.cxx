#include "PaletteColorMapping.h"

#include <algorithm>
#include <memory>
#include <sstream>

#include "AnnotationColorBar.h"
#include "AnnotationColorBarNumericText.h"
#include "DeveloperFlagsEnum.h"
#include "EventPalettesGetOperations.h"
#include "FastStatistics.h"
#include "MathFunctions.h"
#include "NumericTextFormatting.h"
#include "Palette.h"
#include "PaletteColorMappingSaxReader.h"
#include "PaletteColorMappingXmlElements.h"
#include "PaletteNew.h"
#include "PelioLogger.h"
#include "PelioObjectTracksModification.h"
#include "XmlAttributes.h"
#include "XmlException.h"
#include "XmlSaxParser.h"
#include "XmlSaxParserException.h"
#include "XmlWriter.h"

using namespace pelio;

std::set<AString> PaletteColorMapping::s_missingPaletteNames;

PaletteColorMapping::PaletteColorMapping()
{
    initializeMembersPaletteColorMapping();
}

PaletteColorMapping::PaletteColorMapping(const PaletteColorMapping& o) : PelioObject(o)
{
    initializeMembersPaletteColorMapping();
    copyHelper(o, true);
}

PaletteColorMapping& PaletteColorMapping::operator=(const PaletteColorMapping& o)
{
    if (this != &o) {
        PelioObject::operator=(o);
        copyHelper(o, true);
    }
    return *this;
}

PaletteColorMapping::~PaletteColorMapping() {}

void PaletteColorMapping::copy(const PaletteColorMapping& o, const bool copyHistogramAttributesFlag)
{
    copyHelper(o, copyHistogramAttributesFlag);
    setModified();
}

const PaletteBase* PaletteColorMapping::getPalette() const
{
    const PaletteBase* palette = EventPalettesGetOperations::getPaletteWithName(m_selectedPaletteName);
    if (palette == nullptr) {
        if (s_missingPaletteNames.insert(m_selectedPaletteName).second) {
            PelioLogSevere("Palette named " + m_selectedPaletteName + " is not a valid palette name.");
        }
        palette = EventPalettesGetOperations::getPaletteWithName(Palette::getDefaultPaletteName());
    }
    if ((palette != nullptr) && DeveloperFlagsEnum::isFlag(DeveloperFlagsEnum::DEVELOPER_FLAG_FLIP_PALETTE_NOT_DATA)) {
        switch (m_invertedMode) {
        case PaletteInvertModeEnum::OFF:
            break;
        case PaletteInvertModeEnum::POSITIVE_WITH_NEGATIVE:
            palette = palette->getInvertedPalette();
            break;
        case PaletteInvertModeEnum::POSITIVE_NEGATIVE_SEPARATE:
            palette = palette->getNoneSeparateInvertedPalette();
            break;
        }
    }
    return palette;
}

void PaletteColorMapping::setSelectedPaletteToPsych()
{
    setSelectedPaletteName("PSYCH");
}

void PaletteColorMapping::setSelectedPaletteToPsychNoNone()
{
    setSelectedPaletteName("PSYCH-NO-NONE");
}

void PaletteColorMapping::setSelectedPaletteToOrangeYellow()
{
    setSelectedPaletteName("Orange-Yellow");
}

void PaletteColorMapping::setSelectedPaletteToGrayInterpolated()
{
    setSelectedPaletteName(Palette::GRAY_INTERP_PALETTE_NAME);
}

float PaletteColorMapping::getThresholdMinimum(const PaletteThresholdTypeEnum::Enum thresholdType) const
{
    switch (static_cast<int>(thresholdType)) {
    case 0:
    case 1:
    case 2:
        return m_thresholdNormalMinimum;
    case 3:
        return m_thresholdMappedMinimum;
    case 4:
        return m_thresholdMappedAverageAreaMinimum;
    default:
        return 0.0f;
    }
}

float PaletteColorMapping::getThresholdMaximum(const PaletteThresholdTypeEnum::Enum thresholdType) const
{
    switch (static_cast<int>(thresholdType)) {
    case 0:
    case 1:
    case 2:
        return m_thresholdNormalMaximum;
    case 3:
        return m_thresholdMappedMaximum;
    case 4:
        return m_thresholdMappedAverageAreaMaximum;
    default:
        return 0.0f;
    }
}

void PaletteColorMapping::setThresholdMinimum(const PaletteThresholdTypeEnum::Enum thresholdType,
                                              const float thresholdMinimum)
{
    switch (static_cast<int>(thresholdType)) {
    case 1:
    case 2:
        setThresholdNormalMinimum(thresholdMinimum);
        break;
    case 3:
        setThresholdMappedMinimum(thresholdMinimum);
        break;
    case 4:
        setThresholdMappedAverageAreaMinimum(thresholdMinimum);
        break;
    default:
        break;
    }
}

void PaletteColorMapping::setThresholdMaximum(const PaletteThresholdTypeEnum::Enum thresholdType,
                                              const float thresholdMaximum)
{
    switch (static_cast<int>(thresholdType)) {
    case 1:
    case 2:
        setThresholdNormalMaximum(thresholdMaximum);
        break;
    case 3:
        setThresholdMappedMaximum(thresholdMaximum);
        break;
    case 4:
        setThresholdMappedAverageAreaMaximum(thresholdMaximum);
        break;
    default:
        break;
    }
}

void PaletteColorMapping::mapDataToPaletteNormalizedValues(const FastStatistics* statistics, const float* data,
                                                           float* normalizedValuesOut, const int64_t numberOfData) const
{
    const bool flipPaletteNotData =
        DeveloperFlagsEnum::isFlag(DeveloperFlagsEnum::DEVELOPER_FLAG_FLIP_PALETTE_NOT_DATA);
    if (numberOfData < 1) {
        return;
    }
    bool negateResult = false;
    bool separateInvert = false;
    if (!flipPaletteNotData) {
        negateResult = (m_invertedMode == PaletteInvertModeEnum::POSITIVE_WITH_NEGATIVE);
        separateInvert = (m_invertedMode == PaletteInvertModeEnum::POSITIVE_NEGATIVE_SEPARATE);
    }

    float posMin = 0.0f, posMax = 0.0f, negMin = 0.0f, negMax = 0.0f;
    switch (static_cast<int>(m_scaleMode)) {
    case PaletteScaleModeEnum::MODE_AUTO_SCALE:
        posMax = statistics->getMostPositiveValue();
        negMax = statistics->getMostNegativeValue();
        break;
    case PaletteScaleModeEnum::MODE_AUTO_SCALE_ABSOLUTE_PERCENTAGE:
        posMin = statistics->getApproxAbsolutePercentile(m_autoScaleAbsolutePercentageMinimum);
        posMax = statistics->getApproxAbsolutePercentile(m_autoScaleAbsolutePercentageMaximum);
        negMin = -posMin;
        negMax = -posMax;
        break;
    case PaletteScaleModeEnum::MODE_AUTO_SCALE_PERCENTAGE:
        posMin = statistics->getApproxPositivePercentile(m_autoScalePercentagePositiveMinimum);
        posMax = statistics->getApproxPositivePercentile(m_autoScalePercentagePositiveMaximum);
        negMin = statistics->getApproxNegativePercentile(m_autoScalePercentageNegativeMinimum);
        negMax = statistics->getApproxNegativePercentile(m_autoScalePercentageNegativeMaximum);
        break;
    case PaletteScaleModeEnum::MODE_USER_SCALE:
        posMin = m_userScalePositiveMinimum;
        posMax = m_userScalePositiveMaximum;
        negMin = m_userScaleNegativeMinimum;
        negMax = m_userScaleNegativeMaximum;
        break;
    default:
        break;
    }

    float posStart = posMin, posEnd = posMax, negStart = negMin, negEnd = negMax;
    if (separateInvert) {
        posStart = posMax;
        posEnd = posMin;
        negStart = negMax;
        negEnd = negMin;
    }
    const float scaleFactor = 0.99999f;
    const float offset = 0.00001f;
    const float posScale = (posEnd - posStart) / scaleFactor;
    const float negScale = (negEnd - negStart) / -scaleFactor;
    // NaN counts as non-zero.
    const bool posScaleZero = (posScale == 0.0f);
    const bool negScaleZero = (negScale == 0.0f);
    const float sign = negateResult ? -1.0f : 1.0f;

    // Branch-free body so the compiler can process several values at once;
    // each lane computes exactly what the scalar rules give.
    for (int64_t i = 0; i < numberOfData; i++) {
        const float v = data[i];
        float pos;
        if (posScaleZero) {
            pos = (v >= posEnd) ? 1.0f : offset;
        } else {
            const float t = (v - posStart) / posScale + offset;
            pos = (t > 1.0f) ? 1.0f : ((t < offset) ? offset : t);
        }
        float neg;
        if (negScaleZero) {
            neg = (v <= negEnd) ? -1.0f : -offset;
        } else {
            const float t = (v - negStart) / negScale - offset;
            neg = (t < -1.0f) ? -1.0f : ((t > -offset) ? -offset : t);
        }
        const float result = (v > 0.0f) ? pos : ((v < 0.0f) ? neg : 0.0f);
        normalizedValuesOut[i] = result * sign;
    }
}

void PaletteColorMapping::writeAsXML(XmlWriter& xmlWriter) const
{
    namespace E = PaletteColorMappingXmlElements;
    XmlAttributes attributes;
    attributes.addAttribute(E::XML_ATTRIBUTE_VERSION_NUMBER, static_cast<int32_t>(E::XML_VERSION_NUMBER));
    xmlWriter.writeStartElement(E::XML_TAG_PALETTE_COLOR_MAPPING, attributes);

    xmlWriter.writeElementCharacters(E::XML_TAG_SCALE_MODE, PaletteScaleModeEnum::toName(m_scaleMode));
    const float autoScale[4] = {m_autoScalePercentageNegativeMaximum, m_autoScalePercentageNegativeMinimum,
                                m_autoScalePercentagePositiveMinimum, m_autoScalePercentagePositiveMaximum};
    xmlWriter.writeElementCharacters(E::XML_TAG_AUTO_SCALE_PERCENTAGE_VALUES, autoScale, 4);
    const float absScale[2] = {m_autoScaleAbsolutePercentageMinimum, m_autoScaleAbsolutePercentageMaximum};
    xmlWriter.writeElementCharacters(E::XML_TAG_AUTO_SCALE_ABSOLUTE_PERCENTAGE_VALUES, absScale, 2);
    const float userScale[4] = {m_userScaleNegativeMaximum, m_userScaleNegativeMinimum, m_userScalePositiveMinimum,
                                m_userScalePositiveMaximum};
    xmlWriter.writeElementCharacters(E::XML_TAG_USER_SCALE_VALUES, userScale, 4);
    // The writer escapes markup itself.
    xmlWriter.writeElementCharacters(E::XML_TAG_PALETTE_NAME, m_selectedPaletteName);
    xmlWriter.writeElementCharacters(E::XML_TAG_INTERPOLATE, m_interpolatePaletteFlag);
    xmlWriter.writeElementCharacters(E::XML_TAG_INVERT, PaletteInvertModeEnum::toName(m_invertedMode));
    xmlWriter.writeElementCharacters(E::XML_TAG_DISPLAY_POSITIVE, m_displayPositiveDataFlag);
    xmlWriter.writeElementCharacters(E::XML_TAG_DISPLAY_ZERO, m_displayZeroDataFlag);
    xmlWriter.writeElementCharacters(E::XML_TAG_DISPLAY_NEGATIVE, m_displayNegativeDataFlag);
    xmlWriter.writeElementCharacters(E::XML_TAG_THRESHOLD_TEST, PaletteThresholdTestEnum::toName(m_thresholdTest));
    xmlWriter.writeElementCharacters(E::XML_TAG_THRESHOLD_TYPE, PaletteThresholdTypeEnum::toName(m_thresholdType));
    xmlWriter.writeElementCharacters(E::XML_TAG_THRESHOLD_FAILURE_IN_GREEN, m_showThresholdFailureInGreen);
    const float normal[2] = {m_thresholdNormalMinimum, m_thresholdNormalMaximum};
    xmlWriter.writeElementCharacters(E::XML_TAG_THRESHOLD_NORMAL_VALUES, normal, 2);
    const float mapped[2] = {m_thresholdMappedMinimum, m_thresholdMappedMaximum};
    xmlWriter.writeElementCharacters(E::XML_TAG_THRESHOLD_MAPPED_VALUES, mapped, 2);
    const float mappedAvg[2] = {m_thresholdMappedAverageAreaMinimum, m_thresholdMappedAverageAreaMaximum};
    xmlWriter.writeElementCharacters(E::XML_TAG_THRESHOLD_MAPPED_AVG_AREA_VALUES, mappedAvg, 2);
    xmlWriter.writeElementCharacters(E::XML_TAG_THRESHOLD_DATA_NAME, m_thresholdDataName);
    xmlWriter.writeElementCharacters(E::XML_TAG_THRESHOLD_RANGE_MODE,
                                     PaletteThresholdRangeModeEnum::toName(m_thresholdRangeMode));
    xmlWriter.writeElementCharacters(E::XML_TAG_THRESHOLD_NEG_MIN_POS_MAX_LINKED, m_thresholdNegMinPosMaxLinked);
    xmlWriter.writeElementCharacters(E::XML_TAG_THRESHOLD_OUTLINE_DRAWING_MODE,
                                     PaletteThresholdOutlineDrawingModeEnum::toName(m_thresholdOutlineDrawingMode));
    xmlWriter.writeElementCharacters(E::XML_TAG_THRESHOLD_OUTLINE_DRAWING_COLOR,
                                     PelioColorEnum::toName(m_thresholdOutlineDrawingColor));
    xmlWriter.writeElementCharacters(E::XML_TAG_HISTOGRAM_RANGE_MODE,
                                     PaletteHistogramRangeModeEnum::toName(m_histogramRangeMode));
    xmlWriter.writeElementCharacters(E::XML_TAG_HISTOGRAM_BARS_VISIBLE, m_histogramBarsVisible);
    xmlWriter.writeElementCharacters(E::XML_TAG_HISTOGRAM_ENVELOPE_VISIBLE, m_histogramEnvelopeVisible);
    xmlWriter.writeElementCharacters(E::XML_TAG_HISTOGRAM_BARS_COLOR, PelioColorEnum::toName(m_histogramBarsColor));
    xmlWriter.writeElementCharacters(E::XML_TAG_HISTOGRAM_ENVELOPE_COLOR,
                                     PelioColorEnum::toName(m_histogramEnvelopeColor));
    xmlWriter.writeElementCharacters(E::XML_TAG_HISTOGRAM_ENVELOPE_LINE_WIDTH_PERCENTAGE,
                                     m_histogramEnvelopeLineWidthPercentage);
    xmlWriter.writeElementCharacters(E::XML_TAG_HISTOGRAM_NUMBER_OF_BUCKETS, m_histogramNumberOfBuckets);
    xmlWriter.writeElementCharacters(E::XML_TAG_NUMERIC_FORMAT_MODE,
                                     NumericFormatModeEnum::toName(m_colorBarNumericFormatMode));
    xmlWriter.writeElementCharacters(E::XML_TAG_PRECISION_DIGITS, m_colorBarPrecisionDigits);
    xmlWriter.writeElementCharacters(E::XML_TAG_NUMERIC_SUBDIVISIONS, m_colorBarNumericSubdivisionCount);
    xmlWriter.writeElementCharacters(E::XML_TAG_COLOR_BAR_VALUES_MODE,
                                     PaletteColorBarValuesModeEnum::toName(m_colorBarValuesMode));
    xmlWriter.writeElementCharacters(E::XML_TAG_SHOW_TICK_MARKS, m_colorBarShowTickMarksSelected);
    xmlWriter.writeEndElement();
}

AString PaletteColorMapping::encodeInXML() const
{
    std::ostringstream stream;
    {
        XmlWriter xmlWriter(stream);
        writeAsXML(xmlWriter);
        xmlWriter.flushOutputStream();
    }
    const std::string bytes = stream.str();
    return AString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

void PaletteColorMapping::decodeFromStringXML(const AString& xml)
{
    PaletteColorMappingSaxReader saxReader(this);
    std::unique_ptr<XmlSaxParser> parser(XmlSaxParser::createXmlParser());
    try {
        parser->parseString(xml, &saxReader);
    } catch (const XmlSaxParserException& e) {
        AString msg = "Parse Error while reading PaletteColorMapping XML";
        if ((e.getLineNumber() >= 0) && (e.getColumnNumber() >= 0)) {
            msg +=
                " line/col (" + AString::number(e.getLineNumber()) + "/" + AString::number(e.getColumnNumber()) + ")";
        }
        msg += ": " + e.whatString();
        throw XmlException(msg);
    }
}

void PaletteColorMapping::setScaleMode(const PaletteScaleModeEnum::Enum scaleMode)
{
    setAndModify(*this, m_scaleMode, scaleMode);
}

void PaletteColorMapping::setAutoScalePercentageNegativeMaximum(const float autoScalePercentageNegativeMaximum)
{
    setAndModify(*this, m_autoScalePercentageNegativeMaximum, autoScalePercentageNegativeMaximum);
}

void PaletteColorMapping::setAutoScalePercentageNegativeMinimum(const float autoScalePercentageNegativeMinimum)
{
    setAndModify(*this, m_autoScalePercentageNegativeMinimum, autoScalePercentageNegativeMinimum);
}

void PaletteColorMapping::setAutoScalePercentagePositiveMinimum(const float autoScalePercentagePositiveMinimum)
{
    setAndModify(*this, m_autoScalePercentagePositiveMinimum, autoScalePercentagePositiveMinimum);
}

void PaletteColorMapping::setAutoScalePercentagePositiveMaximum(const float autoScalePercentagePositiveMaximum)
{
    setAndModify(*this, m_autoScalePercentagePositiveMaximum, autoScalePercentagePositiveMaximum);
}

void PaletteColorMapping::setAutoScaleAbsolutePercentageMinimum(const float autoScaleAbsolutePercentageMinimum)
{
    setAndModify(*this, m_autoScaleAbsolutePercentageMinimum, autoScaleAbsolutePercentageMinimum);
}

void PaletteColorMapping::setAutoScaleAbsolutePercentageMaximum(const float autoScaleAbsolutePercentageMaximum)
{
    setAndModify(*this, m_autoScaleAbsolutePercentageMaximum, autoScaleAbsolutePercentageMaximum);
}

void PaletteColorMapping::setUserScaleNegativeMaximum(const float userScaleNegativeMaximum)
{
    setAndModify(*this, m_userScaleNegativeMaximum, userScaleNegativeMaximum);
}

void PaletteColorMapping::setUserScaleNegativeMinimum(const float userScaleNegativeMinimum)
{
    setAndModify(*this, m_userScaleNegativeMinimum, userScaleNegativeMinimum);
}

void PaletteColorMapping::setUserScalePositiveMinimum(const float userScalePositiveMinimum)
{
    setAndModify(*this, m_userScalePositiveMinimum, userScalePositiveMinimum);
}

void PaletteColorMapping::setUserScalePositiveMaximum(const float userScalePositiveMaximum)
{
    setAndModify(*this, m_userScalePositiveMaximum, userScalePositiveMaximum);
}

void PaletteColorMapping::setSelectedPaletteName(const AString& selectedPaletteName)
{
    setAndModify(*this, m_selectedPaletteName, selectedPaletteName);
}

void PaletteColorMapping::setInterpolatePaletteFlag(const bool interpolatePaletteFlag)
{
    setAndModify(*this, m_interpolatePaletteFlag, interpolatePaletteFlag);
}

void PaletteColorMapping::setInvertedMode(const PaletteInvertModeEnum::Enum invertedMode)
{
    setAndModify(*this, m_invertedMode, invertedMode);
}

void PaletteColorMapping::setDisplayPositiveDataFlag(const bool displayPositiveDataFlag)
{
    setAndModify(*this, m_displayPositiveDataFlag, displayPositiveDataFlag);
}

void PaletteColorMapping::setDisplayZeroDataFlag(const bool displayZeroDataFlag)
{
    setAndModify(*this, m_displayZeroDataFlag, displayZeroDataFlag);
}

void PaletteColorMapping::setDisplayNegativeDataFlag(const bool displayNegativeDataFlag)
{
    setAndModify(*this, m_displayNegativeDataFlag, displayNegativeDataFlag);
}

void PaletteColorMapping::setThresholdType(const PaletteThresholdTypeEnum::Enum thresholdType)
{
    setAndModify(*this, m_thresholdType, thresholdType);
}

void PaletteColorMapping::setThresholdTest(const PaletteThresholdTestEnum::Enum thresholdTest)
{
    setAndModify(*this, m_thresholdTest, thresholdTest);
}

void PaletteColorMapping::setThresholdRangeMode(const PaletteThresholdRangeModeEnum::Enum thresholdRangeMode)
{
    setAndModify(*this, m_thresholdRangeMode, thresholdRangeMode);
}

void PaletteColorMapping::setThresholdNormalMinimum(const float thresholdNormalMinimum)
{
    setAndModify(*this, m_thresholdNormalMinimum, thresholdNormalMinimum);
}

void PaletteColorMapping::setThresholdNormalMaximum(const float thresholdNormalMaximum)
{
    setAndModify(*this, m_thresholdNormalMaximum, thresholdNormalMaximum);
}

void PaletteColorMapping::setThresholdMappedMinimum(const float thresholdMappedMinimum)
{
    setAndModify(*this, m_thresholdMappedMinimum, thresholdMappedMinimum);
}

void PaletteColorMapping::setThresholdMappedMaximum(const float thresholdMappedMaximum)
{
    setAndModify(*this, m_thresholdMappedMaximum, thresholdMappedMaximum);
}

void PaletteColorMapping::setThresholdMappedAverageAreaMinimum(const float thresholdMappedAverageAreaMinimum)
{
    setAndModify(*this, m_thresholdMappedAverageAreaMinimum, thresholdMappedAverageAreaMinimum);
}

void PaletteColorMapping::setThresholdMappedAverageAreaMaximum(const float thresholdMappedAverageAreaMaximum)
{
    setAndModify(*this, m_thresholdMappedAverageAreaMaximum, thresholdMappedAverageAreaMaximum);
}

void PaletteColorMapping::setThresholdDataName(const AString& thresholdDataName)
{
    setAndModify(*this, m_thresholdDataName, thresholdDataName);
}

void PaletteColorMapping::setShowThresholdFailureInGreen(const bool showThresholdFailureInGreen)
{
    setAndModify(*this, m_showThresholdFailureInGreen, showThresholdFailureInGreen);
}

void PaletteColorMapping::setThresholdNegMinPosMaxLinked(const bool thresholdNegMinPosMaxLinked)
{
    setAndModify(*this, m_thresholdNegMinPosMaxLinked, thresholdNegMinPosMaxLinked);
}

void PaletteColorMapping::setHistogramRangeMode(const PaletteHistogramRangeModeEnum::Enum histogramRangeMode)
{
    setAndModify(*this, m_histogramRangeMode, histogramRangeMode);
}

void PaletteColorMapping::setHistogramBarsVisible(const bool histogramBarsVisible)
{
    setAndModify(*this, m_histogramBarsVisible, histogramBarsVisible);
}

void PaletteColorMapping::setHistogramEnvelopeVisible(const bool histogramEnvelopeVisible)
{
    setAndModify(*this, m_histogramEnvelopeVisible, histogramEnvelopeVisible);
}

void PaletteColorMapping::setHistogramBarsColor(const PelioColorEnum::Enum histogramBarsColor)
{
    setAndModify(*this, m_histogramBarsColor, histogramBarsColor);
}

void PaletteColorMapping::setHistogramEnvelopeColor(const PelioColorEnum::Enum histogramEnvelopeColor)
{
    setAndModify(*this, m_histogramEnvelopeColor, histogramEnvelopeColor);
}

void PaletteColorMapping::setHistogramEnvelopeLineWidthPercentage(const float histogramEnvelopeLineWidthPercentage)
{
    setAndModify(*this, m_histogramEnvelopeLineWidthPercentage, histogramEnvelopeLineWidthPercentage);
}

void PaletteColorMapping::setHistogramNumberOfBuckets(const int32_t histogramNumberOfBuckets)
{
    setAndModify(*this, m_histogramNumberOfBuckets, histogramNumberOfBuckets);
}

void PaletteColorMapping::setColorBarNumericFormatMode(const NumericFormatModeEnum::Enum colorBarNumericFormatMode)
{
    setAndModify(*this, m_colorBarNumericFormatMode, colorBarNumericFormatMode);
}

void PaletteColorMapping::setColorBarPrecisionDigits(const int32_t colorBarPrecisionDigits)
{
    setAndModify(*this, m_colorBarPrecisionDigits, colorBarPrecisionDigits);
}

void PaletteColorMapping::setColorBarNumericSubdivisionCount(const int32_t colorBarNumericSubdivisionCount)
{
    setAndModify(*this, m_colorBarNumericSubdivisionCount, colorBarNumericSubdivisionCount);
}

void PaletteColorMapping::setColorBarValuesMode(const PaletteColorBarValuesModeEnum::Enum colorBarValuesMode)
{
    setAndModify(*this, m_colorBarValuesMode, colorBarValuesMode);
}

void PaletteColorMapping::setColorBarShowTickMarksSelected(const bool colorBarShowTickMarksSelected)
{
    setAndModify(*this, m_colorBarShowTickMarksSelected, colorBarShowTickMarksSelected);
}

void PaletteColorMapping::setThresholdOutlineDrawingMode(
    const PaletteThresholdOutlineDrawingModeEnum::Enum thresholdOutlineDrawingMode)
{
    setAndModify(*this, m_thresholdOutlineDrawingMode, thresholdOutlineDrawingMode);
}

void PaletteColorMapping::setThresholdOutlineDrawingColor(const PelioColorEnum::Enum thresholdOutlineDrawingColor)
{
    setAndModify(*this, m_thresholdOutlineDrawingColor, thresholdOutlineDrawingColor);
}

void PaletteColorMapping::initializeMembersPaletteColorMapping()
{
    m_scaleMode = PaletteScaleModeEnum::MODE_AUTO_SCALE_ABSOLUTE_PERCENTAGE;
    m_autoScalePercentageNegativeMaximum = 98.0f;
    m_autoScalePercentageNegativeMinimum = 2.0f;
    m_autoScalePercentagePositiveMinimum = 2.0f;
    m_autoScalePercentagePositiveMaximum = 98.0f;
    m_autoScaleAbsolutePercentageMinimum = 2.0f;
    m_autoScaleAbsolutePercentageMaximum = 98.0f;
    m_userScaleNegativeMaximum = -100.0f;
    m_userScaleNegativeMinimum = 0.0f;
    m_userScalePositiveMinimum = 0.0f;
    m_userScalePositiveMaximum = 100.0f;
    m_selectedPaletteName = Palette::ROY_BIG_BL_PALETTE_NAME;
    m_interpolatePaletteFlag = true;
    m_invertedMode = PaletteInvertModeEnum::OFF;
    m_displayPositiveDataFlag = true;
    m_displayZeroDataFlag = false;
    m_displayNegativeDataFlag = true;
    m_thresholdType = PaletteThresholdTypeEnum::THRESHOLD_TYPE_OFF;
    m_thresholdTest = PaletteThresholdTestEnum::THRESHOLD_TEST_SHOW_INSIDE;
    m_thresholdRangeMode = PaletteThresholdRangeModeEnum::PALETTE_THRESHOLD_RANGE_MODE_MAP;
    m_thresholdNormalMinimum = -1.0f;
    m_thresholdNormalMaximum = 1.0f;
    m_thresholdMappedMinimum = -1.0f;
    m_thresholdMappedMaximum = 1.0f;
    m_thresholdMappedAverageAreaMinimum = -1.0f;
    m_thresholdMappedAverageAreaMaximum = 1.0f;
    m_thresholdDataName = AString();
    m_showThresholdFailureInGreen = false;
    m_thresholdNegMinPosMaxLinked = false;
    m_histogramRangeMode = PaletteHistogramRangeModeEnum::PALETTE_HISTOGRAM_RANGE_ALL;
    m_histogramBarsVisible = true;
    m_histogramEnvelopeVisible = false;
    m_histogramBarsColor = PelioColorEnum::CUSTOM;
    m_histogramEnvelopeColor = PelioColorEnum::RED;
    m_histogramEnvelopeLineWidthPercentage = 0.5f;
    m_histogramNumberOfBuckets = 100;
    m_colorBarNumericFormatMode = NumericFormatModeEnum::AUTO;
    m_colorBarPrecisionDigits = 2;
    m_colorBarNumericSubdivisionCount = 0;
    m_colorBarValuesMode = PaletteColorBarValuesModeEnum::DATA;
    m_colorBarShowTickMarksSelected = false;
    m_thresholdOutlineDrawingMode = PaletteThresholdOutlineDrawingModeEnum::OFF;
    m_thresholdOutlineDrawingColor = PelioColorEnum::WHITE;
    m_thresholdingInitializedToDataRange = false;
    m_modifiedStatus = ColorMappingModifiedStatus::STATUS_UNMODIFIED;
}

void PaletteColorMapping::copyHelper(const PaletteColorMapping& o, const bool copyHistogramAttributesFlag)
{
    m_scaleMode = o.m_scaleMode;
    m_autoScalePercentageNegativeMaximum = o.m_autoScalePercentageNegativeMaximum;
    m_autoScalePercentageNegativeMinimum = o.m_autoScalePercentageNegativeMinimum;
    m_autoScalePercentagePositiveMinimum = o.m_autoScalePercentagePositiveMinimum;
    m_autoScalePercentagePositiveMaximum = o.m_autoScalePercentagePositiveMaximum;
    m_autoScaleAbsolutePercentageMinimum = o.m_autoScaleAbsolutePercentageMinimum;
    m_autoScaleAbsolutePercentageMaximum = o.m_autoScaleAbsolutePercentageMaximum;
    m_userScaleNegativeMaximum = o.m_userScaleNegativeMaximum;
    m_userScaleNegativeMinimum = o.m_userScaleNegativeMinimum;
    m_userScalePositiveMinimum = o.m_userScalePositiveMinimum;
    m_userScalePositiveMaximum = o.m_userScalePositiveMaximum;
    m_selectedPaletteName = o.m_selectedPaletteName;
    m_interpolatePaletteFlag = o.m_interpolatePaletteFlag;
    m_invertedMode = o.m_invertedMode;
    m_displayPositiveDataFlag = o.m_displayPositiveDataFlag;
    m_displayZeroDataFlag = o.m_displayZeroDataFlag;
    m_displayNegativeDataFlag = o.m_displayNegativeDataFlag;
    m_thresholdType = o.m_thresholdType;
    m_thresholdTest = o.m_thresholdTest;
    m_thresholdRangeMode = o.m_thresholdRangeMode;
    m_thresholdNormalMinimum = o.m_thresholdNormalMinimum;
    m_thresholdNormalMaximum = o.m_thresholdNormalMaximum;
    m_thresholdMappedMinimum = o.m_thresholdMappedMinimum;
    m_thresholdMappedMaximum = o.m_thresholdMappedMaximum;
    m_thresholdMappedAverageAreaMinimum = o.m_thresholdMappedAverageAreaMinimum;
    m_thresholdMappedAverageAreaMaximum = o.m_thresholdMappedAverageAreaMaximum;
    m_thresholdDataName = o.m_thresholdDataName;
    m_showThresholdFailureInGreen = o.m_showThresholdFailureInGreen;
    m_thresholdNegMinPosMaxLinked = o.m_thresholdNegMinPosMaxLinked;
    m_colorBarNumericFormatMode = o.m_colorBarNumericFormatMode;
    m_colorBarPrecisionDigits = o.m_colorBarPrecisionDigits;
    m_colorBarNumericSubdivisionCount = o.m_colorBarNumericSubdivisionCount;
    m_colorBarValuesMode = o.m_colorBarValuesMode;
    m_colorBarShowTickMarksSelected = o.m_colorBarShowTickMarksSelected;
    m_thresholdOutlineDrawingMode = o.m_thresholdOutlineDrawingMode;
    m_thresholdOutlineDrawingColor = o.m_thresholdOutlineDrawingColor;
    if (copyHistogramAttributesFlag) {
        m_histogramRangeMode = o.m_histogramRangeMode;
        m_histogramBarsVisible = o.m_histogramBarsVisible;
        m_histogramEnvelopeVisible = o.m_histogramEnvelopeVisible;
        m_histogramBarsColor = o.m_histogramBarsColor;
        m_histogramEnvelopeColor = o.m_histogramEnvelopeColor;
        m_histogramEnvelopeLineWidthPercentage = o.m_histogramEnvelopeLineWidthPercentage;
        m_histogramNumberOfBuckets = o.m_histogramNumberOfBuckets;
    }
    m_thresholdingInitializedToDataRange = true;
    m_modifiedStatus = ColorMappingModifiedStatus::STATUS_UNMODIFIED;
}

bool PaletteColorMapping::operator==(const PaletteColorMapping& o) const
{
    // Histogram settings, the initialised flag and the status take no part.
    return (m_autoScalePercentageNegativeMaximum == o.m_autoScalePercentageNegativeMaximum) &&
           (m_autoScalePercentageNegativeMinimum == o.m_autoScalePercentageNegativeMinimum) &&
           (m_autoScalePercentagePositiveMaximum == o.m_autoScalePercentagePositiveMaximum) &&
           (m_autoScalePercentagePositiveMinimum == o.m_autoScalePercentagePositiveMinimum) &&
           (m_autoScaleAbsolutePercentageMaximum == o.m_autoScaleAbsolutePercentageMaximum) &&
           (m_autoScaleAbsolutePercentageMinimum == o.m_autoScaleAbsolutePercentageMinimum) &&
           (m_displayNegativeDataFlag == o.m_displayNegativeDataFlag) &&
           (m_displayPositiveDataFlag == o.m_displayPositiveDataFlag) &&
           (m_displayZeroDataFlag == o.m_displayZeroDataFlag) &&
           (m_interpolatePaletteFlag == o.m_interpolatePaletteFlag) && (m_invertedMode == o.m_invertedMode) &&
           (m_scaleMode == o.m_scaleMode) && (m_selectedPaletteName == o.m_selectedPaletteName) &&
           (m_userScaleNegativeMaximum == o.m_userScaleNegativeMaximum) &&
           (m_userScaleNegativeMinimum == o.m_userScaleNegativeMinimum) &&
           (m_userScalePositiveMaximum == o.m_userScalePositiveMaximum) &&
           (m_userScalePositiveMinimum == o.m_userScalePositiveMinimum) && (m_thresholdType == o.m_thresholdType) &&
           (m_thresholdTest == o.m_thresholdTest) && (m_thresholdNormalMinimum == o.m_thresholdNormalMinimum) &&
           (m_thresholdNormalMaximum == o.m_thresholdNormalMaximum) &&
           (m_thresholdMappedMinimum == o.m_thresholdMappedMinimum) &&
           (m_thresholdMappedMaximum == o.m_thresholdMappedMaximum) &&
           (m_thresholdMappedAverageAreaMinimum == o.m_thresholdMappedAverageAreaMinimum) &&
           (m_thresholdMappedAverageAreaMaximum == o.m_thresholdMappedAverageAreaMaximum) &&
           (m_thresholdDataName == o.m_thresholdDataName) &&
           (m_showThresholdFailureInGreen == o.m_showThresholdFailureInGreen) &&
           (m_thresholdRangeMode == o.m_thresholdRangeMode) &&
           (m_thresholdNegMinPosMaxLinked == o.m_thresholdNegMinPosMaxLinked) &&
           (m_colorBarNumericFormatMode == o.m_colorBarNumericFormatMode) &&
           (m_colorBarPrecisionDigits == o.m_colorBarPrecisionDigits) &&
           (m_colorBarNumericSubdivisionCount == o.m_colorBarNumericSubdivisionCount) &&
           (m_colorBarValuesMode == o.m_colorBarValuesMode) &&
           (m_colorBarShowTickMarksSelected == o.m_colorBarShowTickMarksSelected) &&
           (m_thresholdOutlineDrawingMode == o.m_thresholdOutlineDrawingMode) &&
           (m_thresholdOutlineDrawingColor == o.m_thresholdOutlineDrawingColor);
}

namespace {
const float kZeroTolerance = 0.00001f;

/// Adds a section with its smaller position as the start, each end keeping its colour.
void addOrderedSection(AnnotationColorBar* colorBar, const float a, const float b, const float aRGBA[4],
                       const float bRGBA[4])
{
    if (a <= b) {
        colorBar->addSection(a, b, aRGBA, bRGBA);
    } else {
        colorBar->addSection(b, a, bRGBA, aRGBA);
    }
}

void copyRGBA(const float in[4], float out[4])
{
    for (int i = 0; i < 4; i++) {
        out[i] = in[i];
    }
}
} // namespace

void PaletteColorMapping::setupAnnotationColorBar(const FastStatistics* statistics, AnnotationColorBar* colorBar)
{
    colorBar->clearSections();

    const PaletteBase* paletteBase = getPalette();
    if (paletteBase == nullptr) {
        return;
    }
    const Palette* palette = paletteBase->castToPalette();
    if (palette == nullptr) {
        const PaletteNew* paletteNew = paletteBase->castToPaletteNew();
        if (paletteNew != nullptr) {
            palette = paletteNew->getAsPalette();
        }
    }
    if (palette == nullptr) {
        return;
    }

    const float highestValue = m_displayPositiveDataFlag ? 1.0f : 0.0f;
    const float lowestValue = m_displayNegativeDataFlag ? -1.0f : 0.0f;
    // Two colours always blend, whatever the mapping says.
    const bool interpolateFlag = (palette->getNumberOfScalarsAndColors() < 3) ? true : m_interpolatePaletteFlag;

    float backgroundRGBA[4];
    colorBar->getBackgroundColorRGBA(backgroundRGBA);

    float zeroRGBA[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    const bool flipPaletteNotData =
        DeveloperFlagsEnum::isFlag(DeveloperFlagsEnum::DEVELOPER_FLAG_FLIP_PALETTE_NOT_DATA);
    if (flipPaletteNotData) {
        addFlippedPaletteColorBarSections(palette, interpolateFlag, highestValue, lowestValue, colorBar, zeroRGBA);
    } else {
        addPaletteColorBarSections(palette, interpolateFlag, backgroundRGBA, colorBar, zeroRGBA);
    }

    if (m_thresholdType == PaletteThresholdTypeEnum::THRESHOLD_TYPE_NORMAL) {
        const float thresholds[2] = {m_thresholdNormalMinimum, m_thresholdNormalMaximum};
        float mapped[2] = {0.0f, 0.0f};
        if (flipPaletteNotData) {
            mapDataToPaletteNormalizedValues(statistics, thresholds, mapped, 2);
        } else {
            // Bands lie where the data fall before any inversion, as the palette bands do.
            PaletteColorMapping notInverted(*this);
            notInverted.m_invertedMode = PaletteInvertModeEnum::OFF;
            notInverted.mapDataToPaletteNormalizedValues(statistics, thresholds, mapped, 2);
        }
        switch (m_thresholdTest) {
        case PaletteThresholdTestEnum::THRESHOLD_TEST_SHOW_OUTSIDE: {
            const float lower = MathFunctions::limitRange(mapped[0], lowestValue, highestValue);
            const float upper = MathFunctions::limitRange(mapped[1], lowestValue, highestValue);
            if (upper > lower) {
                colorBar->addSection(lower, upper, backgroundRGBA, backgroundRGBA);
            }
            break;
        }
        case PaletteThresholdTestEnum::THRESHOLD_TEST_SHOW_INSIDE:
            if (mapped[0] >= lowestValue) {
                colorBar->addSection(lowestValue, mapped[0], backgroundRGBA, backgroundRGBA);
            }
            if (mapped[1] < highestValue) {
                colorBar->addSection(mapped[1], highestValue, backgroundRGBA, backgroundRGBA);
            }
            break;
        }
    }

    if (!m_displayZeroDataFlag) {
        colorBar->addSection(0.0f, 0.0f, backgroundRGBA, backgroundRGBA);
    }

    if (m_displayZeroDataFlag && !m_displayPositiveDataFlag && !m_displayNegativeDataFlag && (zeroRGBA[3] > 0.0f)) {
        colorBar->addSection(-1.0f, 0.0f, backgroundRGBA, backgroundRGBA);
        colorBar->addSection(0.0f, 1.0f, backgroundRGBA, backgroundRGBA);
        colorBar->addSection(0.0f, 0.0f, zeroRGBA, zeroRGBA);
    }

    setupAnnotationColorBarNumericText(statistics, colorBar);
}

void PaletteColorMapping::addPaletteColorBarSections(const Palette* palette, const bool interpolateFlag,
                                                     const float backgroundRGBA[4], AnnotationColorBar* colorBar,
                                                     float zeroRGBAOut[4]) const
{
    bool showPositiveSide = m_displayPositiveDataFlag;
    bool showNegativeSide = m_displayNegativeDataFlag;
    const bool negatePositions = (m_invertedMode == PaletteInvertModeEnum::POSITIVE_WITH_NEGATIVE);
    const bool mirrorEachSide = (m_invertedMode == PaletteInvertModeEnum::POSITIVE_NEGATIVE_SEPARATE);
    if (negatePositions) {
        // The palette's negative half colours the positive side and the reverse.
        std::swap(showPositiveSide, showNegativeSide);
    }

    palette->getPaletteColor(0.0f, interpolateFlag, zeroRGBAOut);

    const int32_t numPoints = palette->getNumberOfScalarsAndColors();
    for (int32_t k = 0; k <= numPoints; k++) {
        const PaletteScalarAndColor* upper = (k > 0) ? palette->getScalarAndColor(k - 1) : nullptr;
        const PaletteScalarAndColor* lower = (k < numPoints) ? palette->getScalarAndColor(k) : nullptr;
        const float upperScalar = (upper != nullptr) ? upper->getScalar() : 1.0f;
        const float lowerScalar = (lower != nullptr) ? lower->getScalar() : -1.0f;
        if (upperScalar == lowerScalar) {
            continue;
        }
        const bool upperIsNone = (upper != nullptr) && upper->isNoneColor();
        const bool blend = interpolateFlag && ((lower == nullptr) || !lower->isNoneColor());

        if (showPositiveSide && (upperScalar > kZeroTolerance)) {
            const float bottom = (lowerScalar < -kZeroTolerance) ? 0.0f : lowerScalar;
            float topRGBA[4];
            float bottomRGBA[4];
            if (upperIsNone) {
                copyRGBA(backgroundRGBA, topRGBA);
                copyRGBA(backgroundRGBA, bottomRGBA);
            } else {
                palette->getPaletteColor(upperScalar, interpolateFlag, topRGBA);
                palette->getPaletteColor(blend ? bottom : upperScalar, interpolateFlag, bottomRGBA);
            }
            float topPosition = upperScalar;
            float bottomPosition = bottom;
            if (mirrorEachSide) {
                topPosition = 1.0f - topPosition + kZeroTolerance;
                bottomPosition = std::min(1.0f, 1.0f - bottomPosition + kZeroTolerance);
            }
            if (negatePositions) {
                topPosition = -topPosition;
                bottomPosition = -bottomPosition;
            }
            addOrderedSection(colorBar, bottomPosition, topPosition, bottomRGBA, topRGBA);
        }

        if (showNegativeSide && (lowerScalar < -kZeroTolerance)) {
            const float top = (upperScalar > kZeroTolerance) ? 0.0f : upperScalar;
            float topRGBA[4];
            float bottomRGBA[4];
            if (upperIsNone) {
                copyRGBA(backgroundRGBA, topRGBA);
                copyRGBA(backgroundRGBA, bottomRGBA);
            } else if (blend) {
                palette->getPaletteColor(top, interpolateFlag, topRGBA);
                palette->getPaletteColor(lowerScalar, interpolateFlag, bottomRGBA);
            } else {
                palette->getPaletteColor(upperScalar, interpolateFlag, topRGBA);
                copyRGBA(topRGBA, bottomRGBA);
            }
            float topPosition = top;
            float bottomPosition = lowerScalar;
            if (mirrorEachSide) {
                topPosition = std::max(-1.0f, -1.0f - topPosition - kZeroTolerance);
                bottomPosition = -1.0f - bottomPosition - kZeroTolerance;
            }
            if (negatePositions) {
                topPosition = -topPosition;
                bottomPosition = -bottomPosition;
            }
            addOrderedSection(colorBar, bottomPosition, topPosition, bottomRGBA, topRGBA);
        }
    }

    if (m_displayZeroDataFlag) {
        colorBar->addSection(0.0f, 0.0f, zeroRGBAOut, zeroRGBAOut);
    }
}

void PaletteColorMapping::addFlippedPaletteColorBarSections(const Palette* palette, const bool interpolateFlag,
                                                            const float highestValue, const float lowestValue,
                                                            AnnotationColorBar* colorBar, float zeroRGBAOut[4]) const
{
    const int32_t numPoints = palette->getNumberOfScalarsAndColors();
    for (int32_t i = 0; i < numPoints; i++) {
        const PaletteScalarAndColor* point = palette->getScalarAndColor(i);
        if (point->isNoneColor()) {
            continue;
        }
        const PaletteScalarAndColor* next = (i + 1 < numPoints) ? palette->getScalarAndColor(i + 1) : nullptr;
        const float upperPosition = (i == 0) ? highestValue : point->getScalar();
        const float lowerPosition = (next != nullptr) ? next->getScalar() : lowestValue;
        const float* upperRGBA = point->getColor();
        const bool blend = interpolateFlag && (next != nullptr) && !next->isNoneColor();
        const float* lowerRGBA = blend ? next->getColor() : upperRGBA;

        if ((upperPosition >= 0.0f) && (lowerPosition <= 0.0f)) {
            // The colour that this segment gives to zero.
            float t = 1.0f;
            if (blend && (upperPosition > lowerPosition)) {
                t = (0.0f - lowerPosition) / (upperPosition - lowerPosition);
            }
            for (int c = 0; c < 4; c++) {
                zeroRGBAOut[c] = t * upperRGBA[c] + (1.0f - t) * lowerRGBA[c];
            }
        }

        const float upperLimited = MathFunctions::limitRange(upperPosition, lowestValue, highestValue);
        const float lowerLimited = MathFunctions::limitRange(lowerPosition, lowestValue, highestValue);
        if (upperLimited > lowerLimited) {
            colorBar->addSection(lowerLimited, upperLimited, lowerRGBA, upperRGBA);
        }
    }
}

void PaletteColorMapping::setupAnnotationColorBarNumericText(const FastStatistics* statistics,
                                                             AnnotationColorBar* colorBar)
{
    colorBar->clearNumericText();
    std::vector<AnnotationColorBarNumericText*> numericText;
    getPaletteColorBarScaleText(statistics, numericText);
    for (AnnotationColorBarNumericText* nt : numericText) {
        colorBar->addNumericText(nt->getScalar(), nt->getNumericText(), nt->getHorizontalAlignment(),
                                 nt->isDrawTickMarkAtScalar());
        delete nt;
    }
    colorBar->setShowTickMarksSelected(m_colorBarShowTickMarksSelected);
}

bool PaletteColorMapping::isZeroNumericText(const AString& text) const
{
    for (const QChar ch : text) {
        if ((ch != '+') && (ch != '-') && (ch != '.') && (ch != '0')) {
            return false;
        }
    }
    return true;
}

void PaletteColorMapping::getPaletteColorBarScaleText(
    const FastStatistics* statistics, std::vector<AnnotationColorBarNumericText*>& colorBarNumericTextOut) const
{
    colorBarNumericTextOut.clear();
    using Align = AnnotationTextAlignHorizontalEnum;
    auto addLabel = [&](const float position, const AString& text, const Align::Enum alignment) {
        colorBarNumericTextOut.push_back(new AnnotationColorBarNumericText(position, text, alignment, true));
    };

    const bool showPositive = m_displayPositiveDataFlag;
    const bool showNegative = m_displayNegativeDataFlag;
    const bool showZero = m_displayZeroDataFlag;
    const AString negativeSign = AString("(") + QChar(0x2014) + ")";

    bool percentileFlag = false;
    switch (m_colorBarValuesMode) {
    case PaletteColorBarValuesModeEnum::NONE:
        return;
    case PaletteColorBarValuesModeEnum::SIGN_ONLY:
        if (showPositive && showNegative) {
            addLabel(0.0f, negativeSign, Align::LEFT);
            addLabel(0.5f, "0", Align::CENTER);
            addLabel(1.0f, "(+)", Align::RIGHT);
        } else if (showPositive) {
            addLabel(0.0f, "0", Align::LEFT);
            addLabel(1.0f, "(+)", Align::RIGHT);
        } else if (showNegative) {
            addLabel(0.0f, negativeSign, Align::LEFT);
            addLabel(1.0f, "0", Align::CENTER);
        } else if (showZero) {
            addLabel(0.5f, "0", Align::CENTER);
        }
        return;
    case PaletteColorBarValuesModeEnum::DATA:
        break;
    case PaletteColorBarValuesModeEnum::PERCENTILE:
        percentileFlag = true;
        break;
    }

    float farNegative = -1.0f;
    float nearNegative = 0.0f;
    float nearPositive = 0.0f;
    float farPositive = 1.0f;
    switch (m_scaleMode) {
    case PaletteScaleModeEnum::MODE_AUTO_SCALE:
        farNegative = statistics->getMostNegativeValue();
        farPositive = statistics->getMostPositiveValue();
        break;
    case PaletteScaleModeEnum::MODE_AUTO_SCALE_ABSOLUTE_PERCENTAGE:
        farNegative = -statistics->getApproxAbsolutePercentile(m_autoScaleAbsolutePercentageMaximum);
        nearNegative = -statistics->getApproxAbsolutePercentile(m_autoScaleAbsolutePercentageMinimum);
        nearPositive = statistics->getApproxAbsolutePercentile(m_autoScaleAbsolutePercentageMinimum);
        farPositive = statistics->getApproxAbsolutePercentile(m_autoScaleAbsolutePercentageMaximum);
        break;
    case PaletteScaleModeEnum::MODE_AUTO_SCALE_PERCENTAGE:
        farNegative = statistics->getApproxNegativePercentile(m_autoScalePercentageNegativeMaximum);
        nearNegative = statistics->getApproxNegativePercentile(m_autoScalePercentageNegativeMinimum);
        nearPositive = statistics->getApproxPositivePercentile(m_autoScalePercentagePositiveMinimum);
        farPositive = statistics->getApproxPositivePercentile(m_autoScalePercentagePositiveMaximum);
        break;
    case PaletteScaleModeEnum::MODE_USER_SCALE:
        farNegative = m_userScaleNegativeMaximum;
        nearNegative = m_userScaleNegativeMinimum;
        nearPositive = m_userScalePositiveMinimum;
        farPositive = m_userScalePositiveMaximum;
        break;
    }

    const int32_t subdivisions = std::max(m_colorBarNumericSubdivisionCount, 0);
    auto makeValues = [subdivisions](const float first, const float last) {
        std::vector<float> values;
        values.push_back(first);
        const float step = (last - first) / static_cast<float>(subdivisions + 1);
        for (int32_t k = 1; k <= subdivisions; k++) {
            values.push_back(first + static_cast<float>(k) * step);
        }
        values.push_back(last);
        return values;
    };
    std::vector<float> negativeValues;
    std::vector<float> positiveValues;
    if (showNegative) {
        negativeValues = makeValues(farNegative, nearNegative);
    }
    if (showPositive) {
        positiveValues = makeValues(nearPositive, farPositive);
    }
    if (percentileFlag) {
        for (float& v : negativeValues) {
            v = statistics->getNegativeValuePercentile(v);
        }
        for (float& v : positiveValues) {
            v = statistics->getPositiveValuePercentile(v);
        }
    }

    std::vector<AString> negativeTexts(negativeValues.size());
    std::vector<AString> positiveTexts(positiveValues.size());
    NumericTextFormatting::formatValueRangeNegPos(
        m_colorBarNumericFormatMode, m_colorBarPrecisionDigits,
        negativeValues.empty() ? nullptr : negativeValues.data(),
        negativeTexts.empty() ? nullptr : negativeTexts.data(), static_cast<int32_t>(negativeValues.size()),
        positiveValues.empty() ? nullptr : positiveValues.data(),
        positiveTexts.empty() ? nullptr : positiveTexts.data(), static_cast<int32_t>(positiveValues.size()));

    // Spacing factors are worked out in double and used in single precision.
    auto spacing = [](const double numerator, const size_t count) {
        return (count >= 1) ? static_cast<float>(numerator / static_cast<double>(count)) : 1.0f;
    };
    auto spreadOver = [&](const std::vector<AString>& texts) {
        const size_t n = texts.size();
        const float factor = (n >= 2) ? spacing(1.0, n - 1) : 1.0f;
        for (size_t j = 0; j < n; j++) {
            Align::Enum alignment = Align::CENTER;
            if (j == 0) {
                alignment = Align::LEFT;
            } else if (j == n - 1) {
                alignment = Align::RIGHT;
            }
            addLabel(static_cast<float>(j) * factor, texts[j], alignment);
        }
    };

    if (showPositive && showNegative) {
        const AString nearNegativeText = negativeTexts.back();
        const AString nearPositiveText = positiveTexts.front();
        AString middleText;
        if (nearNegativeText == nearPositiveText) {
            middleText = isZeroNumericText(nearNegativeText) ? AString("0") : nearNegativeText;
        } else if (isZeroNumericText(nearNegativeText) && isZeroNumericText(nearPositiveText)) {
            middleText = "0";
        } else {
            middleText = nearNegativeText + "/" + nearPositiveText;
        }
        negativeTexts.pop_back();
        positiveTexts.erase(positiveTexts.begin());

        const size_t numNegative = negativeTexts.size();
        const float negativeFactor = spacing(0.5, numNegative);
        for (size_t j = 0; j < numNegative; j++) {
            addLabel(static_cast<float>(j) * negativeFactor, negativeTexts[j], (j == 0) ? Align::LEFT : Align::CENTER);
        }
        addLabel(0.5f, middleText, Align::CENTER);
        const size_t numPositive = positiveTexts.size();
        const float positiveFactor = spacing(0.5, numPositive);
        for (size_t j = 0; j < numPositive; j++) {
            addLabel(static_cast<float>(j + 1) * positiveFactor + 0.5f, positiveTexts[j],
                     (j == numPositive - 1) ? Align::RIGHT : Align::CENTER);
        }
    } else if (showNegative) {
        spreadOver(negativeTexts);
    } else if (showPositive) {
        spreadOver(positiveTexts);
    } else if (showZero) {
        addLabel(0.0f, "", Align::CENTER);
        addLabel(0.5f, "0.0", Align::CENTER);
        addLabel(1.0f, "", Align::CENTER);
    }

    if (percentileFlag) {
        for (AnnotationColorBarNumericText*& nt : colorBarNumericTextOut) {
            AnnotationColorBarNumericText* withPercent =
                new AnnotationColorBarNumericText(nt->getScalar(), nt->getNumericText() + "%",
                                                  nt->getHorizontalAlignment(), nt->isDrawTickMarkAtScalar());
            delete nt;
            nt = withPercent;
        }
    }
}
