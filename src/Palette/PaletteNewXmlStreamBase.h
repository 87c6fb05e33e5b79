#pragma once

#include "PelioObject.h"

namespace pelio {

/// Names shared by the palette XML reader and writer.
class PaletteNewXmlStreamBase : public PelioObject
{
public:
    PaletteNewXmlStreamBase();
    ~PaletteNewXmlStreamBase() override;
    AString toString() const override;

    static const AString ELEMENT_PALETTE;
    static const AString ELEMENT_POSITIVE_RANGE;
    static const AString ELEMENT_NEGATIVE_RANGE;
    static const AString ELEMENT_ZERO_COLOR;
    static const AString ELEMENT_SCALAR_COLOR;
    static const AString ATTRIBUTE_VERSION;
    static const AString ATTRIBUTE_NAME;
    static const AString ATTRIBUTE_SCALAR;
    static const AString ATTRIBUTE_RED;
    static const AString ATTRIBUTE_GREEN;
    static const AString ATTRIBUTE_BLUE;
    static const int SCALAR_PRECISION;
    static const int RGB_PRECISION;
};

} // namespace pelio
