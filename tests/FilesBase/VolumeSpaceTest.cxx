#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "PelioException.h"
#include "TestLogCapture.h"
#include "Vector3D.h"
#include "VolumeSpace.h"

using namespace pelio;

namespace {

using Rows = std::vector<std::vector<float>>;

Rows twoMmRows()
{
    return {{2, 0, 0, -90}, {0, 2, 0, -126}, {0, 0, 2, -72}};
}

VolumeSpace makeSpace(const Rows& rows, int64_t i = 91, int64_t j = 109, int64_t k = 91)
{
    const int64_t dims[3] = {i, j, k};
    return VolumeSpace(dims, rows);
}

QString writeVolume(const VolumeSpace& space, bool cifti2)
{
    QString out;
    QXmlStreamWriter writer(&out);
    if (cifti2) {
        space.writeCiftiXML2(writer);
    } else {
        space.writeCiftiXML1(writer);
    }
    return out;
}

// Reads the first "Volume" element of the text into the space; returns the exception text, if any.
QString readVolume(VolumeSpace& space, const QString& xmlText, bool cifti2, bool* readerErrorOut = nullptr)
{
    QXmlStreamReader reader(xmlText);
    while (reader.readNextStartElement() && reader.name() != QLatin1String("Volume")) {
    }
    EXPECT_EQ(reader.name(), QLatin1String("Volume"));
    try {
        if (cifti2) {
            space.readCiftiXML2(reader);
        } else {
            space.readCiftiXML1(reader);
        }
    } catch (const PelioException& e) {
        return e.whatString();
    }
    if (readerErrorOut != nullptr) {
        *readerErrorOut = reader.hasError();
    } else {
        EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    }
    if (!reader.hasError()) {
        EXPECT_TRUE(reader.isEndElement());
        EXPECT_EQ(reader.name(), QLatin1String("Volume"));
    }
    return QString();
}

QString volumeXml(const QString& dims, const QString& matrixAttributes, const QString& matrixText,
                  const QString& extraChildren = QString())
{
    return "<Volume VolumeDimensions=\"" + dims + "\"><TransformationMatrixVoxelIndicesIJKtoXYZ " + matrixAttributes +
           ">" + matrixText + "</TransformationMatrixVoxelIndicesIJKtoXYZ>" + extraChildren + "</Volume>";
}

const char* const IDENTITY_TEXT = "1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1";

} // namespace

TEST(VolumeSpace, DefaultSpaceAndEnclosingVoxelRounding)
{
    VolumeSpace space;
    EXPECT_EQ(space.getDims()[0], 0);
    float x, y, z;
    space.indexToSpace(1, 2, 3, x, y, z);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 2.0f);
    EXPECT_EQ(z, 3.0f);

    struct Case
    {
        float x;
        int64_t expectedI;
    };
    for (const Case& c :
         {Case{0.5f, 1}, Case{-0.5f, 0}, Case{-0.51f, -1}, Case{-0.6f, -1}, Case{0.49f, 0}, Case{1000.5f, 1001}}) {
        int64_t ijk[3] = {9, 9, 9};
        space.enclosingVoxel(c.x, 0.0f, 0.0f, ijk);
        EXPECT_EQ(ijk[0], c.expectedI) << c.x;
        EXPECT_EQ(ijk[1], 0);
        EXPECT_EQ(ijk[2], 0);
    }
}

