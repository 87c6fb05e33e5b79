#include "GiftiException.h"

using namespace pelio;

GiftiException::GiftiException() : PelioException() {}

GiftiException::GiftiException(const AString& message) : PelioException(message) {}

GiftiException::GiftiException(const PelioException& e) : PelioException(e) {}

GiftiException::GiftiException(const GiftiException& e) : PelioException(e) {}

GiftiException& GiftiException::operator=(const GiftiException& e)
{
    if (this != &e) {
        PelioException::operator=(e);
    }
    return *this;
}

GiftiException::~GiftiException() noexcept {}
