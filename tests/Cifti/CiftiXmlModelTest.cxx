#include <gtest/gtest.h>

#include <cstring>
#include <typeinfo>

#include "CiftiSeriesMap.h"
#include "CiftiXML.h"
#include "DataFileException.h"
#include "GiftiMetaData.h"
#include "PaletteColorMapping.h"
#include "TestLogCapture.h"

using namespace pelio;

namespace {

/// Stands in for any kind, so the document's own rules can be tested without the kind classes.
class FakeMap : public CiftiMappingType
{
public:
    FakeMap(MappingType type, int64_t length) : m_type(type), m_length(length) {}
    CiftiMappingType* clone() const override { return new FakeMap(*this); }
    MappingType getType() const override { return m_type; }
    int64_t getLength() const override { return m_length; }
    bool operator==(const CiftiMappingType& rhs) const override
    {
        return rhs.getType() == m_type && rhs.getLength() == m_length;
    }
    bool approximateMatch(const CiftiMappingType& rhs, AString*) const override { return rhs.getLength() == m_length; }
    void readXML1(QXmlStreamReader&) override {}
    void readXML2(QXmlStreamReader&) override {}
    void writeXML1(QXmlStreamWriter&) const override {}
    void writeXML2(QXmlStreamWriter&) const override {}
    bool mutablesModified() const override { return m_modified; }
    void clearMutablesModified() const override { m_modified = false; }

    mutable bool m_modified = false;

private:
    MappingType m_type;
    int64_t m_length;
};

typedef CiftiMappingType CMT;

CiftiXML makeDoc(const std::vector<CMT::MappingType>& types)
{
    CiftiXML xml;
    xml.setNumberOfDimensions(static_cast<int>(types.size()));
    for (size_t i = 0; i < types.size(); ++i) {
        xml.setMap(static_cast<int>(i), FakeMap(types[i], 10 + static_cast<int64_t>(i)));
    }
    return xml;
}

template <typename F> AString messageOf(F f)
{
    try {
        f();
    } catch (const DataFileException& e) {
        return e.whatString();
    }
    return "<no exception>";
}

} // namespace

