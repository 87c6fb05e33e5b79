#pragma once

#include <memory>
#include <vector>

#include "PaletteBase.h"
#include "PaletteScalarAndColor.h"
#include "TracksModificationInterface.h"

namespace pelio {

/// Legacy palette: scalar-and-colour points ordered from the highest scalar down.
class Palette : public PaletteBase, public TracksModificationInterface
{
public:
    Palette();
    Palette(const Palette& o);
    Palette& operator=(const Palette& o);
    ~Palette() override;

    AString toString() const override;
    void getPaletteColor(const float scalar, const bool interpolateColorFlag, float rgbaOut[4]) const override;
    AString getName() const override { return m_name; }
    const Palette* getInvertedPalette() const override;
    const Palette* getSignSeparateInvertedPalette() const override;
    const Palette* getNoneSeparateInvertedPalette() const override;
    Palette* castToPalette() override { return this; }
    const Palette* castToPalette() const override { return this; }

    void setModified() override { m_modifiedFlag = true; }
    void clearModified() override { m_modifiedFlag = false; }
    bool isModified() const override { return m_modifiedFlag; }

    void setName(const AString& name);
    void addScalarAndColor(const float scalar, const AString& colorName);
    void addScalarAndColor(const float scalar, const AString& colorName, const float red, const float green,
                           const float blue, const float alpha);
    void insertScalarAndColor(const PaletteScalarAndColor& psc, const int32_t insertAfterIndex);
    void removeScalarAndColor(const int32_t index);
    int32_t getNumberOfScalarsAndColors() const { return static_cast<int32_t>(m_points.size()); }
    PaletteScalarAndColor* getScalarAndColor(const int32_t index) { return m_points[index].get(); }
    const PaletteScalarAndColor* getScalarAndColor(const int32_t index) const { return m_points[index].get(); }
    void getMinMax(float& minOut, float& maxOut) const;

    /// New sign-separated inversion owned by the caller.
    Palette* createSignSeparateInvertedPalette() const;

    static const AString GRAY_INTERP_PALETTE_NAME;
    static const AString GRAY_INTERP_POSITIVE_PALETTE_NAME;
    static const AString ROY_BIG_BL_PALETTE_NAME;
    static const AString SPECIAL_RGB_VOLUME_PALETTE_NAME;
    static AString getDefaultPaletteName();

private:
    void copyPoints(const Palette& o);

    AString m_name;
    std::vector<std::unique_ptr<PaletteScalarAndColor>> m_points;
    bool m_modifiedFlag = false;
    // Filled on first request, which happens on the calling thread before concurrent reads.
    mutable std::unique_ptr<Palette> m_invertedPalette;
    mutable std::unique_ptr<Palette> m_signSeparateInvertedPalette;
    mutable std::unique_ptr<Palette> m_noneSeparateInvertedPalette;
};

} // namespace pelio
