#include "BackgroundAndForegroundColors.h"

#include <cstring>

using namespace pelio;

namespace {

void setRGB(uint8_t rgb[3], const uint8_t red, const uint8_t green, const uint8_t blue)
{
    rgb[0] = red;
    rgb[1] = green;
    rgb[2] = blue;
}

void copyRGB(uint8_t to[3], const uint8_t from[3])
{
    std::memcpy(to, from, 3);
}

} // namespace

BackgroundAndForegroundColors::BackgroundAndForegroundColors()
{
    reset();
}

BackgroundAndForegroundColors::BackgroundAndForegroundColors(const BackgroundAndForegroundColors& obj)
    : PelioObject(obj)
{
    copyHelperBackgroundAndForegroundColors(obj);
}

BackgroundAndForegroundColors& BackgroundAndForegroundColors::operator=(const BackgroundAndForegroundColors& obj)
{
    if (this != &obj) {
        PelioObject::operator=(obj);
        copyHelperBackgroundAndForegroundColors(obj);
    }
    return *this;
}

BackgroundAndForegroundColors::~BackgroundAndForegroundColors() = default;

void BackgroundAndForegroundColors::copyHelperBackgroundAndForegroundColors(const BackgroundAndForegroundColors& obj)
{
    copyRGB(m_colorBackgroundWindow, obj.m_colorBackgroundWindow);
    copyRGB(m_colorForegroundWindow, obj.m_colorForegroundWindow);
    copyRGB(m_colorForegroundAll, obj.m_colorForegroundAll);
    copyRGB(m_colorBackgroundAll, obj.m_colorBackgroundAll);
    copyRGB(m_colorForegroundChart, obj.m_colorForegroundChart);
    copyRGB(m_colorBackgroundChart, obj.m_colorBackgroundChart);
    copyRGB(m_colorForegroundSurface, obj.m_colorForegroundSurface);
    copyRGB(m_colorBackgroundSurface, obj.m_colorBackgroundSurface);
    copyRGB(m_colorForegroundVolume, obj.m_colorForegroundVolume);
    copyRGB(m_colorBackgroundVolume, obj.m_colorBackgroundVolume);
    copyRGB(m_colorChartMatrixGridLines, obj.m_colorChartMatrixGridLines);
    copyRGB(m_colorChartHistogramThreshold, obj.m_colorChartHistogramThreshold);
    copyRGB(m_colorForegroundHistology, obj.m_colorForegroundHistology);
    copyRGB(m_colorBackgroundHistology, obj.m_colorBackgroundHistology);
    copyRGB(m_colorForegroundMedia, obj.m_colorForegroundMedia);
    copyRGB(m_colorBackgroundMedia, obj.m_colorBackgroundMedia);
}

bool BackgroundAndForegroundColors::operator==(const BackgroundAndForegroundColors& obj) const
{
    if (this == &obj) {
        return true;
    }
    const uint8_t* mine[] = {
        m_colorBackgroundWindow,    m_colorForegroundWindow,     m_colorForegroundAll,
        m_colorBackgroundAll,       m_colorForegroundChart,      m_colorBackgroundChart,
        m_colorForegroundSurface,   m_colorBackgroundSurface,    m_colorForegroundVolume,
        m_colorBackgroundVolume,    m_colorChartMatrixGridLines, m_colorChartHistogramThreshold,
        m_colorForegroundHistology, m_colorBackgroundHistology,  m_colorForegroundMedia,
        m_colorBackgroundMedia,
    };
    const uint8_t* theirs[] = {
        obj.m_colorBackgroundWindow,    obj.m_colorForegroundWindow,     obj.m_colorForegroundAll,
        obj.m_colorBackgroundAll,       obj.m_colorForegroundChart,      obj.m_colorBackgroundChart,
        obj.m_colorForegroundSurface,   obj.m_colorBackgroundSurface,    obj.m_colorForegroundVolume,
        obj.m_colorBackgroundVolume,    obj.m_colorChartMatrixGridLines, obj.m_colorChartHistogramThreshold,
        obj.m_colorForegroundHistology, obj.m_colorBackgroundHistology,  obj.m_colorForegroundMedia,
        obj.m_colorBackgroundMedia,
    };
    for (size_t i = 0; i < sizeof(mine) / sizeof(mine[0]); i++) {
        if (std::memcmp(mine[i], theirs[i], 3) != 0) {
            return false;
        }
    }
    return true;
}

void BackgroundAndForegroundColors::reset()
{
    setRGB(m_colorBackgroundWindow, 0, 0, 0);
    setRGB(m_colorForegroundWindow, 255, 255, 255);
    setRGB(m_colorForegroundAll, 255, 255, 255);
    setRGB(m_colorBackgroundAll, 0, 0, 0);
    setRGB(m_colorForegroundChart, 255, 255, 255);
    setRGB(m_colorBackgroundChart, 0, 0, 0);
    setRGB(m_colorForegroundSurface, 255, 255, 255);
    setRGB(m_colorBackgroundSurface, 0, 0, 0);
    setRGB(m_colorForegroundVolume, 255, 255, 255);
    setRGB(m_colorBackgroundVolume, 0, 0, 0);
    setRGB(m_colorChartMatrixGridLines, 255, 255, 255);
    setRGB(m_colorChartHistogramThreshold, 100, 100, 255);
    setRGB(m_colorForegroundHistology, 255, 255, 255);
    setRGB(m_colorBackgroundHistology, 0, 0, 0);
    setRGB(m_colorForegroundMedia, 255, 255, 255);
    setRGB(m_colorBackgroundMedia, 0, 0, 0);
}

