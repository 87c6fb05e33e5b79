#pragma once

#include <cstdint>

#include "PelioObject.h"
#include "TileTabsLayoutBackgroundTypeEnum.h"

namespace pelio {

class TileTabsBrowserTabGeometrySceneHelper;

/// Where one browser tab sits in a manual tile-tabs layout: a rectangle in percent
/// of the window (origin bottom left), with display flag, stacking order and background.
class TileTabsBrowserTabGeometry : public PelioObject
{
public:
    explicit TileTabsBrowserTabGeometry(const int32_t tabIndex);
    TileTabsBrowserTabGeometry(const TileTabsBrowserTabGeometry& obj);
    TileTabsBrowserTabGeometry& operator=(const TileTabsBrowserTabGeometry& obj);
    ~TileTabsBrowserTabGeometry() override;

    void copyGeometry(const TileTabsBrowserTabGeometry& obj);

    int32_t getTabIndex() const { return m_tabIndex; }

    bool isDisplayed() const { return m_displayFlag; }
    void setDisplayed(const bool status) { m_displayFlag = status; }

    void getBounds(float& minX, float& maxX, float& minY, float& maxY) const;
    /// Stores the edges as given, without keeping them ordered.
    void setBounds(const float minX, const float maxX, const float minY, const float maxY);

    float getMinX() const { return m_minX; }
    float getMaxX() const { return m_maxX; }
    float getMinY() const { return m_minY; }
    float getMaxY() const { return m_maxY; }

    /// The edge setters keep the rectangle at least 1 percent wide and high; the edge set last wins.
    void setMinX(const float minX);
    void setMaxX(const float maxX);
    void setMinY(const float minY);
    void setMaxY(const float maxY);

    float getCenterX() const;
    float getCenterY() const;
    float getWidth() const;
    float getHeight() const;
    void setCenterX(const float centerX);
    void setCenterY(const float centerY);
    void setWidth(const float width);
    void setHeight(const float height);

    /// Pixel viewport (x, y, width, height) of the tab in a window of the given size.
    void getWindowViewport(const int32_t windowWidth, const int32_t windowHeight, int32_t viewportOut[4]) const;

    int32_t getStackingOrder() const { return m_stackingOrder; }
    void setStackingOrder(const int32_t stackingOrder) { m_stackingOrder = stackingOrder; }

    TileTabsLayoutBackgroundTypeEnum::Enum getBackgroundType() const { return m_backgroundType; }
    void setBackgroundType(const TileTabsLayoutBackgroundTypeEnum::Enum backgroundType)
    {
        m_backgroundType = backgroundType;
    }

    /// Rectangles that only share an edge do not intersect.
    bool intersectionTest(const TileTabsBrowserTabGeometry* other) const;

    AString toString() const override;

private:
    void copyHelperTileTabsBrowserTabGeometry(const TileTabsBrowserTabGeometry& obj);

    // The scene helper binds its members straight to these fields.
    friend class TileTabsBrowserTabGeometrySceneHelper;

    bool m_displayFlag = true;
    int32_t m_tabIndex = -1;
    float m_minX = 0.0f;
    float m_maxX = 0.0f;
    float m_minY = 0.0f;
    float m_maxY = 0.0f;
    int32_t m_stackingOrder = 0;
    TileTabsLayoutBackgroundTypeEnum::Enum m_backgroundType = TileTabsLayoutBackgroundTypeEnum::OPAQUE_BG;
};

} // namespace pelio
