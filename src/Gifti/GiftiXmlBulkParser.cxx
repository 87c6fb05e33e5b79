#include "GiftiXmlBulkParser.h"

#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include <QFile>
#include <QXmlStreamReader>

#include "GiftiException.h"
#include "GiftiFileSaxReader.h"
#include "GiftiXmlElements.h"
#include "XmlAttributes.h"
#include "XmlSaxParserException.h"
#include "XmlSaxParserWithQt.h"

using namespace pelio;

namespace {

/// Text of one Data element as a byte range of the document.
struct Payload
{
    int64_t m_begin = 0;
    int64_t m_length = 0;
    bool m_cut = false; // left out of the skeleton, handed over as bytes
};

bool startsWith(const char* p, const char* end, const char* literal)
{
    const size_t n = std::strlen(literal);
    return (static_cast<size_t>(end - p) >= n) && (std::memcmp(p, literal, n) == 0);
}

const char* find(const char* p, const char* end, const char* literal)
{
    const size_t n = std::strlen(literal);
    if (p >= end) {
        return nullptr;
    }
    return static_cast<const char*>(memmem(p, static_cast<size_t>(end - p), literal, n));
}

bool isXmlSpace(const char c)
{
    return (c == ' ') || (c == '\n') || (c == '\r') || (c == '\t');
}

/**
 * Finds the text of every Data start tag in document order. A text is cut out only when it is plain
 * character data (no markup, no entity reference) directly followed by the Data end tag, so the XML
 * parser would have reported exactly these bytes. Documents whose markup this scan cannot follow
 * (a document type declaration with entity definitions, encodings other than UTF-8) are left whole.
 */
bool findPayloads(const char* data, const int64_t size, std::vector<Payload>& payloads)
{
    if (size >= 2) {
        const unsigned char b0 = static_cast<unsigned char>(data[0]);
        if ((b0 == 0xFE) || (b0 == 0xFF) || (data[0] == 0) || (data[1] == 0)) {
            return false;
        }
    }
    const char* p = data;
    const char* end = data + size;
    for (;;) {
        const char* lt =
            static_cast<const char*>((p < end) ? std::memchr(p, '<', static_cast<size_t>(end - p)) : nullptr);
        if (lt == nullptr) {
            return true;
        }
        const char* q = nullptr;
        if (startsWith(lt, end, "<!--")) {
            q = find(lt + 4, end, "-->");
            if (q == nullptr) {
                return true;
            }
            p = q + 3;
            continue;
        }
        if (startsWith(lt, end, "<![CDATA[")) {
            q = find(lt + 9, end, "]]>");
            if (q == nullptr) {
                return true;
            }
            p = q + 3;
            continue;
        }
        if (startsWith(lt, end, "<?")) {
            if (startsWith(lt, end, "<?xml") && (lt + 5 < end) && isXmlSpace(lt[5])) {
                const char* declEnd = find(lt, end, "?>");
                const char* limit = (declEnd != nullptr) ? declEnd : end;
                const char* enc = find(lt, limit, "encoding");
                if (enc != nullptr) {
                    const QByteArray lower = QByteArray(enc, static_cast<qsizetype>(limit - enc)).toLower();
                    if (!lower.contains("utf-8") && !lower.contains("utf8") && !lower.contains("ascii") &&
                        !lower.contains("iso-8859-1") && !lower.contains("latin1")) {
                        return false;
                    }
                }
            }
            q = find(lt + 2, end, "?>");
            if (q == nullptr) {
                return true;
            }
            p = q + 2;
            continue;
        }
        if (startsWith(lt, end, "<!DOCTYPE")) {
            // An external DTD is never loaded, so it cannot define entities; an internal subset could.
            char quote = 0;
            for (q = lt + 9; q < end; q++) {
                if (quote != 0) {
                    if (*q == quote) {
                        quote = 0;
                    }
                } else if ((*q == '"') || (*q == '\'')) {
                    quote = *q;
                } else if (*q == '[') {
                    return false;
                } else if (*q == '>') {
                    break;
                }
            }
            if (q >= end) {
                return true;
            }
            p = q + 1;
            continue;
        }
        if (startsWith(lt, end, "<!")) {
            return false;
        }
        if (startsWith(lt, end, "</")) {
            q = static_cast<const char*>(std::memchr(lt, '>', static_cast<size_t>(end - lt)));
            if (q == nullptr) {
                return true;
            }
            p = q + 1;
            continue;
        }
        const char* nameEnd = lt + 1;
        while ((nameEnd < end) && !isXmlSpace(*nameEnd) && (*nameEnd != '>') && (*nameEnd != '/')) {
            nameEnd++;
        }
        char quote = 0;
        for (q = nameEnd; q < end; q++) {
            if (quote != 0) {
                if (*q == quote) {
                    quote = 0;
                }
            } else if ((*q == '"') || (*q == '\'')) {
                quote = *q;
            } else if (*q == '>') {
                break;
            }
        }
        if (q >= end) {
            return true;
        }
        const bool selfClosing = (q[-1] == '/');
        p = q + 1;
        if (selfClosing || (nameEnd - (lt + 1) != 4) || (std::memcmp(lt + 1, "Data", 4) != 0)) {
            continue;
        }
        const char* next = static_cast<const char*>(std::memchr(p, '<', static_cast<size_t>(end - p)));
        if (next == nullptr) {
            return true;
        }
        Payload payload;
        payload.m_begin = p - data;
        payload.m_length = next - p;
        if (startsWith(next, end, "</Data") && (std::memchr(p, '&', static_cast<size_t>(next - p)) == nullptr)) {
            const char* t = next + 6;
            while ((t < end) && isXmlSpace(*t)) {
                t++;
            }
            payload.m_cut = (t < end) && (*t == '>');
        }
        payloads.push_back(payload);
        p = next;
    }
}

/// Turns the stream reader's tokens into the handler's callbacks and tracks where the parse is.
class SkeletonParser
{
public:
    SkeletonParser(const char* data, const std::vector<Payload>& payloads, GiftiFileSaxReader* handler)
        : m_data(data), m_payloads(payloads), m_handler(handler)
    {
    }

