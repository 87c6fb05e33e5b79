#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "FunctionResult.h"
#include "PaletteBase.h"

namespace pelio {

class Palette;

/// Palette with separate positive, negative and zero parts, each range a piecewise-linear ramp.
class PaletteNew : public PaletteBase
{
public:
    struct ScalarColor
    {
        float scalar = 0.0f;
        float color[3] = {0.0f, 0.0f, 0.0f};

        ScalarColor() = default;
        ScalarColor(const float scalarIn, const float red, const float green, const float blue)
            : scalar(scalarIn), color{red, green, blue}
        {
        }
    };

    class PaletteRange
    {
    public:
        explicit PaletteRange(std::vector<ScalarColor> points);

        void getPaletteColor(const float scalar, float rgbOut[3]) const;

        std::vector<float> getPerceptualGradient(const int32_t numSamples) const;

        const std::vector<ScalarColor>& getPoints() const { return m_points; }

    private:
        std::vector<ScalarColor> m_points;
        // Segment hints for each 1/256 slice of the range so lookups search only a few points
        std::array<int32_t, 257> m_lookup;
        float m_smallestScalar = 0.0f;
        float m_largestScalar = 0.0f;
    };

    PaletteNew(const std::vector<ScalarColor>& positiveMapping, const float zeroColor[3],
               const std::vector<ScalarColor>& negativeMapping);
    PaletteNew(const PaletteNew& o);
    PaletteNew& operator=(const PaletteNew&) = delete;
    ~PaletteNew() override;

    AString toString() const override;
    void getPaletteColor(const float scalar, const bool interpolateColorFlag, float rgbaOut[4]) const override;
    AString getName() const override { return m_name; }
    const PaletteNew* getInvertedPalette() const override;
    const PaletteBase* getSignSeparateInvertedPalette() const override;
    const PaletteBase* getNoneSeparateInvertedPalette() const override;
    PaletteNew* castToPaletteNew() override { return this; }
    const PaletteNew* castToPaletteNew() const override { return this; }

    void setName(const AString& name);

    void updateRanges(std::vector<ScalarColor> positiveMapping, const float zeroColor[3],
                      std::vector<ScalarColor> negativeMapping);

    std::vector<ScalarColor> getPositiveMappings() const { return m_positiveRange.getPoints(); }
    std::vector<ScalarColor> getNegativeMappings() const { return m_negativeRange.getPoints(); }
    void getZeroColor(float rgbOut[3]) const;

    void getPositiveColor(const float scalar, float rgbOut[3]) const;
    void getNegativeColor(const float scalar, float rgbOut[3]) const;

    const PaletteNew* createSignSeparateInvertedPalette() const { return nullptr; }

    const Palette* getAsPalette() const;

    static PaletteNew* createFromPalette(const Palette* palette, AString& errorMessageOut);

    static FunctionResultValue<PaletteNew*> readFromFile(const AString& filename);
    static FunctionResultValue<PaletteNew*> readFromString(const AString& text);
    FunctionResult writeToFile(const AString& filename) const;
    FunctionResultString writeToString() const;

private:
    PaletteRange m_positiveRange;
    PaletteRange m_negativeRange;
    float m_zeroColor[3];
    AString m_name;
    mutable std::unique_ptr<Palette> m_legacyPalette;
    mutable std::unique_ptr<PaletteNew> m_invertedPalette;
};

} // namespace pelio
