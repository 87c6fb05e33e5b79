#include "PelioObjectTracksModification.h"

using namespace pelio;

PelioObjectTracksModification::PelioObjectTracksModification(const PelioObjectTracksModification& other)
    : PelioObject(other), TracksModificationInterface(other), m_modifiedFlag(false)
{
}

PelioObjectTracksModification& PelioObjectTracksModification::operator=(const PelioObjectTracksModification& other)
{
    if (this != &other) {
        PelioObject::operator=(other);
        m_modifiedFlag = false;
    }
    return *this;
}

PelioObjectTracksModification::~PelioObjectTracksModification() = default;

AString PelioObjectTracksModification::toString() const
{
    return PelioObject::toString() +
           "\nPelioObjectTracksModification::modifiedFlag=" + AString::fromBool(m_modifiedFlag);
}

void PelioObjectTracksModification::setModified()
{
    m_modifiedFlag = true;
}

void PelioObjectTracksModification::clearModified()
{
    m_modifiedFlag = false;
}

bool PelioObjectTracksModification::isModified() const
{
    return m_modifiedFlag;
}
