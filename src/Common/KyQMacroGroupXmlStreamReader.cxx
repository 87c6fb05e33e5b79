#include "KyQMacroGroupXmlStreamReader.h"

#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include <utility>

#include "KyQMacro.h"
#include "KyQMacroCommand.h"
#include "KyQMacroCommandParameter.h"
#include "KyQMacroDataValueTypeEnum.h"
#include "KyQMacroGroup.h"
#include "KyQMacroMouseEventInfo.h"
#include "KyQMacroMouseEventTypeEnum.h"
#include "KyQMacroShortCutKeyEnum.h"
#include "PelioLogger.h"

using namespace pelio;

KyQMacroGroupXmlStreamReader::MacroCommandContent::MacroCommandContent() = default;

KyQMacroGroupXmlStreamReader::MacroCommandContent::~MacroCommandContent() = default;

KyQMacroGroupXmlStreamReader::KyQMacroGroupXmlStreamReader() = default;

KyQMacroGroupXmlStreamReader::~KyQMacroGroupXmlStreamReader() = default;

namespace {
AString missingValueWarning(const AString& elementName, const AString& attributeName)
{
    return elementName + " is missing attribute or value is empty: " + attributeName;
}

AString missingAttributesWarning(const AString& elementName, const AString& list)
{
    return elementName + " is missing attribute(s): " + list;
}

AString unexpectedElementWarning(const QXmlStreamReader& xmlReader)
{
    return "Unexpected element=" + xmlReader.name().toString() + "\"";
}
} // namespace

void KyQMacroGroupXmlStreamReader::addToWarnings(QXmlStreamReader& xmlReader, const AString& warning)
{
    if (!m_warningMessage.isEmpty()) {
        m_warningMessage += "\n";
    }
    m_warningMessage += "Line=" + QString::number(xmlReader.lineNumber()) +
                        ", Column=" + QString::number(xmlReader.columnNumber()) + ": " + warning;
}

bool KyQMacroGroupXmlStreamReader::readFromString(const QString& xmlString, KyQMacroGroup* macroGroup,
                                                  AString& errorMessageOut)
{
    errorMessageOut.clear();
    if (macroGroup == nullptr) {
        errorMessageOut = "Macro group is invalid (NULL)";
        return false;
    }
    macroGroup->clear();
    if (xmlString.isEmpty()) {
        errorMessageOut = "String that should contain XML is empty.";
        return false;
    }

    QXmlStreamReader xmlReader(xmlString);
    xmlReader.readNextStartElement();
    if (!xmlReader.hasError()) {
        readMacroGroup(xmlReader, macroGroup);
    }
    if (xmlReader.hasError()) {
        errorMessageOut = xmlReader.errorString();
        macroGroup->clear();
        return false;
    }
    macroGroup->clearModified();
    return true;
}

void KyQMacroGroupXmlStreamReader::readMacroGroup(QXmlStreamReader& xmlReader, KyQMacroGroup* macroGroup)
{
    if (!xmlReader.isStartElement() || (xmlReader.name() != ELEMENT_MACRO_GROUP)) {
        xmlReader.raiseError("Element should be \"" + ELEMENT_MACRO_GROUP + "\" but is \"" +
                             xmlReader.name().toString() + "\" while reading " + ELEMENT_MACRO_GROUP);
    } else if (macroGroup == nullptr) {
        xmlReader.raiseError("Macro group is invalid (NULL) while reading " + ELEMENT_MACRO_GROUP);
    } else {
        const QXmlStreamAttributes atts = xmlReader.attributes();
        const AString name = atts.value(ATTRIBUTE_NAME).toString();
        const AString version = atts.value(ATTRIBUTE_VERSION).toString();
        const AString uniqueIdentifier = atts.value(ATTRIBUTE_UNIQUE_IDENTIFIER).toString();
        if (uniqueIdentifier.isEmpty()) {
            addToWarnings(xmlReader, missingValueWarning(ELEMENT_MACRO_GROUP, ATTRIBUTE_UNIQUE_IDENTIFIER));
        }
        if (version.isEmpty()) {
            xmlReader.raiseError(ATTRIBUTE_VERSION + " is missing from element " + ELEMENT_MACRO_GROUP);
        } else if (version == VALUE_VERSION_ONE) {
            macroGroup->setName(name);
            macroGroup->setUniqueIdentifier(uniqueIdentifier);
            readVersionOne(xmlReader, macroGroup);
        } else {
            xmlReader.raiseError(ATTRIBUTE_VERSION + "=" + version + " is not supported by " + ELEMENT_MACRO_GROUP +
                                 ".  Check for software update.");
        }
    }

    if (!m_warningMessage.isEmpty()) {
        PelioLogWarning("Reading Macro's Warnings:  " + m_warningMessage);
        m_warningMessage.clear();
    }
}

