#include "VolumeSpace.h"

#include <cmath>

#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "AString.h"
#include "FloatMatrix.h"
#include "PelioException.h"
#include "PelioLogger.h"
#include "Vector3D.h"

using namespace pelio;

namespace {

const char* const MATRIX_ELEMENT = "TransformationMatrixVoxelIndicesIJKtoXYZ";

std::vector<std::vector<float>> identityRows()
{
    return FloatMatrix::identity(4).getMatrix();
}

} // namespace

VolumeSpace::VolumeSpace() : m_dims{0, 0, 0}, m_sform(identityRows()), m_inverse(identityRows()) {}

VolumeSpace::VolumeSpace(const int64_t dims[3], const std::vector<std::vector<float>>& sform) : VolumeSpace()
{
    setSpace(dims, sform);
}

VolumeSpace::VolumeSpace(const int64_t dims[3], const float sform[12]) : VolumeSpace()
{
    setSpace(dims, sform);
}

void VolumeSpace::setSpace(const int64_t dims[3], const std::vector<std::vector<float>>& sform)
{
    if (sform.size() < 3 || sform.size() > 4) {
        throw PelioException("VolumeSpace initialized with wrong size sform");
    }
    for (const std::vector<float>& row : sform) {
        if (row.size() != 4) {
            throw PelioException("VolumeSpace initialized with wrong size sform");
        }
    }
    for (int i = 0; i < 3; ++i) {
        m_dims[i] = dims[i];
    }
    m_sform = sform;
    m_sform.resize(4, std::vector<float>(4, 0.0f));
    m_sform[3] = {0.0f, 0.0f, 0.0f, 1.0f};
    computeInverse();
}

void VolumeSpace::setSpace(const int64_t dims[3], const float sform[12])
{
    for (int i = 0; i < 3; ++i) {
        m_dims[i] = dims[i];
    }
    m_sform.assign(4, std::vector<float>(4, 0.0f));
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            m_sform[r][c] = sform[r * 4 + c];
        }
    }
    m_sform[3][3] = 1.0f;
    computeInverse();
}

void VolumeSpace::computeInverse()
{
    m_inverse = FloatMatrix(m_sform).inverse().getMatrix();
}

void VolumeSpace::indexToSpace(const float& i, const float& j, const float& k, float& xOut, float& yOut,
                               float& zOut) const
{
    const std::vector<std::vector<float>>& s = m_sform;
    // Order of operations fixed so results match bit for bit everywhere.
    xOut = (i * s[0][0] + j * s[0][1]) + k * s[0][2] + s[0][3];
    yOut = (i * s[1][0] + j * s[1][1]) + k * s[1][2] + s[1][3];
    zOut = (i * s[2][0] + j * s[2][1]) + k * s[2][2] + s[2][3];
}

void VolumeSpace::spaceToIndex(const float& x, const float& y, const float& z, float& iOut, float& jOut,
                               float& kOut) const
{
    const std::vector<std::vector<float>>& s = m_inverse;
    iOut = (x * s[0][0] + y * s[0][1]) + z * s[0][2] + s[0][3];
    jOut = (x * s[1][0] + y * s[1][1]) + z * s[1][2] + s[1][3];
    kOut = (x * s[2][0] + y * s[2][1]) + z * s[2][2] + s[2][3];
}

void VolumeSpace::enclosingVoxel(const float& x, const float& y, const float& z, int64_t& iOut, int64_t& jOut,
                                 int64_t& kOut) const
{
    float ijk[3];
    spaceToIndex(x, y, z, ijk);
    iOut = static_cast<int64_t>(std::floor(ijk[0] + 0.5f));
    jOut = static_cast<int64_t>(std::floor(ijk[1] + 0.5f));
    kOut = static_cast<int64_t>(std::floor(ijk[2] + 0.5f));
}

