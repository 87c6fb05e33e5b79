#include "GiftiXmlElements.h"

using namespace pelio;

AString GiftiXmlElements::getAttributeDimension(const int32_t n)
{
    return "Dim" + QString::number(n);
}