TEST(CiftiXmlModel, IntentCodesAndNames)
{
    struct Case
    {
        std::vector<CMT::MappingType> types;
        CiftiVersion version;
        int32_t code;
        const char* name;
    };
    const Case cases[] = {
        {{CMT::SCALARS, CMT::BRAIN_MODELS}, CiftiVersion(2, 0), 3006, "ConnDenseScalar"},
        {{CMT::SCALARS, CMT::BRAIN_MODELS}, CiftiVersion(1, 0), 3001, "ConnDense"},
        {{CMT::SERIES, CMT::BRAIN_MODELS}, CiftiVersion(2, 0), 3002, "ConnDenseSeries"},
        {{CMT::SERIES, CMT::BRAIN_MODELS}, CiftiVersion(1, 0), 3002, "ConnDenseTime"},
        {{CMT::BRAIN_MODELS, CMT::SERIES}, CiftiVersion(1, 0), 3002, "ConnDenseTime"},
        {{}, CiftiVersion(1, 0), 3001, "ConnDense"},
        {{CMT::BRAIN_MODELS, CMT::BRAIN_MODELS}, CiftiVersion(1, 1), 3001, "ConnDense"},
        {{CMT::PARCELS, CMT::PARCELS}, CiftiVersion(2, 0), 3003, "ConnParcels"},
        {{CMT::SERIES, CMT::PARCELS}, CiftiVersion(2, 0), 3004, "ConnParcelSries"},
        {{CMT::LABELS, CMT::BRAIN_MODELS}, CiftiVersion(2, 0), 3007, "ConnDenseLabel"},
        {{CMT::SCALARS, CMT::PARCELS}, CiftiVersion(2, 0), 3008, "ConnParcelScalr"},
        {{CMT::BRAIN_MODELS, CMT::PARCELS}, CiftiVersion(2, 0), 3009, "ConnParcelDense"},
        {{CMT::PARCELS, CMT::BRAIN_MODELS}, CiftiVersion(2, 0), 3010, "ConnDenseParcel"},
        {{CMT::LABELS, CMT::PARCELS}, CiftiVersion(2, 0), 3000, "ConnUnknown"},
        {{CMT::BRAIN_MODELS, CMT::SERIES}, CiftiVersion(2, 0), 3000, "ConnUnknown"},
        {{CMT::PARCELS, CMT::PARCELS, CMT::SERIES}, CiftiVersion(2, 0), 3011, "ConnPPSr"},
        {{CMT::PARCELS, CMT::PARCELS, CMT::SCALARS}, CiftiVersion(2, 0), 3012, "ConnPPSc"},
        {{CMT::PARCELS, CMT::BRAIN_MODELS, CMT::SCALARS}, CiftiVersion(2, 0), 3000, "ConnUnknown"},
        {{CMT::SERIES}, CiftiVersion(2, 0), 3000, "ConnUnknown"},
        {{}, CiftiVersion(2, 0), 3000, "ConnUnknown"},
        {{CMT::PARCELS, CMT::PARCELS, CMT::SERIES, CMT::SERIES}, CiftiVersion(2, 0), 3000, "ConnUnknown"},
    };
    for (const Case& c : cases) {
        const CiftiXML xml = makeDoc(c.types);
        char name[16];
        std::memset(name, 'x', sizeof(name));
        EXPECT_EQ(xml.getIntentInfo(c.version, name), c.code) << c.name;
        char expected[16] = {};
        std::memcpy(expected, c.name, std::strlen(c.name));
        EXPECT_EQ(std::memcmp(name, expected, 16), 0) << c.name; // zero padded to the end
    }
    CiftiXML empty;
    empty.setNumberOfDimensions(2);
    char name[16];
    EXPECT_EQ(messageOf([&] { empty.getIntentInfo(CiftiVersion(), name); }),
              "CiftiXML::getMappingType() called on unpopulated dimension");
    EXPECT_EQ(messageOf([&] { makeDoc({}).getIntentInfo(CiftiVersion(3, 0), name); }), "unknown cifti version: 3");
}

TEST(CiftiXmlModel, DimensionsAndEmptyDimensions)
{
    CiftiXML xml;
    EXPECT_EQ(xml.getNumberOfDimensions(), 0);
    EXPECT_EQ(xml.getVersionRead(), CiftiVersion(2, 0));
    xml.setNumberOfDimensions(3);
    xml.setMap(CiftiXML::ALONG_ROW, CiftiSeriesMap(7, 0.0f, 2.0f));
    xml.setMap(CiftiXML::ALONG_STACK, FakeMap(CMT::SCALARS, 4));
    EXPECT_EQ(xml.getMap(CiftiXML::ALONG_COLUMN), nullptr);
    EXPECT_EQ(xml.getDimensionLength(CiftiXML::ALONG_ROW), 7);
    EXPECT_EQ(xml.getMappingType(CiftiXML::ALONG_STACK), CMT::SCALARS);
    EXPECT_EQ(messageOf([&] { xml.getDimensions(); }),
              "CiftiXML::getDimensionLength() called on unpopulated dimension");
    EXPECT_EQ(messageOf([&] { xml.getMappingType(1); }), "CiftiXML::getMappingType() called on unpopulated dimension");
    EXPECT_EQ(messageOf([&] { xml.isLabelType(); }), "CiftiXML::getMappingType() called on unpopulated dimension");

    // Copies clone, keep the empty dimension empty, and share nothing.
    CiftiXML copy(xml);
    EXPECT_EQ(copy.getMap(1), nullptr);
    EXPECT_NE(copy.getMap(0), xml.getMap(0));
    copy.getSeriesMap(0).setStep(5.0f);
    EXPECT_EQ(xml.getSeriesMap(0).getStep(), 2.0f);
    EXPECT_TRUE(xml == xml);
    EXPECT_FALSE(copy == xml);

    xml.setMap(1, CiftiSeriesMap(3));
    EXPECT_EQ(xml.getDimensions(), (std::vector<int64_t>{7, 3, 4}));
    EXPECT_FALSE(xml.isLabelType());
    xml.setNumberOfDimensions(1);
    EXPECT_EQ(xml.getDimensions(), (std::vector<int64_t>{7}));
    xml.clear();
    EXPECT_EQ(xml.getNumberOfDimensions(), 0);
}

