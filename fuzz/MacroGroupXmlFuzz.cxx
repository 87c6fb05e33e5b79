// Feeds arbitrary bytes to the macro group reader, in both its text and stream forms.
#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

#include <cstddef>
#include <cstdint>

#include "KyQMacroGroup.h"
#include "KyQMacroGroupXmlStreamReader.h"

using namespace pelio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    {
        KyQMacroGroup group("fuzz");
        QString error;
        QString warning;
        if (group.readXmlFromStringOld(QString::fromUtf8(bytes), error, warning)) {
            QString xml;
            group.writeXmlToString(xml, error);
            (void)group.toString();
        }
    }
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd() && !xml.hasError()) {
        if ((xml.readNext() == QXmlStreamReader::StartElement) && (xml.name() == QLatin1String("MacroGroup"))) {
            KyQMacroGroup group("stream");
            KyQMacroGroupXmlStreamReader reader;
            reader.readMacroGroup(xml, &group);
            (void)group.toString();
        }
    }
    return 0;
}
