#include "CiftiScalarsMap.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "DataFileException.h"
#include "GiftiMetaDataXmlElements.h"
#include "PelioLogger.h"
#include "XmlException.h"

using namespace pelio;

namespace {

const AString& paletteKey()
{
    return GiftiMetaDataXmlElements::METADATA_NAME_PALETTE_COLOR_MAPPING;
}

} // namespace

CiftiScalarsMap::CiftiScalarsMap() = default;

CiftiScalarsMap::CiftiScalarsMap(const int64_t& length)
{
    setLength(length);
}

CiftiScalarsMap::CiftiScalarsMap(const CiftiScalarsMap& rhs) : CiftiMappingType(rhs), m_maps(rhs.m_maps)
{
    clearMutablesModified();
}

CiftiScalarsMap& CiftiScalarsMap::operator=(const CiftiScalarsMap& rhs)
{
    if (this != &rhs) {
        CiftiMappingType::operator=(rhs);
        m_maps = rhs.m_maps;
        clearMutablesModified();
    }
    return *this;
}

CiftiScalarsMap::~CiftiScalarsMap() = default;

void CiftiScalarsMap::setLength(const int64_t& length)
{
    m_maps.resize(static_cast<std::size_t>(length < 0 ? 0 : length));
}

void CiftiScalarsMap::clear()
{
    m_maps.clear();
}

const AString& CiftiScalarsMap::getMapName(const int64_t& index) const
{
    return m_maps[index].m_name;
}

AString CiftiScalarsMap::getIndexName(int64_t index) const
{
    return m_maps[index].m_name;
}

void CiftiScalarsMap::setMapName(const int64_t& index, const AString& name) const
{
    m_maps[index].m_name = name;
    m_namesModified = true;
}

GiftiMetaData* CiftiScalarsMap::getMapMetadata(const int64_t& index) const
{
    return &m_maps[index].m_metaData;
}

PaletteColorMapping* CiftiScalarsMap::getMapPalette(const int64_t& index) const
{
    return m_maps[index].getPalette();
}

int64_t CiftiScalarsMap::getIndexFromNumberOrName(const AString& numberOrName) const
{
    return indexFromNumberOrMapName(numberOrName);
}

bool CiftiScalarsMap::operator==(const CiftiMappingType& rhs) const
{
    if (rhs.getType() != getType()) {
        return false;
    }
    const CiftiScalarsMap& other = dynamic_cast<const CiftiScalarsMap&>(rhs);
    return m_maps == other.m_maps;
}

bool CiftiScalarsMap::approximateMatch(const CiftiMappingType& rhs, AString* explanation) const
{
    return approximateMatchAsMapList(rhs, explanation);
}

bool CiftiScalarsMap::mutablesModified() const
{
    if (m_namesModified) {
        return true;
    }
    for (const ScalarMap& map : m_maps) {
        if ((map.m_palette != nullptr) && map.m_palette->isModified()) {
            return true;
        }
        if (map.m_metaData.isModified()) {
            return true;
        }
    }
    return false;
}

void CiftiScalarsMap::clearMutablesModified() const
{
    m_namesModified = false;
    for (const ScalarMap& map : m_maps) {
        if (map.m_palette != nullptr) {
            map.m_palette->clearModified();
        }
        map.m_metaData.clearModified();
    }
}

void CiftiScalarsMap::readXML1(QXmlStreamReader& xml)
{
    PelioLogFiner("parsing nonstandard scalars mapping type in cifti-1");
    readXML(xml, true);
}

void CiftiScalarsMap::readXML2(QXmlStreamReader& xml)
{
    readXML(xml, false);
}

