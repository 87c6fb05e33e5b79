#include "GiftiMetaDataSaxReader.h"

#include "GiftiMetaData.h"
#include "GiftiXmlElements.h"
#include "PelioLogger.h"
#include "XmlSaxParserException.h"

using namespace pelio;

GiftiMetaDataSaxReader::GiftiMetaDataSaxReader(GiftiMetaData* metaData) : m_state(STATE_NONE), m_metaData(metaData)
{
    m_stateStack.push_back(m_state);
}

GiftiMetaDataSaxReader::~GiftiMetaDataSaxReader()
{
    if (m_metaData != nullptr) {
        m_metaData->afterReadingProcessing();
    }
}

void GiftiMetaDataSaxReader::startElement(const AString& /*namespaceURI*/, const AString& /*localName*/,
                                          const AString& qName, const XmlAttributes& /*attributes*/)
{
    const STATE previousState = m_state;
    switch (m_state) {
    case STATE_NONE:
        if (qName != GiftiXmlElements::TAG_METADATA) {
            throw XmlSaxParserException("Root element is \"" + qName + "\" but should be " +
                                        GiftiXmlElements::TAG_METADATA);
        }
        m_state = STATE_METADATA;
        break;
    case STATE_METADATA:
        if (qName != GiftiXmlElements::TAG_METADATA_ENTRY) {
            throw XmlSaxParserException("Child of " + GiftiXmlElements::TAG_METADATA + " is \"" + qName +
                                        "\" but should be " + GiftiXmlElements::TAG_METADATA_ENTRY);
        }
        // Each entry starts afresh so that a missing part never borrows from the entry before.
        m_metaDataName = "";
        m_metaDataValue = "";
        m_state = STATE_MD;
        break;
    case STATE_MD:
        if (qName == GiftiXmlElements::TAG_METADATA_NAME) {
            m_state = STATE_NAME;
        } else if (qName == GiftiXmlElements::TAG_METADATA_VALUE) {
            m_state = STATE_VALUE;
        } else {
            throw XmlSaxParserException("Child of " + GiftiXmlElements::TAG_METADATA_ENTRY + " is \"" + qName +
                                        "\" but should be one of \n   " + GiftiXmlElements::TAG_METADATA_NAME +
                                        "\n   " + GiftiXmlElements::TAG_METADATA_VALUE);
        }
        break;
    case STATE_NAME:
        throw XmlSaxParserException(GiftiXmlElements::TAG_METADATA_NAME + " has child \"" + qName +
                                    "\" but should not have any child nodes");
    case STATE_VALUE:
        throw XmlSaxParserException(GiftiXmlElements::TAG_METADATA_VALUE + " has child \"" + qName +
                                    "\" but should not have any child nodes");
    }
    m_stateStack.push_back(previousState);
    m_elementText = "";
}

void GiftiMetaDataSaxReader::endElement(const AString& /*namespaceURI*/, const AString& /*localName*/,
                                        const AString& /*qName*/)
{
    switch (m_state) {
    case STATE_VALUE:
        m_metaDataValue = m_elementText;
        break;
    case STATE_NAME:
        m_metaDataName = m_elementText;
        break;
    case STATE_MD:
        // An empty value is a value: keep it. An entry without a name cannot be stored.
        if (!m_metaDataName.isEmpty()) {
            if (m_metaData == nullptr) {
                throw XmlSaxParserException("ERROR: Have metadata name/value but no MetaDeta.");
            }
            m_metaData->set(m_metaDataName, m_metaDataValue);
        }
        m_metaDataName = "";
        m_metaDataValue = "";
        break;
    default:
        break;
    }
    m_elementText = "";
    if (m_stateStack.empty()) {
        throw XmlSaxParserException("State stack is empty while reading XML MetaData.");
    }
    m_state = m_stateStack.back();
    m_stateStack.pop_back();
}

void GiftiMetaDataSaxReader::characters(const char* ch)
{
    if (ch != nullptr) {
        m_elementText += AString::fromUtf8(ch);
    }
}

void GiftiMetaDataSaxReader::fatalError(const XmlSaxParserException& e)
{
    PelioLogSevere("XML Parser Fatal Error: " + e.whatString());
    throw XmlSaxParserException(e);
}

void GiftiMetaDataSaxReader::warning(const XmlSaxParserException& e)
{
    PelioLogWarning("XML Parser Warning: " + e.whatString());
}

void GiftiMetaDataSaxReader::error(const XmlSaxParserException& e)
{
    throw XmlSaxParserException(e);
}

void GiftiMetaDataSaxReader::startDocument() {}

void GiftiMetaDataSaxReader::endDocument() {}
