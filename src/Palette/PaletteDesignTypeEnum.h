#pragma once

namespace pelio {

/// Tells legacy scalar-and-colour palettes from ranged palettes.
class PaletteDesignTypeEnum
{
public:
    enum Enum
    {
        PALETTE_DESIGN_LEGACY = 0,
        PALETTE_DESIGN_NEW = 1
    };
};

} // namespace pelio
