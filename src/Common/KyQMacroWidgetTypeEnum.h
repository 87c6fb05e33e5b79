#pragma once

#include "EnumTable.h"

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

    PELIO_ENUM_TABLE(EnumTable<Enum>)
    PELIO_ENUM_NAME_OPERATIONS
    PELIO_ENUM_CODE_OPERATIONS
    PELIO_ENUM_GET_ALL_ENUMS
    PELIO_ENUM_GET_ALL_NAMES

    static AString toGuiName(Enum enumValue) { return table().toGuiName(enumValue); }
    /// Also accepts the class names registered as aliases.
    static Enum fromGuiName(const AString& guiName, bool* isValidOut = nullptr);
    static void addWidgetClassNameAlias(const QString& widgetClassName, const QString& aliasClassName);
};

} // namespace pelio