void KyQMacroGroupXmlStreamReader::readVersionOne(QXmlStreamReader& xmlReader, KyQMacroGroup* macroGroup)
{
    while (!xmlReader.atEnd()) {
        xmlReader.readNext();
        if (xmlReader.isStartElement()) {
            if (xmlReader.name() == ELEMENT_MACRO) {
                KyQMacro* macro = readMacroVersionOne(xmlReader);
                if (macro != nullptr) {
                    macroGroup->addMacro(macro);
                }
            } else {
                addToWarnings(xmlReader, unexpectedElementWarning(xmlReader));
                xmlReader.skipCurrentElement();
            }
        } else if (xmlReader.isEndElement() && (xmlReader.name() == ELEMENT_MACRO_GROUP)) {
            break;
        }
    }
}

KyQMacro* KyQMacroGroupXmlStreamReader::readMacroVersionOne(QXmlStreamReader& xmlReader)
{
    const QXmlStreamAttributes atts = xmlReader.attributes();
    AString name = atts.value(ATTRIBUTE_NAME).toString();
    AString shortCutKeyName = atts.value(ATTRIBUTE_SHORT_CUT_KEY).toString();
    const AString uniqueIdentifier = atts.value(ATTRIBUTE_UNIQUE_IDENTIFIER).toString();

    if (shortCutKeyName.isEmpty()) {
        addToWarnings(xmlReader, missingValueWarning(ELEMENT_MACRO, ATTRIBUTE_SHORT_CUT_KEY));
        shortCutKeyName = KyQMacroShortCutKeyEnum::toName(KyQMacroShortCutKeyEnum::Key_None);
    }
    if (uniqueIdentifier.isEmpty()) {
        addToWarnings(xmlReader, missingValueWarning(ELEMENT_MACRO, ATTRIBUTE_UNIQUE_IDENTIFIER));
    }
    bool validKey = false;
    KyQMacroShortCutKeyEnum::Enum shortCutKey = KyQMacroShortCutKeyEnum::fromName(shortCutKeyName, &validKey);
    if (!validKey) {
        addToWarnings(xmlReader, ELEMENT_MACRO + " attribute " + ATTRIBUTE_SHORT_CUT_KEY + " has invalid value " +
                                     shortCutKeyName);
        shortCutKey = KyQMacroShortCutKeyEnum::Key_None;
    }
    if (name.isEmpty()) {
        addToWarnings(xmlReader, missingValueWarning(ELEMENT_MACRO, ATTRIBUTE_NAME));
        name = "Missing Name_" + QString::number(1);
    }

    KyQMacro* macro = new KyQMacro();
    macro->setName(name);
    macro->setShortCutKey(shortCutKey);
    macro->setUniqueIdentifier(uniqueIdentifier);

    while (!xmlReader.atEnd()) {
        xmlReader.readNext();
        if (xmlReader.isStartElement()) {
            if (xmlReader.name() == ELEMENT_MACRO_COMMAND) {
                KyQMacroCommand* command = readMacroCommandVersionOne(xmlReader);
                if (command != nullptr) {
                    macro->appendMacroCommand(command);
                }
            } else if (xmlReader.name() == ELEMENT_DESCRIPTION) {
                macro->setDescription(xmlReader.readElementText());
            } else {
                addToWarnings(xmlReader, unexpectedElementWarning(xmlReader));
                xmlReader.skipCurrentElement();
            }
        } else if (xmlReader.isEndElement() && (xmlReader.name() == ELEMENT_MACRO)) {
            break;
        }
    }
    return macro;
}

