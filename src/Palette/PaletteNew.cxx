#include "PaletteNew.h"

#include <algorithm>
#include <cmath>

#include "ColorFunctions.h"
#include "Palette.h"
#include "PaletteNewXmlStreamReader.h"
#include "PaletteNewXmlStreamWriter.h"
#include "PelioException.h"
#include "PelioLogger.h"

using namespace pelio;

namespace {

const char* const kUnsortedRangeMessage = "palette ranges must use unique, ascending-sorted scalars";

AString colorText(const float rgb[3])
{
    return AString::fromNumbers(rgb, 3, ",");
}

} // namespace

PaletteNew::PaletteRange::PaletteRange(std::vector<ScalarColor> points) : m_points(std::move(points))
{
    m_lookup.fill(0);
    // Every lookup reads the first and last point, so an empty range cannot exist
    if (m_points.empty()) {
        throw PelioException(kUnsortedRangeMessage);
    }
    const int32_t numPoints = static_cast<int32_t>(m_points.size());
    // NaN compares false both ways and so would slip through the order check below.
    for (const ScalarColor& point : m_points) {
        if (!std::isfinite(point.scalar)) {
            throw PelioException("palette range scalar " + AString::number(point.scalar) + " is not a finite number");
        }
    }
    for (int32_t i = 1; i < numPoints; ++i) {
        if (m_points[i - 1].scalar >= m_points[i].scalar) {
            throw PelioException(kUnsortedRangeMessage);
        }
    }
    m_smallestScalar = m_points.front().scalar;
    m_largestScalar = m_points.back().scalar;

    m_lookup[0] = 0;
    m_lookup[256] = numPoints - 2;
    if (numPoints - 2 <= 0) {
        return;
    }
    const float span = m_largestScalar - m_smallestScalar;
    for (int32_t i = 1; i < 256; ++i) {
        const float probe = static_cast<float>(i) * span * 0.00390625f + m_smallestScalar;
        int32_t low = 0;
        int32_t high = numPoints - 1;
        while (low < high - 1) {
            const int32_t mid = (low + high) / 2;
            if (m_points[mid].scalar > probe) {
                high = mid;
            } else {
                low = mid;
            }
        }
        m_lookup[i] = low;
    }
}

void PaletteNew::PaletteRange::getPaletteColor(const float scalar, float rgbOut[3]) const
{
    const float position = (scalar - m_smallestScalar) / (m_largestScalar - m_smallestScalar) * 256.0f;
    // Truncation toward zero: slightly below the first point still extrapolates from the first segment
    if (!std::isfinite(position) || position <= -1.0f) {
        std::copy(m_points.front().color, m_points.front().color + 3, rgbOut);
        return;
    }
    if (position >= 256.0f) {
        std::copy(m_points.back().color, m_points.back().color + 3, rgbOut);
        return;
    }
    const int32_t k = static_cast<int32_t>(position);
    int32_t low = m_lookup[k];
    int32_t high = m_lookup[k + 1] + 1;
    if (m_lookup[k + 1] > m_lookup[k]) {
        while (low < high - 1) {
            const int32_t mid = (low + high) / 2;
            if (m_points[mid].scalar <= scalar) {
                low = mid;
            } else {
                high = mid;
            }
        }
    }
    const ScalarColor& p0 = m_points[low];
    const ScalarColor& p1 = m_points[low + 1];
    const float t = (scalar - p0.scalar) / (p1.scalar - p0.scalar);
    for (int32_t c = 0; c < 3; ++c) {
        const float value = p0.color[c] * (1.0f - t) + p1.color[c] * t;
        rgbOut[c] = std::max(std::min(value, 1.0f), 0.0f);
    }
}

std::vector<float> PaletteNew::PaletteRange::getPerceptualGradient(const int32_t numSamples) const
{
    // A negative count must fail as a list length error rather than wrap to a small size
    std::vector<float> result(static_cast<size_t>(static_cast<int64_t>(numSamples)), 0.0f);
    if (numSamples < 2) {
        return result;
    }
    std::vector<float> scalars(numSamples);
    std::vector<std::array<float, 3>> colors(numSamples);
    for (int32_t j = 0; j < numSamples; ++j) {
        const float f = static_cast<float>(j) / static_cast<float>(numSamples - 1);
        scalars[j] = (1.0f - f) * m_smallestScalar + f * m_largestScalar;
        getPaletteColor(scalars[j], colors[j].data());
    }
    auto rate = [&](const int32_t a, const int32_t b) {
        return ColorFunctions::perceptualDistanceSRGB(colors[a].data(), colors[b].data()) / (scalars[a] - scalars[b]);
    };
    // Forward difference at the first sample, central differences inside, backward at the last
    result[0] = rate(1, 0);
    for (int32_t i = 1; i < numSamples - 1; ++i) {
        result[i] = rate(i + 1, i - 1);
    }
    result[numSamples - 1] = rate(numSamples - 1, numSamples - 2);
    return result;
}

