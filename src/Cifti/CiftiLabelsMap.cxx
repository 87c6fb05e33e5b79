#include "CiftiLabelsMap.h"

#include <exception>

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "DataFileException.h"
#include "PelioException.h"
#include "PelioHierarchy.h"
#include "PelioLogger.h"

using namespace pelio;

namespace {

const char* const HIERARCHY_KEY = "PelioHierarchy";

} // namespace

CiftiLabelsMap::CiftiLabelsMap() = default;

// Metadata and label tables keep what their own copying gives them.
CiftiLabelsMap::CiftiLabelsMap(const CiftiLabelsMap& rhs) : CiftiMappingType(rhs), m_maps(rhs.m_maps) {}

CiftiLabelsMap& CiftiLabelsMap::operator=(const CiftiLabelsMap& rhs)
{
    if (this != &rhs) {
        CiftiMappingType::operator=(rhs);
        m_maps = rhs.m_maps;
        m_namesModified = false;
    }
    return *this;
}

CiftiLabelsMap::~CiftiLabelsMap() = default;

void CiftiLabelsMap::setLength(const int64_t& length)
{
    m_maps.resize(static_cast<std::size_t>(length < 0 ? 0 : length));
}

void CiftiLabelsMap::clear()
{
    m_maps.clear();
}

const AString& CiftiLabelsMap::getMapName(const int64_t& index) const
{
    return m_maps[index].m_name;
}

AString CiftiLabelsMap::getIndexName(int64_t index) const
{
    return m_maps[index].m_name;
}

void CiftiLabelsMap::setMapName(const int64_t& index, const AString& name) const
{
    m_maps[index].m_name = name;
    m_namesModified = true;
}

GiftiMetaData* CiftiLabelsMap::getMapMetadata(const int64_t& index) const
{
    return &m_maps[index].m_metaData;
}

GiftiLabelTable* CiftiLabelsMap::getMapLabelTable(const int64_t& index) const
{
    return &m_maps[index].m_labelTable;
}

int64_t CiftiLabelsMap::getIndexFromNumberOrName(const AString& numberOrName) const
{
    return indexFromNumberOrMapName(numberOrName);
}

bool CiftiLabelsMap::operator==(const CiftiMappingType& rhs) const
{
    if (rhs.getType() != getType()) {
        return false;
    }
    const CiftiLabelsMap& other = dynamic_cast<const CiftiLabelsMap&>(rhs);
    return m_maps == other.m_maps;
}

bool CiftiLabelsMap::approximateMatch(const CiftiMappingType& rhs, AString* explanation) const
{
    return approximateMatchAsMapList(rhs, explanation);
}

bool CiftiLabelsMap::mutablesModified() const
{
    if (m_namesModified) {
        return true;
    }
    for (const LabelMap& map : m_maps) {
        if (map.m_labelTable.isModified() || map.m_metaData.isModified()) {
            return true;
        }
    }
    return false;
}

void CiftiLabelsMap::clearMutablesModified() const
{
    m_namesModified = false;
    for (const LabelMap& map : m_maps) {
        map.m_labelTable.clearModified();
        map.m_metaData.clearModified();
    }
}

void CiftiLabelsMap::readXML1(QXmlStreamReader& xml)
{
    PelioLogFiner("parsing nonstandard labels mapping type in cifti-1");
    readXML(xml, true);
}

void CiftiLabelsMap::readXML2(QXmlStreamReader& xml)
{
    readXML(xml, false);
}

void CiftiLabelsMap::readXML(QXmlStreamReader& xml, const bool cifti1)
{
    m_maps.clear();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.hasError()) {
            return;
        }
        if (xml.isStartElement()) {
            if (xml.name() != QLatin1String("NamedMap")) {
                throw DataFileException(AString("unexpected element in labels map: ") + xml.name().toString());
            }
            LabelMap map;
            if (cifti1) {
                map.readXML1(xml);
            } else {
                map.readXML2(xml);
            }
            if (xml.hasError()) {
                return;
            }
            m_maps.push_back(map);
        } else if (xml.isEndElement()) {
            break;
        }
    }
}

