#include "GiftiMetaData.h"

#include <algorithm>

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "GiftiException.h"
#include "GiftiMetaDataXmlElements.h"
#include "GiftiXmlElements.h"
#include "HtmlTableBuilder.h"
#include "PelioLogger.h"
#include "SystemUtilities.h"
#include "XmlException.h"
#include "XmlWriter.h"

using namespace pelio;

GiftiMetaData::GiftiMetaData() : PelioObject(), TracksModificationInterface() {}

GiftiMetaData::GiftiMetaData(const GiftiMetaData& o) : PelioObject(o), TracksModificationInterface()
{
    copyHelperGiftiMetaData(o);
    m_modifiedFlag = false;
}

GiftiMetaData& GiftiMetaData::operator=(const GiftiMetaData& o)
{
    if (this != &o) {
        PelioObject::operator=(o);
        copyHelperGiftiMetaData(o);
    }
    return *this;
}

GiftiMetaData::~GiftiMetaData() {}

void GiftiMetaData::copyHelperGiftiMetaData(const GiftiMetaData& o)
{
    // The target keeps its own identity when it has one.
    const auto uid = m_metadata.find(GiftiMetaDataXmlElements::METADATA_NAME_UNIQUE_ID);
    if (uid != m_metadata.end()) {
        const AString ownID = uid->second;
        m_metadata = o.m_metadata;
        set(GiftiMetaDataXmlElements::METADATA_NAME_UNIQUE_ID, ownID);
        clearModified();
    } else {
        m_metadata = o.m_metadata;
    }
}

bool GiftiMetaData::operator==(const GiftiMetaData& o) const
{
    return m_metadata == o.m_metadata;
}

AString GiftiMetaData::toString() const
{
    QString s = "GiftiMetaData=[";
    for (const auto& nv : m_metadata) {
        s += "(" + nv.first + "," + nv.second + ")";
    }
    s += "]";
    return s;
}

GiftiMetaData* GiftiMetaData::clone() const
{
    return new GiftiMetaData(*this);
}

void GiftiMetaData::setModified()
{
    m_modifiedFlag = true;
}

void GiftiMetaData::clearModified()
{
    m_modifiedFlag = false;
}

bool GiftiMetaData::isModified() const
{
    return m_modifiedFlag;
}

void GiftiMetaData::afterReadingProcessing()
{
    removeCompositeMetaDataElements();
}

int32_t GiftiMetaData::getDataTypeForMetaDataName(const AString& /*metaDataName*/) const
{
    return 6;
}

std::vector<AString> GiftiMetaData::getValidValuesListForMetaDataName(const AString& /*metaDataName*/) const
{
    return std::vector<AString>();
}

void GiftiMetaData::getMetaDataNamesForEditor(std::vector<AString>& metaDataNamesOut,
                                              std::vector<AString>& requiredMetaDataNamesOut) const
{
    metaDataNamesOut.clear();
    requiredMetaDataNamesOut.clear();
}

AString GiftiMetaData::getToolTipForMetaDataName(const AString& /*metaDataName*/) const
{
    return AString();
}

bool GiftiMetaData::isCompositeMetaDataName(const AString& /*metaDataName*/) const
{
    return false;
}

AString GiftiMetaData::getCompositeMetaDataValue(const AString& /*metaDataName*/) const
{
    return AString();
}

void GiftiMetaData::set(const AString& name, const AString& value)
{
    if (isCompositeMetaDataName(name)) {
        PelioLogWarning("Rejection of attempt to set a composite metadata element");
        return;
    }
    auto iter = m_metadata.find(name);
    if (iter != m_metadata.end()) {
        if (iter->second == value) {
            return;
        }
        iter->second = value;
    } else {
        m_metadata.insert(std::make_pair(name, value));
    }
    setModified();
}

AString GiftiMetaData::get(const AString& name) const
{
    if (isCompositeMetaDataName(name)) {
        return getCompositeMetaDataValue(name);
    }
    const auto iter = m_metadata.find(name);
    return (iter != m_metadata.end()) ? iter->second : AString();
}

void GiftiMetaData::setInt(const AString& name, const int32_t value)
{
    set(name, AString(QString::number(value)));
}

void GiftiMetaData::setFloat(const AString& name, const float value)
{
    set(name, AString(QString::number(static_cast<double>(value), 'g', 6)));
}

int32_t GiftiMetaData::getInt(const AString& name) const
{
    bool ok = false;
    const int32_t value = get(name).toInt(&ok, 10);
    return ok ? value : 0;
}

float GiftiMetaData::getFloat(const AString& name) const
{
    bool ok = false;
    const float value = get(name).toFloat(&ok);
    return ok ? value : 0.0f;
}

bool GiftiMetaData::exists(const AString& name) const
{
    return m_metadata.find(name) != m_metadata.end();
}

void GiftiMetaData::remove(const AString& name)
{
    m_metadata.erase(name);
}

std::vector<AString> GiftiMetaData::getAllMetaDataNames() const
{
    std::vector<AString> names;
    names.reserve(m_metadata.size());
    for (const auto& nv : m_metadata) {
        names.push_back(nv.first);
    }
    return names;
}

