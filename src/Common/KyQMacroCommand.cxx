#include "KyQMacroCommand.h"

#include "KyQMacroCommandParameter.h"
#include "KyQMacroMouseEventInfo.h"
#include "KyQMacroStandardItemTypeEnum.h"
#include "PelioLogger.h"
#include "PelioObjectTracksModification.h"

using namespace pelio;

namespace {
// Selectable and enabled only: the tree neither edits nor drags commands.
const Qt::ItemFlags s_commandItemFlags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
} // namespace

KyQMacroCommand* KyQMacroCommand::newInstanceWidgetCommand(const KyQMacroWidgetTypeEnum::Enum widgetType,
                                                           const int32_t version, const AString& objectName,
                                                           const AString& descriptiveName, const AString& objectToolTip,
                                                           const float delayInSeconds, AString& errorMessageOut)
{
    errorMessageOut.clear();
    if (widgetType == KyQMacroWidgetTypeEnum::INVALID) {
        errorMessageOut = "Widget type is invalid for Widget Macro Command";
        return nullptr;
    }
    return new KyQMacroCommand(KyQMacroCommandTypeEnum::WIDGET, "", nullptr, widgetType, version, objectName,
                               descriptiveName, objectToolTip, delayInSeconds);
}

KyQMacroCommand* KyQMacroCommand::newInstanceMouseCommand(KyQMacroMouseEventInfo* mouseEventInfo, const int32_t version,
                                                          const AString& objectName, const AString& descriptiveName,
                                                          const AString& objectToolTip, const float delayInSeconds,
                                                          AString& errorMessageOut)
{
    errorMessageOut.clear();
    if (mouseEventInfo == nullptr) {
        errorMessageOut = "Mouse info is invalid (NULL) for a macro mouse command";
        return nullptr;
    }
    return new KyQMacroCommand(KyQMacroCommandTypeEnum::MOUSE, "", mouseEventInfo, KyQMacroWidgetTypeEnum::INVALID,
                               version, objectName, descriptiveName, objectToolTip, delayInSeconds);
}

KyQMacroCommand* KyQMacroCommand::newInstanceCustomCommand(const AString& customOperationTypeName,
                                                           const int32_t version, const AString& objectName,
                                                           const AString& descriptiveName, const AString& objectToolTip,
                                                           const float delayInSeconds, AString& errorMessageOut)
{
    errorMessageOut.clear();
    if (customOperationTypeName.isEmpty()) {
        errorMessageOut = "Custom operation may not be empty for a custom operation macro command";
        return nullptr;
    }
    return new KyQMacroCommand(KyQMacroCommandTypeEnum::CUSTOM_OPERATION, customOperationTypeName, nullptr,
                               KyQMacroWidgetTypeEnum::INVALID, version, objectName, descriptiveName, objectToolTip,
                               delayInSeconds);
}

KyQMacroCommand::KyQMacroCommand(const KyQMacroCommandTypeEnum::Enum commandType,
                                 const AString& customOperationTypeName, KyQMacroMouseEventInfo* mouseEventInfo,
                                 const KyQMacroWidgetTypeEnum::Enum widgetType, const int32_t version,
                                 const AString& objectName, const AString& descriptiveName,
                                 const AString& objectToolTip, const float delayInSeconds)
    : QStandardItem(), TracksModificationInterface(), m_commandType(commandType),
      m_customOperationTypeName(customOperationTypeName), m_mouseEventInfo(mouseEventInfo), m_widgetType(widgetType),
      m_version(version), m_objectName(objectName), m_descriptiveName(descriptiveName), m_delayInSeconds(delayInSeconds)
{
    if (m_descriptiveName.isEmpty()) {
        PelioLogWarning("Empty descriptive name for " + m_objectName);
    }
    setFlags(s_commandItemFlags);
    setToolTip(objectToolTip);
    updateTitle();
    setModified();
}

KyQMacroCommand::KyQMacroCommand(const KyQMacroCommand& other)
    : QStandardItem(other), TracksModificationInterface(), m_commandType(other.m_commandType),
      m_widgetType(other.m_widgetType), m_version(other.m_version), m_delayInSeconds(other.m_delayInSeconds)
{
    setFlags(s_commandItemFlags);
    copyHelper(other);
}

KyQMacroCommand& KyQMacroCommand::operator=(const KyQMacroCommand& other)
{
    if (this != &other) {
        QStandardItem::operator=(other);
        copyHelper(other);
    }
    return *this;
}

KyQMacroCommand::~KyQMacroCommand()
{
    removeAllParameters();
    delete m_mouseEventInfo;
}

