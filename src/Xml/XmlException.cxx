#include "XmlException.h"

using namespace pelio;

XmlException::XmlException() : PelioException() {}

XmlException::XmlException(const PelioException& e) : PelioException(e) {}

XmlException::XmlException(const AString& message) : PelioException(message) {}

XmlException::XmlException(const XmlException& e) : PelioException(e) {}

XmlException& XmlException::operator=(const XmlException& e)
{
    if (this != &e) {
        PelioException::operator=(e);
    }
    return *this;
}

XmlException::~XmlException() noexcept {}
