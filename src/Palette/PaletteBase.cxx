#include "PaletteBase.h"

#include <algorithm>

using namespace pelio;

PaletteBase::PaletteBase(const PaletteDesignTypeEnum::Enum paletteDesignType) : m_paletteDesignType(paletteDesignType)
{
}

PaletteBase::PaletteBase(const PaletteBase& o) : PelioObject(o), m_paletteDesignType(o.m_paletteDesignType) {}

PaletteBase& PaletteBase::operator=(const PaletteBase& o)
{
    PelioObject::operator=(o);
    return *this;
}

PaletteBase::~PaletteBase() {}

AString PaletteBase::toString() const
{
    return "PaletteBase";
}

void PaletteBase::sortByName(std::vector<const PaletteBase*>& palettes)
{
    std::sort(palettes.begin(), palettes.end(), [](const PaletteBase* a, const PaletteBase* b) {
        return QString::compare(a->getName(), b->getName(), Qt::CaseInsensitive) < 0;
    });
}