std::map<AString, AString> GiftiMetaData::getAsMap() const
{
    return m_metadata;
}

bool GiftiMetaData::isEmpty() const
{
    return m_metadata.empty();
}

int32_t GiftiMetaData::getNumberOfMetaData() const
{
    return static_cast<int32_t>(m_metadata.size());
}

void GiftiMetaData::clear(const bool keepUniqueID)
{
    const auto uid = m_metadata.find(GiftiMetaDataXmlElements::METADATA_NAME_UNIQUE_ID);
    if (keepUniqueID && (uid != m_metadata.end())) {
        const AString ownID = uid->second;
        m_metadata.clear();
        set(GiftiMetaDataXmlElements::METADATA_NAME_UNIQUE_ID, ownID);
        clearModified();
    } else {
        m_metadata.clear();
    }
}

void GiftiMetaData::append(const GiftiMetaData& other)
{
    for (const auto& nv : other.m_metadata) {
        if (nv.first != GiftiMetaDataXmlElements::METADATA_NAME_UNIQUE_ID) {
            set(nv.first, nv.second);
        }
    }
    setModified();
}

void GiftiMetaData::replace(const GiftiMetaData& other)
{
    const AString ownID = getUniqueID();
    m_metadata = other.m_metadata;
    m_metadata[GiftiMetaDataXmlElements::METADATA_NAME_UNIQUE_ID] = ownID;
    afterReadingProcessing();
    setModified();
}

void GiftiMetaData::replaceWithMap(const std::map<AString, AString>& map)
{
    const auto uid = m_metadata.find(GiftiMetaDataXmlElements::METADATA_NAME_UNIQUE_ID);
    const AString oldID = (uid != m_metadata.end()) ? uid->second : AString();
    m_metadata = map;
    if ((map.find(GiftiMetaDataXmlElements::METADATA_NAME_UNIQUE_ID) == map.end()) && !oldID.isEmpty()) {
        m_metadata[GiftiMetaDataXmlElements::METADATA_NAME_UNIQUE_ID] = oldID;
    }
    afterReadingProcessing();
    setModified();
}

void GiftiMetaData::replaceName(const AString& oldName, const AString& newName)
{
    const auto iter = m_metadata.find(oldName);
    if (iter == m_metadata.end()) {
        return;
    }
    const AString value = iter->second;
    set(newName, value);
    m_metadata.erase(oldName);
    setModified();
}

void GiftiMetaData::updateMetaDataNames(const std::map<AString, AString>& oldToNewNames)
{
    for (const auto& on : oldToNewNames) {
        replaceName(on.first, on.second);
    }
}

void GiftiMetaData::updateFromPelio5Names() {}

void GiftiMetaData::resetUniqueIdentifier()
{
    set(GiftiMetaDataXmlElements::METADATA_NAME_UNIQUE_ID, SystemUtilities::createUniqueID());
}

void GiftiMetaData::removeCompositeMetaDataElements()
{
    std::vector<AString> composite;
    for (const auto& nv : m_metadata) {
        if (isCompositeMetaDataName(nv.first)) {
            composite.push_back(nv.first);
        }
    }
    if (composite.empty()) {
        return;
    }
    const bool wasModified = isModified();
    for (const auto& name : composite) {
        m_metadata.erase(name);
    }
    if (wasModified) {
        setModified();
    } else {
        clearModified();
    }
}

AString GiftiMetaData::getUniqueID() const
{
    const auto uid = m_metadata.find(GiftiMetaDataXmlElements::METADATA_NAME_UNIQUE_ID);
    if (uid != m_metadata.end()) {
        return uid->second;
    }
    const AString id = SystemUtilities::createUniqueID();
    m_metadata[GiftiMetaDataXmlElements::METADATA_NAME_UNIQUE_ID] = id;
    return id;
}

AString GiftiMetaData::toFormattedString(const AString& indentation) const
{
    return indentation + toString();
}

AString GiftiMetaData::toFormattedHtml(const std::vector<AString>& namesToShowFirst) const
{
    // Names and values come from files: escape them before they reach rich text.
    auto esc = [](const AString& s) { return AString(s.toHtmlEscaped()); };

    HtmlTableBuilder builder(HtmlTableBuilder::V4_01, 2);
    builder.addRow("Metadata", "");
    for (const auto& name : namesToShowFirst) {
        builder.addRow(esc(name), esc(get(name)));
    }
    for (const auto& nv : m_metadata) {
        if (nv.first == GiftiMetaDataXmlElements::METADATA_NAME_UNIQUE_ID) {
            continue;
        }
        if (std::find(namesToShowFirst.begin(), namesToShowFirst.end(), nv.first) != namesToShowFirst.end()) {
            continue;
        }
        builder.addRow(esc(nv.first), esc(nv.second));
    }
    return builder.getAsHtmlTable();
}

bool GiftiMetaData::validateRequiredMetaData(const std::vector<AString>& requiredMetaDataNames,
                                             AString& errorMessageOut) const
{
    errorMessageOut.clear();
    for (const auto& name : requiredMetaDataNames) {
        if (get(name).trimmed().isEmpty()) {
            errorMessageOut.appendWithNewLine("   " + name);
        }
    }
    if (errorMessageOut.isEmpty()) {
        return true;
    }
    errorMessageOut.insert(0, "Required metadata is invalid:\n");
    return false;
}

