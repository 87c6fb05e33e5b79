#include "KyQMacroMouseEventInfo.h"

#include <cmath>
#include <limits>

using namespace pelio;

KyQMacroMouseEventInfo::KyQMacroMouseEventInfo(const KyQMacroMouseEventTypeEnum::Enum mouseEventType,
                                               const uint32_t mouseButton, const uint32_t mouseButtonsMask,
                                               const uint32_t keyboardModifiersMask, const int32_t widgetWidth,
                                               const int32_t widgetHeight)
    : m_mouseEventType(mouseEventType), m_mouseButton(mouseButton), m_mouseButtonsMask(mouseButtonsMask),
      m_keyboardModifiersMask(keyboardModifiersMask), m_widgetWidth(widgetWidth), m_widgetHeight(widgetHeight)
{
}

KyQMacroMouseEventInfo::~KyQMacroMouseEventInfo() = default;

void KyQMacroMouseEventInfo::addLocalXY(const int32_t x, const int32_t y)
{
    m_localXY.push_back(x);
    m_localXY.push_back(y);
}

int32_t KyQMacroMouseEventInfo::getNumberOfLocalXY() const
{
    return static_cast<int32_t>(m_localXY.size() / 2);
}

// An index outside the positions reads as 0 rather than touching memory past the list.
int32_t KyQMacroMouseEventInfo::getLocalX(const int32_t index) const
{
    if ((index < 0) || (index >= getNumberOfLocalXY())) {
        return 0;
    }
    return m_localXY[static_cast<size_t>(index) * 2];
}

int32_t KyQMacroMouseEventInfo::getLocalY(const int32_t index) const
{
    if ((index < 0) || (index >= getNumberOfLocalXY())) {
        return 0;
    }
    return m_localXY[static_cast<size_t>(index) * 2 + 1];
}

namespace {
// Truncation toward zero; a quotient with no finite value (recorded size 0) gives 0.
int32_t truncateToInt(const float value)
{
    if (!std::isfinite(value)) {
        return 0;
    }
    if (value >= static_cast<float>(std::numeric_limits<int32_t>::max())) {
        return std::numeric_limits<int32_t>::max();
    }
    if (value <= static_cast<float>(std::numeric_limits<int32_t>::min())) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(value);
}
} // namespace

void KyQMacroMouseEventInfo::getLocalPositionRescaledToWidgetSize(const int32_t widgetWidth, const int32_t widgetHeight,
                                                                  const int32_t localX, const int32_t localY,
                                                                  int32_t& xOut, int32_t& yOut) const
{
    xOut = localX;
    yOut = localY;
    if ((widgetWidth != m_widgetWidth) || (widgetHeight != m_widgetHeight)) {
        const float xq = static_cast<float>(localX) / static_cast<float>(m_widgetWidth);
        const float yq = static_cast<float>(localY) / static_cast<float>(m_widgetHeight);
        xOut = truncateToInt(static_cast<float>(widgetWidth) * xq);
        yOut = truncateToInt(static_cast<float>(widgetHeight) * yq);
    }
}

AString KyQMacroMouseEventInfo::toString() const
{
    return "KyQMacroMouseEventInfo";
}
