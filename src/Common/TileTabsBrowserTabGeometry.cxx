#include "TileTabsBrowserTabGeometry.h"

#include <algorithm>

#include "MathFunctions.h"

using namespace pelio;

TileTabsBrowserTabGeometry::TileTabsBrowserTabGeometry(const int32_t tabIndex)
    : m_tabIndex(tabIndex), m_stackingOrder(tabIndex)
{
    // New tabs step down the diagonal so that they do not cover each other.
    const double start = MathFunctions::limitRange(5.0 * tabIndex + 10.0, 5.0, 75.0);
    const float v = static_cast<float>(start);
    m_minX = v;
    m_minY = v;
    m_maxX = v + 20.0f;
    m_maxY = v + 20.0f;
}

TileTabsBrowserTabGeometry::TileTabsBrowserTabGeometry(const TileTabsBrowserTabGeometry& obj) : PelioObject(obj)
{
    copyHelperTileTabsBrowserTabGeometry(obj);
}

TileTabsBrowserTabGeometry& TileTabsBrowserTabGeometry::operator=(const TileTabsBrowserTabGeometry& obj)
{
    if (this != &obj) {
        PelioObject::operator=(obj);
        copyHelperTileTabsBrowserTabGeometry(obj);
    }
    return *this;
}

TileTabsBrowserTabGeometry::~TileTabsBrowserTabGeometry() = default;

void TileTabsBrowserTabGeometry::copyGeometry(const TileTabsBrowserTabGeometry& obj)
{
    if (this != &obj) {
        copyHelperTileTabsBrowserTabGeometry(obj);
    }
}

void TileTabsBrowserTabGeometry::copyHelperTileTabsBrowserTabGeometry(const TileTabsBrowserTabGeometry& obj)
{
    m_displayFlag = obj.m_displayFlag;
    m_tabIndex = obj.m_tabIndex;
    m_minX = obj.m_minX;
    m_maxX = obj.m_maxX;
    m_minY = obj.m_minY;
    m_maxY = obj.m_maxY;
    m_stackingOrder = obj.m_stackingOrder;
    m_backgroundType = obj.m_backgroundType;
}

void TileTabsBrowserTabGeometry::getBounds(float& minX, float& maxX, float& minY, float& maxY) const
{
    minX = m_minX;
    maxX = m_maxX;
    minY = m_minY;
    maxY = m_maxY;
}

void TileTabsBrowserTabGeometry::setBounds(const float minX, const float maxX, const float minY, const float maxY)
{
    m_minX = minX;
    m_maxX = maxX;
    m_minY = minY;
    m_maxY = maxY;
}

void TileTabsBrowserTabGeometry::setMinX(const float minX)
{
    m_minX = minX;
    m_maxX = std::max(minX + 1.0f, m_maxX);
}

void TileTabsBrowserTabGeometry::setMaxX(const float maxX)
{
    m_maxX = maxX;
    m_minX = std::min(maxX - 1.0f, m_minX);
}

void TileTabsBrowserTabGeometry::setMinY(const float minY)
{
    m_minY = minY;
    m_maxY = std::max(minY + 1.0f, m_maxY);
}

void TileTabsBrowserTabGeometry::setMaxY(const float maxY)
{
    m_maxY = maxY;
    m_minY = std::min(maxY - 1.0f, m_minY);
}

float TileTabsBrowserTabGeometry::getCenterX() const
{
    return (m_minX + m_maxX) * 0.5f;
}

float TileTabsBrowserTabGeometry::getCenterY() const
{
    return (m_minY + m_maxY) * 0.5f;
}

float TileTabsBrowserTabGeometry::getWidth() const
{
    return m_maxX - m_minX;
}

float TileTabsBrowserTabGeometry::getHeight() const
{
    return m_maxY - m_minY;
}

void TileTabsBrowserTabGeometry::setCenterX(const float centerX)
{
    const float d = (m_minX + m_maxX) * -0.5f + centerX;
    m_minX += d;
    m_maxX += d;
}

void TileTabsBrowserTabGeometry::setCenterY(const float centerY)
{
    const float d = (m_minY + m_maxY) * -0.5f + centerY;
    m_minY += d;
    m_maxY += d;
}

void TileTabsBrowserTabGeometry::setWidth(const float width)
{
    const float m = (m_minX + m_maxX) * 0.5f;
    m_minX = m - 0.5f * width;
    m_maxX = m + 0.5f * width;
}

void TileTabsBrowserTabGeometry::setHeight(const float height)
{
    const float m = (m_minY + m_maxY) * 0.5f;
    m_minY = m - 0.5f * height;
    m_maxY = m + 0.5f * height;
}

void TileTabsBrowserTabGeometry::getWindowViewport(const int32_t windowWidth, const int32_t windowHeight,
                                                   int32_t viewportOut[4]) const
{
    const float w = m_maxX - m_minX;
    const float h = m_maxY - m_minY;
    viewportOut[0] = static_cast<int32_t>(static_cast<double>(m_minX) / 100.0 * windowWidth);
    viewportOut[1] = static_cast<int32_t>(static_cast<double>(m_minY) / 100.0 * windowHeight);
    viewportOut[2] = static_cast<int32_t>(static_cast<double>(w) / 100.0 * windowWidth);
    viewportOut[3] = static_cast<int32_t>(static_cast<double>(h) / 100.0 * windowHeight);
}

bool TileTabsBrowserTabGeometry::intersectionTest(const TileTabsBrowserTabGeometry* other) const
{
    if (other == this) {
        return true;
    }
    if ((m_minX >= other->m_maxX) || (other->m_minX >= m_maxX) || (m_minY >= other->m_maxY) ||
        (other->m_minY >= m_maxY)) {
        return false;
    }
    return true;
}

AString TileTabsBrowserTabGeometry::toString() const
{
    return AString("TileTabsBrowserTabGeometry: ") + "m_displayFlag=" + AString::fromBool(m_displayFlag) +
           " m_tabIndex=" + AString::number(m_tabIndex) + " m_minX=" + AString::number(m_minX) +
           " m_maxX=" + AString::number(m_maxX) + " m_minY=" + AString::number(m_minY) +
           " m_maxY=" + AString::number(m_maxY) + " m_stackingOrder=" + AString::number(m_stackingOrder) +
           " m_backgroundType=" + TileTabsLayoutBackgroundTypeEnum::toName(m_backgroundType);
}
