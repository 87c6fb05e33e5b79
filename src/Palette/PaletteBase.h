#pragma once

#include <vector>

#include "PaletteDesignTypeEnum.h"
#include "PelioObject.h"

namespace pelio {

class Palette;
class PaletteNew;

/// A palette turns a normalised position in -1..1 into red, green, blue and alpha.
class PaletteBase : public PelioObject
{
public:
    ~PaletteBase() override;

    AString toString() const override;

    /// Called concurrently from colouring loops: implementations only read.
    virtual void getPaletteColor(const float scalar, const bool interpolateColorFlag, float rgbaOut[4]) const = 0;
    virtual AString getName() const = 0;
    /// The variants belong to the palette; callers never delete them.
    virtual const PaletteBase* getInvertedPalette() const = 0;
    virtual const PaletteBase* getSignSeparateInvertedPalette() const = 0;
    virtual const PaletteBase* getNoneSeparateInvertedPalette() const = 0;

    virtual Palette* castToPalette() { return nullptr; }
    virtual const Palette* castToPalette() const { return nullptr; }
    virtual PaletteNew* castToPaletteNew() { return nullptr; }
    virtual const PaletteNew* castToPaletteNew() const { return nullptr; }

    PaletteDesignTypeEnum::Enum getPaletteDesignType() const { return m_paletteDesignType; }

    /// Case-insensitive by name; equal names end in no defined order.
    static void sortByName(std::vector<const PaletteBase*>& palettes);

protected:
    explicit PaletteBase(const PaletteDesignTypeEnum::Enum paletteDesignType);
    PaletteBase(const PaletteBase& o);
    PaletteBase& operator=(const PaletteBase& o);

private:
    PaletteDesignTypeEnum::Enum m_paletteDesignType;
};

} // namespace pelio
