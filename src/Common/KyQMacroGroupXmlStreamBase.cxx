#include "KyQMacroGroupXmlStreamBase.h"

using namespace pelio;

const AString KyQMacroGroupXmlStreamBase::ELEMENT_MACRO_GROUP = "MacroGroup";
const AString KyQMacroGroupXmlStreamBase::ELEMENT_MACRO = "Macro";
const AString KyQMacroGroupXmlStreamBase::ELEMENT_DESCRIPTION = "Description";
const AString KyQMacroGroupXmlStreamBase::ELEMENT_MACRO_COMMAND = "MacroCommand";
const AString KyQMacroGroupXmlStreamBase::ELEMENT_MACRO_COMMAND_MOUSE_EVENT_INFO = "MouseEventInfo";
const AString KyQMacroGroupXmlStreamBase::ELEMENT_MACRO_COMMAND_TOOL_TIP = "ToolTip";
const AString KyQMacroGroupXmlStreamBase::ELEMENT_MACRO_COMMAND_PARAMETER = "Parameter";
const AString KyQMacroGroupXmlStreamBase::ATTRIBUTE_NAME = "Name";
const AString KyQMacroGroupXmlStreamBase::ATTRIBUTE_VERSION = "Version";
const AString KyQMacroGroupXmlStreamBase::ATTRIBUTE_UNIQUE_IDENTIFIER = "UniqueIdentifier";
const AString KyQMacroGroupXmlStreamBase::ATTRIBUTE_SHORT_CUT_KEY = "ShortCutKey";
const AString KyQMacroGroupXmlStreamBase::ATTRIBUTE_COMMAND_TYPE = "CommandType";
const AString KyQMacroGroupXmlStreamBase::ATTRIBUTE_WIDGET_TYPE = "WidgetType";
const AString KyQMacroGroupXmlStreamBase::ATTRIBUTE_OBJECT_DESCRIPTIVE_NAME = "DescriptiveName";
const AString KyQMacroGroupXmlStreamBase::ATTRIBUTE_DELAY = "Delay";
const AString KyQMacroGroupXmlStreamBase::ATTRIBUTE_CUSTOM_OPERATION_TYPE_NAME = "CustomOperationTypeName";
const AString KyQMacroGroupXmlStreamBase::ATTRIBUTE_MOUSE_BUTTON = "MouseButton";
const AString KyQMacroGroupXmlStreamBase::ATTRIBUTE_MOUSE_BUTTONS_MASK = "MouseButtonsMask";
const AString KyQMacroGroupXmlStreamBase::ATTRIBUTE_MOUSE_EVENT_TYPE = "MouseEventType";
const AString KyQMacroGroupXmlStreamBase::ATTRIBUTE_MOUSE_KEYBOARD_MODIFIERS_MASK = "KeyboardModifiersMask";
const AString KyQMacroGroupXmlStreamBase::ATTRIBUTE_MOUSE_WIDGET_WIDTH = "WidgetWidth";
const AString KyQMacroGroupXmlStreamBase::ATTRIBUTE_MOUSE_WIDGET_HEIGHT = "WidgetHeight";
const AString KyQMacroGroupXmlStreamBase::ATTRIBUTE_MOUSE_LOCAL_X = "LocalX";
const AString KyQMacroGroupXmlStreamBase::ATTRIBUTE_MOUSE_LOCAL_Y = "LocalY";
const AString KyQMacroGroupXmlStreamBase::ATTRIBUTE_MACRO_COMMAND_PARAMETER_DATA_TYPE = "DataType";
const AString KyQMacroGroupXmlStreamBase::ATTRIBUTE_MACRO_COMMAND_PARAMETER_NAME = "Name";
const AString KyQMacroGroupXmlStreamBase::ATTRIBUTE_MACRO_COMMAND_PARAMETER_CUSTOM_DATA_TYPE = "CustomDataType";
const AString KyQMacroGroupXmlStreamBase::ATTRIBUTE_MACRO_COMMAND_PARAMETER_VALUE = "Value";
const AString KyQMacroGroupXmlStreamBase::VALUE_BOOL_TRUE = "true";
const AString KyQMacroGroupXmlStreamBase::VALUE_BOOL_FALSE = "false";
const AString KyQMacroGroupXmlStreamBase::VALUE_VERSION_ONE = "1";

KyQMacroGroupXmlStreamBase::KyQMacroGroupXmlStreamBase() = default;

KyQMacroGroupXmlStreamBase::~KyQMacroGroupXmlStreamBase() = default;

AString KyQMacroGroupXmlStreamBase::toString() const
{
    return "KyQMacroGroupXmlStreamBase";
}
