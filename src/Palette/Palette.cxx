#include "Palette.h"

#include "PelioObjectTracksModification.h"

#include <algorithm>
#include <deque>
#include <limits>

using namespace pelio;

const AString Palette::GRAY_INTERP_PALETTE_NAME = "Gray_Interp";
const AString Palette::GRAY_INTERP_POSITIVE_PALETTE_NAME = "Gray_Interp_Positive";
const AString Palette::ROY_BIG_BL_PALETTE_NAME = "ROY-BIG-BL";
const AString Palette::SPECIAL_RGB_VOLUME_PALETTE_NAME = "Special-RGB-Volume";

Palette::Palette() : PaletteBase(PaletteDesignTypeEnum::PALETTE_DESIGN_LEGACY) {}

Palette::Palette(const Palette& o) : PaletteBase(o), TracksModificationInterface(o), m_name(o.m_name)
{
    copyPoints(o);
    m_modifiedFlag = false;
}

Palette& Palette::operator=(const Palette& o)
{
    if (this != &o) {
        PaletteBase::operator=(o);
        m_name = o.m_name;
        copyPoints(o);
        // Cached variants would no longer match the points.
        m_invertedPalette.reset();
        m_signSeparateInvertedPalette.reset();
        m_noneSeparateInvertedPalette.reset();
    }
    return *this;
}

Palette::~Palette() {}

void Palette::copyPoints(const Palette& o)
{
    m_points.clear();
    for (const auto& p : o.m_points) {
        m_points.push_back(std::make_unique<PaletteScalarAndColor>(*p));
    }
}

AString Palette::getDefaultPaletteName()
{
    return ROY_BIG_BL_PALETTE_NAME;
}

void Palette::setName(const AString& name)
{
    setAndModify(*this, m_name, name);
}

void Palette::addScalarAndColor(const float scalar, const AString& colorName)
{
    m_points.push_back(std::make_unique<PaletteScalarAndColor>(scalar, colorName));
    setModified();
}

void Palette::addScalarAndColor(const float scalar, const AString& colorName, const float red, const float green,
                                const float blue, const float alpha)
{
    m_points.push_back(std::make_unique<PaletteScalarAndColor>(scalar, colorName, red, green, blue, alpha));
    setModified();
}

void Palette::insertScalarAndColor(const PaletteScalarAndColor& psc, const int32_t index)
{
    m_points.insert(m_points.begin() + index, std::make_unique<PaletteScalarAndColor>(psc));
    setModified();
}

void Palette::removeScalarAndColor(const int32_t index)
{
    m_points.erase(m_points.begin() + index);
    setModified();
}

void Palette::getMinMax(float& minOut, float& maxOut) const
{
    minOut = std::numeric_limits<float>::max();
    maxOut = -std::numeric_limits<float>::max();
    for (const auto& p : m_points) {
        minOut = std::min(minOut, p->getScalar());
        maxOut = std::max(maxOut, p->getScalar());
    }
}

void Palette::getPaletteColor(const float scalarIn, const bool interpolateColorFlag, float rgbaOut[4]) const
{
    rgbaOut[0] = 0.0f;
    rgbaOut[1] = 0.0f;
    rgbaOut[2] = 0.0f;
    rgbaOut[3] = 1.0f;
    const int32_t numPoints = static_cast<int32_t>(m_points.size());
    if (numPoints == 0) {
        return;
    }
    float scalar = scalarIn;
    if (scalar > 1.0f) {
        scalar = 1.0f;
    } else if (scalar < -1.0f) {
        scalar = -1.0f;
    }

    int32_t index = -1;
    bool interpolateFlag = interpolateColorFlag;
    if ((numPoints == 1) || (scalar >= m_points[0]->getScalar())) {
        index = 0;
        interpolateFlag = false;
    } else if (scalar <= m_points[numPoints - 1]->getScalar()) {
        index = numPoints - 1;
        interpolateFlag = false;
    } else if (numPoints == 2) {
        index = 0;
        interpolateFlag = true;
    } else if (numPoints <= 50) {
        for (int32_t i = 0; i < numPoints - 1; i++) {
            if ((m_points[i]->getScalar() >= scalar) && (m_points[i + 1]->getScalar() < scalar)) {
                index = i;
                break;
            }
        }
    } else {
        // Invariant: point lo is at or above the scalar, point hi below it.
        int32_t lo = 0;
        int32_t hi = numPoints - 1;
        while (hi - lo > 1) {
            const int32_t mid = lo + (hi - lo) / 2;
            if (m_points[mid]->getScalar() >= scalar) {
                lo = mid;
            } else {
                hi = mid;
            }
        }
        index = lo;
    }
    if (index < 0) {
        return;
    }

    const PaletteScalarAndColor* upper = m_points[index].get();
    if (upper->isNoneColor()) {
        rgbaOut[3] = 0.0f;
        return;
    }
    upper->getColor(rgbaOut);
    if (interpolateFlag && (index < numPoints - 1)) {
        const PaletteScalarAndColor* lower = m_points[index + 1].get();
        const float upperScalar = upper->getScalar();
        const float lowerScalar = lower->getScalar();
        if ((upperScalar != lowerScalar) && !lower->isNoneColor()) {
            const float t = (scalar - lowerScalar) / (upperScalar - lowerScalar);
            const float* upperRGBA = upper->getColor();
            const float* lowerRGBA = lower->getColor();
            for (int i = 0; i < 3; i++) {
                rgbaOut[i] = t * upperRGBA[i] + (1.0f - t) * lowerRGBA[i];
            }
        }
    }
}

