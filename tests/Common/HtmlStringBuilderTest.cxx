#include <gtest/gtest.h>

#include "HtmlStringBuilder.h"

using namespace pelio;

TEST(HtmlStringBuilder, AppendsFragments)
{
    HtmlStringBuilder b;
    b.add("a");
    b.add(7);
    b.add(0.5f);
    b.addBold(1.0e6f);
    b.addBold("<x>");
    b.addSpaces(2);
    b.addLineBreaks(0);
    b.addLineBreaks(-1);
    b.addParagraph();
    b.addHyperlink("site.org", "p/q");
    EXPECT_EQ(b.toString(), AString("a70.5<BOLD>1e+06</BOLD><BOLD><x></BOLD>&nbsp;&nbsp;<P></P>"
                                    "<a href=\"http://site.org/p/q\">p/q</a>"));
    EXPECT_EQ(b.length(), b.toString().length());
    b.clear();
    EXPECT_EQ(b.length(), 0);
}

TEST(HtmlStringBuilder, PageFormDropsOneTrailingBreakPerCall)
{
    HtmlStringBuilder b;
    b.addLine("a");
    EXPECT_EQ(b.toStringWithHtmlBody(), AString("<HTML><BODY>a</BODY></HTML>"));
    EXPECT_EQ(b.toString(), AString("a"));

    HtmlStringBuilder two;
    two.add("a");
    two.addLineBreaks(2);
    EXPECT_EQ(two.toStringWithHtmlBodyForToolTip(),
              AString("<HTML><BODY><p style='white-space:pre'>a<BR></BR></p></BODY></HTML>"));
    EXPECT_EQ(two.toStringWithHtmlBody(), AString("<HTML><BODY>a</BODY></HTML>"));
    EXPECT_EQ(two.toStringWithHtmlBody(), AString("<HTML><BODY>a</BODY></HTML>"));

    HtmlStringBuilder lower;
    lower.add("a<br></br>");
    EXPECT_EQ(lower.toStringWithHtmlBody(), AString("<HTML><BODY>a<br></br></BODY></HTML>"));
}
