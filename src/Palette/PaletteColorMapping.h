#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "NumericFormatModeEnum.h"
#include "PaletteColorBarValuesModeEnum.h"
#include "PaletteEnums.h"
#include "PaletteHistogramRangeModeEnum.h"
#include "PaletteInvertModeEnum.h"
#include "PaletteThresholdOutlineDrawingModeEnum.h"
#include "PaletteThresholdRangeModeEnum.h"
#include "PelioColorEnum.h"
#include "PelioObject.h"

namespace pelio {

class AnnotationColorBar;
class AnnotationColorBarNumericText;
class FastStatistics;
class Palette;
class PaletteBase;
class XmlWriter;

/// Callers rely on the numeric order: the lowest status of a file's maps wins.
enum class ColorMappingModifiedStatus
{
    STATUS_MODIFIED = 0,
    STATUS_SCENE_MODIFIED = 1,
    STATUS_UNMODIFIED = 2
};

/// How the values of one map become colours: palette, scaling, thresholds, histogram and colour-bar options.
class PaletteColorMapping : public PelioObject
{
public:
    PaletteColorMapping();
    PaletteColorMapping(const PaletteColorMapping& o);
    PaletteColorMapping& operator=(const PaletteColorMapping& o);
    ~PaletteColorMapping() override;

    void copy(const PaletteColorMapping& o, const bool copyHistogramAttributesFlag);
    bool operator==(const PaletteColorMapping& o) const;
    bool operator!=(const PaletteColorMapping& o) const { return !(*this == o); }

    void setModified() { m_modifiedStatus = ColorMappingModifiedStatus::STATUS_MODIFIED; }
    void clearModified() { m_modifiedStatus = ColorMappingModifiedStatus::STATUS_UNMODIFIED; }
    void setSceneModified() { m_modifiedStatus = ColorMappingModifiedStatus::STATUS_SCENE_MODIFIED; }
    bool isModified() const { return m_modifiedStatus == ColorMappingModifiedStatus::STATUS_MODIFIED; }
    ColorMappingModifiedStatus getModifiedStatus() const { return m_modifiedStatus; }

    /// The palette to colour with (owned by the palette owner), or null.
    /// Not thread-safe: call it before any parallel colouring loop.
    const PaletteBase* getPalette() const;
    void setSelectedPaletteToPsych();
    void setSelectedPaletteToPsychNoNone();
    void setSelectedPaletteToOrangeYellow();
    void setSelectedPaletteToGrayInterpolated();

    float getThresholdMinimum(const PaletteThresholdTypeEnum::Enum thresholdType) const;
    float getThresholdMaximum(const PaletteThresholdTypeEnum::Enum thresholdType) const;
    void setThresholdMinimum(const PaletteThresholdTypeEnum::Enum thresholdType, const float thresholdMinimum);
    void setThresholdMaximum(const PaletteThresholdTypeEnum::Enum thresholdType, const float thresholdMaximum);

    bool isThresholdingInitializedToDataRange() const { return m_thresholdingInitializedToDataRange; }
    void setThresholdingInitializedToDataRange(const bool status) { m_thresholdingInitializedToDataRange = status; }

    /// Positions in -1..1 for the data; statistics may be null in user scale mode.
    /// Output may be the input array.
    void mapDataToPaletteNormalizedValues(const FastStatistics* statistics, const float* data,
                                          float* normalizedValuesOut, const int64_t numberOfData) const;

    /// Rebuilds the bar's colour sections, then its labels, from this mapping, its palette and the
    /// statistics that normalise the map (which must be given).
    void setupAnnotationColorBar(const FastStatistics* statistics, AnnotationColorBar* colorBar);
    void setupAnnotationColorBarNumericText(const FastStatistics* statistics, AnnotationColorBar* colorBar);
    /// Labels from the left end of the bar to the right; the caller deletes them.
    void getPaletteColorBarScaleText(const FastStatistics* statistics,
                                     std::vector<AnnotationColorBarNumericText*>& colorBarNumericTextOut) const;
    /// True for an empty text or one made only of '+', '-', '.' and '0'.
    bool isZeroNumericText(const AString& numericText) const;