KyQMacroCommand* KyQMacroGroupXmlStreamReader::readMacroCommandVersionOne(QXmlStreamReader& xmlReader)
{
    std::unique_ptr<MacroCommandContent> content(readMacroCommandAttributesVersionOne(xmlReader));
    if (!content) {
        xmlReader.skipCurrentElement();
        return nullptr;
    }

    bool endFound = false;
    while (!xmlReader.atEnd()) {
        xmlReader.readNext();
        if (xmlReader.isStartElement()) {
            if (xmlReader.name() == ELEMENT_MACRO_COMMAND_MOUSE_EVENT_INFO) {
                KyQMacroMouseEventInfo* info = readMacroMouseEventInfo(xmlReader);
                if (info != nullptr) {
                    content->m_mouseEventInfo.reset(info);
                }
            } else if (xmlReader.name() == ELEMENT_MACRO_COMMAND_TOOL_TIP) {
                content->m_toolTip = xmlReader.readElementText();
            } else if (xmlReader.name() == ELEMENT_MACRO_COMMAND_PARAMETER) {
                KyQMacroCommandParameter* parameter = readMacroCommandParameter(xmlReader);
                if (parameter != nullptr) {
                    content->m_parameters.emplace_back(parameter);
                }
            } else {
                addToWarnings(xmlReader, unexpectedElementWarning(xmlReader));
                xmlReader.skipCurrentElement();
            }
        } else if (xmlReader.isEndElement() && (xmlReader.name() == ELEMENT_MACRO_COMMAND)) {
            endFound = true;
            break;
        }
    }
    if (!endFound) {
        return nullptr;
    }

    AString errorMessage;
    KyQMacroCommand* command = nullptr;
    switch (content->m_commandType) {
    case KyQMacroCommandTypeEnum::CUSTOM_OPERATION:
        command = KyQMacroCommand::newInstanceCustomCommand(
            content->m_customOperationTypeName, content->m_version, content->m_objectName, content->m_descriptiveName,
            content->m_toolTip, content->m_delayInSeconds, errorMessage);
        break;
    case KyQMacroCommandTypeEnum::MOUSE:
        command = KyQMacroCommand::newInstanceMouseCommand(content->m_mouseEventInfo.get(), content->m_version,
                                                           content->m_objectName, content->m_descriptiveName,
                                                           content->m_toolTip, content->m_delayInSeconds, errorMessage);
        if (command != nullptr) {
            content->m_mouseEventInfo.release();
        }
        break;
    case KyQMacroCommandTypeEnum::WIDGET:
        command = KyQMacroCommand::newInstanceWidgetCommand(
            content->m_widgetType, content->m_version, content->m_objectName, content->m_descriptiveName,
            content->m_toolTip, content->m_delayInSeconds, errorMessage);
        break;
    }

    if (command == nullptr) {
        PelioLogSevere("Error reading macro due to error: " + errorMessage);
        return nullptr;
    }
    for (std::unique_ptr<KyQMacroCommandParameter>& parameter : content->m_parameters) {
        command->addParameter(parameter.release());
    }
    return command;
}