const Palette* Palette::getInvertedPalette() const
{
    if (!m_invertedPalette) {
        auto inverted = std::make_unique<Palette>(*this);
        std::reverse(inverted->m_points.begin(), inverted->m_points.end());
        for (auto& p : inverted->m_points) {
            p->setScalar(-p->getScalar());
        }
        inverted->clearModified();
        m_invertedPalette = std::move(inverted);
    }
    return m_invertedPalette.get();
}

namespace {
struct SignRanges
{
    float posMax = -1000.0f;
    float posMin = 1000.0f;
    float negMin = 1000.0f;
    float negMax = -1000.0f;
    bool havePositive = false;
    bool haveNegative = false;

    void add(const float s)
    {
        if (s >= 0.0f) {
            posMax = std::max(posMax, s);
            posMin = std::min(posMin, s);
        }
        if (s <= 0.0f) {
            negMin = std::min(negMin, s);
            negMax = std::max(negMax, s);
        }
        if (s > 0.0f) {
            havePositive = true;
        }
        if (s < 0.0f) {
            haveNegative = true;
        }
    }
};

std::unique_ptr<PaletteScalarAndColor> copyWithScalar(const PaletteScalarAndColor& p, const float scalar)
{
    auto c = std::make_unique<PaletteScalarAndColor>(p);
    c->setScalar(scalar);
    c->clearModified();
    return c;
}
} // namespace

Palette* Palette::createSignSeparateInvertedPalette() const
{
    SignRanges r;
    for (const auto& p : m_points) {
        r.add(p->getScalar());
    }
    const float posSum = r.posMax + r.posMin;
    const float negSum = r.negMin + r.negMax;
    std::deque<std::unique_ptr<PaletteScalarAndColor>> posList, negList;
    for (const auto& p : m_points) {
        const float s = p->getScalar();
        if ((s >= 0.0f) && r.havePositive) {
            posList.push_front(copyWithScalar(*p, posSum - s));
        }
        if ((s <= 0.0f) && r.haveNegative) {
            negList.push_front(copyWithScalar(*p, negSum - s));
        }
    }
    Palette* result = new Palette();
    result->m_name = m_name;
    for (auto& p : posList) {
        result->m_points.push_back(std::move(p));
    }
    for (auto& p : negList) {
        result->m_points.push_back(std::move(p));
    }
    result->clearModified();
    return result;
}

const Palette* Palette::getSignSeparateInvertedPalette() const
{
    if (!m_signSeparateInvertedPalette) {
        m_signSeparateInvertedPalette.reset(createSignSeparateInvertedPalette());
    }
    return m_signSeparateInvertedPalette.get();
}

const Palette* Palette::getNoneSeparateInvertedPalette() const
{
    if (m_noneSeparateInvertedPalette) {
        return m_noneSeparateInvertedPalette.get();
    }
    SignRanges r;
    int32_t noneIndex = -1;
    bool nonNoneAtZero = false;
    const int32_t numPoints = static_cast<int32_t>(m_points.size());
    for (int32_t i = 0; i < numPoints; i++) {
        const PaletteScalarAndColor* p = m_points[i].get();
        if (p->isNoneColor()) {
            noneIndex = i;
            continue;
        }
        r.add(p->getScalar());
        if (p->getScalar() == 0.0f) {
            nonNoneAtZero = true;
        }
    }
    bool buildIt = false;
    if (noneIndex >= 0 && !nonNoneAtZero) {
        const float ns = m_points[noneIndex]->getScalar();
        const bool inPos = (ns >= r.posMin) && (ns <= r.posMax);
        const bool inNeg = (ns >= r.negMin) && (ns <= r.negMax);
        buildIt = !inPos && !inNeg;
    }
    if (!buildIt) {
        m_noneSeparateInvertedPalette.reset(createSignSeparateInvertedPalette());
        return m_noneSeparateInvertedPalette.get();
    }
    const float posSum = r.posMax + r.posMin;
    const float negSum = r.negMin + r.negMax;
    std::deque<std::unique_ptr<PaletteScalarAndColor>> first, second;
    for (int32_t i = 0; i < noneIndex; i++) {
        first.push_front(copyWithScalar(*m_points[i], posSum - m_points[i]->getScalar()));
    }
    for (int32_t i = noneIndex + 1; i < numPoints; i++) {
        second.push_front(copyWithScalar(*m_points[i], negSum - m_points[i]->getScalar()));
    }
    auto result = std::make_unique<Palette>();
    result->m_name = m_name;
    for (auto& p : first) {
        result->m_points.push_back(std::move(p));
    }
    result->m_points.push_back(copyWithScalar(*m_points[noneIndex], m_points[noneIndex]->getScalar()));
    for (auto& p : second) {
        result->m_points.push_back(std::move(p));
    }
    result->clearModified();
    m_noneSeparateInvertedPalette = std::move(result);
    return m_noneSeparateInvertedPalette.get();
}

AString Palette::toString() const
{
    AString s = "name=" + m_name + "\n";
    for (const auto& p : m_points) {
        s += "    " + p->toString() + "\n";
    }
    s += "\n";
    return s;
}
