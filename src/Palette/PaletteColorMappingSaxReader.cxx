#include "PaletteColorMappingSaxReader.h"

#include <locale>
#include <sstream>

#include "PaletteColorMapping.h"
#include "PaletteColorMappingXmlElements.h"
#include "PelioLogger.h"
#include "XmlAttributes.h"
#include "XmlSaxParserException.h"

using namespace pelio;

namespace E = PaletteColorMappingXmlElements;

PaletteColorMappingSaxReader::PaletteColorMappingSaxReader(PaletteColorMapping* paletteColorMapping)
    : m_state(STATE_OUTSIDE_ROOT), m_paletteColorMapping(paletteColorMapping)
{
    m_stateStack.push(m_state);
    m_paletteColorMapping->setInvertedMode(PaletteInvertModeEnum::OFF);
}

PaletteColorMappingSaxReader::~PaletteColorMappingSaxReader() {}

bool PaletteColorMappingSaxReader::toBool(const AString& text)
{
    return (text == "true") || (text == "TRUE") || (text == "True") || (text == "T") || (text == "t") || (text == "1");
}

std::vector<float> PaletteColorMappingSaxReader::toFloatVector(const AString& text)
{
    std::vector<float> values;
    std::istringstream stream(text.toStdString());
    stream.imbue(std::locale::classic());
    std::string token;
    while (stream >> token) {
        // Each token must be a whole number text; the first one that is not ends the list.
        std::istringstream tokenStream(token);
        tokenStream.imbue(std::locale::classic());
        float value = 0.0f;
        tokenStream >> value;
        if (tokenStream.fail() || !tokenStream.eof()) {
            break;
        }
        values.push_back(value);
    }
    return values;
}

void PaletteColorMappingSaxReader::startElement(const AString& /*namespaceURI*/, const AString& /*localName*/,
                                                const AString& qualifiedName, const XmlAttributes& attributes)
{
    const STATE previousState = m_state;
    if (m_state == STATE_OUTSIDE_ROOT) {
        if (qualifiedName != E::XML_TAG_PALETTE_COLOR_MAPPING) {
            throw XmlSaxParserException("Root element is \"" + qualifiedName + "\" but should be " +
                                        E::XML_TAG_PALETTE_COLOR_MAPPING);
        }
        m_state = STATE_INSIDE_ROOT;
        const int32_t version = attributes.getValueAsInt(E::XML_ATTRIBUTE_VERSION_NUMBER, 0);
        if (version > E::XML_VERSION_NUMBER) {
            throw XmlSaxParserException("Version of PaletteColorMapping (" + AString::number(version) +
                                        ") is greater than version(s) supported (" +
                                        AString::number(E::XML_VERSION_NUMBER) + ").");
        }
    }
    m_stateStack.push(previousState);
    m_elementText.clear();
}

namespace {
template <typename Enum, typename Lookup> Enum requireEnum(const AString& text, Lookup lookup, const AString& prefix)
{
    bool valid = false;
    const Enum value = lookup(text, &valid);
    if (!valid) {
        throw XmlSaxParserException(prefix + text);
    }
    return value;
}

void requireCount(const std::vector<float>& values, const size_t count, const char* message)
{
    if (values.size() < count) {
        throw XmlSaxParserException(message);
    }
}
} // namespace