void KyQMacroCommand::copyHelper(const KyQMacroCommand& other)
{
    m_commandType = other.m_commandType;
    m_customOperationTypeName = other.m_customOperationTypeName;
    delete m_mouseEventInfo;
    m_mouseEventInfo = nullptr;
    if (other.m_mouseEventInfo != nullptr) {
        m_mouseEventInfo = new KyQMacroMouseEventInfo(*other.m_mouseEventInfo);
    }
    m_widgetType = other.m_widgetType;
    m_version = other.m_version;
    m_objectName = other.m_objectName;
    m_descriptiveName = other.m_descriptiveName;
    m_delayInSeconds = other.m_delayInSeconds;
    removeAllParameters();
    for (const KyQMacroCommandParameter* p : other.m_parameters) {
        m_parameters.push_back(new KyQMacroCommandParameter(*p));
    }
    updateTitle();
    setModified();
}

int KyQMacroCommand::type() const
{
    return KyQMacroStandardItemTypeEnum::toIntegerCode(KyQMacroStandardItemTypeEnum::MACRO_COMMAND);
}

AString KyQMacroCommand::getObjectToolTip() const
{
    return toolTip();
}

int32_t KyQMacroCommand::getNumberOfParameters() const
{
    return static_cast<int32_t>(m_parameters.size());
}

const KyQMacroCommandParameter* KyQMacroCommand::getParameterAtIndex(const int32_t index) const
{
    if ((index < 0) || (index >= getNumberOfParameters())) {
        return nullptr;
    }
    return m_parameters[static_cast<size_t>(index)];
}

KyQMacroCommandParameter* KyQMacroCommand::getParameterAtIndex(const int32_t index)
{
    if ((index < 0) || (index >= getNumberOfParameters())) {
        return nullptr;
    }
    return m_parameters[static_cast<size_t>(index)];
}