TEST(CiftiXmlModel, TypedAccessorsFailWithBadCast)
{
    CiftiXML xml = makeDoc({CMT::SCALARS});
    xml.setNumberOfDimensions(2);
    const CiftiXML& constXml = xml;
    EXPECT_THROW(xml.getSeriesMap(0), std::bad_cast);
    EXPECT_THROW(constXml.getSeriesMap(0), std::bad_cast);
    EXPECT_THROW(xml.getSeriesMap(1), std::bad_cast); // empty dimension
    xml.setMap(1, CiftiSeriesMap(2));
    EXPECT_EQ(constXml.getSeriesMap(1).getLength(), 2);
}

TEST(CiftiXmlModel, DirectionsOutsideTheDocumentAreRefused)
{
    CiftiXML xml = makeDoc({CMT::SERIES, CMT::SERIES});
    for (int direction : {-1, 2, 100000}) {
        EXPECT_FALSE(xml.isValidDirection(direction));
        EXPECT_THROW(xml.getMap(direction), DataFileException) << direction;
        EXPECT_THROW(xml.getSeriesMap(direction), DataFileException) << direction;
        EXPECT_THROW(xml.getDimensionLength(direction), DataFileException) << direction;
        EXPECT_THROW(xml.setMap(direction, CiftiSeriesMap(1)), DataFileException) << direction;
    }
    EXPECT_EQ(xml.getNumberOfDimensions(), 2);
    EXPECT_EQ(xml.directionFromStringChecked("COLUMN"), 1);
    EXPECT_EQ(xml.directionFromStringChecked("2"), 1);
    EXPECT_THROW(xml.directionFromStringChecked("3"), DataFileException);
    EXPECT_THROW(xml.setNumberOfDimensions(-1), DataFileException);
}

TEST(CiftiXmlModel, OnlyOneLabelDimension)
{
    CiftiXML xml = makeDoc({CMT::LABELS, CMT::BRAIN_MODELS});
    EXPECT_EQ(messageOf([&] { xml.setMap(1, FakeMap(CMT::LABELS, 3)); }),
              "Cifti XML cannot contain a label mapping on more than one dimension");
    EXPECT_EQ(xml.getMappingType(1), CMT::BRAIN_MODELS);
    EXPECT_EQ(xml.getDimensionLength(1), 11);
    xml.setMap(0, FakeMap(CMT::LABELS, 3)); // replacing the only one is fine
    EXPECT_EQ(xml.getDimensionLength(0), 3);
    EXPECT_TRUE(xml.isLabelType());
}

TEST(CiftiXmlModel, DirectionFromString)
{
    struct Case
    {
        const char* text;
        int direction;
        const char* error;
    };
    const Case cases[] = {
        {"1", 0, nullptr},
        {"2", 1, nullptr},
        {"3", 2, nullptr},
        {"ROW", 0, nullptr},
        {"COLUMN", 1, nullptr},
        {"0", 0, "invalid integer direction, use 1 or greater"},
        {"-1", 0, "invalid integer direction, use 1 or greater"},
        {"row", 0, "unrecognized direction string, please use an integer, 'ROW', or 'COLUMN'"},
        {"99999999999", 0, "unrecognized direction string, please use an integer, 'ROW', or 'COLUMN'"},
    };
    for (const Case& c : cases) {
        if (c.error == nullptr) {
            EXPECT_EQ(CiftiXML::directionFromString(c.text), c.direction) << c.text;
        } else {
            EXPECT_EQ(messageOf([&] { CiftiXML::directionFromString(c.text); }), c.error) << c.text;
        }
    }
    EXPECT_EQ(CiftiXML::directionFromStringExplanation(),
              "The direction can be either an integer starting from 1, or the strings 'ROW' or 'COLUMN'.");
}