void BackgroundAndForegroundColors::getColorBackgroundWindow(uint8_t colorOut[3]) const
{
    copyRGB(colorOut, m_colorBackgroundWindow);
}

void BackgroundAndForegroundColors::setColorBackgroundWindow(const uint8_t color[3])
{
    copyRGB(m_colorBackgroundWindow, color);
}

void BackgroundAndForegroundColors::getColorForegroundWindow(uint8_t colorOut[3]) const
{
    copyRGB(colorOut, m_colorForegroundWindow);
}

void BackgroundAndForegroundColors::setColorForegroundWindow(const uint8_t color[3])
{
    copyRGB(m_colorForegroundWindow, color);
}

void BackgroundAndForegroundColors::getColorForegroundAllView(uint8_t colorOut[3]) const
{
    copyRGB(colorOut, m_colorForegroundAll);
}

void BackgroundAndForegroundColors::setColorForegroundAllView(const uint8_t color[3])
{
    copyRGB(m_colorForegroundAll, color);
}

void BackgroundAndForegroundColors::getColorBackgroundAllView(uint8_t colorOut[3]) const
{
    copyRGB(colorOut, m_colorBackgroundAll);
}

void BackgroundAndForegroundColors::setColorBackgroundAllView(const uint8_t color[3])
{
    copyRGB(m_colorBackgroundAll, color);
}

void BackgroundAndForegroundColors::getColorForegroundChartView(uint8_t colorOut[3]) const
{
    copyRGB(colorOut, m_colorForegroundChart);
}

void BackgroundAndForegroundColors::setColorForegroundChartView(const uint8_t color[3])
{
    copyRGB(m_colorForegroundChart, color);
}

void BackgroundAndForegroundColors::getColorBackgroundChartView(uint8_t colorOut[3]) const
{
    copyRGB(colorOut, m_colorBackgroundChart);
}

void BackgroundAndForegroundColors::setColorBackgroundChartView(const uint8_t color[3])
{
    copyRGB(m_colorBackgroundChart, color);
}

void BackgroundAndForegroundColors::getColorForegroundSurfaceView(uint8_t colorOut[3]) const
{
    copyRGB(colorOut, m_colorForegroundSurface);
}

void BackgroundAndForegroundColors::setColorForegroundSurfaceView(const uint8_t color[3])
{
    copyRGB(m_colorForegroundSurface, color);
}

void BackgroundAndForegroundColors::getColorBackgroundSurfaceView(uint8_t colorOut[3]) const
{
    copyRGB(colorOut, m_colorBackgroundSurface);
}

void BackgroundAndForegroundColors::setColorBackgroundSurfaceView(const uint8_t color[3])
{
    copyRGB(m_colorBackgroundSurface, color);
}

void BackgroundAndForegroundColors::getColorForegroundVolumeView(uint8_t colorOut[3]) const
{
    copyRGB(colorOut, m_colorForegroundVolume);
}

void BackgroundAndForegroundColors::setColorForegroundVolumeView(const uint8_t color[3])
{
    copyRGB(m_colorForegroundVolume, color);
}

void BackgroundAndForegroundColors::getColorBackgroundVolumeView(uint8_t colorOut[3]) const
{
    copyRGB(colorOut, m_colorBackgroundVolume);
}

void BackgroundAndForegroundColors::setColorBackgroundVolumeView(const uint8_t color[3])
{
    copyRGB(m_colorBackgroundVolume, color);
}

void BackgroundAndForegroundColors::getColorChartMatrixGridLines(uint8_t colorOut[3]) const
{
    copyRGB(colorOut, m_colorChartMatrixGridLines);
}

void BackgroundAndForegroundColors::setColorChartMatrixGridLines(const uint8_t color[3])
{
    copyRGB(m_colorChartMatrixGridLines, color);
}

void BackgroundAndForegroundColors::getColorChartHistogramThreshold(uint8_t colorOut[3]) const
{
    copyRGB(colorOut, m_colorChartHistogramThreshold);
}

void BackgroundAndForegroundColors::setColorChartHistogramThreshold(const uint8_t color[3])
{
    copyRGB(m_colorChartHistogramThreshold, color);
}

void BackgroundAndForegroundColors::getColorForegroundHistologyView(uint8_t colorOut[3]) const
{
    copyRGB(colorOut, m_colorForegroundHistology);
}

void BackgroundAndForegroundColors::setColorForegroundHistologyView(const uint8_t color[3])
{
    copyRGB(m_colorForegroundHistology, color);
}

void BackgroundAndForegroundColors::getColorBackgroundHistologyView(uint8_t colorOut[3]) const
{
    copyRGB(colorOut, m_colorBackgroundHistology);
}

void BackgroundAndForegroundColors::setColorBackgroundHistologyView(const uint8_t color[3])
{
    copyRGB(m_colorBackgroundHistology, color);
}

void BackgroundAndForegroundColors::getColorForegroundMediaView(uint8_t colorOut[3]) const
{
    copyRGB(colorOut, m_colorForegroundMedia);
}

void BackgroundAndForegroundColors::setColorForegroundMediaView(const uint8_t color[3])
{
    copyRGB(m_colorForegroundMedia, color);
}

void BackgroundAndForegroundColors::getColorBackgroundMediaView(uint8_t colorOut[3]) const
{
    copyRGB(colorOut, m_colorBackgroundMedia);
}

void BackgroundAndForegroundColors::setColorBackgroundMediaView(const uint8_t color[3])
{
    copyRGB(m_colorBackgroundMedia, color);
}

std::array<float, 3> BackgroundAndForegroundColors::toFloatRGB(const uint8_t rgb[3])
{
    return {rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f};
}
