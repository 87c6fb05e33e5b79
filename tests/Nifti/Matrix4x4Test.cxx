#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "ControlPoint3D.h"
#include "LogManager.h"
#include "MathFunctions.h"
#include "Matrix4x4.h"
#include "PelioLogger.h"
#include "SceneAttributes.h"
#include "SceneClass.h"

#include <memory>

using namespace pelio;

namespace {

void expectColumn(const Matrix4x4& m, int column, const double expected[4], double tol)
{
    for (int r = 0; r < 4; ++r) {
        EXPECT_NEAR(m.getMatrixElement(r, column), expected[r], tol) << "row " << r;
    }
}

Matrix4x4 diag(double a, double b, double c)
{
    Matrix4x4 m;
    m.setMatrixElement(0, 0, a);
    m.setMatrixElement(1, 1, b);
    m.setMatrixElement(2, 2, c);
    return m;
}

} // namespace

TEST(Matrix4x4, NewIsIdentityUnmodifiedAndCopyIsModified)
{
    Matrix4x4 m;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(m.getMatrixElement(r, c), r == c ? 1.0 : 0.0);
        }
    }
    EXPECT_EQ(m.getDataSpaceName(), AString("NIFTI_XFORM_TALAIRACH"));
    EXPECT_EQ(m.getTransformedSpaceName(), AString("NIFTI_XFORM_TALAIRACH"));
    EXPECT_FALSE(m.isModified());
    Matrix4x4 copy(m);
    EXPECT_TRUE(copy.isModified());
    Matrix4x4 fromRows({{1, 2, 3, 4}, {5, 6, 7, 8}});
    EXPECT_FALSE(fromRows.isModified());
    EXPECT_EQ(fromRows.getMatrixElement(1, 3), 8.0);
    EXPECT_EQ(fromRows.getMatrixElement(2, 2), 1.0);
}

TEST(Matrix4x4, CompositionOrder)
{
    Matrix4x4 m;
    m.translate(1, 2, 3);
    m.rotateZ(90);
    const double expected[4] = {-2, 1, 3, 1};
    expectColumn(m, 3, expected, 1e-6);
    float p[3] = {0, 0, 0};
    m.multiplyPoint3(p);
    EXPECT_NEAR(p[0], -2, 1e-6);
    EXPECT_NEAR(p[1], 1, 1e-6);
    EXPECT_NEAR(p[2], 3, 1e-6);

    Matrix4x4 other;
    other.rotateZ(90);
    other.translate(1, 2, 3);
    const double expectedOther[4] = {1, 2, 3, 1};
    expectColumn(other, 3, expectedOther, 1e-6);

    Matrix4x4 t;
    t.translate(1, 2, 3);
    Matrix4x4 pre;
    pre.rotateZ(90);
    pre.premultiply(t);
    expectColumn(pre, 3, expected, 1e-6);
    Matrix4x4 post;
    post.rotateZ(90);
    post.postmultiply(t);
    expectColumn(post, 3, expectedOther, 1e-6);

    // Right-handed rotations.
    Matrix4x4 rx;
    rx.rotateX(90);
    float y[3] = {0, 1, 0};
    rx.multiplyPoint3(y);
    EXPECT_NEAR(y[2], 1.0, 1e-6);
    Matrix4x4 ry;
    ry.rotateY(90);
    float z[3] = {0, 0, 1};
    ry.multiplyPoint3(z);
    EXPECT_NEAR(z[0], 1.0, 1e-6);
}

TEST(Matrix4x4, RotateNoOpCases)
{
    Matrix4x4 m;
    m.rotate(0, 1, 0, 0);
    m.rotate(30, 0, 0, 0);
    m.rotate(1e-50, 1, 0, 0);
    EXPECT_FALSE(m.isModified());
    const double zero[3] = {0, 0, 0};
    m.rotate(30, zero);
    EXPECT_TRUE(m.isModified());
    EXPECT_TRUE(m.compare(Matrix4x4(), 0.0f));
}

