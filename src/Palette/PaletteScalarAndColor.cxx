#include "PaletteScalarAndColor.h"

#include "PelioObjectTracksModification.h"

using namespace pelio;

PaletteScalarAndColor::PaletteScalarAndColor(const float scalar, const AString& colorName)
{
    m_scalar = scalar;
    setColorName(colorName);
}

PaletteScalarAndColor::PaletteScalarAndColor(const float scalar, const AString& colorName, const float red,
                                             const float green, const float blue, const float alpha)
{
    m_scalar = scalar;
    setColorName(colorName);
    const float rgba[4] = {red, green, blue, alpha};
    setColor(rgba);
}

PaletteScalarAndColor::PaletteScalarAndColor(const PaletteScalarAndColor& o)
    : PelioObject(o), TracksModificationInterface(o)
{
    copyHelper(o);
}

PaletteScalarAndColor& PaletteScalarAndColor::operator=(const PaletteScalarAndColor& o)
{
    if (this != &o) {
        PelioObject::operator=(o);
        copyHelper(o);
    }
    return *this;
}

PaletteScalarAndColor::~PaletteScalarAndColor() {}

void PaletteScalarAndColor::copyHelper(const PaletteScalarAndColor& o)
{
    m_scalar = o.m_scalar;
    m_colorName = o.m_colorName;
    m_noneColorFlag = o.m_noneColorFlag;
    for (int i = 0; i < 4; i++) {
        m_rgba[i] = o.m_rgba[i];
    }
    m_modifiedFlag = false;
}

void PaletteScalarAndColor::setScalar(const float scalar)
{
    setAndModify(*this, m_scalar, scalar);
}

void PaletteScalarAndColor::setColorName(const AString& colorName)
{
    setAndModify(*this, m_colorName, colorName);
    m_noneColorFlag = (m_colorName == "none");
}

void PaletteScalarAndColor::getColor(float rgbaOut[4]) const
{
    for (int i = 0; i < 4; i++) {
        rgbaOut[i] = m_rgba[i];
    }
}

void PaletteScalarAndColor::setColor(const float rgba[4])
{
    bool changed = false;
    for (int i = 0; i < 4; i++) {
        if (m_rgba[i] != rgba[i]) {
            changed = true;
        }
    }
    if (changed) {
        for (int i = 0; i < 4; i++) {
            m_rgba[i] = rgba[i];
        }
        setModified();
    }
}

void PaletteScalarAndColor::setModified()
{
    m_modifiedFlag = true;
}

void PaletteScalarAndColor::clearModified()
{
    m_modifiedFlag = false;
}

bool PaletteScalarAndColor::isModified() const
{
    return m_modifiedFlag;
}

AString PaletteScalarAndColor::toString() const
{
    AString s = "[colorName=" + m_colorName + ", scale=" + QString::number(m_scalar, 'g', 6) + ", rgba=";
    for (int i = 0; i < 4; i++) {
        if (i > 0) {
            s += ",";
        }
        s += QString::number(m_rgba[i], 'g', 6);
    }
    s += "]";
    return s;
}