void VolumeSpace::getSpacingVectors(Vector3D& iStepOut, Vector3D& jStepOut, Vector3D& kStepOut,
                                    Vector3D& originOut) const
{
    for (int r = 0; r < 3; ++r) {
        iStepOut[r] = m_sform[r][0];
        jStepOut[r] = m_sform[r][1];
        kStepOut[r] = m_sform[r][2];
        originOut[r] = m_sform[r][3];
    }
}

float VolumeSpace::getVoxelVolume() const
{
    Vector3D iStep, jStep, kStep, origin;
    getSpacingVectors(iStep, jStep, kStep, origin);
    return std::abs(iStep.dot(jStep.cross(kStep)));
}

bool VolumeSpace::isPlumb() const
{
    // NaN is deliberately counted as nonzero.
    for (int r = 0; r < 3; ++r) {
        int rowCount = 0;
        int colCount = 0;
        for (int c = 0; c < 3; ++c) {
            if (!(m_sform[r][c] == 0.0f)) {
                ++rowCount;
            }
            if (!(m_sform[c][r] == 0.0f)) {
                ++colCount;
            }
        }
        if (rowCount > 1 || colCount > 1) {
            return false;
        }
    }
    return true;
}

void VolumeSpace::getOrientAndSpacingForPlumb(OrientTypes orientOut[3], float spacingOut[3], float originOut[3]) const
{
    if (!isPlumb()) {
        throw PelioException("orientation and spacing asked for on non-plumb volume space");
    }
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            const float value = m_sform[r][c];
            if (!(value == 0.0f)) {
                spacingOut[c] = value;
                originOut[c] = m_sform[r][3];
                orientOut[c] = static_cast<OrientTypes>(r + ((value < 0.0f) ? 4 : 0));
            }
        }
    }
}

void VolumeSpace::getOrientation(OrientTypes orientOut[3]) const
{
    Vector3D iStep, jStep, kStep, origin;
    getSpacingVectors(iStep, jStep, kStep, origin);
    static const int assignments[6][2] = {{0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}};
    // Below any real score, so the first assignment always counts.
    float bestScore = -1.0f;
    int bestA = 0;
    int bestB = 1;
    int bestC = 2;
    for (const auto& ab : assignments) {
        const int a = ab[0];
        const int b = ab[1];
        const int c = 3 - a - b;
        const float score = std::abs(iStep[a] * jStep[b] * kStep[c]);
        if (score > bestScore) {
            bestScore = score;
            bestA = a;
            bestB = b;
            bestC = c;
        }
    }
    orientOut[0] = static_cast<OrientTypes>(bestA + ((iStep[bestA] < 0.0f) ? 4 : 0));
    orientOut[1] = static_cast<OrientTypes>(bestB + ((jStep[bestB] < 0.0f) ? 4 : 0));
    orientOut[2] = static_cast<OrientTypes>(bestC + ((kStep[bestC] < 0.0f) ? 4 : 0));
}

bool VolumeSpace::matches(const VolumeSpace& right) const
{
    for (int i = 0; i < 3; ++i) {
        if (m_dims[i] != right.m_dims[i]) {
            return false;
        }
    }
    const float TOLERANCE = 0.999f;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            const float a = m_sform[r][c];
            const float b = right.m_sform[r][c];
            if (a == b) {
                continue;
            }
            // Ratios reject sign differences and zero against nonzero.
            if (a != 0.0f && b != 0.0f && b / a >= TOLERANCE && a / b >= TOLERANCE) {
                continue;
            }
            return false;
        }
    }
    return true;
}

bool VolumeSpace::operator==(const VolumeSpace& right) const
{
    for (int i = 0; i < 3; ++i) {
        if (m_dims[i] != right.m_dims[i]) {
            return false;
        }
    }
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            if (!(m_sform[r][c] == right.m_sform[r][c])) {
                return false;
            }
        }
    }
    return true;
}

