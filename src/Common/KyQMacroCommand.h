#pragma once

#include <QStandardItem>
#include <QVariant>

#include <cstdint>
#include <vector>

#include "AString.h"
#include "KyQMacroCommandTypeEnum.h"
#include "KyQMacroDataValueTypeEnum.h"
#include "KyQMacroWidgetTypeEnum.h"
#include "TracksModificationInterface.h"

namespace pelio {

class KyQMacroCommandParameter;
class KyQMacroMouseEventInfo;

/// One step of a macro: a control's value, a mouse event or a custom operation.
/// It is a child row of its macro's item; it owns its parameters and mouse data.
class KyQMacroCommand : public QStandardItem, public TracksModificationInterface
{
public:
    static KyQMacroCommand* newInstanceWidgetCommand(KyQMacroWidgetTypeEnum::Enum widgetType, int32_t version,
                                                     const AString& objectName, const AString& descriptiveName,
                                                     const AString& objectToolTip, float delayInSeconds,
                                                     AString& errorMessageOut);
    static KyQMacroCommand* newInstanceMouseCommand(KyQMacroMouseEventInfo* mouseEventInfo, int32_t version,
                                                    const AString& objectName, const AString& descriptiveName,
                                                    const AString& objectToolTip, float delayInSeconds,
                                                    AString& errorMessageOut);
    static KyQMacroCommand* newInstanceCustomCommand(const AString& customOperationTypeName, int32_t version,
                                                     const AString& objectName, const AString& descriptiveName,
                                                     const AString& objectToolTip, float delayInSeconds,
                                                     AString& errorMessageOut);

    KyQMacroCommand(const KyQMacroCommand& other);
    KyQMacroCommand& operator=(const KyQMacroCommand& other);
    ~KyQMacroCommand() override;

    int type() const override;

    KyQMacroCommandTypeEnum::Enum getCommandType() const { return m_commandType; }
    KyQMacroWidgetTypeEnum::Enum getWidgetType() const { return m_widgetType; }
    int32_t getVersion() const { return m_version; }
    AString getObjectName() const { return m_objectName; }
    AString getDescriptiveName() const { return m_descriptiveName; }
    float getDelayInSeconds() const { return m_delayInSeconds; }
    AString getCustomOperationTypeName() const { return m_customOperationTypeName; }
    const KyQMacroMouseEventInfo* getMouseEventInfo() const { return m_mouseEventInfo; }
    KyQMacroMouseEventInfo* getMouseEventInfo() { return m_mouseEventInfo; }
    AString getObjectToolTip() const;

    int32_t getNumberOfParameters() const;
    const KyQMacroCommandParameter* getParameterAtIndex(int32_t index) const;
    KyQMacroCommandParameter* getParameterAtIndex(int32_t index);
    int32_t getIndexOfParameter(const KyQMacroCommandParameter* parameter) const;

    void setObjectToolTip(const AString& objectToolTip);
    void setDelayInSeconds(float seconds);
    void setCustomOperationTypeName(const AString& name);
    void addParameter(KyQMacroCommandParameter* parameter);
    void addParameter(KyQMacroDataValueTypeEnum::Enum dataType, const AString& name, const QVariant& value);
    void removeAllParameters();
    void setMouseEventInfo(KyQMacroMouseEventInfo* mouseEventInfo);

    bool isMouseEventMatch(const KyQMacroCommand* other) const;

    virtual bool isModified() const override;
    virtual void clearModified() override;
    virtual void setModified() override;
    virtual AString toString() const;

private:
    KyQMacroCommand(KyQMacroCommandTypeEnum::Enum commandType, const AString& customOperationTypeName,
                    KyQMacroMouseEventInfo* mouseEventInfo, KyQMacroWidgetTypeEnum::Enum widgetType, int32_t version,
                    const AString& objectName, const AString& descriptiveName, const AString& objectToolTip,
                    float delayInSeconds);

    void copyHelper(const KyQMacroCommand& other);
    void updateTitle();

    KyQMacroCommandTypeEnum::Enum m_commandType;
    AString m_customOperationTypeName;
    KyQMacroMouseEventInfo* m_mouseEventInfo = nullptr;
    KyQMacroWidgetTypeEnum::Enum m_widgetType;
    int32_t m_version;
    AString m_objectName;
    AString m_descriptiveName;
    float m_delayInSeconds;
    std::vector<KyQMacroCommandParameter*> m_parameters;
    bool m_modifiedFlag = false;
};

} // namespace pelio