TEST(CiftiXmlModel, FilePaletteComesFromMetaDataOnce)
{
    PaletteColorMapping changed;
    changed.setDisplayPositiveDataFlag(false);
    PaletteColorMapping custom; // what decoding that text gives
    custom.decodeFromStringXML(changed.encodeInXML());
    ASSERT_FALSE(custom.isDisplayPositiveDataFlag());
    CiftiXML xml;
    xml.getFileMetaData()->set("PaletteColorMapping", changed.encodeInXML());
    const CiftiXML& constXml = xml;
    PaletteColorMapping* palette = constXml.getFilePalette();
    EXPECT_TRUE(*palette == custom);
    xml.getFileMetaData()->set("PaletteColorMapping", PaletteColorMapping().encodeInXML());
    EXPECT_EQ(constXml.getFilePalette(), palette); // not decoded again
    EXPECT_TRUE(*constXml.getFilePalette() == custom);

    CiftiXML copy(xml);
    EXPECT_NE(copy.getFilePalette(), palette);
    EXPECT_TRUE(*copy.getFilePalette() == custom);

    TestLogCapture log;
    CiftiXML bad;
    bad.getFileMetaData()->set("PaletteColorMapping", "<not palette");
    EXPECT_NE(bad.getFilePalette(), nullptr);
    ASSERT_EQ(log.countLevel(LogLevelEnum::WARNING), 1);
    EXPECT_TRUE(log.records()[0].text.startsWith("failed to parse palette settings from metadata: "));
}

TEST(CiftiXmlModel, EqualityAndApproximateMatch)
{
    CiftiXML a = makeDoc({CMT::SERIES, CMT::BRAIN_MODELS});
    CiftiXML b(a);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a.approximateMatch(b));

    b.getFileMetaData()->set("key", "value");
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a.approximateMatch(b));

    CiftiXML c(a);
    PaletteColorMapping* palette = c.getFilePalette();
    palette->setDisplayPositiveDataFlag(false);
    EXPECT_FALSE(a == c);

    CiftiXML d(a);
    d.setNumberOfDimensions(3);
    EXPECT_FALSE(a == d);
    EXPECT_FALSE(a.approximateMatch(d));
    CiftiXML e(d);
    EXPECT_TRUE(d == e); // both third dimensions empty
    e.setMap(2, FakeMap(CMT::SCALARS, 1));
    EXPECT_FALSE(d == e);
    EXPECT_FALSE(d.approximateMatch(e));

    CiftiXML f = makeDoc({CMT::SERIES, CMT::BRAIN_MODELS});
    f.setMap(0, FakeMap(CMT::SCALARS, 10)); // same length, other kind
    EXPECT_FALSE(a == f);
    EXPECT_TRUE(a.approximateMatch(f));
}

TEST(CiftiXmlModel, MutablesThroughReadOnlyDocument)
{
    CiftiXML xml = makeDoc({CMT::SCALARS, CMT::BRAIN_MODELS});
    const CiftiXML& ro = xml;
    EXPECT_FALSE(ro.mutablesModified());
    ro.getFileMetaData()->set("a", "b");
    EXPECT_TRUE(ro.mutablesModified());
    ro.clearMutablesModified();
    EXPECT_FALSE(ro.mutablesModified());

    ro.getFilePalette()->setDisplayPositiveDataFlag(false);
    EXPECT_TRUE(ro.mutablesModified());
    ro.clearMutablesModified();
    EXPECT_FALSE(ro.mutablesModified());

    dynamic_cast<const FakeMap*>(ro.getMap(1))->m_modified = true;
    EXPECT_TRUE(ro.mutablesModified());
    ro.clearMutablesModified();
    EXPECT_FALSE(dynamic_cast<const FakeMap*>(ro.getMap(1))->m_modified);
}
