#pragma once

#include "AString.h"

namespace pelio {

/// Names of the colour mapping document. "NumericSubivisions" is spelt as stored files have it.
namespace PaletteColorMappingXmlElements {
extern const AString XML_TAG_PALETTE_COLOR_MAPPING;
extern const AString XML_ATTRIBUTE_VERSION_NUMBER;
extern const AString XML_TAG_SCALE_MODE;
extern const AString XML_TAG_AUTO_SCALE_PERCENTAGE_VALUES;
extern const AString XML_TAG_AUTO_SCALE_ABSOLUTE_PERCENTAGE_VALUES;
extern const AString XML_TAG_USER_SCALE_VALUES;
extern const AString XML_TAG_PALETTE_NAME;
extern const AString XML_TAG_INTERPOLATE;
extern const AString XML_TAG_INVERT;
extern const AString XML_TAG_DISPLAY_POSITIVE;
extern const AString XML_TAG_DISPLAY_ZERO;
extern const AString XML_TAG_DISPLAY_NEGATIVE;
extern const AString XML_TAG_THRESHOLD_TEST;
extern const AString XML_TAG_THRESHOLD_TYPE;
extern const AString XML_TAG_THRESHOLD_FAILURE_IN_GREEN;
extern const AString XML_TAG_THRESHOLD_NORMAL_VALUES;
extern const AString XML_TAG_THRESHOLD_MAPPED_VALUES;
extern const AString XML_TAG_THRESHOLD_MAPPED_AVG_AREA_VALUES;
extern const AString XML_TAG_THRESHOLD_DATA_NAME;
extern const AString XML_TAG_THRESHOLD_RANGE_MODE;
extern const AString XML_TAG_THRESHOLD_NEG_MIN_POS_MAX_LINKED;
extern const AString XML_TAG_THRESHOLD_OUTLINE_DRAWING_MODE;
extern const AString XML_TAG_THRESHOLD_OUTLINE_DRAWING_COLOR;
extern const AString XML_TAG_HISTOGRAM_RANGE_MODE;
extern const AString XML_TAG_HISTOGRAM_BARS_VISIBLE;
extern const AString XML_TAG_HISTOGRAM_ENVELOPE_VISIBLE;
extern const AString XML_TAG_HISTOGRAM_BARS_COLOR;
extern const AString XML_TAG_HISTOGRAM_ENVELOPE_COLOR;
extern const AString XML_TAG_HISTOGRAM_ENVELOPE_LINE_WIDTH_PERCENTAGE;
extern const AString XML_TAG_HISTOGRAM_NUMBER_OF_BUCKETS;
extern const AString XML_TAG_NUMERIC_FORMAT_MODE;
extern const AString XML_TAG_PRECISION_DIGITS;
extern const AString XML_TAG_NUMERIC_SUBDIVISIONS;
extern const AString XML_TAG_COLOR_BAR_VALUES_MODE;
extern const AString XML_TAG_SHOW_TICK_MARKS;
/// Older name of the histogram bars colour.
extern const AString XML_TAG_HISTOGRAM_COLOR_OLD;
constexpr int XML_VERSION_NUMBER = 1;
} // namespace PaletteColorMappingXmlElements

} // namespace pelio
