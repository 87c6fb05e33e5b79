#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "CiftiSeriesMap.h"
#include "DataFileException.h"
#include "TestLogCapture.h"

using namespace pelio;

namespace {

typedef std::map<QString, QString> Attrs;

/// Writes the mapping's part of a MatrixIndicesMap element and gives back its attributes.
Attrs writtenAttributes(const CiftiSeriesMap& map, bool ciftiOne)
{
    QString text;
    QXmlStreamWriter writer(&text);
    writer.writeStartElement("MatrixIndicesMap");
    writer.writeAttribute("AppliesToMatrixDimension", "0");
    if (ciftiOne) {
        map.writeXML1(writer);
    } else {
        map.writeXML2(writer);
    }
    writer.writeEndElement();
    QXmlStreamReader reader(text);
    EXPECT_TRUE(reader.readNextStartElement());
    Attrs ret;
    for (const QXmlStreamAttribute& a : reader.attributes()) {
        ret[a.name().toString()] = a.value().toString();
    }
    return ret;
}

/// Reads a series from one MatrixIndicesMap element; returns the error text, empty on success.
AString readFrom(CiftiSeriesMap& map, const QString& element, bool ciftiOne)
{
    QXmlStreamReader reader(element);
    EXPECT_TRUE(reader.readNextStartElement());
    try {
        if (ciftiOne) {
            map.readXML1(reader);
        } else {
            map.readXML2(reader);
        }
    } catch (const DataFileException& e) {
        return e.whatString();
    }
    EXPECT_TRUE(reader.isEndElement()); // left on the end of the element it read
    return AString();
}

QString seriesElement(const QString& attrs, const QString& content = QString())
{
    return "<MatrixIndicesMap AppliesToMatrixDimension=\"0\" IndicesMapToDataType=\"CIFTI_INDEX_TYPE_SERIES\" " +
           attrs + ">" + content + "</MatrixIndicesMap>";
}

} // namespace

TEST(CiftiSeriesMap, Defaults)
{
    const CiftiSeriesMap map;
    EXPECT_EQ(map.getLength(), -1);
    EXPECT_EQ(map.getStart(), 0.0f);
    EXPECT_EQ(map.getStep(), 1.0f);
    EXPECT_EQ(map.getUnit(), CiftiSeriesMap::SECOND);
    EXPECT_EQ(map.getType(), CiftiMappingType::SERIES);
    EXPECT_FALSE(map.mutablesModified());
}

TEST(CiftiSeriesMap, WritesCifti2Exponents)
{
    struct Case
    {
        float start;
        float step;
        CiftiSeriesMap::Unit unit;
        const char* exponent;
        const char* startText;
        const char* stepText;
    };
    const Case cases[] = {
        {0.0f, 0.72f, CiftiSeriesMap::SECOND, "0", "0.0000000", "0.7200000"},
        {0.0f, 0.001f, CiftiSeriesMap::SECOND, "-3", "0.0000000", "1.0000000"},
        {0.0f, 0.0001f, CiftiSeriesMap::SECOND, "-3", "0.0000000", "0.1000000"},
        {0.0f, 2000.0f, CiftiSeriesMap::HERTZ, "3", "0.0000000", "2.0000000"},
        {0.0f, 49.9f, CiftiSeriesMap::METER, "0", "0.0000000", "49.9000015"},
        {5.0f, 0.0f, CiftiSeriesMap::RADIAN, "0", "5.0000000", "0.0000000"},
        {0.0f, 0.0f, CiftiSeriesMap::SECOND, "0", "0.0000000", "0.0000000"},
        {0.0f, -0.001f, CiftiSeriesMap::SECOND, "-3", "0.0000000", "-1.0000000"},
        {0.0f, 0.05f, CiftiSeriesMap::SECOND, "0", "0.0000000", "0.0500000"},
    };
    for (const Case& c : cases) {
        const Attrs attrs = writtenAttributes(CiftiSeriesMap(12, c.start, c.step, c.unit), false);
        EXPECT_EQ(attrs.at("IndicesMapToDataType"), "CIFTI_INDEX_TYPE_SERIES");
        EXPECT_EQ(attrs.at("NumberOfSeriesPoints"), "12");
        EXPECT_EQ(attrs.at("SeriesExponent"), c.exponent) << c.step;
        EXPECT_EQ(attrs.at("SeriesStart"), c.startText) << c.step;
        EXPECT_EQ(attrs.at("SeriesStep"), c.stepText) << c.step;
        EXPECT_EQ(attrs.at("SeriesUnit"), CiftiSeriesMap::unitToString(c.unit));
    }
    // No finite scale exists; writing must still not fail.
    const Attrs odd = writtenAttributes(CiftiSeriesMap(1, 0.0f, std::numeric_limits<float>::infinity()), false);
    EXPECT_EQ(odd.at("SeriesExponent"), "0");
}

