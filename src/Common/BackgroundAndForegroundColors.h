#pragma once

#include <array>
#include <cstdint>

#include "PelioObject.h"

namespace pelio {

class BackgroundAndForegroundColorsSceneHelper;

/// Background and foreground colours of each kind of view, plus two chart colours.
/// Every colour is red, green and blue bytes.
class BackgroundAndForegroundColors : public PelioObject
{
public:
    BackgroundAndForegroundColors();
    BackgroundAndForegroundColors(const BackgroundAndForegroundColors& obj);
    BackgroundAndForegroundColors& operator=(const BackgroundAndForegroundColors& obj);
    ~BackgroundAndForegroundColors() override;

    bool operator==(const BackgroundAndForegroundColors& obj) const;
    bool operator!=(const BackgroundAndForegroundColors& obj) const { return !(*this == obj); }

    /// Every colour back to its default.
    void reset();

    void getColorBackgroundWindow(uint8_t colorOut[3]) const;
    void setColorBackgroundWindow(const uint8_t color[3]);
    void getColorForegroundWindow(uint8_t colorOut[3]) const;
    void setColorForegroundWindow(const uint8_t color[3]);
    void getColorForegroundAllView(uint8_t colorOut[3]) const;
    void setColorForegroundAllView(const uint8_t color[3]);
    void getColorBackgroundAllView(uint8_t colorOut[3]) const;
    void setColorBackgroundAllView(const uint8_t color[3]);
    void getColorForegroundChartView(uint8_t colorOut[3]) const;
    void setColorForegroundChartView(const uint8_t color[3]);
    void getColorBackgroundChartView(uint8_t colorOut[3]) const;
    void setColorBackgroundChartView(const uint8_t color[3]);
    void getColorForegroundSurfaceView(uint8_t colorOut[3]) const;
    void setColorForegroundSurfaceView(const uint8_t color[3]);
    void getColorBackgroundSurfaceView(uint8_t colorOut[3]) const;
    void setColorBackgroundSurfaceView(const uint8_t color[3]);
    void getColorForegroundVolumeView(uint8_t colorOut[3]) const;
    void setColorForegroundVolumeView(const uint8_t color[3]);
    void getColorBackgroundVolumeView(uint8_t colorOut[3]) const;
    void setColorBackgroundVolumeView(const uint8_t color[3]);
    void getColorChartMatrixGridLines(uint8_t colorOut[3]) const;
    void setColorChartMatrixGridLines(const uint8_t color[3]);
    void getColorChartHistogramThreshold(uint8_t colorOut[3]) const;
    void setColorChartHistogramThreshold(const uint8_t color[3]);
    void getColorForegroundHistologyView(uint8_t colorOut[3]) const;
    void setColorForegroundHistologyView(const uint8_t color[3]);
    void getColorBackgroundHistologyView(uint8_t colorOut[3]) const;
    void setColorBackgroundHistologyView(const uint8_t color[3]);
    void getColorForegroundMediaView(uint8_t colorOut[3]) const;
    void setColorForegroundMediaView(const uint8_t color[3]);
    void getColorBackgroundMediaView(uint8_t colorOut[3]) const;
    void setColorBackgroundMediaView(const uint8_t color[3]);

    /// Each component divided by 255.
    static std::array<float, 3> toFloatRGB(const uint8_t rgb[3]);

private:
    void copyHelperBackgroundAndForegroundColors(const BackgroundAndForegroundColors& obj);

    // The scene helper binds its members straight to these fields.
    friend class BackgroundAndForegroundColorsSceneHelper;

    uint8_t m_colorBackgroundWindow[3];
    uint8_t m_colorForegroundWindow[3];
    uint8_t m_colorForegroundAll[3];
    uint8_t m_colorBackgroundAll[3];
    uint8_t m_colorForegroundChart[3];
    uint8_t m_colorBackgroundChart[3];
    uint8_t m_colorForegroundSurface[3];
    uint8_t m_colorBackgroundSurface[3];
    uint8_t m_colorForegroundVolume[3];
    uint8_t m_colorBackgroundVolume[3];
    uint8_t m_colorChartMatrixGridLines[3];
    uint8_t m_colorChartHistogramThreshold[3];
    uint8_t m_colorForegroundHistology[3];
    uint8_t m_colorBackgroundHistology[3];
    uint8_t m_colorForegroundMedia[3];
    uint8_t m_colorBackgroundMedia[3];
};

} // namespace pelio
