#include "KyQMacroGroupXmlStreamWriter.h"

#include <QXmlStreamWriter>

#include "KyQMacro.h"
#include "KyQMacroCommand.h"
#include "KyQMacroCommandParameter.h"
#include "KyQMacroGroup.h"
#include "KyQMacroMouseEventInfo.h"

using namespace pelio;

KyQMacroGroupXmlStreamWriter::KyQMacroGroupXmlStreamWriter() = default;

KyQMacroGroupXmlStreamWriter::~KyQMacroGroupXmlStreamWriter() = default;

void KyQMacroGroupXmlStreamWriter::writeXml(QXmlStreamWriter& xmlStreamWriter, const KyQMacroGroup* macroGroup)
{
    if ((macroGroup == nullptr) || (macroGroup->getNumberOfMacros() <= 0)) {
        return;
    }
    m_xmlStreamWriter = &xmlStreamWriter;
    m_xmlStreamWriter->writeStartElement(ELEMENT_MACRO_GROUP);
    m_xmlStreamWriter->writeAttribute(ATTRIBUTE_NAME, macroGroup->getName());
    m_xmlStreamWriter->writeAttribute(ATTRIBUTE_VERSION, VALUE_VERSION_ONE);
    m_xmlStreamWriter->writeAttribute(ATTRIBUTE_UNIQUE_IDENTIFIER, macroGroup->getUniqueIdentifier());
    for (int32_t i = 0; i < macroGroup->getNumberOfMacros(); i++) {
        writeMacroToXML(macroGroup->getMacroAtIndex(i));
    }
    m_xmlStreamWriter->writeEndElement();
    m_xmlStreamWriter = nullptr;
}

void KyQMacroGroupXmlStreamWriter::writeToString(const KyQMacroGroup* macroGroup, QString& xmlString)
{
    xmlString.clear();
    QXmlStreamWriter writer(&xmlString);
    writer.setAutoFormatting(true);
    writeXml(writer, macroGroup);
}

void KyQMacroGroupXmlStreamWriter::writeMacroToXML(const KyQMacro* macro)
{
    if (macro == nullptr) {
        return;
    }
    m_xmlStreamWriter->writeStartElement(ELEMENT_MACRO);
    m_xmlStreamWriter->writeAttribute(ATTRIBUTE_NAME, macro->getName());
    m_xmlStreamWriter->writeAttribute(ATTRIBUTE_SHORT_CUT_KEY,
                                      KyQMacroShortCutKeyEnum::toName(macro->getShortCutKey()));
    m_xmlStreamWriter->writeAttribute(ATTRIBUTE_UNIQUE_IDENTIFIER, macro->getUniqueIdentifier());
    m_xmlStreamWriter->writeTextElement(ELEMENT_DESCRIPTION, macro->getDescription());
    for (int32_t i = 0; i < macro->getNumberOfMacroCommands(); i++) {
        writeMacroCommandToXML(macro->getMacroCommandAtIndex(i));
    }
    m_xmlStreamWriter->writeEndElement();
}

