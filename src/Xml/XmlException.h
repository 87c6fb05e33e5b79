#pragma once

#include "PelioException.h"

namespace pelio {

/// Failure of the XML writer and of a few text decoders.
class XmlException : public PelioException
{
public:
    XmlException();
    XmlException(const PelioException& e);
    explicit XmlException(const AString& message);
    XmlException(const XmlException& e);
    XmlException& operator=(const XmlException& e);
    ~XmlException() noexcept override;
};

} // namespace pelio
