#pragma once

#include "AString.h"

namespace pelio {

/// Common base: a virtual destructor and a printable description.
class PelioObject
{
public:
    PelioObject() = default;
    PelioObject(const PelioObject&) {}
    PelioObject& operator=(const PelioObject&) { return *this; }
    virtual ~PelioObject();

    virtual AString toString() const;

    /// Run-time type name of the most-derived class, as the platform reports it.
    AString className() const;

    /// Hook for the program entries at the end of a run.
    static void printListOfObjectsNotDeleted(bool showCallStack);
};

} // namespace pelio