PaletteNew::PaletteNew(const std::vector<ScalarColor>& positiveMapping, const float zeroColor[3],
                       const std::vector<ScalarColor>& negativeMapping)
    : PaletteBase(PaletteDesignTypeEnum::PALETTE_DESIGN_NEW), m_positiveRange(positiveMapping),
      m_negativeRange(negativeMapping), m_zeroColor{zeroColor[0], zeroColor[1], zeroColor[2]}
{
}

PaletteNew::PaletteNew(const PaletteNew& o)
    : PaletteBase(o), m_positiveRange(o.m_positiveRange),
      m_negativeRange(o.m_negativeRange), m_zeroColor{o.m_zeroColor[0], o.m_zeroColor[1], o.m_zeroColor[2]},
      m_name(o.m_name)
{
}

PaletteNew::~PaletteNew() = default;

void PaletteNew::setName(const AString& name)
{
    m_name = name;
    m_legacyPalette.reset();
}

void PaletteNew::updateRanges(std::vector<ScalarColor> positiveMapping, const float zeroColor[3],
                              std::vector<ScalarColor> negativeMapping)
{
    m_positiveRange = PaletteRange(std::move(positiveMapping));
    m_negativeRange = PaletteRange(std::move(negativeMapping));
    std::copy(zeroColor, zeroColor + 3, m_zeroColor);
    m_legacyPalette.reset();
}

void PaletteNew::getZeroColor(float rgbOut[3]) const
{
    std::copy(m_zeroColor, m_zeroColor + 3, rgbOut);
}

void PaletteNew::getPositiveColor(const float scalar, float rgbOut[3]) const
{
    m_positiveRange.getPaletteColor(scalar, rgbOut);
}

void PaletteNew::getNegativeColor(const float scalar, float rgbOut[3]) const
{
    m_negativeRange.getPaletteColor(scalar, rgbOut);
}

void PaletteNew::getPaletteColor(const float scalar, const bool /*interpolateColorFlag*/, float rgbaOut[4]) const
{
    const double position = scalar;
    if (position > 1.0e-5) {
        m_positiveRange.getPaletteColor(scalar, rgbaOut);
    } else if (position < -1.0e-5) {
        m_negativeRange.getPaletteColor(scalar, rgbaOut);
    } else {
        std::copy(m_zeroColor, m_zeroColor + 3, rgbaOut);
    }
    rgbaOut[3] = 1.0f;
}

const PaletteNew* PaletteNew::getInvertedPalette() const
{
    if (!m_invertedPalette) {
        auto mirrored = [](const std::vector<ScalarColor>& points) {
            std::vector<ScalarColor> result(points.rbegin(), points.rend());
            for (ScalarColor& sc : result) {
                sc.scalar = -sc.scalar;
            }
            return result;
        };
        auto inverted = std::make_unique<PaletteNew>(mirrored(m_negativeRange.getPoints()), m_zeroColor,
                                                     mirrored(m_positiveRange.getPoints()));
        inverted->setName(m_name);
        m_invertedPalette = std::move(inverted);
    }
    return m_invertedPalette.get();
}

const PaletteBase* PaletteNew::getSignSeparateInvertedPalette() const
{
    return nullptr;
}

const PaletteBase* PaletteNew::getNoneSeparateInvertedPalette() const
{
    return getInvertedPalette();
}

const Palette* PaletteNew::getAsPalette() const
{
    if (m_legacyPalette) {
        return m_legacyPalette.get();
    }
    auto palette = std::make_unique<Palette>();
    palette->setName(m_name);

    const std::vector<ScalarColor>& positive = m_positiveRange.getPoints();
    for (int64_t i = static_cast<int64_t>(positive.size()) - 1; i >= 0; --i) {
        const ScalarColor& sc = positive[i];
        // The bottom of the positive range sits just above zero so zero keeps its own colour
        const float scalar = (i == 0) ? 1.0e-5f : sc.scalar;
        palette->addScalarAndColor(scalar, "PosColor_" + AString::number(scalar, 'f', 6), sc.color[0], sc.color[1],
                                   sc.color[2], 1.0f);
    }
    palette->addScalarAndColor(0.0f, "ZeroColor", m_zeroColor[0], m_zeroColor[1], m_zeroColor[2], 1.0f);

    const std::vector<ScalarColor>& negative = m_negativeRange.getPoints();
    if (!negative.empty()) {
        const ScalarColor& top = negative.back();
        const float topScalar = -1.0e-5f;
        palette->addScalarAndColor(topScalar, "NegColor_" + AString::number(topScalar, 'f', 6), top.color[0],
                                   top.color[1], top.color[2], 1.0f);
        for (int64_t i = static_cast<int64_t>(negative.size()) - 2; i >= 0; --i) {
            const ScalarColor& sc = negative[i];
            palette->addScalarAndColor(sc.scalar, "NegColor_" + AString::number(sc.scalar, 'f', 6), sc.color[0],
                                       sc.color[1], sc.color[2], 1.0f);
        }
    }
    m_legacyPalette = std::move(palette);
    return m_legacyPalette.get();
}