TEST(Matrix4x4, RotationAnglesRoundTrip)
{
    const double cases[][3] = {{30, 20, 10}, {-45, 60, 170}, {0, 0, 0}, {10, -80, -120}};
    for (const auto& c : cases) {
        Matrix4x4 m;
        m.translate(5, 6, 7);
        m.setRotation(c[0], c[1], c[2]);
        EXPECT_NEAR(m.getMatrixElement(0, 3), 0.0, 0.0);
        double x, y, z;
        m.getRotation(x, y, z);
        EXPECT_NEAR(x, c[0], 1e-4);
        EXPECT_NEAR(y, c[1], 1e-4);
        EXPECT_NEAR(z, c[2], 1e-4);
        // Angles survive a uniform scale.
        m.scale(2, 2, 2);
        m.getRotation(x, y, z);
        EXPECT_NEAR(x, c[0], 1e-4);
        EXPECT_NEAR(y, c[1], 1e-4);
        EXPECT_NEAR(z, c[2], 1e-4);
    }
}

TEST(Matrix4x4, Scale)
{
    double sx, sy, sz;
    diag(2, 3, 4).getScale(sx, sy, sz);
    EXPECT_NEAR(sx, 2, 1e-9);
    EXPECT_NEAR(sy, 3, 1e-9);
    EXPECT_NEAR(sz, 4, 1e-9);
    diag(-1, 1, 1).getScale(sx, sy, sz);
    EXPECT_NEAR(sx, -1, 1e-9);
    EXPECT_NEAR(sy, -1, 1e-9);
    EXPECT_NEAR(sz, -1, 1e-9);
    Matrix4x4 r;
    r.setRotation(30, 40, 50);
    r.getScale(sx, sy, sz);
    EXPECT_NEAR(sx, 1, 1e-6);
    EXPECT_NEAR(sy, 1, 1e-6);
    EXPECT_NEAR(sz, 1, 1e-6);
    r.scale(2, 2, 2);
    r.getScale(sx, sy, sz);
    EXPECT_NEAR(sx, 2, 1e-6);
    EXPECT_NEAR(sy, 2, 1e-6);
    EXPECT_NEAR(sz, 2, 1e-6);
}

TEST(Matrix4x4, InvertAndSingular)
{
    Matrix4x4 m = diag(2, 4, 8);
    ASSERT_TRUE(m.invert());
    EXPECT_TRUE(m.compare(diag(0.5, 0.25, 0.125), 0.0f));

    Matrix4x4 singular;
    singular.setMatrixElement(1, 1, 0.0);
    singular.clearModified();
    EXPECT_FALSE(singular.invert());
    EXPECT_FALSE(singular.isModified());
    EXPECT_EQ(singular.getMatrixElement(0, 0), 1.0);
}

TEST(Matrix4x4, FixZeroCompareAndText)
{
    EXPECT_EQ(Matrix4x4::fixZero(1e-6), 0.0);
    EXPECT_EQ(Matrix4x4::fixZero(1.0000001e-6), 1.0000001e-6);
    EXPECT_EQ(Matrix4x4::fixZero(-5e-7), 0.0);
    EXPECT_EQ(Matrix4x4::fixZero(std::nan("")), 0.0);

    Matrix4x4 a;
    Matrix4x4 b;
    b.setMatrixElement(2, 1, 0.25);
    EXPECT_TRUE(a.compare(b, 0.25f));
    EXPECT_FALSE(a.compare(b, 0.2f));

    Matrix4x4 t;
    t.setTranslation(10, 20, 30);
    const AString text = t.getMatrixInRowMajorOrderString();
    EXPECT_EQ(text, AString("0 0 0 1 0 0 1 30 0 1 0 20 1 0 0 10"));
    Matrix4x4 back;
    back.setMatrixFromRowMajorOrderString(text);
    EXPECT_TRUE(back.compare(t, 0.0f));

    for (const char* bad : {"0 0 0 1 0 0 1 30 0 1 0 20 1 0 0 10 ", "", "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15"}) {
        Matrix4x4 u;
        u.clearModified();
        u.setMatrixFromRowMajorOrderString(bad);
        EXPECT_FALSE(u.isModified()) << bad;
        EXPECT_TRUE(u.compare(Matrix4x4(), 0.0f));
    }
    Matrix4x4 nonNumber;
    nonNumber.setMatrixFromRowMajorOrderString("0 0 0 1 0 0 1 0 0 1 0 0 x 0 0 0");
    EXPECT_EQ(nonNumber.getMatrixElement(0, 0), 0.0);

    double gl[16];
    t.getMatrixForOpenGL(gl);
    EXPECT_EQ(gl[12], 10.0);
    EXPECT_EQ(gl[13], 20.0);
    EXPECT_EQ(gl[14], 30.0);
    Matrix4x4 fromGl;
    fromGl.setMatrixFromOpenGL(gl);
    EXPECT_TRUE(fromGl.compare(t, 0.0f));
}