TEST(CiftiSeriesMap, Cifti2RoundTripAndExponentOnRead)
{
    CiftiSeriesMap map;
    EXPECT_EQ(readFrom(map,
                       seriesElement("NumberOfSeriesPoints=\"30\" SeriesExponent=\"-3\" SeriesStart=\"4\" "
                                     "SeriesStep=\"1\" SeriesUnit=\"HERTZ\"",
                                     "<!-- note --> text "),
                       false),
              "");
    EXPECT_EQ(map.getLength(), 30);
    EXPECT_EQ(map.getStep(), 1.0f * static_cast<float>(0.001));
    EXPECT_EQ(map.getStart(), 4.0f * static_cast<float>(0.001));
    EXPECT_EQ(map.getUnit(), CiftiSeriesMap::HERTZ);

    const CiftiSeriesMap original(17, -2.5f, 0.72f, CiftiSeriesMap::METER);
    QString text;
    QXmlStreamWriter writer(&text);
    writer.writeStartElement("MatrixIndicesMap");
    original.writeXML2(writer);
    writer.writeEndElement();
    CiftiSeriesMap back;
    EXPECT_EQ(readFrom(back, text, false), "");
    EXPECT_TRUE(back == original);
}

TEST(CiftiSeriesMap, Cifti2ReadErrorsLeaveTheMapAlone)
{
    const QString good[] = {"SeriesUnit=\"SECOND\"", "SeriesExponent=\"0\"", "SeriesStart=\"0\"", "SeriesStep=\"1\"",
                            "NumberOfSeriesPoints=\"3\""};
    auto without = [&](int skip, const QString& replacement) {
        QString ret;
        for (int i = 0; i < 5; ++i) {
            ret += " " + (i == skip ? replacement : good[i]);
        }
        return ret;
    };
    struct Case
    {
        QString attrs;
        QString content;
        const char* message;
    };
    const Case cases[] = {
        {without(0, ""), "", "series mapping is missing required attribute SeriesUnit"},
        {without(0, "SeriesUnit=\"second\""), "", "unrecognized value for SeriesUnit: second"},
        {without(1, ""), "", "series mapping is missing required attribute SeriesExponent"},
        {without(1, "SeriesExponent=\"1.5\""), "", "unrecognized value for SeriesExponent: 1.5"},
        {without(2, ""), "", "series mapping is missing required attribute SeriesStart"},
        {without(2, "SeriesStart=\"abc\""), "", "unrecognized value for SeriesStart: abc"},
        {without(3, ""), "", "series mapping is missing required attribute SeriesStep"},
        {without(3, "SeriesStep=\"1e999\""), "", "unrecognized value for SeriesStep: 1e999"},
        {without(4, ""), "", "series mapping is missing required attribute NumberOfSeriesPoints"},
        {without(4, "NumberOfSeriesPoints=\"x\""), "", "unrecognized value for NumberOfSeriesPoints: x"},
        {without(4, "NumberOfSeriesPoints=\"0\""), "", "NumberOfSeriesPoints must be positive"},
        // Start is checked before step.
        {"SeriesUnit=\"SECOND\" SeriesExponent=\"0\" NumberOfSeriesPoints=\"3\"", "",
         "series mapping is missing required attribute SeriesStart"},
        {without(-1, ""), "<Child/>", "unexpected element in series map: Child"},
        // Scales no float holds.
        {without(1, "SeriesExponent=\"2147483647\""), "",
         "SeriesStep 1 with SeriesExponent 2147483647 cannot be represented"},
        {without(1, "SeriesExponent=\"-2147483648\""), "",
         "SeriesStep 1 with SeriesExponent -2147483648 cannot be represented"},
        {"SeriesUnit=\"SECOND\" SeriesExponent=\"39\" SeriesStart=\"5\" SeriesStep=\"0\" NumberOfSeriesPoints=\"3\"",
         "", "SeriesStart 5 with SeriesExponent 39 cannot be represented"},
    };
    for (const Case& c : cases) {
        CiftiSeriesMap map(9, 1.0f, 2.0f, CiftiSeriesMap::RADIAN);
        EXPECT_EQ(readFrom(map, seriesElement(c.attrs, c.content), false), c.message) << c.attrs.toStdString();
        EXPECT_TRUE(map == CiftiSeriesMap(9, 1.0f, 2.0f, CiftiSeriesMap::RADIAN)) << c.attrs.toStdString();
    }
}

