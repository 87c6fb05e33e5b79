#include "PelioObject.h"

#include <typeinfo>

using namespace pelio;

PelioObject::~PelioObject() = default;

AString PelioObject::toString() const
{
    return "PelioObjectType=" + className();
}

AString PelioObject::className() const
{
    return AString(typeid(*this).name());
}

void PelioObject::printListOfObjectsNotDeleted(bool /*showCallStack*/) {}
