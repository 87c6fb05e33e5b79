#include "GiftiLabelTableSaxReader.h"

#include "GiftiLabel.h"
#include "GiftiLabelTable.h"
#include "GiftiXmlElements.h"
#include "PelioLogger.h"
#include "XmlAttributes.h"
#include "XmlSaxParserException.h"

using namespace pelio;

GiftiLabelTableSaxReader::GiftiLabelTableSaxReader(GiftiLabelTable* labelTable)
    : m_state(STATE_NONE), m_labelTable(labelTable)
{
    m_stateStack.push_back(m_state);
}

GiftiLabelTableSaxReader::~GiftiLabelTableSaxReader() {}

void GiftiLabelTableSaxReader::readLabelAttributes(const XmlAttributes& attributes)
{
    AString keyText = attributes.getValue(GiftiXmlElements::ATTRIBUTE_LABEL_KEY);
    if (keyText.isEmpty()) {
        keyText = attributes.getValue(GiftiXmlElements::ATTRIBUTE_LABEL_INDEX_obsolete);
    }
    if (keyText.isEmpty()) {
        throw XmlSaxParserException("Tag " + GiftiXmlElements::TAG_LABEL + " is missing its " +
                                    GiftiXmlElements::ATTRIBUTE_LABEL_KEY);
    }
    // Keys that do not parse or fit would all become 0 and overwrite one another.
    bool ok = false;
    m_labelKey = keyText.toInt(&ok);
    if (!ok) {
        throw XmlSaxParserException("Tag " + GiftiXmlElements::TAG_LABEL + " has the key \"" + keyText +
                                    "\", which is not a 32-bit integer");
    }

    float rgba[4];
    GiftiLabel::getDefaultColor(rgba);
    const AString colorNames[4] = {GiftiXmlElements::ATTRIBUTE_LABEL_RED, GiftiXmlElements::ATTRIBUTE_LABEL_GREEN,
                                   GiftiXmlElements::ATTRIBUTE_LABEL_BLUE, GiftiXmlElements::ATTRIBUTE_LABEL_ALPHA};
    for (int i = 0; i < 4; i++) {
        const AString text = attributes.getValue(colorNames[i]);
        if (!text.isEmpty()) {
            rgba[i] = text.toFloat();
        }
    }
    m_labelRed = rgba[0];
    m_labelGreen = rgba[1];
    m_labelBlue = rgba[2];
    m_labelAlpha = rgba[3];

    m_labelX = attributes.getValueAsFloat(GiftiXmlElements::ATTRIBUTE_LABEL_X, 0.0f);
    m_labelY = attributes.getValueAsFloat(GiftiXmlElements::ATTRIBUTE_LABEL_Y, 0.0f);
    m_labelZ = attributes.getValueAsFloat(GiftiXmlElements::ATTRIBUTE_LABEL_Z, 0.0f);
}

void GiftiLabelTableSaxReader::startElement(const AString& /*namespaceURI*/, const AString& /*localName*/,
                                            const AString& qName, const XmlAttributes& attributes)
{
    const STATE previousState = m_state;
    switch (m_state) {
    case STATE_NONE:
        if (qName != GiftiXmlElements::TAG_LABEL_TABLE) {
            throw XmlSaxParserException("Root element is \"" + qName + "\" but should be " +
                                        GiftiXmlElements::TAG_LABEL_TABLE);
        }
        m_state = STATE_LABEL_TABLE;
        break;
    case STATE_LABEL_TABLE:
        if (qName != GiftiXmlElements::TAG_LABEL) {
            throw XmlSaxParserException("Child of " + GiftiXmlElements::TAG_LABEL_TABLE + " is \"" + qName +
                                        "\" but should be " + GiftiXmlElements::TAG_LABEL);
        }
        m_state = STATE_LABEL;
        readLabelAttributes(attributes);
        break;
    case STATE_LABEL:
        throw XmlSaxParserException(GiftiXmlElements::TAG_LABEL + " has child \"" + qName +
                                    "\" but should not have any child nodes");
    }
    m_stateStack.push_back(previousState);
    m_elementText = "";
}

void GiftiLabelTableSaxReader::endElement(const AString& /*namespaceURI*/, const AString& /*localName*/,
                                          const AString& /*qName*/)
{
    if (m_state == STATE_LABEL) {
        AString name = m_elementText;
        if (((name == "unknown") || (name == "Unknown")) && (m_labelAlpha == 0.0f)) {
            if (m_unlabeledLabelSeen) {
                PelioLogWarning("found multiple label elements that should be interpreted as unlabeled");
            } else {
                m_unlabeledLabelSeen = true;
                PelioLogFiner("Using '" + name + "' label as unlabeled key");
                name = "???";
            }
        } else if (name == "???") {
            if (m_unlabeledLabelSeen) {
                PelioLogWarning("found multiple label elements that should be interpreted as unlabeled");
            }
            m_unlabeledLabelSeen = true;
        }
        m_labelTable->setLabel(m_labelKey, name, m_labelRed, m_labelGreen, m_labelBlue, m_labelAlpha, m_labelX,
                               m_labelY, m_labelZ);
    }
    m_elementText = "";
    if (m_stateStack.empty()) {
        throw XmlSaxParserException("State stack is empty while reading GiftiLabelTable.");
    }
    m_state = m_stateStack.back();
    m_stateStack.pop_back();
}

void GiftiLabelTableSaxReader::characters(const char* ch)
{
    if (ch != nullptr) {
        m_elementText += AString::fromUtf8(ch);
    }
}

void GiftiLabelTableSaxReader::fatalError(const XmlSaxParserException& e)
{
    throw XmlSaxParserException(e);
}

void GiftiLabelTableSaxReader::warning(const XmlSaxParserException& e)
{
    PelioLogWarning("XML Parser Warning: " + e.whatString());
}

void GiftiLabelTableSaxReader::error(const XmlSaxParserException& e)
{
    throw XmlSaxParserException(e);
}

void GiftiLabelTableSaxReader::startDocument() {}

void GiftiLabelTableSaxReader::endDocument() {}
