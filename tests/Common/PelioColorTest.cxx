#include <gtest/gtest.h>

#include "PelioColor.h"

using namespace pelio;

namespace {
PelioColor customColor(const std::array<uint8_t, 4>& rgba)
{
    PelioColor color;
    color.setPelioColorEnum(PelioColorEnum::CUSTOM);
    color.setCustomColorRGBA(rgba);
    return color;
}
} // namespace

TEST(PelioColor, DefaultAndEquality)
{
    PelioColor color;
    EXPECT_EQ(color.getPelioColorEnum(), PelioColorEnum::RED);
    EXPECT_EQ(color.getRGBA(), (std::array<uint8_t, 4>{255, 0, 0, 255}));
    EXPECT_EQ(color.getFloatRGBA(), (std::array<float, 4>{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(color.toString(), AString("PelioColor=RED"));

    PelioColor gray;
    gray.setPelioColorEnum(PelioColorEnum::GRAY);
    EXPECT_EQ(gray.getFloatRGBA()[0], 127.0f / 255.0f);

    PelioColor blueA;
    PelioColor blueB;
    blueA.setPelioColorEnum(PelioColorEnum::BLUE);
    blueB.setPelioColorEnum(PelioColorEnum::BLUE);
    blueB.setCustomColorRGBA({1, 2, 3, 4});
    EXPECT_TRUE(blueA == blueB);
    EXPECT_EQ(blueB.getRGBA(), (std::array<uint8_t, 4>{0, 0, 255, 255}));

    const PelioColor customA = customColor({10, 20, 30, 40});
    const PelioColor customB = customColor({10, 20, 30, 41});
    EXPECT_TRUE(customA != customB);
    EXPECT_EQ(customA.toString(), AString("PelioColor=CUSTOM, RGBA=10,20,30,40"));
    EXPECT_EQ(customA.getRGBA(), (std::array<uint8_t, 4>{10, 20, 30, 40}));

    PelioColor copy(customA);
    EXPECT_TRUE(copy == customA);
    copy = copy;
    EXPECT_EQ(copy.getCustomColorRGBA(), customA.getCustomColorRGBA());
}

TEST(PelioColor, XmlAndJsonForms)
{
    PelioColor color;
    EXPECT_EQ(color.encodeInXML(),
              AString("<PelioColor Version=\"1\" Name=\"RED\" R=\"255\" G=\"0\" B=\"0\" A=\"255\"/>"));
    EXPECT_EQ(color.encodeInJson(), AString("{\"A\":\"255\",\"B\":\"0\",\"G\":\"0\",\"Name\":\"RED\",\"R\":\"255\","
                                            "\"Version\":\"1\"}"));

    // Round trips keep the custom bytes, also of named colours.
    PelioColor named;
    named.setPelioColorEnum(PelioColorEnum::TEAL);
    named.setCustomColorRGBA({9, 8, 7, 6});
    for (const PelioColor& original : {customColor({10, 20, 30, 40}), named}) {
        AString error("stale");
        PelioColor fromXml;
        ASSERT_TRUE(fromXml.decodeFromXML(original.encodeInXML(), error)) << error.toStdString();
        EXPECT_TRUE(error.isEmpty());
        EXPECT_EQ(fromXml.getPelioColorEnum(), original.getPelioColorEnum());
        EXPECT_EQ(fromXml.getCustomColorRGBA(), original.getCustomColorRGBA());
        PelioColor fromJson;
        ASSERT_TRUE(fromJson.decodeFromJson(original.encodeInJson(), error)) << error.toStdString();
        EXPECT_EQ(fromJson.getPelioColorEnum(), original.getPelioColorEnum());
        EXPECT_EQ(fromJson.getCustomColorRGBA(), original.getCustomColorRGBA());
    }
}

TEST(PelioColor, XmlDecodingErrorsResetToDefault)
{
    const struct
    {
        const char* xml;
        const char* error;
    } cases[] = {
        {"", "start element not found"},
        {"<PelioColor", "start element not found"},
        {"<Color Version=\"1\" Name=\"RED\"/>", "invalid element name: Color"},
        {"<PelioColor Name=\"RED\"/>", "version is missing"},
        {"<PelioColor Version=\"2\" Name=\"RED\"/>", "version unsupported=\"2\""},
        {"<PelioColor Version=\"1\" Name=\"red\"/>", "invalid color name=\"red\""},
        {"<PelioColor Version=\"1\"/>", "invalid color name=\"\""},
    };
    for (const auto& c : cases) {
        PelioColor color = customColor({1, 2, 3, 4});
        AString error;
        EXPECT_FALSE(color.decodeFromXML(c.xml, error)) << c.xml;
        EXPECT_EQ(error, "PelioColor xml decoding " + AString(c.error)) << c.xml;
        EXPECT_TRUE(color == PelioColor()) << c.xml;
        EXPECT_EQ(color.getCustomColorRGBA(), (std::array<uint8_t, 4>{255, 0, 0, 255}));
    }

    // Components wrap to 8 bits, and missing or bad ones read as 0.
    PelioColor color;
    AString error;
    ASSERT_TRUE(color.decodeFromXML("<?xml version=\"1.0\"?><!-- c --><PelioColor Version=\"1\" Name=\"CUSTOM\" "
                                    "R=\"300\" G=\"-1\" B=\"x\"/>",
                                    error));
    EXPECT_EQ(color.getRGBA(), (std::array<uint8_t, 4>{44, 255, 0, 0}));
}

TEST(PelioColor, JsonDecodingErrors)
{
    PelioColor color = customColor({1, 2, 3, 4});
    AString error;
    EXPECT_FALSE(color.decodeFromJson("{", error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(color.getPelioColorEnum(), PelioColorEnum::CUSTOM); // unchanged

    const struct
    {
        const char* json;
        AString error;
    } cases[] = {
        {"{\"Name\":\"RED\"}", "Version attribute is missing from: {\"Name\":\"RED\"}"},
        {"[1]", "Version attribute is missing from: [1]"},
        {"{\"Version\":1}", "Version invalid in: {\"Version\":1}"},
        {"{\"Version\":\"1\",\"Name\":\"RED\",\"R\":\"1\",\"G\":\"1\",\"B\":\"1\"}",
         "Missing color name or color component in: {\"Version\":\"1\",\"Name\":\"RED\",\"R\":\"1\",\"G\":\"1\",\"B\":"
         "\"1\"}"},
        {"{\"Version\":\"1\",\"Name\":\"Red\",\"R\":\"1\",\"G\":\"1\",\"B\":\"1\",\"A\":\"1\"}",
         "Invalid color name: Red"},
    };
    for (const auto& c : cases) {
        PelioColor target = customColor({1, 2, 3, 4});
        EXPECT_FALSE(target.decodeFromJson(c.json, error)) << c.json;
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(target == PelioColor());
    }

    ASSERT_TRUE(color.decodeFromJson("{\"Version\":\"1\",\"Name\":\"CUSTOM\",\"R\":255,\"G\":\"256\",\"B\":\"7\","
                                     "\"A\":\"99999999999\"}",
                                     error));
    EXPECT_EQ(color.getRGBA(), (std::array<uint8_t, 4>{0, 0, 7, 0}));
}
