#pragma once

#include "PelioObject.h"

namespace pelio {

/// Element and attribute names of the macro group XML, shared by its reader and writer.
class KyQMacroGroupXmlStreamBase : public PelioObject
{
public:
    KyQMacroGroupXmlStreamBase();
    ~KyQMacroGroupXmlStreamBase() override;

    AString toString() const override;

    static const AString ELEMENT_MACRO_GROUP;
    static const AString ELEMENT_MACRO;
    static const AString ELEMENT_DESCRIPTION;
    static const AString ELEMENT_MACRO_COMMAND;
    static const AString ELEMENT_MACRO_COMMAND_MOUSE_EVENT_INFO;
    static const AString ELEMENT_MACRO_COMMAND_TOOL_TIP;
    static const AString ELEMENT_MACRO_COMMAND_PARAMETER;
    static const AString ATTRIBUTE_NAME;
    static const AString ATTRIBUTE_VERSION;
    static const AString ATTRIBUTE_UNIQUE_IDENTIFIER;
    static const AString ATTRIBUTE_SHORT_CUT_KEY;
    static const AString ATTRIBUTE_COMMAND_TYPE;
    static const AString ATTRIBUTE_WIDGET_TYPE;
    static const AString ATTRIBUTE_OBJECT_DESCRIPTIVE_NAME;
    static const AString ATTRIBUTE_DELAY;
    static const AString ATTRIBUTE_CUSTOM_OPERATION_TYPE_NAME;
    static const AString ATTRIBUTE_MOUSE_BUTTON;
    static const AString ATTRIBUTE_MOUSE_BUTTONS_MASK;
    static const AString ATTRIBUTE_MOUSE_EVENT_TYPE;
    static const AString ATTRIBUTE_MOUSE_KEYBOARD_MODIFIERS_MASK;
    static const AString ATTRIBUTE_MOUSE_WIDGET_WIDTH;
    static const AString ATTRIBUTE_MOUSE_WIDGET_HEIGHT;
    static const AString ATTRIBUTE_MOUSE_LOCAL_X;
    static const AString ATTRIBUTE_MOUSE_LOCAL_Y;
    static const AString ATTRIBUTE_MACRO_COMMAND_PARAMETER_DATA_TYPE;
    static const AString ATTRIBUTE_MACRO_COMMAND_PARAMETER_NAME;
    static const AString ATTRIBUTE_MACRO_COMMAND_PARAMETER_CUSTOM_DATA_TYPE;
    static const AString ATTRIBUTE_MACRO_COMMAND_PARAMETER_VALUE;
    static const AString VALUE_BOOL_TRUE;
    static const AString VALUE_BOOL_FALSE;
    static const AString VALUE_VERSION_ONE;
};

} // namespace pelio