TEST(CiftiSeriesMap, ExtremeScalesWriteFiniteTextAndReadBack)
{
    const float tiny = std::numeric_limits<float>::denorm_min();
    const float huge = std::numeric_limits<float>::max();
    struct Case
    {
        float start;
        float step;
        bool exact; // else the larger of the two comes back to float precision
    };
    const Case cases[] = {
        {0.0f, tiny, true},  {0.0f, -tiny, true},    {0.0f, 1e-40f, false},
        {0.0f, huge, false}, {1e38f, 1e-30f, false}, {-3e38f, tiny, false},
    };
    for (const Case& c : cases) {
        const CiftiSeriesMap original(4, c.start, c.step, CiftiSeriesMap::SECOND);
        QString text;
        QXmlStreamWriter writer(&text);
        writer.writeStartElement("MatrixIndicesMap");
        original.writeXML2(writer);
        writer.writeEndElement();
        EXPECT_FALSE(text.contains("nan") || text.contains("inf")) << text.toStdString();
        CiftiSeriesMap back;
        EXPECT_EQ(readFrom(back, text, false), "") << text.toStdString();
        EXPECT_TRUE(std::isfinite(back.getStart()) && std::isfinite(back.getStep())) << text.toStdString();
        if (c.exact) {
            EXPECT_TRUE(back == original) << text.toStdString();
        } else {
            const float larger = std::max(std::fabs(c.start), std::fabs(c.step));
            const float got = (std::fabs(c.start) >= std::fabs(c.step)) ? back.getStart() : back.getStep();
            EXPECT_NEAR(std::fabs(got) / larger, 1.0f, 1e-6f) << text.toStdString();
        }
    }
    // The older dialect keeps a huge start finite beside a tiny step.
    const Attrs attrs = writtenAttributes(CiftiSeriesMap(4, 1e38f, 1e-6f), true);
    EXPECT_EQ(attrs.at("TimeStepUnits"), "NIFTI_UNITS_SEC");
    EXPECT_FALSE(attrs.at("TimeStart").contains("inf"));
}

TEST(CiftiSeriesMap, Cifti1ReadAndWrite)
{
    CiftiSeriesMap map(5, 3.0f, 3.0f, CiftiSeriesMap::HERTZ);
    EXPECT_EQ(readFrom(map,
                       "<MatrixIndicesMap IndicesMapToDataType=\"CIFTI_INDEX_TYPE_TIME_POINTS\" "
                       "TimeStepUnits=\"NIFTI_UNITS_MSEC\" TimeStep=\"720\"/>",
                       true),
              "");
    EXPECT_EQ(map.getLength(), -1);
    EXPECT_EQ(map.getStart(), 0.0f);
    EXPECT_EQ(map.getStep(), 720.0f * 0.001f);
    EXPECT_EQ(map.getUnit(), CiftiSeriesMap::SECOND);

    EXPECT_EQ(readFrom(map, "<M TimeStepUnits=\"NIFTI_UNITS_USEC\" TimeStart=\"2\" TimeStep=\"5\"/>", true), "");
    EXPECT_EQ(map.getStart(), 2.0f * 0.000001f);

    struct ErrCase
    {
        const char* element;
        const char* message;
    };
    const ErrCase errors[] = {
        {"<M TimeStep=\"1\"/>", "timepoints mapping is missing required attribute TimeStepUnits"},
        {"<M TimeStepUnits=\"NIFTI_UNITS_HOUR\" TimeStep=\"1\"/>",
         "unrecognized value for TimeStepUnits: NIFTI_UNITS_HOUR"},
        {"<M TimeStepUnits=\"NIFTI_UNITS_SEC\" TimeStart=\"q\" TimeStep=\"1\"/>",
         "unrecognized value for TimeStart: q"},
        {"<M TimeStepUnits=\"NIFTI_UNITS_SEC\"/>", "timepoints mapping is missing required attribute TimeStep"},
        {"<M TimeStepUnits=\"NIFTI_UNITS_SEC\" TimeStep=\"\"/>", "unrecognized value for TimeStep: "},
        {"<M TimeStepUnits=\"NIFTI_UNITS_SEC\" TimeStep=\"1\"><X/></M>", "unexpected element in timepoints map: X"},
    };
    for (const ErrCase& c : errors) {
        CiftiSeriesMap untouched(4, 1.0f, 2.0f);
        EXPECT_EQ(readFrom(untouched, c.element, true), c.message);
        EXPECT_TRUE(untouched == CiftiSeriesMap(4, 1.0f, 2.0f));
    }

    struct WriteCase
    {
        float step;
        const char* unit;
        const char* stepText;
    };
    const WriteCase writes[] = {{0.72f, "NIFTI_UNITS_SEC", "0.7200000"},
                                {0.01f, "NIFTI_UNITS_MSEC", "10.0000000"},
                                {0.00002f, "NIFTI_UNITS_USEC", "20.0000000"},
                                {0.05f, "NIFTI_UNITS_SEC", "0.0500000"}};
    for (const WriteCase& c : writes) {
        const Attrs attrs = writtenAttributes(CiftiSeriesMap(10, 0.0f, c.step), true);
        EXPECT_EQ(attrs.at("IndicesMapToDataType"), "CIFTI_INDEX_TYPE_TIME_POINTS");
        EXPECT_EQ(attrs.at("TimeStepUnits"), c.unit) << c.step;
        EXPECT_EQ(attrs.at("TimeStep"), c.stepText) << c.step;
        EXPECT_EQ(attrs.at("TimeStart"), "0.0000000");
        EXPECT_EQ(attrs.count("NumberOfSeriesPoints"), 0u);
    }

    TestLogCapture log;
    const Attrs hertz = writtenAttributes(CiftiSeriesMap(10, 0.0f, 2.0f, CiftiSeriesMap::HERTZ), true);
    EXPECT_EQ(log.count(LogLevelEnum::WARNING, "changing series units to seconds for CIFTI-1 XML"), 1);
    EXPECT_EQ(hertz.at("TimeStepUnits"), "NIFTI_UNITS_SEC");
    EXPECT_EQ(hertz.at("TimeStep"), "2.0000000");
}

