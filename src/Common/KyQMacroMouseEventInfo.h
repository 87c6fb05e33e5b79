#pragma once

#include <cstdint>
#include <vector>

#include "KyQMacroMouseEventTypeEnum.h"
#include "PelioObject.h"

namespace pelio {

/// A recorded mouse event: its kind, positions in widget pixels, buttons,
/// modifiers and the widget's size when it was recorded.
class KyQMacroMouseEventInfo : public PelioObject
{
public:
    KyQMacroMouseEventInfo(KyQMacroMouseEventTypeEnum::Enum mouseEventType, uint32_t mouseButton,
                           uint32_t mouseButtonsMask, uint32_t keyboardModifiersMask, int32_t widgetWidth,
                           int32_t widgetHeight);
    KyQMacroMouseEventInfo(const KyQMacroMouseEventInfo& other) = default;
    KyQMacroMouseEventInfo& operator=(const KyQMacroMouseEventInfo& other) = default;
    ~KyQMacroMouseEventInfo() override;

    void addLocalXY(int32_t x, int32_t y);
    int32_t getNumberOfLocalXY() const;
    int32_t getLocalX(int32_t index) const;
    int32_t getLocalY(int32_t index) const;

    KyQMacroMouseEventTypeEnum::Enum getMouseEventType() const { return m_mouseEventType; }
    uint32_t getMouseButton() const { return m_mouseButton; }
    uint32_t getMouseButtonsMask() const { return m_mouseButtonsMask; }
    uint32_t getKeyboardModifiersMask() const { return m_keyboardModifiersMask; }
    int32_t getWidgetWidth() const { return m_widgetWidth; }
    int32_t getWidgetHeight() const { return m_widgetHeight; }

    void getLocalPositionRescaledToWidgetSize(int32_t widgetWidth, int32_t widgetHeight, int32_t localX, int32_t localY,
                                              int32_t& xOut, int32_t& yOut) const;

    AString toString() const override;

private:
    KyQMacroMouseEventTypeEnum::Enum m_mouseEventType;
    std::vector<int32_t> m_localXY;
    uint32_t m_mouseButton;
    uint32_t m_mouseButtonsMask;
    uint32_t m_keyboardModifiersMask;
    int32_t m_widgetWidth;
    int32_t m_widgetHeight;
};

} // namespace pelio
