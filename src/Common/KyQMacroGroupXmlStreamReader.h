#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

#include "KyQMacroCommandTypeEnum.h"
#include "KyQMacroGroupXmlStreamBase.h"
#include "KyQMacroWidgetTypeEnum.h"

class QXmlStreamReader;

namespace pelio {

class KyQMacro;
class KyQMacroCommand;
class KyQMacroCommandParameter;
class KyQMacroGroup;
class KyQMacroMouseEventInfo;

/// Reads a MacroGroup element. Structural faults stop reading through the stream's
/// error; lesser faults drop or repair the element concerned and are logged together.
class KyQMacroGroupXmlStreamReader : public KyQMacroGroupXmlStreamBase
{
public:
    KyQMacroGroupXmlStreamReader();
    ~KyQMacroGroupXmlStreamReader() override;

    KyQMacroGroupXmlStreamReader(const KyQMacroGroupXmlStreamReader&) = delete;
    KyQMacroGroupXmlStreamReader& operator=(const KyQMacroGroupXmlStreamReader&) = delete;

    void readMacroGroup(QXmlStreamReader& xmlReader, KyQMacroGroup* macroGroup);
    bool readFromString(const QString& xmlString, KyQMacroGroup* macroGroup, AString& errorMessageOut);

private:
    struct MacroCommandContent
    {
        KyQMacroCommandTypeEnum::Enum m_commandType = KyQMacroCommandTypeEnum::CUSTOM_OPERATION;
        AString m_customOperationTypeName;
        std::unique_ptr<KyQMacroMouseEventInfo> m_mouseEventInfo;
        KyQMacroWidgetTypeEnum::Enum m_widgetType = KyQMacroWidgetTypeEnum::INVALID;
        int32_t m_version = 1;
        AString m_objectName;
        AString m_descriptiveName;
        AString m_toolTip;
        float m_delayInSeconds = 1.0f;
        std::vector<std::unique_ptr<KyQMacroCommandParameter>> m_parameters;

        MacroCommandContent();
        ~MacroCommandContent();
    };

    void addToWarnings(QXmlStreamReader& xmlReader, const AString& warning);
    void readVersionOne(QXmlStreamReader& xmlReader, KyQMacroGroup* macroGroup);
    KyQMacro* readMacroVersionOne(QXmlStreamReader& xmlReader);
    KyQMacroCommand* readMacroCommandVersionOne(QXmlStreamReader& xmlReader);
    MacroCommandContent* readMacroCommandAttributesVersionOne(QXmlStreamReader& xmlReader);
    KyQMacroMouseEventInfo* readMacroMouseEventInfo(QXmlStreamReader& xmlReader);
    KyQMacroCommandParameter* readMacroCommandParameter(QXmlStreamReader& xmlReader);

    AString m_warningMessage;
};

} // namespace pelio