KyQMacroGroupXmlStreamReader::MacroCommandContent*
KyQMacroGroupXmlStreamReader::readMacroCommandAttributesVersionOne(QXmlStreamReader& xmlReader)
{
    const QXmlStreamAttributes atts = xmlReader.attributes();
    const AString name = atts.value(ATTRIBUTE_NAME).toString();
    const AString delayText = atts.value(ATTRIBUTE_DELAY).toString();
    const AString versionText = atts.value(ATTRIBUTE_VERSION).toString();
    const AString descriptiveName = atts.value(ATTRIBUTE_OBJECT_DESCRIPTIVE_NAME).toString();
    const AString commandTypeText = atts.value(ATTRIBUTE_COMMAND_TYPE).toString();
    const AString widgetTypeText = atts.value(ATTRIBUTE_WIDGET_TYPE).toString();
    const AString customOperationTypeName = atts.value(ATTRIBUTE_CUSTOM_OPERATION_TYPE_NAME).toString();

    AString missing;
    if (name.isEmpty()) {
        missing += ATTRIBUTE_NAME + " ";
    }
    if (commandTypeText.isEmpty()) {
        missing += ATTRIBUTE_COMMAND_TYPE + " ";
    }
    bool commandTypeValid = false;
    const KyQMacroCommandTypeEnum::Enum commandType =
        KyQMacroCommandTypeEnum::fromName(commandTypeText, &commandTypeValid);
    if (!commandTypeValid) {
        missing += ATTRIBUTE_COMMAND_TYPE + " ";
    }
    if (commandTypeValid && widgetTypeText.isEmpty()) {
        missing += ATTRIBUTE_WIDGET_TYPE + " ";
    }
    if (!missing.isEmpty()) {
        addToWarnings(xmlReader, missingAttributesWarning(ELEMENT_MACRO_COMMAND, missing));
        return nullptr;
    }

    bool widgetTypeValid = false;
    const KyQMacroWidgetTypeEnum::Enum widgetType = KyQMacroWidgetTypeEnum::fromName(widgetTypeText, &widgetTypeValid);
    if (!widgetTypeValid) {
        addToWarnings(xmlReader, widgetTypeText + " is not valid for attribute " + ATTRIBUTE_WIDGET_TYPE + " ");
        return nullptr;
    }

    int32_t version = 1;
    if (!versionText.isEmpty()) {
        version = versionText.toInt();
    }
    float delay = 1.0f;
    if (!delayText.isEmpty()) {
        bool ok = false;
        const float value = delayText.toFloat(&ok);
        if (ok) {
            delay = value;
        }
    }

    MacroCommandContent* content = new MacroCommandContent();
    content->m_commandType = commandType;
    content->m_customOperationTypeName = customOperationTypeName;
    content->m_widgetType = widgetType;
    content->m_version = version;
    content->m_objectName = name;
    content->m_descriptiveName = descriptiveName;
    content->m_delayInSeconds = delay;
    return content;
}

KyQMacroMouseEventInfo* KyQMacroGroupXmlStreamReader::readMacroMouseEventInfo(QXmlStreamReader& xmlReader)
{
    const QXmlStreamAttributes atts = xmlReader.attributes();
    const AString eventTypeText = atts.value(ATTRIBUTE_MOUSE_EVENT_TYPE).toString();
    const AString localXText = atts.value(ATTRIBUTE_MOUSE_LOCAL_X).toString();
    const AString localYText = atts.value(ATTRIBUTE_MOUSE_LOCAL_Y).toString();
    const AString buttonText = atts.value(ATTRIBUTE_MOUSE_BUTTON).toString();
    const AString buttonsMaskText = atts.value(ATTRIBUTE_MOUSE_BUTTONS_MASK).toString();
    const AString modifiersText = atts.value(ATTRIBUTE_MOUSE_KEYBOARD_MODIFIERS_MASK).toString();
    const AString widthText = atts.value(ATTRIBUTE_MOUSE_WIDGET_WIDTH).toString();
    const AString heightText = atts.value(ATTRIBUTE_MOUSE_WIDGET_HEIGHT).toString();

    AString missing;
    const std::vector<std::pair<const AString*, const AString*>> required = {
        {&eventTypeText, &ATTRIBUTE_MOUSE_EVENT_TYPE},     {&buttonText, &ATTRIBUTE_MOUSE_BUTTON},
        {&buttonsMaskText, &ATTRIBUTE_MOUSE_BUTTONS_MASK}, {&modifiersText, &ATTRIBUTE_MOUSE_KEYBOARD_MODIFIERS_MASK},
        {&widthText, &ATTRIBUTE_MOUSE_WIDGET_WIDTH},       {&heightText, &ATTRIBUTE_MOUSE_WIDGET_HEIGHT}};
    for (const auto& r : required) {
        if (r.first->isEmpty()) {
            missing += *r.second + " ";
        }
    }
    if (!missing.isEmpty()) {
        addToWarnings(xmlReader,
                      ELEMENT_MACRO_COMMAND_MOUSE_EVENT_INFO + " is missing required attribute(s): " + missing);
        xmlReader.skipCurrentElement();
        return nullptr;
    }
    bool eventTypeValid = false;
    const KyQMacroMouseEventTypeEnum::Enum eventType =
        KyQMacroMouseEventTypeEnum::fromName(eventTypeText, &eventTypeValid);
    if (!eventTypeValid) {
        addToWarnings(xmlReader, eventTypeText + " is not valid for attribute " + ATTRIBUTE_MOUSE_EVENT_TYPE);
        xmlReader.skipCurrentElement();
        return nullptr;
    }

    auto* info = new KyQMacroMouseEventInfo(eventType, buttonText.toUInt(), buttonsMaskText.toUInt(),
                                            modifiersText.toUInt(), widthText.toInt(), heightText.toInt());
    if (!localXText.isEmpty() && !localYText.isEmpty()) {
        info->addLocalXY(localXText.toInt(), localYText.toInt());
    }

    const QString text = xmlReader.readElementText();
    if (!text.isEmpty()) {
        const QStringList tokens = text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
        // A number without a partner at the end is dropped.
        for (qsizetype i = 0; (i + 1) < tokens.size(); i += 2) {
            bool okX = false;
            bool okY = false;
            const int32_t x = tokens[i].toInt(&okX);
            const int32_t y = tokens[i + 1].toInt(&okY);
            if (!okX || !okY) {
                break;
            }
            info->addLocalXY(x, y);
        }
    }
    return info;
}