    /// Line numbers of the skeleton miss the lines of the payloads cut out before this point.
    int64_t documentLine(const int64_t skeletonLine, const int64_t payloadsBefore) const
    {
        int64_t line = skeletonLine;
        for (int64_t i = 0; (i < payloadsBefore) && (i < static_cast<int64_t>(m_payloads.size())); i++) {
            if (m_payloads[i].m_cut) {
                const char* p = m_data + m_payloads[i].m_begin;
                const char* end = p + m_payloads[i].m_length;
                while ((p = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)))) != nullptr) {
                    line++;
                    p++;
                }
            }
        }
        return line;
    }

    /// Message of a failure at a position, in the form the SAX parser reports it (via the handler).
    AString positionedMessage(const AString& message, const int64_t line, const int64_t column)
    {
        const XmlSaxParserException positioned(message, static_cast<int32_t>(line), static_cast<int32_t>(column));
        try {
            m_handler->fatalError(positioned);
        } catch (const XmlSaxParserException& e) {
            return e.whatString();
        }
        return positioned.whatString();
    }

    /// Runs the parse; returns the message of the first failure, empty when there is none.
    AString run(QXmlStreamReader& xml, std::vector<GiftiFileSaxReader::PendingDecode>& pending)
    {
        try {
            while (!xml.atEnd()) {
                switch (xml.readNext()) {
                case QXmlStreamReader::StartDocument:
                    m_handler->startDocument();
                    break;
                case QXmlStreamReader::EndDocument:
                    m_handler->endDocument();
                    break;
                case QXmlStreamReader::StartElement: {
                    XmlAttributes attributes;
                    for (const QXmlStreamAttribute& a : xml.attributes()) {
                        attributes.addAttribute(AString(a.qualifiedName().toString()), AString(a.value().toString()));
                    }
                    const AString qName = xml.qualifiedName().toString();
                    m_handler->startElement(AString(xml.namespaceUri().toString()), AString(xml.name().toString()),
                                            qName, attributes);
                    if (qName == GiftiXmlElements::TAG_DATA) {
                        if ((m_dataOrdinal < static_cast<int64_t>(m_payloads.size())) &&
                            m_payloads[m_dataOrdinal].m_cut) {
                            const Payload& payload = m_payloads[m_dataOrdinal];
                            m_handler->setDataPayload(m_data + payload.m_begin, payload.m_length);
                        }
                        m_dataOrdinal++;
                    }
                    break;
                }
                case QXmlStreamReader::EndElement: {
                    const size_t before = pending.size();
                    m_handler->endElement(AString(xml.namespaceUri().toString()), AString(xml.name().toString()),
                                          AString(xml.qualifiedName().toString()));
                    if (pending.size() > before) {
                        GiftiFileSaxReader::PendingDecode& work = pending.back();
                        work.m_lineNumber = xml.lineNumber();
                        work.m_columnNumber = xml.columnNumber();
                        work.m_payloadOrdinal = m_dataOrdinal;
                    }
                    break;
                }
                case QXmlStreamReader::Characters: {
                    const QByteArray utf8 = xml.text().toUtf8();
                    m_handler->characters(utf8.constData());
                    break;
                }
                default:
                    break;
                }
            }
            if (xml.hasError()) {
                return positionedMessage(xml.errorString(), documentLine(xml.lineNumber(), m_dataOrdinal),
                                         xml.columnNumber());
            }
        } catch (const XmlSaxParserException& e) {
            return positionedMessage(e.whatString(), documentLine(xml.lineNumber(), m_dataOrdinal), xml.columnNumber());
        }
        return "";
    }

    /// Decodes the collected arrays, several at a time; returns the message of the first failure in
    /// document order, empty when all succeed.
    AString decode(const std::vector<GiftiFileSaxReader::PendingDecode>& pending)
    {
        const int64_t count = static_cast<int64_t>(pending.size());
        std::vector<std::exception_ptr> failures(pending.size());
        // Work for one array (an array may hold several Data elements) stays on one thread, in order.
        std::vector<int64_t> groupStarts;
        for (int64_t i = 0; i < count; i++) {
            if ((i == 0) || (pending[i].m_array != pending[i - 1].m_array)) {
                groupStarts.push_back(i);
            }
        }
        groupStarts.push_back(count);
        const int64_t numberOfGroups = static_cast<int64_t>(groupStarts.size()) - 1;
        // Exceptions must not leave the parallel region: each is kept and reported after the loop.
#pragma omp parallel for schedule(dynamic, 1) if (numberOfGroups > 1)
        for (int64_t g = 0; g < numberOfGroups; g++) {
            for (int64_t i = groupStarts[g]; i < groupStarts[g + 1]; i++) {
                try {
                    pending[i].run();
                } catch (...) {
                    failures[i] = std::current_exception();
                    break;
                }
            }
        }
        for (int64_t i = 0; i < count; i++) {
            if (!failures[i]) {
                continue;
            }
            try {
                std::rethrow_exception(failures[i]);
            } catch (const GiftiException& e) {
                return positionedMessage(e.whatString(),
                                         documentLine(pending[i].m_lineNumber, pending[i].m_payloadOrdinal),
                                         pending[i].m_columnNumber);
            } catch (const std::bad_alloc&) {
                return positionedMessage("Not enough memory to read the data arrays.",
                                         documentLine(pending[i].m_lineNumber, pending[i].m_payloadOrdinal),
                                         pending[i].m_columnNumber);
            }
        }
        return "";
    }

