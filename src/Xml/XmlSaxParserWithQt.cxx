#include "XmlSaxParserWithQt.h"

#include <cstring>
#include <vector>

#include <QFile>
#include <QXmlDefaultHandler>
#include <QXmlInputSource>
#include <QXmlSimpleReader>

#include "PelioHttpManager.h"
#include "XmlAttributes.h"
#include "XmlSaxParserException.h"
#include "XmlSaxParserHandlerInterface.h"

using namespace pelio;

/// Adapter from the toolkit's callbacks to the system's handler. An XmlSaxParserException thrown by the
/// handler is kept as the error text and turned into a false return, which makes the toolkit's reader
/// stop and report a fatal error at its current position. Other exceptions pass through unchanged.
class XmlSaxParserWithQt::PrivateHandler : public QXmlDefaultHandler
{
public:
    explicit PrivateHandler(XmlSaxParserHandlerInterface* handler) : m_handler(handler) {}

    bool startDocument() override
    {
        try {
            m_handler->startDocument();
        } catch (const XmlSaxParserException& e) {
            return keep(e);
        }
        return true;
    }

    bool endDocument() override
    {
        try {
            m_handler->endDocument();
        } catch (const XmlSaxParserException& e) {
            return keep(e);
        }
        return true;
    }

    bool startElement(const QString& namespaceURI, const QString& localName, const QString& qName,
                      const QXmlAttributes& atts) override
    {
        try {
            XmlAttributes attributes;
            const int num = atts.count();
            for (int i = 0; i < num; i++) {
                attributes.addAttribute(AString(atts.qName(i)), AString(atts.value(i)));
            }
            m_handler->startElement(namespaceURI, localName, qName, attributes);
        } catch (const XmlSaxParserException& e) {
            return keep(e);
        }
        return true;
    }

    bool endElement(const QString& namespaceURI, const QString& localName, const QString& qName) override
    {
        try {
            m_handler->endElement(namespaceURI, localName, qName);
        } catch (const XmlSaxParserException& e) {
            return keep(e);
        }
        return true;
    }

    bool characters(const QString& ch) override
    {
        try {
            const QByteArray utf8 = ch.toUtf8();
            m_handler->characters(utf8.constData());
        } catch (const XmlSaxParserException& e) {
            return keep(e);
        }
        return true;
    }

    bool warning(const QXmlParseException& exception) override
    {
        try {
            m_handler->warning(toException(exception));
        } catch (const XmlSaxParserException& e) {
            return keep(e);
        }
        return true;
    }

    bool error(const QXmlParseException& exception) override
    {
        try {
            m_handler->error(toException(exception));
        } catch (const XmlSaxParserException& e) {
            return keep(e);
        }
        return true;
    }

    bool fatalError(const QXmlParseException& exception) override
    {
        try {
            m_handler->fatalError(toException(exception));
        } catch (const XmlSaxParserException& e) {
            return keep(e);
        }
        return true;
    }

    QString errorString() const override { return m_errorMessage; }

    const AString& getErrorMessage() const { return m_errorMessage; }

private:
    bool keep(const XmlSaxParserException& e)
    {
        m_errorMessage = e.whatString();
        return false;
    }

    static XmlSaxParserException toException(const QXmlParseException& e)
    {
        return XmlSaxParserException(AString(e.message()), e.lineNumber(), e.columnNumber());
    }

    XmlSaxParserHandlerInterface* m_handler;
    AString m_errorMessage;
};

XmlSaxParserWithQt::XmlSaxParserWithQt() : XmlSaxParser() {}

XmlSaxParserWithQt::~XmlSaxParserWithQt() {}

namespace {

void runReader(QXmlInputSource& source, XmlSaxParserHandlerInterface* handler)
{
    XmlSaxParserWithQt::PrivateHandler adapter(handler);
    QXmlSimpleReader reader;
    reader.setContentHandler(&adapter);
    reader.setErrorHandler(&adapter);
    // No entity resolver: external entities are skipped, never fetched or read from disk.
    if (!reader.parse(&source, false)) {
        throw XmlSaxParserException(adapter.getErrorMessage());
    }
}

} // namespace

void XmlSaxParserWithQt::parseFile(const AString& fileName, XmlSaxParserHandlerInterface* handler)
{
    if (fileName.startsWith("http://") || fileName.startsWith("https://")) {
        parseString(AString(QString::fromUtf8(fetchRemoteDocument(fileName))), handler);
        return;
    }

    QFile file(fileName);
    if (!file.open(QFile::ReadOnly)) {
        throw XmlSaxParserException("Unable to open file " + fileName);
    }
    QXmlInputSource source(&file);
    runReader(source, handler);
    file.close();
}

QByteArray XmlSaxParserWithQt::fetchRemoteDocument(const AString& url)
{
    PelioHttpRequest request;
    request.m_method = GET;
    request.m_url = url;
    PelioHttpResponse response;
    PelioHttpManager::httpRequest(request, response);
    if (!response.m_ok) {
        throw XmlSaxParserException("HTTP error retrieving: " + url +
                                    "\nHTTP Response Code=" + AString::number(response.m_responseCode));
    }
    const std::vector<char>& body = response.m_body;
    const void* zero = body.empty() ? nullptr : std::memchr(body.data(), 0, body.size());
    const int64_t length =
        (zero != nullptr) ? (static_cast<const char*>(zero) - body.data()) : static_cast<int64_t>(body.size());
    return QByteArray(body.data(), length);
}

void XmlSaxParserWithQt::parseString(const AString& xmlString, XmlSaxParserHandlerInterface* handler)
{
    QXmlInputSource source;
    source.setData(xmlString);
    runReader(source, handler);
}