void PaletteColorMappingSaxReader::applyElement(const AString& name)
{
    PaletteColorMapping* pcm = m_paletteColorMapping;
    const AString& text = m_elementText;
    if (name == E::XML_TAG_SCALE_MODE) {
        pcm->setScaleMode(requireEnum<PaletteScaleModeEnum::Enum>(text, PaletteScaleModeEnum::fromName,
                                                                  "Invalid PaletteColorMapping::scaleMode: "));
    } else if (name == E::XML_TAG_AUTO_SCALE_PERCENTAGE_VALUES) {
        const std::vector<float> v = toFloatVector(text);
        requireCount(v, 4, "PaletteColorMappingXmlElements::auto scale percenter does not contain four values.");
        pcm->setAutoScalePercentageNegativeMaximum(v[0]);
        pcm->setAutoScalePercentageNegativeMinimum(v[1]);
        pcm->setAutoScalePercentagePositiveMinimum(v[2]);
        pcm->setAutoScalePercentagePositiveMaximum(v[3]);
    } else if (name == E::XML_TAG_AUTO_SCALE_ABSOLUTE_PERCENTAGE_VALUES) {
        const std::vector<float> v = toFloatVector(text);
        if (v.size() >= 2) {
            pcm->setAutoScaleAbsolutePercentageMinimum(v[0]);
            pcm->setAutoScaleAbsolutePercentageMaximum(v[1]);
        }
    } else if (name == E::XML_TAG_USER_SCALE_VALUES) {
        const std::vector<float> v = toFloatVector(text);
        requireCount(v, 4, "PaletteColorMappingXmlElements::user scale does not contain four values.");
        pcm->setUserScaleNegativeMaximum(v[0]);
        pcm->setUserScaleNegativeMinimum(v[1]);
        pcm->setUserScalePositiveMinimum(v[2]);
        pcm->setUserScalePositiveMaximum(v[3]);
    } else if (name == E::XML_TAG_PALETTE_NAME) {
        pcm->setSelectedPaletteName(text);
    } else if (name == E::XML_TAG_INTERPOLATE) {
        pcm->setInterpolatePaletteFlag(toBool(text));
    } else if (name == E::XML_TAG_INVERT) {
        bool valid = false;
        const PaletteInvertModeEnum::Enum mode = PaletteInvertModeEnum::fromName(text, &valid);
        if (valid) {
            pcm->setInvertedMode(mode);
        } else if (text == "true") {
            pcm->setInvertedMode(PaletteInvertModeEnum::POSITIVE_WITH_NEGATIVE);
        } else {
            pcm->setInvertedMode(PaletteInvertModeEnum::OFF);
            if (text != "false") {
                PelioLogWarning("Invalid PaletteInvertModeEnum::Enum value \"" + text + "\"");
            }
        }
    } else if (name == E::XML_TAG_DISPLAY_POSITIVE) {
        pcm->setDisplayPositiveDataFlag(toBool(text));
    } else if (name == E::XML_TAG_DISPLAY_ZERO) {
        pcm->setDisplayZeroDataFlag(toBool(text));
    } else if (name == E::XML_TAG_DISPLAY_NEGATIVE) {
        pcm->setDisplayNegativeDataFlag(toBool(text));
    } else if (name == E::XML_TAG_THRESHOLD_TEST) {
        pcm->setThresholdTest(requireEnum<PaletteThresholdTestEnum::Enum>(
            text, PaletteThresholdTestEnum::fromName, "Invalid PaletteColorMapping::thresoldTest "));
    } else if (name == E::XML_TAG_THRESHOLD_TYPE) {
        pcm->setThresholdType(requireEnum<PaletteThresholdTypeEnum::Enum>(
            text, PaletteThresholdTypeEnum::fromName, "Invalid PaletteColorMapping::thresholdType: "));
    } else if (name == E::XML_TAG_THRESHOLD_FAILURE_IN_GREEN) {
        // Applied so that the setting survives being written and read back.
        pcm->setShowThresholdFailureInGreen(toBool(text));
    } else if (name == E::XML_TAG_THRESHOLD_NORMAL_VALUES) {
        const std::vector<float> v = toFloatVector(text);
        requireCount(v, 2, "PaletteColorMappingXmlElements::threshild mapped normal does not contain two values.");
        pcm->setThresholdNormalMinimum(v[0]);
        pcm->setThresholdNormalMaximum(v[1]);
    } else if (name == E::XML_TAG_THRESHOLD_MAPPED_VALUES) {
        const std::vector<float> v = toFloatVector(text);
        requireCount(v, 2, "PaletteColorMappingXmlElements::threshild mapped does not contain two values.");
        pcm->setThresholdMappedMinimum(v[0]);
        pcm->setThresholdMappedMaximum(v[1]);
    } else if (name == E::XML_TAG_THRESHOLD_MAPPED_AVG_AREA_VALUES) {
        const std::vector<float> v = toFloatVector(text);
        requireCount(v, 2,
                     "PaletteColorMappingXmlElements::threshild mapped average area does not contain two values.");
        pcm->setThresholdMappedAverageAreaMinimum(v[0]);
        pcm->setThresholdMappedAverageAreaMaximum(v[1]);
    } else if (name == E::XML_TAG_THRESHOLD_DATA_NAME) {
        pcm->setThresholdDataName(text);
    } else if (name == E::XML_TAG_THRESHOLD_RANGE_MODE) {
        pcm->setThresholdRangeMode(requireEnum<PaletteThresholdRangeModeEnum::Enum>(
            text, PaletteThresholdRangeModeEnum::fromName, "Invalid PaletteThresholdRangeModeEnum::Enum: "));
    } else if (name == E::XML_TAG_THRESHOLD_NEG_MIN_POS_MAX_LINKED) {
        pcm->setThresholdNegMinPosMaxLinked(toBool(text));
    } else if (name == E::XML_TAG_THRESHOLD_OUTLINE_DRAWING_MODE) {
        bool valid = false;
        const auto mode = PaletteThresholdOutlineDrawingModeEnum::fromName(text, &valid);
        if (valid) {
            pcm->setThresholdOutlineDrawingMode(mode);
        } else {
            warning(XmlSaxParserException("Invalid PaletteThresholdOutlineDrawingModeEnum::Enum " + text));
        }
    } else if (name == E::XML_TAG_THRESHOLD_OUTLINE_DRAWING_COLOR) {
        bool valid = false;
        const auto color = PelioColorEnum::fromName(text, &valid);
        if (valid) {
            pcm->setThresholdOutlineDrawingColor(color);
        } else {
            warning(XmlSaxParserException("Invalid PelioColorEnum::Enum for palette outline color " + text));
        }
    } else if (name == E::XML_TAG_HISTOGRAM_RANGE_MODE) {
        pcm->setHistogramRangeMode(requireEnum<PaletteHistogramRangeModeEnum::Enum>(
            text, PaletteHistogramRangeModeEnum::fromName, "Invalid PaletteHistogramRangeModeEnum::Enum: "));
    } else if (name == E::XML_TAG_HISTOGRAM_BARS_VISIBLE) {
        pcm->setHistogramBarsVisible(toBool(text));
    } else if (name == E::XML_TAG_HISTOGRAM_ENVELOPE_VISIBLE) {
        pcm->setHistogramEnvelopeVisible(toBool(text));
    } else if ((name == E::XML_TAG_HISTOGRAM_BARS_COLOR) || (name == E::XML_TAG_HISTOGRAM_COLOR_OLD)) {
        pcm->setHistogramBarsColor(
            requireEnum<PelioColorEnum::Enum>(text, PelioColorEnum::fromName, "Invalid PelioColorEnum::Enum: "));
    } else if (name == E::XML_TAG_HISTOGRAM_ENVELOPE_COLOR) {
        pcm->setHistogramEnvelopeColor(
            requireEnum<PelioColorEnum::Enum>(text, PelioColorEnum::fromName, "Invalid PelioColorEnum::Enum: "));
    } else if (name == E::XML_TAG_HISTOGRAM_ENVELOPE_LINE_WIDTH_PERCENTAGE) {
        pcm->setHistogramEnvelopeLineWidthPercentage(text.toFloat());
    } else if (name == E::XML_TAG_HISTOGRAM_NUMBER_OF_BUCKETS) {
        pcm->setHistogramNumberOfBuckets(text.toInt());
    } else if (name == E::XML_TAG_NUMERIC_FORMAT_MODE) {
        pcm->setColorBarNumericFormatMode(requireEnum<NumericFormatModeEnum::Enum>(
            text, NumericFormatModeEnum::fromName, "Invalid NumericFormatModeEnum::Enum: "));
    } else if (name == E::XML_TAG_PRECISION_DIGITS) {
        pcm->setColorBarPrecisionDigits(text.toInt());
    } else if (name == E::XML_TAG_NUMERIC_SUBDIVISIONS) {
        pcm->setColorBarNumericSubdivisionCount(text.toInt());
    } else if (name == E::XML_TAG_COLOR_BAR_VALUES_MODE) {
        pcm->setColorBarValuesMode(requireEnum<PaletteColorBarValuesModeEnum::Enum>(
            text, PaletteColorBarValuesModeEnum::fromName, "Invalid PaletteColorBarValuesModeEnum::Enum: "));
    } else if (name == E::XML_TAG_SHOW_TICK_MARKS) {
        pcm->setColorBarShowTickMarksSelected(toBool(text));
    } else if (name == E::XML_TAG_PALETTE_COLOR_MAPPING) {
        if (pcm->getThresholdType() == PaletteThresholdTypeEnum::THRESHOLD_TYPE_OFF) {
            pcm->setThresholdRangeMode(PaletteThresholdRangeModeEnum::PALETTE_THRESHOLD_RANGE_MODE_FILE);
        }
    } else {
        PelioLogFine("Unrecognized (perhaps new) palette color mapping element ignored \"" + name +
                     "\" with content: " + text);
    }
}

void PaletteColorMappingSaxReader::endElement(const AString& /*namespaceURI*/, const AString& /*localName*/,
                                              const AString& qualifiedName)
{
    if (m_state == STATE_INSIDE_ROOT) {
        applyElement(qualifiedName);
    }
    m_elementText.clear();
    if (m_stateStack.empty()) {
        throw XmlSaxParserException("State stack is empty while reading PaletteColorMapping.");
    }
    m_state = m_stateStack.top();
    m_stateStack.pop();
}

void PaletteColorMappingSaxReader::characters(const char* ch)
{
    if (ch != nullptr) {
        m_elementText += AString::fromUtf8(ch);
    }
}

void PaletteColorMappingSaxReader::error(const XmlSaxParserException& e)
{
    PelioLogSevere("XML Parser Error: " + e.whatString());
    throw XmlSaxParserException(e);
}

void PaletteColorMappingSaxReader::startDocument()
{
    m_paletteColorMapping->setThresholdingInitializedToDataRange(true);
}
