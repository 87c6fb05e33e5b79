#include <gtest/gtest.h>

#include "GiftiXmlElements.h"
#include "XmlSaxParserException.h"
#include "XmlUtilities.h"

using namespace pelio;

TEST(XmlUtilities, EncodeDecode)
{
    EXPECT_EQ(XmlUtilities::encodeXmlSpecialCharacters("a<b & 'c'"), AString("a&lt;b &amp; &apos;c&apos;"));
    EXPECT_EQ(XmlUtilities::decodeXmlSpecialCharacters("a&lt;b &amp; &apos;c&apos;"), AString("a<b & 'c'"));
    EXPECT_EQ(XmlUtilities::decodeXmlSpecialCharacters("&amp;lt;"), AString("&lt;"));
    EXPECT_EQ(XmlUtilities::decodeXmlSpecialCharacters("&#65;"), AString("&#65;"));
    const AString all = "&<>'\" &amp; plain";
    EXPECT_EQ(XmlUtilities::decodeXmlSpecialCharacters(XmlUtilities::encodeXmlSpecialCharacters(all)), all);
}

TEST(XmlUtilities, Messages)
{
    EXPECT_EQ(XmlUtilities::createInvalidRootElementMessage("GIFTI", "Foo"),
              AString("Root element is \"Foo\" but should be GIFTI\""));
    EXPECT_EQ(XmlUtilities::createInvalidChildElementMessage("P", "C"),
              AString("\"P contains invalid child named \"C\""));
    EXPECT_EQ(XmlUtilities::createInvalidAttributeMessage("E", "a", "v"),
              AString("Element E has an attribute named a with the invalid value v"));
    EXPECT_EQ(XmlUtilities::createInvalidVersionMessage(1.0f, 2.5f),
              AString("File version is 2.5 but versions newer than 1 are not supported.  Check for update to your "
                      "software.\n"));
    EXPECT_EQ(XmlUtilities::createInvalidNumberOfElementsMessage("E", 4, 3),
              AString("E should contain 4 elements but contains 3"));
    EXPECT_EQ(GiftiXmlElements::getAttributeDimension(0), AString("Dim0"));
    EXPECT_EQ(GiftiXmlElements::getAttributeDimension(12), AString("Dim12"));
    EXPECT_EQ(GiftiXmlElements::TAG_LABEL_TABLE, AString("LabelTable"));
}

TEST(XmlUtilities, ArrayOfNumbersFromText)
{
    std::vector<float> f{9.0f};
    XmlUtilities::getArrayOfNumbersFromText("E", "1 2 3", 3, f);
    EXPECT_EQ(f, (std::vector<float>{1.0f, 2.0f, 3.0f}));

    std::vector<int32_t> i;
    XmlUtilities::getArrayOfNumbersFromText("E", " 4 x 5\n", 2, i);
    EXPECT_EQ(i, (std::vector<int32_t>{4, 5}));

    try {
        XmlUtilities::getArrayOfNumbersFromText("Elem", "1 2 3", 4, f);
        FAIL();
    } catch (const XmlSaxParserException& e) {
        EXPECT_EQ(e.whatString(), AString("Elem should contain 4 elements but contains 3"));
        EXPECT_EQ(f.size(), 3u); // the numbers read stay
    }
}