TEST(VolumeSpace, ConversionsRoundTripOnObliqueSpace)
{
    const Rows rows = {{1.9f, 0.3f, -0.1f, -80.0f}, {-0.2f, 2.1f, 0.4f, -110.0f}, {0.05f, -0.3f, 2.5f, -60.0f}};
    const VolumeSpace space = makeSpace(rows, 10, 12, 14);
    const float index[3] = {3.0f, 7.0f, 11.0f};
    float xyz[3];
    space.indexToSpace(index, xyz);
    // The order of operations is part of the contract.
    EXPECT_EQ(xyz[0], (3.0f * 1.9f + 7.0f * 0.3f) + 11.0f * -0.1f + -80.0f);
    float back[3];
    space.spaceToIndex(xyz, back);
    for (int a = 0; a < 3; ++a) {
        EXPECT_NEAR(back[a], index[a], 1e-4);
    }
    int64_t voxel[3];
    space.enclosingVoxel(xyz, voxel);
    EXPECT_EQ(voxel[0], 3);
    EXPECT_EQ(voxel[1], 7);
    EXPECT_EQ(voxel[2], 11);

    const int64_t intIndex[3] = {3, 7, 11};
    float xyzFromInt[3];
    space.indexToSpace(intIndex, xyzFromInt);
    EXPECT_EQ(xyzFromInt[0], xyz[0]);
    EXPECT_EQ(xyzFromInt[2], xyz[2]);

    EXPECT_TRUE(space.indexValid(9, 11, 13));
    EXPECT_FALSE(space.indexValid(10, 0, 0));
    EXPECT_FALSE(space.indexValid(0, -1, 0));
    EXPECT_FALSE(space.indexValid(0, 0, 14));
}

TEST(VolumeSpace, SetSpaceValidatesAndForcesLastRow)
{
    VolumeSpace space = makeSpace(twoMmRows());
    ASSERT_EQ(space.getSform().size(), 4u);
    EXPECT_EQ(space.getSform()[3], std::vector<float>({0, 0, 0, 1}));

    Rows withOddLastRow = twoMmRows();
    withOddLastRow.push_back({1, 1, 1, 5});
    space = makeSpace(withOddLastRow);
    EXPECT_EQ(space.getSform()[3], std::vector<float>({0, 0, 0, 1}));
    float i, j, k;
    space.spaceToIndex(-90.0f, -126.0f, -72.0f, i, j, k); // inverse belongs to the forced sform
    EXPECT_EQ(i, 0.0f);
    EXPECT_EQ(j, 0.0f);
    EXPECT_EQ(k, 0.0f);

    const VolumeSpace before = space;
    const int64_t otherDims[3] = {5, 5, 5};
    const std::vector<Rows> badRows = {
        {{2, 0, 0, 0}, {0, 2, 0, 0}},
        {{2, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 2, 0}, {0, 0, 0, 1}, {0, 0, 0, 1}},
        {{2, 0, 0, 0}, {0, 2, 0}, {0, 0, 2, 0}},
        {{2, 0, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 2, 0}},
    };
    for (const Rows& bad : badRows) {
        try {
            space.setSpace(otherDims, bad);
            ADD_FAILURE() << "no exception";
        } catch (const PelioException& e) {
            EXPECT_EQ(e.whatString(), "VolumeSpace initialized with wrong size sform");
        }
        EXPECT_TRUE(space == before);
        EXPECT_EQ(space.getDims()[0], 91);
    }

    const float twelve[12] = {0, 0, 3, 1, -3, 0, 0, 2, 0, 3, 0, 3};
    const int64_t dims[3] = {4, 5, 6};
    const VolumeSpace fromArray(dims, twelve);
    EXPECT_EQ(fromArray.getSform()[1], std::vector<float>({-3, 0, 0, 2}));
    EXPECT_EQ(fromArray.getSform()[3], std::vector<float>({0, 0, 0, 1}));
    EXPECT_EQ(fromArray.getDims()[2], 6);
}

TEST(VolumeSpace, ExactAndTolerantComparison)
{
    struct Case
    {
        float other;
        bool matches;
    };
    const VolumeSpace base = makeSpace(twoMmRows());
    for (const Case& c : {Case{2.0f, true}, Case{2.0019f, true}, Case{1.9981f, true}, Case{2.003f, false},
                          Case{-2.0f, false}, Case{0.0f, false}}) {
        Rows rows = twoMmRows();
        rows[1][1] = c.other;
        const VolumeSpace other = makeSpace(rows);
        EXPECT_EQ(base.matches(other), c.matches) << c.other;
        EXPECT_EQ(other.matches(base), c.matches) << c.other;
        EXPECT_EQ(base == other, c.other == 2.0f) << c.other;
    }
    // Zero against a tiny nonzero value.
    Rows tiny = twoMmRows();
    tiny[0][1] = 0.000001f;
    EXPECT_FALSE(base.matches(makeSpace(tiny)));
    // Dimensions must be equal.
    EXPECT_FALSE(base.matches(makeSpace(twoMmRows(), 91, 109, 90)));
    EXPECT_FALSE(base == makeSpace(twoMmRows(), 91, 109, 90));
    // A NaN never compares equal.
    Rows withNan = twoMmRows();
    withNan[2][3] = std::numeric_limits<float>::quiet_NaN();
    const VolumeSpace nanSpace = makeSpace(withNan);
    EXPECT_FALSE(nanSpace == nanSpace);
}

