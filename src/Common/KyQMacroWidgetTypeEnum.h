#pragma once

#include <cstdint>
#include <vector>

#include "AString.h"

namespace pelio {

/// Kind of control that a widget macro command drives, named by the control's class.
class KyQMacroWidgetTypeEnum
{
public:
    enum Enum
    {
        INVALID,
        ACTION,
        ACTION_CHECKABLE,
        ACTION_GROUP,
        BUTTON_GROUP,
        CHECK_BOX,
        COMBO_BOX,
        DOUBLE_SPIN_BOX,
        LINE_EDIT,
        LIST_WIDGET,
        MACRO_WIDGET_ACTION,
        MENU,
        PUSH_BUTTON,
        PUSH_BUTTON_CHECKABLE,
        RADIO_BUTTON,
        SLIDER,
        SPIN_BOX,
        TAB_BAR,
        TAB_WIDGET,
        TOOL_BUTTON,
        TOOL_BUTTON_CHECKABLE,
    };

    ~KyQMacroWidgetTypeEnum();

    static AString toName(Enum enumValue);
    static Enum fromName(const AString& name, bool* isValidOut = nullptr);
    static AString toGuiName(Enum enumValue);
    static Enum fromGuiName(const AString& guiName, bool* isValidOut = nullptr);
    static int32_t toIntegerCode(Enum enumValue);
    static Enum fromIntegerCode(int32_t integerCode, bool* isValidOut = nullptr);
    static void getAllEnums(std::vector<Enum>& allEnums);
    static void getAllNames(std::vector<AString>& allNames, bool isSorted);
    static void getAllGuiNames(std::vector<AString>& allGuiNames, bool isSorted);
    static void addWidgetClassNameAlias(const QString& widgetClassName, const QString& aliasClassName);

private:
    KyQMacroWidgetTypeEnum(Enum enumValue, int32_t integerCode, const AString& name, const AString& guiName);

    static const std::vector<KyQMacroWidgetTypeEnum>& enumData();
    static const KyQMacroWidgetTypeEnum* findData(Enum enumValue);

    Enum enumValue;
    int32_t integerCode;
    AString name;
    AString guiName;
};

} // namespace pelio