void KyQMacroGroupXmlStreamWriter::writeMacroCommandToXML(const KyQMacroCommand* command)
{
    if (command == nullptr) {
        return;
    }
    m_xmlStreamWriter->writeStartElement(ELEMENT_MACRO_COMMAND);
    m_xmlStreamWriter->writeAttribute(ATTRIBUTE_NAME, command->getObjectName());
    m_xmlStreamWriter->writeAttribute(ATTRIBUTE_COMMAND_TYPE,
                                      KyQMacroCommandTypeEnum::toName(command->getCommandType()));
    m_xmlStreamWriter->writeAttribute(ATTRIBUTE_WIDGET_TYPE, KyQMacroWidgetTypeEnum::toName(command->getWidgetType()));
    m_xmlStreamWriter->writeAttribute(ATTRIBUTE_VERSION, QString::number(command->getVersion()));
    m_xmlStreamWriter->writeAttribute(ATTRIBUTE_OBJECT_DESCRIPTIVE_NAME, command->getDescriptiveName());
    m_xmlStreamWriter->writeAttribute(ATTRIBUTE_DELAY,
                                      QString::number(static_cast<double>(command->getDelayInSeconds()), 'f', 2));
    m_xmlStreamWriter->writeAttribute(ATTRIBUTE_CUSTOM_OPERATION_TYPE_NAME, command->getCustomOperationTypeName());

    if ((command->getCommandType() == KyQMacroCommandTypeEnum::MOUSE) && (command->getMouseEventInfo() != nullptr)) {
        writeMacroMouseEventInfo(command->getMouseEventInfo());
    }
    const AString toolTip = command->getObjectToolTip();
    if (!toolTip.isEmpty()) {
        m_xmlStreamWriter->writeTextElement(ELEMENT_MACRO_COMMAND_TOOL_TIP, toolTip);
    }

    for (int32_t i = 0; i < command->getNumberOfParameters(); i++) {
        const KyQMacroCommandParameter* parameter = command->getParameterAtIndex(i);
        const QVariant value = parameter->getValue();
        AString valueText;
        switch (parameter->getDataType()) {
        case KyQMacroDataValueTypeEnum::INVALID:
        case KyQMacroDataValueTypeEnum::NONE:
            break;
        case KyQMacroDataValueTypeEnum::AXIS:
        case KyQMacroDataValueTypeEnum::STRING:
        case KyQMacroDataValueTypeEnum::STRING_LIST:
            valueText = value.toString();
            break;
        case KyQMacroDataValueTypeEnum::BOOLEAN:
            valueText = value.toBool() ? VALUE_BOOL_TRUE : VALUE_BOOL_FALSE;
            break;
        case KyQMacroDataValueTypeEnum::FLOAT:
            valueText = QString::number(static_cast<double>(value.toFloat()), 'g', 6);
            break;
        case KyQMacroDataValueTypeEnum::INTEGER:
            valueText = QString::number(value.toInt());
            break;
        case KyQMacroDataValueTypeEnum::MOUSE:
            valueText = "MouseEvent";
            break;
        }
        m_xmlStreamWriter->writeStartElement(ELEMENT_MACRO_COMMAND_PARAMETER);
        m_xmlStreamWriter->writeAttribute(ATTRIBUTE_MACRO_COMMAND_PARAMETER_DATA_TYPE,
                                          KyQMacroDataValueTypeEnum::toName(parameter->getDataType()));
        m_xmlStreamWriter->writeAttribute(ATTRIBUTE_MACRO_COMMAND_PARAMETER_NAME, parameter->getName());
        m_xmlStreamWriter->writeAttribute(ATTRIBUTE_MACRO_COMMAND_PARAMETER_CUSTOM_DATA_TYPE,
                                          parameter->getCustomDataType());
        m_xmlStreamWriter->writeAttribute(ATTRIBUTE_MACRO_COMMAND_PARAMETER_VALUE, valueText);
        m_xmlStreamWriter->writeEndElement();
    }
    m_xmlStreamWriter->writeEndElement();
}

void KyQMacroGroupXmlStreamWriter::writeMacroMouseEventInfo(const KyQMacroMouseEventInfo* mouseEventInfo)
{
    m_xmlStreamWriter->writeStartElement(ELEMENT_MACRO_COMMAND_MOUSE_EVENT_INFO);
    m_xmlStreamWriter->writeAttribute(ATTRIBUTE_MOUSE_BUTTON, QString::number(mouseEventInfo->getMouseButton()));
    m_xmlStreamWriter->writeAttribute(ATTRIBUTE_MOUSE_BUTTONS_MASK,
                                      QString::number(mouseEventInfo->getMouseButtonsMask()));
    m_xmlStreamWriter->writeAttribute(ATTRIBUTE_MOUSE_EVENT_TYPE,
                                      KyQMacroMouseEventTypeEnum::toName(mouseEventInfo->getMouseEventType()));
    m_xmlStreamWriter->writeAttribute(ATTRIBUTE_MOUSE_KEYBOARD_MODIFIERS_MASK,
                                      QString::number(mouseEventInfo->getKeyboardModifiersMask()));
    m_xmlStreamWriter->writeAttribute(ATTRIBUTE_MOUSE_WIDGET_WIDTH, QString::number(mouseEventInfo->getWidgetWidth()));
    m_xmlStreamWriter->writeAttribute(ATTRIBUTE_MOUSE_WIDGET_HEIGHT,
                                      QString::number(mouseEventInfo->getWidgetHeight()));
    QString positions;
    for (int32_t i = 0; i < mouseEventInfo->getNumberOfLocalXY(); i++) {
        positions +=
            QString::number(mouseEventInfo->getLocalX(i)) + " " + QString::number(mouseEventInfo->getLocalY(i)) + " ";
    }
    m_xmlStreamWriter->writeCharacters(positions);
    m_xmlStreamWriter->writeEndElement();
}