TEST(VolumeSpace, PlumbTestAndPlumbOrientation)
{
    struct Case
    {
        Rows rows;
        bool plumb;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Case> cases = {
        {{{0, 0, 2, 0}, {-2, 0, 0, 0}, {0, 2, 0, 0}}, true},
        {{{0, 0, 2, 0}, {-2, 0.1f, 0, 0}, {0, 2, 0, 0}}, false},
        {{{0, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 2, 0}}, true}, // a zero row is still plumb
        {{{2, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, nan, 0}}, true},
        {{{2, 0, nan, 0}, {0, 2, 0, 0}, {0, 0, 2, 0}}, false}, // NaN counts as nonzero
        {{{2, 0, 0, 0}, {2, 0, 0, 0}, {0, 0, 2, 0}}, false},   // two in one column
    };
    for (size_t n = 0; n < cases.size(); ++n) {
        EXPECT_EQ(makeSpace(cases[n].rows).isPlumb(), cases[n].plumb) << n;
    }

    const VolumeSpace permuted = makeSpace({{0, 0, 2, 10}, {-2, 0, 0, 20}, {0, 3, 0, 30}});
    VolumeSpace::OrientTypes orient[3];
    float spacing[3];
    float origin[3];
    permuted.getOrientAndSpacingForPlumb(orient, spacing, origin);
    EXPECT_EQ(orient[0], VolumeSpace::ANTERIOR_TO_POSTERIOR);
    EXPECT_EQ(orient[1], VolumeSpace::INFERIOR_TO_SUPERIOR);
    EXPECT_EQ(orient[2], VolumeSpace::LEFT_TO_RIGHT);
    EXPECT_EQ(spacing[0], -2.0f);
    EXPECT_EQ(spacing[1], 3.0f);
    EXPECT_EQ(spacing[2], 2.0f);
    EXPECT_EQ(origin[0], 20.0f);
    EXPECT_EQ(origin[1], 30.0f);
    EXPECT_EQ(origin[2], 10.0f);

    const VolumeSpace flipped = makeSpace({{-2, 0, 0, 90}, {0, 2, 0, -126}, {0, 0, 2, -72}});
    flipped.getOrientAndSpacingForPlumb(orient, spacing, origin);
    EXPECT_EQ(orient[0], VolumeSpace::RIGHT_TO_LEFT);
    EXPECT_EQ(orient[1], VolumeSpace::POSTERIOR_TO_ANTERIOR);
    EXPECT_EQ(spacing[0], -2.0f);
    EXPECT_EQ(origin[0], 90.0f);
    EXPECT_EQ(origin[1], -126.0f);
    flipped.getOrientation(orient);
    EXPECT_EQ(orient[0], VolumeSpace::RIGHT_TO_LEFT);
    EXPECT_EQ(orient[1], VolumeSpace::POSTERIOR_TO_ANTERIOR);
    EXPECT_EQ(orient[2], VolumeSpace::INFERIOR_TO_SUPERIOR);

    try {
        makeSpace(cases[1].rows).getOrientAndSpacingForPlumb(orient, spacing, origin);
        ADD_FAILURE() << "no exception";
    } catch (const PelioException& e) {
        EXPECT_EQ(e.whatString(), "orientation and spacing asked for on non-plumb volume space");
    }
}

TEST(VolumeSpace, OrientationOfObliqueAndDegenerateSpaces)
{
    VolumeSpace::OrientTypes orient[3];
    VolumeSpace().getOrientation(orient);
    EXPECT_EQ(orient[0], VolumeSpace::LEFT_TO_RIGHT);
    EXPECT_EQ(orient[1], VolumeSpace::POSTERIOR_TO_ANTERIOR);
    EXPECT_EQ(orient[2], VolumeSpace::INFERIOR_TO_SUPERIOR);

    // Mostly i -> -y, j -> +z, k -> -x, tilted.
    makeSpace({{0.2f, 0.1f, -2.0f, 0}, {-2.0f, 0.3f, 0.1f, 0}, {0.1f, 2.0f, 0.3f, 0}}).getOrientation(orient);
    EXPECT_EQ(orient[0], VolumeSpace::ANTERIOR_TO_POSTERIOR);
    EXPECT_EQ(orient[1], VolumeSpace::INFERIOR_TO_SUPERIOR);
    EXPECT_EQ(orient[2], VolumeSpace::RIGHT_TO_LEFT);

    // All scores zero: the first assignment wins.
    makeSpace({{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}).getOrientation(orient);
    EXPECT_EQ(orient[0], VolumeSpace::LEFT_TO_RIGHT);
    EXPECT_EQ(orient[1], VolumeSpace::POSTERIOR_TO_ANTERIOR);
    EXPECT_EQ(orient[2], VolumeSpace::INFERIOR_TO_SUPERIOR);
}

TEST(VolumeSpace, SpacingVectorsAndVoxelVolume)
{
    const VolumeSpace space = makeSpace({{0, 0, 2, 10}, {-3, 0, 0, 20}, {0, 4, 0, 30}});
    Vector3D iStep, jStep, kStep, origin;
    space.getSpacingVectors(iStep, jStep, kStep, origin);
    EXPECT_EQ(iStep[1], -3.0f);
    EXPECT_EQ(jStep[2], 4.0f);
    EXPECT_EQ(kStep[0], 2.0f);
    EXPECT_EQ(origin[2], 30.0f);
    EXPECT_EQ(space.getVoxelVolume(), 24.0f); // absolute value of a negative triple product
}

TEST(VolumeSpace, CiftiWriteText)
{
    const VolumeSpace space = makeSpace(twoMmRows());
    const QString matrixText = "\n2.0000000 0.0000000 0.0000000 -90.0000000 "
                               "\n0.0000000 2.0000000 0.0000000 -126.0000000 "
                               "\n0.0000000 0.0000000 2.0000000 -72.0000000 "
                               "\n0.0000000 0.0000000 0.0000000 1.0000000";
    EXPECT_EQ(writeVolume(space, false),
              "<Volume VolumeDimensions=\"91,109,91\"><TransformationMatrixVoxelIndicesIJKtoXYZ "
              "DataSpace=\"NIFTI_XFORM_UNKNOWN\" TransformedSpace=\"NIFTI_XFORM_UNKNOWN\" "
              "UnitsXYZ=\"NIFTI_UNITS_MM\">" +
                  matrixText + "</TransformationMatrixVoxelIndicesIJKtoXYZ></Volume>");
    EXPECT_EQ(writeVolume(space, true),
              "<Volume VolumeDimensions=\"91,109,91\"><TransformationMatrixVoxelIndicesIJKtoXYZ "
              "MeterExponent=\"-3\">" +
                  matrixText + "</TransformationMatrixVoxelIndicesIJKtoXYZ></Volume>");
}

TEST(VolumeSpace, CiftiTwoChoosesMeterExponentFromShortestSpacing)
{
    struct Case
    {
        Rows rows;
        const char* exponent;
        const char* firstValue; // written element [0][0]
    };
    const std::vector<Case> cases = {
        {{{2, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 2, 0}}, "-3", "2.0000000"},
        {{{0.02f, 0, 0, 0}, {0, 0.02f, 0, 0}, {0, 0, 0.02f, 0}}, "-6", "20.0000000"},
        {{{0.02f, 0, 0, 0}, {0, 5, 0, 0}, {0, 0, 5, 0}}, "-6", "20.0000000"}, // shortest axis decides
        {{{50, 0, 0, 0}, {0, 50, 0, 0}, {0, 0, 50, 0}}, "0", "0.0500000"},
        {{{49, 0, 0, 0}, {0, 49, 0, 0}, {0, 0, 49, 0}}, "-3", "49.0000000"},
        {{{0, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 2, 0}}, "-3", "0.0000000"}, // zero i step
        {{{2000, 0, 0, 0}, {0, 2000, 0, 0}, {0, 0, 2000, 0}}, "0", "2.0000000"},
        {{{60000, 0, 0, 0}, {0, 60000, 0, 0}, {0, 0, 60000, 0}}, "3", "0.0600000"},
    };
    for (const Case& c : cases) {
        const QString text = writeVolume(makeSpace(c.rows), true);
        SCOPED_TRACE(text.toStdString());
        EXPECT_TRUE(text.contains(QString("MeterExponent=\"") + c.exponent + "\""));
        EXPECT_TRUE(text.contains(QString(">\n") + c.firstValue + " "));
    }
}

TEST(VolumeSpace, CiftiRoundTripBothVersions)
{
    const std::vector<Rows> spaces = {
        twoMmRows(),
        {{0.02f, 0, 0, -1.5f}, {0, 0.02f, 0, 2.25f}, {0, 0, 0.04f, 3.0f}},
        {{-1.5f, 0, 0, 90}, {0, 1.5f, 0, -126}, {0, 0, 1.5f, -72}},
    };
    for (size_t n = 0; n < spaces.size(); ++n) {
        const VolumeSpace written = makeSpace(spaces[n], 7, 8, 9);
        for (const bool cifti2 : {false, true}) {
            VolumeSpace readBack;
            EXPECT_TRUE(readVolume(readBack, writeVolume(written, cifti2), cifti2).isEmpty());
            EXPECT_TRUE(readBack.matches(written)) << n << " cifti2=" << cifti2;
            if (n == 0) {
                EXPECT_TRUE(readBack == written);
            }
            EXPECT_EQ(readBack.getDims()[2], 9);
        }
    }
}

TEST(VolumeSpace, CiftiReadScalesUnits)
{
    const QString text = "\n 2000 0 0 -90000\n0  2000 0 -126000 \n0 0 2000 -72000\n0 0 0 1\n";
    VolumeSpace fromMicrons;
    EXPECT_TRUE(
        readVolume(fromMicrons, volumeXml("91,109,91", "UnitsXYZ=\"NIFTI_UNITS_MICRON\"", text), false).isEmpty());
    EXPECT_TRUE(fromMicrons.matches(makeSpace(twoMmRows())));
    VolumeSpace fromExponent;
    EXPECT_TRUE(readVolume(fromExponent, volumeXml("91,109,91", "MeterExponent=\"-6\"", text), true).isEmpty());
    EXPECT_TRUE(fromExponent.matches(makeSpace(twoMmRows())));
    EXPECT_NEAR(fromExponent.getSform()[0][0], 2.0f, 1e-6);
    EXPECT_EQ(fromExponent.getSform()[3][3], 1.0f);
}

TEST(VolumeSpace, CiftiReadErrorsLeaveSpaceUnchanged)
{
    struct Case
    {
        bool cifti2;
        QString xml;
        QString message;
    };
    const QString mm = "UnitsXYZ=\"NIFTI_UNITS_MM\"";
    const QString exp = "MeterExponent=\"-3\"";
    const std::vector<Case> cases = {
        {true, "<Volume><TransformationMatrixVoxelIndicesIJKtoXYZ/></Volume>",
         "Volume element missing VolumeDimensions attribute"},
        {true, volumeXml("91,109,91,1", exp, IDENTITY_TEXT),
         "VolumeDimensions attribute of Volume must contain exactly two commas"},
        {false, volumeXml("91,109", mm, IDENTITY_TEXT),
         "VolumeDimensions attribute of Volume must contain exactly two commas"},
        {true, volumeXml("91,,91", exp, IDENTITY_TEXT), "noninteger found in VolumeDimensions attribute of Volume: "},
        {true, volumeXml("91,x9,91", exp, IDENTITY_TEXT),
         "noninteger found in VolumeDimensions attribute of Volume: x9"},
        {true, volumeXml("91,0,91", exp, IDENTITY_TEXT), "found bad value in VolumeDimensions attribute of Volume: 0"},
        {true, volumeXml("91,109,-2", exp, IDENTITY_TEXT),
         "found bad value in VolumeDimensions attribute of Volume: -2"},
        {true, "<Volume VolumeDimensions=\"1,2,3\"></Volume>",
         "failed to find TransformationMatrixVoxelIndicesIJKtoXYZ element in Volume"},
        {true, "<Volume VolumeDimensions=\"1,2,3\"><Matrix/></Volume>", "unexpected element in Volume: Matrix"},
        {true, volumeXml("1,2,3", exp, IDENTITY_TEXT, "<Extra/>"), "unexpected element in Volume: Extra"},
        {false, volumeXml("1,2,3", "", IDENTITY_TEXT),
         "missing UnitsXYZ attribute in TransformationMatrixVoxelIndicesIJKtoXYZ"},
        {false, volumeXml("1,2,3", "UnitsXYZ=\"NIFTI_UNITS_METER\"", IDENTITY_TEXT),
         "unrecognized value for UnitsXYZ in TransformationMatrixVoxelIndicesIJKtoXYZ: NIFTI_UNITS_METER"},
        {true, volumeXml("1,2,3", mm, IDENTITY_TEXT),
         "missing MeterExponent attribute in TransformationMatrixVoxelIndicesIJKtoXYZ"},
        {true, volumeXml("1,2,3", "MeterExponent=\"-3.5\"", IDENTITY_TEXT),
         "noninteger value for MeterExponent in TransformationMatrixVoxelIndicesIJKtoXYZ: -3.5"},
        {true, volumeXml("1,2,3", exp, "1 0 0 0 0 1 0 0 0 0 1 0 0 0 0"),
         "text content of TransformationMatrixVoxelIndicesIJKtoXYZ must have exactly 16 numbers separated by "
         "whitespace"},
        {false, volumeXml("1,2,3", mm, "1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 0"),
         "text content of TransformationMatrixVoxelIndicesIJKtoXYZ must have exactly 16 numbers separated by "
         "whitespace"},
        {true, volumeXml("1,2,3", exp, "1 0 0 0 0 1 0 0 0 0 1 0 0 0 zero 1"),
         "non-number in text of TransformationMatrixVoxelIndicesIJKtoXYZ: zero"},
        {true, volumeXml("1,2,3", exp, "1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 0"),
         "last row of matrix in TransformationMatrixVoxelIndicesIJKtoXYZ must be 0 0 0 1"},
    };
    for (const Case& c : cases) {
        VolumeSpace space = makeSpace(twoMmRows());
        const VolumeSpace before = space;
        EXPECT_EQ(readVolume(space, c.xml, c.cifti2), c.message) << c.xml.toStdString();
        EXPECT_TRUE(space == before) << c.xml.toStdString();
    }
}

TEST(VolumeSpace, CiftiOneToleratesOddLastRowWithFinerRecord)
{
    TestLogCapture capture;
    VolumeSpace space;
    const QString xml = volumeXml("4,5,6", "UnitsXYZ=\"NIFTI_UNITS_MM\"", "2 0 0 1 0 2 0 2 0 0 2 3 0 0 0 0");
    EXPECT_TRUE(readVolume(space, xml, false).isEmpty());
    EXPECT_EQ(space.getSform()[3], std::vector<float>({0, 0, 0, 1}));
    EXPECT_EQ(space.getSform()[2][3], 3.0f);
    ASSERT_EQ(capture.records().size(), 1u);
    EXPECT_EQ(capture.records()[0].level, LogLevelEnum::FINER);
    EXPECT_EQ(capture.records()[0].text,
              AString("last row of matrix in TransformationMatrixVoxelIndicesIJKtoXYZ is not 0 0 0 1"));
}

TEST(VolumeSpace, CiftiReadLeavesMalformedXmlToTheReader)
{
    VolumeSpace space = makeSpace(twoMmRows());
    const VolumeSpace before = space;
    bool readerError = false;
    // A child element inside the matrix text is an XML reader error, not an exception.
    const QString xml = volumeXml("4,5,6", "MeterExponent=\"-3\"", "1 0 0 0 <b/> 0 1 0 0 0 0 1 0 0 0 0 1");
    EXPECT_TRUE(readVolume(space, xml, true, &readerError).isEmpty());
    EXPECT_TRUE(readerError);
    EXPECT_TRUE(space == before);
}