void GiftiMetaData::writeAsXML(XmlWriter& xmlWriter)
{
    removeCompositeMetaDataElements();
    try {
        xmlWriter.writeStartElement(GiftiXmlElements::TAG_METADATA);
        for (const auto& nv : m_metadata) {
            xmlWriter.writeStartElement(GiftiXmlElements::TAG_METADATA_ENTRY);
            xmlWriter.writeElementCData(GiftiXmlElements::TAG_METADATA_NAME, nv.first);
            xmlWriter.writeElementCData(GiftiXmlElements::TAG_METADATA_VALUE, nv.second);
            xmlWriter.writeEndElement();
        }
        xmlWriter.writeEndElement();
    } catch (const XmlException& e) {
        throw GiftiException(e);
    }
}

void GiftiMetaData::writeStreamForm(QXmlStreamWriter& xmlWriter) const
{
    if (m_metadata.empty()) {
        return;
    }
    xmlWriter.writeStartElement(GiftiXmlElements::TAG_METADATA);
    for (const auto& nv : m_metadata) {
        xmlWriter.writeStartElement(GiftiXmlElements::TAG_METADATA_ENTRY);
        xmlWriter.writeTextElement(GiftiXmlElements::TAG_METADATA_NAME, nv.first);
        xmlWriter.writeTextElement(GiftiXmlElements::TAG_METADATA_VALUE, nv.second);
        xmlWriter.writeEndElement();
    }
    xmlWriter.writeEndElement();
}

void GiftiMetaData::writeCiftiXML1(QXmlStreamWriter& xmlWriter) const
{
    writeStreamForm(xmlWriter);
}

void GiftiMetaData::writeCiftiXML2(QXmlStreamWriter& xmlWriter) const
{
    writeStreamForm(xmlWriter);
}

void GiftiMetaData::writeBorderFileXML3(QXmlStreamWriter& xmlWriter) const
{
    writeStreamForm(xmlWriter);
}

void GiftiMetaData::writeSceneFile3(QXmlStreamWriter& xmlWriter) const
{
    writeStreamForm(xmlWriter);
}

void GiftiMetaData::readCiftiXML1(QXmlStreamReader& xml)
{
    m_metadata.clear();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == GiftiXmlElements::TAG_METADATA_ENTRY) {
                readEntry(xml);
            } else {
                xml.raiseError("unexpected tag name in " + GiftiXmlElements::TAG_METADATA + ": " +
                               xml.name().toString());
            }
        } else if (xml.isEndElement()) {
            break;
        }
    }
    afterReadingProcessing();
}

void GiftiMetaData::readCiftiXML2(QXmlStreamReader& xml)
{
    readCiftiXML1(xml);
}

void GiftiMetaData::readBorderFileXML1(QXmlStreamReader& xml)
{
    readCiftiXML1(xml);
}

void GiftiMetaData::readBorderFileXML3(QXmlStreamReader& xml)
{
    readCiftiXML1(xml);
}

void GiftiMetaData::readSceneFile3(QXmlStreamReader& xml)
{
    readCiftiXML1(xml);
}

void GiftiMetaData::readEntry(QXmlStreamReader& xml)
{
    AString name;
    AString value;
    bool haveName = false;
    bool haveValue = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == GiftiXmlElements::TAG_METADATA_NAME) {
                if (haveName) {
                    throw GiftiException(AString("MD element has multiple Name elements"));
                }
                name = xml.readElementText();
                haveName = true;
            } else if (xml.name() == GiftiXmlElements::TAG_METADATA_VALUE) {
                if (haveValue) {
                    throw GiftiException(AString("MD element has multiple Value elements"));
                }
                value = xml.readElementText();
                haveValue = true;
            } else {
                xml.raiseError("unexpected tag name in " + GiftiXmlElements::TAG_METADATA_ENTRY + ": " +
                               xml.name().toString());
            }
        } else if (xml.isEndElement()) {
            if (haveName && haveValue) {
                if (m_metadata.find(name) == m_metadata.end()) {
                    set(name, value);
                } else {
                    xml.raiseError("key '" + name + "' used more than once in " + GiftiXmlElements::TAG_METADATA);
                }
            } else if (haveName) {
                xml.raiseError(GiftiXmlElements::TAG_METADATA_ENTRY + " element has no " +
                               GiftiXmlElements::TAG_METADATA_VALUE + " element");
            } else if (haveValue) {
                xml.raiseError(GiftiXmlElements::TAG_METADATA_ENTRY + " element has no " +
                               GiftiXmlElements::TAG_METADATA_NAME + " element");
            } else {
                xml.raiseError(GiftiXmlElements::TAG_METADATA_ENTRY + " element has no " +
                               GiftiXmlElements::TAG_METADATA_NAME + " or " + GiftiXmlElements::TAG_METADATA_VALUE +
                               " element");
            }
            return;
        }
    }
}