TEST(Matrix4x4, ReportOfIdentity)
{
    const AString expected = "Matrix4x4: \n"
                             "   1 0 0 0 \n"
                             "   0 1 0 0 \n"
                             "   0 0 1 0 \n"
                             "   0 0 0 1 \n"
                             "   Translation: 0, 0, 0\n"
                             "   Rotation:    0, 0, 0\n"
                             "   Scale:       1, 1, 1";
    EXPECT_EQ(Matrix4x4().toString(), expected);
}

TEST(Matrix4x4, PointTransformsAndBasisVectors)
{
    Matrix4x4 m;
    m.setTranslation(10, 20, 30);
    float p3[3] = {1, 2, 3};
    m.multiplyPoint3X3(p3);
    EXPECT_EQ(p3[0], 1.0f);
    float p4[4] = {1, 2, 3, 0};
    m.multiplyPoint4(p4);
    EXPECT_EQ(p4[2], 3.0f);
    EXPECT_EQ(p4[3], 0.0f);
    const Vector3D bad = m.getBasisVector(3);
    EXPECT_EQ(bad[0], 0.0f);
    EXPECT_EQ(bad[1], 0.0f);
    EXPECT_EQ(bad[2], 0.0f);
}

TEST(Matrix4x4, RotationToAndOpenGLDirection)
{
    const Matrix4x4 r = Matrix4x4::rotationTo(Vector3D(1, 0, 0), Vector3D(0, 1, 0));
    const double expected[4][4] = {{0, 1, 0, 0}, {-1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            EXPECT_NEAR(r.getMatrixElement(i, j), expected[i][j], 1e-6);
        }
    }
    EXPECT_TRUE(Matrix4x4::rotationTo(Vector3D(0, 0, 1), Vector3D(0, 0, 1)).compare(Matrix4x4(), 0.0f));

    Matrix4x4 g;
    const float up[3] = {0, 0, 1};
    g.setMatrixToOpenGLRotationFromVector(up);
    EXPECT_TRUE(g.compare(Matrix4x4(), 1e-7f));
    const float down[3] = {0, 0, -1};
    g.setMatrixToOpenGLRotationFromVector(down);
    EXPECT_TRUE(g.compare(Matrix4x4(), 1e-7f));
    const float xdir[3] = {1, 0, 0};
    g.setMatrixToOpenGLRotationFromVector(xdir);
    Matrix4x4 ry;
    ry.rotateY(90);
    EXPECT_TRUE(g.compare(ry, 1e-6f));
}

TEST(Matrix4x4, Diagonalize)
{
    const double twoI[3][3] = {{2, 0, 0}, {0, 2, 0}, {0, 0, 2}};
    double w[3], V[3][3];
    Matrix4x4::Diagonalize3x3(twoI, w, V);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(w[i], 2.0);
        for (int j = 0; j < 3; ++j) {
            EXPECT_EQ(V[i][j], i == j ? 1.0 : 0.0);
        }
    }
    const double d234[3][3] = {{2, 0, 0}, {0, 3, 0}, {0, 0, 4}};
    Matrix4x4::Diagonalize3x3(d234, w, V);
    EXPECT_NEAR(w[0], 2, 1e-12);
    EXPECT_NEAR(w[1], 3, 1e-12);
    EXPECT_NEAR(w[2], 4, 1e-12);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(V[i][j], i == j ? 1.0 : 0.0, 1e-12);
        }
    }
}

