#include "PaletteNewXmlStreamBase.h"

using namespace pelio;

const AString PaletteNewXmlStreamBase::ELEMENT_PALETTE = "Palette";
const AString PaletteNewXmlStreamBase::ELEMENT_POSITIVE_RANGE = "PositiveRange";
const AString PaletteNewXmlStreamBase::ELEMENT_NEGATIVE_RANGE = "NegativeRange";
const AString PaletteNewXmlStreamBase::ELEMENT_ZERO_COLOR = "ZeroColor";
const AString PaletteNewXmlStreamBase::ELEMENT_SCALAR_COLOR = "ScalarColor";
const AString PaletteNewXmlStreamBase::ATTRIBUTE_VERSION = "Version";
const AString PaletteNewXmlStreamBase::ATTRIBUTE_NAME = "Name";
const AString PaletteNewXmlStreamBase::ATTRIBUTE_SCALAR = "Scalar";
const AString PaletteNewXmlStreamBase::ATTRIBUTE_RED = "Red";
const AString PaletteNewXmlStreamBase::ATTRIBUTE_GREEN = "Green";
const AString PaletteNewXmlStreamBase::ATTRIBUTE_BLUE = "Blue";
const int PaletteNewXmlStreamBase::SCALAR_PRECISION = 5;
const int PaletteNewXmlStreamBase::RGB_PRECISION = 3;

PaletteNewXmlStreamBase::PaletteNewXmlStreamBase() = default;

PaletteNewXmlStreamBase::~PaletteNewXmlStreamBase() = default;

AString PaletteNewXmlStreamBase::toString() const
{
    return "PaletteNewXmlStreamBase";
}
