#pragma once

#include "PelioException.h"

namespace pelio {

/// Failure of metadata, label tables and the GIFTI codec.
class GiftiException : public PelioException
{
public:
    GiftiException();
    explicit GiftiException(const AString& message);
    GiftiException(const PelioException& e);
    GiftiException(const GiftiException& e);
    GiftiException& operator=(const GiftiException& e);
    ~GiftiException() noexcept override;
};

} // namespace pelio