int32_t KyQMacroCommand::getIndexOfParameter(const KyQMacroCommandParameter* parameter) const
{
    for (size_t i = 0; i < m_parameters.size(); i++) {
        if (m_parameters[i] == parameter) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

void KyQMacroCommand::setObjectToolTip(const AString& objectToolTip)
{
    if (objectToolTip != toolTip()) {
        setToolTip(objectToolTip);
        setModified();
    }
}

void KyQMacroCommand::setDelayInSeconds(const float seconds)
{
    setAndModify(*this, m_delayInSeconds, seconds);
}

void KyQMacroCommand::setCustomOperationTypeName(const AString& name)
{
    setAndModify(*this, m_customOperationTypeName, name);
}

void KyQMacroCommand::addParameter(KyQMacroCommandParameter* parameter)
{
    if (parameter == nullptr) {
        return;
    }
    m_parameters.push_back(parameter);
    setModified();
}

void KyQMacroCommand::addParameter(const KyQMacroDataValueTypeEnum::Enum dataType, const AString& name,
                                   const QVariant& value)
{
    addParameter(new KyQMacroCommandParameter(dataType, name, value));
}

void KyQMacroCommand::removeAllParameters()
{
    for (KyQMacroCommandParameter* p : m_parameters) {
        delete p;
    }
    m_parameters.clear();
}

void KyQMacroCommand::setMouseEventInfo(KyQMacroMouseEventInfo* mouseEventInfo)
{
    if (mouseEventInfo == m_mouseEventInfo) {
        return;
    }
    delete m_mouseEventInfo;
    m_mouseEventInfo = mouseEventInfo;
    if (m_mouseEventInfo != nullptr) {
        AString prefix;
        switch (m_mouseEventInfo->getMouseEventType()) {
        case KyQMacroMouseEventTypeEnum::BUTTON_PRESS:
            prefix = "Mouse Press ";
            break;
        case KyQMacroMouseEventTypeEnum::BUTTON_RELEASE:
            prefix = "Mouse Release ";
            break;
        case KyQMacroMouseEventTypeEnum::DOUBLE_CLICKED:
            prefix = "Mouse Double Click ";
            break;
        case KyQMacroMouseEventTypeEnum::MOVE:
            prefix = "Mouse Move ";
            break;
        }
        setText(prefix + m_objectName);
    }
}

bool KyQMacroCommand::isMouseEventMatch(const KyQMacroCommand* other) const
{
    if (other == nullptr) {
        return false;
    }
    if ((m_commandType != KyQMacroCommandTypeEnum::MOUSE) || (other->m_commandType != KyQMacroCommandTypeEnum::MOUSE)) {
        return false;
    }
    const KyQMacroMouseEventInfo* a = m_mouseEventInfo;
    const KyQMacroMouseEventInfo* b = other->m_mouseEventInfo;
    if ((a == nullptr) || (b == nullptr)) {
        return false;
    }
    if ((a->getMouseEventType() != KyQMacroMouseEventTypeEnum::MOVE) ||
        (b->getMouseEventType() != KyQMacroMouseEventTypeEnum::MOVE)) {
        return false;
    }
    return (a->getMouseButton() == b->getMouseButton()) && (a->getMouseButtonsMask() == b->getMouseButtonsMask()) &&
           (a->getKeyboardModifiersMask() == b->getKeyboardModifiersMask()) &&
           (a->getWidgetWidth() == b->getWidgetWidth()) && (a->getWidgetHeight() == b->getWidgetHeight());
}

void KyQMacroCommand::updateTitle()
{
    const QVariant value1 = (m_parameters.size() >= 1) ? m_parameters[0]->getValue() : QVariant();
    const QVariant value2 = (m_parameters.size() >= 2) ? m_parameters[1]->getValue() : QVariant();

    AString title;
    switch (m_widgetType) {
    case KyQMacroWidgetTypeEnum::ACTION:
    case KyQMacroWidgetTypeEnum::ACTION_CHECKABLE:
    case KyQMacroWidgetTypeEnum::CHECK_BOX:
    case KyQMacroWidgetTypeEnum::PUSH_BUTTON_CHECKABLE:
    case KyQMacroWidgetTypeEnum::TOOL_BUTTON_CHECKABLE:
        title = AString("Turn ") + (value1.toBool() ? "On" : "Off");
        break;
    case KyQMacroWidgetTypeEnum::ACTION_GROUP:
    case KyQMacroWidgetTypeEnum::BUTTON_GROUP:
    case KyQMacroWidgetTypeEnum::COMBO_BOX:
    case KyQMacroWidgetTypeEnum::LIST_WIDGET:
    case KyQMacroWidgetTypeEnum::MENU:
    case KyQMacroWidgetTypeEnum::TAB_BAR:
    case KyQMacroWidgetTypeEnum::TAB_WIDGET:
        title = "Select Name " + value1.toString() + " else " + " index " + QString::number(value2.toInt());
        break;
    case KyQMacroWidgetTypeEnum::DOUBLE_SPIN_BOX:
        title = "Set to value " + QString::number(static_cast<double>(value1.toFloat()), 'g', 6);
        break;
    case KyQMacroWidgetTypeEnum::LINE_EDIT:
        title = "Set to text " + value1.toString();
        break;
    case KyQMacroWidgetTypeEnum::MACRO_WIDGET_ACTION:
        title = "Set value";
        break;
    case KyQMacroWidgetTypeEnum::PUSH_BUTTON:
    case KyQMacroWidgetTypeEnum::RADIO_BUTTON:
    case KyQMacroWidgetTypeEnum::TOOL_BUTTON:
        title = "Click Button";
        break;
    case KyQMacroWidgetTypeEnum::SLIDER:
        title = "Move to " + QString::number(value1.toInt());
        break;
    case KyQMacroWidgetTypeEnum::SPIN_BOX:
        title = "Set to " + QString::number(value1.toInt());
        break;
    case KyQMacroWidgetTypeEnum::INVALID:
        title = "Unknown";
        break;
    }

    if (!m_descriptiveName.isEmpty()) {
        setText(m_descriptiveName);
    } else {
        setText(title + " " + m_objectName);
    }
}

bool KyQMacroCommand::isModified() const
{
    if (m_modifiedFlag) {
        return true;
    }
    for (const KyQMacroCommandParameter* p : m_parameters) {
        if (p->isModified()) {
            return true;
        }
    }
    return false;
}

void KyQMacroCommand::clearModified()
{
    m_modifiedFlag = false;
    for (KyQMacroCommandParameter* p : m_parameters) {
        p->clearModified();
    }
}

void KyQMacroCommand::setModified()
{
    m_modifiedFlag = true;
}

AString KyQMacroCommand::toString() const
{
    AString s = QString("KyQMacroCommand text=%1 name=%2, commandType=%3, widgetType=%4")
                    .arg(text(), m_objectName, KyQMacroCommandTypeEnum::toName(m_commandType),
                         KyQMacroWidgetTypeEnum::toName(m_widgetType));
    for (const KyQMacroCommandParameter* p : m_parameters) {
        s += ", value=" + p->getValue().toString();
    }
    return s;
}
