#include <gtest/gtest.h>

#include <stdexcept>

#include "XmlAttributes.h"
#include "XmlSaxParserException.h"

using namespace pelio;

TEST(XmlAttributes, AddersFormatValues)
{
    XmlAttributes a;
    a.addAttribute("s", AString("text"));
    a.addAttribute("c", "c-text");
    a.addAttribute("i", int32_t(-12));
    a.addAttribute("l", int64_t(5000000000LL));
    a.addAttribute("f1", 0.1f);
    a.addAttribute("f2", 1234567.0f);
    a.addAttribute("d", 0.5);
    a.addAttribute("b", true);
    a.addAttribute("v", std::vector<int32_t>{1, 2, 3}, ",");
    a.addAttribute("e", std::vector<int32_t>{}, ",");
    a.addAttribute("v64", std::vector<int64_t>{-1, 5000000000LL}, " ");
    const std::vector<std::pair<const char*, const char*>> expected = {
        {"s", "text"},           {"c", "c-text"}, {"i", "-12"},  {"l", "5000000000"}, {"f1", "0.1"},
        {"f2", "1.23457e+06"},   {"d", "0.5"},    {"b", "true"}, {"v", "1,2,3"},      {"e", ""},
        {"v64", "-1 5000000000"}};
    ASSERT_EQ(a.getNumberOfAttributes(), int32_t(expected.size()));
    for (size_t i = 0; i < expected.size(); i++) {
        EXPECT_EQ(a.getName(i), AString(expected[i].first));
        EXPECT_EQ(a.getValue(i), AString(expected[i].second)) << expected[i].first;
    }
    a.clear();
    EXPECT_EQ(a.getNumberOfAttributes(), 0);
}

TEST(XmlAttributes, TypedGettersAndTheirFailures)
{
    XmlAttributes a;
    a.addAttribute("n", "12");
    a.addAttribute("frac", "12.5");
    a.addAttribute("empty", "");
    a.addAttribute("big", "3000000000");
    a.addAttribute("x", "x");
    a.addAttribute("n", "99");
    a.addAttribute("t", "TRUE");
    a.addAttribute("t2", "1.0");
    a.addAttribute("no", "yes");

    EXPECT_EQ(a.getValueAsInt("n", 0), 12); // first of two equal names
    EXPECT_EQ(a.getIndex("n"), 0);
    EXPECT_EQ(a.getIndex("absent"), -1);
    EXPECT_EQ(a.getValueAsInt("absent", 7), 7);
    EXPECT_FLOAT_EQ(a.getValueAsFloat("frac", 0.0f), 12.5f);
    EXPECT_EQ(a.getValue("absent", "dflt"), AString("dflt"));
    EXPECT_TRUE(a.getValueAsBoolean("t", false));
    EXPECT_TRUE(a.getValueAsBoolean("t2", false));
    EXPECT_FALSE(a.getValueAsBoolean("no", true));
    EXPECT_TRUE(a.getValueAsBoolean("absent", true));

    for (const char* name : {"frac", "empty", "big", "x"}) {
        try {
            a.getValueAsInt(name, 1); // a present value that does not parse fails although a default is given
            FAIL() << name;
        } catch (const XmlSaxParserException& e) {
            EXPECT_EQ(e.whatString(), "integer required for XML attribute " + AString(name) + ", got '" +
                                          a.getValue(name, "") + "' instead");
        }
    }
    try {
        a.getValueAsFloat("x", 1.0f);
        FAIL();
    } catch (const XmlSaxParserException& e) {
        EXPECT_EQ(e.whatString(), AString("float required for XML attribute x, got 'x' instead"));
    }
    for (auto call : {+[](const XmlAttributes& at) { at.getValueRequired("gone"); },
                      +[](const XmlAttributes& at) { at.getValueAsIntRequired("gone"); },
                      +[](const XmlAttributes& at) { at.getValueAsFloatRequired("gone"); }}) {
        try {
            call(a);
            FAIL();
        } catch (const XmlSaxParserException& e) {
            EXPECT_EQ(e.whatString(), AString("required attribute gone missing"));
        }
    }
    EXPECT_EQ(a.getValueAsIntRequired("n"), 12);
    EXPECT_THROW(a.getName(-1), std::out_of_range);
    EXPECT_THROW(a.getValue(100), std::out_of_range);
    EXPECT_EQ(a.getNumberOfAttributes(), 9); // failures change nothing
}

TEST(XmlSaxParserException, WhatStringCarriesPosition)
{
    EXPECT_EQ(XmlSaxParserException("m", 12, 5).whatString(), AString("m\nline number: 12 column number: 5"));
    EXPECT_EQ(XmlSaxParserException("m", -1, 5).whatString(), AString("m column number: 5"));
    EXPECT_EQ(XmlSaxParserException("m", 0, -1).whatString(), AString("m\nline number: 0"));
    EXPECT_EQ(XmlSaxParserException("m").whatString(), AString("m"));
    const XmlSaxParserException original("m", 3, 4);
    const XmlSaxParserException copy(original);
    EXPECT_EQ(copy.getLineNumber(), 3);
    EXPECT_EQ(copy.getColumnNumber(), 4);
    const XmlSaxParserException fromBase(PelioException("base"));
    EXPECT_EQ(fromBase.whatString(), AString("base"));
    EXPECT_EQ(fromBase.getLineNumber(), -1);
}
