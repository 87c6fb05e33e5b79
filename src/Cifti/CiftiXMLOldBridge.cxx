#include "CiftiXMLOldBridge.h"

#include <QXmlStreamWriter>

#include "CiftiSeriesMap.h"
#include "CiftiVersion.h"
#include "CiftiXMLWriter.h"
#include "DataFileException.h"

using namespace pelio;

CiftiXMLOld CiftiXMLOldBridge::toOld(const CiftiXML& xml)
{
    CiftiXMLOld ret;
    if (xml.getNumberOfDimensions() != 2) {
        throw DataFileException("can't convert to old XML because number of dimensions isn't 2");
    }
    ret.readXML(xml.writeXMLToString(CiftiVersion(1, 0)));
    if (ret.getDimensionLength(0) < 1) {
        ret.setRowNumberOfTimepoints(static_cast<int>(xml.getDimensionLength(0)));
    }
    if (ret.getDimensionLength(1) < 1) {
        ret.setColumnNumberOfTimepoints(static_cast<int>(xml.getDimensionLength(1)));
    }
    return ret;
}

CiftiXML CiftiXMLOldBridge::toCurrent(const CiftiXMLOld& oldXml)
{
    QString text;
    {
        QXmlStreamWriter writer(&text);
        CiftiXMLWriter myWriter;
        myWriter.writeCiftiXML(writer, oldXml.getRoot());
    }
    CiftiXML ret;
    ret.readXML(AString(text));
    for (int direction = 0; direction < 2 && direction < ret.getNumberOfDimensions(); ++direction) {
        if (ret.getMappingType(direction) != CiftiMappingType::SERIES)
            continue;
        CiftiSeriesMap& series = ret.getSeriesMap(direction);
        if (series.getLength() < 0)
            series.setLength(oldXml.getDimensionLength(direction));
    }
    return ret;
}