TEST(CiftiSeriesMap, EqualityAndApproximateMatch)
{
    const CiftiSeriesMap a(10, 0.0f, 1.0f);
    EXPECT_TRUE(a == CiftiSeriesMap(10, 0.0f, 1.0f));
    EXPECT_FALSE(a == CiftiSeriesMap(10, 0.0f, 2.0f));
    EXPECT_FALSE(a == CiftiSeriesMap(10, 0.0f, 1.0f, CiftiSeriesMap::HERTZ));
    EXPECT_FALSE(a == CiftiSeriesMap(11, 0.0f, 1.0f));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(CiftiSeriesMap(1, nan) == CiftiSeriesMap(1, nan));

    AString why;
    EXPECT_TRUE(a.approximateMatch(CiftiSeriesMap(10, 5.0f, 2.0f), &why));
    EXPECT_EQ(why, "");
    EXPECT_FALSE(a.approximateMatch(CiftiSeriesMap(3), &why));
    EXPECT_EQ(why, "mappings have different length");
    EXPECT_FALSE(a.approximateMatch(CiftiSeriesMap(3)));
}

TEST(CiftiSeriesMap, UnitNames)
{
    bool ok = false;
    EXPECT_EQ(CiftiSeriesMap::stringToUnit("HERTZ", ok), CiftiSeriesMap::HERTZ);
    EXPECT_TRUE(ok);
    EXPECT_EQ(CiftiSeriesMap::stringToUnit("RADIAN", ok), CiftiSeriesMap::RADIAN);
    EXPECT_TRUE(ok);
    EXPECT_EQ(CiftiSeriesMap::stringToUnit("Hertz", ok), CiftiSeriesMap::SECOND);
    EXPECT_FALSE(ok);
    EXPECT_EQ(CiftiSeriesMap::unitToString(static_cast<CiftiSeriesMap::Unit>(7)), "UNKNOWN");
    EXPECT_EQ(CiftiSeriesMap::getAllUnits(),
              (std::vector<CiftiSeriesMap::Unit>{CiftiSeriesMap::SECOND, CiftiSeriesMap::HERTZ, CiftiSeriesMap::METER,
                                                 CiftiSeriesMap::RADIAN}));
}

TEST(CiftiSeriesMap, NeverMatchesSpatialKinds)
{
    class Spatial : public CiftiSeriesMap
    {
    public:
        explicit Spatial(MappingType type) : CiftiSeriesMap(10), m_type(type) {}
        MappingType getType() const override { return m_type; }
        MappingType m_type;
    };
    AString why;
    EXPECT_FALSE(CiftiSeriesMap(10).approximateMatch(Spatial(CiftiMappingType::BRAIN_MODELS), &why));
    EXPECT_EQ(why, "BRAIN_MODELS mapping never matches SERIES");
    EXPECT_FALSE(CiftiSeriesMap(10).approximateMatch(Spatial(CiftiMappingType::PARCELS), &why));
    EXPECT_EQ(why, "PARCELS mapping never matches SERIES");
    EXPECT_TRUE(CiftiSeriesMap(10).approximateMatch(Spatial(CiftiMappingType::SCALARS), &why));
    EXPECT_FALSE(CiftiSeriesMap(10) == Spatial(CiftiMappingType::SCALARS));
}