    void writeAsXML(XmlWriter& xmlWriter) const;
    AString encodeInXML() const;
    void decodeFromStringXML(const AString& xml);

    PaletteScaleModeEnum::Enum getScaleMode() const { return m_scaleMode; }
    void setScaleMode(const PaletteScaleModeEnum::Enum scaleMode);
    float getAutoScalePercentageNegativeMaximum() const { return m_autoScalePercentageNegativeMaximum; }
    void setAutoScalePercentageNegativeMaximum(const float autoScalePercentageNegativeMaximum);
    float getAutoScalePercentageNegativeMinimum() const { return m_autoScalePercentageNegativeMinimum; }
    void setAutoScalePercentageNegativeMinimum(const float autoScalePercentageNegativeMinimum);
    float getAutoScalePercentagePositiveMinimum() const { return m_autoScalePercentagePositiveMinimum; }
    void setAutoScalePercentagePositiveMinimum(const float autoScalePercentagePositiveMinimum);
    float getAutoScalePercentagePositiveMaximum() const { return m_autoScalePercentagePositiveMaximum; }
    void setAutoScalePercentagePositiveMaximum(const float autoScalePercentagePositiveMaximum);
    float getAutoScaleAbsolutePercentageMinimum() const { return m_autoScaleAbsolutePercentageMinimum; }
    void setAutoScaleAbsolutePercentageMinimum(const float autoScaleAbsolutePercentageMinimum);
    float getAutoScaleAbsolutePercentageMaximum() const { return m_autoScaleAbsolutePercentageMaximum; }
    void setAutoScaleAbsolutePercentageMaximum(const float autoScaleAbsolutePercentageMaximum);
    float getUserScaleNegativeMaximum() const { return m_userScaleNegativeMaximum; }
    void setUserScaleNegativeMaximum(const float userScaleNegativeMaximum);
    float getUserScaleNegativeMinimum() const { return m_userScaleNegativeMinimum; }
    void setUserScaleNegativeMinimum(const float userScaleNegativeMinimum);
    float getUserScalePositiveMinimum() const { return m_userScalePositiveMinimum; }
    void setUserScalePositiveMinimum(const float userScalePositiveMinimum);
    float getUserScalePositiveMaximum() const { return m_userScalePositiveMaximum; }
    void setUserScalePositiveMaximum(const float userScalePositiveMaximum);
    AString getSelectedPaletteName() const { return m_selectedPaletteName; }
    void setSelectedPaletteName(const AString& selectedPaletteName);
    bool isInterpolatePaletteFlag() const { return m_interpolatePaletteFlag; }
    void setInterpolatePaletteFlag(const bool interpolatePaletteFlag);
    PaletteInvertModeEnum::Enum getInvertedMode() const { return m_invertedMode; }
    void setInvertedMode(const PaletteInvertModeEnum::Enum invertedMode);
    bool isDisplayPositiveDataFlag() const { return m_displayPositiveDataFlag; }
    void setDisplayPositiveDataFlag(const bool displayPositiveDataFlag);
    bool isDisplayZeroDataFlag() const { return m_displayZeroDataFlag; }
    void setDisplayZeroDataFlag(const bool displayZeroDataFlag);
    bool isDisplayNegativeDataFlag() const { return m_displayNegativeDataFlag; }
    void setDisplayNegativeDataFlag(const bool displayNegativeDataFlag);
    PaletteThresholdTypeEnum::Enum getThresholdType() const { return m_thresholdType; }
    void setThresholdType(const PaletteThresholdTypeEnum::Enum thresholdType);
    PaletteThresholdTestEnum::Enum getThresholdTest() const { return m_thresholdTest; }
    void setThresholdTest(const PaletteThresholdTestEnum::Enum thresholdTest);
    PaletteThresholdRangeModeEnum::Enum getThresholdRangeMode() const { return m_thresholdRangeMode; }
    void setThresholdRangeMode(const PaletteThresholdRangeModeEnum::Enum thresholdRangeMode);
    float getThresholdNormalMinimum() const { return m_thresholdNormalMinimum; }
    void setThresholdNormalMinimum(const float thresholdNormalMinimum);
    float getThresholdNormalMaximum() const { return m_thresholdNormalMaximum; }
    void setThresholdNormalMaximum(const float thresholdNormalMaximum);
    float getThresholdMappedMinimum() const { return m_thresholdMappedMinimum; }
    void setThresholdMappedMinimum(const float thresholdMappedMinimum);
    float getThresholdMappedMaximum() const { return m_thresholdMappedMaximum; }
    void setThresholdMappedMaximum(const float thresholdMappedMaximum);
    float getThresholdMappedAverageAreaMinimum() const { return m_thresholdMappedAverageAreaMinimum; }
    void setThresholdMappedAverageAreaMinimum(const float thresholdMappedAverageAreaMinimum);
    float getThresholdMappedAverageAreaMaximum() const { return m_thresholdMappedAverageAreaMaximum; }
    void setThresholdMappedAverageAreaMaximum(const float thresholdMappedAverageAreaMaximum);
    AString getThresholdDataName() const { return m_thresholdDataName; }
    void setThresholdDataName(const AString& thresholdDataName);
    bool isShowThresholdFailureInGreen() const { return m_showThresholdFailureInGreen; }
    void setShowThresholdFailureInGreen(const bool showThresholdFailureInGreen);
    bool isThresholdNegMinPosMaxLinked() const { return m_thresholdNegMinPosMaxLinked; }
    void setThresholdNegMinPosMaxLinked(const bool thresholdNegMinPosMaxLinked);
    PaletteHistogramRangeModeEnum::Enum getHistogramRangeMode() const { return m_histogramRangeMode; }
    void setHistogramRangeMode(const PaletteHistogramRangeModeEnum::Enum histogramRangeMode);
    bool isHistogramBarsVisible() const { return m_histogramBarsVisible; }
    void setHistogramBarsVisible(const bool histogramBarsVisible);
    bool isHistogramEnvelopeVisible() const { return m_histogramEnvelopeVisible; }
    void setHistogramEnvelopeVisible(const bool histogramEnvelopeVisible);
    PelioColorEnum::Enum getHistogramBarsColor() const { return m_histogramBarsColor; }
    void setHistogramBarsColor(const PelioColorEnum::Enum histogramBarsColor);
    PelioColorEnum::Enum getHistogramEnvelopeColor() const { return m_histogramEnvelopeColor; }
    void setHistogramEnvelopeColor(const PelioColorEnum::Enum histogramEnvelopeColor);
    float getHistogramEnvelopeLineWidthPercentage() const { return m_histogramEnvelopeLineWidthPercentage; }
    void setHistogramEnvelopeLineWidthPercentage(const float histogramEnvelopeLineWidthPercentage);
    int32_t getHistogramNumberOfBuckets() const { return m_histogramNumberOfBuckets; }
    void setHistogramNumberOfBuckets(const int32_t histogramNumberOfBuckets);
    NumericFormatModeEnum::Enum getColorBarNumericFormatMode() const { return m_colorBarNumericFormatMode; }
    void setColorBarNumericFormatMode(const NumericFormatModeEnum::Enum colorBarNumericFormatMode);
    int32_t getColorBarPrecisionDigits() const { return m_colorBarPrecisionDigits; }
    void setColorBarPrecisionDigits(const int32_t colorBarPrecisionDigits);
    int32_t getColorBarNumericSubdivisionCount() const { return m_colorBarNumericSubdivisionCount; }
    void setColorBarNumericSubdivisionCount(const int32_t colorBarNumericSubdivisionCount);
    PaletteColorBarValuesModeEnum::Enum getColorBarValuesMode() const { return m_colorBarValuesMode; }
    void setColorBarValuesMode(const PaletteColorBarValuesModeEnum::Enum colorBarValuesMode);
    bool isColorBarShowTickMarksSelected() const { return m_colorBarShowTickMarksSelected; }
    void setColorBarShowTickMarksSelected(const bool colorBarShowTickMarksSelected);
    PaletteThresholdOutlineDrawingModeEnum::Enum getThresholdOutlineDrawingMode() const
    {
        return m_thresholdOutlineDrawingMode;
    }
    void setThresholdOutlineDrawingMode(const PaletteThresholdOutlineDrawingModeEnum::Enum thresholdOutlineDrawingMode);
    PelioColorEnum::Enum getThresholdOutlineDrawingColor() const { return m_thresholdOutlineDrawingColor; }
    void setThresholdOutlineDrawingColor(const PelioColorEnum::Enum thresholdOutlineDrawingColor);

private:
    void initializeMembersPaletteColorMapping();
    void copyHelper(const PaletteColorMapping& o, const bool copyHistogramAttributesFlag);
    void addPaletteColorBarSections(const Palette* palette, const bool interpolateFlag, const float backgroundRGBA[4],
                                    AnnotationColorBar* colorBar, float zeroRGBAOut[4]) const;
    void addFlippedPaletteColorBarSections(const Palette* palette, const bool interpolateFlag, const float highestValue,
                                           const float lowestValue, AnnotationColorBar* colorBar,
                                           float zeroRGBAOut[4]) const;

