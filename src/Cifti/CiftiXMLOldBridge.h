#pragma once

#include "CiftiXML.h"
#include "CiftiXMLOld.h"

namespace pelio {

/**
 * Converts between the current CIFTI header model and the older row-and-column one.
 *
 * Both directions go through CIFTI-1 text, which carries no series length, so each side's
 * series lengths are put back from the other.
 */
class CiftiXMLOldBridge
{
public:
    /// Throws "can't convert to old XML because number of dimensions isn't 2" for other documents.
    static CiftiXMLOld toOld(const CiftiXML& xml);
    static CiftiXML toCurrent(const CiftiXMLOld& oldXml);
};

} // namespace pelio