void VolumeSpace::readCiftiXML1(QXmlStreamReader& xml)
{
    readCiftiXML(xml, false);
}

void VolumeSpace::readCiftiXML2(QXmlStreamReader& xml)
{
    readCiftiXML(xml, true);
}

void VolumeSpace::readCiftiXML(QXmlStreamReader& xml, bool ciftiVersion2)
{
    const QXmlStreamAttributes volumeAttributes = xml.attributes();
    if (!volumeAttributes.hasAttribute("VolumeDimensions")) {
        throw PelioException("Volume element missing VolumeDimensions attribute");
    }
    const QStringList dimStrings = volumeAttributes.value("VolumeDimensions").toString().split(',');
    if (dimStrings.size() != 3) {
        throw PelioException("VolumeDimensions attribute of Volume must contain exactly two commas");
    }
    int64_t newDims[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        newDims[i] = dimStrings[i].toLongLong(&ok, 10);
        if (!ok) {
            throw PelioException("noninteger found in VolumeDimensions attribute of Volume: " + dimStrings[i]);
        }
        if (newDims[i] < 1) {
            throw PelioException("found bad value in VolumeDimensions attribute of Volume: " + dimStrings[i]);
        }
    }

    if (!xml.readNextStartElement()) {
        throw PelioException(AString("failed to find ") + MATRIX_ELEMENT + " element in Volume");
    }
    if (xml.name() != QLatin1String(MATRIX_ELEMENT)) {
        throw PelioException("unexpected element in Volume: " + xml.name().toString());
    }

    const QXmlStreamAttributes matrixAttributes = xml.attributes();
    float factor = 1.0f;
    if (ciftiVersion2) {
        if (!matrixAttributes.hasAttribute("MeterExponent")) {
            throw PelioException(AString("missing MeterExponent attribute in ") + MATRIX_ELEMENT);
        }
        const QString exponentText = matrixAttributes.value("MeterExponent").toString();
        bool ok = false;
        const int32_t exponent = exponentText.toInt(&ok, 10);
        if (!ok) {
            throw PelioException(AString("noninteger value for MeterExponent in ") + MATRIX_ELEMENT + ": " +
                                 exponentText);
        }
        // Beyond float's normal range the factor itself would be infinite or zero.
        const int64_t power = static_cast<int64_t>(exponent) + 3;
        if (power < -37 || power > 38) {
            throw PelioException(AString("MeterExponent out of range in ") + MATRIX_ELEMENT + ": " + exponentText);
        }
        factor = static_cast<float>(std::pow(10.0, static_cast<double>(power)));
    } else {
        if (!matrixAttributes.hasAttribute("UnitsXYZ")) {
            throw PelioException(AString("missing UnitsXYZ attribute in ") + MATRIX_ELEMENT);
        }
        const QString units = matrixAttributes.value("UnitsXYZ").toString();
        if (units == "NIFTI_UNITS_MICRON") {
            factor = 0.001f;
        } else if (units == "NIFTI_UNITS_MM") {
            factor = 1.0f;
        } else {
            throw PelioException(AString("unrecognized value for UnitsXYZ in ") + MATRIX_ELEMENT + ": " + units);
        }
    }

    const QString text = xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
    if (xml.hasError()) {
        // The reader's own error stands for the caller to report.
        return;
    }
    static const QRegularExpression whitespace("\\s+");
    const QStringList numberStrings = text.split(whitespace, Qt::SkipEmptyParts);
    if (numberStrings.size() != 16) {
        throw PelioException(AString("text content of ") + MATRIX_ELEMENT +
                             " must have exactly 16 numbers separated by whitespace");
    }
    std::vector<std::vector<float>> matrix(4, std::vector<float>(4, 0.0f));
    for (int index = 0; index < 16; ++index) {
        bool ok = false;
        matrix[index / 4][index % 4] = numberStrings[index].toFloat(&ok);
        if (!ok) {
            throw PelioException(AString("non-number in text of ") + MATRIX_ELEMENT + ": " + numberStrings[index]);
        }
    }
    if (matrix[3][0] != 0.0f || matrix[3][1] != 0.0f || matrix[3][2] != 0.0f || matrix[3][3] != 1.0f) {
        if (ciftiVersion2) {
            throw PelioException(AString("last row of matrix in ") + MATRIX_ELEMENT + " must be 0 0 0 1");
        }
        PelioLogFiner(AString("last row of matrix in ") + MATRIX_ELEMENT + " is not 0 0 0 1");
    }

    if (xml.readNextStartElement()) {
        throw PelioException("unexpected element in Volume: " + xml.name().toString());
    }
    if (xml.hasError()) {
        // Malformed XML after the matrix: leave the space as it was.
        return;
    }

    for (std::vector<float>& row : matrix) {
        for (float& value : row) {
            const float scaled = value * factor;
            if (std::isfinite(value) && (!std::isfinite(scaled) || (value != 0.0f && scaled == 0.0f))) {
                throw PelioException(AString("matrix value ") + QString::number(value) + " in " + MATRIX_ELEMENT +
                                     " cannot be represented in millimeters");
            }
            value = scaled;
        }
    }
    matrix[3][3] = 1.0f;
    setSpace(newDims, matrix);
}