void CiftiScalarsMap::readXML(QXmlStreamReader& xml, const bool cifti1)
{
    m_maps.clear();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.hasError()) {
            return;
        }
        if (xml.isStartElement()) {
            if (xml.name() != QLatin1String("NamedMap")) {
                throw DataFileException(AString("unexpected element in scalars map: ") + xml.name().toString());
            }
            m_maps.push_back(ScalarMap());
            if (cifti1) {
                m_maps.back().readXML1(xml);
            } else {
                m_maps.back().readXML2(xml);
            }
            if (xml.hasError()) {
                return;
            }
        } else if (xml.isEndElement()) {
            break;
        }
    }
}

void CiftiScalarsMap::writeXML1(QXmlStreamWriter& xml) const
{
    PelioLogFiner("writing nonstandard scalars mapping type in cifti-1");
    writeXML(xml);
}

void CiftiScalarsMap::writeXML2(QXmlStreamWriter& xml) const
{
    writeXML(xml);
}

void CiftiScalarsMap::writeXML(QXmlStreamWriter& xml) const
{
    // Both dialects share the element layout.
    xml.writeAttribute("IndicesMapToDataType", "CIFTI_INDEX_TYPE_SCALARS");
    for (const ScalarMap& map : m_maps) {
        xml.writeStartElement("NamedMap");
        xml.writeTextElement("MapName", map.m_name);
        if (map.m_palette != nullptr) {
            // The decoded palette is the truth once it exists; the stored text may be stale.
            map.m_metaData.set(paletteKey(), map.m_palette->encodeInXML());
        }
        map.m_metaData.writeCiftiXML2(xml);
        xml.writeEndElement();
    }
}

CiftiScalarsMap::ScalarMap::ScalarMap(const ScalarMap& rhs) : m_name(rhs.m_name), m_metaData(rhs.m_metaData)
{
    if (rhs.m_palette != nullptr) {
        m_palette.grabNew(new PaletteColorMapping(*rhs.m_palette));
    }
}

CiftiScalarsMap::ScalarMap& CiftiScalarsMap::ScalarMap::operator=(const ScalarMap& rhs)
{
    if (this != &rhs) {
        m_name = rhs.m_name;
        m_metaData = rhs.m_metaData;
        if (rhs.m_palette != nullptr) {
            m_palette.grabNew(new PaletteColorMapping(*rhs.m_palette));
        } else {
            m_palette.grabNew(nullptr);
        }
    }
    return *this;
}

bool CiftiScalarsMap::ScalarMap::operator==(const ScalarMap& rhs) const
{
    if (m_name != rhs.m_name) {
        return false;
    }
    if (!(*getPalette() == *rhs.getPalette())) {
        return false;
    }
    // The palette text may differ in form while decoding to the same settings, so it is compared above.
    GiftiMetaData mine(m_metaData);
    GiftiMetaData theirs(rhs.m_metaData);
    mine.remove(paletteKey());
    theirs.remove(paletteKey());
    return mine == theirs;
}

PaletteColorMapping* CiftiScalarsMap::ScalarMap::getPalette() const
{
    if (m_palette == nullptr) {
        m_palette.grabNew(new PaletteColorMapping());
        if (m_metaData.exists(paletteKey())) {
            try {
                m_palette->decodeFromStringXML(m_metaData.get(paletteKey()));
            } catch (const XmlException& e) {
                PelioLogWarning("failed to parse palette settings from metadata: " + e.whatString());
            }
        }
    }
    return m_palette.getPointer();
}

void CiftiScalarsMap::ScalarMap::readXML1(QXmlStreamReader& xml)
{
    readXML(xml, true);
}

void CiftiScalarsMap::ScalarMap::readXML2(QXmlStreamReader& xml)
{
    readXML(xml, false);
}

void CiftiScalarsMap::ScalarMap::readXML(QXmlStreamReader& xml, const bool cifti1)
{
    bool haveName = false;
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
            } else if (cifti1 && (name == "LabelTable")) {
                PelioLogWarning("ignoring LabelTable in Cifti-1 Scalars mapping");
                xml.skipCurrentElement();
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
}
