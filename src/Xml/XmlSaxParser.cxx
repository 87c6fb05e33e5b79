#include "XmlSaxParser.h"

#include "XmlSaxParserWithQt.h"

using namespace pelio;

XmlSaxParser::XmlSaxParser() : PelioObject() {}

XmlSaxParser::~XmlSaxParser() {}

XmlSaxParser* XmlSaxParser::createXmlParser()
{
    return new XmlSaxParserWithQt();
}
