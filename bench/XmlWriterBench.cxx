// Cost of writing large element text (GIFTI Base64 data) and of parsing it back.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <streambuf>

#include "XmlSaxParser.h"
#include "XmlSaxParserHandlerInterface.h"
#include "XmlWriter.h"

using namespace pelio;

namespace {

AString base64LikeText(const int64_t bytes)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    QString s;
    s.reserve(bytes);
    for (int64_t i = 0; i < bytes; i++) {
        s.append(QChar(alphabet[(i * 7) % 64]));
    }
    return s;
}

/// Output sink that only counts, so the timing is the writer's and not a growing string's.
class CountingBuffer : public std::streambuf
{
public:
    int64_t count = 0;

protected:
    std::streamsize xsputn(const char*, std::streamsize n) override
    {
        count += n;
        return n;
    }
    int_type overflow(int_type c) override
    {
        count++;
        return c;
    }
};

class CountingHandler : public XmlSaxParserHandlerInterface
{
public:
    int64_t characterBytes = 0;
    void startElement(const AString&, const AString&, const AString&, const XmlAttributes&) override {}
    void endElement(const AString&, const AString&, const AString&) override {}
    void characters(const char* ch) override { characterBytes += static_cast<int64_t>(strlen(ch)); }
    void warning(const XmlSaxParserException&) override {}
    void error(const XmlSaxParserException& e) override { throw e; }
    void fatalError(const XmlSaxParserException& e) override { throw e; }
    void startDocument() override {}
    void endDocument() override {}
};

void BM_WriteElementText(benchmark::State& state)
{
    // A negative size asks for text full of characters that must be escaped.
    const int64_t size = std::abs(state.range(0));
    AString text = base64LikeText(size);
    if (state.range(0) < 0) {
        text.replace('A', '&');
    }
    for (auto _ : state) {
        CountingBuffer buffer;
        std::ostream out(&buffer);
        XmlWriter writer(out);
        writer.writeElementCharacters("Data", text);
        benchmark::DoNotOptimize(buffer.count);
    }
    state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_WriteElementText)->Arg(1 << 20)->Arg(16 << 20)->Arg(-(1 << 20))->Unit(benchmark::kMillisecond);

void BM_ParseElementText(benchmark::State& state)
{
    std::ostringstream out;
    XmlWriter writer(out);
    writer.writeElementCharacters("Data", base64LikeText(state.range(0)));
    const AString xml = QString::fromStdString(out.str());
    std::unique_ptr<XmlSaxParser> parser(XmlSaxParser::createXmlParser());
    for (auto _ : state) {
        CountingHandler handler;
        parser->parseString(xml, &handler);
        benchmark::DoNotOptimize(handler.characterBytes);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParseElementText)->Arg(1 << 20)->Arg(16 << 20)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