TEST(Matrix4x4, JacobiNAgreesWithMathFunctionsAndNamesItsOwnWarning)
{
    // Symmetric 4x4, the order of the rotation fit.
    const double source[4][4] = {{4, 1, -2, 0.5}, {1, 3, 0.25, -1}, {-2, 0.25, 5, 2}, {0.5, -1, 2, -1}};
    double a1[4][4], a2[4][4], v1[4][4], v2[4][4], w1[4], w2[4];
    std::memcpy(a1, source, sizeof source);
    std::memcpy(a2, source, sizeof source);
    double* a1Rows[4] = {a1[0], a1[1], a1[2], a1[3]};
    double* a2Rows[4] = {a2[0], a2[1], a2[2], a2[3]};
    double* v1Rows[4] = {v1[0], v1[1], v1[2], v1[3]};
    double* v2Rows[4] = {v2[0], v2[1], v2[2], v2[3]};
    ASSERT_EQ(Matrix4x4::JacobiN(a1Rows, 4, w1, v1Rows), 1);
    ASSERT_EQ(MathFunctions::vtkJacobiN(a2Rows, 4, w2, v2Rows), 1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(w1[i], w2[i]);
        for (int j = 0; j < 4; ++j) {
            EXPECT_EQ(v1[i][j], v2[i][j]);
        }
    }
    EXPECT_GT(w1[0], w1[1]);

    if (PelioLogger::logger == nullptr) {
        LogManager::createLogManager();
    }
    double bad[2][2] = {{1, std::nan("")}, {std::nan(""), 2}};
    double* badRows[2] = {bad[0], bad[1]};
    double w[2], v[2][2];
    double* vRows[2] = {v[0], v[1]};
    testing::internal::CaptureStderr();
    const int result = Matrix4x4::JacobiN(badRows, 2, w, vRows);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, 0);
    EXPECT_NE(err.find("WARNING: Matrix4x4::Jacobi: Error extracting eigenfunctions"), std::string::npos) << err;
}

// ---- landmark fitting ----

namespace {

struct Pairs
{
    std::vector<ControlPoint3D> points;
    std::vector<ControlPoint3D*> pointers()
    {
        std::vector<ControlPoint3D*> p;
        for (auto& c : points) {
            p.push_back(&c);
        }
        return p;
    }
};

} // namespace