    PaletteScaleModeEnum::Enum m_scaleMode;
    float m_autoScalePercentageNegativeMaximum;
    float m_autoScalePercentageNegativeMinimum;
    float m_autoScalePercentagePositiveMinimum;
    float m_autoScalePercentagePositiveMaximum;
    float m_autoScaleAbsolutePercentageMinimum;
    float m_autoScaleAbsolutePercentageMaximum;
    float m_userScaleNegativeMaximum;
    float m_userScaleNegativeMinimum;
    float m_userScalePositiveMinimum;
    float m_userScalePositiveMaximum;
    AString m_selectedPaletteName;
    bool m_interpolatePaletteFlag;
    PaletteInvertModeEnum::Enum m_invertedMode;
    bool m_displayPositiveDataFlag;
    bool m_displayZeroDataFlag;
    bool m_displayNegativeDataFlag;
    PaletteThresholdTypeEnum::Enum m_thresholdType;
    PaletteThresholdTestEnum::Enum m_thresholdTest;
    PaletteThresholdRangeModeEnum::Enum m_thresholdRangeMode;
    float m_thresholdNormalMinimum;
    float m_thresholdNormalMaximum;
    float m_thresholdMappedMinimum;
    float m_thresholdMappedMaximum;
    float m_thresholdMappedAverageAreaMinimum;
    float m_thresholdMappedAverageAreaMaximum;
    AString m_thresholdDataName;
    bool m_showThresholdFailureInGreen;
    bool m_thresholdNegMinPosMaxLinked;
    PaletteHistogramRangeModeEnum::Enum m_histogramRangeMode;
    bool m_histogramBarsVisible;
    bool m_histogramEnvelopeVisible;
    PelioColorEnum::Enum m_histogramBarsColor;
    PelioColorEnum::Enum m_histogramEnvelopeColor;
    float m_histogramEnvelopeLineWidthPercentage;
    int32_t m_histogramNumberOfBuckets;
    NumericFormatModeEnum::Enum m_colorBarNumericFormatMode;
    int32_t m_colorBarPrecisionDigits;
    int32_t m_colorBarNumericSubdivisionCount;
    PaletteColorBarValuesModeEnum::Enum m_colorBarValuesMode;
    bool m_colorBarShowTickMarksSelected;
    PaletteThresholdOutlineDrawingModeEnum::Enum m_thresholdOutlineDrawingMode;
    PelioColorEnum::Enum m_thresholdOutlineDrawingColor;
    bool m_thresholdingInitializedToDataRange;
    ColorMappingModifiedStatus m_modifiedStatus;

    /// Names already reported as unknown; read and written on one thread at a time.
    static std::set<AString> s_missingPaletteNames;
};

} // namespace pelio