void VolumeSpace::writeCiftiXML1(QXmlStreamWriter& xml) const
{
    writeCiftiXML(xml, false);
}

void VolumeSpace::writeCiftiXML2(QXmlStreamWriter& xml) const
{
    writeCiftiXML(xml, true);
}

void VolumeSpace::writeCiftiXML(QXmlStreamWriter& xml, bool ciftiVersion2) const
{
    xml.writeStartElement("Volume");
    xml.writeAttribute("VolumeDimensions", QString::number(m_dims[0]) + "," + QString::number(m_dims[1]) + "," +
                                               QString::number(m_dims[2]));
    xml.writeStartElement(MATRIX_ELEMENT);

    float factor = 1.0f;
    if (ciftiVersion2) {
        // Write in the power of 1000 of a metre in which the smallest spacing lies in [0.05, 50).
        Vector3D iStep, jStep, kStep, origin;
        getSpacingVectors(iStep, jStep, kStep, origin);
        float shortest = iStep.length();
        const float jLength = jStep.length();
        const float kLength = kStep.length();
        if (jLength < shortest) {
            shortest = jLength;
        }
        if (kLength < shortest) {
            shortest = kLength;
        }
        int32_t exponent = -3;
        if (shortest != 0.0f && std::isfinite(shortest)) {
            const float LOG10_OF_0_02 = -1.6989699602127075f;
            exponent = 3 * static_cast<int32_t>(std::floor((std::log10(shortest) + LOG10_OF_0_02) / 3.0f));
        }
        factor = static_cast<float>(std::pow(10.0, -3 - exponent));
        xml.writeAttribute("MeterExponent", QString::number(exponent));
    } else {
        xml.writeAttribute("DataSpace", "NIFTI_XFORM_UNKNOWN");
        xml.writeAttribute("TransformedSpace", "NIFTI_XFORM_UNKNOWN");
        xml.writeAttribute("UnitsXYZ", "NIFTI_UNITS_MM");
    }

    QString text;
    for (int r = 0; r < 3; ++r) {
        text += "\n";
        for (int c = 0; c < 4; ++c) {
            const float value = m_sform[r][c] * factor;
            text += QString::number(value, 'f', 7) + " ";
        }
    }
    text += "\n" + QString::number(0.0, 'f', 7) + " " + QString::number(0.0, 'f', 7) + " " +
            QString::number(0.0, 'f', 7) + " " + QString::number(1.0, 'f', 7);
    xml.writeCharacters(text);

    xml.writeEndElement();
    xml.writeEndElement();
}