KyQMacroCommandParameter* KyQMacroGroupXmlStreamReader::readMacroCommandParameter(QXmlStreamReader& xmlReader)
{
    const QXmlStreamAttributes atts = xmlReader.attributes();
    const AString dataTypeText = atts.value(ATTRIBUTE_MACRO_COMMAND_PARAMETER_DATA_TYPE).toString();
    const AString name = atts.value(ATTRIBUTE_MACRO_COMMAND_PARAMETER_NAME).toString();
    const AString customDataType = atts.value(ATTRIBUTE_MACRO_COMMAND_PARAMETER_CUSTOM_DATA_TYPE).toString();
    const AString valueText = atts.value(ATTRIBUTE_MACRO_COMMAND_PARAMETER_VALUE).toString();

    if (dataTypeText.isEmpty()) {
        addToWarnings(xmlReader, missingAttributesWarning(ELEMENT_MACRO_COMMAND_PARAMETER,
                                                          ATTRIBUTE_MACRO_COMMAND_PARAMETER_DATA_TYPE + " "));
        return nullptr;
    }
    bool valid = false;
    const KyQMacroDataValueTypeEnum::Enum dataType = KyQMacroDataValueTypeEnum::fromName(dataTypeText, &valid);
    if (!valid) {
        addToWarnings(xmlReader, dataTypeText + " is not valid for attribute " +
                                     ATTRIBUTE_MACRO_COMMAND_PARAMETER_DATA_TYPE + " ");
        return nullptr;
    }

    QVariant value;
    switch (dataType) {
    case KyQMacroDataValueTypeEnum::INVALID:
    case KyQMacroDataValueTypeEnum::NONE:
        value = QString();
        break;
    case KyQMacroDataValueTypeEnum::AXIS:
    case KyQMacroDataValueTypeEnum::STRING:
    case KyQMacroDataValueTypeEnum::STRING_LIST:
        value = QString(valueText);
        break;
    case KyQMacroDataValueTypeEnum::BOOLEAN:
        value = (valueText == VALUE_BOOL_TRUE);
        break;
    case KyQMacroDataValueTypeEnum::FLOAT:
        value = static_cast<double>(valueText.toFloat());
        break;
    case KyQMacroDataValueTypeEnum::INTEGER:
        value = valueText.toInt();
        break;
    case KyQMacroDataValueTypeEnum::MOUSE:
        break;
    }

    auto* parameter = new KyQMacroCommandParameter(dataType, name, value);
    parameter->setCustomDataType(customDataType);
    return parameter;
}
