#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LogManager.h"
#include "PelioLogger.h"
#include "XmlSaxParser.h"
#include "XmlSaxParserException.h"
#include "XmlSaxParserHandlerDefault.h"

using namespace pelio;

namespace {

/// Needs only the element names; every other callback is the default.
class ElementNames : public XmlSaxParserHandlerDefault
{
public:
    std::vector<std::string> names;

    void startElement(const AString&, const AString& localName, const AString&, const XmlAttributes&) override
    {
        names.push_back(localName.toStdString());
    }
};

} // namespace

TEST(XmlSaxParserHandlerDefault, ReaderOverridingOneCallbackParses)
{
    std::unique_ptr<XmlSaxParser> parser(XmlSaxParser::createXmlParser());
    ElementNames h;
    parser->parseString("<?xml version=\"1.0\"?><A x=\"1\">text<B/><C>more</C></A>", &h);
    EXPECT_EQ(h.names, (std::vector<std::string>{"A", "B", "C"}));
}

TEST(XmlSaxParserHandlerDefault, BrokenDocumentsStillFail)
{
    const char* broken[] = {"<A><B></A>", "<A>", "<A x=1/>"};
    for (const char* text : broken) {
        std::unique_ptr<XmlSaxParser> parser(XmlSaxParser::createXmlParser());
        ElementNames h;
        EXPECT_THROW(parser->parseString(text, &h), XmlSaxParserException) << text;
    }
}

TEST(XmlSaxParserHandlerDefault, ErrorsRethrowAndWarningsLog)
{
    ElementNames h;
    const XmlSaxParserException problem("bad thing", 3, 7);
    for (const bool fatal : {false, true}) {
        try {
            if (fatal) {
                h.fatalError(problem);
            } else {
                h.error(problem);
            }
            FAIL() << "expected a rethrow";
        } catch (const XmlSaxParserException& e) {
            EXPECT_EQ(e.whatString(), problem.whatString());
            EXPECT_EQ(e.getLineNumber(), 3);
            EXPECT_EQ(e.getColumnNumber(), 7);
        }
    }

    if (PelioLogger::logger == nullptr) {
        LogManager::createLogManager();
    }
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(h.warning(problem));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("XML Parser Warning: bad thing"), std::string::npos) << err;
}
