#pragma once

#include "PelioObject.h"
#include "TracksModificationInterface.h"

namespace pelio {

/// One point of a legacy palette: a scalar and the colour named for it.
class PaletteScalarAndColor : public PelioObject, public TracksModificationInterface
{
public:
    PaletteScalarAndColor(const float scalar, const AString& colorName);
    PaletteScalarAndColor(const float scalar, const AString& colorName, const float red, const float green,
                          const float blue, const float alpha);
    PaletteScalarAndColor(const PaletteScalarAndColor& o);
    PaletteScalarAndColor& operator=(const PaletteScalarAndColor& o);
    ~PaletteScalarAndColor() override;

    AString toString() const override;
    void setModified() override;
    void clearModified() override;
    bool isModified() const override;

    float getScalar() const { return m_scalar; }
    void setScalar(const float scalar);
    AString getColorName() const { return m_colorName; }
    void setColorName(const AString& colorName);
    bool isNoneColor() const { return m_noneColorFlag; }
    void getColor(float rgbaOut[4]) const;
    const float* getColor() const { return m_rgba; }
    void setColor(const float rgba[4]);

private:
    void copyHelper(const PaletteScalarAndColor& o);

    float m_scalar = 0.0f;
    AString m_colorName;
    float m_rgba[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    bool m_noneColorFlag = false;
    bool m_modifiedFlag = false;
};

} // namespace pelio
