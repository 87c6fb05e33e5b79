#pragma once

#include <QString>

#include "KyQMacroGroupXmlStreamBase.h"

class QXmlStreamWriter;

namespace pelio {

class KyQMacro;
class KyQMacroCommand;
class KyQMacroGroup;
class KyQMacroMouseEventInfo;

/// Writes a macro group as one MacroGroup element.
class KyQMacroGroupXmlStreamWriter : public KyQMacroGroupXmlStreamBase
{
public:
    KyQMacroGroupXmlStreamWriter();
    ~KyQMacroGroupXmlStreamWriter() override;

    KyQMacroGroupXmlStreamWriter(const KyQMacroGroupXmlStreamWriter&) = delete;
    KyQMacroGroupXmlStreamWriter& operator=(const KyQMacroGroupXmlStreamWriter&) = delete;

    /// Writes nothing for a group without macros.
    void writeXml(QXmlStreamWriter& xmlStreamWriter, const KyQMacroGroup* macroGroup);
    void writeToString(const KyQMacroGroup* macroGroup, QString& xmlString);

private:
    void writeMacroToXML(const KyQMacro* macro);
    void writeMacroCommandToXML(const KyQMacroCommand* command);
    void writeMacroMouseEventInfo(const KyQMacroMouseEventInfo* mouseEventInfo);

    QXmlStreamWriter* m_xmlStreamWriter = nullptr;
};

} // namespace pelio