private:
    const char* m_data;
    const std::vector<Payload>& m_payloads;
    GiftiFileSaxReader* m_handler;
    int64_t m_dataOrdinal = 0;
};

} // namespace

void GiftiXmlBulkParser::parseBytes(const char* data, const int64_t size, GiftiFileSaxReader* handler)
{
    std::vector<Payload> payloads;
    if (!findPayloads(data, size, payloads)) {
        payloads.clear();
    }
    QByteArray skeleton;
    bool anyCut = false;
    for (const Payload& p : payloads) {
        anyCut = anyCut || p.m_cut;
    }
    if (anyCut) {
        int64_t copied = 0;
        for (const Payload& p : payloads) {
            if (p.m_cut) {
                skeleton.append(data + copied, static_cast<qsizetype>(p.m_begin - copied));
                copied = p.m_begin + p.m_length;
            }
        }
        skeleton.append(data + copied, static_cast<qsizetype>(size - copied));
    } else {
        skeleton = QByteArray::fromRawData(data, static_cast<qsizetype>(size));
    }

    std::vector<GiftiFileSaxReader::PendingDecode> pending;
    handler->setDeferredDecodes(&pending);
    QXmlStreamReader xml(skeleton);
    // Prefixes are names like any other here, as in the SAX reader.
    xml.setNamespaceProcessing(false);
    SkeletonParser parser(data, payloads, handler);
    const AString parseFailure = parser.run(xml, pending);
    handler->setDeferredDecodes(nullptr);
    // Arrays decoded before a failure later in the document report their own failure first.
    const AString decodeFailure = parser.decode(pending);
    if (!decodeFailure.isEmpty()) {
        throw XmlSaxParserException(decodeFailure);
    }
    if (!parseFailure.isEmpty()) {
        throw XmlSaxParserException(parseFailure);
    }
}

void GiftiXmlBulkParser::parseFile(const AString& fileName, GiftiFileSaxReader* handler)
{
    if (fileName.startsWith("http://") || fileName.startsWith("https://")) {
        const QByteArray text = XmlSaxParserWithQt::fetchRemoteDocument(fileName);
        parseBytes(text.constData(), text.size(), handler);
        return;
    }

    QFile file(fileName);
    if (!file.open(QFile::ReadOnly)) {
        throw XmlSaxParserException("Unable to open file " + fileName);
    }
    const int64_t size = file.size();
    if (size <= 0) {
        const QByteArray all = file.readAll();
        parseBytes(all.constData(), all.size(), handler);
        return;
    }
    // Mapped, the payload bytes are read once, by the decoders.
    uchar* mapped = file.map(0, size);
    if (mapped != nullptr) {
        parseBytes(reinterpret_cast<const char*>(mapped), size, handler);
        file.unmap(mapped);
        return;
    }
    const QByteArray all = file.readAll();
    parseBytes(all.constData(), all.size(), handler);
}
