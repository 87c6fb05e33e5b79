#include "PaletteColorMappingXmlElements.h"

namespace pelio {
namespace PaletteColorMappingXmlElements {
const AString XML_TAG_PALETTE_COLOR_MAPPING = "PaletteColorMapping";
const AString XML_ATTRIBUTE_VERSION_NUMBER = "Version";
const AString XML_TAG_SCALE_MODE = "ScaleMode";
const AString XML_TAG_AUTO_SCALE_PERCENTAGE_VALUES = "AutoScalePercentageValues";
const AString XML_TAG_AUTO_SCALE_ABSOLUTE_PERCENTAGE_VALUES = "AutoScaleAbsolutePercentageValues";
const AString XML_TAG_USER_SCALE_VALUES = "UserScaleValues";
const AString XML_TAG_PALETTE_NAME = "PaletteName";
const AString XML_TAG_INTERPOLATE = "InterpolatePalette";
const AString XML_TAG_INVERT = "InvertPalette";
const AString XML_TAG_DISPLAY_POSITIVE = "DisplayPositiveData";
const AString XML_TAG_DISPLAY_ZERO = "DisplayZeroData";
const AString XML_TAG_DISPLAY_NEGATIVE = "DisplayNegativeData";
const AString XML_TAG_THRESHOLD_TEST = "ThresholdTest";
const AString XML_TAG_THRESHOLD_TYPE = "ThresholdType";
const AString XML_TAG_THRESHOLD_FAILURE_IN_GREEN = "ThresholdFailureInGreen";
const AString XML_TAG_THRESHOLD_NORMAL_VALUES = "ThresholdNormalValues";
const AString XML_TAG_THRESHOLD_MAPPED_VALUES = "ThresholdMappedValues";
const AString XML_TAG_THRESHOLD_MAPPED_AVG_AREA_VALUES = "ThresholdMappedAvgAreaValues";
const AString XML_TAG_THRESHOLD_DATA_NAME = "ThresholdDataName";
const AString XML_TAG_THRESHOLD_RANGE_MODE = "ThresholdRangeMode";
const AString XML_TAG_THRESHOLD_NEG_MIN_POS_MAX_LINKED = "ThresholdLowHighLinked";
const AString XML_TAG_THRESHOLD_OUTLINE_DRAWING_MODE = "ThresholdOutlineDrawingMode";
const AString XML_TAG_THRESHOLD_OUTLINE_DRAWING_COLOR = "ThresholdOutlineDrawingColor";
const AString XML_TAG_HISTOGRAM_RANGE_MODE = "HistogramRangeMode";
const AString XML_TAG_HISTOGRAM_BARS_VISIBLE = "HistogramBarsVisible";
const AString XML_TAG_HISTOGRAM_ENVELOPE_VISIBLE = "HistogramEnvelopeVisible";
const AString XML_TAG_HISTOGRAM_BARS_COLOR = "HistogramBarsColor";
const AString XML_TAG_HISTOGRAM_ENVELOPE_COLOR = "HistogramEnvelopeColor";
const AString XML_TAG_HISTOGRAM_ENVELOPE_LINE_WIDTH_PERCENTAGE = "HistogramEnvelopeLineWidthPercentage";
const AString XML_TAG_HISTOGRAM_NUMBER_OF_BUCKETS = "HistogramNumberOfBuckets";
const AString XML_TAG_NUMERIC_FORMAT_MODE = "NumericFormatMode";
const AString XML_TAG_PRECISION_DIGITS = "PrecisionDigits";
const AString XML_TAG_NUMERIC_SUBDIVISIONS = "NumericSubivisions";
const AString XML_TAG_COLOR_BAR_VALUES_MODE = "ColorBarValuesMode";
const AString XML_TAG_SHOW_TICK_MARKS = "ShowTickMarksSelected";
const AString XML_TAG_HISTOGRAM_COLOR_OLD = "HistogramColor";
} // namespace PaletteColorMappingXmlElements
} // namespace pelio