void CiftiLabelsMap::writeXML1(QXmlStreamWriter& xml) const
{
    PelioLogFiner("writing nonstandard labels mapping type in cifti-1");
    writeXML(xml);
}

void CiftiLabelsMap::writeXML2(QXmlStreamWriter& xml) const
{
    writeXML(xml);
}

void CiftiLabelsMap::writeXML(QXmlStreamWriter& xml) const
{
    xml.writeAttribute("IndicesMapToDataType", "CIFTI_INDEX_TYPE_LABELS");
    for (const LabelMap& map : m_maps) {
        xml.writeStartElement("NamedMap");
        xml.writeTextElement("MapName", map.m_name);
        map.m_labelTable.writeAsXML(xml);
        // The table's hierarchy is the truth; the stored text may be stale, and the map itself stays as it is.
        GiftiMetaData written(map.m_metaData);
        const PelioHierarchy& hierarchy = map.m_labelTable.getHierarchy();
        if (hierarchy.isEmpty()) {
            written.remove(HIERARCHY_KEY);
        } else {
            written.set(HIERARCHY_KEY, hierarchy.writeXMLToString());
        }
        written.writeCiftiXML2(xml);
        xml.writeEndElement();
    }
}

bool CiftiLabelsMap::LabelMap::operator==(const LabelMap& rhs) const
{
    if (m_name != rhs.m_name) {
        return false;
    }
    if (!m_labelTable.matches(rhs.m_labelTable, true, false)) {
        return false;
    }
    return m_metaData == rhs.m_metaData;
}

void CiftiLabelsMap::LabelMap::readXML1(QXmlStreamReader& xml)
{
    readXML(xml, true);
}

void CiftiLabelsMap::LabelMap::readXML2(QXmlStreamReader& xml)
{
    readXML(xml, false);
}

void CiftiLabelsMap::LabelMap::readXML(QXmlStreamReader& xml, const bool cifti1)
{
    bool haveName = false;
    bool haveTable = false;
    bool haveMetaData = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.hasError()) {
            return;
        }
        if (xml.isStartElement()) {
            const AString name = xml.name().toString();
            if (name == "MapName") {
                if (haveName) {
                    throw DataFileException(AString("MapName specified multiple times in one NamedMap"));
                }
                m_name = xml.readElementText();
                haveName = true;
            } else if (name == "LabelTable") {
                if (haveTable) {
                    throw DataFileException(AString("LabelTable specified multiple times in one NamedMap"));
                }
                m_labelTable.readFromQXmlStreamReader(xml);
                haveTable = true;
            } else if (name == "MetaData") {
                if (haveMetaData) {
                    throw DataFileException(AString("MetaData specified multiple times in one NamedMap"));
                }
                if (cifti1) {
                    m_metaData.readCiftiXML1(xml);
                } else {
                    m_metaData.readCiftiXML2(xml);
                }
                haveMetaData = true;
            } else {
                throw DataFileException("unexpected element in NamedMap: " + name);
            }
            if (xml.hasError()) {
                return;
            }
        } else if (xml.isEndElement()) {
            break;
        }
    }
    // A broken document is reported by the document reader, not as a missing child.
    if (xml.hasError()) {
        return;
    }
    if (!haveName) {
        throw DataFileException(AString("NamedMap missing required child element MapName"));
    }
    if (!haveTable) {
        throw DataFileException(AString("NamedMap in labels mapping missing required child element LabelTable"));
    }
    const AString hierarchyText = m_metaData.get(HIERARCHY_KEY);
    if (!hierarchyText.isEmpty()) {
        PelioHierarchy hierarchy;
        bool parsed = false;
        try {
            hierarchy.readXML(hierarchyText);
            parsed = true;
        } catch (const PelioException& e) {
            PelioLogWarning("error parsing hierarchy metadata: " + e.whatString());
        } catch (...) {
            PelioLogWarning("unknown error parsing hierarchy metadata");
        }
        // CIFTI-2 files have always taken whatever part of the hierarchy was parsed.
        if (parsed || !cifti1) {
            m_labelTable.setHierarchy(hierarchy);
        }
    }
}