PaletteNew* PaletteNew::createFromPalette(const Palette* palette, AString& errorMessageOut)
{
    errorMessageOut.clear();
    std::vector<ScalarColor> positive;
    std::vector<ScalarColor> negative;
    float zeroColor[3] = {0.0f, 0.0f, 0.0f};
    bool zeroFound = false;

    auto legacyColor = [palette](const float scalar) {
        float rgba[4];
        palette->getPaletteColor(scalar, true, rgba);
        return ScalarColor(scalar, rgba[0], rgba[1], rgba[2]);
    };

    const int32_t numPoints = palette->getNumberOfScalarsAndColors();
    for (int32_t i = 0; i < numPoints; ++i) {
        const PaletteScalarAndColor* psc = palette->getScalarAndColor(i);
        const float scalar = psc->getScalar();
        float rgba[4];
        psc->getColor(rgba);
        if (scalar > 0.0f) {
            positive.emplace_back(scalar, rgba[0], rgba[1], rgba[2]);
        } else if (scalar < 0.0f) {
            negative.emplace_back(scalar, rgba[0], rgba[1], rgba[2]);
        } else {
            std::copy(rgba, rgba + 3, zeroColor);
            zeroFound = true;
        }
    }

    if (positive.empty()) {
        positive.emplace_back(1.0f, 1.0f, 0.0f, 0.0f);
        positive.emplace_back(0.0f, 0.0f, 0.0f, 0.0f);
        errorMessageOut.appendWithNewLine("Added positive range.");
    } else {
        if (positive.front().scalar != 1.0f) {
            positive.insert(positive.begin(), legacyColor(1.0f));
            errorMessageOut.appendWithNewLine("Added positive 1.0.");
        }
        if (positive.back().scalar != 0.0f) {
            positive.push_back(legacyColor(0.0f));
            errorMessageOut.appendWithNewLine("Added positive 0.0.");
        }
    }

    if (negative.empty()) {
        negative.emplace_back(0.0f, 0.0f, 0.0f, 0.0f);
        negative.emplace_back(-1.0f, 0.0f, 0.0f, 1.0f);
        errorMessageOut.appendWithNewLine("Added negative range.");
    } else {
        if (negative.front().scalar != 0.0f) {
            negative.insert(negative.begin(), legacyColor(0.0f));
            errorMessageOut.appendWithNewLine("Added negative 0.0.");
        }
        if (negative.back().scalar != -1.0f) {
            negative.push_back(legacyColor(-1.0f));
            errorMessageOut.appendWithNewLine("Added negative -1.0.");
        }
    }

    if (!zeroFound) {
        const ScalarColor zero = legacyColor(0.0f);
        std::copy(zero.color, zero.color + 3, zeroColor);
        errorMessageOut.appendWithNewLine("Added 0.0.");
    }

    std::reverse(positive.begin(), positive.end());
    std::reverse(negative.begin(), negative.end());
    PaletteNew* paletteNew = new PaletteNew(positive, zeroColor, negative);

    if (PelioLogIsFine()) {
        PelioLogFine("Palette In:\n" + palette->toString() + "\nNew Copy:\n" + paletteNew->toString());
    }
    return paletteNew;
}

AString PaletteNew::toString() const
{
    AString text("name=" + m_name + "\n");
    const std::vector<ScalarColor>& positive = m_positiveRange.getPoints();
    for (auto it = positive.rbegin(); it != positive.rend(); ++it) {
        text.append("    " + AString::number(it->scalar, 'f', 5) + " " + colorText(it->color) + "\n");
    }
    text.append("       zero " + colorText(m_zeroColor) + "\n");
    const std::vector<ScalarColor>& negative = m_negativeRange.getPoints();
    for (auto it = negative.rbegin(); it != negative.rend(); ++it) {
        text.append("   " + AString::number(it->scalar, 'f', 5) + " " + colorText(it->color) + "\n");
    }
    return text;
}

FunctionResultValue<PaletteNew*> PaletteNew::readFromFile(const AString& filename)
{
    PaletteNewXmlStreamReader reader;
    return reader.readFromFile(filename);
}

FunctionResultValue<PaletteNew*> PaletteNew::readFromString(const AString& text)
{
    PaletteNewXmlStreamReader reader;
    return reader.readFromString(text);
}

FunctionResult PaletteNew::writeToFile(const AString& filename) const
{
    PaletteNewXmlStreamWriter writer;
    return writer.writeToFile(*this, filename);
}

FunctionResultString PaletteNew::writeToString() const
{
    PaletteNewXmlStreamWriter writer;
    return writer.writeToString(*this);
}