TEST(Matrix4x4, LandmarkFitErrors)
{
    Matrix4x4 m;
    AString message;
    Pairs two;
    two.points = {ControlPoint3D(0, 0, 0, 1, 1, 1), ControlPoint3D(1, 0, 0, 2, 1, 1)};
    EXPECT_FALSE(m.createLandmarkTransformMatrix(two.pointers(), message));
    EXPECT_EQ(message, AString("There must be at least three control points."));

    const AString lineMessage = "First three control points are along a line.  Edit control points to that the "
                                "first three control points form a triangular shape.";
    const float lines[2][3][3] = {{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {{0, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    for (const auto& src : lines) {
        Pairs three;
        for (const auto& s : src) {
            three.points.emplace_back(s[0], s[1], s[2], s[0] + 1, s[1], s[2]);
        }
        m.translate(3, 3, 3);
        EXPECT_FALSE(m.createLandmarkTransformMatrix(three.pointers(), message));
        EXPECT_EQ(message, lineMessage);
        EXPECT_TRUE(m.compare(Matrix4x4(), 0.0f));
    }
}

TEST(Matrix4x4, LandmarkFitRecoversTransforms)
{
    // Sources in the plane z = 0, as image control points are.
    const float sources[4][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    struct Case
    {
        const char* name;
        Matrix4x4 truth;
    };
    std::vector<Case> cases;
    {
        Matrix4x4 t;
        t.translate(10, 20, 30);
        cases.push_back({"translation", t});
    }
    {
        Matrix4x4 t;
        t.rotateZ(90);
        cases.push_back({"rotation", t});
    }
    {
        Matrix4x4 t;
        t.scale(2, 2, 2);
        cases.push_back({"scale", t});
    }
    for (auto& c : cases) {
        Pairs pairs;
        for (const auto& s : sources) {
            float t[3] = {s[0], s[1], s[2]};
            c.truth.multiplyPoint3(t);
            pairs.points.emplace_back(s[0], s[1], s[2], t[0], t[1], t[2]);
        }
        Matrix4x4 fit;
        AString message;
        ASSERT_TRUE(fit.createLandmarkTransformMatrix(pairs.pointers(), message)) << c.name;
        EXPECT_TRUE(message.isEmpty());
        for (auto& cp : pairs.points) {
            float transformed[3], target[3];
            cp.getTransformedXYZ(transformed);
            cp.getTargetXYZ(target);
            for (int i = 0; i < 3; ++i) {
                EXPECT_NEAR(transformed[i], target[i], 1e-5) << c.name;
            }
        }
        for (int r = 0; r < 3; ++r) {
            for (int col = 0; col < 2; ++col) {
                EXPECT_NEAR(fit.getMatrixElement(r, col), c.truth.getMatrixElement(r, col), 1e-6) << c.name;
            }
            EXPECT_NEAR(fit.getMatrixElement(r, 3), c.truth.getMatrixElement(r, 3), 1e-6) << c.name;
        }
        EXPECT_NEAR(fit.measureTransformError(pairs.pointers(), fit), 0.0f, 1e-6);
    }
}

TEST(Matrix4x4, MeasureErrorAndControlPointHelpers)
{
    Matrix4x4 m;
    EXPECT_EQ(m.measureTransformError({}, m), 0.0f);
    ControlPoint3D cp(1, 2, 3, 1, 2, 4);
    std::vector<ControlPoint3D*> one{&cp};
    EXPECT_FLOAT_EQ(m.measureTransformError(one, m), 1.0f);
    float xyz[3];
    cp.getTransformedXYZ(xyz);
    EXPECT_EQ(xyz[0], 1.0f);
    EXPECT_EQ(xyz[2], 3.0f);

    ControlPoint3D e(0, 0, 0, 1, 2, 3);
    const float transformed[3] = {1, 4, 7};
    e.setTransformedXYZ(transformed);
    float errors[4];
    e.getErrorMeasurements(errors);
    EXPECT_EQ(errors[0], 0.0f);
    EXPECT_EQ(errors[1], 2.0f);
    EXPECT_EQ(errors[2], 4.0f);
    EXPECT_NEAR(errors[3], 4.472136f, 1e-6);

    float normal[3];
    ControlPoint3D::getSourceNormalVector({ControlPoint3D(0, 0, 0, 0, 0, 0), ControlPoint3D(1, 0, 0, 0, 0, 0)}, normal);
    EXPECT_EQ(normal[2], 1.0f);
    ControlPoint3D::getSourceNormalVector(
        {ControlPoint3D(0, 0, 0, 0, 0, 0), ControlPoint3D(0, 1, 0, 0, 0, 0), ControlPoint3D(1, 0, 0, 0, 0, 0)}, normal);
    EXPECT_EQ(normal[2], -1.0f);

    ControlPoint3D s(1, 2, 3, 4, 5, 6);
    EXPECT_EQ(s.toString(), AString("Source: (1, 2, 3)  Target: (4, 5, 6)  Transformed: (0, 0, 0)"));
    EXPECT_TRUE(s.isModified());
    s.clearModified();
    ControlPoint3D copy(s);
    EXPECT_TRUE(copy.isModified());
}

TEST(Matrix4x4, ControlPointSceneRoundTrip)
{
    SceneAttributes attributes(SceneTypeEnum::SCENE_TYPE_FULL, nullptr);
    ControlPoint3D saved(1.5f, 2, 3, 4, 5, 6.25f);
    const float transformed[3] = {7, 8, 9};
    saved.setTransformedXYZ(transformed);
    std::unique_ptr<SceneClass> sceneClass(saved.saveToScene(&attributes, "cp"));
    ASSERT_TRUE(sceneClass);
    EXPECT_EQ(sceneClass->getClassName(), AString("ControlPoint"));
    ControlPoint3D restored(0, 0, 0, 0, 0, 0);
    restored.restoreFromScene(&attributes, sceneClass.get());
    restored.restoreFromScene(&attributes, nullptr);
    EXPECT_EQ(restored.toString(), saved.toString());
}
