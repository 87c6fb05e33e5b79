#include "XmlSaxParserHandlerDefault.h"

#include "PelioLogger.h"

using namespace pelio;

XmlSaxParserHandlerDefault::~XmlSaxParserHandlerDefault() = default;

void XmlSaxParserHandlerDefault::startElement(const AString&, const AString&, const AString&, const XmlAttributes&) {}

void XmlSaxParserHandlerDefault::endElement(const AString&, const AString&, const AString&) {}

void XmlSaxParserHandlerDefault::characters(const char*) {}

void XmlSaxParserHandlerDefault::warning(const XmlSaxParserException& exception)
{
    PelioLogWarning("XML Parser Warning: " + exception.whatString());
}

void XmlSaxParserHandlerDefault::error(const XmlSaxParserException& exception)
{
    throw XmlSaxParserException(exception);
}

void XmlSaxParserHandlerDefault::fatalError(const XmlSaxParserException& exception)
{
    throw XmlSaxParserException(exception);
}

void XmlSaxParserHandlerDefault::startDocument() {}

void XmlSaxParserHandlerDefault::endDocument() {}
